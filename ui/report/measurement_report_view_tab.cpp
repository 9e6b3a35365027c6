/*
 * Shows the listed PDF reports as rows and lets the user add, open and remove them. The stored
 * report list is the source of truth: adding or removing changes that list, and the rows are then
 * rebuilt from it as a whole. Each row's buttons send the row's index back to the page, which
 * looks up the row and works with its path. One viewer window, created hidden with the page,
 * serves every report.
 */
#include "ui/report/measurement_report_view_tab.h"

#include "app/application.h"
#include "app/translator.h"
#include "report/report_settings.h"
#include "ui/report/measurement_report_generation_tab.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "utility/files.h"

#include <afxdlgs.h>

#include <algorithm>

namespace {

int view_scaled(int n) { return DialogLayout::Scaled(n); }

constexpr COLORREF view_value_colour = RGB(61, 142, 174);

}  // namespace

void ReportListRow::Create(CWnd& page, const std::wstring& stem, const std::wstring& date,
                           const std::wstring& report_path, int row_index)
{
    path = report_path;
    index = row_index;
    CustomIconMessageButton::CreateIconButton(open_button, 5050, false, &page);
    CustomIconMessageButton::CreateIconButton(remove_button, 3564, false, &page);
    // Both buttons carry the row's index as the message's LPARAM; it is the only thing that tells
    // the page's handlers which row was clicked.
    open_button.notify_lparam = row_index;
    remove_button.notify_lparam = row_index;
    CreateFrameStatic(frame, true, &page);
    name_label.CreateControl(L"Name", 0, &page);
    date_label.CreateControl(L"Date", 0, &page);
    name_value.CreateControl(stem, view_value_colour, &page);
    date_value.CreateControl(date, view_value_colour, &page);
}

// Skips controls that have no window, so it can run on a row that was never created and again from
// the destructor.
void ReportListRow::Destroy()
{
    for (CWnd* control : std::initializer_list<CWnd*>{&open_button, &remove_button, &name_label, &date_label,
                                                      &name_value, &date_value, &frame})
        if (control->m_hWnd)
            control->DestroyWindow();
}

int ReportListRow::Layout(const CRect& area)
{
    const int height = ReportOutputRow::Height();
    const CRect row(area.left, area.top, area.right, area.top + height);
    const CRect none(0, 0, 0, 0);
    const std::pair<CWnd*, int> slots[] = {{&remove_button, 33}, {&name_label, 4}, {&name_value, 13},
                                           {&date_label, 5},     {&date_value, 14}, {&frame, 38}};
    for (const auto& [control, kind] : slots)
        MoveToSlot(*control, DialogLayout::GetControlRect(row, none, kind));
    ControlRect open = DialogLayout::GetControlRect(row, none, 33);
    // The open button has no slot of its own: it takes the remove button's and moves left by its
    // width plus a gap. With x 300, width 20 and a scale of 1, it lands at 276.
    open.x -= open.width + view_scaled(4);
    MoveToSlot(open_button, open);
    return height;
}

BEGIN_MESSAGE_MAP(MeasurementReportViewTab, TabDialog)
    ON_WM_SIZE()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_PAGE_COMMAND, &MeasurementReportViewTab::OnPanelMessage)
    ON_MESSAGE(toolkit::WM_OPEN_REPORT, &MeasurementReportViewTab::OnOpenReport)
    ON_MESSAGE(toolkit::WM_REMOVE_REPORT, &MeasurementReportViewTab::OnRemoveReport)
    ON_BN_CLICKED(MeasurementReportViewTab::load_id, &MeasurementReportViewTab::OnLoadReport)
END_MESSAGE_MAP()

MeasurementReportViewTab::MeasurementReportViewTab() : TabDialog(template_id, nullptr, true)
{
    title = probing::translate(L"Report view");
}

MeasurementReportViewTab::~MeasurementReportViewTab()
{
    rows.clear();
    if (viewer.m_hWnd)
        viewer.DestroyWindow();
}

BOOL MeasurementReportViewTab::OnInitDialog()
{
    TabDialog::OnInitDialog();
    header.CreateControl(L"Load Report", this);
    header.white_background = white_background;
    CustomIconMessageButton::CreateIconButton(add_button, 1244, false, this, load_id);
    viewer.Create(FileViewer::template_id, this);
    viewer.ShowWindow(SW_HIDE);
    LayoutControls();
    ShowWindow(SW_SHOW);
    return TRUE;
}

