// Whether a typed value text of a custom toolpath (a move's coordinate, direction, centre or
// target angle, an array value, a side of a group's condition) can give a number when the
// toolpath is built.
#pragma once

#include <string>

namespace probing::cnc_definition::custom_cycles {

// True for a text that is wholly a number (probing::read_whole_decimal: "1,5", "5 4" or "45abc" is
// not), and for one that holds a bracketed expression, a "[" with a "]" after it, which
// check_bracketed_expressions passes. The value of an expression is known only when the cycle
// runs, where what it expands to must be wholly a number too.
bool toolpath_text_may_read(const std::string& text);
// The same for a side of a condition, which is evaluated as it stands where it holds no
// bracket: also wholly one expression, its numbers and groups with their signs ("2*3", "-5*2"
// and "-(5)" are one; "1,5" and "10abc" are none); its bracketed groups read signs too
// ("[-30]", "[0+-30]").
bool condition_side_may_read(const std::string& text);

}  // namespace probing::cnc_definition::custom_cycles
