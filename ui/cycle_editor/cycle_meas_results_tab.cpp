#include "ui/cycle_editor/cycle_meas_results_tab.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/cycle_references.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/numbered_list.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/cycle_editor/edited_cycle.h"
#include "ui/cycle_editor/stored_text.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "utility/text.h"

#include <json/value.h>

#include <limits>
#include <set>

namespace cycle_meas_results_tab_detail {

namespace custom = probing::cnc_definition::custom_cycles;

std::vector<std::wstring> result_lines(const Json::Value& entry)
{
    return {stored_wide_text(entry, "name"), stored_wide_text(entry, "name_id"),
            stored_wide_text(entry, "output")};
}

// Appends copies of the entries to the cycle with consecutive num_ids, skipping every entry whose
// "name_id" the cycle already holds (two results of one key break posting).
Json::Value append_results(Json::Value cycle, const std::vector<const Json::Value*>& entries)
{
    if (!cycle.isObject())
        return cycle;
    // The keys as the store's id check compares them.
    std::set<std::string> keys;
    for (const Json::Value* held : custom::elements(custom::member(cycle, "meas_results")))
        keys.insert(custom::member_text(*held, "name_id"));
    // A stored list that is no array takes the store's own upsert, entry by entry.
    const Json::Value& held = custom::member(cycle, "meas_results");
    const bool appendable = held.isArray() || held.isNull();
    if (held.isNull())
        cycle["meas_results"] = Json::Value(Json::arrayValue);
    int num_id = custom::next_meas_result_num_id(cycle);
    for (const Json::Value* entry : entries) {
        if (!entry->isObject() || !keys.insert(custom::member_text(*entry, "name_id")).second)
            continue;
        Json::Value copy = *entry;
        copy["num_id"] = num_id;
        if (appendable)
            cycle["meas_results"].append(copy);
        else
            cycle = custom::upsert_meas_result(copy, cycle);
        num_id = num_id < std::numeric_limits<int>::max() ? num_id + 1 : custom::next_meas_result_num_id(cycle);
    }
    return cycle;
}

}  // namespace cycle_meas_results_tab_detail

CycleMeasResultsTab::CycleMeasResultsTab()
    : TabDialog(template_id, nullptr, true),
      items({L"Name", L"Id", L"Output"},
            {cycle_editor::code_delete_result, cycle_editor::code_edit_result, cycle_editor::code_copy_result,
             cycle_editor::code_result_up, cycle_editor::code_result_down})
{
    title = probing::translate(L"Measurement Results");
    changed = true;
}

CycleMeasResultsTab::~CycleMeasResultsTab()
{
    items.Clear();
    for (CDialog* modal : {static_cast<CDialog*>(&result_modal), static_cast<CDialog*>(&popup),
                           static_cast<CDialog*>(&reorder_modal)})
        if (modal->m_hWnd)
            modal->DestroyWindow();
}

BEGIN_MESSAGE_MAP(CycleMeasResultsTab, TabDialog)
    ON_WM_SIZE()
    ON_MESSAGE(WM_PAGE_COMMAND, &CycleMeasResultsTab::OnPageCommand)
    ON_BN_CLICKED(10160, &CycleMeasResultsTab::OnAdd)
    ON_BN_CLICKED(10161, &CycleMeasResultsTab::OnReorder)
    ON_MESSAGE(cycle_editor::code_result_popup_chosen, &CycleMeasResultsTab::OnPopupChosen)
    ON_MESSAGE(cycle_editor::code_delete_result, &CycleMeasResultsTab::OnDeleteItem)
    ON_MESSAGE(cycle_editor::code_edit_result, &CycleMeasResultsTab::OnEditItem)
    ON_MESSAGE(cycle_editor::code_copy_result, &CycleMeasResultsTab::OnCopyItem)
    ON_MESSAGE(cycle_editor::code_result_up, &CycleMeasResultsTab::OnItemUp)
    ON_MESSAGE(cycle_editor::code_result_down, &CycleMeasResultsTab::OnItemDown)
    ON_MESSAGE(cycle_editor::code_results_reordered, &CycleMeasResultsTab::OnReordered)
END_MESSAGE_MAP()