// Clearing the rows destroys their buttons, so this must not run inside a click from one of them.
// A row's index is its position in the new list, starting at 0, and is valid until the next
// rebuild. The parent is told at the end because the page's height may have changed.
void MeasurementReportViewTab::RebuildReportRows()
{
    rows.clear();
    for (const std::wstring& path : probing::report::listed_reports()) {
        rows.push_back(std::make_unique<ReportListRow>());
        rows.back()->Create(*this, utility::file_stem(path), probing::report::report_date(path), path,
                            static_cast<int>(rows.size() - 1));
    }
    LayoutControls();
    QueryParent(toolkit::code_extent_changed);
}

void MeasurementReportViewTab::LayoutControls()
{
    // Size messages can arrive before OnInitDialog has created the controls.
    if (!add_button.m_hWnd)
        return;
    const auto t = view_scaled;
    CRect client;
    GetClientRect(&client);
    const int left = t(8) - horizontal_scroll;
    // The page is laid out for at least 300 units. At a scale of 1, a 250 wide client with no
    // scrolling gives a right edge of 292 and a content width of 300.
    const int right = std::max(static_cast<int>(client.Width()), t(300)) - t(8) - horizontal_scroll;
    const int top = t(8) + t(4) - vertical_scroll;
    const CRect area(left, top, right, top + t(20));
    const CRect none(0, 0, 0, 0);
    MoveToSlot(header, DialogLayout::GetControlRect(area, none, 47));
    MoveToSlot(add_button, DialogLayout::GetControlRect(area, none, 48));
    int y = top + t(20) + t(36);
    // The rectangle passed in has no height; the row works out its own bottom edge and answers how
    // far to advance.
    for (const auto& row : rows)
        y += row->Layout(CRect(left, y, right, y)) + t(8);
    // The scroll offsets taken off above are added back, so the content size stays the same
    // wherever the page is scrolled.
    content_width = right + horizontal_scroll + t(8);
    content_height = y + vertical_scroll;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void MeasurementReportViewTab::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    LayoutControls();
}

LRESULT MeasurementReportViewTab::OnPanelMessage(WPARAM code, LPARAM)
{
    // A full refresh also marks the page as changed, which makes Cancel ask for confirmation;
    // showing the page or rebuilding its rows does not.
    if (code == toolkit::code_refresh_all) {
        changed = true;
        RebuildReportRows();
    } else if (code == toolkit::code_page_shown_other || code == toolkit::code_rebuild_rows) {
        RebuildReportRows();
    }
    return 0;
}

LRESULT MeasurementReportViewTab::OnOpenReport(WPARAM, LPARAM index)
{
    // Looked up by the stored index, so a message for a row that no longer exists finds nothing
    // and is ignored.
    const auto row = std::find_if(rows.begin(), rows.end(), [index](const auto& r) { return r->index == index; });
    if (row == rows.end() || (*row)->path.empty())
        return 0;
    viewer.report = true;
    viewer.path = (*row)->path;
    viewer.caption = L"Report";
    // The viewer runs no modal loop of its own, so its parent is disabled by hand before it
    // appears.
    if (CWnd* owner = viewer.GetParent())
        owner->EnableWindow(FALSE);
    viewer.Navigate();
    viewer.ShowWindow(SW_SHOW);
    return 0;
}

LRESULT MeasurementReportViewTab::OnRemoveReport(WPARAM, LPARAM index)
{
    // Set before the checks below, so the page counts as changed even when the list turns out to
    // be empty.
    changed = true;
    if (probing::report::load_report_list().empty())
        return 0;
    const auto row = std::find_if(rows.begin(), rows.end(), [index](const auto& r) { return r->index == index; });
    if (row != rows.end())
        probing::report::remove_report((*row)->path);
    // The row whose button sent this is still handling its click: rebuild afterwards.
    PostRebuild();
    return 0;
}

void MeasurementReportViewTab::OnLoadReport()
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, L"PDF Files (*.pdf)|*.pdf||", this);
    if (dialog.DoModal() != IDOK)
        return;
    // A refused report leaves both the list and the rows as they were.
    if (!probing::report::add_report(dialog.GetPathName())) {
        show_message_box(probing::translate(L"Report already added"),
                         probing::translate(L"The selected report has already been loaded"), MB_OK | MB_ICONERROR);
        return;
    }
    RebuildReportRows();
}
