// The add-in's message box with only an OK button.
#pragma once

#include <string>

namespace probing {

// Shows nothing and answers 1 while the application object is silent; otherwise shows the
// box with the host main window disabled and answers its result.
int message_box(const std::wstring& caption, const std::wstring& text);

}  // namespace probing
