// The panel of the "XML Configuration" command in the host's function panel: the Post and
// Additional Settings pages (and Mill-Turn Settings in mill-turn mode) under a tab control,
// the OK, Cancel, Apply and help buttons above them and the two scroll bars of the pages.
// The pages edit the application's settings record; OK and Apply write it into the post.
#pragma once

#include "ui/toolkit/tab_dialog.h"

#include <afxbutton.h>
#include <afxcmn.h>
#include <tv_gui_base.h>

#include <memory>
#include <vector>

class XMLPanelDialog : public TvDialog {
public:
    static constexpr UINT template_id = 1516;

    XMLPanelDialog();
    // Closes the application's pop-up; the pages go with the panel.
    ~XMLPanelDialog() override;

    BOOL OnInitDialog() override;
    // Binds the template's seven controls; exchanges no values.
    void DoDataExchange(CDataExchange* exchange) override;
    // With the focus on OK: writes the settings into the post and ends the wait with OK; a
    // failed write (the writer shows why) keeps the panel open. Elsewhere the focus moves on.
    void OnOK() override;
    // Ends the wait with Cancel; nothing is written.
    void OnCancel() override;
    // Button 3: writes the settings into the post; the panel stays.
    virtual void Apply();
    // Button 5: the help page of the selected tab (Post 8, Additional Settings 9, Mill-Turn 10).
    virtual void ShowHelp();
    // Shows the page of the selected tab, hides the others, lays out again.
    void ShowSelectedPage();
    // Buttons, tab control, the selected page and the bars in the size of the function panel.
    void UpdateLayout();
    // The page of the selected tab; null when there is none.
    TabDialog* SelectedPage() const;
    // Every page's values read together (TabDialog::CommitPage): before OK and Apply write
    // the post, and when a tab is left.
    void CommitPages();

    CTabCtrl m_tab;  // 1599
    std::vector<std::unique_ptr<TabDialog>> m_pages;
    CScrollBar m_vscroll;  // 1273
    CScrollBar m_hscroll;  // 1274
    CMFCButton m_ok_button;      // 4
    CMFCButton m_cancel_button;  // 2
    CMFCButton m_apply_button;   // 3
    CMFCButton m_help_button;    // 5

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT position, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT position, CScrollBar* bar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnContextMenu(CWnd*, CPoint) override {}
    afx_msg LRESULT OnPanelRequest(WPARAM code, LPARAM);
    afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()
};
