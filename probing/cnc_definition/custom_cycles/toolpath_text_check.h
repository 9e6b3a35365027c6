// Whether a typed value text of a custom toolpath (a move's coordinate, direction, centre or
// target angle, an array value) can give a number when the toolpath is built.
#pragma once

#include <string>

namespace probing::cnc_definition::custom_cycles {

// True for a text that is wholly a number (probing::read_whole_decimal: "1,5", "5 4" or "45abc" is
// not), and for one that holds a bracketed expression, a "[" with a "]" after it, which
// check_bracketed_expressions passes. The value of an expression is known only when the cycle
// runs, where what it expands to must be wholly a number too.
bool toolpath_text_may_read(const std::string& text);

}  // namespace probing::cnc_definition::custom_cycles
