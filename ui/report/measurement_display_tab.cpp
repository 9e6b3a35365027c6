/*
 * Shows a chosen measurement report as rows and draws its highlighted results in the graphics
 * view, with a pop-up and a leader line for each visible pop-up. A refresh builds toolpaths,
 * entity ids and pop-ups keyed by operation and cut id, then fills the report list and the rows.
 * The selected list index leads to the set key, and that set feeds both the rows and
 * RedrawHighlights. While the page is shown, a timer keeps the leader lines in step with the view.
 * Showing the page alters operation states and entity levels, so page_hidden has to put back what
 * ClearOperationStates and RememberEntityLevels saved.
 */
#include "ui/report/measurement_display_tab.h"

#include "report/info_popup_slots.h"
#include "report/result_binding.h"
#include "report/result_sets.h"
#include "report/tolerance_state.h"
#include "ui/report/info_popup.h"

#include "app/application.h"
#include "app/dialog_metrics.h"
#include "app/preferences.h"
#include "app/translator.h"
#include "cam/entity_storage.h"
#include "cam/host_levels.h"
#include "operations/cam_operation.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "utility/json.h"
#include "utility/text.h"

#include <torvane/event.h>
#include <torvane/graphics_view.h>
#include <torvane/levels.h>
#include <torvane/op_list.h>
#include <torvane/records.h>
#include <torvane/temp_graphics.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace results = probing::measurement_results;

namespace {

// The host attribute records of the highlighted geometry and of the leader lines.
constexpr attributes display_geometry_attributes{4.0, 1, 0};
constexpr attributes display_leader_attributes{1.0, 1, 0};

utility::vector_3d display_point(const Json::Value& object)
{
    return {utility::json_real(object, "x"), utility::json_real(object, "y"), utility::json_real(object, "z")};
}

// Gives Layout a plain function it can bind to the short local name t.
int display_scaled(int n) { return DialogLayout::Scaled(n); }

}  // namespace

// Cuts at the first space and drops that space only, so "12 Bore A" gives "12" and "Bore A", while
// "a  b" gives "a" and " b". Text without a space comes back whole with an empty second part.
std::pair<std::string, std::string> split_at_first_space(const std::string& text)
{
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos)
        return {text, {}};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

namespace {

// The operation id a row key begins with; nullopt when it does not read as a number.
std::optional<long> display_row_key_number(const std::wstring& key)
{
    const std::string first = split_at_first_space(utility::to_utf8(key)).first;
    char* end = nullptr;
    const long number = std::strtol(first.c_str(), &end, 10);
    // strtol leaves end at the start when it converts nothing, which tells a key without a number
    // apart from a real 0. An empty first part, as from a key that begins with a space, ends here
    // too; "12x" still reads as 12.
    if (end == first.c_str())
        return std::nullopt;
    return number;
}

}  // namespace

BEGIN_MESSAGE_MAP(MeasurementDisplayTab, TabDialog)
    ON_MESSAGE(WM_PAGE_COMMAND, &MeasurementDisplayTab::OnPageCommand)
    ON_MESSAGE(toolkit::WM_REBUILD_CUSTOM_LOG_ROWS, &MeasurementDisplayTab::OnReloadRows)
    ON_MESSAGE(toolkit::WM_EXPAND_MENU, &MeasurementDisplayTab::OnRowExpanded)
    ON_MESSAGE(toolkit::WM_INFO_POPUP_MOVED, &MeasurementDisplayTab::OnViewAnchorReset)
    ON_MESSAGE(toolkit::WM_INFO_POPUP_CLICKED, &MeasurementDisplayTab::OnShowResult)
    ON_CBN_SELCHANGE(MeasurementDisplayTab::report_combo_id, &MeasurementDisplayTab::OnReportSelected)
    ON_MESSAGE(toolkit::WM_EXPAND_TOGGLE, &MeasurementDisplayTab::OnOperationEyeToggled)
    ON_BN_CLICKED(MeasurementDisplayTab::green_button_id, &MeasurementDisplayTab::OnSelectGreen)
    ON_BN_CLICKED(MeasurementDisplayTab::yellow_button_id, &MeasurementDisplayTab::OnSelectYellow)
    ON_BN_CLICKED(MeasurementDisplayTab::red_button_id, &MeasurementDisplayTab::OnSelectRed)
    ON_BN_CLICKED(MeasurementDisplayTab::blue_button_id, &MeasurementDisplayTab::OnSelectBlue)
    ON_BN_CLICKED(MeasurementDisplayTab::grey_button_id, &MeasurementDisplayTab::OnSelectGrey)
    ON_BN_CLICKED(MeasurementDisplayTab::all_button_id, &MeasurementDisplayTab::OnSelectAll)
    ON_BN_CLICKED(MeasurementDisplayTab::tile_button_id, &MeasurementDisplayTab::OnTilePopups)
    ON_WM_SIZE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

