#include "ui/toolpath_editor/custom_toolpath_moves_tab.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/cycle_references.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "ui/cycle_editor/edited_cycle.h"
#include "ui/cycle_editor/stored_text.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"
#include "utility/text.h"

#include <json/value.h>

namespace custom_toolpath_moves_tab_detail {

namespace custom = probing::cnc_definition::custom_cycles;

std::string moves_count(const Json::Value& group)
{
    const Json::Value& moves = custom::member(group, "moves");
    return std::to_string(moves.isArray() ? moves.size() : 0);
}

// The parameters the group refers to that the cycle lacks and the source has, appended to the
// cycle in the order of their names, each with the next number; how many there were.
int copy_missing_params(const Json::Value& group, const Json::Value& source, Json::Value& cycle)
{
    const Json::Value missing =
        custom::missing_referenced_params(source, cycle, custom::toolpath_group_references(group));
    int copied = 0;
    for (Json::Value param : missing) {
        if (!param.isObject())
            continue;  // a mistyped entry of the source has no number to take
        ++copied;
        param["num_id"] = custom::next_param_num_id(cycle);
        cycle = custom::upsert_param(param, cycle);
    }
    return copied;
}

// The group appended to the cycle with the next number, after the parameters it needs.
int append_group(Json::Value group, const Json::Value& source, Json::Value& cycle)
{
    group["num_id"] = custom::next_toolpath_group_num_id(cycle);
    const int copied = copy_missing_params(group, source, cycle);
    cycle = custom::upsert_toolpath_group(group, cycle);
    return copied;
}

void tell_params_copied(const wchar_t* text)
{
    show_message_box(probing::translate(L"Missing parameters"), probing::translate(text), MB_OK | MB_ICONINFORMATION,
                     false);
}

}  // namespace custom_toolpath_moves_tab_detail

CustomToolpathMovesTab::CustomToolpathMovesTab() : TabDialog(toolpath_editor::moves_page_template, nullptr, true)
{
    title = probing::translate(L"Custom Toolpath Moves");
}

CustomToolpathMovesTab::~CustomToolpathMovesTab()
{
    rows.clear();
    for (CWnd* window : std::initializer_list<CWnd*>{&group_panel, &reorder_modal, &popup, &header, &add_button, &reorder_button})
        if (window->m_hWnd)
            window->DestroyWindow();
}

UINT CustomToolpathMovesTab::GetTemplateId() const { return toolpath_editor::moves_page_template; }

BEGIN_MESSAGE_MAP(CustomToolpathMovesTab, TabDialog)
    ON_WM_SIZE()
    ON_MESSAGE(WM_PAGE_COMMAND, &CustomToolpathMovesTab::OnPageMessage)
    ON_BN_CLICKED(toolpath_editor::add_group_button, &CustomToolpathMovesTab::OnAddCommand)
    ON_BN_CLICKED(toolpath_editor::reorder_groups_button, &CustomToolpathMovesTab::OnReorderCommand)
    ON_MESSAGE(toolpath_editor::WM_GROUP_CHOSEN, &CustomToolpathMovesTab::OnChosenMessage)
    ON_MESSAGE(toolpath_editor::WM_DELETE_GROUP, &CustomToolpathMovesTab::OnDeleteMessage)
    ON_MESSAGE(toolpath_editor::WM_EDIT_GROUP, &CustomToolpathMovesTab::OnEditMessage)
    ON_MESSAGE(toolpath_editor::WM_COPY_GROUP, &CustomToolpathMovesTab::OnCopyMessage)
    ON_MESSAGE(toolpath_editor::WM_MOVE_GROUP, &CustomToolpathMovesTab::OnMoveMessage)
    ON_MESSAGE(toolpath_editor::WM_GROUPS_REORDERED, &CustomToolpathMovesTab::OnReorderedMessage)
END_MESSAGE_MAP()

