/*
 * Keeps the list of measurement results and gives each one a controller variable, written as
 * prefix, number and suffix, from the configured number ranges. A new result shares the variable
 * of a held result with the same key, takes back the one granted to it earlier, or gets the next
 * free number. While a load_scope is open, results without a value only wait in the list; closing
 * the outermost scope serves them together. Variables named in a cycle's own texts count as taken.
 */
#include "probing/variable_registry.h"

#include "probing/measurement_result.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>
#include <unordered_set>

// A snapshot of what is taken. Values that are no variable enter `numbers` as -1, which blocks
// nothing because add_ranges accepts no negative start.
struct VariableRegistry::held_variables {
    std::unordered_set<std::int64_t> numbers;
    std::unordered_set<std::wstring> texts;
    std::unordered_map<std::wstring, utility::variant> by_key;
};

VariableRegistry::load_scope::load_scope(VariableRegistry& registry) : registry_(registry)
{
    ++registry_.loads_open_;
}

VariableRegistry::load_scope::~load_scope()
{
    // Scopes may nest, and only the last one to close hands out. The count can already be 0 when a
    // settled copy was assigned to the registry in the meantime; the first test keeps it from
    // going negative.
    if (registry_.loads_open_ > 0 && --registry_.loads_open_ == 0)
        registry_.hand_out();
}

// False means that no variable was left and the result was not taken in. During a load the answer
// is true at once, although hand_out may still drop the result later.
bool VariableRegistry::add(const result_ptr& result)
{
    if (!result->has_text_value()) {
        if (loads_open_ > 0)
            waiting_ = true;
        else if (!assign_variable(result))
            return false;
    }
    results.push_back(result);
    return true;
}

// The grant is kept, so a result with the same operation, cut and key can get its old variable
// back.
bool VariableRegistry::remove(const result_ptr& result)
{
    const auto found = std::find(results.begin(), results.end(), result);
    if (found == results.end())
        return false;
    results.erase(found);
    return true;
}

void VariableRegistry::hold_selected(const std::vector<result_ptr>& given)
{
    std::unordered_set<const probing::measurement_result*> listed, held;
    for (const auto& result : given)
        listed.insert(result.get());
    // Listed results go when they are unselected or repeated, and unlisted ones stay. Recording in
    // `held` inside the test keeps the first occurrence: with A, B, A held and A, C given, both
    // selected, this leaves A, B and the loop below adds C.
    std::erase_if(results, [&](const result_ptr& r) {
        return listed.count(r.get()) > 0 && (!r->is_selected() || !held.insert(r.get()).second);
    });
    for (const auto& result : given)
        if (result->is_selected() && held.insert(result.get()).second)
            add(result);
}

// Results are compared by pointer, so an equal but separate object counts as missing. A result for
// which no variable is left stays out without notice.
void VariableRegistry::add_missing(const std::vector<result_ptr>& given)
{
    std::unordered_set<const probing::measurement_result*> held;
    for (const auto& r : results)
        held.insert(r.get());
    for (const auto& result : given)
        if (held.insert(result.get()).second)
            add(result);
}

// granted_ stays as it is here, so a cycle that is rebuilt under the same operation and cut can
// get its former variables again. remove_operation forgets them.
void VariableRegistry::remove_cycle(int operation_id, int cut_number)
{
    std::erase_if(results, [&](const result_ptr& r) {
        return r->operation_id == operation_id && r->cut_number == cut_number;
    });
    named_.erase({operation_id, cut_number});
}

void VariableRegistry::remove_operation(int operation_id)
{
    std::erase_if(results, [&](const result_ptr& r) { return r->operation_id == operation_id; });
    std::erase_if(granted_, [&](const auto& entry) { return entry.first.operation_id == operation_id; });
    std::erase_if(named_, [&](const auto& entry) { return entry.first.first == operation_id; });
}

// Replaces the cycle's earlier list; texts that name no variable remove its entry.
void VariableRegistry::name_variables(int operation_id, int cut_number, const std::vector<std::wstring>& texts)
{
    // Each variable inside a text: a word such as the tool number "T#600" names #600.
    std::vector<std::wstring> variables;
    // An empty prefix would be found at every position, so the search is skipped for it.
    for (const std::wstring& text : texts)
        for (std::size_t at = prefix.empty() ? std::wstring::npos : text.find(prefix); at != std::wstring::npos;
             at = text.find(prefix, at + 1)) {
            std::size_t end = at + prefix.size();
            while (end < text.size() && text[end] >= L'0' && text[end] <= L'9')
                ++end;
            std::wstring variable = text.substr(at, end - at) + suffix;
            // The suffix must follow the digits directly. With prefix "#[" and suffix "]", "#[12]"
            // is taken, while "#[12" fails the comparison and "#[]" fails in number_of for want of
            // a digit.
            if (text.compare(end, suffix.size(), suffix) == 0 && number_of(variable) >= 0)
                variables.push_back(std::move(variable));
        }
    if (variables.empty())
        named_.erase({operation_id, cut_number});
    else
        named_[{operation_id, cut_number}] = std::move(variables);
}

