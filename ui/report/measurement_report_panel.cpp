/*
 * Builds the panel's four pages, passes messages between them and settles how the panel ends.
 * Opening takes a snapshot of the result sets; OK keeps the sets as they stand, while Cancel, or
 * an end by neither button, closes the pages and then writes the snapshot back. These paths share
 * the closed flag, so the restore on exit does nothing once a button has ended the panel.
 */
#include "ui/report/measurement_report_panel.h"

#include "app/application.h"
#include "app/browser.h"
#include "app/folders.h"
#include "app/translator.h"
#include "report/result_sets.h"
#include "ui/report/measurement_data_tab.h"
#include "ui/report/measurement_display_tab.h"
#include "ui/report/measurement_report_generation_tab.h"
#include "ui/report/measurement_report_view_tab.h"
#include "ui/toolkit/function_panel_run.h"
#include "ui/toolkit/messages.h"

#include <torvane/event.h>

#include <algorithm>
#include <memory>

namespace {

void report_panel_post(long code)
{
    // Posting returns at once, so the handler that calls this finishes before the thread's message
    // loop reads the code.
    PostThreadMessageW(GetCurrentThreadId(), wake_message, static_cast<WPARAM>(code), 0);
}

}  // namespace

MeasurementReportPanel::MeasurementReportPanel() : ButtonPanel(template_id) {}

BEGIN_MESSAGE_MAP(MeasurementReportPanel, ButtonPanel)
    ON_MESSAGE(WM_PANEL_REQUEST, &MeasurementReportPanel::OnPageQuery)
    ON_NOTIFY(TCN_SELCHANGE, 1599, &MeasurementReportPanel::OnTabChanged)
    ON_BN_CLICKED(4, &MeasurementReportPanel::OnOK)
    ON_BN_CLICKED(5, &MeasurementReportPanel::OpenHelp)
END_MESSAGE_MAP()

bool MeasurementReportPanel::Run(const std::wstring& title)
{
    auto panel = std::make_unique<MeasurementReportPanel>();
    MeasurementReportPanel* shown = panel.get();
    toolkit::panel_wait_options options;
    // The raw pointer was taken before the move below empties the unique_ptr, so the callback can
    // still reach the panel; it must run before the panel is destroyed.
    options.ended_without_ok = [shown] { shown->WriteBackOnExit(); };
    return toolkit::run_in_function_panel(std::move(panel), title, options);
}

BOOL MeasurementReportPanel::OnInitDialog()
{
    // What Cancel writes back: the document as it is now, also when it lists no set.
    if (ProbingApplication* app = probing_app())
        probing::measurement_results::take_snapshot(*app);
    std::vector<std::unique_ptr<TabDialog>> new_pages;
    new_pages.push_back(std::make_unique<MeasurementDataTab>());
    new_pages.push_back(std::make_unique<MeasurementDisplayTab>());
    new_pages.push_back(std::make_unique<MeasurementReportGenerationTab>());
    new_pages.push_back(std::make_unique<MeasurementReportViewTab>());
    InitPanel(std::move(new_pages),
              [](TabDialog& page) { page.SendMessage(WM_PAGE_COMMAND, toolkit::code_refresh_all, -1); });
    ShowSelectedPage();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

void MeasurementReportPanel::ShowSelectedPage()
{
    const int selected = tabs.GetCurSel();
    for (const auto& page : pages) {
        if (!page->m_hWnd)
            continue;
        if (page->tab_index == selected) {
            page->ShowWindow(SW_SHOW);
            page->SendMessage(WM_PAGE_COMMAND, toolkit::code_page_shown_other, -1);
        } else {
            // Pages get the closing code at each tab change, not just when the panel ends, so
            // their handling of it must bear repetition.
            page->SendMessage(WM_PAGE_COMMAND, toolkit::code_panel_closes, -1);
            page->ShowWindow(SW_HIDE);
        }
    }
    LayoutControls();
}

void MeasurementReportPanel::OnTabChanged(NMHDR*, LRESULT* result)
{
    ShowSelectedPage();
    *result = 0;
}

LRESULT MeasurementReportPanel::OnPageQuery(WPARAM code, LPARAM)
{
    if (code == toolkit::code_extent_changed)
        LayoutControls();
    if (code == toolkit::code_refresh_all)
        SendToPages(toolkit::code_refresh_all);
    return 0;
}

void MeasurementReportPanel::OpenHelp()
{
    const TabDialog* page = SelectedPage();
    // Topics count from 25 by tab index, so tab index 2 opens topic 27; with no selected page the
    // path is empty.
    utility::open_in_browser(page ? probing::help_topic_path(25 + page->tab_index) : std::wstring());
}

void MeasurementReportPanel::OnOK()
{
    // Enter pressed in an edit can arrive here too. Unless the OK button has the focus, the focus
    // just moves to the next control and the panel stays open.
    if (::GetFocus() != ok_button.m_hWnd) {
        SendMessage(WM_NEXTDLGCTL, 0, 0);
        return;
    }
    SendToPages(toolkit::code_panel_closes);
    closed = true;
    report_panel_post(3);
    report_panel_post(2);
}

void MeasurementReportPanel::OnCancel()
{
    const bool changed = std::any_of(pages.begin(), pages.end(), [](const auto& page) { return page->changed; });
    if (changed && show_message_box(probing::translate(L"Confirmation"), probing::translate(L"Continue_Without_Saving"),
                                    MB_OKCANCEL | MB_ICONERROR) != IDOK)
        return;
    SendToPages(toolkit::code_panel_closes);
    closed = true;
    // Written back after the pages have closed, so nothing they do on closing comes after the
    // restore.
    WriteBackResultSets();
    report_panel_post(3);
    report_panel_post(2);
}

void MeasurementReportPanel::WriteBackOnExit()
{
    if (closed)
        return;
    SendToPages(toolkit::code_panel_closes);
    WriteBackResultSets();
}

void MeasurementReportPanel::WriteBackResultSets()
{
    if (const ProbingApplication* app = probing_app())
        probing::measurement_results::write_back_snapshot(*app);
}
