// The post processor file as 8-bit text: Windows-1252, one byte per character (the five
// bytes Windows-1252 leaves undefined stand for the control characters of the same number).
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace probing {

// Opens the file at `path` for reading its bytes; false for an empty path, a folder or a file
// that cannot be opened.
bool open_post_file(const std::wstring& path, std::ifstream& file);
// The lines of the file at `path`, each with its CR LF or LF removed; false when it cannot be
// opened as a file.
bool read_post_lines(const std::wstring& path, std::vector<std::wstring>& lines);
// The Windows-1252 bytes of `text`; a character Windows-1252 cannot hold is written as an XML
// character reference ("&#8364;" style, decimal).
std::string to_post_bytes(const std::wstring& text);

}  // namespace probing
