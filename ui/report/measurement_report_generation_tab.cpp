/*
 * Runs the page where a report's header, logo, result set, output texts and captured picture are
 * chosen and sent to printing. The output texts exist twice: `outputs` holds the data and `rows`
 * the controls showing it. CollectRows copies the controls into `outputs`, RecreateRows builds the
 * controls from it, and a command that rebuilds must collect first or lose what was typed. The
 * stored settings and the list of result sets are loaded on the refresh command, not when the
 * dialog is created. The capture members follow their edits through DoDataExchange and serve both
 * the preview outline and the capture itself.
 */
#include "ui/report/measurement_report_generation_tab.h"

#include "app/application.h"
#include "app/dialog_metrics.h"
#include "app/translator.h"
#include "report/report_pages.h"
#include "report/result_sets.h"
#include "ui/settings/settings_grid.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "utility/files.h"
#include "utility/json.h"
#include "utility/text.h"

#include <afxdlgs.h>
#include <json/value.h>
#include <torvane/graphics_view.h>
#include <torvane/temp_graphics.h>

#include <algorithm>
#include <climits>

namespace {

int generation_scaled(int n) { return DialogLayout::Scaled(n); }

constexpr int capture_off_icon = 3558, capture_on_icon = 3557;

// Paired by index with the controls array in LayoutControls, so a label added or moved here needs
// the same change there.
const wchar_t* const generation_labels[] = {L"Header",          L"Report",          L"Custom Logo",   L"Capture Image",
                                            L"Capture Start X", L"Capture Start Y", L"Capture Width", L"Capture Height"};

}  // namespace

void ReportOutputRow::Create(CWnd& page, const std::wstring& title, const std::wstring& value, int row_index)
{
    index = row_index;
    CustomIconMessageButton::CreateIconButton(delete_button, 3556, false, &page);
    // The index comes back as the LPARAM of the delete message and tells OnDeleteOutput which row
    // to leave out.
    delete_button.notify_lparam = row_index;
    CreateFrameStatic(frame, true, &page);
    title_label.CreateControl(L"Title", 0, &page);
    output_label.CreateControl(L"Output", 0, &page);
    title_edit.CreateControl(&page);
    output_edit.CreateControl(&page);
    title_edit.SetWindowTextW(title.c_str());
    output_edit.SetWindowTextW(value.c_str());
}

// Controls without a window are passed over, so calling this twice, or on a row never created,
// does nothing.
void ReportOutputRow::Destroy()
{
    for (CWnd* control : std::initializer_list<CWnd*>{&delete_button, &title_label, &output_label, &title_edit,
                                                      &output_edit, &frame})
        if (control->m_hWnd)
            control->DestroyWindow();
}

// Read from the edits at the moment of the call; an edit without a window gives an empty text.
probing::report::ReportOutput ReportOutputRow::Texts() const
{
    return {title_edit.m_hWnd ? title_edit.GetWindowTextW() : std::wstring(),
            output_edit.m_hWnd ? output_edit.GetWindowTextW() : std::wstring()};
}

// With a scale of 1 and Scaled leaving numbers as they are, three lines need 72 and the buttons
// 80, so the height is 80 + 2 * 4 = 88.
int ReportOutputRow::Height()
{
    const auto t = generation_scaled;
    // Three lines of a control and a small gap, or a line gap and two buttons (36 high).
    return std::max(3 * (t(20) + t(4)), t(8) + 2 * t(36)) + 2 * static_cast<int>(4 * dialog_metrics().scale);
}

