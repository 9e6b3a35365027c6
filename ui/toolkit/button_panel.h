// The base of the panels in the host's function panel that show OK, Cancel and Help above a
// tab control of pages with two scroll bars (template controls 1599, 1273 and 1274).
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/tab_dialog.h"

#include <afxcmn.h>
#include <tv_gui_base.h>

#include <memory>
#include <vector>

class ButtonPanel : public TvDialog {
public:
    explicit ButtonPanel(UINT template_id) : TvDialog(template_id, nullptr) {}
    // Closes the application's pop-up, then the buttons, the bars, the pages and the tab control.
    ~ButtonPanel() override;

    void DoDataExchange(CDataExchange* exchange) override;
    // Over its parent's window rectangle: the buttons, the tab control, the selected page and
    // the bars.
    void LayoutControls();
    // The page of the selected tab; null when there is none.
    TabDialog* SelectedPage() const;

    CTabCtrl tabs;  // 1599
    std::vector<std::unique_ptr<TabDialog>> pages;
    CScrollBar vertical_bar;                // 1273
    CScrollBar horizontal_bar;              // 1274
    CustomIconMessageButton ok_button;      // 4
    CustomIconMessageButton cancel_button;  // 2
    CustomIconMessageButton help_button;    // 5

protected:
    // The host dialog's initialisation, the three borderless buttons, the dpi of the panel's
    // device context, the shared font; then `pages` in their order under the tabs, hidden.
    void InitPanel(std::vector<std::unique_ptr<TabDialog>> new_pages);
    // Shows the page of the selected tab, sends it `shown_code` and lays the panel out.
    void ShowSelectedPage(UINT shown_code);
    // Sends WM_PAGE_COMMAND (code, -1) to every page, in order.
    void SendToPages(UINT code);

    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT position, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT position, CScrollBar* bar) override;
    // Not passed on to the host dialog.
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    // No menu, not passed on.
    void OnContextMenu(CWnd*, CPoint) override {}
    DECLARE_MESSAGE_MAP()
};
