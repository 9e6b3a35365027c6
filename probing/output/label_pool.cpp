/*
 * Draws numbers from a range and keeps two tallies, one for the program and one since begin_count.
 * next_label raises both, next_number neither. A draw past the range is not refused here but
 * wraps; shortage and program_shortage report it afterwards, and give_back can then undo the
 * draws. begin_count has to come before the draws that give_back is to undo.
 */
#include "probing/output/label_pool.h"

namespace probing {

namespace {

std::wstring labels_text(std::uint64_t count)
{
    return std::to_wstring(count) + (count == 1 ? L" label" : L" labels");
}

}  // namespace

std::wstring label_range_problem(std::int64_t lower, std::int64_t upper)
{
    if (lower < 0)
        return L"its minimum lies below 0";
    if (upper < lower)
        return L"its maximum lies below its minimum";
    return {};
}

std::uint64_t label_pool::next_number()
{
    std::uint64_t number = next;
    // From 500 to 505 the draws are 500, 501, 502 and 503; then next is 504, 504 + 1 equals upper,
    // and 500 comes again.
    if (number + 1 == upper)
        number = lower;
    if (number == 0 && zero_reserved) {
        number = 1;
        if (number + 1 == upper)
            number = lower;
    }
    next = number + 1;
    return number;
}

std::uint64_t label_pool::next_label()
{
    ++drawn_;
    ++program_drawn_;
    return next_number();
}

std::uint64_t label_pool::label_for(const std::wstring& key)
{
    // Entered before the lookup, so that a label remembered from before begin_count still counts
    // once. A new key is counted by next_label instead. For a known key the program's tally stays,
    // since no further number is used up.
    const bool uncounted = counted_keys_.insert(key).second;
    if (const auto found = labels.find(key); found != labels.end()) {
        drawn_ += uncounted ? 1 : 0;
        return found->second;
    }
    const std::uint64_t number = next_label();
    labels.emplace(key, number);
    keys_since_count_.push_back(key);
    return number;
}

std::uint64_t label_pool::current()
{
    read_ = true;
    return next;
}

std::uint64_t label_pool::end_label()
{
    read_ = true;
    return upper;
}

void label_pool::reset(std::uint64_t lower_bound, std::uint64_t upper_bound)
{
    lower = lower_bound;
    upper = upper_bound;
    next = lower_bound;
    // The reservation goes with the old range, so a caller that needs it sets it after reset, not
    // before.
    zero_reserved = false;
    begin_program();
}

void label_pool::begin_program()
{
    labels.clear();
    program_drawn_ = 0;
}

// lower to upper - 2 are handed out, but a reserved 0.
std::uint64_t label_pool::capacity() const
{
    // The comparison guards the unsigned subtraction, which would wrap for a reversed range. 500
    // to 505 gives 4; 0 to 5 gives 4, or 3 with 0 reserved.
    const std::uint64_t all = upper > lower + 1 ? upper - lower - 1 : 0;
    return all > 0 && lower == 0 && zero_reserved ? all - 1 : all;
}

void label_pool::begin_count()
{
    drawn_ = 0;
    read_ = false;
    counted_keys_.clear();
    next_at_count_ = next;
    program_drawn_at_count_ = program_drawn_;
    keys_since_count_.clear();
}

void label_pool::give_back()
{
    next = next_at_count_;
    program_drawn_ = program_drawn_at_count_;
    // Only keys first numbered since begin_count are listed, so older labels keep their numbers.
    for (const std::wstring& key : keys_since_count_)
        labels.erase(key);
    keys_since_count_.clear();
}

bool label_pool::read_since_count() const { return drawn_ > 0 || read_; }

std::wstring label_pool::range_text() const { return std::to_wstring(lower) + L" to " + std::to_wstring(upper); }

std::wstring label_pool::shortage(const std::wstring& drawer) const
{
    if (drawn_ <= capacity())
        return {};
    return L"it gives " + labels_text(capacity()) + L" where " + drawer + L" draws " + std::to_wstring(drawn_);
}

std::wstring label_pool::program_shortage(const std::wstring& drawer) const
{
    if (program_drawn_ <= capacity())
        return {};
    return L"it gives " + labels_text(capacity()) + L" where the program draws " + std::to_wstring(program_drawn_) +
           L" with " + drawer;
}

}  // namespace probing
