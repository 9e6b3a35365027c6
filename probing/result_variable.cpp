#include "probing/result_variable.h"

#include "probing/cnc_definition/base.h"

#include <algorithm>
#include <cwctype>
#include <string_view>

namespace probing {

namespace {

// A prefix or suffix that would split a block or open a comment makes no variable.
bool is_clean(const std::wstring& part)
{
    return std::none_of(part.begin(), part.end(), [](wchar_t c) {
        return std::iswspace(static_cast<wint_t>(c)) || std::iswcntrl(static_cast<wint_t>(c)) ||
               std::wstring_view(L"();~").find(c) != std::wstring_view::npos;
    });
}

}  // namespace

bool is_result_variable(const cnc_definition::base& control, const std::wstring& text)
{
    const std::wstring& prefix = control.variable_prefix;
    const std::wstring& suffix = control.variable_suffix;
    if (!is_clean(prefix) || !is_clean(suffix))
        return false;
    if (text.size() <= prefix.size() + suffix.size() || text.compare(0, prefix.size(), prefix) != 0 ||
        text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                       text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                       [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

std::wstring result_variable_form(const cnc_definition::base& control)
{
    const int first = control.variable_ranges.empty() || control.variable_ranges.front().first < 0
                          ? 1
                          : control.variable_ranges.front().first;
    const std::wstring example = control.variable_prefix + std::to_wstring(first) + control.variable_suffix;
    if (control.variable_prefix.empty() && control.variable_suffix.empty())
        return L"a whole number, such as " + example;
    if (control.variable_suffix.empty())
        return control.variable_prefix + L" followed by a whole number, such as " + example;
    return control.variable_prefix + L", a whole number and " + control.variable_suffix + L", such as " + example;
}

}  // namespace probing
