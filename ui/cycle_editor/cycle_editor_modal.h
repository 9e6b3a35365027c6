// The cycle editor: a pop-up over the builder with nine pages under a tab control, all working
// on the application's edited cycle; OK writes it back into the builder definition.
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/paged_panel.h"

#include <afxcmn.h>
#include <afxwin.h>

namespace Json {
class Value;
}

class CycleEditorModal : public CDialog {
public:
    CycleEditorModal();
    ~CycleEditorModal() override;

    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    // The cycle becomes the edited cycle and the title its name; every page cleared, then
    // cleared and loaded; the selected page shown; the owner disabled. The caller shows the window.
    void Open(const Json::Value& cycle);
    // 33118 then 32941, page by page.
    void RefreshAllPages();
    // The page of the selected tab gets 32948 and is shown, the others hidden; then the layout.
    void ShowSelectedTab();
    void LayoutControls();
    // Every page saves; a refused save keeps the editor open. Else the cycle into the builder
    // definition (its common parameters carried over), the owner enabled, 32918/32941 posted to
    // the notify window, the preview's operations deleted, hidden.
    void OnOK() override;
    // Asks while a page changed; then the owner enabled, the edited cycle null, hidden.
    void OnCancel() override;
    void OnHelp();
    // The window disabled while the editor is shown: the top-level window above its parent.
    CWnd* OwnerWindow() const;
    void SetNotifyWindow(CWnd* window) { notify_window = window; }
    TabDialog* SelectedPage() const;

    CTabCtrl tabs;  // 1272
    toolkit::page_list pages;
    CScrollBar vertical_bar;                // 3516
    CScrollBar horizontal_bar;              // 3517
    CustomIconMessageButton ok_button;      // 3523
    CustomIconMessageButton cancel_button;  // 3524
    CustomIconMessageButton help_button;    // 5
    int last_tab = 0;
    CWnd* notify_window = nullptr;

protected:
    afx_msg void OnOKCommand() { OnOK(); }
    afx_msg void OnCancelCommand() { OnCancel(); }
    afx_msg void OnHelpCommand() { OnHelp(); }
    afx_msg void OnTabChanging(NMHDR*, LRESULT* result) { *result = 0; }
    afx_msg void OnTabChanged(NMHDR*, LRESULT* result);
    afx_msg LRESULT OnPageRequest(WPARAM code, LPARAM argument);
    void OnContextMenu(CWnd*, CPoint) override {}
    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT position, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT position, CScrollBar* bar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    DECLARE_MESSAGE_MAP()
};
