// The cycle editor's "Preview" page: the cycle under edit in a temporary probing operation,
// shown as the operation panel's Cycle page shows a cycle (suppress probe, spindle and turret,
// tool list, result list, the three "If/Then" rows, the parameter rows), and the NC text the
// cycle writes. Each page-show makes a new preview operation (ProbingApplication::
// preview_edited_cycle); the editor deletes them all on OK and Cancel.
//
// The page's work lives in files of their own: cycle_preview_tab.cpp (controls, page commands,
// the other controls' handlers), _rebuild.cpp (page-show, rebuild, refresh, NC text, layout)
// and _validation.cpp (the "If/Then" rows and their manual entry).
#pragma once

#include "ui/operation_dialog/cycle_result_list_ctrl.h"
#include "ui/operation_dialog/tool_list_ctrl.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolkit/typed_edits.h"

#include <afxbutton.h>
#include <afxwin.h>

#include <array>
#include <memory>
#include <vector>

namespace probing {
class operation;
}
class ManualEntryDialog;
class ParameterField;

class CyclePreviewTab : public TabDialog {
public:
    static constexpr UINT template_id = 3521;
    static constexpr int update_id = 3539;

    // One "If/Then" row: validation entry `index` of the current cycle.
    struct ValidationRow {
        int action_id = 0, target_id = 0, comment_id = 0, button_id = 0;
        CStatic label;  // 8000
        ComboBoxCtrl action;
        ComboBoxCtrl target;
        TxtEditCtrl comment;  // never shown; edited in the manual entry dialog
        CMFCButton add_button;  // "Add", from the template
    };

    // Title "Preview", output line count 10, not initialised.
    CyclePreviewTab();
    ~CyclePreviewTab() override;

    UINT GetTemplateId() const override { return template_id; }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;

    void SetAdditionalInputsTooltip();
    // Code 32948: a new preview operation for the edited cycle, the page rebuilt for it, the
    // typed values of the same cycle carried over, the NC text made.
    void OnPageShown();
    void RebuildControls();
    void RefreshFromOperation();
    void ShowAdditionalInputs();
    void UpdateNcOutput();
    void LayoutControls();

    // The "If/Then" rows.
    void LoadValidationRows();
    void StoreValidationRows();
    void OnIfThenClicked();
    void OnValidationActionChanged();
    void OnValidationTargetChanged();
    void OnScrapManualEntry();
    void OnRemachiningManualEntry();
    void OnWithinTolManualEntry();

    // The other controls.
    void OnSelectToolClicked();
    void OnMeasurementResultClicked();
    void OnAdditionalInputsClicked();
    void OnToolListItemChanged(NMHDR* header, LRESULT* result);
    void OnSuppressProbeChanged();
    void OnAxisCombinationChanged();
    LRESULT OnPageCommand(WPARAM code, LPARAM value);

    // Members, in their order.
    std::shared_ptr<probing::operation> operation;
    std::shared_ptr<probing::operation> previous_operation;
    bool initialised = false;
    int output_line_count = 10;
    CButton update_button;  // 3539, hidden
    StaticHeader output_header;
    TxtEditCtrlColored output_box;
    StaticHeader parameter_header;
    CStatic suppress_probe_label;  // 1514
    ComboBoxCtrl suppress_probe;   // 1513
    CStatic axis_combination_label;  // 1606
    ComboBoxCtrl axis_combination;   // 1605
    CButton tool_header;  // 1969
    ToolListCtrl tool_list;  // 1987
    CButton result_header;  // 1079
    CycleResultListCtrl result_list;  // 1078
    CButton if_then;  // 1967
    std::array<ValidationRow, 3> validation_rows;
    CStatic parameter_separator, additional_top_separator, additional_bottom_separator;  // 1966, 1654, 1655
    CustomIconMessageButton additional_toggle;  // 1656
    CStatic additional_label;  // 1653
    std::vector<std::unique_ptr<ParameterField>> rows;
    std::unique_ptr<ManualEntryDialog> manual_entry;  // 2035

protected:
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()

private:
    // The layout, then the editor asked to lay itself out again.
    void relayout_and_notify();
    // The list shown and enabled exactly when its header is checked.
    static void set_list_section(CButton& header, CListCtrl& list);
    void on_committed_edit(LPARAM value);
    void on_row_check(LPARAM value);
    void on_manual_entry_accepted(LPARAM value);
    void show_manual_entry(int row, const wchar_t* title);
};
