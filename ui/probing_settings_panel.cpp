#include "ui/probing_settings_panel.h"

#include "app/application.h"
#include "app/browser.h"
#include "app/debug_log.h"
#include "app/dialog_metrics.h"
#include "app/folders.h"
#include "app/translator.h"
#include "ui/general_settings_tab.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/paged_panel.h"
#include "ui/translation_tab.h"

#include <torvane/event.h>
#include <torvane/function_panel.h>

#include <algorithm>

namespace {

int t(int n) { return DialogLayout::Scaled(n); }

}  // namespace

ProbingSettingsPanel::ProbingSettingsPanel() : TvDialog(template_id, nullptr) {}

ProbingSettingsPanel::~ProbingSettingsPanel() {
    if (ProbingApplication* app = probing_app()) app->close_info_popup();
    pages.clear();
}

BEGIN_MESSAGE_MAP(ProbingSettingsPanel, TvDialog)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_PANEL_REQUEST, &ProbingSettingsPanel::OnPanelRequest)
    ON_NOTIFY(TCN_SELCHANGING, 1599, &ProbingSettingsPanel::OnTabChanging)
    ON_NOTIFY(TCN_SELCHANGE, 1599, &ProbingSettingsPanel::OnTabChanged)
    ON_BN_CLICKED(4, &ProbingSettingsPanel::OnOK)
    ON_BN_CLICKED(5, &ProbingSettingsPanel::ShowHelp)
END_MESSAGE_MAP()

bool ProbingSettingsPanel::Run(const std::wstring& title) {
    auto* panel = new ProbingSettingsPanel;
    if (!CreateInFunctionPnl(panel, title)) {
        delete panel;
        return false;
    }
    // Torn down also when something inside the wait throws.
    struct teardown {
        ProbingSettingsPanel* panel;
        ~teardown() {
            panel->DestroyWindow();
            DestroyInFunctionPnl();
            delete panel;
        }
    } closing{panel};
    bool result = false;
    TvEvent event;
    bool picked = false;
    for (bool waiting = true; waiting;) {
        const int answer = get_event(L"*", &event, event_wake, 0, 0, &picked, nullptr);
        if (answer != 0) {
            if (answer != 1) utility::write_log(L"---> Exit\n");
            break;
        }
        if (event.type != event_wake) {
            utility::write_log(L"---> !!!\n");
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
            waiting = false;
            break;
        case 3: utility::write_log(L"---> Update default options\n"); break;
        case toolkit::wake_child_closed:
            if (TabDialog* shown = toolkit::show_selected_page(panel->tabs, panel->pages))
                shown->SendMessage(WM_PAGE_COMMAND, toolkit::code_refresh_all, -1);
            panel->LayoutControls();
            break;
        default: break;
        }
    }
    CleanEvent(&event);
    return result;
}

void ProbingSettingsPanel::DoDataExchange(CDataExchange* exchange) {
    TvDialog::DoDataExchange(exchange);
    DDX_Control(exchange, 1599, tabs);
    DDX_Control(exchange, 1273, vertical_bar);
    DDX_Control(exchange, 1274, horizontal_bar);
}

BOOL ProbingSettingsPanel::OnInitDialog() {
    TvDialog::OnInitDialog();
    CustomIconMessageButton::CreateIconButton(ok_button, 3565, false, this, 4);
    CustomIconMessageButton::CreateIconButton(cancel_button, 3566, false, this, 2);
    CustomIconMessageButton::CreateIconButton(help_button, 1598, false, this, 5);
    {
        CClientDC dc(this);
        dialog_metrics().set_dpi(dc.GetDeviceCaps(LOGPIXELSX));
    }
    toolkit::give_shared_font(*this);
    pages.push_back(std::make_unique<GeneralSettingsTab>());
    pages.push_back(std::make_unique<TranslationTab>());
    toolkit::give_shared_font(tabs);
    toolkit::create_pages(tabs, pages, *this);
    ShowSelectedTab();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

TabDialog* ProbingSettingsPanel::SelectedPage() const { return toolkit::selected_page(tabs, pages); }

void ProbingSettingsPanel::ShowSelectedTab() {
    if (TabDialog* shown = toolkit::show_selected_page(tabs, pages))
        shown->SendMessage(WM_PAGE_COMMAND, toolkit::code_page_shown_other, -1);
    LayoutControls();
}

void ProbingSettingsPanel::OnSize(UINT type, int cx, int cy) {
    LayoutControls();
    TvDialog::OnSize(type, cx, cy);
}

void ProbingSettingsPanel::LayoutControls() {
    CWnd* parent = GetParent();
    if (laying_out_ || !parent || !tabs.m_hWnd || !ok_button.m_hWnd) return;
    laying_out_ = true;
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

void ProbingSettingsPanel::OnHScroll(UINT code, UINT position, CScrollBar* bar) {
    toolkit::scroll_page_by_bar(SelectedPage(), horizontal_bar, false, code, position);
    TvDialog::OnHScroll(code, position, bar);
}

void ProbingSettingsPanel::OnVScroll(UINT code, UINT position, CScrollBar* bar) {
    toolkit::scroll_page_by_bar(SelectedPage(), vertical_bar, true, code, position);
    TvDialog::OnVScroll(code, position, bar);
}

BOOL ProbingSettingsPanel::OnMouseWheel(UINT flags, short delta, CPoint point) {
    toolkit::scroll_page_by_wheel(SelectedPage(), vertical_bar, delta, point);
    return TRUE;
}

LRESULT ProbingSettingsPanel::OnPanelRequest(WPARAM code, LPARAM) {
    if (code == toolkit::code_extent_changed) LayoutControls();
    if (code == toolkit::code_refresh_all) SendToPages(toolkit::code_refresh_all);
    return 0;
}

void ProbingSettingsPanel::OnTabChanging(NMHDR*, LRESULT* result) { *result = 0; }

void ProbingSettingsPanel::OnTabChanged(NMHDR*, LRESULT* result) {
    ShowSelectedTab();
    *result = 0;
}

void ProbingSettingsPanel::SendToPages(UINT code) {
    for (const auto& page : pages)
        if (page->m_hWnd) page->SendMessage(WM_PAGE_COMMAND, code, -1);
}

void ProbingSettingsPanel::OnOK() {
    if (::GetFocus() != ok_button.m_hWnd) {
        SendMessage(WM_NEXTDLGCTL, 0, 0);
        return;
    }
    SendToPages(toolkit::code_panel_closes);
    toolkit::post_wake(3);
    toolkit::post_wake(4);
}

void ProbingSettingsPanel::OnCancel() {
    const bool changed = std::any_of(pages.begin(), pages.end(), [](const auto& page) { return page->changed; });
    if (changed && show_message_box(probing::translate(L"Confirmation"), probing::translate(L"Continue_Without_Saving"),
                                    MB_OKCANCEL | MB_ICONERROR) != IDOK)
        return;
    SendToPages(toolkit::code_panel_closes);
    toolkit::post_wake(3);
    toolkit::post_wake(2);
}

void ProbingSettingsPanel::ShowHelp() {
    const int selected = tabs.GetCurSel();
    const std::wstring path = selected == 0 ? probing::help_topic_path(6)
                              : selected == 1 ? probing::help_topic_path(7)
                                              : std::wstring();
    if (!path.empty()) utility::open_in_browser(path);
}
