/*
 * Finds the digit count, separator and decimal count of a format text and works on those
 * positions. scan_format_text does the only walk; read_format_counts and replace_format_count take
 * their indexes from it, so they agree on which texts hold a count. Nothing is kept between calls.
 */
#include "probing/output/format_counts.h"

#include <algorithm>

namespace probing {
namespace {

bool is_format_count_digit(wchar_t c) { return c >= L'0' && c <= L'9'; }

wchar_t format_count_digit(int value) { return static_cast<wchar_t>(L'0' + std::clamp(value, 0, 9)); }

}  // namespace

int format_separator_kind(wchar_t c)
{
    switch (c) {
    case L'.': return 0;
    case L',': return 1;
    case L' ': return 2;
    case L'^': return 3;
    case L'%': return 4;
    default: return -1;
    }
}

// Walks left to right and returns at the first part that does not fit, so a later index is set
// only after the earlier ones. "+3.4" gives digits 1, separator 2 and decimals 3; "3x4" gives
// digits 0 alone.
format_text_layout scan_format_text(const std::wstring& text)
{
    format_text_layout layout;
    std::size_t at = 0;
    if (!text.empty() && (text[0] == L'+' || text[0] == L's'))
        at = 1;
    if (at >= text.size() || !is_format_count_digit(text[at]))
        return layout;
    layout.digits = at++;
    if (at >= text.size() || format_separator_kind(text[at]) < 0)
        return layout;
    layout.separator = at++;
    if (at < text.size() && is_format_count_digit(text[at]))
        layout.decimals = at;
    return layout;
}

format_counts read_format_counts(const std::wstring& text)
{
    const format_text_layout layout = scan_format_text(text);
    format_counts counts;
    if (layout.digits != format_text_layout::npos)
        counts.digits = text[layout.digits] - L'0';
    if (layout.decimals != format_text_layout::npos)
        counts.decimals = text[layout.decimals] - L'0';
    return counts;
}

std::wstring replace_format_count(const std::wstring& text, bool decimals, int value, int digits, int decimal_count,
                                  wchar_t separator)
{
    const format_text_layout layout = scan_format_text(text);
    const std::size_t at = decimals ? layout.decimals : layout.digits;
    if (at != format_text_layout::npos) {
        std::wstring replaced = text;
        replaced[at] = format_count_digit(value);
        return replaced;
    }
    // There is no character to overwrite, so the text is built anew from the parameters; a sign or
    // digit count the old text held is not carried over.
    if (decimals)
        decimal_count = value;
    else
        digits = value;
    return std::wstring{format_count_digit(digits), separator, format_count_digit(decimal_count)};
}

}  // namespace probing
