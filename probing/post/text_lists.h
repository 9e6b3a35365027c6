// Lists of texts joined into one text and split again.
#pragma once

#include <string>
#include <vector>

namespace probing {

// The texts with `separator` between them, none after the last.
std::wstring join_texts(const std::vector<std::wstring>& texts, const std::wstring& separator);
// The pieces between "\r\n" breaks; empty pieces between two breaks are kept, an empty rest
// after the last break (or an empty text) gives no piece.
std::vector<std::wstring> split_at_line_breaks(const std::wstring& text);

}  // namespace probing
