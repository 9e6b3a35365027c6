// Telling one state of a file from another, so that a problem a command meets each time it
// reads the file is reported once, and again once the file changed.
#pragma once

#include <string>

namespace utility {

// False when the last call for the file and topic met the same state (the problem's text, the
// file's size and time of change); true otherwise, remembering this state. Topics keep the
// problems of several parts of one file (the entries of its cycles) apart.
bool is_new_file_state(const std::wstring& file, const std::wstring& problem, const std::wstring& topic = {});

}  // namespace utility
