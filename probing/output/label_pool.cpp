#include "probing/output/label_pool.h"

namespace probing {

std::wstring label_range_problem(std::int64_t lower, std::int64_t upper)
{
    if (lower < 0)
        return L"its minimum lies below 0";
    if (upper < lower)
        return L"its maximum lies below its minimum";
    // lower to upper - 2 are handed out.
    const std::int64_t handed_out = upper - lower - 1;
    if (handed_out < labels_a_block_needs) {
        const std::int64_t given = handed_out < 0 ? 0 : handed_out;
        return L"it gives " + std::to_wstring(given) + (given == 1 ? L" label" : L" labels") + L" where a block needs " +
               std::to_wstring(labels_a_block_needs);
    }
    return {};
}

std::uint64_t label_pool::next_label()
{
    std::uint64_t number = next;
    if (number + 1 == upper)
        number = lower;
    next = number + 1;
    return number;
}

std::uint64_t label_pool::label_for(const std::wstring& key)
{
    if (const auto found = labels.find(key); found != labels.end())
        return found->second;
    const std::uint64_t number = next_label();
    labels.emplace(key, number);
    return number;
}

void label_pool::reset(std::uint64_t lower_bound, std::uint64_t upper_bound)
{
    labels.clear();
    lower = lower_bound;
    upper = upper_bound;
    next = lower_bound;
}

}  // namespace probing
