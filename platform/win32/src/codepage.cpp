// Code-page conversion: UTF-8 and Windows-1252.
#include "internal.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace {

// Code points of the bytes 0x80 to 0x9F in Windows-1252; the rest are Latin-1.
constexpr wchar_t cp1252_high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

wchar_t from_cp1252(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? cp1252_high[byte - 0x80] : static_cast<wchar_t>(byte);
}

// The byte for a code point, or false when Windows-1252 has none.
bool to_cp1252(wchar_t c, char& byte) {
    if ((c >= 0 && c < 0x80) || (c >= 0xA0 && c <= 0xFF)) {
        byte = static_cast<char>(c);
        return true;
    }
    auto* found = std::find(std::begin(cp1252_high), std::end(cp1252_high), c);
    if (found == std::end(cp1252_high)) return false;
    byte = static_cast<char>(0x80 + (found - std::begin(cp1252_high)));
    return true;
}

template <class Out>
int copy_out(const Out& converted, typename Out::value_type* buffer, int buffer_size) {
    auto size = static_cast<int>(converted.size());
    if (buffer_size == 0) return size;
    if (!buffer || buffer_size < size) return 0;
    std::copy(converted.begin(), converted.end(), buffer);
    return size;
}

}  // namespace

int MultiByteToWideChar(UINT code_page, DWORD, LPCCH text, int text_size, LPWSTR buffer, int buffer_size) {
    if (!text || text_size == 0 || text_size < -1 || buffer_size < 0) return 0;
    if (code_page != CP_UTF8 && code_page != CP_ACP) return 0;
    std::size_t size = text_size == -1 ? std::strlen(text) + 1 : static_cast<std::size_t>(text_size);
    std::string input(text, size);
    std::wstring converted;
    if (code_page == CP_UTF8) {
        converted = win32::detail::from_utf8(input);
    } else {
        for (char byte : input) converted += from_cp1252(static_cast<unsigned char>(byte));
    }
    return copy_out(converted, buffer, buffer_size);
}

int WideCharToMultiByte(UINT code_page, DWORD, LPCWCH text, int text_size, LPSTR buffer, int buffer_size,
                        LPCCH default_char, LPBOOL used_default_char) {
    if (used_default_char) *used_default_char = FALSE;
    if (!text || text_size == 0 || text_size < -1 || buffer_size < 0) return 0;
    if (code_page != CP_UTF8 && code_page != CP_ACP) return 0;
    std::size_t size = text_size == -1 ? std::wcslen(text) + 1 : static_cast<std::size_t>(text_size);
    std::wstring input(text, size);
    std::string converted;
    if (code_page == CP_UTF8) {
        converted = win32::detail::to_utf8(input);
    } else {
        for (wchar_t c : input) {
            char byte;
            if (!to_cp1252(c, byte)) {
                byte = default_char ? *default_char : '?';
                if (used_default_char) *used_default_char = TRUE;
            }
            converted += byte;
        }
    }
    return copy_out(converted, buffer, buffer_size);
}
