// One probing operation of the measurement display page: its name, number, counts, swatch,
// tolerance edits and Display check, with its results below it while expanded.
#pragma once

#include "ui/report/measurement_result_row.h"

#include <memory>
#include <string>
#include <vector>

class MeasurementOperationRow {
public:
    struct Windows : toolkit::pooled {
        WStaticTransparent cycle_label, cycle_value, number_label, number_value;
        WStaticTransparent count_label, count_value, out_label, out_value;
        WStaticTransparent upper_label, lower_label, display_label;
        ExpandMenuButton expand_button;
        StaticBox frame_box, swatch;
        RealEditCtrl upper_edit, lower_edit;
        CheckButtonCtrl display_check;
    };

    MeasurementOperationRow() = default;
    MeasurementOperationRow(MeasurementOperationRow&& other) noexcept;
    MeasurementOperationRow& operator=(MeasurementOperationRow&& other) noexcept;
    MeasurementOperationRow(const MeasurementOperationRow&) = delete;
    MeasurementOperationRow& operator=(const MeasurementOperationRow&) = delete;

    // `element` is one element of the operation view: {"op_id", "data", "global", ...}.
    bool Create(CWnd& tab, const std::wstring& name, int operation_number, const Json::Value& element, int index);
    // The same for the operation `op_id` with its result entries read in place (null: a result
    // element without data) and the set's "global" records.
    bool CreateForEntries(CWnd& tab, const std::wstring& name, int operation_number, int op_id, const Json::Value& global,
                          const std::vector<const Json::Value*>& entries, int index);
    // Places the row and, when expanded, its results; its height.
    int Layout(const CRect& reference);
    void DoDataExchange(CDataExchange* exchange);
    void SetAllChecks(bool state);
    bool expanded() const { return windows && windows->expand_button.expanded; }

    // Each clears every result's Display check, checks the selected ones again and gives
    // their GUIDs in result order.
    std::vector<std::wstring> SelectGreen();
    std::vector<std::wstring> SelectYellow();
    std::vector<std::wstring> SelectRed();
    std::vector<std::wstring> SelectBlue();
    std::vector<std::wstring> SelectGrey();
    static int CollapsedHeight();

    int top = -1;
    std::wstring key;
    // The operation's tolerances as the row was built with them, under their keys
    // ("upper_tolerance", "lower_tolerance").
    double upper_tolerance = 0.0, lower_tolerance = 0.0;
    double tolerance(const std::string& key) const { return key == "upper_tolerance" ? upper_tolerance : lower_tolerance; }
    std::unique_ptr<Windows> windows;
    std::vector<MeasurementResultRow> results;

private:
    template <class Selected>
    std::vector<std::wstring> select(Selected selected);
};
