#include "ui/cycle_editor/cycle_moves_tab.h"

#include "app/application.h"
#include "app/translator.h"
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

namespace cycle_moves_tab_detail {

namespace custom = probing::cnc_definition::custom_cycles;

// The number of an item's conditions: 0 unless "conditions" is an array.
int condition_count(const Json::Value& item)
{
    const Json::Value& conditions = custom::member(item, "conditions");
    return conditions.isArray() ? static_cast<int>(conditions.size()) : 0;
}

}  // namespace cycle_moves_tab_detail

CycleMovesTab::CycleMovesTab(const cycle_editor::cycle_item_kind& item_kind)
    : TabDialog(item_kind.list_template, nullptr, true), kind(item_kind),
      pre_rows({L"Name", L"Conditions", item_kind.text_caption}, item_kind.row_messages),
      post_rows({L"Name", L"Conditions", item_kind.text_caption}, item_kind.row_messages), editor(item_kind)
{
    title = probing::translate(kind.list_title);
    changed = true;
}

CycleMovesTab::~CycleMovesTab()
{
    pre_rows.Clear();
    post_rows.Clear();
    for (CDialog* modal : {static_cast<CDialog*>(&editor), static_cast<CDialog*>(&popup),
                           static_cast<CDialog*>(&reorder_modal)})
        if (modal->m_hWnd)
            modal->DestroyWindow();
}

BEGIN_MESSAGE_MAP(CycleMovesTab, TabDialog)
    ON_WM_SIZE()
    ON_MESSAGE(WM_PAGE_COMMAND, &CycleMovesTab::OnPageCommand)
END_MESSAGE_MAP()

BOOL CycleMovesTab::OnInitDialog()
{
    add_header.CreateControl(kind.add_header, this);
    CustomIconMessageButton::CreateIconButton(add_button, 1244, true, this, static_cast<int>(kind.add_command));
    pre_header.CreateControl(kind.pre_header, this);
    CustomIconMessageButton::CreateIconButton(pre_reorder_button, 9600, true, this,
                                              static_cast<int>(kind.pre_reorder_command));
    post_header.CreateControl(kind.post_header, this);
    CustomIconMessageButton::CreateIconButton(post_reorder_button, 9600, true, this,
                                              static_cast<int>(kind.post_reorder_command));
    for (StaticHeader* header : {&add_header, &pre_header, &post_header})
        header->white_background = true;
    CreateSeparatorLine(pre_separator, this);
    CreateSeparatorLine(post_separator, this);
    toolkit::give_shared_font(*this);
    TabDialog::OnInitDialog();
    editor.Create(kind.host_template, this);
    editor.ShowWindow(SW_HIDE);
    popup.Create(GenericPopupModal::template_id, this);
    popup.SetNotifyWindow(this);
    popup.ShowWindow(SW_HIDE);
    reorder_modal.Create(ReorderListModal::template_id, this);
    reorder_modal.result_receiver = m_hWnd;
    reorder_modal.ShowWindow(SW_HIDE);
    LayoutControls();
    return TRUE;
}

BOOL CycleMovesTab::OnCommand(WPARAM wparam, LPARAM lparam)
{
    const UINT command = LOWORD(wparam);
    if (HIWORD(wparam) == BN_CLICKED && lparam != 0) {
        if (command == kind.add_command) {
            OpenPopup();
            return TRUE;
        }
        if (command == kind.pre_reorder_command || command == kind.post_reorder_command) {
            OpenReorder(command == kind.pre_reorder_command ? 0 : 1);
            return TRUE;
        }
    }
    return TabDialog::OnCommand(wparam, lparam);
}

LRESULT CycleMovesTab::WindowProc(UINT message, WPARAM wparam, LPARAM lparam)
{
    const int control_id = static_cast<int>(wparam);
    const int num_id = static_cast<int>(lparam);
    const auto& messages = kind.row_messages;
    if (message == messages[0])
        OnDeleteRow(control_id, num_id);
    else if (message == messages[1])
        OnEditRow(num_id);
    else if (message == messages[2])
        OnCopyRow(num_id);
    else if (message == messages[3])
        OnMoveRowUp(control_id, num_id);
    else if (message == messages[4])
        OnMoveRowDown(control_id, num_id);
    else if (message == kind.popup_reply)
        OnAddChoice();
    else if (message == kind.pre_reordered || message == kind.post_reordered)
        reorder_done(message == kind.pre_reordered ? 0 : 1);
    else
        return TabDialog::WindowProc(message, wparam, lparam);
    return 0;
}

