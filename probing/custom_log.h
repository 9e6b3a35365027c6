// One custom output: lines the posting context writes after a cycle's NC text.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace probing {

class probe_cycle;

struct custom_log {
    std::wstring id;
    std::wstring name;
    std::vector<std::wstring> cycle_ids;
    std::vector<std::wstring> categories;
    std::vector<std::wstring> strategies;
    std::vector<std::wstring> output_lines;
    bool use_sequence_number = true;
    // The category and strategy names of the post that name no category or strategy, kept as
    // they stand: written back, and limiting as the others do (no cycle has them).
    std::vector<std::wstring> unread_categories = {};
    std::vector<std::wstring> unread_strategies = {};
    // The post's attributes (name, value) and child elements (their XML) of the output that
    // mean nothing here, written back as they stand.
    std::vector<std::pair<std::wstring, std::wstring>> unread_attributes = {};
    std::vector<std::string> unread_children = {};

    // Each of the three lists is empty or holds the cycle's id, category key or strategy
    // key (exact, whole texts); a list with unread names is not empty.
    bool applies_to(const std::shared_ptr<probe_cycle>& cycle) const;
    // The keys of the "{mapped.KEY}" placeholders of every line, in order; a key may repeat.
    // An occurrence counts only when its "}" comes before any further "{".
    std::vector<std::wstring> mapped_result_keys() const;

    bool operator==(const custom_log&) const = default;
};

}  // namespace probing
