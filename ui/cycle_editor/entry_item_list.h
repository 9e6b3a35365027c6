// The items of a cycle editor list page: one GenericContainer per stored entry, found by the
// entry's num_id (the item id) through an index.
#pragma once

#include "ui/toolkit/generic_container.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Json {
class Value;
}

class EntryItemList {
public:
    EntryItemList(std::vector<std::wstring> captions, const std::array<UINT, 5>& messages);
    ~EntryItemList();

    // The values of one entry's lines.
    using line_values = std::function<std::vector<std::wstring>(const Json::Value& entry)>;
    // For every entry in order: an item appended when its num_id has none, then every item of
    // that num_id given the entry's values. Items of num_ids no longer there stay.
    void Refresh(CWnd& page, const std::vector<const Json::Value*>& entries, const line_values& values);
    // Every item destroyed.
    void Clear();
    // The items of that control id, then those of that num_id, destroyed.
    void Remove(int control_id, int num_id);
    // The first item of the control id swapped with the one before (after) it; false at an end.
    bool Swap(int control_id, bool up);
    // With as many items as num_ids: the items in the order of their ids, those no id names
    // destroyed. Otherwise nothing changes.
    void Reorder(const std::vector<int>& num_ids);
    // Each item at `top` with the width from `left` to `right`, 8 scaled apart; the top below.
    int Layout(int left, int top, int right);

    std::vector<std::unique_ptr<GenericContainer>> items;

private:
    void destroy_if(const std::function<bool(const GenericContainer&)>& doomed);

    std::vector<std::wstring> captions;
    GenericContainerOptions options;
    std::unordered_multimap<int, GenericContainer*> by_num_id;
};
