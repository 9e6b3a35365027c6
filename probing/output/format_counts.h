// The two counts of a number format text (the form number_formats::parse reads): where they
// stand, what they are, and the text with one of them replaced.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace probing {

// Where the parts of a format text stand; npos for a part the text does not reach. A part is
// there only when every part before it is.
struct format_text_layout {
    static constexpr std::size_t npos = std::wstring::npos;
    std::size_t digits = npos;     // the integer digit count, after an optional "+" or "s"
    std::size_t separator = npos;  // "." "," blank "^" "%"
    std::size_t decimals = npos;   // the number of decimals
};

format_text_layout scan_format_text(const std::wstring& text);

// The separator kind of a format character (0 ".", 1 ",", 2 blank, 3 "^", 4 "%"); -1 for any
// other character.
int format_separator_kind(wchar_t c);

struct format_counts {
    std::optional<int> digits;
    std::optional<int> decimals;
};

// The counts the text holds.
format_counts read_format_counts(const std::wstring& text);

// The text with its digit count (or, with `decimals`, its decimal count) set to `value`, every
// other character kept. A text that does not hold that count becomes the plain form: `digits`,
// `separator`, `decimal_count`. Counts are one digit: `value` is clamped to 0..9.
std::wstring replace_format_count(const std::wstring& text, bool decimals, int value, int digits, int decimal_count,
                                  wchar_t separator);

}  // namespace probing
