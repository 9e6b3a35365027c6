// The measurement report panel ("Probing Inspect") in the host's function panel: the
// Measurement Results, Measurement Display, Measurement Report Generation and Report view
// pages. Cancel writes back the result sets the document held when the panel opened.
#pragma once

#include "ui/toolkit/paged_panel_dialog.h"

#include <string>

class MeasurementReportPanel : public PagedPanelDialog {
public:
    static constexpr UINT template_id = 5020;

    MeasurementReportPanel();
    // Closes the application's pop-up, then deletes the pages.
    ~MeasurementReportPanel() override;

    // One opening: true when a page asked for a fresh panel (code 4).
    static bool Run(const std::wstring& title);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void ShowSelectedPage();
    void OpenHelp();
    // When the panel did not end by OK or Cancel: the pages are closed and the sets written back.
    void WriteBackOnExit();
    void WriteBackResultSets();

    bool closed = false;

protected:
    void OnRunEnds() override { WriteBackOnExit(); }
    afx_msg LRESULT OnPageQuery(WPARAM code, LPARAM);
    afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()
};
