#include "ui/cycle_builder/custom_cycle_builder_panel.h"

#include "app/application.h"
#include "app/browser.h"
#include "app/dialog_metrics.h"
#include "app/folders.h"
#include "app/translator.h"
#include "ui/cycle_builder/builder_messages.h"
#include "ui/cycle_builder/custom_cycle_builder_base_settings_tab.h"
#include "ui/cycle_builder/custom_cycle_builder_overview_tab.h"
#include "ui/cycle_builder/definition_saving.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/paged_panel.h"

#include <torvane/event.h>

#include <algorithm>

namespace {

void post_builder_wake(long value)
{
    PostThreadMessageW(GetCurrentThreadId(), wake_message, static_cast<WPARAM>(value), 0);
}

}  // namespace

CustomCycleBuilderPanel::CustomCycleBuilderPanel() : TvDialog(cycle_builder::panel_template, nullptr) {}

CustomCycleBuilderPanel::~CustomCycleBuilderPanel()
{
    if (ProbingApplication* app = probing_app())
        app->close_info_popup();
    for (CWnd* window : std::initializer_list<CWnd*>{&ok_button, &cancel_button, &help_button, &vertical_bar,
                                                     &horizontal_bar})
        if (window->m_hWnd)
            window->DestroyWindow();
    pages.clear();
    if (tabs.m_hWnd)
        tabs.DestroyWindow();
}

BEGIN_MESSAGE_MAP(CustomCycleBuilderPanel, TvDialog)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_PANEL_REQUEST, &CustomCycleBuilderPanel::OnQueryParent)
    ON_NOTIFY(TCN_SELCHANGING, 1599, &CustomCycleBuilderPanel::OnTabSelChanging)
    ON_NOTIFY(TCN_SELCHANGE, 1599, &CustomCycleBuilderPanel::OnTabSelChange)
    ON_BN_CLICKED(4, &CustomCycleBuilderPanel::OnOK)
    ON_BN_CLICKED(5, &CustomCycleBuilderPanel::OnHelpCommand)
END_MESSAGE_MAP()

void CustomCycleBuilderPanel::DoDataExchange(CDataExchange* exchange)
{
    TvDialog::DoDataExchange(exchange);
    DDX_Control(exchange, 1599, tabs);
    DDX_Control(exchange, 1273, vertical_bar);
    DDX_Control(exchange, 1274, horizontal_bar);
}

BOOL CustomCycleBuilderPanel::OnInitDialog()
{
    TvDialog::OnInitDialog();
    CustomIconMessageButton::CreateIconButton(ok_button, 3565, false, this, 4);
    CustomIconMessageButton::CreateIconButton(cancel_button, 3566, false, this, 2);
    CustomIconMessageButton::CreateIconButton(help_button, 1598, false, this, 5);
    {
        CClientDC dc(this);
        dialog_metrics().set_dpi(dc.GetDeviceCaps(LOGPIXELSX));
    }
    toolkit::give_shared_font(*this);
    pages.push_back(std::make_unique<CustomCycleBuilderBaseSettingsTab>());
    pages.push_back(std::make_unique<CustomCycleBuilderOverviewTab>());
    toolkit::give_shared_font(tabs);
    toolkit::create_pages(tabs, pages, *this);
    ShowSelectedPage();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

TabDialog* CustomCycleBuilderPanel::SelectedPage() const { return toolkit::selected_page(tabs, pages); }

void CustomCycleBuilderPanel::ShowSelectedPage()
{
    if (TabDialog* shown = toolkit::show_selected_page(tabs, pages))
        shown->SendMessage(WM_PAGE_COMMAND, toolkit::code_page_shown, -1);
    LayoutControls();
}

void CustomCycleBuilderPanel::LayoutControls()
{
    toolkit::layout_button_panel(*this, {ok_button, cancel_button, help_button}, tabs, SelectedPage(), horizontal_bar,
                                 vertical_bar);
}

void CustomCycleBuilderPanel::OnSize(UINT type, int cx, int cy)
{
    LayoutControls();
    TvDialog::OnSize(type, cx, cy);
}

void CustomCycleBuilderPanel::OnHScroll(UINT code, UINT position, CScrollBar* bar)
{
    toolkit::scroll_page_by_bar(SelectedPage(), horizontal_bar, false, code, position);
    TvDialog::OnHScroll(code, position, bar);
}

void CustomCycleBuilderPanel::OnVScroll(UINT code, UINT position, CScrollBar* bar)
{
    toolkit::scroll_page_by_bar(SelectedPage(), vertical_bar, true, code, position);
    TvDialog::OnVScroll(code, position, bar);
}

BOOL CustomCycleBuilderPanel::OnMouseWheel(UINT, short delta, CPoint point)
{
    toolkit::scroll_page_by_wheel(SelectedPage(), vertical_bar, delta, point);
    return TRUE;
}

LRESULT CustomCycleBuilderPanel::OnQueryParent(WPARAM code, LPARAM)
{
    if (code == toolkit::code_extent_changed)
        LayoutControls();
    else if (code == cycle_builder::code_definition_present)
        definition_present = true;
    else if (code == toolkit::code_refresh_all)
        for (const auto& page : pages)
            if (page->m_hWnd)
                page->SendMessage(WM_PAGE_COMMAND, toolkit::code_refresh_all, -1);
    return 0;
}

void CustomCycleBuilderPanel::OnTabSelChanging(NMHDR*, LRESULT* result)
{
    *result = definition_present ? 0 : 1;
    if (!definition_present)
        show_message_box(L"Torvane Probing", probing::translate(L"No custom control / extension created or loaded"),
                         MB_OK);
}

void CustomCycleBuilderPanel::OnTabSelChange(NMHDR*, LRESULT* result)
{
    ShowSelectedPage();
    *result = 0;
}

void CustomCycleBuilderPanel::OnOK()
{
    if (::GetFocus() != ok_button.m_hWnd) {
        SendMessage(WM_NEXTDLGCTL, 0, 0);
        return;
    }
    ProbingApplication* app = probing_app();
    if (app && !app->builder_definition().isNull() && !cycle_builder::save_builder_definition())
        return;
    post_builder_wake(3);
    post_builder_wake(4);
}

void CustomCycleBuilderPanel::OnCancel()
{
    const bool changed = std::any_of(pages.begin(), pages.end(), [](const auto& page) { return page->changed; });
    if (changed && show_message_box(probing::translate(L"Confirmation"), probing::translate(L"Continue_Without_Saving"),
                                    MB_OKCANCEL | MB_ICONERROR) != IDOK)
        return;
    post_builder_wake(3);
    post_builder_wake(2);
}

void CustomCycleBuilderPanel::OnHelp()
{
    const int selected = tabs.GetCurSel();
    if (selected == 0 || selected == 1)
        utility::open_in_browser(probing::help_topic_path(selected == 0 ? 14 : 15));
}