MeasurementDisplayTab::MeasurementDisplayTab() : TabDialog(template_id, nullptr, true)
{
    title = probing::translate(L"Measurement Display");
}

// The rows, then the pop-ups, go before the tab's window.
MeasurementDisplayTab::~MeasurementDisplayTab()
{
    m_popups.clear();
    m_rows.clear();
}

BOOL MeasurementDisplayTab::OnInitDialog()
{
    // This can run before any control exists. Every control has to be created before the Layout
    // call below, since Layout checks the header's window alone and then moves all of them.
    TabDialog::OnInitDialog();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    m_header.CreateControl(L"Display Settings", this);
    m_header.white_background = true;
    m_header.font_size = 25;
    m_reports_label.CreateControl(L"Reports", 0, this, reports_label_id);
    m_report_combo.CreateControl(this, report_combo_id);
    m_measured_count_label.CreateControl(L"No. measured values", 0, this);
    m_measured_count_value.CreateControl(L"", 0, this);
    m_out_of_tolerance_label.CreateControl(L"No. values out of tolerance", 0, this);
    m_out_of_tolerance_value.CreateControl(L"", 0, this);
    m_options_label.CreateControl(L"Options", 0, this);
    m_green_button.CreateControl(RGB(0, 255, 0), this, green_button_id);
    m_yellow_button.CreateControl(RGB(255, 255, 0), this, yellow_button_id);
    m_red_button.CreateControl(RGB(255, 0, 0), this, red_button_id);
    m_blue_button.CreateControl(RGB(0, 0, 255), this, blue_button_id);
    m_grey_button.CreateControl(RGB(55, 55, 55), this, grey_button_id);
    CustomIconMessageButton::CreateIconButton(m_all_button, 3581, false, this, all_button_id);
    CustomIconMessageButton::CreateIconButton(m_tile_button, 3579, false, this, tile_button_id);
    CreateSeparatorLine(m_separator, this);
    Layout();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

void MeasurementDisplayTab::DoDataExchange(CDataExchange* exchange)
{
    TabDialog::DoDataExchange(exchange);
    // The rows take part in each UpdateData of the tab, in both directions. Code that replaces
    // m_rows therefore calls UpdateData(FALSE) afterwards when the new rows' controls must show
    // their values, as page_shown and OnReportSelected do.
    for (MeasurementOperationRow& row : m_rows)
        row.DoDataExchange(exchange);
}

LRESULT MeasurementDisplayTab::OnPageCommand(WPARAM code, LPARAM control)
{
    const int id = static_cast<int>(control);
    switch (code) {
    case toolkit::code_value_changed:
        ApplyToleranceEdit(id, false);
        break;
    case toolkit::code_check_clicked:
        // Brings the check boxes' present state into the rows before ApplyHighlightCheck works
        // with it.
        UpdateData(TRUE);
        ApplyHighlightCheck(id);
        break;
    case toolkit::code_right_click:
        // Only a class the user chose is stored: a dismissed menu changes nothing.
        if (ApplyToleranceGrade(id))
            ApplyToleranceEdit(id, true);
        break;
    case toolkit::code_refresh_all:
        // The order matters: FillReportList renews the index-to-key map and selects the first
        // report, and RebuildRows then asks ChosenReportGuid which set to show.
        BuildResultAnnotations();
        FillReportList();
        RebuildRows();
        UpdateData(FALSE);
        break;
    case toolkit::code_page_shown_other:
        page_shown();
        break;
    case toolkit::code_panel_closes:
        page_hidden();
        break;
    default:
        break;
    }
    return 0;
}

void MeasurementDisplayTab::page_shown()
{
    UpdateData(TRUE);
    RebuildRows();
    UpdateData(FALSE);
    Layout();
    QueryParent(toolkit::code_extent_changed);
    // Saves each probing operation's state byte before setting it to 0; page_hidden writes the
    // saved bytes back.
    ClearOperationStates();
    RedrawHighlights();
    SetTimer(leader_timer_id, leader_timer_period);
    // Feature entities are shown and hidden by moving them between these two levels, so the effect
    // depends on the first being visible and the second not.
    set_level_visible(probing::cam::GetDisplayedGeometryLevel(), true);
    set_level_visible(probing::cam::GetHiddenGeometryLevel(), false);
}

void MeasurementDisplayTab::page_hidden()
{
    probing::cam::EntityLookupScope scope;
    DeleteHighlightEntities();
    // Stopped before the leader lines are deleted so that later ticks do not draw them again. A
    // tick already queued finds the pop-ups hidden and adds no line.
    KillTimer(leader_timer_id);
    probing::cam::DeleteReferencedEntities(m_leader_entities);
    m_leader_entities.clear();
    RestoreOperationStates();
    // Undoes the level changes made by HideFeatureEntities and ShowFeatureEntities. An entity that
    // can no longer be found is skipped. An id listed under two keys was saved twice with the same
    // level, so writing it twice does no harm.
    for (const auto& [id, level] : m_entity_levels)
        if (DB_LIST_ENT* found = probing::cam::FindEntityEntry(id))
            found->e.h.level = level;
    HidePopups();
    // A hidden window keeps its rectangle, so the positions can still be read after HidePopups.
    StorePopupRects();
    GrTempRemoveAll();
    RepaintGraphics(false);
}

LRESULT MeasurementDisplayTab::OnReloadRows(WPARAM, LPARAM)
{
    RebuildRows();
    return 0;
}

LRESULT MeasurementDisplayTab::OnRowExpanded(WPARAM, LPARAM)
{
    // Opening or closing a row changes the content height. Layout computes the new height first,
    // and the parent is told of it after that.
    Layout();
    QueryParent(toolkit::code_extent_changed);
    return 0;
}

LRESULT MeasurementDisplayTab::OnViewAnchorReset(WPARAM, LPARAM)
{
    // Only sets a flag: the next timer tick then redraws the leader lines even though the view
    // itself has not moved. Many messages between two ticks thus cost one redraw.
    m_view_center_reset = true;
    return 0;
}

void MeasurementDisplayTab::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    Layout();
}

