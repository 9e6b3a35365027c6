// The report generation page of the measurement report panel: the report settings, the result
// set to print, the picture captured from the graphics view, the output rows and printing.
#pragma once

#include "report/report_pages.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolkit/typed_edits.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// One output line: a delete button, "Title" and "Output" with their edits, and a frame.
class ReportOutputRow {
public:
    ~ReportOutputRow() { Destroy(); }
    void Create(CWnd& page, const std::wstring& title, const std::wstring& value, int index);
    void Destroy();
    // Places the controls in the row starting at `area`'s top; answers the row's height.
    int Layout(const CRect& area);
    // The height of every output and report row.
    static int Height();
    probing::report::ReportOutput Texts() const;

    int index = 0;
    CustomIconMessageButton delete_button{toolkit::WM_DELETE_REPORT_OUTPUT, 0, 0};
    WStaticTransparent title_label, output_label;
    TxtEditCtrl title_edit, output_edit;
    CStatic frame;
};

class MeasurementReportGenerationTab : public TabDialog {
public:
    static constexpr UINT template_id = 5025;
    static constexpr int print_id = 5026, logo_id = 5033, add_output_id = 5034, capture_id = 5052,
                         settings_header_id = 5053;

    MeasurementReportGenerationTab();
    ~MeasurementReportGenerationTab() override;
    UINT GetTemplateId() const override { return template_id; }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;

    void LoadReportSettings();
    void FillResultSetList();
    void LayoutControls();
    void DrawCapturePreview();
    // What a print takes from the page.
    probing::report::ReportInput PrintInput() const;

    afx_msg void OnPrint();
    afx_msg void OnAddLogo();
    afx_msg void OnAddOutput();
    afx_msg void OnCapture();

    CustomIconMessageButton print_button;
    StaticHeader settings_header;
    std::array<WStaticTransparent, 8> labels;
    TxtEditCtrl header_edit;
    ComboBoxCtrl report_list;
    CustomIconMessageButton logo_button, capture_button;
    std::array<IntEditCtrl, 4> capture_edits;  // start x, start y, width, height
    CStatic separator;
    StaticHeader outputs_header;
    CustomIconMessageButton add_output_button;
    std::vector<std::unique_ptr<ReportOutputRow>> rows;

    std::wstring logo;
    std::vector<probing::report::ReportOutput> outputs;
    bool capture = false;
    HBITMAP picture = nullptr;
    int capture_x = 200, capture_y = 100, capture_width = 0, capture_height = 0;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd*, CPoint) override {}
    afx_msg LRESULT OnPanelMessage(WPARAM code, LPARAM);
    afx_msg LRESULT OnDeleteOutput(WPARAM, LPARAM index);
    DECLARE_MESSAGE_MAP()

private:
    // The rows' texts, leaving out the row of index `left_out`.
    void CollectRows(int left_out = -1);
    void RecreateRows();
    void ReplacePicture(HBITMAP bitmap);
};
