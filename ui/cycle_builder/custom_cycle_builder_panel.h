// The custom cycle builder in the host's function panel: the Base Settings and Cycles pages
// under a tab control, with OK, Cancel and Help above them.
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/tab_dialog.h"

#include <afxcmn.h>
#include <tv_gui_base.h>

#include <memory>
#include <vector>

class CustomCycleBuilderPanel : public TvDialog {
public:
    CustomCycleBuilderPanel();
    // Closes the application's pop-up first, then the buttons, the bars and the pages.
    ~CustomCycleBuilderPanel() override;

    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    // With the focus elsewhere only moves the focus on; else saves the builder definition
    // (a failed write shows its box and keeps the builder open) and posts wake 3, then 4.
    void OnOK() override;
    // Asks first when a page changed; then posts wake 3, then 2.
    void OnCancel() override;
    virtual void OnHelp();
    void ShowSelectedPage();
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
    bool definition_present = false;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT position, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT position, CScrollBar* bar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnContextMenu(CWnd*, CPoint) override {}
    afx_msg LRESULT OnQueryParent(WPARAM code, LPARAM);
    afx_msg void OnTabSelChanging(NMHDR* header, LRESULT* result);
    afx_msg void OnTabSelChange(NMHDR* header, LRESULT* result);
    afx_msg void OnHelpCommand() { OnHelp(); }
    DECLARE_MESSAGE_MAP()
};