// Uses only the left, top and right of `area`; the height comes from Height() and is returned so
// that the caller can place the next row.
int ReportOutputRow::Layout(const CRect& area)
{
    const auto t = generation_scaled;
    const DialogMetrics& metrics = dialog_metrics();
    const int control_height = t(20), gap = t(4);
    const int margin = static_cast<int>(4 * metrics.scale);
    const int height = Height();
    const CRect row(area.left, area.top, area.right, area.top + height);
    const CRect none(0, 0, 0, 0);
    MoveToSlot(delete_button, DialogLayout::GetControlRect(row, none, 33));
    MoveToSlot(frame, DialogLayout::GetControlRect(row, none, 38));
    // The edits get what the row's width leaves after 420, and never less than 0. At a scale of 1,
    // a row from 0 to 700 has edits 280 wide starting at 363, and labels from 4 that are 355 wide.
    const int edit_width = std::max(0, static_cast<int>(row.Width()) - 420);
    const int label_x = row.left + margin, edit_x = row.right - edit_width - static_cast<int>(57 * metrics.scale);
    int y = row.top + margin + gap;
    for (const auto& [label, edit] : {std::pair<CWnd*, CWnd*>{&title_label, &title_edit}, {&output_label, &output_edit}}) {
        label->MoveWindow(label_x, y, std::max(0, edit_x - label_x - gap), control_height);
        edit->MoveWindow(edit_x, y, edit_width, control_height);
        y += control_height + gap;
    }
    return height;
}

BEGIN_MESSAGE_MAP(MeasurementReportGenerationTab, TabDialog)
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_PAGE_COMMAND, &MeasurementReportGenerationTab::OnPanelMessage)
    ON_MESSAGE(toolkit::WM_DELETE_REPORT_OUTPUT, &MeasurementReportGenerationTab::OnDeleteOutput)
    ON_BN_CLICKED(MeasurementReportGenerationTab::print_id, &MeasurementReportGenerationTab::OnPrint)
    ON_BN_CLICKED(MeasurementReportGenerationTab::logo_id, &MeasurementReportGenerationTab::OnAddLogo)
    ON_BN_CLICKED(MeasurementReportGenerationTab::add_output_id, &MeasurementReportGenerationTab::OnAddOutput)
    ON_BN_CLICKED(MeasurementReportGenerationTab::capture_id, &MeasurementReportGenerationTab::OnCapture)
END_MESSAGE_MAP()

MeasurementReportGenerationTab::MeasurementReportGenerationTab() : TabDialog(template_id, nullptr, true)
{
    title = probing::translate(L"Measurement Report Generation");
}

MeasurementReportGenerationTab::~MeasurementReportGenerationTab()
{
    rows.clear();
    // Frees the bitmap the page still owns.
    ReplacePicture(nullptr);
}

BOOL MeasurementReportGenerationTab::OnInitDialog()
{
    TabDialog::OnInitDialog();
    // Without a view the size is 0 x 0; no default goes below the edits' range.
    SIZE view{0, 0};
    if (GraphicsView* graphics = get_CurrentGraphicsView())
        view = graphics->GetClientSize();
    // The default area leaves a margin in the view and is at most one and a half times as wide as
    // high. A view of 1600 x 900 gives a height of 700 and a width of min(1200, 1050) = 1050; one
    // of 1000 x 900 gives 600 x 700.
    capture_height = std::max(0, static_cast<int>(view.cy) - 200);
    capture_width = std::max(0, std::min(static_cast<int>(view.cx) - 400, static_cast<int>(capture_height * 1.5)));

    CustomIconMessageButton::CreateIconButton(print_button, 5049, false, this, print_id);
    settings_header.CreateControl(L"Report Settings", this, settings_header_id);
    settings_header.white_background = white_background;
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i].CreateControl(generation_labels[i], 0, this);
    header_edit.CreateControl(this);
    report_list.CreateControl(this);
    CreateTextIconButton(logo_button, L"Add Logo", 3561, this, logo_id);
    CreateTextIconButton(capture_button, L"Capture", capture_off_icon, this, capture_id);
    // The edits take their first values from the members here, before UpdateData below:
    // DoDataExchange copies the edits back into the members in both directions, so edits not yet
    // filled would overwrite these defaults.
    const int values[] = {capture_x, capture_y, capture_width, capture_height};
    for (std::size_t i = 0; i < capture_edits.size(); ++i) {
        capture_edits[i].CreateControl(this);
        capture_edits[i].Init(values[i], 0, INT_MAX);
    }
    CreateSeparatorLine(separator, this);
    outputs_header.CreateControl(L"Add output", this);
    outputs_header.white_background = white_background;
    CustomIconMessageButton::CreateIconButton(add_output_button, 1244, false, this, add_output_id);
    UpdateData(FALSE);
    LayoutControls();
    ShowWindow(SW_SHOW);
    return TRUE;
}

