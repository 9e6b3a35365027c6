/*
 * Reads numbers from wide texts and writes fixed-point ones, passing c_locale() to the C library's
 * readers. The integer readers parse in 64 bits first and then clamp to 32, while
 * read_whole_double also reports whether the entire text was used.
 */
#include "utility/number_text.h"

#include "utility/c_locale.h"
#include "utility/format.h"

#include <charconv>
#include <cmath>

#include <cerrno>
#include <cstdint>
#include <wchar.h>

namespace utility {

namespace {

bool is_c_space(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

}  // namespace

double text_to_double(const std::wstring& text) { return wcstod_l(text.c_str(), nullptr, c_locale()); }

int text_to_int(const std::wstring& text) {
    long long value = wcstoll_l(text.c_str(), nullptr, 10, c_locale());
    // The 64-bit result makes the overflow visible: "3000000000" arrives whole and is cut to
    // 2147483647.
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int>(value);
}

unsigned text_to_unsigned(const std::wstring& text) {
    const wchar_t* p = text.c_str();
    while (is_c_space(*p)) ++p;
    // The sign is taken off by hand so that the range check below sees the magnitude alone: "-1"
    // gives 4294967295, and so does "-5000000000", by saturation.
    bool negative = *p == L'-';
    if (*p == L'-' || *p == L'+') ++p;
    if (*p < L'0' || *p > L'9') return 0;
    errno = 0;
    unsigned long long value = wcstoull_l(p, nullptr, 0, c_locale());
    if (errno == ERANGE || value > UINT32_MAX) return UINT32_MAX;
    auto magnitude = static_cast<std::uint32_t>(value);
    return negative ? 0u - magnitude : magnitude;
}

bool read_whole_double(const std::wstring& text, double& value) {
    if (text.empty()) return false;
    wchar_t* end = nullptr;
    errno = 0;
    value = wcstod_l(text.c_str(), &end, c_locale());
    // The end pointer must reach the text's full size, so "2.5x" and a text with an embedded NUL
    // are refused.
    return errno != ERANGE && end != text.c_str() && end == text.c_str() + text.size();
}

std::wstring fixed_text(double value, int decimals) {
    char digits[512];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    // Digits that do not fit the buffer, and infinities and NaN, go to utility::format.
    if (error != std::errc() || !std::isfinite(value))
        return utility::format(L"%.*f", decimals, value);
    return std::wstring(digits, end);
}

}  // namespace utility
