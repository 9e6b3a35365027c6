// The add-in's message box with only an OK button.
#pragma once

#include <string>

namespace probing {

// Shows nothing and answers 1 while the application object is silent; otherwise shows the
// box with the host main window disabled and answers its result.
int message_box(const std::wstring& caption, const std::wstring& text);
// What a failed save's box adds where the write in place cut the file at `path` part way:
// "\nThe file is cut; its new bytes are in '<copy>'."; empty where the file stays as it was.
std::wstring cut_file_note(const std::wstring& path);

}  // namespace probing

// Silent: 1 and nothing shown; otherwise an error box without owner, and its answer.
int show_error_message(const std::wstring& caption, const std::wstring& text);
