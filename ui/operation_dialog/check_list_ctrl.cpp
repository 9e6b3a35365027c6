/*
 * Keeps a row's check picture, its check state and the model item behind it in step. A click ends
 * in OnEditComplete, which passes the new picture to SetCellImage; that asks the derived list's
 * apply_check and lets state and picture follow only if it agrees. Derived lists fill their rows
 * through begin_refill, insert_row and the same SetCellImage, so filling a row also reaches the
 * model.
 */
#include "ui/operation_dialog/check_list_ctrl.h"

#include "app/application.h"
#include "app/dialog_metrics.h"
#include "operations/probing_operation.h"
#include "ui/menus/selection_menu.h"

#include <cmath>

namespace {

// Rounds down: a width of 25 at scale 1.25 is 31.25 and becomes 31.
int scaled(int n) { return static_cast<int>(std::floor(n * dialog_metrics().scale)); }

}  // namespace

std::shared_ptr<probing::operation> CheckListCtrl::current_operation()
{
    const ProbingApplication* app = probing_app();
    return app ? app->current_probing_operation() : nullptr;
}

std::shared_ptr<probing::probe_cycle> CheckListCtrl::current_cycle()
{
    const auto operation = current_operation();
    return operation ? operation->current_cycle() : nullptr;
}

void CheckListCtrl::set_up_columns(const layout& columns)
{
    SetCellMargin(1.0);
    SetDefaultRowTrait(new CGridRowTraitXP);
    EnableVisualStyles(true);
    images_.Create(columns.picture_size, columns.picture_size, ILC_COLOR16 | ILC_MASK, 1, 0);
    // The index of the first of two neighbouring pictures; checked_picture() relies on the checked
    // one following directly.
    unchecked_ = AddCheckBoxImages(images_);
    SetImageList(&images_, LVSIL_SMALL);
    InsertHiddenLabelColumn();
    // The hidden label column holds index 0, so the listed columns are numbered from 1 and the
    // first of them becomes the check column.
    int at = check_column;
    for (const column& c : columns.columns) {
        CGridColumnTrait* trait = nullptr;
        if (at == check_column) {
            auto* check = columns.check_text ? new CGridColumnTraitEdit : new CGridColumnTraitImage;
            check->AddImageIndex(unchecked_picture(), L"", false);
            check->AddImageIndex(checked_picture(), L"", true);
            check->SetToggleSelection(true);
            trait = check;
        } else {
            trait = new CGridColumnTraitText;
        }
        const std::wstring heading = c.heading.empty() ? std::wstring() : probing::menu_text(c.heading);
        InsertColumnTrait(at, heading, c.format, scaled(c.width), at, trait);
        ++at;
    }
    columns_ready_ = true;
}

void CheckListCtrl::begin_refill(const layout& columns)
{
    SetEmptyMarkupText(probing::menu_text(L"There are no items to show in this view."));
    DeleteAllItems();
    // DeleteAllItems removes rows but no columns, so a second set-up would insert every column
    // twice.
    if (!columns_ready_) set_up_columns(columns);
}

void CheckListCtrl::insert_row(int row, const std::wstring& text)
{
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = row;
    // LVITEMW wants a non-const pointer even for an insert, which only reads the text.
    item.pszText = const_cast<wchar_t*>(text.c_str());
    item.lParam = 0;
    InsertItem(&item);
}

void CheckListCtrl::SetCellImage(int row, int sub_item, int picture)
{
    if (sub_item != check_column || !listed(row)) {
        set_picture(row, sub_item, picture);
        return;
    }
    // A checked picture for a row already checked skips the model and only sets the picture. An
    // unchecked picture has no such shortcut and calls apply_check(row, false) even if the row is
    // not checked.
    if (!GetCheck(row) && picture == checked_picture()) {
        if (!apply_check(row, true)) {
            set_picture(row, sub_item, refused_check_picture(row));
            return;
        }
        SetCheck(row, TRUE);
        check_applied(row, true);
        set_picture(row, sub_item, checked_picture());
    } else if (picture == unchecked_picture()) {
        if (!apply_check(row, false)) {
            set_picture(row, sub_item, checked_picture());  // the uncheck is refused
            return;
        }
        SetCheck(row, FALSE);
        check_applied(row, false);
        set_picture(row, sub_item, unchecked_picture());
    } else {
        set_picture(row, sub_item, picture);
    }
}

void CheckListCtrl::OnEditComplete(int row, int column, CWnd* editor, LV_DISPINFO* info)
{
    CGridListCtrlEx::OnEditComplete(row, column, editor, info);
    if (row == -1 || column != check_column || !info) return;
    if (info->item.mask == LVIF_TEXT) {
        text_edited(row, info->item.pszText ? info->item.pszText : L"");
    } else if (info->item.mask == LVIF_IMAGE) {
        // The cell already holds the clicked picture, so it is read back and sent through
        // SetCellImage, which can still replace it when the model refuses.
        LVITEMW item{};
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        item.iSubItem = check_column;
        GetItem(&item);
        SetCellImage(row, check_column, item.iImage);
    }
}

void CheckListCtrl::set_picture(int row, int sub_item, int picture)
{
    // Writes to the control directly rather than through SetCellImage, which itself calls this to
    // put pictures back.
    LVITEMW item{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    item.iSubItem = sub_item;
    item.iImage = picture;
    SetItem(&item);
}

void CheckListCtrl::check_applied(int, bool) {}

int CheckListCtrl::refused_check_picture(int) const { return checked_picture(); }

void CheckListCtrl::text_edited(int, const std::wstring&) {}
