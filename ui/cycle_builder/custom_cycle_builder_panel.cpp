/*
 * Runs the two builder pages and turns their reports and the panel's buttons into saves and wake
 * messages. Pages report through WM_PANEL_REQUEST, and the report that a definition is present
 * sets definition_present, without which the tab control refuses to switch pages. OK commits the
 * pages before the save, and a failed save stops it there.
 */
#include "ui/cycle_builder/custom_cycle_builder_panel.h"

#include "app/application.h"
#include "app/browser.h"
#include "app/folders.h"
#include "app/translator.h"
#include "ui/cycle_builder/builder_messages.h"
#include "ui/cycle_builder/custom_cycle_builder_base_settings_tab.h"
#include "ui/cycle_builder/custom_cycle_builder_overview_tab.h"
#include "ui/cycle_builder/builder_store.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/paged_panel.h"

#include <torvane/event.h>

#include <algorithm>

namespace {

void post_builder_wake(long value)
{
    // The message goes to the thread's queue with no target window, and the call returns without
    // waiting for it to be handled.
    PostThreadMessageW(GetCurrentThreadId(), wake_message, static_cast<WPARAM>(value), 0);
}

}  // namespace

CustomCycleBuilderPanel::CustomCycleBuilderPanel() : ButtonPanel(cycle_builder::panel_template) {}

BEGIN_MESSAGE_MAP(CustomCycleBuilderPanel, ButtonPanel)
    ON_MESSAGE(WM_PANEL_REQUEST, &CustomCycleBuilderPanel::OnQueryParent)
    ON_NOTIFY(TCN_SELCHANGING, 1599, &CustomCycleBuilderPanel::OnTabSelChanging)
    ON_NOTIFY(TCN_SELCHANGE, 1599, &CustomCycleBuilderPanel::OnTabSelChange)
    ON_BN_CLICKED(4, &CustomCycleBuilderPanel::OnOK)
    ON_BN_CLICKED(5, &CustomCycleBuilderPanel::OnHelpCommand)
END_MESSAGE_MAP()

BOOL CustomCycleBuilderPanel::OnInitDialog()
{
    // OnHelp picks its topic by tab index, so a change to this order has to be matched there.
    std::vector<std::unique_ptr<TabDialog>> new_pages;
    new_pages.push_back(std::make_unique<CustomCycleBuilderBaseSettingsTab>());
    new_pages.push_back(std::make_unique<CustomCycleBuilderOverviewTab>());
    InitPanel(std::move(new_pages));
    ShowSelectedPage();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

void CustomCycleBuilderPanel::ShowSelectedPage()
{
    ButtonPanel::ShowSelectedPage(toolkit::code_page_shown);
}

LRESULT CustomCycleBuilderPanel::OnQueryParent(WPARAM code, LPARAM)
{
    if (code == toolkit::code_extent_changed)
        LayoutControls();
    else if (code == cycle_builder::code_definition_present)
        definition_present = true;
    else if (code == toolkit::code_refresh_all)
        SendToPages(toolkit::code_refresh_all);
    return 0;
}

void CustomCycleBuilderPanel::OnTabSelChanging(NMHDR*, LRESULT* result)
{
    // A pair typed across a page switch is read at the panel's commit, on its final values.
    *result = definition_present ? 0 : 1;
    // A nonzero result makes the tab control stay on its page; the box tells the user why.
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
    // Enter in a field arrives here while the focus is still on that field, so nothing is
    // committed or posted on that press.
    if (::GetFocus() != ok_button.m_hWnd) {
        SendMessage(WM_NEXTDLGCTL, 0, 0);
        return;
    }
    // The save writes the application's definition, not the controls, so the pages have to commit
    // first.
    for (const auto& page : pages)
        page->CommitPage();
    ProbingApplication* app = probing_app();
    // A null definition skips the save and still posts both values.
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
    // GetCurSel gives -1 when no tab is selected, and then nothing opens.
    const int selected = tabs.GetCurSel();
    if (selected == 0 || selected == 1)
        utility::open_in_browser(probing::help_topic_path(selected == 0 ? 14 : 15));
}