BOOL CustomToolpathMovesTab::OnInitDialog()
{
    TabDialog::OnInitDialog();
    ShowWindow(SW_SHOW);
    header.CreateControl(L"Add Toolpath Group", this);
    header.white_background = true;
    CustomIconMessageButton::CreateIconButton(add_button, 1244, true, this, toolpath_editor::add_group_button);
    CustomIconMessageButton::CreateIconButton(reorder_button, 9600, true, this, toolpath_editor::reorder_groups_button);
    group_panel.Create(group_panel.kind.template_id, this);
    group_panel.ShowWindow(SW_HIDE);
    reorder_modal.Create(ReorderListModal::template_id, this);
    reorder_modal.result_receiver = m_hWnd;
    reorder_modal.ShowWindow(SW_HIDE);
    popup.Create(GenericPopupModal::template_id, this);
    popup.SetNotifyWindow(this);
    popup.ShowWindow(SW_HIDE);
    Layout();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

void CustomToolpathMovesTab::DoDataExchange(CDataExchange* exchange)
{
    TabDialog::DoDataExchange(exchange);
    for (EditableListRow& row : rows)
        for (CustomIconMessageButton* button : {row.duplicate_button.get(), row.edit_button.get(), row.delete_button.get(),
                                                row.move_up_button.get(), row.move_down_button.get()})
            if (button && !button->m_hWnd)  // a button with a window is bound already
                DDX_Control(exchange, button->GetDlgCtrlID(), *button);
}

LRESULT CustomToolpathMovesTab::OnPageMessage(WPARAM code, LPARAM)
{
    if (code == toolkit::code_refresh_all || code == toolkit::code_page_shown_other ||
        code == toolkit::code_rebuild_rows)
        Refresh();
    return 0;
}

void CustomToolpathMovesTab::Refresh()
{
    RefreshRows();
    Layout();
    UpdateData(FALSE);
    QueryParent(toolkit::code_extent_changed);
}

void CustomToolpathMovesTab::RefreshRows()
{
    namespace d = custom_toolpath_moves_tab_detail;
    const auto cycle = cycle_editor::read_edited_cycle();
    if (cycle->isNull())
        return;
    rows.clear();
    // An array's elements or an object's member values, iterated in place.
    for (const Json::Value& group : d::custom::member(*cycle, "toolpath"))
        rows.emplace_back().CreateForToolpathGroup(this, group);
}

void CustomToolpathMovesTab::StoreAndRebuild(Json::Value cycle)
{
    cycle_editor::store_edited_cycle(std::move(cycle));
    PostRebuild();
}

void CustomToolpathMovesTab::OnAddGroup()
{
    namespace d = custom_toolpath_moves_tab_detail;
    GenericPopupConfig setup;
    setup.title = L"Add Toolpath Group";
    setup.result_message = toolpath_editor::WM_GROUP_CHOSEN;
    setup.label_1 = probing::translate(L"Options");
    setup.label_2 = probing::translate(L"Existing Toolpath groups");
    setup.label_3 = probing::translate(L"Cycles with toolpaths groups");
    setup.option_0 = L"New";
    setup.option_1 = L"Add Existing";
    setup.option_2 = L"Add all toolpaths groups from cycle";
    const Json::Value definition = cycle_editor::builder_definition();
    const Json::Value cycle = cycle_editor::edited_cycle();
    popup.Open(setup, cycle_editor::popup_lists(d::custom::existing_toolpath_groups(definition, cycle), "name",
                                                d::custom::cycles_with_toolpath(definition, cycle)));
    popup.GrowToMinimum();
    popup.ShowWindow(SW_SHOW);
}

void CustomToolpathMovesTab::OnAddGroupChosen()
{
    namespace d = custom_toolpath_moves_tab_detail;
    const int option = popup.GetSelectedOption();
    if (option == 0) {
        OpenGroupEditor(Json::Value());
        return;
    }
    const Json::Value definition = cycle_editor::builder_definition();
    Json::Value cycle = cycle_editor::edited_cycle();
    if (option == 1) {
        const std::string name = utility::to_utf8(popup.GetSelectedPredefinedValue());
        const Json::Value groups = d::custom::existing_toolpath_groups(definition, cycle);
        for (const Json::Value* group : d::custom::elements(groups))
            if (stored_text(*group, "name") == name) {
                const int copied =
                    d::append_group(*group, d::custom::find_cycle_with_toolpath_group(definition, *group), cycle);
                cycle_editor::store_edited_cycle(cycle);
                if (copied > 0)
                    d::tell_params_copied(
                        L"Added toolpath references missing parameter, missing parameters have been added to the cycle.");
                break;
            }
    } else if (option == 2) {
        const std::string id = utility::to_utf8(popup.GetSelectedGroupValue());
        const Json::Value sources = d::custom::cycles_with_toolpath(definition, cycle);
        for (const Json::Value* source : d::custom::elements(sources))
            if (stored_text(*source, "id") == id) {
                int copied = 0;
                for (const Json::Value* group : d::custom::elements(d::custom::member(*source, "toolpath"))) {
                    if (!group->isObject())
                        continue;  // nothing of a mistyped entry could be shown or edited
                    copied += d::append_group(*group, *source, cycle);
                    cycle_editor::store_edited_cycle(cycle);
                }
                if (copied > 0)
                    d::tell_params_copied(
                        L"Added toolpaths references missing parameter, missing parameters have been added to the cycle.");
                break;
            }
    }
    Refresh();
}

void CustomToolpathMovesTab::OpenGroupEditor(const Json::Value& group)
{
    group_panel.LoadGroup(group);
    group_panel.ShowWindow(SW_SHOW);
}

void CustomToolpathMovesTab::OnDeleteGroup(int num_id)
{
    StoreAndRebuild(
        custom_toolpath_moves_tab_detail::custom::remove_toolpath_group(num_id, cycle_editor::take_edited_cycle()));
}

void CustomToolpathMovesTab::OnEditGroup(int num_id)
{
    OpenGroupEditor(
        custom_toolpath_moves_tab_detail::custom::find_toolpath_group(cycle_editor::edited_cycle(), num_id));
}

void CustomToolpathMovesTab::OnDuplicateGroup(int num_id)
{
    // A group no longer in the list opens as a new one: the flag stays clear for the next edit.
    const Json::Value group =
        custom_toolpath_moves_tab_detail::custom::find_toolpath_group(cycle_editor::edited_cycle(), num_id);
    if (ProbingApplication* app = probing_app())
        app->item_changed = !group.isNull();
    OpenGroupEditor(group);
}

void CustomToolpathMovesTab::OnMoveGroup(int direction, int num_id)
{
    SetFocus();
    Json::Value cycle = cycle_editor::take_edited_cycle();
    if (direction == 1 || direction == 0)
        cycle = custom_toolpath_moves_tab_detail::custom::move_toolpath_group(num_id, std::move(cycle), direction == 1);
    StoreAndRebuild(std::move(cycle));
}

void CustomToolpathMovesTab::OnReorderGroups()
{
    namespace d = custom_toolpath_moves_tab_detail;
    Json::Value header_texts(Json::objectValue);
    header_texts["column_1"] = "Name";
    header_texts["column_2"] = "Moves";
    header_texts["column_3"] = "Loop Type";
    Json::Value items(Json::arrayValue);
    const Json::Value cycle = cycle_editor::edited_cycle();
    for (const Json::Value* group : d::custom::elements(d::custom::member(cycle, "toolpath"))) {
        Json::Value item(Json::objectValue);
        item["column_1"] = stored_text(*group, "name");
        item["column_2"] = d::moves_count(*group);
        item["column_3"] = stored_text(*group, "loop_type");
        item["num_id"] = d::custom::member(*group, "num_id");
        items.append(item);
    }
    reorder_modal.LoadItems(items, header_texts, toolpath_editor::WM_GROUPS_REORDERED);
    reorder_modal.ShowWindow(SW_SHOW);
}

void CustomToolpathMovesTab::OnGroupsReordered()
{
    std::vector<int> ids;
    for (const ReorderListItem& item : reorder_modal.GetItems())
        ids.push_back(item.num_id);
    StoreAndRebuild(
        custom_toolpath_moves_tab_detail::custom::reorder_toolpath_groups(ids, cycle_editor::take_edited_cycle()));
}

void CustomToolpathMovesTab::Layout()
{
    if (!reorder_button.m_hWnd)
        return;
    const auto s = DialogLayout::Scaled;
    CRect client;
    GetClientRect(&client);
    const int right = (client.Width() < s(300) ? client.left + s(300) : client.right) - s(8);
    const int left = client.left + s(8) - horizontal_scroll;
    const int top = client.top + s(12) - vertical_scroll;
    const CRect area(left, top, right, top), none(0, 0, 0, 0);
    MoveToSlot(header, DialogLayout::GetControlRect(area, none, 47));
    MoveToSlot(add_button, DialogLayout::GetControlRect(area, none, 48));
    MoveToSlot(reorder_button, DialogLayout::GetControlRect(area, none, 46));
    int y = top + s(20) + s(36);
    for (EditableListRow& row : rows)
        y += row.Layout(CRect(left, y, right, y)) + s(8);
    content_width = right + s(8);
    content_height = y + vertical_scroll;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CustomToolpathMovesTab::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    Layout();
}

LRESULT CustomToolpathMovesTab::OnChosenMessage(WPARAM, LPARAM)
{
    OnAddGroupChosen();
    return 0;
}

LRESULT CustomToolpathMovesTab::OnDeleteMessage(WPARAM, LPARAM num_id)
{
    OnDeleteGroup(static_cast<int>(num_id));
    return 0;
}

LRESULT CustomToolpathMovesTab::OnEditMessage(WPARAM, LPARAM num_id)
{
    OnEditGroup(static_cast<int>(num_id));
    return 0;
}

LRESULT CustomToolpathMovesTab::OnCopyMessage(WPARAM, LPARAM num_id)
{
    OnDuplicateGroup(static_cast<int>(num_id));
    return 0;
}

LRESULT CustomToolpathMovesTab::OnMoveMessage(WPARAM direction, LPARAM num_id)
{
    OnMoveGroup(static_cast<int>(direction), static_cast<int>(num_id));
    return 0;
}

LRESULT CustomToolpathMovesTab::OnReorderedMessage(WPARAM, LPARAM)
{
    OnGroupsReordered();
    return 0;
}