BOOL CycleMeasResultsTab::OnInitDialog()
{
    CustomIconMessageButton::CreateIconButton(add_button, 1244, true, this, 10160);
    add_header.CreateControl(L"Add Measurement Result", this);
    add_header.white_background = true;
    list_header.CreateControl(L"Measurement Results", this);
    list_header.white_background = true;
    CustomIconMessageButton::CreateIconButton(reorder_button, 9600, true, this, 10161);
    CreateSeparatorLine(separator, this);
    toolkit::give_shared_font(*this);
    TabDialog::OnInitDialog();
    result_modal.Create(MeasResultModal::template_id, this);
    result_modal.SetNotifyWindow(this);
    result_modal.ShowWindow(SW_HIDE);
    reorder_modal.Create(ReorderListModal::template_id, this);
    reorder_modal.result_receiver = m_hWnd;
    reorder_modal.ShowWindow(SW_HIDE);
    popup.Create(GenericPopupModal::template_id, this);
    popup.SetNotifyWindow(this);
    popup.ShowWindow(SW_HIDE);
    Layout();
    return TRUE;
}

LRESULT CycleMeasResultsTab::OnPageCommand(WPARAM code, LPARAM)
{
    if (code == toolkit::code_refresh_all || code == toolkit::code_page_shown)
        RefreshFromCycle();
    else if (code == cycle_editor::code_clear_page)
        items.Clear();
    return 0;
}

void CycleMeasResultsTab::RefreshFromCycle()
{
    namespace d = cycle_meas_results_tab_detail;
    const Json::Value cycle = cycle_editor::edited_cycle();
    if (cycle.isNull())
        return;
    items.Refresh(*this, d::custom::elements(d::custom::member(cycle, "meas_results")), &d::result_lines);
    Layout();
    QueryParent(toolkit::code_extent_changed);
}

void CycleMeasResultsTab::OpenPopup()
{
    namespace d = cycle_meas_results_tab_detail;
    GenericPopupConfig setup;
    setup.title = L"Add measurement result";
    setup.result_message = cycle_editor::code_result_popup_chosen;
    setup.label_1 = probing::translate(L"Options");
    setup.label_2 = probing::translate(L"Predefined measurement results");
    setup.label_3 = probing::translate(L"Cycles with measurement results");
    setup.option_0 = L"New";
    setup.option_1 = L"Add existing measurement result";
    setup.option_2 = L"Add all measurement results from cycle";
    const Json::Value definition = cycle_editor::builder_definition();
    const Json::Value cycle = cycle_editor::edited_cycle();
    popup.Open(setup, cycle_editor::popup_lists(d::custom::existing_meas_results(definition, cycle), "name_id",
                                                d::custom::cycles_with_meas_results(definition, cycle)));
    popup.GrowToMinimum();
    popup.ShowWindow(SW_SHOW);
}

LRESULT CycleMeasResultsTab::OnPopupChosen(WPARAM, LPARAM)
{
    namespace d = cycle_meas_results_tab_detail;
    const int option = popup.GetSelectedOption();
    if (option == 0) {
        result_modal.Open(Json::Value());
        result_modal.GrowToMinimum();
        result_modal.ShowWindow(SW_SHOW);
        return 0;
    }
    const Json::Value definition = cycle_editor::builder_definition();
    const Json::Value cycle = cycle_editor::edited_cycle();
    if (option == 1) {
        const std::string key = utility::to_utf8(popup.GetSelectedPredefinedValue());
        const Json::Value predefined = d::custom::existing_meas_results(definition, cycle);
        for (const Json::Value* entry : d::custom::elements(predefined))
            if (stored_text(*entry, "name_id") == key) {
                cycle_editor::store_edited_cycle(d::append_results(cycle, {entry}));
                break;
            }
    } else if (option == 2) {
        const std::string id = utility::to_utf8(popup.GetSelectedGroupValue());
        const Json::Value sources = d::custom::cycles_with_meas_results(definition, cycle);
        for (const Json::Value* source : d::custom::elements(sources))
            if (stored_text(*source, "id") == id) {
                cycle_editor::store_edited_cycle(d::append_results(cycle, d::custom::elements(d::custom::member(*source, "meas_results"))));
                break;
            }
    }
    RefreshFromCycle();
    return 0;
}

LRESULT CycleMeasResultsTab::OnDeleteItem(WPARAM control_id, LPARAM num_id)
{
    namespace d = cycle_meas_results_tab_detail;
    cycle_editor::store_edited_cycle(d::custom::remove_meas_result(static_cast<int>(num_id), cycle_editor::edited_cycle()));
    items.Remove(static_cast<int>(control_id), static_cast<int>(num_id));
    Layout();
    QueryParent(toolkit::code_extent_changed);
    return 0;
}

