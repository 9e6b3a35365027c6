// The custom cycle builder in the host's function panel: the Base Settings and Cycles pages
// under a tab control, with OK, Cancel and Help above them.
#pragma once

#include "ui/toolkit/button_panel.h"

class CustomCycleBuilderPanel : public ButtonPanel {
public:
    CustomCycleBuilderPanel();

    BOOL OnInitDialog() override;
    // With the focus elsewhere only moves the focus on; else saves the builder definition
    // (a failed write shows its box and keeps the builder open) and posts wake 3, then 4.
    void OnOK() override;
    // Asks first when a page changed; then posts wake 3, then 2.
    void OnCancel() override;
    virtual void OnHelp();
    void ShowSelectedPage();

    bool definition_present = false;

protected:
    afx_msg LRESULT OnQueryParent(WPARAM code, LPARAM);
    afx_msg void OnTabSelChanging(NMHDR* header, LRESULT* result);
    afx_msg void OnTabSelChange(NMHDR* header, LRESULT* result);
    afx_msg void OnHelpCommand() { OnHelp(); }
    DECLARE_MESSAGE_MAP()
};
