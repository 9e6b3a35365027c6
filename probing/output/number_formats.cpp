/*
 * Writes a number text by the format stored under an id, and fills those formats from short format
 * texts. parse lays what its text says over the stored number_format. format first sorts out texts
 * that are no plain number, then converts the rest, lets split round the value and part it, and
 * joins sign, integer part, separator and decimals. Rounding comes before these pieces are chosen,
 * so a minus or a separator depends on the rounded value, not on the typed one.
 */
#include "probing/output/number_formats.h"

#include "probing/output/format_counts.h"

#include "utility/format.h"
#include "utility/number_text.h"
#include "utility/text.h"

#include <cmath>

namespace probing {
namespace {

// What "%0*.*f" gives: zeros in front up to `width` characters.
std::wstring fixed_digits(double value, int decimals, int width = 0)
{
    // Past this test the text has no sign, so zeros can simply go in at the front: 7 with width 3
    // becomes "007".
    if (!std::isfinite(value) || value < 0)
        return utility::format(L"%0*.*f", width, decimals, value);
    std::wstring text = utility::fixed_text(value, decimals);
    if (width > 0 && static_cast<std::size_t>(width) > text.size())
        text.insert(0, static_cast<std::size_t>(width) - text.size(), L'0');
    return text;
}

bool is_digit(wchar_t c) { return c >= L'0' && c <= L'9'; }

enum class check_result { number, no_digit, rejected, passes_through };

// Digits, at most one sign and at most one separator; any other character stops the check.
check_result check_characters(const std::wstring& text)
{
    int signs = 0;
    int separators = 0;
    bool digit = false;
    // The first deciding character wins: "--#" is rejected at its second sign, while "#--" passes
    // through at once. Where a sign or separator stands is not checked here, so "1-2" counts as a
    // number.
    for (wchar_t c : text) {
        if (is_digit(c)) {
            digit = true;
        } else if (c == L'+' || c == L'-') {
            if (++signs > 1)
                return check_result::rejected;
        } else if (c == L'.' || c == L',') {
            if (++separators > 1)
                return check_result::rejected;
        } else {
            return check_result::passes_through;
        }
    }
    return digit ? check_result::number : check_result::no_digit;
}

// Integer part I and fraction F of the value by the rounding mode.
void split(double value, const number_format& f, double& integer, double& fraction)
{
    const int d = f.decimals;
    const double u = std::pow(10.0, d);
    fraction = 0.0;
    switch (f.rounding) {
    case 1:
    case 2:
        // Half a unit is added away from zero before the cut: 2.5 gives 3 and -2.5 gives -3. The
        // fraction stays 0.
        integer = std::trunc(value < 0 ? value - 0.5 : value + 0.5);
        return;
    case 3:
        if (d > 0) {
            // Cuts toward zero on both sides of zero: with three decimals 1.9996 becomes 1999
            // thousandths, so 1 and 0.999.
            const double v = value < 0 ? std::ceil(value * u) : std::floor(value * u);
            fraction = std::modf(v / u, &integer);
        } else {
            integer = std::trunc(value);
        }
        return;
    default:
        if (d > 0) {
            // The value is rounded as a whole before it is parted, so that a carry reaches the
            // integer part. With three decimals 1.9996 becomes 2000 thousandths, so 2 and 0;
            // rounding the fraction alone would leave a 1 in front.
            const double v = value < 0 ? std::ceil(value * u - 0.5) : std::floor(value * u + 0.5);
            fraction = std::modf(v / u, &integer);
        } else {
            integer = std::trunc(value);
        }
        return;
    }
}

// "nan", "inf" or "infinity" in any case after an optional sign, as a value's text form spells
// a non-finite number.
bool is_non_finite_text(const std::wstring& text)
{
    std::wstring word;
    for (std::size_t at = !text.empty() && (text[0] == L'+' || text[0] == L'-') ? 1 : 0; at < text.size(); ++at) {
        const wchar_t c = text[at];
        word += c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
    }
    // The prefix test takes in spellings with a payload, such as "nan(ind)". The word must
    // otherwise match in full, so a longer name such as "info" is not refused.
    return word == L"nan" || word.starts_with(L"nan(") || word == L"inf" || word == L"infinity";
}

std::wstring trim_blanks(const std::wstring& text)
{
    const auto first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos)
        return {};
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

}  // namespace

number_formats::number_formats()
{
    // The entries have to exist first, because parse refuses an id that is not in the map.
    for (int id = 1; id <= 5; ++id)
        formats[id] = number_format{};
    parse(L"1 0", 1);
    parse(L"1.4", 2);
    parse(L"1.4", 3);
    parse(L"1.4", 4);
    parse(L"1.8", 5);
}

bool number_formats::parse(const std::wstring& format_text, int id)
{
    const auto found = formats.find(id);
    if (found == formats.end())
        return false;
    number_format& f = found->second;
    // Set before the scan, so even a text that fails below changes the sign; an empty text sets it
    // to 0.
    f.sign = format_text.empty() ? 0 : format_text[0] == L'+' ? 1 : format_text[0] == L's' ? 2 : 0;
    const format_text_layout layout = scan_format_text(format_text);
    if (layout.digits == format_text_layout::npos)
        return false;
    f.digits = format_text[layout.digits] - L'0';
    if (layout.separator == format_text_layout::npos)
        return false;
    f.separator = format_separator_kind(format_text[layout.separator]);
    if (layout.decimals == format_text_layout::npos)
        return false;
    f.decimals = format_text[layout.decimals] - L'0';
    const std::size_t size = format_text.size();
    std::size_t at = layout.decimals + 1;
    if (at >= size)
        return true;
    // One digit here is used up whatever it is, but only 2, 5 and 9 change the rounding; without
    // one of them the format keeps its former rounding. For example "s3,45lz" gives sign 2, digits
    // 3, separator 1, decimals 4, rounding 2, leading zeros and the zero decimal.
    if (is_digit(format_text[at])) {
        switch (format_text[at]) {
        case L'2': f.rounding = 1; break;
        case L'5': f.rounding = 2; break;
        case L'9': f.rounding = 3; break;
        default: break;
        }
        if (++at >= size)
            return true;
    }
    // The flags may come in any order. The first other character ends the loop, and what follows
    // is ignored without failing the parse.
    for (int flags = 0; flags < 3 && at < size; ++flags, ++at) {
        const wchar_t c = format_text[at];
        if (c == L'l')
            f.leading_zeros = true;
        else if (c == L't')
            f.trailing_zeros = true;
        else if (c == L'z')
            f.zero_decimal = true;
        else
            break;
    }
    return true;
}

std::wstring number_formats::format(const std::wstring& number_text, int id) const
{
    const std::wstring text = trim_blanks(number_text);
    // Has to come before the id lookup and the character check: both would hand "nan" back as
    // text, the first for an unknown id, the second because letters pass through.
    if (is_non_finite_text(text)) {
        refused_non_finite = true;
        return {};
    }
    const auto found = formats.find(id);
    if (found == formats.end() || number_text.empty())
        return number_text;
    const number_format& f = found->second;
    switch (check_characters(text)) {
    case check_result::passes_through: return text;
    case check_result::rejected:
    case check_result::no_digit: return {};
    case check_result::number: break;
    }
    const double value = utility::text_to_double(text);
    if (!std::isfinite(value)) {
        refused_non_finite = true;
        return {};
    }

    double integer = 0.0;
    double fraction = 0.0;
    split(value, f, integer, fraction);
    const double whole = std::fabs(integer);
    const bool has_fraction = !(std::fabs(fraction) < 1e-9 || f.decimals == 0);
    // The text holds a digit by now, so text[0] exists. The minus is kept only if something other
    // than zero is left after rounding: "-0.00001" with four decimals is written without it.
    const bool negative = text[0] == L'-' && (has_fraction || whole > 1e-9);

    std::wstring sign_part;
    if (f.sign == 0)
        sign_part = negative ? L"-" : L"";
    else if (f.sign == 1)
        sign_part = negative ? L"-" : L"+";
    else
        sign_part = negative ? L" -" : text[0] == L'+' ? L" +" : L" ";

    std::wstring integer_part;
    // The digit count is a minimum width and never cuts the number. Without leading zeros it
    // matters only when it is 0: then a zero integer part is left out, and 0.5 starts with its
    // separator.
    if (f.leading_zeros)
        integer_part = fixed_digits(whole, 0, f.digits > 0 ? f.digits : 0);
    else if (!(f.digits == 0 && whole <= 1e-9))
        integer_part = fixed_digits(whole, 0);

    std::wstring separator_part;
    // Kinds 0 and 1 write their separator even without decimals, so "5" in the format "1.4"
    // becomes "5."; kinds 3 and 4 leave it out there. Kind 2 writes none at all.
    switch (f.separator) {
    case 0: separator_part = L"."; break;
    case 1: separator_part = L","; break;
    case 3: separator_part = has_fraction ? L"." : L""; break;
    case 4: separator_part = has_fraction ? L"," : L""; break;
    default: break;
    }

    std::wstring decimal_part;
    if ((has_fraction || whole < 1e-9 || f.trailing_zeros) && f.decimals > 0) {
        decimal_part = fixed_digits(std::fabs(fraction), f.decimals);
        if (!f.trailing_zeros)
            decimal_part = utility::trim_trailing_zeros(decimal_part);
        // The fraction's text still has its own integer digit and point in front, as in "0.25";
        // both go, since separator_part already supplies the separator. A text without a point is
        // kept whole.
        const auto point = decimal_part.find_first_of(L".,");
        decimal_part.erase(0, point == std::wstring::npos ? 0 : point + 1);
    } else if (f.zero_decimal) {
        decimal_part = L"0";
    }
    // With digit count 0 and no decimals a zero would otherwise leave no digit at all.
    if (integer_part.empty() && decimal_part.empty())
        integer_part = L"0";
    return sign_part + integer_part + separator_part + decimal_part;
}

}  // namespace probing
