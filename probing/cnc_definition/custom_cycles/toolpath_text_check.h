// Whether a typed value text of a custom toolpath (a move's coordinate, direction, centre or
// target angle, an array value) can give a number when the toolpath is built.
#pragma once

#include <string>

namespace probing::cnc_definition::custom_cycles {

// True for a text that starts with a number (read_leading_number), and for one that holds a
// bracketed expression, a "[" with a "]" after it, which check_bracketed_expressions passes.
// The value of an expression is known only when the cycle runs, so it is not judged further.
bool toolpath_text_may_read(const std::string& text);

}  // namespace probing::cnc_definition::custom_cycles
