// The base of the panels that run in the host's function panel with their pages under a tab
// control: the wait with its endings and the 32984 wake, the three icon buttons and their
// places, the layout, the scroll bars, the wheel and the question before changes are dropped.
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/paged_panel.h"
#include "ui/toolkit/tab_dialog.h"

#include <afxcmn.h>
#include <tv_gui_base.h>

#include <string>

namespace toolkit {
// The question before changes are dropped ("Continue_Without_Saving"), asked only while a page
// is changed; true to go on (also when the application is silent).
bool may_drop_changes(const page_list& pages);
}  // namespace toolkit

class PagedFunctionPanel : public TvDialog {
public:
    // The template holds the tab control 1599 and the bars 1273 (vertical) and 1274.
    explicit PagedFunctionPanel(UINT template_id);
    // Closes the application's pop-up, then deletes the pages.
    ~PagedFunctionPanel() override;

    // Shows `panel` in the function panel under `title`, waits in the host until it closes and
    // deletes it, also when something inside the wait throws; true after OK. A refused function
    // panel deletes it at once.
    static bool Run(PagedFunctionPanel* panel, const std::wstring& title);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    // Button 5.
    virtual void ShowHelp() = 0;
    // Shows the page of the selected tab, sends it 32919 with 32948 and lays out.
    void ShowSelectedTab();
    void LayoutControls();
    // The page of the selected tab; null when there is none.
    TabDialog* SelectedPage() const;

    CTabCtrl tabs;  // 1599
    toolkit::page_list pages;
    CScrollBar vertical_bar;    // 1273
    CScrollBar horizontal_bar;  // 1274
    CustomIconMessageButton ok_button;      // 4
    CustomIconMessageButton cancel_button;  // 2
    CustomIconMessageButton help_button;    // 5
    // While false the tab control keeps its page; 32918 with 32930 sets it.
    bool page_change_allowed = true;

protected:
    // Appends the panel's pages to `pages`, in tab order.
    virtual void AddPages() = 0;
    // OK's focus rule: true when the focus is on the OK button, else the focus moves on.
    bool FocusIsOnOk();
    // Cancel's question, asked only while a page is changed; true to go on.
    bool MayDropChanges() const;
    // Ends the wait: 3, then `code`.
    static void PostClosing(long code);
    void SendToPages(UINT code);

    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT position, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT position, CScrollBar* bar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnContextMenu(CWnd* window, CPoint point) override {}
    afx_msg LRESULT OnPanelRequest(WPARAM code, LPARAM);
    afx_msg void OnTabChanging(NMHDR* header, LRESULT* result);
    afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnHelpButton() { ShowHelp(); }
    DECLARE_MESSAGE_MAP()

private:
    bool laying_out_ = false;
};
