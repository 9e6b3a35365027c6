/*
 * Prints one value through a pattern without handing the pattern to a printf function.
 * format_custom_value first has find_conversion check the whole pattern, then joins the literal
 * text before the conversion, the printed value and the literal text after it. The scanner limits
 * width and precision to two digits each, and the fixed buffer in print depends on that limit.
 */
#include "probing/cnc_definition/custom_cycles/value_format.h"

#include "probing/cnc_definition/custom_cycles/number_scan.h"
#include "probing/post/decimal_text.h"
#include "utility/text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace probing::cnc_definition::custom_cycles {

namespace {

struct conversion {
    std::size_t begin = 0;  // position of the "%"
    std::size_t end = 0;    // one past the conversion letter
    bool zero_pad = false;
    int width = 0;
    int precision = 6;
};

bool is_digit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// One or two digits at `i`; nothing when there are none or more than two.
std::optional<int> read_digits(const std::wstring& text, std::size_t& i)
{
    std::size_t j = i;
    int value = 0;
    // Takes a third digit only to notice that there are too many, so the value stays below 1000
    // however long the run is. On failure `i` is left where it was.
    while (j < text.size() && is_digit(text[j]) && j - i < 3)
        value = value * 10 + (text[j++] - L'0');
    if (j == i || j - i > 2)
        return std::nullopt;
    i = j;
    return value;
}

// The conversion that starts at the "%" at `i`, when it has the kind's form.
std::optional<conversion> read_conversion(const std::wstring& text, std::size_t i, int kind)
{
    conversion c;
    c.begin = i++;
    if (kind == 6) {
        if (i >= text.size() || text[i] != L's')
            return std::nullopt;
        c.end = i + 1;
        return c;
    }
    // The zero is only looked at here, not consumed, so it counts as one of the two width digits:
    // "%05d" gives zero padding and width 5, while "%005d" is refused.
    c.zero_pad = i < text.size() && text[i] == L'0';
    if (i < text.size() && is_digit(text[i])) {
        const std::optional<int> width = read_digits(text, i);
        if (!width)
            return std::nullopt;
        c.width = *width;
    }
    if (kind == 2 && i < text.size() && text[i] == L'.') {
        ++i;
        // A point needs digits after it: "%.f" is refused, whereas "%f" keeps the default
        // precision of 6.
        const std::optional<int> precision = read_digits(text, i);
        if (!precision)
            return std::nullopt;
        c.precision = *precision;
    }
    const wchar_t letter = kind == 1 ? L'd' : L'f';
    if (i >= text.size() || text[i] != letter)
        return std::nullopt;
    c.end = i + 1;
    return c;
}

// The single conversion of the pattern; nothing when the pattern does not fit.
std::optional<conversion> find_conversion(const std::wstring& pattern, int kind)
{
    std::optional<conversion> found;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != L'%')
            continue;
        // A pair is skipped as a whole so that its second "%" cannot start a conversion: "%%d"
        // holds none, "%%%d" holds one.
        if (i + 1 < pattern.size() && pattern[i + 1] == L'%') {
            ++i;
            continue;
        }
        if (found)
            return std::nullopt;
        found = read_conversion(pattern, i, kind);
        if (!found)
            return std::nullopt;
        // One short of the end, because the loop's ++i then lands on the first character after the
        // conversion.
        i = found->end - 1;
    }
    return found;
}

// The literal text with "%%" read as "%".
std::wstring literal(const std::wstring& text)
{
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == L'%' && i + 1 < text.size() && text[i + 1] == L'%')
            ++i;
    }
    return out;
}

// The digits padded to the width: blanks in front, or zeros after the sign.
std::wstring pad(std::wstring digits, const conversion& c, bool zeros_allowed)
{
    if (digits.size() >= static_cast<std::size_t>(c.width))
        return digits;
    const std::size_t missing = static_cast<std::size_t>(c.width) - digits.size();
    if (!c.zero_pad || !zeros_allowed)
        return std::wstring(missing, L' ') + digits;
    // Zeros go behind a minus sign: "-5" at width 5 becomes "-0005", while blanks go in front and
    // give "   -5".
    const std::size_t sign = !digits.empty() && digits[0] == L'-' ? 1 : 0;
    return digits.insert(sign, missing, L'0');
}

std::wstring widen(const char* begin, const char* end)
{
    return std::wstring(begin, end);
}

int integer_of(const utility::variant& value)
{
    if (value.is_string()) {
        std::int32_t number = 0;
        return read_decimal(utility::to_utf8(value.to_wstring()), number) ? number : 0;
    }
    if (value.is_double() || value.is_int() || value.is_unsigned())
        return value.to_int();
    return 0;
}

double real_of(const utility::variant& value)
{
    if (value.is_string()) {
        double number = 0.0;
        return read_leading_number(utility::to_utf8(value.to_wstring()), number) ? number : 0.0;
    }
    if (value.is_double() || value.is_int() || value.is_unsigned())
        return value.to_double();
    return 0.0;
}

std::wstring print(const conversion& c, const utility::variant& value, int kind)
{
    if (kind == 6)
        return value.to_wstring();
    // Large enough for the longest fixed output: a sign, 309 digits, a point and 99 decimals make
    // 410 characters. The result of to_chars is therefore used without testing its error code.
    char buffer[512];
    if (kind == 1) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, integer_of(value));
        return pad(widen(buffer, result.ptr), c, true);
    }
    const double number = real_of(value);
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed, c.precision);
    // Infinity and NaN come out as words, so they are padded with blanks even when the pattern
    // asks for zeros.
    return pad(widen(buffer, result.ptr), c, std::isfinite(number));
}

}  // namespace

std::string format_custom_value(const std::wstring& pattern, const utility::variant& value, int kind)
{
    // Needed before the scan, because read_conversion treats a kind other than 1 and 6 as a real
    // number and would accept "%f" for it.
    if (kind != 1 && kind != 2 && kind != 6)
        return std::string();
    const std::optional<conversion> c = find_conversion(pattern, kind);
    if (!c)
        return std::string();
    // For kind 1, the pattern "X%%%05d mm" and the value -5 give "X%" + "-0005" + " mm".
    return utility::to_utf8(literal(pattern.substr(0, c->begin)) + print(*c, value, kind) +
                            literal(pattern.substr(c->end)));
}

}  // namespace probing::cnc_definition::custom_cycles
