/*
 * Keeps one container control per numeric id, holding the captions and values of an entry. The
 * vector owns the controls and sets their order on screen, while the multimap finds them by id
 * through plain pointers, so both must change together. Refresh adds and updates, the other
 * methods remove or reorder, and Layout has to run afterwards to move the windows.
 */
#include "ui/cycle_editor/entry_item_list.h"

#include "probing/cnc_definition/custom_cycles/numbered_list.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"

#include <json/value.h>

#include <algorithm>

EntryItemList::EntryItemList(std::vector<std::wstring> line_captions, const std::array<UINT, 5>& messages)
    : captions(std::move(line_captions))
{
    options.row_count = static_cast<int>(captions.size());
    options.messages = messages;
}

EntryItemList::~EntryItemList() { Clear(); }

// Creates a control only for an id not yet present and never removes one. Entries that share an id
// share the control, and the last one's values stay.
void EntryItemList::Refresh(CWnd& page, const std::vector<const Json::Value*>& entries, const line_values& values)
{
    namespace custom = probing::cnc_definition::custom_cycles;
    for (const Json::Value* entry : entries) {
        const int num_id = custom::entry_num_id(*entry);
        if (by_num_id.find(num_id) == by_num_id.end()) {
            auto item = std::make_unique<GenericContainer>();
            item->Create(&page, toolkit::control_id(), CRect(0, 0, 50, 50), options);
            for (std::size_t line = 0; line < captions.size(); ++line)
                item->SetRowName(static_cast<int>(line), captions[line]);
            item->num_id = num_id;
            by_num_id.emplace(num_id, item.get());
            items.push_back(std::move(item));
        }
        const std::vector<std::wstring> texts = values(*entry);
        const auto [first, last] = by_num_id.equal_range(num_id);
        for (auto it = first; it != last; ++it)
            for (std::size_t line = 0; line < texts.size(); ++line)
                it->second->SetRowValue(static_cast<int>(line), texts[line]);
    }
}

// The single place where controls are destroyed, which keeps the vector and the map in step.
void EntryItemList::destroy_if(const std::function<bool(const GenericContainer&)>& doomed)
{
    std::vector<std::unique_ptr<GenericContainer>> kept;
    for (auto& item : items) {
        if (!doomed(*item)) {
            kept.push_back(std::move(item));
            continue;
        }
        // An id can map to several controls, so the entry is found by pointer; erasing by id would
        // lose the others.
        const auto [first, last] = by_num_id.equal_range(item->num_id);
        for (auto it = first; it != last; ++it)
            if (it->second == item.get()) {
                by_num_id.erase(it);
                break;
            }
        if (item->m_hWnd)
            item->DestroyWindow();
    }
    items = std::move(kept);
}

void EntryItemList::Clear()
{
    destroy_if([](const GenericContainer&) { return true; });
}

void EntryItemList::Remove(int control_id, int num_id)
{
    destroy_if([&](const GenericContainer& item) { return static_cast<int>(item.GetDlgCtrlID()) == control_id; });
    destroy_if([&](const GenericContainer& item) { return item.num_id == num_id; });
}

bool EntryItemList::Swap(int control_id, bool up)
{
    const auto same = [&](const std::unique_ptr<GenericContainer>& item) {
        return static_cast<int>(item->GetDlgCtrlID()) == control_id;
    };
    if (items.size() < 2)
        return false;
    // The search leaves out the first item when moving up and the last when moving down, since
    // they have no neighbour on that side.
    if (up) {
        const auto it = std::find_if(items.begin() + 1, items.end(), same);
        if (it == items.end())
            return false;
        std::iter_swap(it, it - 1);
    } else {
        const auto it = std::find_if(items.begin(), items.end() - 1, same);
        if (it == items.end() - 1)
            return false;
        std::iter_swap(it, it + 1);
    }
    return true;
}

// Does nothing unless the counts match. A repeated id takes the next unused control with that id,
// and controls left unclaimed are destroyed.
void EntryItemList::Reorder(const std::vector<int>& num_ids)
{
    if (num_ids.size() != items.size())
        return;
    std::unordered_map<const GenericContainer*, std::size_t> place;
    for (std::size_t i = 0; i < items.size(); ++i)
        place.emplace(items[i].get(), i);
    std::vector<std::unique_ptr<GenericContainer>> ordered;
    for (int num_id : num_ids) {
        const auto [first, last] = by_num_id.equal_range(num_id);
        for (auto it = first; it != last; ++it) {
            std::unique_ptr<GenericContainer>& item = items[place.at(it->second)];
            if (item) {
                ordered.push_back(std::move(item));
                break;
            }
        }
    }
    // Claimed slots are null by now and must go before destroy_if, which dereferences each item.
    std::erase_if(items, [](const std::unique_ptr<GenericContainer>& item) { return !item; });
    destroy_if([](const GenericContainer&) { return true; });
    items = std::move(ordered);
}

int EntryItemList::Layout(int left, int top, int right)
{
    for (auto& item : items)
        top += item->Layout(CRect(left, top, right, top + 1)) + DialogLayout::Scaled(8);
    // Includes the gap after the last item, so further content can start right here.
    return top;
}
