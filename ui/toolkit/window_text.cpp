/*
 * Writes window text with its ampersands doubled and reads it back as UTF-8 without undoing the
 * doubling.
 */
#include "ui/toolkit/window_text.h"

#include "utility/text.h"

void SetWindowTextLiteral(CWnd& window, const std::wstring& text) {
    std::wstring literal;
    for (wchar_t c : text) {
        literal += c;
        // "A&B" becomes "A&&B", which a static draws as "A&B" instead of underlining the B.
        if (c == L'&') literal += L'&';
    }
    window.SetWindowTextW(literal);
}

std::string GetWindowTextUtf8(const CWnd& window) {
    return utility::wstring_to_string(window.GetWindowTextW(), CP_UTF8);
}
