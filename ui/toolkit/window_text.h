// Small text helpers of the add-in's windows.
#pragma once

#include "app/message_box.h"  // show_error_message, for the windows that use it

#include <afxwin.h>

#include <string>

// Sets the text with every "&" doubled, so that statics show ampersands.
void SetWindowTextLiteral(CWnd& window, const std::wstring& text);
// The window's text as UTF-8.
std::string GetWindowTextUtf8(const CWnd& window);
