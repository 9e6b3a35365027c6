/*
 * Keeps a list of cards in step with a JSON array inside a document that is reached through holder
 * and store_holder. Building reads the array and hands elements to the card list, while delete,
 * move and reorder store a changed document first and then adjust the cards. Adding, editing and
 * duplicating change nothing here: they pass an element, or null for a new one, to the editor
 * callback. Cards and elements are matched by num_id.
 */
#include "ui/toolpath_editor/card_list_section.h"

#include "app/application.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/numbered_list.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolpath_editor/reorder_list_modal.h"

#include <json/value.h>

#include <string>
#include <unordered_set>

namespace card_list_section_detail {

namespace custom = probing::cnc_definition::custom_cycles;

// The order is that of card_rows, which Build also follows for the values, so each caption meets
// its own value.
std::vector<std::wstring> captions_of(const card_list_rows& rows)
{
    std::vector<std::wstring> captions;
    for (const auto& [caption, key] : rows.card_rows)
        captions.emplace_back(caption);
    return captions;
}

}  // namespace card_list_section_detail

// The section keeps a reference to list_rows, not a copy, so the table must outlive the section.
CardListSection::CardListSection(const card_list_rows& list_rows, std::function<void(const Json::Value&)> editor)
    : rows(list_rows), cards(card_list_section_detail::captions_of(list_rows), list_rows.messages),
      open_editor(std::move(editor))
{
}

void CreateSectionHeader(CustomIconMessageButton& add, StaticHeader& title, CustomIconMessageButton& reorder, CWnd& page,
                         const std::wstring& title_key, int add_command, int reorder_command)
{
    CustomIconMessageButton::CreateIconButton(add, 1244, true, &page, add_command);
    title.CreateControl(title_key, &page);
    title.white_background = true;
    CustomIconMessageButton::CreateIconButton(reorder, 9600, true, &page, reorder_command);
}

void LayoutSectionHeader(CWnd& add, CWnd& title, CWnd& reorder, const CRect& at)
{
    const CRect none(0, 0, 0, 0);
    MoveToSlot(title, DialogLayout::GetControlRect(at, none, 47), FALSE);
    MoveToSlot(add, DialogLayout::GetControlRect(at, none, 48), FALSE);
    MoveToSlot(reorder, DialogLayout::GetControlRect(at, none, 46), FALSE);
}

void CardListSection::CreateHeader(CWnd& page, const std::wstring& title_key)
{
    CreateSectionHeader(add_button, title, reorder_button, page, title_key, rows.add_command, rows.reorder_command);
}

void CardListSection::Build(CWnd& page)
{
    namespace custom = card_list_section_detail::custom;
    // This pointer keeps the document alive while `array` and `elements` point into it, so it has
    // to last until Refresh has returned.
    const auto cycle = holder();
    const Json::Value& array = custom::member(*cycle, rows.array_key);
    // A null array leaves the cards already shown as they are; Clear is what empties the list.
    if (array.isNull())
        return;
    const std::vector<const Json::Value*> elements = custom::elements(array);
    const auto values = [this](const Json::Value& element) {
        std::vector<std::wstring> texts;
        for (const auto& [caption, key] : rows.card_rows)
            texts.push_back(custom::member_wide_text(element, key));
        return texts;
    };
    if (rows.rewrite_values) {
        cards.Refresh(page, elements, values);
        return;
    }
    // Cards already shown keep their texts: only the elements without a card are given to the list.
    std::vector<const Json::Value*> fresh;
    // Seeded with the numbers on show and then extended by each insert. With cards 1 and 2 and the
    // elements 1, 2, 3, 3, only the first 3 is fresh: the second insert of 3 fails, so a repeated
    // number gets one card.
    std::unordered_set<int> shown;
    for (const auto& card : cards.items)
        shown.insert(card->num_id);
    for (const Json::Value* element : elements)
        if (shown.insert(custom::entry_num_id(*element)).second)
            fresh.push_back(element);
    cards.Refresh(page, fresh, values);
}

void CardListSection::Clear() { cards.Clear(); }

void CardListSection::Add() { open_editor(Json::Value()); }

void CardListSection::Edit(int num_id) { open_editor(rows.find(*holder(), num_id)); }

void CardListSection::Duplicate(int num_id)
{
    const Json::Value element = rows.find(*holder(), num_id);
    // An element no longer listed opens as a new one: a set flag would save the next edit of
    // any list as a copy.
    if (ProbingApplication* app = probing_app())
        app->item_changed = !element.isNull();
    // The flag must be set before the editor opens, because a load such as
    // CustomActionTab::LoadAction reads and clears it.
    open_editor(element);
}

void CardListSection::Delete(int control_id, int num_id)
{
    // The operation takes the document by value and works on its own copy; the result then
    // replaces the stored document as a whole.
    store_holder(rows.remove(num_id, *holder()));
    cards.Remove(control_id, num_id);
}

bool CardListSection::Move(int control_id, int num_id, bool up)
{
    // The array is stored whether or not a card can change places; the returned value speaks only
    // for the cards.
    store_holder(rows.move(num_id, *holder(), up));
    return cards.Swap(control_id, up);
}

void CardListSection::OpenReorder(ReorderListModal& modal) const
{
    namespace custom = card_list_section_detail::custom;
    // Header and items use the same keys, column_1 to column_3, so a caption and its values meet
    // by name.
    Json::Value header(Json::objectValue);
    for (int column = 0; column < 3; ++column)
        header["column_" + std::to_string(column + 1)] = rows.reorder_columns[column].first;
    Json::Value items(Json::arrayValue);
    const auto cycle = holder();
    for (const Json::Value* element : custom::elements(custom::member(*cycle, rows.array_key))) {
        Json::Value item(Json::objectValue);
        for (int column = 0; column < 3; ++column) {
            const char* key = rows.reorder_columns[column].second;
            // A column without a key still gets an empty string, so an item carries all three
            // column entries.
            item["column_" + std::to_string(column + 1)] = key ? custom::member(*element, key) : Json::Value("");
        }
        // Not a column: the number identifies the row when ReorderDone turns the list's order back
        // into an order of elements.
        item["num_id"] = custom::member(*element, "num_id");
        items.append(item);
    }
    modal.LoadItems(items, header, rows.reorder_done);
    modal.ShowWindow(SW_SHOW);
}

bool CardListSection::ReorderDone(const ReorderListModal& modal)
{
    std::vector<int> num_ids;
    for (const ReorderListItem& item : modal.GetItems())
        num_ids.push_back(item.num_id);
    // Stored before the cards are compared, so the array takes the new order even when the cards
    // cannot follow. With three numbers in the list and two cards, the array is reordered, the
    // cards stay put and the result is false.
    store_holder(rows.reorder(num_ids, *holder()));
    if (num_ids.size() != cards.items.size())
        return false;
    cards.Reorder(num_ids);
    return true;
}

void CardListSection::LayoutHeader(const CRect& at) { LayoutSectionHeader(add_button, title, reorder_button, at); }
