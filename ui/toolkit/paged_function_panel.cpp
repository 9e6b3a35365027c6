#include "ui/toolkit/paged_function_panel.h"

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

int paged_function_panel_scaled(int n) { return DialogLayout::Scaled(n); }

}  // namespace

PagedFunctionPanel::PagedFunctionPanel(UINT template_id) : TvDialog(template_id, nullptr) {}

PagedFunctionPanel::~PagedFunctionPanel() {
    if (ProbingApplication* app = probing_app()) app->close_info_popup();
    pages.clear();
}

BEGIN_MESSAGE_MAP(PagedFunctionPanel, TvDialog)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_PANEL_REQUEST, &PagedFunctionPanel::OnPanelRequest)
    ON_NOTIFY(TCN_SELCHANGING, 1599, &PagedFunctionPanel::OnTabChanging)
    ON_NOTIFY(TCN_SELCHANGE, 1599, &PagedFunctionPanel::OnTabChanged)
    ON_BN_CLICKED(4, &PagedFunctionPanel::OnOK)
    ON_BN_CLICKED(5, &PagedFunctionPanel::OnHelpButton)
END_MESSAGE_MAP()

bool PagedFunctionPanel::Run(PagedFunctionPanel* panel, const std::wstring& title) {
    if (!CreateInFunctionPnl(panel, title)) {
        delete panel;
        return false;
    }
    TvEvent event;
    // Torn down also when something inside the wait throws.
    struct teardown {
        PagedFunctionPanel* panel;
        TvEvent& event;
        ~teardown() {
            CleanEvent(&event);
            panel->DestroyWindow();
            DestroyInFunctionPnl();
            delete panel;
        }
    } closing{panel, event};
    bool picked = false;
    for (;;) {
        const int answer = get_event(L"*", &event, event_wake, 0, 0, &picked, nullptr);
        if (answer != 0) {
            if (answer != 1) utility::write_log(L"---> Exit\n");
            return false;
        }
        if (event.type != event_wake) {
            utility::write_log(L"---> !!!\n");
            return false;
        }
        switch (event.value) {
        case 4: utility::write_log(L"---> Ok\n"); return true;
        case 2: utility::write_log(L"---> Cancel\n"); return false;
        case 3: utility::write_log(L"---> Update default options\n"); break;
        case toolkit::wake_child_closed:
            if (TabDialog* shown = toolkit::show_selected_page(panel->tabs, panel->pages))
                shown->SendMessage(WM_PAGE_COMMAND, toolkit::code_refresh_all, -1);
            panel->LayoutControls();
            break;
        default: break;
        }
    }
}

void PagedFunctionPanel::DoDataExchange(CDataExchange* exchange) {
    TvDialog::DoDataExchange(exchange);
    DDX_Control(exchange, 1599, tabs);
    DDX_Control(exchange, 1273, vertical_bar);
    DDX_Control(exchange, 1274, horizontal_bar);
}

BOOL PagedFunctionPanel::OnInitDialog() {
    TvDialog::OnInitDialog();
    CustomIconMessageButton::CreateIconButton(ok_button, 3565, false, this, 4);
    CustomIconMessageButton::CreateIconButton(cancel_button, 3566, false, this, 2);
    CustomIconMessageButton::CreateIconButton(help_button, 1598, false, this, 5);
    {
        CClientDC dc(this);
        dialog_metrics().set_dpi(dc.GetDeviceCaps(LOGPIXELSX));
    }
    toolkit::give_shared_font(*this);
    AddPages();
    toolkit::give_shared_font(tabs);
    toolkit::create_pages(tabs, pages, *this);
    ShowSelectedTab();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

TabDialog* PagedFunctionPanel::SelectedPage() const { return toolkit::selected_page(tabs, pages); }

void PagedFunctionPanel::ShowSelectedTab() {
    if (TabDialog* shown = toolkit::show_selected_page(tabs, pages))
        shown->SendMessage(WM_PAGE_COMMAND, toolkit::code_page_shown_other, -1);
    LayoutControls();
}

void PagedFunctionPanel::OnSize(UINT type, int cx, int cy) {
    LayoutControls();
    TvDialog::OnSize(type, cx, cy);
}

void PagedFunctionPanel::LayoutControls() {
    CWnd* parent = GetParent();
    if (laying_out_ || !parent || !tabs.m_hWnd || !ok_button.m_hWnd) return;
    laying_out_ = true;
    const auto t = paged_function_panel_scaled;
    CRect outer;
    parent->GetWindowRect(&outer);
    const int W = outer.Width(), H = outer.Height();
    MoveWindow(0, 0, W, H);
    ok_button.MoveWindow(0, 0, t(34), t(34));
    cancel_button.MoveWindow(t(34), 0, t(34), t(34));
    help_button.MoveWindow(W - t(15) - t(34), 0, t(34), t(34));
    toolkit::layout_paged_area(W, H, t(34), tabs, SelectedPage(), horizontal_bar, vertical_bar);
    laying_out_ = false;
}

void PagedFunctionPanel::OnHScroll(UINT code, UINT position, CScrollBar* bar) {
    toolkit::scroll_page_by_bar(SelectedPage(), horizontal_bar, false, code, position);
    TvDialog::OnHScroll(code, position, bar);
}

void PagedFunctionPanel::OnVScroll(UINT code, UINT position, CScrollBar* bar) {
    toolkit::scroll_page_by_bar(SelectedPage(), vertical_bar, true, code, position);
    TvDialog::OnVScroll(code, position, bar);
}

BOOL PagedFunctionPanel::OnMouseWheel(UINT, short delta, CPoint point) {
    toolkit::scroll_page_by_wheel(SelectedPage(), vertical_bar, delta, point);
    return TRUE;
}

LRESULT PagedFunctionPanel::OnPanelRequest(WPARAM code, LPARAM) {
    if (code == toolkit::code_extent_changed) LayoutControls();
    if (code == toolkit::code_allow_page_change) page_change_allowed = true;
    if (code == toolkit::code_refresh_all) SendToPages(toolkit::code_refresh_all);
    return 0;
}

void PagedFunctionPanel::OnTabChanging(NMHDR*, LRESULT* result) { *result = page_change_allowed ? 0 : 1; }

void PagedFunctionPanel::OnTabChanged(NMHDR*, LRESULT* result) {
    ShowSelectedTab();
    *result = 0;
}

void PagedFunctionPanel::SendToPages(UINT code) {
    for (const auto& page : pages)
        if (page->m_hWnd) page->SendMessage(WM_PAGE_COMMAND, code, -1);
}

bool PagedFunctionPanel::FocusIsOnOk() {
    if (::GetFocus() == ok_button.m_hWnd) return true;
    SendMessage(WM_NEXTDLGCTL, 0, 0);
    return false;
}

bool toolkit::may_drop_changes(const page_list& pages) {
    const bool changed = std::any_of(pages.begin(), pages.end(), [](const auto& page) { return page->changed; });
    return !changed || show_message_box(probing::translate(L"Confirmation"), probing::translate(L"Continue_Without_Saving"),
                                        MB_OKCANCEL | MB_ICONERROR) == IDOK;
}

bool PagedFunctionPanel::MayDropChanges() const { return toolkit::may_drop_changes(pages); }

void PagedFunctionPanel::PostClosing(long code) {
    PostThreadMessageW(GetCurrentThreadId(), wake_message, 3, 0);
    PostThreadMessageW(GetCurrentThreadId(), wake_message, static_cast<WPARAM>(code), 0);
}
