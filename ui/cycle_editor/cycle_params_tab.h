// The cycle editor's "Parameters" page: a card per parameter of the edited cycle, with copy,
// edit, delete and move; new parameters through the chooser and the parameter editor, and the
// whole list put in order in the reorder list. Every action changes the edited cycle itself.
#pragma once

#include "ui/cycle_editor/new_param_modal.h"
#include "ui/cycle_editor/param_list_row.h"
#include "ui/cycle_editor/param_modal.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolpath_editor/reorder_list_modal.h"

#include <vector>

class CycleParamsTab : public TabDialog {
public:
    CycleParamsTab();
    ~CycleParamsTab() override;
    UINT GetTemplateId() const override;
    BOOL OnInitDialog() override;

    // The cards made again from the edited cycle's "params"; the editor asked to lay out.
    // Nothing while there is no edited cycle.
    void RefreshFromCycle();
    void OnAddParameter();
    void OnReorderParameters();
    void OnCopyRow(int num_id);
    void OnEditRow(int num_id);
    void OnDeleteRow(int num_id);
    // 1 up, 0 down; any other direction changes nothing.
    void OnMoveRow(int direction, int num_id);
    void OnNewParameter();
    void OnReorderDone();
    void LayoutControls();

    StaticHeader header;
    CustomIconMessageButton add_button;      // 3522
    CustomIconMessageButton reorder_button;  // 3582
    std::vector<ParamListRow> cards;
    ParamModal param_modal;
    NewParamModal new_param_modal;
    ReorderListModal reorder_modal;

protected:
    afx_msg LRESULT OnPageMessage(WPARAM code, LPARAM argument);
    afx_msg void OnAddCommand() { OnAddParameter(); }
    afx_msg void OnReorderCommand() { OnReorderParameters(); }
    afx_msg LRESULT OnCopyMessage(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnEditMessage(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnDeleteMessage(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnMoveMessage(WPARAM direction, LPARAM num_id);
    afx_msg LRESULT OnNewMessage(WPARAM, LPARAM);
    afx_msg LRESULT OnReorderedMessage(WPARAM, LPARAM);
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()

private:
    // The changed cycle stored; the cards made again once the card's click has been handled.
    void StoreAndRebuild(const Json::Value& cycle);
};
