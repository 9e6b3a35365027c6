#include "ui/report/measurement_report_panel.h"

#include "app/application.h"
#include "app/browser.h"
#include "app/folders.h"
#include "report/result_sets.h"
#include "ui/report/measurement_data_tab.h"
#include "ui/report/report_placeholder_tabs.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/messages.h"

MeasurementReportPanel::MeasurementReportPanel() : PagedPanelDialog(template_id) {}

MeasurementReportPanel::~MeasurementReportPanel()
{
    if (ProbingApplication* app = probing_app())
        app->close_info_popup();
    pages.clear();
}

BEGIN_MESSAGE_MAP(MeasurementReportPanel, PagedPanelDialog)
    ON_MESSAGE(WM_PANEL_REQUEST, &MeasurementReportPanel::OnPageQuery)
    ON_NOTIFY(TCN_SELCHANGE, 1599, &MeasurementReportPanel::OnTabChanged)
    ON_BN_CLICKED(4, &MeasurementReportPanel::OnOK)
    ON_BN_CLICKED(5, &MeasurementReportPanel::OpenHelp)
END_MESSAGE_MAP()

bool MeasurementReportPanel::Run(const std::wstring& title)
{
    return PagedPanelDialog::Run(new MeasurementReportPanel, title);
}

BOOL MeasurementReportPanel::OnInitDialog()
{
    TvDialog::OnInitDialog();
    CreateButtons();
    toolkit::give_shared_font(*this);
    // What Cancel writes back: the document as it is now, also when it lists no set.
    if (ProbingApplication* app = probing_app())
        probing::measurement_results::take_snapshot(*app);
    pages.push_back(std::make_unique<MeasurementDataTab>());
    pages.push_back(std::make_unique<MeasurementDisplayTab>());
    pages.push_back(std::make_unique<MeasurementReportGenerationTab>());
    pages.push_back(std::make_unique<MeasurementReportViewTab>());
    toolkit::give_shared_font(tabs);
    toolkit::create_pages(tabs, pages, *this,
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
    utility::open_in_browser(page ? probing::help_topic_path(25 + page->tab_index) : std::wstring());
}

void MeasurementReportPanel::OnOK()
{
    if (!FocusOnOk())
        return;
    SendToPages(toolkit::code_panel_closes);
    closed = true;
    PostCode(3);
    PostCode(2);
}

void MeasurementReportPanel::OnCancel()
{
    if (AnyPageChanged() && !ConfirmDiscard())
        return;
    SendToPages(toolkit::code_panel_closes);
    closed = true;
    WriteBackResultSets();
    PostCode(3);
    PostCode(2);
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
