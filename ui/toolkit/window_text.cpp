#include "ui/toolkit/window_text.h"

#include "app/application.h"
#include "app/text.h"

void SetWindowTextLiteral(CWnd& window, const std::wstring& text) {
    std::wstring literal;
    for (wchar_t c : text) {
        literal += c;
        if (c == L'&') literal += L'&';
    }
    window.SetWindowTextW(literal);
}

std::string GetWindowTextUtf8(const CWnd& window) {
    return utility::wstring_to_string(window.GetWindowTextW(), CP_UTF8);
}

int show_error_message(const std::wstring& caption, const std::wstring& text) {
    return show_message_box(caption, text, MB_ICONERROR, false);
}
