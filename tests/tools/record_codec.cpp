/*
 * Converts base64 text to bytes and back, both ways by the same alphabet. Decoding looks
 * characters up in a table inverted from it on the first call; encoding indexes the alphabet
 * directly.
 */
#include "host_run.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

// The record codecs, compiled optimised (CMakeLists.txt): records run to megabytes, and the
// end-to-end tests decode every record of each document they edit.
namespace host_run {

namespace {

const std::string_view base64_alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string base64_bytes(std::string_view text)
{
    static const std::array<signed char, 256> values = [] {
        std::array<signed char, 256> table{};
        table.fill(-1);
        for (std::size_t i = 0; i < base64_alphabet.size(); ++i)
            table[static_cast<unsigned char>(base64_alphabet[i])] = static_cast<signed char>(i);
        return table;
    }();
    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    char* out = bytes.data();
    int bits = 0, value = 0;
    for (const char c : text) {
        const int at = values[static_cast<unsigned char>(c)];
        // Padding, line breaks and other characters outside the alphabet are skipped.
        if (at < 0)
            continue;
        // The mask keeps 24 bits, so the shift cannot overflow on long input. For "TQ==", 19 and
        // 16 give 1232, and 1232 >> 4 is 77, 'M'.
        value = ((value << 6) | at) & 0xffffff;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            *out++ = static_cast<char>((value >> bits) & 0xff);
        }
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    return bytes;
}

std::string base64_text(const std::string& bytes)
{
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    char* to = out.data();
    const char* alphabet = base64_alphabet.data();
    for (std::size_t i = 0; i < bytes.size(); i += 3, to += 4) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        unsigned v = 0;
        for (std::size_t k = 0; k < 3; ++k)
            v = v << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // n bytes fill n + 1 characters; the rest keep the '=' that `out` was filled with.
        for (std::size_t k = 0; k <= n; ++k)
            to[k] = alphabet[(v >> (18 - 6 * k)) & 63];
    }
    return out;
}

}  // namespace host_run