void MeasurementDisplayTab::OnTimer(UINT_PTR id)
{
    if (id == leader_timer_id)
        UpdatePopupLeaders();
    TabDialog::OnTimer(id);
}

// Rebuilds what the result sets need in the graphics view and restarts the slot count, so pop-ups
// without a stored place fill the slots from the first one again. Without an application object or
// any set key it leaves everything as it was.
void MeasurementDisplayTab::BuildResultAnnotations()
{
    ProbingApplication* app = probing_app();
    if (!app || app->result_set_keys.empty()) return;
    next_slot_ = 0;
    const GraphicsView* current = get_CurrentGraphicsView();
    RECT view{};
    if (current) current->GetWindowRect(&view);
    const int left = current ? view.left + 50 : 0, top = current ? view.top + 50 : 0;
    // The area is the view less 50 pixels on each side. A view from 100 to 1100 across gives left
    // 150 and width 900.
    slots_ = results::info_popup_slots(left, top, view.right - view.left - 100, view.bottom - view.top - 100);
    // Without a slot a pop-up goes to the inset area's top-left corner (the screen's without a view).
    if (slots_.empty()) slots_.push_back({left, top, results::popup_slot_width, results::popup_slot_height});
    results::annotation_maps maps{m_toolpaths, m_feature_entities};
    results::annotate_result_sets(*app, maps, [this](const result_key& key, const utility::vector_3d& target,
                                                     const Json::Value& entry) { place_popup(key, target, entry); });
    // Has to follow annotate_result_sets, which is handed the m_feature_entities map that this
    // call walks.
    RememberEntityLevels();
}

// Creates the pop-up for one result, at the place stored in its entry or else in the next free
// slot. BuildResultAnnotations does not empty m_popups, so after a refresh a key that already has
// a pop-up keeps the earlier one, with its place and target.
void MeasurementDisplayTab::place_popup(const result_key& key, const utility::vector_3d& target,
                                        const Json::Value& entry)
{
    auto popup = std::make_unique<InfoPopup>(this);
    popup->Create(InfoPopup::template_id, this);
    popup->SetOwner(this);
    popup->SetTarget(target);
    const Json::Value& stored = utility::json_member(entry, "popup");
    // isObject comes first because JsonCpp does not allow isMember on a value such as a number or
    // a string.
    if (entry.isObject() && entry.isMember("popup")) {
        popup->MoveWindow(utility::json_int(stored, "left"), utility::json_int(stored, "top"),
                          utility::json_int(stored, "width"), utility::json_int(stored, "height"), TRUE);
    } else {
        // Pop-ups beyond the last slot are stacked in it: with 3 slots, a next_slot_ of 5 gives
        // index 2. The subtraction needs slots_ not to be empty, which BuildResultAnnotations
        // ensures before it calls here.
        const results::popup_slot& slot = slots_[std::min(next_slot_, slots_.size() - 1)];
        popup->MoveWindow(slot.x, slot.y, slot.width, slot.height, TRUE);
        ++next_slot_;
    }
    // Called after the window has its final place, so the anchor belongs to that place and not to
    // the one it was created at.
    popup->UpdateAnchor();
    // A second pop-up of one key is dropped again; the slot it took stays used.
    m_popups.try_emplace(key, std::move(popup));
}

