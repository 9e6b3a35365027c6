// The probing settings panel in the host's function panel: the Preferences and Language pages.
#pragma once

#include "ui/toolkit/paged_panel_dialog.h"

#include <string>

class ProbingSettingsPanel : public PagedPanelDialog {
public:
    static constexpr UINT template_id = 6400;

    ProbingSettingsPanel();
    // Closes the application's pop-up, then deletes the pages.
    ~ProbingSettingsPanel() override;

    // Shows the panel under `title` and waits in the host until it closes; true after OK.
    static bool Run(const std::wstring& title);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void ShowHelp();
    void ShowSelectedTab();

protected:
    // A child window of a page closed: the shown page refreshes and the panel lays out again.
    void OnPanelCode(long code) override;
    afx_msg LRESULT OnPanelRequest(WPARAM code, LPARAM);
    afx_msg void OnTabChanging(NMHDR* header, LRESULT* result);
    afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()
};
