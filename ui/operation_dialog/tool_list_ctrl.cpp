/*
 * Fills a report list from a vector of tool records, with row numbers equal to vector indexes. The
 * selection is held as an index and as a tool id; the id outlives a reload, and UpdateItems turns
 * it back into an index. ReloadTools replaces just the vector, so UpdateItems has to follow before
 * rows and data agree again. The selecting methods end in show_row, which sets the row's state and
 * copies the record into the detail fields.
 */
#include "ui/operation_dialog/tool_list_ctrl.h"

#include "app/translator.h"
#include "cam/host_tools.h"
#include "ui/toolkit/change_notice.h"
#include "ui/toolkit/report_columns.h"
#include "utility/format.h"

#include <torvane/tool_system.h>

namespace {

void set_text(CWnd& label, const wchar_t* key)
{
    if (label.m_hWnd)
        label.SetWindowTextW(probing::translate(key).c_str());
}

template <class Edit, class Value>
void set_value(Edit& edit, const Value& value)
{
    if (edit.m_hWnd)
        edit.setValue(value);
}

}  // namespace

BEGIN_MESSAGE_MAP(ToolListCtrl, CListCtrl)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

ToolListCtrl::ToolListCtrl() { ReloadTools(); }

void ToolListCtrl::InitList()
{
    set_text(name_label, L"Toolname");
    set_text(tool_number_label, L"Tool #");
    set_text(head_number_label, L"Head #");
    set_text(diameter_offset_label, L"Diameter #");
    set_text(length_offset_label, L"Length #");
    if (!m_hWnd)
        return;
    toolkit::insert_report_columns(*this, {{L"Tool #", 55}, {L"Diameter", 70}, {L"Toolname", 175}});
    selected_index = -1;
    ReloadTools();
    UpdateItems();
}

void ToolListCtrl::ReloadTools()
{
    // The constructor also comes through here; the filter's member initializer has run by then, so
    // that first load is unfiltered.
    tools = probing::cam::CollectTools(lollipop_filter ? std::vector<int>{18} : std::vector<int>{});
}

void ToolListCtrl::UpdateItems()
{
    if (!m_hWnd)
        return;
    DeleteAllItems();
    probing_cam_tool selected;
    // Has to run before selected_index is reset: a negative index makes the lookup give up at once
    // and leave `selected` as it was constructed.
    FindSelectedTool(selected);
    selected_index = -1;
    for (std::size_t i = 0; i < tools.size(); ++i) {
        const probing_cam_tool& tool = tools[i];
        const int row = static_cast<int>(i);
        InsertItem(row, utility::format(L"%d", tool.tool_number));
        SetItemText(row, 1, utility::format(L"%.4f", tool.diameter));
        SetItemText(row, 2, tool.name);
        if (tool.id == selected.id)
            selected_index = row;
    }
}

// Tries the selected row first and scans the list when that row is out of range or now holds
// another tool, as after a reload. With index 4 and a list shortened to 3 tools, valid_row fails
// and the id is looked for in rows 0 to 2.
bool ToolListCtrl::FindSelectedTool(probing_cam_tool& record) const
{
    if (selected_index < 0)
        return false;
    if (valid_row(selected_index) && tools[static_cast<std::size_t>(selected_index)].id == selected_tool_id) {
        record = tools[static_cast<std::size_t>(selected_index)];
        return true;
    }
    for (const probing_cam_tool& tool : tools)
        if (tool.id == selected_tool_id) {
            record = tool;
            return true;
        }
    record = probing_cam_tool();
    return false;
}

void ToolListCtrl::SelectTool(const probing_cam_tool& record)
{
    // Stays -1 when no record matches; the stored tool id then keeps its earlier value.
    selected_index = -1;
    for (std::size_t i = 0; i < tools.size(); ++i)
        if (tools[i].id == record.id) {
            selected_index = static_cast<int>(i);
            break;
        }
    if (!m_hWnd || !valid_row(selected_index))
        return;
    // State 0 under the mask LVIS_SELECTED takes the selection off row 0 before the wanted row
    // gets it.
    SetItemState(0, 0, LVIS_SELECTED);
    SetItemState(selected_index, LVIS_SELECTED, LVIS_SELECTED);
    SetSelectionMark(selected_index);
    selected_tool_id = tools[static_cast<std::size_t>(selected_index)].id;
    show_row(selected_index);
}

void ToolListCtrl::SelectIndex(int index)
{
    if (!m_hWnd)
        return;
    // Stored even when out of range; the id and the detail fields then keep what they had.
    selected_index = index;
    if (!valid_row(index))
        return;
    selected_tool_id = tools[static_cast<std::size_t>(index)].id;
    ShowDetails();
    show_row(index);
}

void ToolListCtrl::EnsureSelection()
{
    if (!tools.empty() && selected_index < 0)
        selected_index = 0;
    if (m_hWnd && valid_row(selected_index)) {
        selected_tool_id = tools[static_cast<std::size_t>(selected_index)].id;
        show_row(selected_index);
    }
    toolkit::update_parent_data(*this, TRUE);
}

void ToolListCtrl::ShowDetails()
{
    if (!m_hWnd)
        return;
    // Stands in when no row is valid, so the fields do not go on showing a tool that is no longer
    // selected. `shown` refers to one of the two records without a copy.
    const probing_cam_tool none;
    const probing_cam_tool& shown = valid_row(selected_index) ? tools[static_cast<std::size_t>(selected_index)] : none;
    set_value(name_edit, shown.name);
    set_value(tool_number_edit, shown.tool_number);
    set_value(head_number_edit, shown.head_number);
    set_value(diameter_offset_edit, shown.diameter_offset_number);
    set_value(length_offset_edit, shown.length_offset_number);
    toolkit::update_parent_data(*this, FALSE);
}

void ToolListCtrl::show_row(int index)
{
    SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EnsureVisible(index, FALSE);
    SetFocus();
    ShowDetails();
}

void ToolListCtrl::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenuW(MF_STRING | (tools.empty() ? MF_DISABLED : MF_ENABLED), 1, probing::translate(L"Edit Tool").c_str());
    menu.AppendMenuW(MF_STRING, 3, probing::translate(L"ToolManager").c_str());
    // TPM_RETURNCMD returns the chosen item's id instead of sending a command. A dismissed menu
    // returns 0, which matches neither branch below.
    const int command = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, point.x, point.y, this);
    menu.DestroyMenu();
    if (command == 1) {
        if (valid_row(selected_index)) {
            // This reference holds until ReloadTools below, which assigns a new vector.
            probing_cam_tool& row = tools[static_cast<std::size_t>(selected_index)];
            const auto assembly = probing::cam::FindAssembly(row.id);
            if (probing::cam::EditToolAssembly(assembly))
                row = probing::cam::MakeToolFromAssembly(assembly);
        }
        ReloadTools();
        UpdateItems();
        EnsureSelection();
    } else if (command == 3 && Hvn::Tool::GetToolSystem()->ToolManager(nullptr, nullptr)) {
        ReloadTools();
        UpdateItems();
        EnsureSelection();
    }
}
