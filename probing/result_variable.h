// The variable a ticked result is assigned to is one variable of the control that posts it:
// the control's variable prefix, a whole number and its variable suffix ("#600", "Q1600",
// "R30", "VC50"; a bare number where the prefix is empty), the form its pool hands out. The
// result lines write it as the target of an assignment, so no other text may stand there.
#pragma once

#include <string>

namespace probing::cnc_definition {
class base;
}

namespace probing {

// The prefix, one or more digits 0 to 9 and the suffix of the control, nothing else; none when
// the prefix or suffix holds a blank, a control character or one of "();~" (a custom control's
// own prefix).
bool is_result_variable(const cnc_definition::base& control, const std::wstring& text);
// The form for the boxes: "# followed by a whole number, such as #600" (the example is the
// first number of the control's first range).
std::wstring result_variable_form(const cnc_definition::base& control);

}  // namespace probing
