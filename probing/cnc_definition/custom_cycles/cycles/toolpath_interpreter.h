// The moves of a "custom_geometry" cycle: the entries of its cycle object's "toolpath", each
// under its conditions, run once, per value of an array or as an iterator over a loop
// variable, with every value text expanded as a template and read as a leading number.
#pragma once

class toolpath;

namespace probing::cnc_definition::custom_cycles::cycles {

class custom_cycle;

// An iterator entry ends, with a trace line, once it has run this many passes.
inline constexpr int iterator_pass_limit = 10000;

// Appends the moves to the path; loop variables keep the last value assigned to them. A text
// that does not read, and a loop variable that names no parameter, leave a trace line naming
// the cycle, the group and, for a move, its num_id and key; the run goes on as before.
void run_custom_toolpath(custom_cycle& cycle, toolpath& path);

}  // namespace probing::cnc_definition::custom_cycles::cycles
