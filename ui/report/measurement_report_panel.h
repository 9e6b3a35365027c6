// The measurement report panel ("Probing Inspect") in the host's function panel: the
// Measurement Results, Measurement Display, Measurement Report Generation and Report view
// pages. Cancel writes back the result sets the document held when the panel opened.
#pragma once

#include "ui/toolkit/button_panel.h"

#include <string>

class MeasurementReportPanel : public ButtonPanel {
public:
    static constexpr UINT template_id = 5020;

    MeasurementReportPanel();

    // One opening: true when a page asked for a fresh panel (wake 4).
    static bool Run(const std::wstring& title);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // 32948 to the page of the selected tab, 32986 to each page it hides.
    void ShowSelectedPage();
    void OpenHelp();
    // When the panel did not end by OK or Cancel: the pages are closed and the sets written back.
    void WriteBackOnExit();
    void WriteBackResultSets();

    bool closed = false;

protected:
    afx_msg LRESULT OnPageQuery(WPARAM code, LPARAM);
    afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()
};
