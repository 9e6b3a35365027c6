/*
 * Lists the visible parameters of the current cycle and writes each check straight into the
 * parameter's saved_as_default flag. UpdateItems builds the rows and row_keys_ together.
 * RefreshValues walks that map later and changes texts only, so a parameter that becomes visible
 * or hidden needs a new UpdateItems. Both get their texts from value_text, whose refreshing
 * argument tells it which of the two is asking.
 */
#include "ui/operation_dialog/default_options_list_ctrl.h"

#include "operations/probing_operation.h"
#include "probing/probe_cycle.h"
#include "ui/menus/selection_menu.h"
#include "utility/format.h"

namespace default_options_list_ctrl_local {

constexpr int integer_kind = 1;
constexpr int vector_kind = 5;
constexpr int text_kind = 6;

const CheckListCtrl::layout& columns()
{
    static const CheckListCtrl::layout layout{
        24, false, {{L"", LVCFMT_RIGHT, 60}, {L"Name", LVCFMT_LEFT, 220}, {L"Value", LVCFMT_LEFT, 80}}};
    return layout;
}

// Up to and including the last character that is not "0"; three characters when that one is the
// second; nothing when every character is "0".
std::wstring without_trailing_zeros(const std::wstring& text)
{
    // Works on positions, not on the number: "2.250000" has its last other character at 3 and
    // gives "2.25"; "1.000000" has the point at 1 and gives "1.0"; "10.000000" has it at 2 and
    // gives "10.". A sign counts too, so "-1.000000" gives "-1.".
    const std::size_t last = text.find_last_not_of(L'0');
    // A "%f" text never gets here, since its decimal point is not a zero.
    if (last == std::wstring::npos) return {};
    return text.substr(0, last == 1 ? 3 : last + 1);
}

}  // namespace default_options_list_ctrl_local

std::wstring DefaultOptionsListCtrl::value_text(const probing::cycle::parameter& parameter, bool refreshing)
{
    switch (parameter.value_kind) {
    case default_options_list_ctrl_local::integer_kind: {
        // The number itself is the fallback. With options named Off for 0 and On for 1, the value
        // 1 starts as "1" and becomes "On"; a value without an option keeps its digits.
        std::wstring text = probing::menu_text(parameter.value.to_wstring());
        for (const auto& option : parameter.options)
            if (option.value == parameter.value) text = probing::menu_text(option.name);
        return text;
    }
    case default_options_list_ctrl_local::text_kind: return probing::menu_text(parameter.value.to_wstring());
    case default_options_list_ctrl_local::vector_kind:
        return refreshing ? probing::menu_text(default_options_list_ctrl_local::without_trailing_zeros(parameter.value.to_wstring())) : std::wstring();
    default: {
        const std::wstring text = default_options_list_ctrl_local::without_trailing_zeros(utility::format(L"%f", parameter.value.to_double()));
        return refreshing ? probing::menu_text(text) : text;
    }
    }
}

bool DefaultOptionsListCtrl::UpdateItems()
{
    begin_refill(default_options_list_ctrl_local::columns());
    row_keys_.clear();
    const auto cycle = current_cycle();
    if (!cycle || cycle->parameters.empty()) return false;
    int row = 0;
    for (const auto& parameter : cycle->parameters) {
        // A hidden parameter uses up no row number: with the second of three hidden, the third
        // lands in row 1. Rows must therefore be resolved through row_keys_, not by index into
        // parameters.
        if (!parameter->visible) continue;
        row_keys_[row] = parameter->key;
        insert_row(row, parameter->label);
        // This runs apply_check, which needs the key stored above; it writes back the value the
        // flag already has.
        SetCellImage(row, check_column, parameter->saved_as_default ? checked_picture() : unchecked_picture());
        SetItemText(row, name_column, probing::menu_text(parameter->label));
        SetItemText(row, value_column, value_text(*parameter, false));
        ++row;
    }
    return GetItemCount() > 0;
}

void DefaultOptionsListCtrl::RefreshValues()
{
    const auto cycle = current_cycle();
    if (!cycle) return;
    // The keys date from the last fill but are looked up in the cycle that is current now; a row
    // whose key isn't found there keeps its old text.
    for (const auto& [row, key] : row_keys_)
        if (const auto parameter = cycle->find_parameter(key))
            SetItemText(row, value_column, value_text(*parameter, true));
}

bool DefaultOptionsListCtrl::listed(int row) const { return row_keys_.count(row) > 0; }

bool DefaultOptionsListCtrl::apply_check(int row, bool checked)
{
    const auto operation = current_operation();
    if (!operation) return false;
    const auto cycle = operation->current_cycle();
    // Only a missing operation refuses the check. With no cycle or no such parameter the check
    // still counts as accepted, though no flag is written.
    if (const auto parameter = cycle ? cycle->find_parameter(row_keys_.at(row)) : nullptr)
        parameter->saved_as_default = checked;
    return true;
}
