#include "ui/cycle_custom_log_list_ctrl.h"

#include "app/application.h"
#include "app/dialog_metrics.h"
#include "cam/probing_operation.h"
#include "probing/probe_cycle.h"
#include "ui/selection_menu.h"
#include "ui/toolkit/messages.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int enabled_column = 1;
constexpr int id_column = 2;

int scaled(double n) { return static_cast<int>(std::floor(n * dialog_metrics().scale)); }

}  // namespace

void CycleCustomLogListCtrl::set_up_columns()
{
    SetCellMargin(1.0);
    SetDefaultRowTrait(new CGridRowTraitXP);
    EnableVisualStyles(true);
    images_.Create(16, 16, ILC_COLOR16 | ILC_MASK, 1, 0);
    unchecked_ = AddCheckBoxImages(images_);
    SetImageList(&images_, LVSIL_SMALL);
    InsertHiddenLabelColumn();
    auto* check = new CGridColumnTraitImage;
    check->AddImageIndex(unchecked_picture(), L"", false);
    check->AddImageIndex(checked_picture(), L"", true);
    check->SetToggleSelection(true);
    InsertColumnTrait(enabled_column, probing::menu_text(L"Enabled"), LVCFMT_LEFT, scaled(80), enabled_column, check);
    InsertColumnTrait(id_column, probing::menu_text(L"ID"), LVCFMT_LEFT, scaled(220), id_column,
                      new CGridColumnTraitText);
    columns_ready_ = true;
}

bool CycleCustomLogListCtrl::UpdateItems()
{
    SetEmptyMarkupText(probing::menu_text(L"There are no items to show in this view."));
    DeleteAllItems();
    row_ids_.clear();
    if (!columns_ready_) set_up_columns();
    ProbingApplication* app = probing_app();
    const auto operation = app ? app->current_probing_operation() : nullptr;
    const auto cycle = operation ? operation->current_cycle() : nullptr;
    if (!cycle) return false;
    int row = 0;
    for (const probing::custom_log& log : app->settings.custom_logs) {
        if (!log.applies_to(cycle)) continue;
        const auto& enabled_ids = cycle->custom_log_ids;
        const bool enabled = std::find(enabled_ids.begin(), enabled_ids.end(), log.id) != enabled_ids.end();
        row_ids_[row] = log.id;
        LVITEMW item{};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = row;
        item.pszText = const_cast<wchar_t*>(log.id.c_str());
        item.lParam = 0;
        InsertItem(&item);
        SetCellImage(row, enabled_column, enabled ? checked_picture() : unchecked_picture());
        SetItemText(row, id_column, log.id);
        ++row;
    }
    return GetItemCount() > 0;
}

void CycleCustomLogListCtrl::SetCellImage(int row, int sub_item, int picture)
{
    const auto id = row_ids_.find(row);
    if (sub_item != enabled_column || id == row_ids_.end()) {
        set_picture(row, sub_item, picture);
        return;
    }
    ProbingApplication* app = probing_app();
    const auto operation = app ? app->current_probing_operation() : nullptr;
    if (!GetCheck(row) && picture == checked_picture()) {
        if (operation && operation->set_custom_log_attached(id->second, true)) {
            SetCheck(row, TRUE);
            notify_parent();
        }
        set_picture(row, sub_item, checked_picture());
    } else if (picture == unchecked_picture()) {
        if (!(operation && operation->set_custom_log_attached(id->second, false))) {
            set_picture(row, sub_item, checked_picture());  // the uncheck is refused
            return;
        }
        SetCheck(row, FALSE);
        notify_parent();
        set_picture(row, sub_item, unchecked_picture());
    } else {
        set_picture(row, sub_item, picture);
    }
}

void CycleCustomLogListCtrl::OnEditComplete(int row, int column, CWnd* editor, LV_DISPINFO* info)
{
    CGridListCtrlEx::OnEditComplete(row, column, editor, info);
    if (row == -1 || column != enabled_column || !info || info->item.mask != LVIF_IMAGE) return;
    LVITEMW item{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    item.iSubItem = enabled_column;
    GetItem(&item);
    SetCellImage(row, enabled_column, item.iImage);
}

void CycleCustomLogListCtrl::set_picture(int row, int sub_item, int picture)
{
    LVITEMW item{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    item.iSubItem = sub_item;
    item.iImage = picture;
    SetItem(&item);
}

void CycleCustomLogListCtrl::notify_parent()
{
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_PAGE_COMMAND, toolkit::code_custom_logs_changed, -1);
}
