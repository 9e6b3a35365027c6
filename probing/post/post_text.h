// The post processor file as 8-bit text: Windows-1252, one byte per character (the five
// bytes Windows-1252 leaves undefined stand for the control characters of the same number).
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace probing {

// The largest post file (or control definition) that is read: 64 MB.
constexpr std::uintmax_t post_file_size_limit = 64ull * 1024 * 1024;

// Why the file at `path` cannot be read as a post file; empty when it can. The causes:
// "no file is named", "it does not exist", "it is not a regular file", "it is larger than
// 64 MB", "it cannot be opened".
std::wstring post_file_problem(const std::wstring& path);
// Opens the file at `path` for reading its bytes; false when post_file_problem names a cause.
bool open_post_file(const std::wstring& path, std::ifstream& file);
// The lines of the file at `path`, each with its CR LF or LF removed; false when it cannot be
// opened as a file.
bool read_post_lines(const std::wstring& path, std::vector<std::wstring>& lines);
// The text of Windows-1252 bytes, one character per byte.
std::wstring from_post_bytes(const std::string& bytes);
// The Windows-1252 bytes of `text`; a character Windows-1252 cannot hold is written as an XML
// character reference ("&#8364;" style, decimal).
std::string to_post_bytes(const std::wstring& text);

}  // namespace probing
