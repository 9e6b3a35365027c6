/*
 * Reads decimal numbers in two steps: scan_number finds how many characters form the number, and
 * number_value converts exactly that stretch. read_leading_number adds white space, the sign and
 * the hexadecimal check around both. Characters are compared directly and std::from_chars
 * converts, so the locale plays no part.
 */
#include "probing/cnc_definition/custom_cycles/number_scan.h"

#include <charconv>
#include <system_error>

namespace probing::cnc_definition::custom_cycles {

namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t skip_digits(std::string_view text, std::size_t i)
{
    while (i < text.size() && is_digit(text[i]))
        ++i;
    return i;
}

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::size_t scan_number(std::string_view text)
{
    std::size_t i = skip_digits(text, 0);
    // Digits on both sides of the point are counted together, so ".5" and "5." pass while "."
    // alone gives 0.
    std::size_t digits = i;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fraction_end = skip_digits(text, i + 1);
        digits += fraction_end - (i + 1);
        i = fraction_end;
    }
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // The exponent is tried on a second index and taken only when digits follow: "1.5e+x"
        // gives 3, the length of "1.5".
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const std::size_t exponent_end = skip_digits(text, j);
        if (exponent_end > j)
            i = exponent_end;
    }
    return i;
}

bool number_value(std::string_view number, double& value)
{
    double result = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), result,
                                              std::chars_format::general);
    // An unconverted tail fails just like a range error, and the caller's value stays untouched in
    // both cases.
    if (error != std::errc() || end != number.data() + number.size())
        return false;
    value = result;
    return true;
}

bool read_leading_number(std::string_view text, double& value)
{
    std::size_t i = 0;
    while (i < text.size() && is_space(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::string_view rest = text.substr(i);
    const std::size_t length = scan_number(rest);
    double result = 0.0;
    if (length == 0 || !number_value(rest.substr(0, length), result))
        return false;
    // "0x1F" scans as the one-character number "0", so the x after it must be checked; "10x" still
    // reads as 10.
    if (length == 1 && rest[0] == '0' && rest.size() > 1 && (rest[1] == 'x' || rest[1] == 'X'))
        return false;  // hexadecimal
    value = negative ? -result : result;
    return true;
}

}  // namespace probing::cnc_definition::custom_cycles
