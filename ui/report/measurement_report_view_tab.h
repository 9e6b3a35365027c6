// The report view page of the measurement report panel: a row for every listed PDF report that
// exists, the add button, and the viewer the reports open in.
#pragma once

#include "ui/settings/file_viewer.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"

#include <memory>
#include <string>
#include <vector>

// One report: open and remove buttons, "Name" and "Date" with their values, and a frame.
class ReportListRow {
public:
    ~ReportListRow() { Destroy(); }
    void Create(CWnd& page, const std::wstring& stem, const std::wstring& date, const std::wstring& path, int index);
    void Destroy();
    int Layout(const CRect& area);

    std::wstring path;
    int index = 0;
    CustomIconMessageButton open_button{toolkit::WM_OPEN_REPORT, 0, 0};
    CustomIconMessageButton remove_button{toolkit::WM_REMOVE_REPORT, 0, 0};
    WStaticTransparent name_label, date_label, name_value, date_value;
    CStatic frame;
};

class MeasurementReportViewTab : public TabDialog {
public:
    static constexpr UINT template_id = 5031;
    static constexpr int load_id = 5030;

    MeasurementReportViewTab();
    ~MeasurementReportViewTab() override;
    UINT GetTemplateId() const override { return template_id; }
    BOOL OnInitDialog() override;
    void RebuildReportRows();
    void LayoutControls();
    afx_msg void OnLoadReport();

    StaticHeader header;
    CustomIconMessageButton add_button;
    std::vector<std::unique_ptr<ReportListRow>> rows;
    FileViewerNonModal viewer;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnContextMenu(CWnd*, CPoint) override {}
    afx_msg LRESULT OnPanelMessage(WPARAM code, LPARAM);
    afx_msg LRESULT OnOpenReport(WPARAM, LPARAM index);
    afx_msg LRESULT OnRemoveReport(WPARAM, LPARAM index);
    DECLARE_MESSAGE_MAP()
};
