// The base of the paged panels in the host's function panel: the tab control 1599 with its
// pages, the two scroll bars 1273 and 1274, the OK (4), Cancel (2) and Help (5) icon buttons
// along the top, the shared layout and scrolling, and the run of one panel in the host's wait.
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/paged_panel.h"
#include "ui/toolkit/tab_dialog.h"

#include <afxcmn.h>
#include <tv_gui_base.h>

#include <string>

class PagedPanelDialog : public TvDialog {
public:
    explicit PagedPanelDialog(UINT template_id) : TvDialog(template_id, nullptr) {}

    // Places `panel` (owned from here on) in the function panel under `title` and waits for the
    // panel codes of wake_message: 4 "---> Ok" ends with true; 2 "---> Cancel" ends with
    // false; 3 "---> Update default options" waits on; other codes go to OnPanelCode. A wait
    // that answers 1, another answer ("---> Exit") or an event of another kind ("---> !!!")
    // ends with false. Every ending but code 4 calls OnRunEnds, also when something inside
    // the wait throws. Then the event is cleaned, the window destroyed, the function panel
    // emptied and the panel deleted. False at once when the host cannot place it.
    static bool Run(PagedPanelDialog* panel, const std::wstring& title);

    void DoDataExchange(CDataExchange* exchange) override;
    // The OK, Cancel and Help buttons and the dialog metrics for the panel's screen.
    void CreateButtons();
    // OK (0, 0), Cancel (b, 0), Help (W - int(15 s) - b, 0), b = int(34 s), over the parent's
    // size; the tab area below them.
    void LayoutControls();
    TabDialog* SelectedPage() const;
    void SendToPages(UINT code);
    // False, after moving the focus on, while the focus is not on the OK button: so Enter
    // steps through the fields.
    bool FocusOnOk();
    bool AnyPageChanged() const;
    // "Continue_Without_Saving" / "Confirmation" with OK and Cancel; true for OK (also silent).
    static bool ConfirmDiscard();
    static void PostCode(long code);

    CTabCtrl tabs;  // 1599
    toolkit::page_list pages;
    CScrollBar vertical_bar;    // 1273
    CScrollBar horizontal_bar;  // 1274
    CustomIconMessageButton ok_button;      // 4
    CustomIconMessageButton cancel_button;  // 2
    CustomIconMessageButton help_button;    // 5

protected:
    // A panel code other than 2, 3 and 4.
    virtual void OnPanelCode(long code) {}
    // The run ended otherwise than with code 4.
    virtual void OnRunEnds() {}

    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT position, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT position, CScrollBar* bar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnContextMenu(CWnd* window, CPoint point) override {}
    DECLARE_MESSAGE_MAP()

private:
    bool laying_out_ = false;
};