LRESULT CycleMeasResultsTab::OnEditItem(WPARAM, LPARAM num_id)
{
    namespace d = cycle_meas_results_tab_detail;
    result_modal.Open(d::custom::find_meas_result(cycle_editor::edited_cycle(), static_cast<int>(num_id)));
    result_modal.GrowToMinimum();
    result_modal.ShowWindow(SW_SHOW);
    return 0;
}

LRESULT CycleMeasResultsTab::OnCopyItem(WPARAM control_id, LPARAM num_id)
{
    if (ProbingApplication* app = probing_app())
        app->item_changed = true;
    return OnEditItem(control_id, num_id);
}

void CycleMeasResultsTab::move_item(int control_id, int num_id, bool up)
{
    namespace d = cycle_meas_results_tab_detail;
    cycle_editor::store_edited_cycle(d::custom::move_meas_result(num_id, cycle_editor::edited_cycle(), up));
    if (items.Swap(control_id, up))
        Layout();
}

LRESULT CycleMeasResultsTab::OnItemUp(WPARAM control_id, LPARAM num_id)
{
    move_item(static_cast<int>(control_id), static_cast<int>(num_id), true);
    return 0;
}

LRESULT CycleMeasResultsTab::OnItemDown(WPARAM control_id, LPARAM num_id)
{
    move_item(static_cast<int>(control_id), static_cast<int>(num_id), false);
    return 0;
}

void CycleMeasResultsTab::OpenReorder()
{
    namespace d = cycle_meas_results_tab_detail;
    Json::Value header(Json::objectValue);
    header["column_1"] = "Name";
    header["column_2"] = "ID";
    header["column_3"] = "Output";
    Json::Value rows(Json::arrayValue);
    const Json::Value cycle = cycle_editor::edited_cycle();
    for (const Json::Value* entry : d::custom::elements(d::custom::member(cycle, "meas_results"))) {
        Json::Value row(Json::objectValue);
        row["column_1"] = stored_text(*entry, "name");
        row["column_2"] = stored_text(*entry, "name_id");
        row["column_3"] = stored_text(*entry, "output");
        row["num_id"] = d::custom::entry_num_id(*entry);
        rows.append(row);
    }
    reorder_modal.LoadItems(rows, header, cycle_editor::code_results_reordered);
    reorder_modal.ShowWindow(SW_SHOW);
}

LRESULT CycleMeasResultsTab::OnReordered(WPARAM, LPARAM)
{
    namespace d = cycle_meas_results_tab_detail;
    std::vector<int> num_ids;
    for (const ReorderListItem& item : reorder_modal.GetItems())
        num_ids.push_back(item.num_id);
    cycle_editor::store_edited_cycle(d::custom::reorder_meas_results(num_ids, cycle_editor::edited_cycle()));
    if (num_ids.size() == items.items.size()) {
        items.Reorder(num_ids);
        Layout();
    }
    return 0;
}

void CycleMeasResultsTab::Layout()
{
    if (!separator.m_hWnd)
        return;
    const auto s = DialogLayout::Scaled;
    CRect client;
    GetClientRect(&client);
    const int right = (client.Width() < s(300) ? client.left + s(300) : client.right) - s(8);
    const int left = client.left + s(8) - horizontal_scroll;
    int top = client.top + s(4) + s(8) - vertical_scroll;
    const CRect none(0, 0, 0, 0);
    MoveToSlot(add_button, DialogLayout::GetControlRect(CRect(left, top, right, client.bottom), none, 48), FALSE);
    MoveToSlot(add_header, DialogLayout::GetControlRect(CRect(left, top, right, client.bottom), none, 47), FALSE);
    top += s(25) + s(20) + s(36);
    separator.MoveWindow(left, top, right - left, 1, FALSE);
    top += s(25) + s(1);
    MoveToSlot(list_header, DialogLayout::GetControlRect(CRect(left, top, right, client.bottom), none, 45), FALSE);
    MoveToSlot(reorder_button, DialogLayout::GetControlRect(CRect(left, top, right, client.bottom), none, 46), FALSE);
    top = items.Layout(left, top + 2 * s(25) + s(1), right);
    content_width = right + s(8);
    content_height = top + vertical_scroll;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CycleMeasResultsTab::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    Layout();
}
