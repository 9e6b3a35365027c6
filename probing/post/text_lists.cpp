/*
 * Cuts a text at each CR LF pair; a lone CR or LF stays inside its piece, and "a\r\n\r\nb" gives
 * "a", "" and "b".
 */
#include "probing/post/text_lists.h"

namespace probing {

std::vector<std::wstring> split_at_line_breaks(const std::wstring& text)
{
    std::vector<std::wstring> pieces;
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(L"\r\n", start)) != std::wstring::npos; start = found + 2)
        pieces.push_back(text.substr(start, found - start));
    if (start < text.size())
        pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace probing
