// The arithmetic of user-defined cycle templates: numbers, the binary operators + - * /,
// parentheses and ten function letters, read by two stacks.
//
// "*" and "/" bind more tightly than "+" and "-", but operators of one level are applied from
// the right: 1 - 2 - 3 gives 2 and 8 / 4 / 2 gives 4. There is no unary minus; a negative
// number arrives as (0-5). The letters C S T (cosine, sine, tangent), c s t (their
// inverses), q (square root), p (square), r (round, halves away from zero) and a (absolute
// value) apply to the parenthesised group right after them; angles are in radians. White
// space separates tokens; every other character is skipped.
#pragma once

#include <optional>
#include <string_view>

namespace probing::cnc_definition::custom_cycles {

// The value of the text: the top of the value stack, 0.0 when no value is left. A malformed
// text throws std::out_of_range ("Vector is empty, cannot pop." or "Invalid definetion") when
// `report_errors` is set and gives 0.0 otherwise. Domain errors and division by zero give
// infinity or NaN and are no error. Linear in the text's length; no recursion.
double evaluate_expression(std::string_view text, bool report_errors);
// The same for a side of a condition and the groups in it, 0.0 when it is malformed; its groups
// are written as the post writes them: a "+" or "-" where a value is due (at the start, after an
// operator or an opening parenthesis) is a sign, of the number directly after it ("-5.0000",
// "+10", "2*-5.0000") or of the group or function after it ("-(0-5.0000)" is 5, taken as -1
// times the group), where the text above has none.
double evaluate_condition_side(std::string_view text);
// The same, nothing when it is malformed.
std::optional<double> evaluate_signed_expression(std::string_view text);
// The value of a side that is wholly one expression; nothing when it is malformed, holds a
// character the evaluation would skip (a letter that is no function letter, a comma), leaves
// more than one value ("5 4") or none (an empty text).
std::optional<double> evaluate_whole_condition_side(std::string_view text);

}  // namespace probing::cnc_definition::custom_cycles