Json::Value MeasurementDisplayTab::EvaluateTolerance(Json::Value entry)
{
    const ProbingApplication* app = probing_app();
    // Without an application object the deviation format is assumed, the same default
    // draw_result_geometry uses.
    return results::evaluate_tolerance(std::move(entry), !app || app->settings.use_deviation_data_format);
}

// Records the level each feature entity has at this moment, the value page_hidden later restores.
// It must run before HideFeatureEntities moves the entities, or the hidden level would be taken
// for their own.
void MeasurementDisplayTab::RememberEntityLevels()
{
    m_entity_levels.clear();
    probing::cam::EntityLookupScope scope;
    for (const auto& [key, ids] : m_feature_entities)
        for (int id : ids)
            if (const DB_LIST_ENT* found = probing::cam::FindEntityEntry(id))
                m_entity_levels.emplace_back(id, found->e.h.level);
}

// Returns the set key behind the selected list item. With no combo window, no items or no key for
// the selection it returns the text "null", which callers look up among the set keys like any
// other key; finding no match, they show no set.
std::wstring MeasurementDisplayTab::ChosenReportGuid() const
{
    if (!m_report_combo.m_hWnd || m_report_combo.GetItemCount() == 0)
        return L"null";
    const auto found = m_report_guids.find(m_report_combo.GetCurSel());
    return found == m_report_guids.end() ? L"null" : found->second;
}

void MeasurementDisplayTab::FillReportList()
{
    m_report_combo.ResetContent();
    m_report_combo.item_values.clear();
    std::vector<std::wstring> keys;
    results::load_result_set_keys(keys);
    for (const std::wstring& key : keys) {
        const Json::Value* set = m_sets.read(key);
        // Sets without a header get no list item, so an item's index can differ from the key's
        // position. With keys A, B and C and no header in B, item 0 is A and item 1 is C, which is
        // why m_report_guids maps the index to the key.
        if (!set || !set->isMember("header"))
            continue;
        const Json::Value& header = (*set)["header"];
        const std::wstring text = utility::to_wstring(utility::json_text(header, "name"), CP_UTF8) + L" " +
                                  utility::to_wstring(utility::json_text(header, "date"), CP_UTF8) + L" " +
                                  utility::to_wstring(utility::json_text(header, "time"), CP_UTF8);
        // The count is read before AddItem, so it equals the index the new item receives.
        m_report_guids[m_report_combo.GetItemCount()] = key;
        m_report_combo.AddItem(text, utility::variant(key));
    }
    m_report_combo.SetCurSel(0);
}

void MeasurementDisplayTab::RebuildRows()
{
    std::vector<std::wstring> keys;
    results::load_result_set_keys(keys);
    if (keys.empty())
        return;
    // The open or closed state is kept by position, not by operation: if row 1 was open, the new
    // row 1 is opened, also when another report was chosen. States beyond the new number of rows
    // are dropped, and additional rows keep their initial state.
    std::vector<bool> expanded;
    for (const MeasurementOperationRow& row : m_rows)
        expanded.push_back(row.expanded());
    m_rows.clear();
    const std::wstring chosen = ChosenReportGuid();
    const auto match = std::find(keys.begin(), keys.end(), chosen);
    if (const Json::Value* set = match != keys.end() ? m_sets.read(*match) : nullptr) {
        const std::vector<results::operation_entries> groups = results::entries_by_operation(*set);
        for (std::size_t i = 0; i < groups.size(); ++i) {
            // Taking the first entry relies on entries_by_operation returning no empty group. Its
            // op_id stands for the whole group.
            const int op_id = utility::json_int(*groups[i].entries.front(), "op_id");
            const results::operation_heading heading = results::heading_of(op_id, groups[i].entries);
            m_rows.emplace_back().CreateForEntries(*this, utility::to_wstring(heading.name, CP_UTF8), heading.number,
                                                   op_id, utility::json_member(*set, "global"), groups[i].entries,
                                                   static_cast<int>(i));
        }
    }
    for (std::size_t j = 0; j < std::min(expanded.size(), m_rows.size()); ++j)
        m_rows[j].windows->expand_button.SetExpanded(expanded[j]);
    Layout();
    QueryParent(toolkit::code_extent_changed);
}

