#include "probing/output/outside_text.h"

namespace probing {

std::wstring single_line(std::wstring text)
{
    for (wchar_t& c : text)
        if (c == L'\r' || c == L'\n')
            c = L' ';
    return text;
}

std::wstring without_parentheses(std::wstring text)
{
    for (wchar_t& c : text) {
        if (c == L'(')
            c = L'[';
        else if (c == L')')
            c = L']';
    }
    return single_line(std::move(text));
}

std::wstring parenthesised_comment(std::wstring text)
{
    return L"(" + without_parentheses(std::move(text)) + L")";
}

std::wstring quoted_text(std::wstring text)
{
    for (wchar_t& c : text)
        if (c == L'"')
            c = L'\'';
    return L"\"" + single_line(std::move(text)) + L"\"";
}

}  // namespace probing
