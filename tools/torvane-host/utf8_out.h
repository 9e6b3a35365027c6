// Wide text as UTF-8 for standard output and error, and paths as wide text.
#pragma once

#include <filesystem>
#include <string>

std::string utf8_out(const std::wstring& text);

// The text in double quotes, as UTF-8.
std::string quoted(const std::wstring& text);

// The file-system path of a wide path text: its UTF-8 bytes, whatever the process locale.
std::filesystem::path file_path(const std::wstring& text);

// A path as wide text, its bytes read as UTF-8 whatever the process locale (path::wstring()
// converts through the locale and throws on a letter outside ASCII). A path whose bytes are
// not UTF-8 throws command_failure naming it.
std::wstring wide_path(const std::filesystem::path& path);

// Throws command_failure naming the path when its bytes, made absolute against the current
// folder (where relative names inside a document resolve), are not UTF-8.
void require_utf8_path(const std::filesystem::path& path);
