// One list section of a cycle editor page: a header row (add button, title, reorder button) over
// one card per element of a JSON array of the working copy, in array order. Add, edit and
// duplicate open the section's editor; delete, move and reorder change the array at once, with
// the cards kept in step. The page routes the header's commands and the cards' messages here.
#pragma once

#include "ui/cycle_editor/edited_cycle.h"
#include "ui/cycle_editor/entry_item_list.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/static_controls.h"

#include <array>
#include <functional>
#include <vector>

class ReorderListModal;

namespace Json {
class Value;
}

// What one section shows and which operations of the store change its array.
struct card_list_rows {
    const char* array_key;
    int add_command;
    int reorder_command;
    // The cards' messages in the container's order: delete, edit, duplicate, move up, move down.
    std::array<UINT, 5> messages;
    UINT reorder_done;
    // Each card row: its caption (shown as written) and the element's key of its value.
    std::vector<std::pair<const wchar_t*, const char*>> card_rows;
    // The reorder list's three columns: caption and key; a null key leaves the column empty.
    std::array<std::pair<const char*, const char*>, 3> reorder_columns;
    // A build also rewrites the values of the cards already shown.
    bool rewrite_values;
    Json::Value (*find)(const Json::Value& holder, int num_id);
    Json::Value (*remove)(int num_id, Json::Value holder);
    Json::Value (*move)(int num_id, Json::Value holder, bool up);
    Json::Value (*reorder)(const std::vector<int>& num_ids, Json::Value holder);
};

// A section's header row on the page: the add button, the title (translated, white) and the
// reorder button; placed on the rectangle `at` (title 47, add 48, reorder 46).
void CreateSectionHeader(CustomIconMessageButton& add, StaticHeader& title, CustomIconMessageButton& reorder, CWnd& page,
                         const std::wstring& title_key, int add_command, int reorder_command);
void LayoutSectionHeader(CWnd& add, CWnd& title, CWnd& reorder, const CRect& at);

class CardListSection {
public:
    // `open_editor` loads its element (null: a new one) into the section's editor and shows it.
    CardListSection(const card_list_rows& rows, std::function<void(const Json::Value&)> open_editor);

    // The header's add button, title (translated, white) and reorder button on the page.
    void CreateHeader(CWnd& page, const std::wstring& title_key);
    // A card appended for each element whose num_id has none; nothing without a working copy.
    void Build(CWnd& page);
    void Clear();
    void Add();
    // The element of that num_id (null when there is none) into the editor.
    void Edit(int num_id);
    // As Edit, the copy flag set when the element is there; otherwise as Add.
    void Duplicate(int num_id);
    // Every element of that num_id removed; the card of that control id destroyed.
    void Delete(int control_id, int num_id);
    // The element moved; true when its card changed places (the page lays out).
    bool Move(int control_id, int num_id, bool up);
    // The reorder list loaded with the array's elements and shown.
    void OpenReorder(ReorderListModal& modal) const;
    // The array in the list's order; true when the cards followed (the page lays out).
    bool ReorderDone(const ReorderListModal& modal);
    // The header on the rectangle `at` (title 47, add 48, reorder 46).
    void LayoutHeader(const CRect& at);
    // The cards from `top` down, 8 scaled apart; the top below them.
    int LayoutCards(int left, int top, int right) { return cards.Layout(left, top, right); }

    const card_list_rows& rows;
    // The document that holds the section's array, to read (never null) and to store: the edited
    // cycle unless the page names another.
    std::shared_ptr<const Json::Value> (*holder)() = &cycle_editor::read_edited_cycle;
    void (*store_holder)(Json::Value&&) = &cycle_editor::store_edited_cycle;
    CustomIconMessageButton add_button;
    StaticHeader title;
    CustomIconMessageButton reorder_button;
    EntryItemList cards;

private:
    std::function<void(const Json::Value&)> open_editor;
};
