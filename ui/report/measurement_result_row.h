// One result of the measurement display page: its texts, tolerance edits, Display check and
// colour band, built from a result entry {"header", "data"}.
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/typed_edits.h"

#include <memory>
#include <string>

namespace Json {
class Value;
}

class MeasurementResultRow {
public:
    struct Windows : toolkit::pooled {
        WStaticTransparent operation_label, operation_value, deviation_label, deviation_value;
        WStaticTransparent measured_label, measured_value, dimensions_label, dimensions_value;
        WStaticTransparent upper_label, lower_label, display_label;
        RealEditCtrl upper_edit, lower_edit;
        CheckButtonCtrl display_check;
        StaticBox frame_box, colour_box, inner_box;
    };

    MeasurementResultRow() = default;
    MeasurementResultRow(MeasurementResultRow&& other) noexcept;
    MeasurementResultRow& operator=(MeasurementResultRow&& other) noexcept;
    MeasurementResultRow(const MeasurementResultRow&) = delete;
    MeasurementResultRow& operator=(const MeasurementResultRow&) = delete;

    // The row of a result entry, read in place (null: a result element without data).
    bool CreateForEntry(CWnd& tab, const Json::Value* entry);
    // Places the row at the reference's top; its height.
    int Layout(const CRect& reference);
    void Show();
    void Hide();
    void DoDataExchange(CDataExchange* exchange);
    static int Height();

    int top = -1;
    int cut_number = -1;
    std::wstring guid;
    bool warning = false;
    bool within = true;
    bool over = true;
    bool has_tolerance = true;
    double nominal = 0.0;
    // The result's tolerances as the row was built with them, under their keys
    // ("upper_tolerance", "lower_tolerance").
    double upper_tolerance = 0.0, lower_tolerance = 0.0;
    double tolerance(const std::string& key) const { return key == "upper_tolerance" ? upper_tolerance : lower_tolerance; }
    std::unique_ptr<Windows> windows;
};
