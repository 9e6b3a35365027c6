// Texts split at CR LF line breaks.
#pragma once

#include <string>
#include <vector>

namespace probing {

// The pieces between "\r\n" breaks; empty pieces between two breaks are kept, an empty rest
// after the last break (or an empty text) gives no piece.
std::vector<std::wstring> split_at_line_breaks(const std::wstring& text);

}  // namespace probing