LRESULT CycleMovesTab::OnPageCommand(WPARAM code, LPARAM)
{
    if (code == toolkit::code_page_shown || code == toolkit::code_refresh_all)
        RefreshFromCycle();
    else if (code == cycle_editor::code_clear_page) {
        pre_rows.Clear();
        post_rows.Clear();
    }
    return 0;
}

void CycleMovesTab::RefreshFromCycle()
{
    namespace d = cycle_moves_tab_detail;
    const Json::Value cycle = cycle_editor::edited_cycle();
    if (cycle.isNull())
        return;
    const char* text_member = kind.text_member;
    const auto lines = [text_member](const Json::Value& item) {
        return std::vector<std::wstring>{stored_wide_text(item, "name"),
                                         std::to_wstring(d::condition_count(item)),
                                         stored_wide_text(item, text_member)};
    };
    pre_rows.Refresh(*this, d::custom::elements(kind.of_type(0, cycle)), lines);
    post_rows.Refresh(*this, d::custom::elements(kind.of_type(1, cycle)), lines);
    LayoutControls();
    QueryParent(toolkit::code_extent_changed);
}

void CycleMovesTab::OpenPopup()
{
    GenericPopupConfig setup;
    setup.title = kind.popup_title;
    setup.result_message = kind.popup_reply;
    setup.label_1 = probing::translate(kind.popup_labels[0]);
    setup.label_2 = probing::translate(kind.popup_labels[1]);
    setup.label_3 = probing::translate(kind.popup_labels[2]);
    setup.option_0 = kind.popup_options[0];
    setup.option_1 = kind.popup_options[1];
    setup.option_2 = kind.popup_options[2];
    const Json::Value definition = cycle_editor::builder_definition();
    const Json::Value cycle = cycle_editor::edited_cycle();
    popup.Open(setup, cycle_editor::popup_lists(kind.existing(definition, cycle), "name", kind.cycles_with(definition, cycle)));
    popup.GrowToMinimum();
    popup.ShowWindow(SW_SHOW);
}

void CycleMovesTab::open_editor(const Json::Value& item)
{
    editor.Open(item);
    editor.ShowWindow(SW_SHOW);
}

void CycleMovesTab::OnAddChoice()
{
    namespace d = cycle_moves_tab_detail;
    const int option = popup.GetSelectedOption();
    if (option == 0) {
        open_editor(Json::Value());
        return;
    }
    const Json::Value definition = cycle_editor::builder_definition();
    Json::Value cycle = cycle_editor::edited_cycle();
    // Copies keep their type, text and conditions; each takes the next num_id in turn.
    const auto append = [&](const Json::Value& item) {
        Json::Value copy = item;
        copy["num_id"] = kind.next_num_id(cycle);
        cycle = kind.upsert(copy, cycle);
    };
    if (option == 1) {
        const std::string name = utility::to_utf8(popup.GetSelectedPredefinedValue());
        const Json::Value predefined = kind.existing(definition, cycle);
        for (const Json::Value* item : d::custom::elements(predefined))
            if (item->isObject() && stored_text(*item, "name") == name) {
                append(*item);
                cycle_editor::store_edited_cycle(cycle);
                break;
            }
    } else if (option == 2) {
        const std::string id = utility::to_utf8(popup.GetSelectedGroupValue());
        const Json::Value sources = kind.cycles_with(definition, cycle);
        for (const Json::Value* source : d::custom::elements(sources))
            if (stored_text(*source, "id") == id) {
                for (const Json::Value* item : d::custom::elements(d::custom::member(*source, kind.array)))
                    if (item->isObject())
                        append(*item);
                cycle_editor::store_edited_cycle(cycle);
                break;
            }
    }
    RefreshFromCycle();
}

void CycleMovesTab::rows_changed()
{
    LayoutControls();
    QueryParent(toolkit::code_extent_changed);
}

