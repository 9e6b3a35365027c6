/*
 * Shows the stored result sets as a scrollable column of rows and lets the user add or delete
 * sets. The stored GUID list is the source for the rows: a change is written to that list first,
 * and RebuildRows then recreates the rows from it. A row keeps its index in the list, and its
 * delete button sends that index back as the message's LPARAM. Loading uses one modeless dialog,
 * created hidden in OnInitDialog, shown by OnLoadButton and read in OnResultSetAccepted.
 */
#include "ui/report/measurement_data_tab.h"

#include "app/application.h"
#include "app/translator.h"
#include "report/result_sets.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "utility/debug_log.h"
#include "utility/format.h"
#include "utility/guid.h"
#include "utility/json.h"
#include "utility/text.h"

#include <torvane/event.h>

#include <json/value.h>

#include <algorithm>

namespace {

int data_tab_scaled(int n) { return DialogLayout::Scaled(n); }

constexpr COLORREF data_tab_value_colour = RGB(61, 142, 174);
constexpr UINT data_tab_refresh_message = static_cast<UINT>(toolkit::wake_child_closed);

std::wstring header_text(const Json::Value& set, const char* key)
{
    // Header texts are held as UTF-8; OnResultSetAccepted writes the typed name in the same
    // encoding.
    return utility::to_wstring(utility::json_text(utility::json_member(set, "header"), key), CP_UTF8);
}

}  // namespace

ResultSetRow::ResultSetRow(CWnd& page, const Json::Value& set, int list_position) : position(list_position)
{
    CustomIconMessageButton::CreateIconButton(delete_button, 3564, false, &page);
    // The index into the GUID list, not into `rows`; OnDeleteResultSet erases by it.
    delete_button.notify_lparam = list_position;
    CreateFrameStatic(frame, true, &page);
    name_caption.CreateControl(L"Name", 0, &page);
    date_caption.CreateControl(L"Date", 0, &page);
    count_caption.CreateControl(L"Measurements", 0, &page);
    const std::vector<std::wstring> values = ValueTexts(set);
    name_value.CreateControl(values[0], data_tab_value_colour, &page);
    date_value.CreateControl(values[1], data_tab_value_colour, &page);
    count_value.CreateControl(values[2], data_tab_value_colour, &page);
}

std::vector<std::wstring> ResultSetRow::ValueTexts(const Json::Value& set)
{
    const Json::Value& data = utility::json_member(set, "data");
    // Data that is neither a list nor an object counts as 0 measurements.
    return {header_text(set, "name"), header_text(set, "date") + L" " + header_text(set, "time"),
            std::to_wstring(data.isArray() || data.isObject() ? data.size() : 0u)};
}

ResultSetRow::~ResultSetRow()
{
    // If the page window went first, Windows has already destroyed these children and MFC has
    // cleared their m_hWnd, so only windows that still exist are destroyed here.
    for (CWnd* control : std::initializer_list<CWnd*>{&delete_button, &frame, &name_caption, &date_caption,
                                                      &count_caption, &name_value, &date_value, &count_value})
        if (control->m_hWnd)
            control->DestroyWindow();
}

int ResultSetRow::Height() { return DialogLayout::BlockHeight(); }

void ResultSetRow::Layout(const CRect& area)
{
    const CRect none(0, 0, 0, 0);
    // Each control is paired with the slot number by which DialogLayout finds its place inside the
    // row's area.
    const std::pair<CWnd*, int> slots[] = {{&delete_button, 33}, {&name_caption, 4}, {&name_value, 13},
                                           {&date_caption, 5},   {&date_value, 14},  {&count_caption, 6},
                                           {&count_value, 15},   {&frame, 38}};
    for (const auto& [control, kind] : slots)
        MoveToSlot(*control, DialogLayout::GetControlRect(area, none, kind));
}

BEGIN_MESSAGE_MAP(MeasurementDataTab, TabDialog)
    ON_WM_SIZE()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_PAGE_COMMAND, &MeasurementDataTab::OnPageMessage)
    ON_MESSAGE(toolkit::WM_RESULT_SET_ACCEPTED, &MeasurementDataTab::OnResultSetAccepted)
    ON_MESSAGE(toolkit::WM_DELETE_RESULT_SET, &MeasurementDataTab::OnDeleteResultSet)
    ON_MESSAGE(data_tab_refresh_message, &MeasurementDataTab::OnRefresh)
    ON_BN_CLICKED(MeasurementDataTab::load_button_id, &MeasurementDataTab::OnLoadButton)
END_MESSAGE_MAP()

MeasurementDataTab::MeasurementDataTab() : TabDialog(template_id, nullptr, true)
{
    title = probing::translate(L"Measurement Results");
}

MeasurementDataTab::~MeasurementDataTab()
{
    rows.clear();
    if (load_dialog.m_hWnd)
        load_dialog.DestroyWindow();
}

BOOL MeasurementDataTab::OnInitDialog()
{
    // The base class comes first, and LayoutControls only after the button exists, because it
    // returns early without it. The dialog is created once and reused, so its `notify` target is
    // set here, before any showing.
    TabDialog::OnInitDialog();
    header.CreateControl(L"Load Measurement Results", this);
    header.white_background = white_background;
    CustomIconMessageButton::CreateIconButton(load_button, 1244, false, this, load_button_id);
    load_dialog.Create(LoadMeasurementResults::IDD, this);
    load_dialog.ShowWindow(SW_HIDE);
    load_dialog.notify = this;
    LayoutControls();
    ShowWindow(SW_SHOW);
    return TRUE;
}

