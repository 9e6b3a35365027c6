#include "utility/number_format.h"

#include "utility/format.h"
#include "utility/text.h"

namespace utility {

namespace {

std::string narrow_ascii(const std::wstring& text) { return std::string(text.begin(), text.end()); }

}  // namespace

std::wstring format_number(double value, int precision) {
    std::wstring text = trim_trailing_zeros(utility::format(L"%.*f", precision, value));
    if (!text.empty() && text.back() == L'.') text.pop_back();
    return text;
}

std::string to_fixed_string(double value) { return narrow_ascii(utility::format(L"%.10f", value)); }

std::string format_two_digits(int a, int b) { return narrow_ascii(utility::format(L"%02d.%02d", a, b)); }

}  // namespace utility
