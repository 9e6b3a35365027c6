/*
 * Runs a panel with two tab pages inside the host and passes panel events on to the pages as
 * commands. Run waits in the host until the panel ends. OnOK and OnCancel first tell the pages
 * that the panel closes and then post their wakes, 3 and 4 for OK, 3 and 2 for Cancel.
 */
#include "ui/settings/probing_settings_panel.h"

#include "app/application.h"
#include "app/browser.h"
#include "utility/debug_log.h"
#include "app/folders.h"
#include "app/translator.h"
#include "ui/settings/general_settings_tab.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/function_panel_run.h"
#include "ui/toolkit/paged_panel.h"
#include "ui/settings/translation_tab.h"

#include <torvane/event.h>

#include <algorithm>
#include <memory>

ProbingSettingsPanel::ProbingSettingsPanel() : ButtonPanel(template_id) {}

BEGIN_MESSAGE_MAP(ProbingSettingsPanel, ButtonPanel)
    ON_MESSAGE(WM_PANEL_REQUEST, &ProbingSettingsPanel::OnPanelRequest)
    ON_NOTIFY(TCN_SELCHANGING, 1599, &ProbingSettingsPanel::OnTabChanging)
    ON_NOTIFY(TCN_SELCHANGE, 1599, &ProbingSettingsPanel::OnTabChanged)
    ON_BN_CLICKED(4, &ProbingSettingsPanel::OnOK)
    ON_BN_CLICKED(5, &ProbingSettingsPanel::ShowHelp)
END_MESSAGE_MAP()

bool ProbingSettingsPanel::Run(const std::wstring& title) {
    auto panel = std::make_unique<ProbingSettingsPanel>();
    // The unique_ptr is moved away below, so the callback keeps a plain pointer. It is valid only
    // as long as the panel exists.
    ProbingSettingsPanel* shown = panel.get();
    toolkit::panel_wait_options options;
    // When a child has closed, the selected page is shown again and told to refresh; without a
    // page only the layout is redone.
    options.other_wake = [shown](long value) {
        if (value != toolkit::wake_child_closed) return;
        if (TabDialog* page = toolkit::show_selected_page(shown->tabs, shown->pages))
            page->SendMessage(WM_PAGE_COMMAND, toolkit::code_refresh_all, -1);
        shown->LayoutControls();
    };
    return toolkit::run_in_function_panel(std::move(panel), title, options);
}

BOOL ProbingSettingsPanel::OnInitDialog() {
    std::vector<std::unique_ptr<TabDialog>> new_pages;
    // The order fixes the tab indexes: 0 is Preferences and 1 is Language. ShowHelp depends on it.
    new_pages.push_back(std::make_unique<GeneralSettingsTab>());
    new_pages.push_back(std::make_unique<TranslationTab>());
    InitPanel(std::move(new_pages));
    ShowSelectedTab();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

void ProbingSettingsPanel::ShowSelectedTab() { ShowSelectedPage(toolkit::code_page_shown_other); }

LRESULT ProbingSettingsPanel::OnPanelRequest(WPARAM code, LPARAM) {
    if (code == toolkit::code_extent_changed) LayoutControls();
    if (code == toolkit::code_refresh_all) SendToPages(toolkit::code_refresh_all);
    return 0;
}

// A result of 0 allows the tab change.
void ProbingSettingsPanel::OnTabChanging(NMHDR*, LRESULT* result) { *result = 0; }

void ProbingSettingsPanel::OnTabChanged(NMHDR*, LRESULT* result) {
    ShowSelectedTab();
    *result = 0;
}

void ProbingSettingsPanel::OnOK() {
    // Enter in a dialog also ends up here. Unless the OK button has the focus, the key only moves
    // the focus to the next control and the panel stays open.
    if (::GetFocus() != ok_button.m_hWnd) {
        SendMessage(WM_NEXTDLGCTL, 0, 0);
        return;
    }
    // Sent before the wakes, so pages can still act; the language page switches the built-in
    // translations back on here.
    SendToPages(toolkit::code_panel_closes);
    toolkit::post_wake(3);
    toolkit::post_wake(4);
}

void ProbingSettingsPanel::OnCancel() {
    // A refusal leaves the panel open, with no page told and no wake posted.
    if (!toolkit::may_drop_changes(pages)) return;
    SendToPages(toolkit::code_panel_closes);
    toolkit::post_wake(3);
    toolkit::post_wake(2);
}

void ProbingSettingsPanel::ShowHelp() {
    const int selected = tabs.GetCurSel();
    // With no tab selected the index is -1, the path stays empty and nothing opens.
    const std::wstring path = selected == 0 ? probing::help_topic_path(6)
                              : selected == 1 ? probing::help_topic_path(7)
                                              : std::wstring();
    if (!path.empty()) utility::open_in_browser(path);
}
