/*
 * Converts text between narrow and wide forms, and trims, splits, joins and tests it. The named
 * conversions end in string_to_wstring or wstring_to_string, which copy plain ASCII directly and
 * leave the rest to Windows. Case changes touch ASCII letters only, and iequals, to_snake_key and
 * the device name test build on them. The functions share no state between calls.
 */
#include "utility/text.h"

#include "utility/number_text.h"

#include <windows.h>

#include <algorithm>
#include <array>

namespace utility {

namespace {

// Bytes of a multi-byte UTF-8 character lie outside A to Z whether char is signed or not, so UTF-8
// text passes through undamaged.
template <class Char>
Char lower_ascii(Char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

template <class Char>
Char upper_ascii(Char c) {
    return c >= 'a' && c <= 'z' ? static_cast<Char>(c - 'a' + 'A') : c;
}

// Parts of `text` between separators; `skip` characters after each separator are passed over.
std::vector<std::wstring> split(const std::wstring& text, wchar_t separator, std::size_t skip) {
    std::vector<std::wstring> parts;
    std::size_t start = 0;
    std::size_t found;
    // `start` can pass the end when the text stops at a separator: "a\r" with a skip of 2 gives 3
    // for a size of 2. The size tests here and after the loop keep substr from throwing then.
    while (start < text.size() && (found = text.find(separator, start)) != std::wstring::npos) {
        // Adjacent separators leave nothing between them and add no part: "a\r\n\r\nb" gives "a"
        // and "b".
        if (found > start) parts.push_back(text.substr(start, found - start));
        start = found + skip;
    }
    if (start < text.size()) parts.push_back(text.substr(start));
    return parts;
}

bool is_reserved_device_name(const std::string& name) {
    // Only the part before the first point counts, less its trailing blanks, so "CON .txt" is
    // tested as "con". A stem of blanks only becomes empty and matches nothing.
    std::string stem = name.substr(0, name.find('.'));
    stem.erase(stem.find_last_not_of(' ') + 1);
    stem = to_lower(stem);
    static constexpr std::array<const char*, 4> plain = {"con", "prn", "aux", "nul"};
    if (std::find(plain.begin(), plain.end(), stem) != plain.end()) return true;
    // The exact length keeps "com10" and "com" out, and makes stem[3] valid; "com0" fails the
    // digit range.
    return stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")) && stem[3] >= '1' &&
           stem[3] <= '9';
}

}  // namespace

std::wstring string_to_wstring(const std::string& text, unsigned code_page) {
    // Plain ASCII reads the same in both code pages; the text ends at its first NUL.
    const auto end = std::find(text.begin(), text.end(), '\0');
    if ((code_page == CP_UTF8 || code_page == CP_ACP) &&
        std::all_of(text.begin(), end, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::wstring(text.begin(), end);
    // A length of -1 makes Windows stop at the NUL and count it, so `size` includes the
    // terminator. Building the result from c_str() drops it again.
    int size = MultiByteToWideChar(code_page, 0, text.c_str(), -1, nullptr, 0);
    if (size <= 0) return {};
    std::wstring buffer(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(code_page, 0, text.c_str(), -1, buffer.data(), size);
    return std::wstring(buffer.c_str());
}

std::string wstring_to_string(const std::wstring& text, unsigned code_page) {
    if (text.empty()) return {};
    // Plain ASCII reads the same in both code pages.
    if ((code_page == CP_UTF8 || code_page == CP_ACP) &&
        std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= 0 && c < 0x80; }))
        return std::string(text.begin(), text.end());
    // With an explicit length no terminator is written or counted, and zero characters inside the
    // text are converted like the others.
    auto length = static_cast<int>(text.size());
    int size = WideCharToMultiByte(code_page, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return {};
    std::string buffer(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(code_page, 0, text.data(), length, buffer.data(), size, nullptr, nullptr);
    return buffer;
}

std::wstring to_wstring(const std::string& text, unsigned code_page) { return string_to_wstring(text, code_page); }
std::string to_string(const std::wstring& text, unsigned code_page) { return wstring_to_string(text, code_page); }
std::string to_utf8(const std::wstring& text) { return wstring_to_string(text, CP_UTF8); }

std::vector<std::wstring> widen_all(const std::vector<std::string>& texts) {
    std::vector<std::wstring> wide;
    wide.reserve(texts.size());
    for (const std::string& text : texts) {
        std::wstring w;
        // The step through unsigned char prevents sign extension: byte 0xE9 becomes character
        // 0x00E9 even where char is signed.
        for (char c : text) w += static_cast<wchar_t>(static_cast<unsigned char>(c));
        wide.push_back(std::move(w));
    }
    return wide;
}

std::wstring to_lower(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(), lower_ascii<wchar_t>);
    return text;
}

std::string to_lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), lower_ascii<char>);
    return text;
}

std::wstring to_upper(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(), upper_ascii<wchar_t>);
    return text;
}

// Lowering never changes the length, so texts of different sizes are told apart without making the
// lowered copies.
bool iequals(const std::wstring& a, const std::wstring& b) { return a.size() == b.size() && to_lower(a) == to_lower(b); }

std::string to_snake_key(std::string text) {
    text = to_lower(std::move(text));
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

std::string collapse_spaces(std::string text) {
    // std::unique keeps the first of each run, and the test accepts blanks only, so tabs and
    // doubled letters stay. Leading and trailing runs shrink to one blank rather than vanish.
    auto end = std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; });
    text.erase(end, text.end());
    return text;
}

std::wstring trim_trailing_zeros(std::wstring text) {
    // When the text is all zeros, or empty, the search gives npos; adding 1 wraps to 0 and the
    // whole text is erased.
    text.erase(text.find_last_not_of(L'0') + 1);
    return text;
}

std::string trim_trailing_zeros(std::string text) {
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

// A line feed with no carriage return before it does not end a line.
std::vector<std::wstring> split_lines(const std::wstring& text) { return split(text, L'\r', 2); }

std::vector<std::wstring> split_commas(const std::wstring& text) { return split(text, L',', 1); }

// Empty parts keep their separators, and no parts give an empty text.
std::wstring join(const std::vector<std::wstring>& parts, const std::wstring& separator) {
    std::wstring joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += separator;
        joined += parts[i];
    }
    return joined;
}

bool is_number(const std::wstring& text) {
    double value;
    return read_whole_double(text, value);
}

// The length test comes first and also makes the later back() calls valid. Bytes are compared as
// unsigned, so those of non-ASCII characters are not mistaken for control characters.
bool is_valid_name(const std::string& name) {
    if (name.size() < 2) return false;
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
            return false;
    // A name of points and blanks only always ends with one of them.
    if (name.back() == '.' || name.back() == ' ') return false;
    return !is_reserved_device_name(name);
}

// A lone "{" fails, since its last character is not "}".
bool is_braced(const std::wstring& text) { return !text.empty() && text.front() == L'{' && text.back() == L'}'; }

// Inner braces are not matched up: "x{a}{b}y" gives "{a}{b}", while "}{" gives an empty text.
std::wstring braced_part(const std::wstring& text) {
    std::size_t first = text.find(L'{');
    std::size_t last = text.rfind(L'}');
    if (first == std::wstring::npos || last == std::wstring::npos || first >= last) return {};
    return text.substr(first, last - first + 1);
}

}  // namespace utility