void MeasurementReportGenerationTab::DoDataExchange(CDataExchange* exchange)
{
    TabDialog::DoDataExchange(exchange);
    // An exchange that arrives before OnInitDialog has created the edits ends here and leaves the
    // capture members untouched.
    if (!capture_edits[0].m_hWnd)
        return;
    for (IntEditCtrl& edit : capture_edits)
        DDX_ProcessEditInt(exchange, edit.GetDlgCtrlID(), edit);
    capture_x = capture_edits[0].m_value;
    capture_y = capture_edits[1].m_value;
    capture_width = capture_edits[2].m_value;
    capture_height = capture_edits[3].m_value;
}

// Replaces the output rows by the stored ones; texts typed but not yet collected and stored are
// dropped.
void MeasurementReportGenerationTab::LoadReportSettings()
{
    rows.clear();
    // The current logo goes in as the starting value, so it survives if loading does not set
    // another.
    probing::report::ReportSettings settings{L"", logo, {}};
    probing::report::load_report_settings(settings);
    header_edit.SetWindowTextW(settings.header.c_str());
    // An empty stored logo does not clear the current one, and the button's text changes only
    // together with the path.
    if (!settings.logo.empty() && settings.logo != logo) {
        logo = settings.logo;
        logo_button.SetWindowTextW(utility::file_stem(logo).c_str());
    }
    outputs = settings.outputs;
    RecreateRows();
}

void MeasurementReportGenerationTab::FillResultSetList()
{
    report_list.ResetContent();
    report_list.item_values.clear();
    std::vector<std::wstring> keys;
    probing::measurement_results::load_result_set_keys(keys);
    for (const std::wstring& key : keys) {
        Json::Value set;
        // The member test also keeps the lookup below from adding an empty "header", which the
        // non-const operator[] of jsoncpp does for a missing name.
        if (!probing::measurement_results::read_result_set(key, set) || !set.isMember("header"))
            continue;
        const Json::Value& header = set["header"];
        const auto text = [&header](const char* member) {
            return utility::to_wstring(utility::json_text(header, member), CP_UTF8);
        };
        // The set's key travels with the item as its value, and PrintInput reads it back from
        // there; the visible text is not used to find the set.
        report_list.AddItem(text("name") + L" " + text("date") + L" " + text("time"), utility::variant(key));
    }
    report_list.SetCurSel(0);
}

// The row to leave out is matched by its stored index. Leaving out 1 of the rows 0, 1 and 2 keeps
// the texts of 0 and 2, which RecreateRows then numbers 0 and 1.
void MeasurementReportGenerationTab::CollectRows(int left_out)
{
    outputs.clear();
    for (const auto& row : rows)
        if (row->index != left_out)
            outputs.push_back(row->Texts());
}

// Discards the present controls without reading them. The new rows have no position until
// LayoutControls runs.
void MeasurementReportGenerationTab::RecreateRows()
{
    rows.clear();
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        // Each row is allocated on its own because it contains window objects, whose addresses
        // must not change when the vector grows.
        rows.push_back(std::make_unique<ReportOutputRow>());
        rows.back()->Create(*this, outputs[i].title, outputs[i].value, static_cast<int>(i));
    }
}

// Takes the output texts from `outputs`, not from the edits, so CollectRows has to run before it.
probing::report::ReportInput MeasurementReportGenerationTab::PrintInput() const
{
    probing::report::ReportInput input;
    input.settings = {header_edit.GetWindowTextW(), logo, outputs};
    // The bitmap is only lent to the report: the page keeps the handle and frees it later in
    // ReplacePicture.
    input.picture = capture ? picture : nullptr;
    const utility::variant selected = report_list.GetSelectedValue();
    input.result_set = selected.is_string() ? selected.to_wstring() : std::wstring();
    return input;
}

