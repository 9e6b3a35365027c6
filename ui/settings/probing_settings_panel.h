// The probing settings panel in the host's function panel: the Preferences and Language pages.
#pragma once

#include "ui/toolkit/button_panel.h"

#include <string>

class ProbingSettingsPanel : public ButtonPanel {
public:
    static constexpr UINT template_id = 6400;

    ProbingSettingsPanel();

    // Shows the panel under `title` and waits in the host until it closes; true after OK.
    static bool Run(const std::wstring& title);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void ShowHelp();
    void ShowSelectedTab();

protected:
    afx_msg LRESULT OnPanelRequest(WPARAM code, LPARAM);
    afx_msg void OnTabChanging(NMHDR* header, LRESULT* result);
    afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()
};
