// The add-in's message box with only an OK button.
#pragma once

#include <string>

namespace probing {

// Shows nothing and answers 1 while the application object is silent; otherwise shows the
// box with the host main window disabled and answers its result.
int message_box(const std::wstring& caption, const std::wstring& text);

}  // namespace probing

// Silent: 1 and nothing shown; otherwise an error box without owner, and its answer.
int show_error_message(const std::wstring& caption, const std::wstring& text);
