// The Preview page's three "If/Then" rows: validation entries 0 to 2 of the current cycle,
// their jump targets and their manual entry.
#include "ui/cycle_editor/cycle_preview_tab.h"

#include "operations/probing_operation.h"
#include "ui/operation_dialog/jump_targets.h"
#include "ui/operation_dialog/manual_entry_dialog.h"

#include <cstdint>

namespace {

// The item data of the selected entry, taken as the goto id, or -1 with nothing selected. The
// signed cast keeps negative ids: item data with all bits set comes back as -1.
int selected_target(const CComboBox& combo)
{
    const int selected = combo.GetCurSel();
    return selected < 0 ? -1 : static_cast<int>(static_cast<std::intptr_t>(combo.GetItemData(selected)));
}

}  // namespace

// Sets the actions and comments only; the targets are filled by OnIfThenClicked or
// OnValidationActionChanged. Without an operation each row falls back to the first action and an
// empty comment.
void CyclePreviewTab::LoadValidationRows()
{
    for (std::size_t i = 0; i < validation_rows.size(); ++i) {
        const int entry = static_cast<int>(i);
        validation_rows[i].action.SetCurSel(operation ? operation->get_validation_action(entry) : 0);
        validation_rows[i].comment.SetWindowTextW(
            operation ? operation->get_validation_comment(entry).c_str() : L"");
    }
}

void CyclePreviewTab::StoreValidationRows()
{
    // All actions and targets must be written before the refresh below, which reloads the controls
    // from the operation and would discard a choice not yet stored.
    if (operation) {
        for (std::size_t i = 0; i < validation_rows.size(); ++i)
            operation->set_validation_action(static_cast<int>(i), validation_rows[i].action.GetCurSel());
        for (std::size_t i = 0; i < validation_rows.size(); ++i)
            operation->set_validation_goto_id(static_cast<int>(i), selected_target(validation_rows[i].target));
    }
    RefreshFromOperation();
}

// Both the click handler and the last step of RefreshFromOperation, so it must give the same
// result when run repeatedly with an unchanged check state.
void CyclePreviewTab::OnIfThenClicked()
{
    const bool checked = if_then.GetCheck() == BST_CHECKED;
    if (operation)
        operation->set_validation_expanded(checked);
    for (std::size_t i = 0; i < validation_rows.size(); ++i) {
        ValidationRow& row = validation_rows[i];
        if (checked) {
            row.label.ShowWindow(SW_SHOW);
            row.action.ShowWindow(SW_SHOW);
            if (operation)
                fill_jump_targets(row.action, row.target, row.add_button,
                                  operation->get_validation_goto_id(static_cast<int>(i)));
        } else {
            for (CWnd* window : {static_cast<CWnd*>(&row.label), static_cast<CWnd*>(&row.action),
                                 static_cast<CWnd*>(&row.target), static_cast<CWnd*>(&row.add_button)})
                window->ShowWindow(SW_HIDE);
        }
    }
    // The dialog object must exist by now, though its window may not. Hiding it here means that
    // each refresh also closes an open manual entry.
    if (manual_entry->m_hWnd)
        manual_entry->ShowWindow(SW_HIDE);
    relayout_and_notify();
}

void CyclePreviewTab::OnValidationActionChanged()
{
    // The target lists depend on the actions, so they are refilled before StoreValidationRows
    // reads the selected targets.
    for (std::size_t i = 0; i < validation_rows.size(); ++i) {
        ValidationRow& row = validation_rows[i];
        fill_jump_targets(row.action, row.target, row.add_button,
                          operation ? operation->get_validation_goto_id(static_cast<int>(i)) : 0);
    }
    StoreValidationRows();
    changed = true;
    UpdateNcOutput();
}

void CyclePreviewTab::OnValidationTargetChanged()
{
    StoreValidationRows();
    changed = true;
}

void CyclePreviewTab::show_manual_entry(int row, const wchar_t* title)
{
    // The row index is also the validation entry: 0, 1 and 2 for the three handlers below. ShowFor
    // receives that row's hidden comment edit.
    manual_entry->ShowWindow(SW_SHOW);
    manual_entry->ShowFor(validation_rows[static_cast<std::size_t>(row)].comment, title);
}

void CyclePreviewTab::OnScrapManualEntry() { show_manual_entry(0, L"Scrap Manual Entry"); }
void CyclePreviewTab::OnRemachiningManualEntry() { show_manual_entry(1, L"Remachining Manual Entry"); }
void CyclePreviewTab::OnWithinTolManualEntry() { show_manual_entry(2, L"WithingTol Manual Entry"); }

// The value is the control id of the comment edit that was being edited, and it picks the row. An
// id that matches no row changes no comment.
void CyclePreviewTab::on_manual_entry_accepted(LPARAM value)
{
    UpdateData(TRUE);
    for (std::size_t i = 0; i < validation_rows.size(); ++i) {
        ValidationRow& row = validation_rows[i];
        if (value != row.comment_id)
            continue;
        const std::wstring text = manual_entry->edit.GetWindowTextW();
        row.comment.SetWindowTextW(text.c_str());
        // The edit alone is not enough: StoreValidationRows refreshes the page, and
        // LoadValidationRows then overwrites the edits with the operation's comments. The same
        // refresh hides the dialog.
        if (operation)
            operation->set_validation_comment(static_cast<int>(i), text);
    }
    StoreValidationRows();
}
