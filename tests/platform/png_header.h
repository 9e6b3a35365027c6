// The first bytes of a PNG file of the given size, for the tests that read picture headers.
#pragma once

#include <cstdint>
#include <string>

inline std::string png_header(std::uint32_t width, std::uint32_t height)
{
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((v >> shift) & 0xFF);
    return bytes + std::string("\x08\x06\0\0\0", 5);
}
