#include "probing/output/program_check.h"

#include <algorithm>
#include <cwctype>
#include <string_view>
#include <unordered_set>

namespace probing {

namespace {

bool ends_name(wchar_t c) { return c == L' ' || c == L'(' || c == L';' || c == L':'; }

// The name from `at`: a text in double quotes, or the characters up to one that ends a name.
std::wstring_view name_at(std::wstring_view line, std::size_t at)
{
    if (at < line.size() && line[at] == L'"') {
        const std::size_t close = line.find(L'"', at + 1);
        return close == std::wstring_view::npos ? std::wstring_view() : line.substr(at, close + 1 - at);
    }
    std::size_t end = at;
    while (end < line.size() && !ends_name(line[end]))
        ++end;
    return line.substr(at, end - at);
}

std::size_t skip_blanks(std::wstring_view line, std::size_t at)
{
    while (at < line.size() && line[at] == L' ')
        ++at;
    return at;
}

// The label the line defines in the form; empty when it defines none.
std::wstring_view defined_label(std::wstring_view line, const label_syntax::form& form)
{
    if (form.prefix.empty() && form.suffix.empty())
        return {};
    std::size_t at = skip_blanks(line, 0);
    if (!line.substr(at).starts_with(form.prefix))
        return {};
    at += form.prefix.size();
    const std::wstring_view name = name_at(line, at);
    at += name.size();
    if (name.empty() || !line.substr(at).starts_with(form.suffix))
        return {};
    at += form.suffix.size();
    return at == line.size() || std::wstring_view(L" (;:").find(line[at]) != std::wstring_view::npos ? name : std::wstring_view();
}

bool is_word_character(wchar_t c) { return std::iswalnum(static_cast<wint_t>(c)) || c == L'_'; }

// Whether `at` lies in a comment of the line: inside parentheses, or after a ";" outside quotes.
bool in_comment(std::wstring_view line, std::size_t at)
{
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < at; ++i) {
        const wchar_t c = line[i];
        if (c == L'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == L'(')
            ++depth;
        else if (c == L')' && depth > 0)
            --depth;
        else if (c == L';')
            return true;
    }
    return depth > 0;
}

// Where the jump word starts as a word of its own (in any case) outside the line's comments; npos
// when it does not.
std::size_t jump_at(std::wstring_view line, const std::wstring& word)
{
    const auto upper = [](wchar_t c) { return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c))); };
    const wchar_t first = upper(word[0]);
    const wchar_t first_lower = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(word[0])));
    const auto next = [&](std::size_t from) { return std::min(line.find(first, from), line.find(first_lower, from)); };
    for (std::size_t at = next(0); at != std::wstring_view::npos && at + word.size() <= line.size(); at = next(at + 1)) {
        if ((at > 0 && is_word_character(line[at - 1])) || in_comment(line, at))
            continue;
        std::size_t i = 1;
        while (i < word.size() && upper(line[at + i]) == upper(word[i]))
            ++i;
        if (i == word.size())
            return at;
    }
    return std::wstring_view::npos;
}

bool ends_variable(wchar_t c) { return std::wstring_view(L" \t[]()+-*/,:;=<>!").find(c) != std::wstring_view::npos; }

// Each result variable the condition reads, by `take`.
template <class Take>
void each_result_variable(std::wstring_view text, const std::set<std::wstring, std::less<>>& result_variables, Take take)
{
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at;
        while (end < text.size() && !ends_variable(text[end]))
            ++end;
        if (end > at && result_variables.contains(text.substr(at, end - at)))
            take(text.substr(at, end - at));
        at = end + 1;
    }
}

// Each result variable the line assigns ("#601 = …"; not "<=", "==" or "!="), by `take`.
template <class Take>
void each_assigned_result(std::wstring_view line, const std::set<std::wstring, std::less<>>& result_variables, Take take)
{
    for (std::size_t at = line.find(L'='); at != std::wstring_view::npos; at = line.find(L'=', at + 1)) {
        if ((at + 1 < line.size() && line[at + 1] == L'=') ||
            (at > 0 && std::wstring_view(L"<>!=").find(line[at - 1]) != std::wstring_view::npos))
            continue;
        std::size_t end = at;
        while (end > 0 && line[end - 1] == L' ')
            --end;
        std::size_t start = end;
        while (start > 0 && !ends_variable(line[start - 1]))
            --start;
        if (start < end && result_variables.contains(line.substr(start, end - start)))
            take(line.substr(start, end - start));
    }
}

}  // namespace

label_syntax numbered_block_labels() { return {{{L"N", L""}}, {L"GOTO"}, L""}; }

std::wstring program_fault(const std::vector<std::wstring>& calls, const label_syntax& syntax,
                           const std::set<std::wstring, std::less<>>& result_variables)
{
    // Without a form that reads labels no jump can be read against them.
    const bool reads_labels = std::any_of(syntax.definitions.begin(), syntax.definitions.end(),
                                          [](const label_syntax::form& form) { return !form.prefix.empty() || !form.suffix.empty(); });
    std::unordered_set<std::wstring_view> defined;
    std::wstring_view twice;
    std::vector<std::wstring_view> jumps;
    std::set<std::wstring_view> assigned;
    std::vector<std::wstring_view> tested;
    for (const std::wstring_view program : calls)
        for (std::size_t start = 0, end; start < program.size(); start = end + 1) {
            end = std::min(program.find(L'\n', start), program.size());
            const std::wstring_view line = program.substr(start, end - start);
            for (const label_syntax::form& form : syntax.definitions) {
                const std::wstring_view label = defined_label(line, form);
                if (label.empty())
                    continue;
                if (!defined.insert(label).second && twice.empty())
                    twice = label;
                break;
            }
            std::size_t jump = std::wstring_view::npos;
            for (const std::wstring& word : syntax.jump_words)
                if (!word.empty() && (jump = jump_at(line, word)) != std::wstring_view::npos) {
                    const std::size_t at = skip_blanks(line, jump + word.size());
                    const std::wstring_view label = name_at(line, at + syntax.jump_prefix.size());
                    if (reads_labels && line.substr(at).starts_with(syntax.jump_prefix) && !label.empty())
                        jumps.push_back(label);
                    break;
                }
            if (result_variables.empty())
                continue;
            if (jump != std::wstring_view::npos)
                each_result_variable(line.substr(0, jump), result_variables,
                                     [&](std::wstring_view variable) { tested.push_back(variable); });
            else
                each_assigned_result(line, result_variables, [&](std::wstring_view variable) { assigned.insert(variable); });
        }
    if (!twice.empty())
        return L"the label " + syntax.jump_prefix + std::wstring(twice) + L" is defined twice";
    for (const std::wstring_view label : jumps)
        if (!defined.contains(label))
            return L"a jump leads to the label " + syntax.jump_prefix + std::wstring(label) +
                   L", which the program never defines";
    for (const std::wstring_view variable : tested)
        if (assigned.contains(variable))
            return L"the result variable " + std::wstring(variable) + L" is assigned where a branch tests it";
    return {};
}

}  // namespace probing
