// The check both toolpath editors make on OK: a value text that can give no number is refused
// with a box naming its field.
#pragma once

#include <string>

namespace toolpath_editor {

// True, after the error box "LABEL: "TEXT" is neither a number nor a bracketed expression"
// (caption "Invalid"), when the text is neither wholly a number nor holds a bracketed
// expression the bracket check passes; the label is a translation key.
bool refuse_toolpath_text(const wchar_t* label, const std::string& text);
// The same for a side of a group's condition (condition_side_may_read): "LABEL: "TEXT" is
// neither an expression nor a bracketed expression".
bool refuse_condition_side(const wchar_t* label, const std::string& text);

}  // namespace toolpath_editor
