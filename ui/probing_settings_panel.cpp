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
#include "ui/toolkit/function_panel_run.h"
#include "ui/toolkit/paged_panel.h"
#include "ui/translation_tab.h"

#include <torvane/event.h>

#include <algorithm>
#include <memory>

namespace {

void post_wake(long value) { PostThreadMessageW(GetCurrentThreadId(), wake_message, static_cast<WPARAM>(value), 0); }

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
    auto panel = std::make_unique<ProbingSettingsPanel>();
    ProbingSettingsPanel* shown = panel.get();
    toolkit::panel_wait_options options;
    options.other_wake = [shown](long value) {
        if (value != toolkit::wake_child_closed) return;
        if (TabDialog* page = toolkit::show_selected_page(shown->tabs, shown->pages))
            page->SendMessage(WM_PAGE_COMMAND, toolkit::code_refresh_all, -1);
        shown->LayoutControls();
    };
    return toolkit::run_in_function_panel(std::move(panel), title, options);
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
    toolkit::layout_button_panel(*this, {ok_button, cancel_button, help_button}, tabs, SelectedPage(), horizontal_bar,
                                 vertical_bar);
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
    post_wake(3);
    post_wake(4);
}

void ProbingSettingsPanel::OnCancel() {
    const bool changed = std::any_of(pages.begin(), pages.end(), [](const auto& page) { return page->changed; });
    if (changed && show_message_box(probing::translate(L"Confirmation"), probing::translate(L"Continue_Without_Saving"),
                                    MB_OKCANCEL | MB_ICONERROR) != IDOK)
        return;
    SendToPages(toolkit::code_panel_closes);
    post_wake(3);
    post_wake(2);
}

void ProbingSettingsPanel::ShowHelp() {
    const int selected = tabs.GetCurSel();
    const std::wstring path = selected == 0 ? probing::help_topic_path(6)
                              : selected == 1 ? probing::help_topic_path(7)
                                              : std::wstring();
    if (!path.empty()) utility::open_in_browser(path);
}
