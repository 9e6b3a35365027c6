/*
 * Decides whether a custom output applies to a cycle and collects the result keys its lines ask
 * for; both only read the struct's lists.
 */
#include "probing/custom_log.h"

#include "probing/probe_cycle.h"

#include <algorithm>

namespace probing {

namespace {

// An empty list limits nothing unless unread names exist: with an empty list and one unread name
// the search finds nothing and the answer is false.
bool empty_or_holds(const std::vector<std::wstring>& list, const std::wstring& text,
                    const std::vector<std::wstring>& unread = {})
{
    return (list.empty() && unread.empty()) || std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

bool custom_log::applies_to(const std::shared_ptr<probe_cycle>& cycle) const
{
    if (!cycle)
        return false;
    return empty_or_holds(cycle_ids, cycle->id) && empty_or_holds(categories, cycle->category.key, unread_categories) &&
           empty_or_holds(strategies, cycle->strategy().second, unread_strategies);
}

std::vector<std::wstring> custom_log::mapped_result_keys() const
{
    static const std::wstring marker = L"{mapped.";
    std::vector<std::wstring> keys;
    for (const std::wstring& line : output_lines) {
        // The search resumes one character on, so a broken placeholder does not hide a later one:
        // "{mapped.a{mapped.b}" skips the first and yields "b".
        for (std::size_t at = line.find(marker); at != std::wstring::npos; at = line.find(marker, at + 1)) {
            const std::size_t start = at + marker.size();
            const std::size_t close = line.find(L'}', start);
            const std::size_t next_open = line.find(L'{', start);
            if (close != std::wstring::npos && (next_open == std::wstring::npos || close < next_open))
                keys.push_back(line.substr(start, close - start));
        }
    }
    return keys;
}

}  // namespace probing
