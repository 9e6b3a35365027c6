// The cycle editor's "Custom Actions" page: a card per action rule of the edited cycle, added,
// edited and copied in the action panel, deleted, moved and reordered on the page. Every change
// goes straight into the application's edited cycle.
#pragma once

#include "ui/toolkit/tab_dialog.h"
#include "ui/toolpath_editor/card_list_section.h"
#include "ui/toolpath_editor/custom_action_panel.h"
#include "ui/toolpath_editor/reorder_list_modal.h"

class CycleActionTab : public TabDialog {
public:
    CycleActionTab();
    ~CycleActionTab() override;
    UINT GetTemplateId() const override;
    BOOL OnInitDialog() override;

    // Cards for the actions that have none, the layout, the editor asked to lay out.
    void AddMissingRows();
    void Layout();

    CardListSection actions;
    CustomActionPanel action_panel;
    ReorderListModal reorder_modal;

protected:
    afx_msg LRESULT OnPageMessage(WPARAM code, LPARAM argument);
    afx_msg void OnAddCommand() { actions.Add(); }
    afx_msg void OnReorderCommand() { actions.OpenReorder(reorder_modal); }
    afx_msg LRESULT OnDeleteAction(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnEditAction(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnCopyAction(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnActionUp(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnActionDown(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnActionsReordered(WPARAM, LPARAM);
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()
};
