// The cycle editor's "Custom Toolpath Moves" page: a row per group of the edited cycle's
// "toolpath", groups added new in the group editor or copied from the definition's other cycles
// with the parameters they refer to, edited, duplicated, deleted, moved and reordered. Every
// change goes into the application's edited cycle.
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolpath_editor/custom_toolpath_build_moves_panel.h"
#include "ui/toolpath_editor/editable_list_row.h"
#include "ui/toolpath_editor/generic_popup_modal.h"
#include "ui/toolpath_editor/reorder_list_modal.h"

#include <vector>

class CustomToolpathMovesTab : public TabDialog {
public:
    CustomToolpathMovesTab();
    ~CustomToolpathMovesTab() override;
    UINT GetTemplateId() const override;
    BOOL OnInitDialog() override;
    // The row buttons bound to their ids.
    void DoDataExchange(CDataExchange* exchange) override;

    // The rows, the layout, the controls from their data, the editor asked to lay out.
    void Refresh();
    // The rows made again from the edited cycle's "toolpath"; nothing without an edited cycle.
    void RefreshRows();
    void OnAddGroup();
    // New opens the group editor; the others copy one group or all groups of a cycle.
    void OnAddGroupChosen();
    void OnDeleteGroup(int num_id);
    void OnEditGroup(int num_id);
    void OnDuplicateGroup(int num_id);
    // 1 up, 0 down; any other direction changes nothing. The rows are rebuilt either way.
    void OnMoveGroup(int direction, int num_id);
    void OnReorderGroups();
    void OnGroupsReordered();
    void Layout();

    StaticHeader header;
    CustomIconMessageButton add_button;      // 10040
    CustomIconMessageButton reorder_button;  // 10041
    std::vector<EditableListRow> rows;
    CustomToolpathBuildMovesPanel group_panel;
    ReorderListModal reorder_modal;
    GenericPopupModal popup;

protected:
    afx_msg LRESULT OnPageMessage(WPARAM code, LPARAM argument);
    afx_msg void OnAddCommand() { OnAddGroup(); }
    afx_msg void OnReorderCommand() { OnReorderGroups(); }
    afx_msg LRESULT OnChosenMessage(WPARAM, LPARAM);
    afx_msg LRESULT OnDeleteMessage(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnEditMessage(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnCopyMessage(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnMoveMessage(WPARAM direction, LPARAM num_id);
    afx_msg LRESULT OnReorderedMessage(WPARAM, LPARAM);
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()

private:
    // The changed cycle stored; the rows made again once the row's click has been handled.
    void StoreAndRebuild(Json::Value cycle);
    // The group editor opened on the group (null: a new one).
    void OpenGroupEditor(const Json::Value& group);
};
