/*
 * Turns numbers and variants into short texts, wide or narrow. shortest_number_text holds the rule
 * for the shortest form; shortest_number widens its result, and shortest_text applies that to a
 * double or to the three parts of a vector. The fixed forms go through utility::format instead.
 */
#include "utility/number_format.h"

#include "utility/format.h"
#include "utility/text.h"
#include "utility/variant.h"

#include <charconv>
#include <cmath>

namespace utility {

namespace {

std::string narrow_ascii(const std::wstring& text) { return std::string(text.begin(), text.end()); }

}  // namespace

std::wstring format_number(double value, int precision) {
    // The point stops the trim: 100 with 2 decimals becomes "100.00", then "100.", and the next
    // line drops the point.
    std::wstring text = trim_trailing_zeros(utility::format(L"%.*f", precision, value));
    if (!text.empty() && text.back() == L'.') text.pop_back();
    return text;
}

std::string to_fixed_string(double value) { return narrow_ascii(utility::format(L"%.10f", value)); }

std::string shortest_number_text(double value) {
    char buffer[64];
    const double magnitude = std::abs(value);
    // Zero is named apart because it lies below 1e-4 and would otherwise be written with an
    // exponent.
    const bool fixed = magnitude == 0.0 || (magnitude >= 1e-4 && magnitude < 1e16);
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       fixed ? std::chars_format::fixed : std::chars_format::scientific);
    // std::to_chars writes no terminator, so the end pointer bounds the text.
    return {buffer, written.ptr};
}

std::wstring shortest_number(double value) {
    const std::string text = shortest_number_text(value);
    return {text.begin(), text.end()};
}

std::wstring shortest_text(const variant& value) {
    if (value.is_double())
        return shortest_number(value.to_double());
    if (value.is_vector()) {
        const vector_3d v = value.to_vector();
        return L"(" + shortest_number(v.x()) + L", " + shortest_number(v.y()) + L", " + shortest_number(v.z()) + L")";
    }
    return value.to_wstring();
}

std::string format_two_digits(int a, int b) { return narrow_ascii(utility::format(L"%02d.%02d", a, b)); }

}  // namespace utility