// The reference leads into named_, so it must not be used after that cycle's entry is erased.
const std::vector<std::wstring>& VariableRegistry::named_variables(int operation_id, int cut_number) const
{
    static const std::vector<std::wstring> none;
    const auto found = named_.find({operation_id, cut_number});
    return found == named_.end() ? none : found->second;
}

// A refused range is skipped and the rest are still tried, so false can mean that some were added.
// Both ends count as inside: with 100 to 199 held, 199 to 250 is refused.
bool VariableRegistry::add_ranges(const std::vector<range>& pairs)
{
    bool all = true;
    for (const range& pair : pairs) {
        const std::int32_t low = pair.first;
        const std::int32_t high = pair.second;
        const auto inside = [](std::int32_t value, const range& r) { return r.first <= value && value <= r.second; };
        const bool overlaps = std::any_of(ranges.begin(), ranges.end(),
                                          [&](const range& r) { return inside(low, r) || inside(high, r); });
        if (low < 0 || high < low || overlaps) {
            all = false;
            continue;
        }
        ranges.emplace_back(low, high);
        // Only the first usable range sets the starting point; later calls do not disturb
        // numbering under way.
        if (active_range < 0) {
            active_range = 0;
            next_number = ranges.front().first;
        }
    }
    return all;
}

// Continues after the highest number in use. With ranges 100 to 199 and 500 to 599 and results at
// 105 and 510, the second range becomes active and the next number is 511. If no range contains
// the highest number, counting restarts at the first range.
void VariableRegistry::renumber()
{
    if (active_range < 0)
        return;
    int largest = -1;
    for (const auto& r : results)
        largest = std::max(largest, variable_number(r));
    for (std::size_t i = 0; i < ranges.size(); ++i)
        if (ranges[i].first <= largest && largest <= ranges[i].second) {
            active_range = static_cast<std::int32_t>(i);
            next_number = largest + 1;
            return;
        }
    active_range = 0;
    next_number = ranges.empty() ? -1 : ranges.front().first;
}

VariableRegistry::held_variables VariableRegistry::held() const
{
    held_variables made;
    for (const auto& r : results)
        note(made, r);
    // Named variables belong to no result, but must block their numbers, or a result would
    // overwrite what a cycle uses for itself.
    for (const auto& [cycle, texts] : named_)
        for (const std::wstring& text : texts) {
            made.numbers.insert(number_of(text));
            made.texts.insert(text);
        }
    return made;
}

void VariableRegistry::note(held_variables& held, const result_ptr& result) const
{
    if (!result->has_text_value())
        return;
    held.numbers.insert(variable_number(result));
    held.texts.insert(result->value.to_wstring());
    // The first result with a key sets the shared value; later ones do not replace it.
    held.by_key.try_emplace(result->key, result->value);
}

utility::variant VariableRegistry::next_variable() { return next_free(held()); }

// Returns the variable as text, or the number -1 when none is free, so callers test is_string.
// Success also moves the position on, which means that two calls in a row give different variables
// even if the first was never stored.
utility::variant VariableRegistry::next_free(const held_variables& held)
{
    asked_ranges = true;
    if (active_range < 0 || ranges.empty())
        return -1;
    // The ranges may have shrunk since the position was set, so an index past the end goes back to
    // the first range.
    if (static_cast<std::size_t>(active_range) >= ranges.size()) {
        active_range = 0;
        next_number = ranges.front().first;
    }
    const std::size_t first = static_cast<std::size_t>(active_range);
    const std::int64_t start = next_number;
    // The active range from the next number, the others in turn, then the active one's start.
    for (std::size_t step = 0; step <= ranges.size(); ++step) {
        const std::size_t index = (first + step) % ranges.size();
        const range& r = ranges[index];
        // One step more than there are ranges brings the active one round again. With ranges 100
        // to 199 and 500 to 599, the second active and 550 next, the search runs from 550, then
        // from 100, then from 500 up to 549.
        std::int64_t n = step == 0 ? std::max<std::int64_t>(r.first, start) : r.first;
        const std::int64_t end = step == ranges.size() ? std::min<std::int64_t>(r.second, start) : r.second;
        for (; n < end; ++n) {
            std::wstring text = prefix + std::to_wstring(n) + suffix;
            // Both tests are needed: a held "#0100" differs from "#100" as text but blocks the
            // number 100.
            if (held.numbers.count(n) || held.texts.count(text))
                continue;
            active_range = static_cast<std::int32_t>(index);
            next_number = static_cast<std::int32_t>(n + 1);
            return text;
        }
    }
    return -1;
}

