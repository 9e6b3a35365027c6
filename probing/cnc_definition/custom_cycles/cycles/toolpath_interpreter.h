// The moves of a "custom_geometry" cycle: the entries of its cycle object's "toolpath", each
// under its conditions, run once, per value of an array or as an iterator over a loop
// variable, with every value text expanded as a template and read as a leading number.
#pragma once

class toolpath;

namespace probing::cnc_definition::custom_cycles::cycles {

class custom_cycle;

// An iterator entry ends, with a trace line, once it has run this many passes.
inline constexpr int iterator_pass_limit = 10000;

// Appends the moves to the path and answers true; loop variables keep the last value assigned
// to them. A text of a move that yields no number makes no move with a made-up value: the run
// ends, the path keeps none of its moves and the answer is false. An array value, an iterator
// text or a condition side that does not read is left out as before (a condition side reads 0).
// Each of these, and a loop variable that names no parameter, leaves a trace line naming the
// cycle, the group and, for a move, its num_id and key; the texts left out or stopping the run
// are also named in one box of the cycle's definition (report_broken_definition).
bool run_custom_toolpath(custom_cycle& cycle, toolpath& path);

}  // namespace probing::cnc_definition::custom_cycles::cycles
