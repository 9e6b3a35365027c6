/*
 * Runs the custom output editor as a function panel. Run hands the panel over and waits;
 * OnInitDialog copies the post's list into the application's working list, and OK has the settings
 * write to the post. The panel ends the wait with thread messages, the last one being 4 after OK
 * and 2 after Cancel. A child modal that closes after a save wakes the same wait, and the pages
 * are then refreshed.
 */
#include "ui/custom_output/custom_log_panel.h"

#include "app/application.h"
#include "app/browser.h"
#include "app/folders.h"
#include "app/translator.h"
#include "ui/custom_output/custom_logs_tab.h"
#include "ui/toolkit/function_panel_run.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/paged_panel.h"

#include <torvane/event.h>

#include <memory>

namespace {

// Ends the wait: 3, then `code`.
void custom_log_panel_closing(long code)
{
    // Posted rather than sent, so the button handler can return before the wait reads the codes;
    // the queue keeps their order.
    PostThreadMessageW(GetCurrentThreadId(), wake_message, 3, 0);
    PostThreadMessageW(GetCurrentThreadId(), wake_message, static_cast<WPARAM>(code), 0);
}

}  // namespace

CustomLogPanel::CustomLogPanel() : ButtonPanel(template_id) {}

BEGIN_MESSAGE_MAP(CustomLogPanel, ButtonPanel)
    ON_MESSAGE(WM_PANEL_REQUEST, &CustomLogPanel::OnPanelRequest)
    ON_NOTIFY(TCN_SELCHANGING, 1599, &CustomLogPanel::OnTabChanging)
    ON_NOTIFY(TCN_SELCHANGE, 1599, &CustomLogPanel::OnTabChanged)
    ON_BN_CLICKED(4, &CustomLogPanel::OnOK)
    ON_BN_CLICKED(5, &CustomLogPanel::ShowHelp)
END_MESSAGE_MAP()

bool CustomLogPanel::Run(const std::wstring& title)
{
    auto panel = std::make_unique<CustomLogPanel>();
    // Taken before the move empties `panel`; the callback needs the panel to live as long as the
    // wait.
    CustomLogPanel* shown = panel.get();
    toolkit::panel_wait_options options;
    options.other_wake = [shown](long value) {
        if (value == toolkit::wake_child_closed)
            shown->ShowSelectedTab(toolkit::code_refresh_all);
    };
    return toolkit::run_in_function_panel(std::move(panel), title, options);
}

BOOL CustomLogPanel::OnInitDialog()
{
    if (ProbingApplication* app = probing_app()) {
        // Replaces the working list at each opening, so edits left in it by a cancelled run are
        // dropped.
        app->custom_logs = app->settings.custom_logs;
        ShowUnreadEntries(app->settings);
    }
    std::vector<std::unique_ptr<TabDialog>> new_pages;
    new_pages.push_back(std::make_unique<CustomLogsTab>());
    InitPanel(std::move(new_pages));
    ShowSelectedTab(toolkit::code_page_shown_other);
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

void CustomLogPanel::ShowSelectedTab(UINT shown_code) { ShowSelectedPage(shown_code); }

void CustomLogPanel::ShowUnreadEntries(const ProbingAppSettings& settings)
{
    std::wstring text;
    // Each entry brings its own line break in front, so it starts on a new line under the heading,
    // and an empty text means there is nothing to report.
    for (const auto& unread : settings.unread_custom_logs)
        text += L"\n" + unread.what;
    for (const std::wstring& name : settings.unread_custom_log_names)
        text += L"\n" + name;
    if (!text.empty())
        show_message_box(L"Torvane Probing",
                         probing::translate(L"The post's custom outputs hold what this editor cannot take; it is kept "
                                            L"as it stands:") +
                             text,
                         MB_OK | MB_ICONWARNING);
}

LRESULT CustomLogPanel::OnPanelRequest(WPARAM code, LPARAM)
{
    if (code == toolkit::code_extent_changed)
        LayoutControls();
    if (code == toolkit::code_allow_page_change)
        page_change_allowed = true;
    if (code == toolkit::code_refresh_all)
        SendToPages(toolkit::code_refresh_all);
    return 0;
}

// A nonzero result makes the tab control refuse the change.
void CustomLogPanel::OnTabChanging(NMHDR*, LRESULT* result) { *result = page_change_allowed ? 0 : 1; }

void CustomLogPanel::OnTabChanged(NMHDR*, LRESULT* result)
{
    ShowSelectedTab(toolkit::code_page_shown_other);
    *result = 0;
}

void CustomLogPanel::OnOK()
{
    // Enter in a field can arrive here as OK too. With the focus elsewhere it only moves the focus
    // to the next control, so the post is not written by a stray key.
    if (::GetFocus() != ok_button.m_hWnd) {
        SendMessage(WM_NEXTDLGCTL, 0, 0);
        return;
    }
    ProbingApplication* app = probing_app();
    // The writer has shown why it failed; the edits stay for another try or Cancel.
    if (!app || !app->settings.write_custom_logs_to_post())
        return;
    custom_log_panel_closing(4);
}

void CustomLogPanel::OnCancel()
{
    if (toolkit::may_drop_changes(pages))
        custom_log_panel_closing(2);
}

void CustomLogPanel::ShowHelp()
{
    if (tabs.GetCurSel() == 0)
        utility::open_in_browser(probing::help_topic_path(12));
}
