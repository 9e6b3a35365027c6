// What the small pop-up tab hosts share (an item's editor over its pages): the tab control
// 1272, the pages, the bars 3516 and 3517 and the OK (3523), Cancel (3524) and help (5) icon
// buttons. A host adds its OK, Cancel, help and page requests.
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/paged_panel.h"

#include <afxcmn.h>
#include <afxwin.h>

class TabDialog;

class ModalTabHost : public CDialog {
public:
    static constexpr int ok_id = 3523;
    static constexpr int cancel_id = 3524;
    static constexpr int help_id = 5;

    explicit ModalTabHost(UINT template_id) : CDialog(template_id, nullptr) {}
    ~ModalTabHost() override;

    // 1272 the tab control, 3516 the vertical and 3517 the horizontal bar.
    void DoDataExchange(CDataExchange* exchange) override;
    // The page of the selected tab gets 32941 (lParam -1), then is shown, the others hidden;
    // then the layout.
    void ShowSelectedPage();
    // OK at 0, Cancel at b + int(4), help at the right edge less int(15) + b (each b = int(34)
    // square), then the tab control, the selected page and the bars below them.
    void LayoutControls();
    TabDialog* SelectedPage() const;
    // The command 5 of the help button.
    virtual void OnHelp() = 0;

    CTabCtrl tabs;  // 1272
    toolkit::page_list pages;
    CScrollBar vertical_bar;                // 3516
    CScrollBar horizontal_bar;              // 3517
    CustomIconMessageButton ok_button;      // 3523
    CustomIconMessageButton cancel_button;  // 3524
    CustomIconMessageButton help_button;    // 5

protected:
    // After the base initialisation and with the pages in the list: the three buttons without a
    // frame (PNG 3565, 3566 and 1598), the shared font on the tab control, every page created on
    // the host, hidden; then ShowSelectedPage.
    void CreateHost();

    afx_msg void OnOKButton() { OnOK(); }
    afx_msg void OnCancelButton() { OnCancel(); }
    afx_msg void OnHelpButton() { OnHelp(); }
    afx_msg void OnTabChanging(NMHDR*, LRESULT* result) { *result = 0; }
    afx_msg void OnTabChanged(NMHDR*, LRESULT* result);
    void OnContextMenu(CWnd*, CPoint) override {}
    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT position, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT position, CScrollBar* bar) override;
    // Always handled.
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    DECLARE_MESSAGE_MAP()

private:
    bool laying_out_ = false;
};