void MeasurementDisplayTab::OnReportSelected()
{
    probing::cam::EntityLookupScope scope;
    DeleteHighlightEntities();
    HidePopups();
    GrTempRemoveAll();
    RepaintGraphics(false);
    // The rows have to be rebuilt before RedrawHighlights, because the counts shown there are
    // taken from m_rows.
    RebuildRows();
    UpdateData(FALSE);
    RedrawHighlights();
}

LRESULT MeasurementDisplayTab::OnShowResult(WPARAM op_id, LPARAM cut_id)
{
    // The id passes through int first, so a negative id that travelled as an unsigned WPARAM gets
    // its sign back before the comparison. A row whose key has no number yields nullopt and
    // matches no id.
    const long wanted = static_cast<long>(static_cast<int>(op_id));
    const int cut = static_cast<int>(cut_id);
    auto row_of = [&]() -> MeasurementOperationRow* {
        for (MeasurementOperationRow& row : m_rows)
            if (display_row_key_number(row.key) == wanted)
                return &row;
        return nullptr;
    };
    if (MeasurementOperationRow* row = row_of(); row && row->windows)
        row->windows->expand_button.SetExpanded(true);
    // The opened row is laid out before the result's top is read for scrolling. The second Layout
    // below then applies the changed vertical_scroll.
    Layout();
    QueryParent(toolkit::code_extent_changed);
    if (MeasurementOperationRow* row = row_of()) {
        const auto result = std::find_if(row->results.begin(), row->results.end(),
                                         [cut](const MeasurementResultRow& r) { return r.cut_number == cut; });
        if (result != row->results.end())
            vertical_scroll += result->top;
    }
    Layout();
    QueryParent(toolkit::code_extent_changed);
    return 0;
}