void MeasurementDataTab::RebuildRows()
{
    std::vector<std::wstring> keys;
    probing::measurement_results::load_result_set_keys(keys);
    // Destroys the old rows' controls before new ones are created on the same page.
    rows.clear();
    int unread = 0;
    // The position handed over counts unreadable sets too. With keys A, B, C and B unreadable, the
    // rows get positions 0 and 2, so deleting the second row erases C and not B.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Json::Value set;
        if (probing::measurement_results::read_result_set(keys[i], set))
            rows.push_back(std::make_unique<ResultSetRow>(*this, set, static_cast<int>(i)));
        else
            ++unread;
    }
    if (unread > 0)
        utility::write_log(utility::format(L"MeasurementDataTab::RebuildRows - %d listed result sets cannot be read; "
                                           L"they stay unchanged in the document\n",
                                           unread));
    LayoutControls();
    QueryParent(toolkit::code_extent_changed);
}

void MeasurementDataTab::LayoutControls()
{
    // A WM_SIZE can arrive before OnInitDialog has created the controls.
    if (!load_button.m_hWnd)
        return;
    const auto t = data_tab_scaled;
    CRect client;
    GetClientRect(&client);
    // Positions are client coordinates shifted by the scroll offsets. The width used never falls
    // below 300 scaled units: at a scale of 1, a client 200 wide and no scrolling, `right` is 300
    // - 8 = 292.
    const int left = t(8) - horizontal_scroll;
    const int right = std::max(static_cast<int>(client.Width()), t(300)) - t(8) - horizontal_scroll;
    const int top = t(8) + t(4) - vertical_scroll;
    const CRect area(left, top, right, top + t(20));
    const CRect none(0, 0, 0, 0);
    MoveToSlot(header, DialogLayout::GetControlRect(area, none, 47));
    MoveToSlot(load_button, DialogLayout::GetControlRect(area, none, 48));
    // The first row starts below the header line and a gap: at a scale of 1, unscrolled, 12 + 20 +
    // 36 = 68. Each row then advances y by its height plus 8.
    int y = top + t(20) + t(36);
    int bottom = y;
    for (const auto& row : rows) {
        row->Layout(CRect(left, y, right, y + ResultSetRow::Height()));
        bottom = y + ResultSetRow::Height() + t(8);
        y = bottom;
    }
    // Adding the offsets back makes the extent independent of the current scrolling; in the
    // example above the width is 292 + 8 = 300.
    content_width = right + horizontal_scroll + t(8);
    content_height = bottom + vertical_scroll;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void MeasurementDataTab::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    LayoutControls();
}

LRESULT MeasurementDataTab::OnPageMessage(WPARAM code, LPARAM)
{
    // A full refresh also marks the page as changed, whereas merely being shown again only rereads
    // the rows.
    if (code == toolkit::code_refresh_all) {
        changed = true;
        RebuildRows();
    } else if (code == toolkit::code_page_shown_other) {
        RebuildRows();
    }
    return 0;
}

void MeasurementDataTab::OnLoadButton()
{
    load_dialog.Reset();
    // The dialog is modeless, so disabling its owner is what blocks input there while the dialog
    // is open.
    if (CWnd* owner = load_dialog.GetParent())
        owner->EnableWindow(FALSE);
    load_dialog.file_button.SetFocus();
    load_dialog.LayoutControls();
    load_dialog.ShowWindow(SW_SHOW);
}

LRESULT MeasurementDataTab::OnResultSetAccepted(WPARAM, LPARAM)
{
    // The option value 1 means Overwrite; any other value appends.
    const bool overwrite = load_dialog.option_choice.GetSelectedValue().to_int() == 1;
    // A copy, because the name typed by the user replaces the one in the header while the dialog's
    // own set stays as it was read.
    Json::Value copy = load_dialog.loaded_set();
    if (!copy["header"].isObject())
        copy["header"] = Json::Value(Json::objectValue);
    copy["header"]["name"] = utility::to_utf8(load_dialog.name_edit.GetWindowTextW());
    // The set first, then the list that names it: a failed store loses no earlier list.
    std::vector<std::wstring> keys;
    // Overwrite skips loading the list, so `keys` stays empty and the new GUID becomes its only
    // entry. With a stored list A, B and a new set C, Append stores A, B, C and Overwrite stores
    // C. A failed load stops an Append here, before a list holding just C could replace the stored
    // one.
    if (!probing::measurement_results::write_result_set(copy) ||
        (!overwrite && !probing::measurement_results::load_result_set_keys(keys))) {
        show_message_box(L"Torvane Probing", probing::translate(L"ResultSetNotStored"), MB_OK | MB_ICONERROR);
        return 0;
    }
    keys.push_back(utility::guid_to_string(load_dialog.set_guid));
    probing::measurement_results::store_result_set_keys(keys);
    RebuildRows();
    PostThreadMessageW(GetCurrentThreadId(), wake_message, 4, 0);
    return 0;
}

LRESULT MeasurementDataTab::OnDeleteResultSet(WPARAM, LPARAM position)
{
    changed = true;
    std::vector<std::wstring> keys;
    probing::measurement_results::load_result_set_keys(keys);
    if (keys.empty())
        return 0;
    // The position dates from the last rebuild, so it is checked against the list as it is now;
    // one out of range erases nothing.
    if (position >= 0 && static_cast<std::size_t>(position) < keys.size())
        keys.erase(keys.begin() + position);
    probing::measurement_results::store_result_set_keys(keys);
    // The row whose button sent this is still handling its click: rebuild afterwards.
    PostMessage(data_tab_refresh_message, 0, 0);
    return 0;
}

LRESULT MeasurementDataTab::OnRefresh(WPARAM, LPARAM)
{
    RebuildRows();
    return 0;
}
