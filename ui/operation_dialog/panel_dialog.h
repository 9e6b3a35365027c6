// The operation panel: the frame in the host's function panel in which the user edits one
// probing operation, with its Tool, Cycle and MiscValues pages under a tab control, the OK,
// Cancel, default options and help buttons above them and the two scroll bars of the pages.
#pragma once

#include "ui/toolkit/tab_dialog.h"

#include <afxbutton.h>
#include <afxcmn.h>
#include <tv_gui_base.h>

#include <memory>
#include <string>
#include <vector>

class DefaultOptionsDialog;

class PanelDialog : public TvDialog {
public:
    static constexpr UINT template_id = 1265;

    PanelDialog();
    // Closes the application's pop-up; the pages and the default options dialog go with it.
    ~PanelDialog() override;

    // Button 3: shows the default options dialog and, when it is then visible, refreshes its list.
    virtual void ShowDefaultOptions();
    // Button 5: the help page of the selected tab (Tool 2, Cycle 1, MiscValues 3).
    virtual void OpenHelp();

    BOOL OnInitDialog() override;
    // Binds the template's controls; exchanges no values.
    void DoDataExchange(CDataExchange* exchange) override;
    // Commands 1 and 4, acting only with the focus on OK: saves the manager's current operation
    // and ends the wait with OK. A failed save keeps the panel open with an error box.
    void OnOK() override;
    // Command 2, acting only with the focus on Cancel: ends the wait with Cancel; nothing is saved.
    void OnCancel() override;
    // Shows the page of the selected tab, hides the others, lays out again.
    void ShowSelectedPage();
    // Buttons, tab control, the selected page and the bars in the size of the function panel.
    void UpdateLayout();
    // The page of the selected tab; null when there is none.
    TabDialog* SelectedPage() const;

    CTabCtrl tabs;  // 1272
    std::vector<std::unique_ptr<TabDialog>> pages;  // Tool, Cycle, MiscValues
    CScrollBar vertical_bar;    // 1273
    CScrollBar horizontal_bar;  // 1274
    CMFCButton ok_button;               // 4
    CMFCButton cancel_button;           // 2
    CMFCButton default_options_button;  // 3
    CMFCButton help_button;             // 5
    std::unique_ptr<DefaultOptionsDialog> default_options;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT position, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT position, CScrollBar* bar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnContextMenu(CWnd*, CPoint) override {}
    afx_msg LRESULT OnPanelRequest(WPARAM code, LPARAM);
    afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    // Clears the host marks of the geometry of every cycle of the current probing operation.
    void unhighlight_operation_geometry();
    bool laying_out_ = false;
};

// Shows the operation panel under `title` in the host's function panel and waits in the host
// until OK (true), Cancel or another end of the wait (false); then tears it down.
bool run_operation_panel(const std::wstring& title);
