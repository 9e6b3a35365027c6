/*
 * Fills the check list and keeps two records: the key of each row and the checked keys. Fill
 * checks rows through SetChecked, as later changes do, so the starting selection is collected in
 * row order: rows a, b with `selected` b, a give a, b.
 */
#include "ui/custom_output/custom_list_ctrl.h"

#include "ui/menus/selection_menu.h"

#include <algorithm>

namespace {

const CheckListCtrl::layout& custom_list_columns()
{
    static const CheckListCtrl::layout layout{24, false, {{L"", LVCFMT_LEFT, 60}, {L"", LVCFMT_LEFT, 220}}};
    return layout;
}

}  // namespace

bool CustomListCtrl::Fill(std::span<const probing::custom_log_choice> choices, const std::vector<std::wstring>& selected)
{
    begin_refill(custom_list_columns());
    keys_.clear();
    selected_.clear();
    int row = 0;
    for (const probing::custom_log_choice& choice : choices) {
        insert_row(row, choice.key);
        // Must come before SetChecked: listed and apply_check look the row up in keys_, and at()
        // throws for a row without an entry.
        keys_[row] = choice.key;
        const bool checked = std::find(selected.begin(), selected.end(), choice.key) != selected.end();
        SetChecked(row, checked ? checked_picture() : unchecked_picture());
        SetItemText(row, text_column, probing::menu_text(choice.text));
        ++row;
    }
    return GetItemCount() > 0;
}

bool CustomListCtrl::offers(const std::wstring& key) const
{
    return std::any_of(keys_.begin(), keys_.end(), [&key](const auto& row) { return row.second == key; });
}

bool CustomListCtrl::apply_check(int row, bool checked)
{
    const std::wstring& key = keys_.at(row);
    if (checked)
        selected_.push_back(key);
    else
        selected_.erase(std::remove(selected_.begin(), selected_.end(), key), selected_.end());
    return true;
}
