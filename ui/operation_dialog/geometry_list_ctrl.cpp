/*
 * Lists the cycles of one operation and stores each check as the bulk_edit_mark of the row's
 * cycle. Populate takes shared ownership of the current operation, and UpdateItems reads that
 * stored one, while apply_check asks for the current operation again. Call Populate after the
 * current operation changes, so that rows and checks mean the same one.
 */
#include "ui/operation_dialog/geometry_list_ctrl.h"

#include "cam/host_planes.h"
#include "operations/probing_operation.h"
#include "probing/probe_cycle.h"
#include "ui/menus/selection_menu.h"
#include "utility/format.h"

namespace geometry_list_ctrl_local {

const CheckListCtrl::layout& columns()
{
    static const CheckListCtrl::layout layout{
        24, false, {{L"", LVCFMT_RIGHT, 40}, {L"Geometry", LVCFMT_LEFT, 240}, {L"Tool Plane", LVCFMT_LEFT, 80}}};
    return layout;
}

}  // namespace geometry_list_ctrl_local

bool GeometryListCtrl::Populate()
{
    operation_ = current_operation();
    UpdateItems();
    return GetItemCount() > 0;
}

void GeometryListCtrl::UpdateItems()
{
    begin_refill(geometry_list_ctrl_local::columns());
    row_cuts_.clear();
    if (!operation_) return;
    int row = 0;
    for (const auto& [cut, cycle] : operation_->cycles) {
        // Cut numbers may have gaps: cuts 2 and 5 become rows 0 and 1. The entry must exist before
        // SetCellImage, which runs apply_check.
        row_cuts_[row] = cut;
        insert_row(row, L"");
        SetCellImage(row, check_column, cycle->bulk_edit_mark ? checked_picture() : unchecked_picture());
        SetItemText(row, geometry_column, utility::format(L"%d - %s", cut, probing::menu_text(cycle->display_name())));
        SetItemText(row, plane_column, utility::format(L"[ %s ]", probing::cam::GetPlaneName(cycle->plane_id())));
        ++row;
    }
}

bool GeometryListCtrl::listed(int row) const { return row_cuts_.count(row) > 0; }

bool GeometryListCtrl::apply_check(int row, bool checked)
{
    const auto operation = current_operation();
    if (!operation) return false;
    // A cut that no longer has a cycle marks nothing, yet the check is accepted.
    if (const auto cycle = operation->cycle_at(row_cuts_.at(row))) cycle->bulk_edit_mark = checked;
    return true;
}