void MeasurementReportGenerationTab::OnPrint()
{
    // The rows collected, then the settings stored before printing and the result shown.
    CollectRows();
    probing::report::print_command(PrintInput());
    settings_header.SetFocus();
}

void MeasurementReportGenerationTab::OnAddLogo()
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, L"PNG (*.png)|*.png||", this);
    if (dialog.DoModal() == IDOK) {
        logo = dialog.GetPathName();
        logo_button.SetWindowTextW(utility::file_stem(logo).c_str());
    } else {
        // Leaving the dialog without a file removes the logo chosen before.
        logo.clear();
        logo_button.SetWindowTextW(probing::translate(L"Add Logo").c_str());
    }
    settings_header.SetFocus();
}

void MeasurementReportGenerationTab::OnAddOutput()
{
    // The typed texts have to be saved before RecreateRows destroys their edits. The rebuild can
    // happen at once here, because the button that was clicked is not part of any row.
    CollectRows();
    outputs.push_back({});
    RecreateRows();
    LayoutControls();
    QueryParent(toolkit::code_extent_changed);
    settings_header.SetFocus();
}

LRESULT MeasurementReportGenerationTab::OnDeleteOutput(WPARAM, LPARAM index)
{
    // Until the rebuild, `rows` still contains the deleted row while `outputs` no longer does.
    CollectRows(static_cast<int>(index));
    // The row whose button sent this is still handling its click: rebuild afterwards.
    PostRebuild();
    return 0;
}

// Takes ownership of `bitmap` and deletes the one held before, so it must not be called with the
// handle already held. Null just frees the old picture.
void MeasurementReportGenerationTab::ReplacePicture(HBITMAP bitmap)
{
    if (picture)
        DeleteObject(picture);
    picture = bitmap;
}

void MeasurementReportGenerationTab::OnCapture()
{
    // Brings the members up to the numbers now in the edits before the area is read from them.
    UpdateData(TRUE);
    capture = !capture;
    capture_button.SetImage(probing_app()->get_icon(capture ? capture_on_icon : capture_off_icon), FALSE);
    GraphicsView* view = get_CurrentGraphicsView();
    HBITMAP bitmap = nullptr;
    // Without a view, or with an area of no width or height, the bitmap stays null, and switching
    // capture on then leaves no picture.
    if (view && capture_width > 0 && capture_height > 0) {
        RECT window{};
        view->GetWindowRect(&window);
        // The source is the screen and not the view's own drawing, so whatever covers the view at
        // that moment is in the picture. The start is counted from the view window's corner: a
        // window at (100, 50) with a start of (20, 30) is read from (120, 80).
        HDC screen = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
        HDC memory = CreateCompatibleDC(screen);
        bitmap = CreateCompatibleBitmap(screen, capture_width, capture_height);
        const HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, capture_width, capture_height, screen, window.left + capture_x, window.top + capture_y,
               SRCCOPY);
        // The bitmap must be out of the memory DC before it is handed on, since GDI does not allow
        // a selected bitmap to be selected into another DC or deleted.
        if (old)
            SelectObject(memory, old);
        DeleteDC(memory);
        DeleteDC(screen);
    }
    // Switched on, the page takes over the new bitmap; switched off, both the new one and the
    // stored picture are freed.
    if (capture) {
        ReplacePicture(bitmap);
    } else {
        if (bitmap)
            DeleteObject(bitmap);
        ReplacePicture(nullptr);
    }
    settings_header.SetFocus();
}

