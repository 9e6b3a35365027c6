// The bytes of a UTF-16 text file as Windows tools write it, for the readers of outside files.
#pragma once

#include <string>

namespace torvane_test {

// An ASCII text as UTF-16 code units in either byte order, the byte-order mark first.
inline std::string utf16_file_bytes(const std::string& text, bool little_endian)
{
    std::string bytes = little_endian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : text)
        bytes += little_endian ? std::string{c, '\0'} : std::string{'\0', c};
    return bytes;
}

}  // namespace torvane_test
