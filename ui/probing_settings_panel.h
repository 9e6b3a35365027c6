// The probing settings panel in the host's function panel: the Preferences and Language pages.
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/tab_dialog.h"

#include <afxcmn.h>
#include <tv_gui_base.h>

#include <memory>
#include <string>
#include <vector>

class ProbingSettingsPanel : public TvDialog {
public:
    static constexpr UINT template_id = 6400;

    ProbingSettingsPanel();
    // Closes the application's pop-up, then deletes the pages.
    ~ProbingSettingsPanel() override;

    // Shows the panel under `title` and waits in the host until it closes; true after OK.
    static bool Run(const std::wstring& title);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    void OnOK() override;
    void OnCancel() override;
    void ShowHelp();
    void ShowSelectedTab();
    void LayoutControls();
    // The page of the selected tab; null when there is none.
    TabDialog* SelectedPage() const;

    CTabCtrl tabs;  // 1599
    std::vector<std::unique_ptr<TabDialog>> pages;
    CScrollBar vertical_bar;    // 1273
    CScrollBar horizontal_bar;  // 1274
    CustomIconMessageButton ok_button;      // 4
    CustomIconMessageButton cancel_button;  // 2
    CustomIconMessageButton help_button;    // 5

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT position, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT position, CScrollBar* bar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnContextMenu(CWnd* window, CPoint point) override {}
    afx_msg LRESULT OnPanelRequest(WPARAM code, LPARAM);
    afx_msg void OnTabChanging(NMHDR* header, LRESULT* result);
    afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void SendToPages(UINT code);
};