void CycleMovesTab::OnDeleteRow(int control_id, int num_id)
{
    namespace d = cycle_moves_tab_detail;
    cycle_editor::store_edited_cycle(kind.remove(cycle_editor::edited_cycle(), num_id));
    pre_rows.Remove(control_id, num_id);
    post_rows.Remove(control_id, num_id);
    rows_changed();
}

void CycleMovesTab::OnEditRow(int num_id)
{
    open_editor(kind.find(cycle_editor::edited_cycle(), num_id));
}

void CycleMovesTab::OnCopyRow(int num_id)
{
    if (ProbingApplication* app = probing_app())
        app->item_changed = true;
    OnEditRow(num_id);
}

void CycleMovesTab::move_row(int control_id, int num_id, bool up)
{
    namespace d = cycle_moves_tab_detail;
    cycle_editor::store_edited_cycle(kind.move(num_id, cycle_editor::edited_cycle(), up));
    const bool pre_moved = pre_rows.Swap(control_id, up);
    if (post_rows.Swap(control_id, up) || pre_moved)
        LayoutControls();
}

void CycleMovesTab::OpenReorder(int phase)
{
    namespace d = cycle_moves_tab_detail;
    Json::Value header(Json::objectValue);
    header["column_1"] = "Name";
    header["column_2"] = "Conditions";
    header["column_3"] = utility::to_utf8(kind.text_caption);
    Json::Value rows(Json::arrayValue);
    const Json::Value items = kind.of_type(phase, cycle_editor::edited_cycle());
    for (const Json::Value* item : d::custom::elements(items)) {
        Json::Value row(Json::objectValue);
        row["column_1"] = stored_text(*item, "name");
        row["column_2"] = std::to_string(d::condition_count(*item));
        row["column_3"] = stored_text(*item, kind.text_member);
        row["num_id"] = d::custom::entry_num_id(*item);
        rows.append(row);
    }
    reorder_modal.LoadItems(rows, header, phase == 0 ? kind.pre_reordered : kind.post_reordered);
    reorder_modal.ShowWindow(SW_SHOW);
}

void CycleMovesTab::reorder_done(int phase)
{
    namespace d = cycle_moves_tab_detail;
    std::vector<int> num_ids;
    for (const ReorderListItem& item : reorder_modal.GetItems())
        num_ids.push_back(item.num_id);
    cycle_editor::store_edited_cycle(kind.reorder(num_ids, cycle_editor::edited_cycle()));
    EntryItemList& rows = phase == 0 ? pre_rows : post_rows;
    if (rows.items.size() == num_ids.size()) {
        rows.Reorder(num_ids);
        LayoutControls();
    }
}

void CycleMovesTab::LayoutControls()
{
    if (!post_separator.m_hWnd)
        return;
    const auto s = DialogLayout::Scaled;
    CRect client;
    GetClientRect(&client);
    const int right = (client.Width() < s(300) ? client.left + s(300) : client.right) - s(8);
    const int left = client.left + s(8) - horizontal_scroll;
    int top = client.top + s(4) + s(8) - vertical_scroll;
    const CRect none(0, 0, 0, 0);
    const auto at = [&] { return CRect(left, top, right, top + s(36)); };
    MoveToSlot(add_header, DialogLayout::GetControlRect(at(), none, 47), FALSE);
    MoveToSlot(add_button, DialogLayout::GetControlRect(at(), none, 48), FALSE);
    top += s(25) + s(20) + s(36);
    const auto band = [&](CStatic& separator, StaticHeader& header, CustomIconMessageButton& button, EntryItemList& rows) {
        separator.MoveWindow(left, top, right - left, s(1), FALSE);
        top += s(25) + s(1);
        MoveToSlot(header, DialogLayout::GetControlRect(at(), none, 45), FALSE);
        MoveToSlot(button, DialogLayout::GetControlRect(at(), none, 46), FALSE);
        top = rows.Layout(left, top + s(1) + 2 * s(25), right);
    };
    band(pre_separator, pre_header, pre_reorder_button, pre_rows);
    top += s(25);
    band(post_separator, post_header, post_reorder_button, post_rows);
    content_width = right + s(8);
    content_height = top + vertical_scroll;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CycleMovesTab::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    LayoutControls();
}