// Draws the outline of the capture area in an off-screen bitmap of the view's size and combines it
// with what the view shows, so the model stays visible inside the outline.
void MeasurementReportGenerationTab::DrawCapturePreview()
{
    GraphicsView* view = get_CurrentGraphicsView();
    if (!view)
        return;
    const SIZE size = view->GetClientSize();
    HDC target = view->GetDC();
    HDC memory = CreateCompatibleDC(target);
    HBITMAP bitmap = CreateCompatibleBitmap(target, size.cx, size.cy);
    const HGDIOBJ old_bitmap = SelectObject(memory, bitmap);
    HBRUSH background = CreateSolidBrush(GetBkColor(target));
    const RECT all{0, 0, size.cx, size.cy};
    FillRect(memory, &all, background);
    DeleteObject(background);
    HPEN pen = CreatePen(PS_SOLID, 5, 0);
    const HGDIOBJ old_pen = SelectObject(memory, pen);
    const HGDIOBJ old_brush = SelectObject(memory, GetStockObject(NULL_BRUSH));
    Rectangle(memory, capture_x, capture_y, capture_x + capture_width, capture_y + capture_height);
    // With SRCAND a white source pixel leaves the target as it is and a black one turns it black,
    // so on a white background colour only the outline shows. Drawing the same outline again
    // changes nothing further.
    BitBlt(target, 0, 0, size.cx, size.cy, memory, 0, 0, SRCAND);
    // The pen and the bitmap can be deleted only after the old objects are selected back. The
    // brush selected above is a stock object and needs no deletion.
    for (const HGDIOBJ old : {old_pen, old_brush, old_bitmap})
        if (old)
            SelectObject(memory, old);
    DeleteObject(pen);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ::ReleaseDC(view->GetSafeHwnd(), target);
}

// The outline is renewed on every mouse move the page receives, whether capture is on or off.
void MeasurementReportGenerationTab::OnMouseMove(UINT flags, CPoint point)
{
    TabDialog::OnMouseMove(flags, point);
    DrawCapturePreview();
}

void MeasurementReportGenerationTab::LayoutControls()
{
    // Windows sends size messages before OnInitDialog has created the controls; the print button
    // is the first created and stands for them all.
    if (!print_button.m_hWnd)
        return;
    const auto t = generation_scaled;
    SettingsGrid grid(*this);
    const CRect none(0, 0, 0, 0);
    print_button.MoveWindow(grid.R - t(8) - t(24), grid.y, t(24), t(20));
    grid.Header(settings_header);
    // In the order of generation_labels: each control shares a line with the label of the same
    // index.
    CWnd* const controls[] = {&header_edit,       &report_list,       &logo_button,       &capture_button,
                              &capture_edits[0], &capture_edits[1], &capture_edits[2], &capture_edits[3]};
    for (std::size_t i = 0; i < labels.size(); ++i)
        grid.Row(labels[i], *controls[i]);
    grid.y += t(10);
    separator.MoveWindow(grid.x, grid.y, grid.R - t(8) - grid.x, 1);
    grid.y += 1 + t(4);
    const CRect area(grid.x, grid.y, grid.R - t(8), grid.y + t(20));
    MoveToSlot(outputs_header, DialogLayout::GetControlRect(area, none, 47));
    MoveToSlot(add_output_button, DialogLayout::GetControlRect(area, none, 48));
    // The rows begin a line gap below the add button, the taller of the header and its button.
    int y = grid.y + std::max(t(20), t(36)) + t(8);
    // Top and bottom are both y because the row works out its own height; y then moves on by that
    // height and a line gap.
    for (const auto& row : rows)
        y += row->Layout(CRect(grid.x, y, grid.R - t(8), y)) + t(8);
    grid.Finish(*this, y);
}

void MeasurementReportGenerationTab::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    LayoutControls();
}

LRESULT MeasurementReportGenerationTab::OnPanelMessage(WPARAM code, LPARAM)
{
    // The edits' numbers must be in the members before the graphics are repainted, as the next
    // preview outline is drawn from them.
    if (code == toolkit::code_value_changed) {
        UpdateData(TRUE);
        RepaintGraphics(false);
    } else if (code == toolkit::code_refresh_all) {
        changed = true;
        LoadReportSettings();
        FillResultSetList();
    } else if (code == toolkit::code_page_shown_other) {
        LayoutControls();
        QueryParent(toolkit::code_extent_changed);
    } else if (code == toolkit::code_rebuild_rows) {
        RecreateRows();
        LayoutControls();
        QueryParent(toolkit::code_extent_changed);
        settings_header.SetFocus();
    }
    return 0;
}
