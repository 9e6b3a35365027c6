// The custom output editor in the host's function panel: the list of custom outputs, written
// into the post processor file on OK.
#pragma once

#include "ui/toolkit/button_panel.h"

#include <string>

struct ProbingAppSettings;

class CustomLogPanel : public ButtonPanel {
public:
    static constexpr UINT template_id = 5000;

    CustomLogPanel();

    // Shows the panel under `title` and waits in the host until it closes; true after OK.
    static bool Run(const std::wstring& title);

    BOOL OnInitDialog() override;
    // With the focus on OK: writes the working list into the post; a failed write keeps the
    // panel open.
    void OnOK() override;
    // Asks first while the page is changed.
    void OnCancel() override;
    void ShowHelp();
    // Shows the page of the selected tab with `shown_code` and lays out.
    void ShowSelectedTab(UINT shown_code);

    // While false the tab control keeps its page; 32918 with 32930 sets it.
    bool page_change_allowed = false;

protected:
    // One box naming what the post's custom output section holds that the editor cannot take
    // (kept as it stands); none when it holds nothing such.
    static void ShowUnreadEntries(const ProbingAppSettings& settings);
    afx_msg LRESULT OnPanelRequest(WPARAM code, LPARAM);
    afx_msg void OnTabChanging(NMHDR* header, LRESULT* result);
    afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()
};
