/*
 * Turns the argument texts of a post call into ints and tells the user when one cannot be used.
 * Each parser lets read_int do the conversion, then tests the range where there is one; a failure
 * goes through fail, which shows the message and gives the false that the parser returns.
 */
#include "probing/output/post_arguments.h"

#include "app/message_box.h"
#include "utility/format.h"

#include <climits>
#include <cstdint>

namespace probing {
namespace {

bool is_white_space(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

// The leading decimal int of the text; false without digits or outside the int range.
bool read_int(const std::wstring& text, int& value)
{
    std::size_t at = 0;
    while (at < text.size() && is_white_space(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == L'+' || text[at] == L'-'))
        negative = text[at++] == L'-';
    const std::size_t digits_start = at;
    std::int64_t number = 0;
    for (; at < text.size() && text[at] >= L'0' && text[at] <= L'9'; ++at) {
        number = number * 10 + (text[at] - L'0');
        // Checked at each digit, so that a long row of digits cannot overflow the 64-bit number.
        // One more than INT_MAX is let through because "-2147483648" needs it; without the minus
        // the range test below refuses it.
        if (number > std::int64_t(INT_MAX) + 1)
            return false;
    }
    // A sign or white space alone is no number. value is written only at the end, so a failed read
    // leaves the caller's int as it was.
    if (at == digits_start)
        return false;
    if (negative)
        number = -number;
    if (number > INT_MAX || number < INT_MIN)
        return false;
    value = static_cast<int>(number);
    return true;
}

bool fail(const std::wstring& message)
{
    message_box(L"Torvane Probing", message);
    return false;
}

}  // namespace

bool parse_post_mode(const std::wstring& text, int& mode)
{
    if (!read_int(text, mode))
        return fail(utility::format(L"Invalid designation of mode '%s'", text));
    if (mode < 0 || mode > 7)
        return fail(utility::format(L"Invalid mode '%d'", mode));
    return true;
}

bool parse_post_operation_id(const std::wstring& text, int& operation_id)
{
    if (!read_int(text, operation_id))
        return fail(utility::format(L"Invalid designation of op id '%s'", text));
    if (operation_id <= 0)
        return fail(utility::format(L"Operation id must be greater than zero '%d'", operation_id));
    return true;
}

bool parse_post_misc(const std::wstring& text, int& misc)
{
    if (!read_int(text, misc))
        return fail(utility::format(L"Invalid designation of misc '%s'", text));
    return true;
}

}  // namespace probing
