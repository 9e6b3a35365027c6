// The texts of a user, a file or a definition that the add-in writes into an NC block as one
// word of it, read one way wherever they come in. Each takes one of two rules:
// - a variable of the control: an opening, a whole number and a closing of one of the forms the
//   control's variables take (its own prefix and suffix, "#600", "Q1600", "R30", "VC50", and the
//   forms its language or its writers name its variables by, such as the Heidenhain "QL5", the
//   Milltronics "P93" or the Okuma "VS83"), or on Siemens a name such as "GUD1";
// - a bare word: a text without a blank, a line break or another control character, and without
//   the marks that end or split the control's block or open its comment.
#pragma once

#include <string>

namespace utility {
class variant;
}
namespace probing::cnc_definition {
class base;
}
namespace probing::cycle {
class parameter;
}

namespace probing {

class probe_cycle;

enum class nc_word_rule { none, bare_word, variable };

// A text that is one word of the control's block: not empty, no blank, line break or other
// control character, none of its block marks (";" and "~" on every control, "(" and ")" where its
// comments are parenthesised, on a custom control and without a control too, "//" on Roeders).
bool is_bare_word(const cnc_definition::base* control, const std::wstring& text);
// What a bare word leaves out, for the boxes: "blanks, line breaks, \";\" or \"~\"".
std::wstring bare_word_marks_text(const cnc_definition::base* control);

// One variable of the control in one of its forms.
bool is_control_variable(const cnc_definition::base& control, const std::wstring& text);
// The forms for the boxes and refusals, with the control's first variable as the example:
// "# followed by a whole number, such as #600", "# or P followed by a whole number, such as #600";
// variable_prefix_refusal where the control has no form at all.
std::wstring variable_form(const cnc_definition::base& control);

// A custom control's variable prefix that makes variables: followed by a number it is a bare word
// of a custom control (the empty prefix included).
bool is_variable_prefix(const std::wstring& prefix);
// Why the control's own prefix (and suffix) make no variable: "its variable prefix \"#1 M30 (\"
// makes no variable: a prefix takes no blanks, ..."; empty when they do.
std::wstring variable_prefix_refusal(const cnc_definition::base& control);

// Why the cycle would not write `value` as the word of its parameter, to follow "the value X of
// the parameter 'KEY'": "would split its NC block", "is not a variable of its control (FORM)";
// empty when it would (every value of a parameter of no rule; an empty text, which is not set:
// the cycle writes its own word in its place, or none).
std::wstring word_refusal(const probe_cycle& cycle, const cycle::parameter& parameter, const utility::variant& value);
// The first parameter the cycle writes (switched on where it can be switched off) whose value it
// would not write: "the value X of the parameter 'KEY' ..."; empty when there is none.
std::wstring held_word_refusal(const probe_cycle& cycle);

}  // namespace probing
