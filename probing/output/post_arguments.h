// The Mode, OP_Id and Misc texts of a post-mode call. Each is read as a decimal int
// (leading white space, an optional sign and digits; the rest is ignored); a text without
// a number or with one outside the int range fails with its "designation" message. A
// number read is stored even when its test then fails. Messages are shown in an OK box
// captioned "Torvane Probing" (none while the application is silent) and are not translated.
#pragma once

#include <string>

namespace probing {

// A mode 0 to 7.
bool parse_post_mode(const std::wstring& text, int& mode);
// An operation id greater than zero.
bool parse_post_operation_id(const std::wstring& text, int& operation_id);
// Any number.
bool parse_post_misc(const std::wstring& text, int& misc);

}  // namespace probing
