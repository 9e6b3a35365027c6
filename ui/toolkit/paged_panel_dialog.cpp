/*
 * Runs one paged panel from placement to teardown and keeps its controls fitted to the host's
 * window. Run blocks in a loop on the host's events, and PostCode feeds that loop through the
 * thread's message queue, so a handler ends the panel by posting a code and returning. Size
 * messages lead to LayoutControls, while scroll bar and wheel messages go to the selected page
 * through the toolkit's helpers. CreateButtons has to come before the first useful layout, which
 * does nothing until the tab control and the OK button have windows.
 */
#include "ui/toolkit/paged_panel_dialog.h"

#include "app/application.h"
#include "app/debug_log.h"
#include "app/dialog_metrics.h"
#include "app/translator.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"

#include <torvane/event.h>
#include <torvane/function_panel.h>

#include <algorithm>

namespace {

int paged_panel_scaled(int n) { return DialogLayout::Scaled(n); }

}  // namespace

BEGIN_MESSAGE_MAP(PagedPanelDialog, TvDialog)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

bool PagedPanelDialog::Run(PagedPanelDialog* panel, const std::wstring& title) {
    // The guard below does not exist yet on this path, so the panel is deleted by hand.
    if (!CreateInFunctionPnl(panel, title)) {
        delete panel;
        return false;
    }
    TvEvent event;
    // Its destructor runs on each way out after this point, a rethrow included. The window is
    // destroyed before the delete because DestroyWindow still needs the object.
    struct teardown {
        PagedPanelDialog* panel;
        TvEvent& event;
        ~teardown() {
            CleanEvent(&event);
            panel->DestroyWindow();
            DestroyInFunctionPnl();
            delete panel;
        }
    } closing{panel, event};
    bool result = false;
    bool picked = false;
    try {
        for (bool waiting = true; waiting;) {
            const int answer = get_event(L"*", &event, event_wake, 0, 0, &picked, nullptr);
            if (answer != 0) {
                if (answer != 1) utility::write_log(L"---> Exit\n");
                // OnRunEnds comes before the guard's teardown, so an override still finds the
                // panel and its window in place.
                panel->OnRunEnds();
                break;
            }
            if (event.type != event_wake) {
                utility::write_log(L"---> !!!\n");
                panel->OnRunEnds();
                break;
            }
            switch (event.value) {
            case 4:
                utility::write_log(L"---> Ok\n");
                result = true;
                waiting = false;
                break;
            case 2:
                utility::write_log(L"---> Cancel\n");
                panel->OnRunEnds();
                waiting = false;
                break;
            // Only logged: waiting stays true and the loop takes the next event.
            case 3: utility::write_log(L"---> Update default options\n"); break;
            default: panel->OnPanelCode(event.value); break;
            }
        }
    } catch (...) {
        // Covers a throw from the wait or from OnPanelCode; the rethrow then sets off the guard.
        panel->OnRunEnds();
        throw;
    }
    return result;
}

void PagedPanelDialog::DoDataExchange(CDataExchange* exchange) {
    TvDialog::DoDataExchange(exchange);
    DDX_Control(exchange, 1599, tabs);
    DDX_Control(exchange, 1273, vertical_bar);
    DDX_Control(exchange, 1274, horizontal_bar);
}

void PagedPanelDialog::CreateButtons() {
    // The last argument is the button's panel code. 4 and 2 have their own cases in Run, while a 5
    // arriving there falls to OnPanelCode.
    CustomIconMessageButton::CreateIconButton(ok_button, 3565, false, this, 4);
    CustomIconMessageButton::CreateIconButton(cancel_button, 3566, false, this, 2);
    CustomIconMessageButton::CreateIconButton(help_button, 1598, false, this, 5);
    CClientDC dc(this);
    dialog_metrics().set_dpi(dc.GetDeviceCaps(LOGPIXELSX));
}

void PagedPanelDialog::LayoutControls() {
    CWnd* parent = GetParent();
    // MoveWindow below sends WM_SIZE, and OnSize calls this method again; laying_out_ stops that
    // recursion. The handle tests cover size messages that arrive before the controls are made.
    if (laying_out_ || !parent || !tabs.m_hWnd || !ok_button.m_hWnd) return;
    laying_out_ = true;
    const auto t = paged_panel_scaled;
    CRect outer;
    parent->GetWindowRect(&outer);
    // With a scale of 1.5 and W = 600, b is 51 and t(15) is 22, so Help starts at 600 - 22 - 51 =
    // 527.
    const int W = outer.Width(), H = outer.Height(), b = t(34);
    MoveWindow(0, 0, W, H);
    ok_button.MoveWindow(0, 0, b, b);
    cancel_button.MoveWindow(b, 0, b, b);
    help_button.MoveWindow(W - t(15) - b, 0, b, b);
    toolkit::layout_paged_area(W, H, b, tabs, SelectedPage(), horizontal_bar, vertical_bar);
    laying_out_ = false;
}

TabDialog* PagedPanelDialog::SelectedPage() const { return toolkit::selected_page(tabs, pages); }

void PagedPanelDialog::SendToPages(UINT code) {
    // Sent, not posted: each page has handled the code when this returns. Pages without a window
    // are skipped.
    for (const auto& page : pages)
        if (page->m_hWnd) page->SendMessage(WM_PAGE_COMMAND, code, -1);
}

bool PagedPanelDialog::FocusOnOk() {
    if (::GetFocus() == ok_button.m_hWnd) return true;
    SendMessage(WM_NEXTDLGCTL, 0, 0);
    return false;
}

bool PagedPanelDialog::AnyPageChanged() const {
    return std::any_of(pages.begin(), pages.end(), [](const auto& page) { return page->changed; });
}

bool PagedPanelDialog::ConfirmDiscard() {
    return show_message_box(probing::translate(L"Confirmation"), probing::translate(L"Continue_Without_Saving"),
                            MB_OKCANCEL | MB_ICONERROR) == IDOK;
}

void PagedPanelDialog::PostCode(long code) {
    // The message goes to the calling thread's own queue, so call this on the thread that waits in
    // Run.
    PostThreadMessageW(GetCurrentThreadId(), wake_message, static_cast<WPARAM>(code), 0);
}

void PagedPanelDialog::OnSize(UINT type, int cx, int cy) {
    LayoutControls();
    TvDialog::OnSize(type, cx, cy);
}

void PagedPanelDialog::OnHScroll(UINT code, UINT position, CScrollBar* bar) {
    toolkit::scroll_page_by_bar(SelectedPage(), horizontal_bar, false, code, position);
    TvDialog::OnHScroll(code, position, bar);
}

void PagedPanelDialog::OnVScroll(UINT code, UINT position, CScrollBar* bar) {
    toolkit::scroll_page_by_bar(SelectedPage(), vertical_bar, true, code, position);
    TvDialog::OnVScroll(code, position, bar);
}

BOOL PagedPanelDialog::OnMouseWheel(UINT flags, short delta, CPoint point) {
    toolkit::scroll_page_by_wheel(SelectedPage(), vertical_bar, delta, point);
    return TRUE;
}
