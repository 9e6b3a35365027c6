// The cycle editor's "Measurement Results" page: one item per entry of the edited cycle's
// "meas_results", with add (new, predefined, all of another cycle), edit, copy, delete, move and
// reorder. Every change goes straight into the application's edited cycle.
#pragma once

#include "ui/cycle_editor/entry_item_list.h"
#include "ui/cycle_editor/meas_result_modal.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolpath_editor/generic_popup_modal.h"
#include "ui/toolpath_editor/reorder_list_modal.h"

class CycleMeasResultsTab : public TabDialog {
public:
    static constexpr UINT template_id = 3518;

    CycleMeasResultsTab();
    ~CycleMeasResultsTab() override;
    UINT GetTemplateId() const override { return template_id; }
    BOOL OnInitDialog() override;

    // The items of the edited cycle's results: new ones appended, every one's texts rewritten.
    void RefreshFromCycle();
    void OpenPopup();
    void OpenReorder();
    void Layout();

    CustomIconMessageButton add_button;  // 10160
    StaticHeader add_header;
    StaticHeader list_header;
    CustomIconMessageButton reorder_button;  // 10161
    CStatic separator;
    EntryItemList items;
    MeasResultModal result_modal;
    GenericPopupModal popup;
    ReorderListModal reorder_modal;

protected:
    afx_msg LRESULT OnPageCommand(WPARAM code, LPARAM argument);
    afx_msg void OnAdd() { OpenPopup(); }
    afx_msg void OnReorder() { OpenReorder(); }
    afx_msg LRESULT OnPopupChosen(WPARAM, LPARAM);
    afx_msg LRESULT OnDeleteItem(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnEditItem(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnCopyItem(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnItemUp(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnItemDown(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnReordered(WPARAM, LPARAM);
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()

private:
    void move_item(int control_id, int num_id, bool up);
};
