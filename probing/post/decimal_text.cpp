#include "probing/post/decimal_text.h"

#include "utility/c_locale.h"
#include "utility/format.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdlib.h>

namespace probing {

namespace {

bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The sign and the digits' value, saturated above the 32-bit range; false without digits.
bool read_integer(const std::string& text, bool& negative, std::uint64_t& magnitude)
{
    std::size_t i = 0;
    while (i < text.size() && is_blank(text[i]))
        ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t digits = i;
    magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = std::min<std::uint64_t>(magnitude * 10 + static_cast<unsigned>(text[i] - '0'), 1ull << 33);
    return i > digits;
}

}  // namespace

bool is_whole_decimal(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && is_blank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    if (i == digits)
        return false;
    // "54.0" and "54." name the whole number 54.
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && text[i] == '0';)
            ++i;
    while (i < text.size() && is_blank(text[i]))
        ++i;
    return i == text.size();
}

bool read_decimal(const std::string& text, std::int32_t& value)
{
    bool negative;
    std::uint64_t magnitude;
    if (!read_integer(text, negative, magnitude))
        return false;
    const std::int64_t number = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(number);
    return true;
}

bool read_decimal(const std::string& text, std::uint32_t& value)
{
    bool negative;
    std::uint64_t magnitude;
    if (!read_integer(text, negative, magnitude) || (negative && magnitude != 0) ||
        magnitude > std::numeric_limits<std::uint32_t>::max())
        return false;
    value = static_cast<std::uint32_t>(magnitude);
    return true;
}

bool read_whole_decimal(const std::string& text, std::int32_t& value)
{
    return is_whole_decimal(text) && read_decimal(text, value);
}

bool read_whole_decimal(const std::string& text, double& value)
{
    const auto digits = [&](std::size_t& i) {
        const std::size_t first = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i > first;
    };
    std::size_t i = 0;
    while (i < text.size() && is_blank(text[i]))
        ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool whole = digits(i);
    if (i < text.size() && text[i] == '.') {
        ++i;
        whole = digits(i) || whole;
    }
    if (!whole)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (!digits(i))
            return false;
    }
    const std::size_t end = i;
    while (i < text.size() && is_blank(text[i]))
        ++i;
    double number = 0;
    if (i != text.size() || !read_decimal(text.substr(start, end - start), number) || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

bool read_decimal(const std::string& text, double& value)
{
    char* end = nullptr;
    errno = 0;
    const double number = strtod_l(text.c_str(), &end, utility::c_locale());
    if (end == text.c_str() || errno == ERANGE)
        return false;
    value = number;
    return true;
}

double section_version(const std::string& text)
{
    char* end = nullptr;
    errno = 0;
    const double number = strtod_l(text.c_str(), &end, utility::c_locale());
    if (end == text.c_str() || errno == ERANGE || !std::isfinite(number))
        return 0;
    while (*end != '\0' && is_blank(*end))
        ++end;
    return *end == '\0' ? number : 0;
}

std::wstring mp6140_text(double value)
{
    std::wstring text = utility::format(L"%f", value);
    if (text.find(L'.') != std::wstring::npos)
        text.erase(text.find_last_not_of(L'0') + 1);
    return text;
}

}  // namespace probing
