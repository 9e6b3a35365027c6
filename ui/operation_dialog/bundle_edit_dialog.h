// The bulk edit window: copies chosen parameter values, the enabled results and the custom
// outputs of the current cycle to the cycles the user marks. Its result and custom output lists
// edit the current cycle in place, so every refresh takes a snapshot of both, which Cancel (and
// Update with a box off or the current cycle unmarked) puts back. The Cycle page creates it
// once, hidden, owns it and refreshes it with RefreshContents.
#pragma once

#include "ui/operation_dialog/bundle_edit_param_dialog.h"
#include "ui/operation_dialog/cycle_custom_log_list_ctrl.h"
#include "ui/operation_dialog/cycle_result_list_ctrl.h"
#include "ui/operation_dialog/geometry_list_ctrl.h"
#include "ui/operation_dialog/resizable_help_dialog.h"
#include "utility/variant.h"

#include <afxbutton.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

class BundleEditDialog : public ResizableHelpDialog {
public:
    enum { IDD = 1700 };
    static constexpr UINT update_id = 4;
    static constexpr UINT cycle_list_id = 1515;
    static constexpr UINT results_box_id = 1079;
    static constexpr UINT result_list_id = 1078;
    static constexpr UINT outputs_box_id = 2080;
    static constexpr UINT output_list_id = 2081;
    static constexpr UINT separator_id = 1966;

    // What the snapshot keeps of a result of the current cycle.
    struct result_state {
        std::wstring key;
        bool enabled;
        utility::variant value;
    };

    BundleEditDialog();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    // Update: the switched-on rows, and with their boxes checked the current cycle's results and
    // custom outputs, to the marked cycles; then WM_PAGE_COMMAND code_bulk_edit_applied / 0 to
    // the owner, and hidden.
    void OnOK() override;
    // The snapshots put back, hidden.
    void OnCancel() override;
    // The cycle list, the parameter values, both snapshots, the result and custom output lists
    // and the layout anew, in that order.
    void RefreshContents();
    // Every result of the current cycle: its key, enabled flag and value.
    void SnapshotResults();
    // The snapshot's flags and values back into the current cycle, whose enabled results are
    // then registered with the variable registry and whose others are dropped from it.
    void RestoreResults();
    void SnapshotCustomOutputs();
    void RestoreCustomOutputs();
    void UpdateLayout();

    CMFCButton update_button;  // 4
    CMFCButton cancel_button;  // 2
    std::shared_ptr<probing::operation> operation;
    GeometryListCtrl cycle_list;
    BundleEditParamDialog parameter_page;
    CButton results_box;  // "Bundle Edit MeasurementResult"
    CycleResultListCtrl result_list;
    CButton outputs_box;  // "Bundle Edit Custom Outputs"
    CycleCustomLogListCtrl output_list;
    std::array<CStatic, 3> separators;
    std::vector<result_state> results_snapshot;
    std::vector<std::wstring> custom_outputs_snapshot;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()
};
