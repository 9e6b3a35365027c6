/*
 * Moves text between wide strings and fixed-size record fields of 16-bit units. Writing goes
 * through to_utf16 and reading through from_utf16, so characters above U+FFFF take two units in
 * the record.
 */
#include <torvane/record_fields.h>

namespace host {

std::u16string to_utf16(const std::wstring& text)
{
    std::u16string units;
    units.reserve(text.size());
    for (const wchar_t c : text) {
        const auto code = static_cast<char32_t>(c);
        if (code > 0xFFFF && code <= 0x10FFFF) {
            // U+1F600 leaves 0xF600 after the subtraction: the top bits 0x3D give 0xD83D, the low
            // ten bits 0x200 give 0xDE00.
            units.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
    }
    return units;
}

std::wstring from_utf16(const std::u16string& units)
{
    std::wstring text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000) {
            text.push_back(static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00)));
            ++i;
        } else {
            // A surrogate without its partner is kept as it is, not dropped.
            text.push_back(static_cast<wchar_t>(unit));
        }
    }
    return text;
}

std::wstring get_text_field(const void* record, std::size_t offset, std::size_t chars)
{
    std::u16string units;
    for (std::size_t i = 0; i < chars; ++i) {
        const auto unit = get_field<char16_t>(record, offset + 2 * i);
        // A field filled to its last unit needs no terminator; the loop bound ends it.
        if (unit == 0)
            break;
        units.push_back(unit);
    }
    return from_utf16(units);
}

void set_text_field(void* record, std::size_t offset, std::size_t chars, const std::wstring& text)
{
    if (chars == 0)
        return;
    std::u16string units = to_utf16(text);
    if (units.size() > chars - 1) {
        units.resize(chars - 1);
        // Cutting may split a pair: with chars 4, "ab" plus U+1F600 is cut to three units, then to
        // "ab".
        if (!units.empty() && units.back() >= 0xD800 && units.back() < 0xDC00)
            units.pop_back();
    }
    // Writes the whole field, so no units of a longer earlier text remain.
    for (std::size_t i = 0; i < chars; ++i)
        set_field<char16_t>(record, offset + 2 * i, i < units.size() ? units[i] : u'\0');
}

}  // namespace host
