// The Tool page of the operation panel: the probe tool and holder of the operation, its
// force-tool-change flag and its comment.
#pragma once

#include "ui/operation_dialog/holder_list_ctrl.h"
#include "ui/operation_dialog/tool_list_ctrl.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolkit/typed_edits.h"

class ToolTabDialog : public TabDialog {
public:
    // Title "Tool", changed flag set, the holder library at the machine group's tool library.
    ToolTabDialog();

    UINT GetTemplateId() const override { return 1267; }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    // Places the controls from the scroll positions down and records the content extent.
    void UpdateLayout();

    ToolListCtrl tool_list;        // 1076, with its detail pairs 1072/1231, 1071/1224,
                                   // 1226/1225, 1227/1228, 1229/1230
    HolderListCtrl holder_list;    // 1077
    CButton lollipop_box;          // 1977
    CButton force_tool_change_box; // 1980: the operation's host flag
    CStatic assembly_label;        // 1073, hidden
    TvString assembly_edit;        // 1232, hidden
    CStatic separator;             // 1235
    CStatic comment_label;         // 1236
    TxtEditCtrl comment_edit;      // 1237, at most 119 characters

protected:
    void OnSize(UINT type, int cx, int cy) override;
    afx_msg void OnForceToolChange();
    afx_msg void OnLollipopFilter();
    afx_msg void OnToolChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnHolderChanged(NMHDR* header, LRESULT* result);
    afx_msg LRESULT OnPageCommand(WPARAM code, LPARAM value);
    DECLARE_MESSAGE_MAP()

private:
    // Replaces the comment's selection at the time of the click by a cycle-information value.
    void insert_cycle_information();
};
