// The cycle editor's "Moves" page (and, with the manual entry table, its "Manual Entries" page):
// the edited cycle's items in a pre and a post list, added through the add popup (new,
// predefined, all of another cycle), edited and copied in the item editor, deleted, moved within
// their type and reordered. Every change goes straight into the application's edited cycle.
#pragma once

#include "ui/cycle_editor/cycle_item_kind.h"
#include "ui/cycle_editor/entry_item_list.h"
#include "ui/cycle_editor/move_modal.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolpath_editor/generic_popup_modal.h"
#include "ui/toolpath_editor/reorder_list_modal.h"

class CycleMovesTab : public TabDialog {
public:
    explicit CycleMovesTab(const cycle_editor::cycle_item_kind& kind = cycle_editor::move_kind());
    ~CycleMovesTab() override;
    UINT GetTemplateId() const override { return kind.list_template; }
    BOOL OnInitDialog() override;

    // Rows for the edited cycle's items of each type: new ones appended, every one's texts
    // rewritten.
    void RefreshFromCycle();
    void OpenPopup();
    // The reorder list on the items of phase 0 (pre) or 1 (post).
    void OpenReorder(int phase);
    void LayoutControls();

    const cycle_editor::cycle_item_kind& kind;
    StaticHeader add_header;
    CustomIconMessageButton add_button;
    CStatic pre_separator;
    StaticHeader pre_header;
    CustomIconMessageButton pre_reorder_button;
    CStatic post_separator;
    StaticHeader post_header;
    CustomIconMessageButton post_reorder_button;
    EntryItemList pre_rows;
    EntryItemList post_rows;
    MoveModal editor;
    GenericPopupModal popup;
    ReorderListModal reorder_modal;

protected:
    afx_msg LRESULT OnPageCommand(WPARAM code, LPARAM argument);
    void OnAddChoice();
    // wParam -1 (the editor's delete): the rows of the num_id only.
    void OnDeleteRow(int control_id, int num_id);
    void OnEditRow(int num_id);
    void OnCopyRow(int num_id);
    // Within the item's type.
    void OnMoveRowUp(int control_id, int num_id) { move_row(control_id, num_id, true); }
    void OnMoveRowDown(int control_id, int num_id) { move_row(control_id, num_id, false); }
    // The table's commands and messages, which differ between the two pages.
    BOOL OnCommand(WPARAM wparam, LPARAM lparam) override;
    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()

private:
    void open_editor(const Json::Value& item);
    void move_row(int control_id, int num_id, bool up);
    void reorder_done(int phase);
    void rows_changed();
};