// Always takes a fresh variable, passing over shared keys and earlier grants, and records no
// grant.
bool VariableRegistry::add_own(const result_ptr& result)
{
    const utility::variant variable = next_variable();
    if (!variable.is_string())
        return false;
    result->value = variable;
    results.push_back(result);
    return true;
}

bool VariableRegistry::assign_variable(const result_ptr& result) { return assign_from(result, held()); }

bool VariableRegistry::assign_from(const result_ptr& result, const held_variables& held)
{
    // Sharing by key comes first, so two results with one key use one variable even if the second
    // had a different grant.
    if (const auto shared = held.by_key.find(result->key); shared != held.by_key.end()) {
        result->value = shared->second;
        return true;
    }
    const grant given{result->operation_id, result->cut_number, result->key};
    // A grant counts only while nobody else holds its text; otherwise a new variable is drawn and
    // replaces the grant.
    if (const auto found = granted_.find(given); found != granted_.end() && !held.texts.count(found->second)) {
        result->value = found->second;
        return true;
    }
    const utility::variant variable = next_free(held);
    if (!variable.is_string())
        return false;
    result->value = variable;
    // Results with a negative operation id get a variable but leave no grant behind.
    if (result->operation_id >= 0)
        granted_[given] = variable.to_wstring();
    return true;
}

int VariableRegistry::variable_number(const result_ptr& result) const
{
    if (!result->has_text_value() || prefix.empty())
        return -1;
    std::wstring text = result->value.to_wstring();
    if (text.find(prefix) == std::wstring::npos)
        return -1;
    text.erase(0, prefix.size());
    if (!suffix.empty()) {
        const auto at = text.find(suffix);
        if (at == std::wstring::npos)
            return -1;
        text.erase(at);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
        return -1;
    const std::string digits(text.begin(), text.end());
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars reports digits that do not fit an int as an error, so 99999999999 gives -1 and
    // not a wrapped number.
    return error == std::errc{} && end == digits.data() + digits.size() ? value : -1;
}

int VariableRegistry::number_of(const std::wstring& text) const
{
    // The length test demands at least one character between prefix and suffix and keeps the two
    // from overlapping. The whole text must match: with prefix "#" and no suffix, "#600" gives 600
    // and "T#600" gives -1.
    if (prefix.empty() || text.size() <= prefix.size() + suffix.size() || !text.starts_with(prefix) ||
        !text.ends_with(suffix))
        return -1;
    const std::wstring digits = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
    if (!std::all_of(digits.begin(), digits.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
        return -1;
    const std::string narrow(digits.begin(), digits.end());
    int value = 0;
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    return error == std::errc{} && end == narrow.data() + narrow.size() ? value : -1;
}

void VariableRegistry::reset()
{
    *this = VariableRegistry{};
}

// Makes a copy that no load_scope refers to: results still waiting are left out, and it starts
// with no load open.
VariableRegistry VariableRegistry::settled() const
{
    VariableRegistry copy = *this;
    std::erase_if(copy.results, [](const result_ptr& r) { return !r->has_text_value(); });
    copy.loads_open_ = 0;
    copy.waiting_ = false;
    return copy;
}

void VariableRegistry::hand_out()
{
    // Most loads read back results that kept their variables: nothing to scan for.
    if (!waiting_)
        return;
    waiting_ = false;
    std::vector<result_ptr> waiting;
    for (const auto& r : results)
        if (!r->has_text_value())
            waiting.push_back(r);
    const auto takes_back = [&](const result_ptr& r) {
        return granted_.count({r->operation_id, r->cut_number, r->key}) > 0;
    };
    // Results with a grant go first, each group keeping its order. If a new result were served
    // before them, it could draw #500 just when another is due to take #500 back.
    std::stable_partition(waiting.begin(), waiting.end(), takes_back);
    held_variables given = held();
    for (const auto& r : waiting)
        if (assign_from(r, given))
            note(given, r);
    // Whatever got no variable, because the ranges ran out or none are set, leaves the list here.
    std::erase_if(results, [](const result_ptr& r) { return !r->has_text_value(); });
}
