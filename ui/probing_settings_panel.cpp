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
#include "ui/toolkit/panel_scrolling.h"
#include "ui/translation_tab.h"

#include <torvane/event.h>
#include <torvane/function_panel.h>

#include <algorithm>

namespace {

int t(int n) { return DialogLayout::Scaled(n); }

void post_wake(long value) { PostThreadMessageW(GetCurrentThreadId(), wake_message, static_cast<WPARAM>(value), 0); }

// The bar's range and page for a visible length and its scrollable excess.
void set_bar(CScrollBar& bar, int length, int excess, int position) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    if (length - excess < t(12)) {
        info.nMax = excess + t(12);
        info.nPage = static_cast<UINT>(t(12));
    } else {
        info.nMax = length;
        info.nPage = static_cast<UINT>(length - excess);
    }
    info.nPos = position;
    bar.SetScrollInfo(&info, TRUE);
    bar.ShowWindow(excess > 0 ? SW_SHOW : SW_HIDE);
}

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
            for (const auto& page : panel->pages) {
                if (page->tab_index == panel->tabs.GetCurSel()) {
                    page->ShowWindow(SW_SHOW);
                    page->SendMessage(WM_PAGE_COMMAND, toolkit::code_refresh_all, -1);
                } else {
                    page->ShowWindow(SW_HIDE);
                }
            }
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
    for (std::size_t i = 0; i < pages.size(); ++i) {
        TabDialog& page = *pages[i];
        tabs.InsertItem(static_cast<int>(i), page.title);
        page.tab_index = static_cast<int>(i);
        page.Create(page.GetTemplateId(), this);
        toolkit::give_shared_font(page);
        page.ShowWindow(SW_HIDE);
    }
    ShowSelectedTab();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

TabDialog* ProbingSettingsPanel::SelectedPage() const {
    const int selected = tabs.m_hWnd ? tabs.GetCurSel() : -1;
    for (const auto& page : pages)
        if (page->tab_index == selected && page->m_hWnd) return page.get();
    return nullptr;
}

void ProbingSettingsPanel::ShowSelectedTab() {
    const int selected = tabs.GetCurSel();
    for (const auto& page : pages) {
        if (page->tab_index == selected) {
            page->ShowWindow(SW_SHOW);
            page->SendMessage(WM_PAGE_COMMAND, toolkit::code_page_shown_other, -1);
        } else {
            page->ShowWindow(SW_HIDE);
        }
    }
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
    tabs.MoveWindow(t(1), t(34), W - t(14) - t(1), H - t(14) - t(34));

    int hx = 0, hy = 0, horizontal = 0, vertical = 0;
    if (TabDialog* page = SelectedPage()) {
        page->visible_width = W - t(14) - t(13) - t(1);
        page->visible_height = H - t(14) - t(32) - t(34);
        page->MoveWindow(t(1) + t(6), t(34) + t(26), page->visible_width, page->visible_height);
        hx = std::max(0, page->content_width - page->visible_width);
        hy = std::max(0, page->content_height - page->visible_height);
        if (page->horizontal_scroll > hx) {
            page->ScrollWindow(page->horizontal_scroll - hx, 0);
            page->horizontal_scroll = hx;
        }
        if (page->vertical_scroll > hy) {
            page->ScrollWindow(0, page->vertical_scroll - hy);
            page->vertical_scroll = hy;
        }
        horizontal = page->horizontal_scroll;
        vertical = page->vertical_scroll;
    }
    horizontal_bar.MoveWindow(t(1), H - t(16), W - t(17), t(16));
    set_bar(horizontal_bar, W - t(17), hx, horizontal);
    const int length = H - t(20) - t(34) - t(14);
    vertical_bar.MoveWindow(W - t(16), t(34) + t(20), t(16), length);
    set_bar(vertical_bar, length, hy, vertical);
    laying_out_ = false;
}

void ProbingSettingsPanel::ScrollTo(bool vertical, int position) {
    TabDialog* page = SelectedPage();
    if (!page) return;
    CScrollBar& bar = vertical ? vertical_bar : horizontal_bar;
    int& stored = vertical ? page->vertical_scroll : page->horizontal_scroll;
    bar.SetScrollPos(position);
    if (vertical)
        page->ScrollWindow(0, stored - position);
    else
        page->ScrollWindow(stored - position, 0);
    stored = position;
}

void ProbingSettingsPanel::OnHScroll(UINT code, UINT position, CScrollBar* bar) {
    if (SelectedPage()) {
        const auto target = toolkit::scroll_target(horizontal_bar, code, static_cast<int>(position));
        if (target) ScrollTo(false, *target);
    }
    TvDialog::OnHScroll(code, position, bar);
}

void ProbingSettingsPanel::OnVScroll(UINT code, UINT position, CScrollBar* bar) {
    if (SelectedPage()) {
        const auto target = toolkit::scroll_target(vertical_bar, code, static_cast<int>(position));
        if (target) ScrollTo(true, *target);
    }
    TvDialog::OnVScroll(code, position, bar);
}

BOOL ProbingSettingsPanel::OnMouseWheel(UINT flags, short delta, CPoint point) {
    const CWnd* under = CWnd::FromHandlePermanent(::WindowFromPoint(point));
    if (vertical_bar.IsWindowVisible() && SelectedPage() && dynamic_cast<const UIDialog*>(under)) {
        const int position = toolkit::clamp_to_bar(vertical_bar, vertical_bar.GetScrollPos() + (delta < 0 ? 50 : -50));
        ScrollTo(true, position);
    }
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
