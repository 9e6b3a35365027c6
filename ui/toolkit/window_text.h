// Small text helpers of the add-in's windows.
#pragma once

#include <afxwin.h>

#include <string>

// Sets the text with every "&" doubled, so that statics show ampersands.
void SetWindowTextLiteral(CWnd& window, const std::wstring& text);
// The window's text as UTF-8.
std::string GetWindowTextUtf8(const CWnd& window);
// Silent: 1 and nothing shown; otherwise an error box without owner, and its answer.
int show_error_message(const std::wstring& caption, const std::wstring& text);