void MeasurementDisplayTab::Layout()
{
    // WM_SIZE can arrive before OnInitDialog has created the controls.
    if (!m_header.m_hWnd)
        return;
    const auto t = display_scaled;
    CRect client;
    GetClientRect(&client);
    // Below the minimum width the layout stops shrinking. content_width takes this widened edge,
    // so it reports the minimum and not the window's real width.
    if (client.right - client.left < t(300))
        client.right = client.left + t(300);
    const int r = client.right - t(8);
    const int x = client.left + t(8) - horizontal_scroll;
    const int c = r - x;
    // Worked at a scale of 1 without scrolling: a client width of 300 gives r 292, x 8, c 284 and
    // w 160, so the values start at x2 170 and are 120 wide. Once c reaches 1020, w2 comes to 0.
    const int w = c - t(4) - t(20) - t(100);
    const int m = std::min(c, t(900));
    const int x2 = x + t(2) + w;
    // Beyond the cap the label column would leave the value column a negative width.
    const int w2 = std::max(0, m - 2 * t(2) - w);
    int y = client.top + t(4) + t(8) - vertical_scroll;
    m_header.MoveWindow(x, y, w, t(20));
    y += t(10) + t(30);
    const std::pair<CWnd*, CWnd*> lines[] = {{&m_reports_label, &m_report_combo},
                                             {&m_measured_count_label, &m_measured_count_value},
                                             {&m_out_of_tolerance_label, &m_out_of_tolerance_value}};
    for (const auto& [label, value] : lines) {
        label->MoveWindow(x, y, w, t(20));
        value->MoveWindow(x2, y, w2, t(20));
        y += t(20) + t(8);
    }
    m_options_label.MoveWindow(x, y, t(100), t(20));
    CWnd* const buttons[] = {&m_green_button, &m_yellow_button, &m_red_button, &m_blue_button,
                             &m_grey_button,  &m_all_button,    &m_tile_button};
    // The buttons are placed from right to left, so the first in the array stands rightmost. In
    // the 300 wide example they start at 264, 240 and so on down to 120, clear of the options
    // label, which ends at 108.
    int bx = r - t(20) - x;
    for (CWnd* button : buttons) {
        button->MoveWindow(bx, y, t(20), t(20));
        bx -= t(4) + t(20);
    }
    y += t(10) + t(8) + t(20);
    m_separator.MoveWindow(x, y, m, 1);
    y += t(10);
    // Each row returns the height it took, open or closed, and the next one starts below it.
    for (MeasurementOperationRow& row : m_rows)
        y += row.Layout(CRect(x, y, r, client.bottom)) + t(8);
    content_width = client.right;
    // y began reduced by vertical_scroll, so adding it back gives a height that does not depend on
    // the scroll position.
    content_height = y + vertical_scroll;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void MeasurementDisplayTab::DeleteHighlightEntities()
{
    probing::cam::EntityLookupScope scope;
    probing::cam::DeleteReferencedEntities(m_highlight_entities);
    m_highlight_entities.clear();
}

// Moves the entities of all results to the hidden level. RedrawHighlights runs this first and then
// brings back the highlighted ones, so an entity shared by two results stays visible when either
// is highlighted.
void MeasurementDisplayTab::HideFeatureEntities()
{
    probing::cam::EntityLookupScope scope;
    const std::int32_t hidden = probing::cam::GetHiddenGeometryLevel();
    for (const auto& [key, ids] : m_feature_entities)
        for (int id : ids)
            if (DB_LIST_ENT* found = probing::cam::FindEntityEntry(id))
                found->e.h.level = hidden;
}

// Opens no lookup scope of its own and runs within the one RedrawHighlights holds. A result
// without feature entities is passed over.
void MeasurementDisplayTab::ShowFeatureEntities(int op_id, int cut_id)
{
    const auto found = m_feature_entities.find({op_id, cut_id});
    if (found == m_feature_entities.end())
        return;
    const std::int32_t displayed = probing::cam::GetDisplayedGeometryLevel();
    for (int id : found->second)
        if (DB_LIST_ENT* entry = probing::cam::FindEntityEntry(id))
            entry->e.h.level = displayed;
}

void MeasurementDisplayTab::DrawResultToolpath(int op_id, int cut_id)
{
    const auto found = m_toolpaths.find({op_id, cut_id});
    if (found == m_toolpaths.end())
        return;
    const toolpath copy(found->second);
    for (const toolpath::section& section : copy.sections)
        section.draw();
}

void MeasurementDisplayTab::HidePopups()
{
    for (const auto& [key, popup] : m_popups)
        popup->ShowWindow(SW_HIDE);
}

void MeasurementDisplayTab::UpdateResultCounts()
{
    std::size_t total = 0, out = 0;
    for (const MeasurementOperationRow& row : m_rows)
        for (const MeasurementResultRow& result : row.results) {
            ++total;
            // Every result not within its band, those without a band among them, as the rows
            // and the printed report count.
            if (!result.within)
                ++out;
        }
    // The window checks let the counting run before the labels have been created.
    if (m_measured_count_value.m_hWnd)
        m_measured_count_value.SetWindowTextW(std::to_wstring(total).c_str());
    if (m_out_of_tolerance_value.m_hWnd)
        m_out_of_tolerance_value.SetWindowTextW(std::to_wstring(out).c_str());
}

namespace {

// The listed probing operations' ids, in the manager's order.
std::vector<int> display_probing_operation_ids()
{
    std::vector<int> ids;
    if (const ProbingApplication* app = probing_app()) {
        const OperationManager manager = app->operation_manager;
        for (const auto& binding : manager.operations)
            if (binding && probing::cam::is_probing_kind(binding->operation_kind))
                ids.push_back(binding->id);
    }
    return ids;
}

void display_rewrite_state(int id, unsigned char state)
{
    operation* record = Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(id);
    if (!record)
        return;
    // The change is made on a copy, which is then handed to operation_manager; the record found by
    // OpByID is not written directly. An id without a record changes nothing.
    operation copy = *record;
    copy.state = state;
    DB_LIST_ENT* entry = nullptr;
    char ok = 0;
    operation_manager(&copy, 2, &entry, &ok);
}

}  // namespace

void MeasurementDisplayTab::ClearOperationStates()
{
    m_operation_states.clear();
    for (int id : display_probing_operation_ids()) {
        const operation* record = Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(id);
        if (!record)
            continue;
        // The old state must be saved before the rewrite below, which replaces it with 0.
        m_operation_states[id] = record->state;
        display_rewrite_state(id, 0);
    }
}

// Only the bytes saved when the page was shown are written back: a page hidden without having
// been shown (every page the panel does not show, at each opening) leaves every record alone.
void MeasurementDisplayTab::RestoreOperationStates()
{
    for (int id : display_probing_operation_ids())
        if (const auto saved = m_operation_states.find(id); saved != m_operation_states.end())
            display_rewrite_state(id, saved->second);
}

// Clears everything drawn for the previous selection, then draws the highlighted results of the
// chosen set. The clearing comes before the early return, so with no sets left the old highlights
// still disappear.
void MeasurementDisplayTab::RedrawHighlights()
{
    probing::cam::EntityLookupScope scope;
    DeleteHighlightEntities();
    UpdatePopupLeaders();
    HideFeatureEntities();
    HidePopups();
    GrTempRemoveAll();
    RepaintGraphics(false);
    UpdateResultCounts();
    const std::int32_t level = probing::cam::GetDisplayedGeometryLevel();
    std::vector<std::wstring> keys;
    results::load_result_set_keys(keys);
    if (keys.empty())
        return;
    const std::wstring chosen = ChosenReportGuid();
    const auto match = std::find(keys.begin(), keys.end(), chosen);
    if (const Json::Value* set = match != keys.end() ? m_sets.read(*match) : nullptr) {
        const Json::Value& data = utility::json_member(*set, "data");
        if (data.isArray())
            for (const Json::Value& entry : data) {
                // A result named deleted is drawn nowhere: what its key names now is another's.
                if (!utility::json_bool(utility::json_member(entry, "attributes"), "highlighted") ||
                    !results::is_shown_result(entry))
                    continue;
                const int op_id = utility::json_int(entry, "op_id"), cut_id = utility::json_int(entry, "cut_id");
                ShowFeatureEntities(op_id, cut_id);
                DrawResultToolpath(op_id, cut_id);
                // Pop-ups were all hidden above, so those reached here are the visible ones.
                // SW_SHOWNOACTIVATE shows a pop-up without taking the focus from the window the
                // user is working in.
                if (const auto popup = m_popups.find({op_id, cut_id}); popup != m_popups.end()) {
                    popup->second->SetResult(entry);
                    popup->second->Layout();
                    popup->second->ShowWindow(SW_SHOWNOACTIVATE);
                }
                draw_result_geometry(entry, level);
            }
    }
    // UpdatePopupLeaders ran above while the former pop-ups were still in place. The flag makes
    // the next tick draw lines for those visible now, even in an unmoved view.
    m_view_center_reset = true;
}

// Draws the geometry stored in one result, chosen by its type and strategy pair; a pair not listed
// draws nothing. Within this function attributes is the entry's JSON member and hides the host
// type of that name.
void MeasurementDisplayTab::draw_result_geometry(const Json::Value& entry, std::int32_t level)
{
    const Json::Value& attributes = utility::json_member(entry, "attributes");
    const Json::Value& geo = utility::json_member(attributes, "geo");
    const auto colour =
        static_cast<unsigned char>(utility::json_int(utility::json_member(attributes, "color"), "index") & 0xFF);
    // Like line and circle below, stores the new entity's reference in m_highlight_entities.
    // DeleteHighlightEntities works from that list, so an entity created without being added would
    // stay in the drawing.
    auto point = [&](const utility::vector_3d& at) {
        probing::cam::CamEntityRef ref;
        probing::cam::StorePointRef(at.x(), at.y(), at.z(), ref, display_geometry_attributes, colour, level);
        m_highlight_entities.push_back(ref);
    };
    auto line = [&](const Json::Value& object) {
        probing::cam::CamEntityRef ref;
        probing::cam::StoreLineRef(display_point(utility::json_member(object, "p1")),
                                   display_point(utility::json_member(object, "p2")), ref,
                                   display_geometry_attributes, colour, level);
        m_highlight_entities.push_back(ref);
    };
    auto circle = [&](const utility::vector_3d& centre, double radius) {
        probing::cam::CamEntityRef ref;
        // The plane comes from geo itself, so the circles c1 and c2 of one result share it.
        probing::cam::StoreCircleRef(centre, static_cast<float>(radius), utility::json_int(geo, "plane"), ref,
                                     display_geometry_attributes, colour, level);
        m_highlight_entities.push_back(ref);
    };
    const int type = utility::json_int(geo, "type"), strategy = utility::json_int(geo, "strategy");
    const double deviation = utility::json_real(entry, "deviation");
    if ((type == 1 && (strategy == 2 || strategy == 3)) || (type == 13 && strategy == 23)) {
        point(display_point(geo));
    } else if (type == 2 && strategy == 4) {
        line(utility::json_member(geo, "line"));
    } else if (type == 2 && strategy == 27) {
        point(display_point(utility::json_member(utility::json_member(geo, "line"), "p2")));
    } else if ((type == 4 && strategy >= 5 && strategy <= 8) || (type == 5 && (strategy == 9 || strategy == 10))) {
        line(utility::json_member(geo, "line_1"));
        line(utility::json_member(geo, "line_2"));
    } else if ((type == 6 && (strategy == 11 || strategy == 12)) || (type == 7 && (strategy == 13 || strategy == 14))) {
        for (const char* name : {"line_1", "line_2", "line_3", "line_4"})
            line(utility::json_member(geo, name));
    } else if (type == 8 && (strategy == 15 || strategy == 16)) {
        const ProbingApplication* app = probing_app();
        const bool deviation_format = !app || app->settings.use_deviation_data_format;
        const double diameter = utility::json_real(geo, "diameter");
        // With a diameter of 20, a deviation of 0.1 gives radius 10.1 in the deviation format. In
        // the other format the field holds the whole value, so 20.1 less 20 leaves the same 0.1
        // and again 10.1.
        circle(display_point(geo), diameter * 0.5 + (deviation_format ? deviation : deviation - diameter));
    } else if (type == 10 && (strategy == 19 || strategy == 20)) {
        // Strategy 19 subtracts the deviation from both radii and 20 adds it: a diameter of 20 and
        // a deviation of 0.1 give 9.9 or 10.1.
        const double sign = strategy == 19 ? -1.0 : 1.0;
        for (const char* name : {"c1", "c2"}) {
            const Json::Value& c = utility::json_member(geo, name);
            circle(display_point(c), utility::json_real(c, "diameter") / 2 + sign * deviation);
        }
    } else if (type == 12 && strategy == 21) {
        for (const char* name : {"p1", "p2", "p3"})
            point(display_point(utility::json_member(geo, name)));
    }
}

void MeasurementDisplayTab::UpdatePopupLeaders()
{
    const GraphicsView* current = get_CurrentGraphicsView();
    if (!current)
        return;
    double centre[2] = {0, 0};
    get_wk_center(centre);
    RECT view{};
    current->GetWindowRect(&view);
    const double width = view.right - view.left, height = view.bottom - view.top;
    const bool resized = std::abs(width - m_view_size[0]) > 1e-9 || std::abs(height - m_view_size[1]) > 1e-9;
    // A new view size refreshes the anchors of all pop-ups, hidden ones included, so that one
    // shown later starts from a current anchor.
    if (resized)
        for (const auto& [key, popup] : m_popups)
            popup->UpdateAnchor();
    // This runs on every tick, so it stops here unless the size or centre changed or a redraw was
    // asked for. Otherwise the lines would be deleted and created again each time.
    if (!resized && !m_view_center_reset && std::abs(centre[0] - m_view_center[0]) < 1e-9 &&
        std::abs(centre[1] - m_view_center[1]) < 1e-9)
        return;
    m_view_center_reset = false;
    m_view_center = {centre[0], centre[1]};
    m_view_size = {width, height};
    probing::cam::EntityLookupScope scope;
    probing::cam::DeleteReferencedEntities(m_leader_entities);
    m_leader_entities.clear();
    const std::int32_t level = probing::cam::GetDisplayedGeometryLevel();
    for (const auto& [key, popup] : m_popups) {
        if (!popup->IsWindowVisible())
            continue;
        const P3D screen{static_cast<double>(static_cast<std::int16_t>(popup->m_anchor.x())),
                         static_cast<double>(static_cast<std::int16_t>(popup->m_anchor.y())), 0};
        P3D uu{}, world{};
        // The anchor goes from screen to view units and then to a point in space, where the line
        // to the target begins. When the last step fails, the pop-up has no line until the next
        // redraw.
        scrn_to_uu(screen, uu);
        if (!map_cursor_to_3d(uu, -1, constr_depth, false, world))
            continue;
        probing::cam::CamEntityRef ref;
        probing::cam::StoreLineRef({world.x, world.y, world.z}, popup->m_target, ref, display_leader_attributes,
                                   probing::preferences::geometry_line, level);
        m_leader_entities.push_back(ref);
    }
    RepaintGraphics(true);
}

// Writes the pop-up rectangles into the entries of every set, not just the chosen one. There is
// one pop-up per key, so entries of different sets with the same operation and cut id receive the
// same rectangle.
void MeasurementDisplayTab::StorePopupRects()
{
    std::vector<std::wstring> keys;
    results::load_result_set_keys(keys);
    for (const std::wstring& key : keys) {
        Json::Value set;
        if (!m_sets.take(key, set))
            continue;
        if (set.isMember("data") && set["data"].isArray())
            for (Json::Value& entry : set["data"]) {
                const auto popup = m_popups.find({utility::json_int(entry, "op_id"), utility::json_int(entry, "cut_id")});
                // JsonCpp allows a member to be assigned only on an object or null value, hence
                // the isObject check before entry["popup"] is written.
                if (popup == m_popups.end() || !entry.isObject() || !results::is_shown_result(entry))
                    continue;
                RECT rect{};
                popup->second->GetWindowRect(&rect);
                Json::Value stored(Json::objectValue);
                // GetWindowRect gives screen coordinates, and place_popup passes the four values
                // to MoveWindow unchanged. Edges of 150 and 450 are stored as left 150 and width
                // 300.
                stored["top"] = static_cast<int>(rect.top);
                stored["left"] = static_cast<int>(rect.left);
                stored["width"] = static_cast<int>(rect.right - rect.left);
                stored["height"] = static_cast<int>(rect.bottom - rect.top);
                entry["popup"] = stored;
            }
        // A set that was taken is put back even when none of its entries changed or it has no data
        // array.
        m_sets.store(key, std::move(set));
    }
}
