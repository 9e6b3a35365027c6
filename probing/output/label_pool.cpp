#include "probing/output/label_pool.h"

namespace probing {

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
