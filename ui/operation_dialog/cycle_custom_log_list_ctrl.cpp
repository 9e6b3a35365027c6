/*
 * Lists the application's custom logs that apply to the current cycle and attaches or detaches one
 * when its check changes. row_ids_ links a row to its log id: UpdateItems fills it, listed tests
 * it, and apply_check reads it to tell the operation which log is meant.
 */
#include "ui/operation_dialog/cycle_custom_log_list_ctrl.h"

#include "app/application.h"
#include "operations/probing_operation.h"
#include "probing/probe_cycle.h"
#include "ui/toolkit/messages.h"

#include <algorithm>

namespace cycle_custom_log_list_ctrl_local {

constexpr int id_column = 2;

const CheckListCtrl::layout& columns()
{
    static const CheckListCtrl::layout layout{16, false, {{L"Enabled", LVCFMT_LEFT, 80}, {L"ID", LVCFMT_LEFT, 220}}};
    return layout;
}

}  // namespace cycle_custom_log_list_ctrl_local

bool CycleCustomLogListCtrl::UpdateItems()
{
    begin_refill(cycle_custom_log_list_ctrl_local::columns());
    row_ids_.clear();
    const auto cycle = current_cycle();
    // Without a cycle the list is left empty, rows and ids both cleared.
    if (!cycle) return false;
    int row = 0;
    for (const probing::custom_log& log : probing_app()->settings.custom_logs) {
        if (!log.applies_to(cycle)) continue;
        const auto& enabled_ids = cycle->custom_log_ids;
        const bool enabled = std::find(enabled_ids.begin(), enabled_ids.end(), log.id) != enabled_ids.end();
        // The id must be recorded before SetCellImage runs, since listed looks it up; without it
        // the picture would be set and the check state would not.
        row_ids_[row] = log.id;
        insert_row(row, log.id);
        SetCellImage(row, check_column, enabled ? checked_picture() : unchecked_picture());
        SetItemText(row, cycle_custom_log_list_ctrl_local::id_column, log.id);
        ++row;
    }
    return GetItemCount() > 0;
}

bool CycleCustomLogListCtrl::listed(int row) const { return row_ids_.count(row) > 0; }

bool CycleCustomLogListCtrl::apply_check(int row, bool checked)
{
    const auto operation = current_operation();
    // at() would throw for an unknown row, but SetCellImage calls this only after listed has found
    // it.
    return operation && operation->set_custom_log_attached(row_ids_.at(row), checked);
}

void CycleCustomLogListCtrl::check_applied(int, bool)
{
    // Posted, not sent, so the parent handles it after the current refill or click has returned.
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_PAGE_COMMAND, toolkit::code_custom_logs_changed, -1);
}
