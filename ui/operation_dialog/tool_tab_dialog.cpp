/*
 * Ties the tool list, holder list, force-change box and comment of one dialog page to the current
 * operation. The handlers fetch that operation anew and write the changed value straight into it,
 * or skip the write when there is none. Selecting a tool row stores the tool and may then select a
 * holder row, whose own handler stores the holder. Selections made by code raise the same
 * notifications as clicks, so these handlers already run during OnInitDialog.
 */
#include "ui/operation_dialog/tool_tab_dialog.h"

#include "app/application.h"
#include "app/preferences.h"
#include "app/translator.h"
#include "operations/probing_operation.h"
#include "ui/menus/generic_cycle_information_selection_menu.h"
#include "ui/toolkit/change_notice.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"

#include <torvane/machine_groups.h>

namespace {

constexpr int comment_id = 1237;
constexpr int comment_limit = 119;

// Null when there is no application object, and callers test the result before use.
std::shared_ptr<probing::cam::cam_operation> current_operation()
{
    const ProbingApplication* app = probing_app();
    return app ? app->operation_manager.current_operation() : nullptr;
}

std::shared_ptr<probing::operation> current_probing_operation()
{
    const ProbingApplication* app = probing_app();
    return app ? app->current_probing_operation() : nullptr;
}

// Either part is enough: an entry with the empty id but a nonzero flag still counts as a holder.
bool has_holder(const probing::cam::HolderEntry& holder)
{
    return holder.id != Hvn::Tool::TlID::EmptyID || holder.flag != 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(ToolTabDialog, TabDialog)
    ON_BN_CLICKED(1980, &ToolTabDialog::OnForceToolChange)
    ON_BN_CLICKED(1977, &ToolTabDialog::OnLollipopFilter)
    ON_NOTIFY(LVN_ITEMCHANGED, 1076, &ToolTabDialog::OnToolChanged)
    ON_NOTIFY(LVN_ITEMCHANGED, 1077, &ToolTabDialog::OnHolderChanged)
    ON_MESSAGE(WM_PAGE_COMMAND, &ToolTabDialog::OnPageCommand)
    ON_WM_SIZE()
END_MESSAGE_MAP()

ToolTabDialog::ToolTabDialog() : TabDialog(1267, nullptr, false)
{
    title = probing::translate(L"Tool");
    changed = true;
    holder_list.library_path.m_value = ToolLibrary(nullptr);
}

// The first exchange attaches the members to their template controls. Until then their window
// handles are null, and the tool list's operations pass over them.
void ToolTabDialog::DoDataExchange(CDataExchange* exchange)
{
    TabDialog::DoDataExchange(exchange);
    DDX_Control(exchange, 1072, tool_list.name_label);
    DDX_ProcessEditString(exchange, 1231, tool_list.name_edit);
    DDX_Control(exchange, 1071, tool_list.tool_number_label);
    DDX_ProcessEditInt(exchange, 1224, tool_list.tool_number_edit);
    DDX_Control(exchange, 1226, tool_list.head_number_label);
    DDX_ProcessEditInt(exchange, 1225, tool_list.head_number_edit);
    DDX_Control(exchange, 1227, tool_list.diameter_offset_label);
    DDX_ProcessEditInt(exchange, 1228, tool_list.diameter_offset_edit);
    DDX_Control(exchange, 1229, tool_list.length_offset_label);
    DDX_ProcessEditInt(exchange, 1230, tool_list.length_offset_edit);
    DDX_Control(exchange, 1076, tool_list);
    DDX_Control(exchange, 1077, holder_list);
    DDX_Control(exchange, 1073, assembly_label);
    DDX_Control(exchange, 1232, assembly_edit);
    DDX_Control(exchange, 1977, lollipop_box);
    DDX_Control(exchange, 1980, force_tool_change_box);
}

BOOL ToolTabDialog::OnInitDialog()
{
    TabDialog::OnInitDialog();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    assembly_label.SetWindowTextW(probing::translate(L"Assembly name").c_str());
    lollipop_box.SetWindowTextW(probing::translate(L"ShowOnlyLollipopMill").c_str());
    force_tool_change_box.SetWindowTextW(probing::translate(L"ForceToolChange").c_str());
    assembly_label.ShowWindow(SW_HIDE);
    assembly_edit.ShowWindow(SW_HIDE);
    // The lists need their columns and rows before anything can be selected in them below.
    tool_list.InitList();
    holder_list.InitList();

    if (const auto operation = current_operation()) {
        // Selecting the tool's row runs the tool handler, which stores the tool again and with
        // it the tool's main holder (or the default holder).
        if (operation->tool.id != Hvn::Tool::TlID::EmptyID)
            tool_list.SelectTool(operation->tool);
        // Read after the tool's row was selected, so the list shows the holder the operation has
        // now and not the one it had before.
        if (has_holder(operation->holder))
            holder_list.SelectHolder(operation->holder);
        force_tool_change_box.SetCheck(operation->host_flag != 0 ? BST_CHECKED : BST_UNCHECKED);
    }
    // Covers an operation without a tool, or with one that is not in the list: row 0 is selected,
    // and its notification stores that tool in the operation. With an empty list nothing is
    // selected.
    tool_list.EnsureSelection();

    const auto probing_operation = current_probing_operation();
    lollipop_box.SetCheck(probing::preferences::show_only_lollipop_mills ? BST_CHECKED : BST_UNCHECKED);
    // For this kind the filter is switched off and its box hidden. OnLollipopFilter below reads
    // the box, so the shared preference becomes false as well.
    if (probing_operation && probing_operation->operation_kind == 5) {
        lollipop_box.SetCheck(BST_UNCHECKED);
        lollipop_box.ShowWindow(SW_HIDE);
    }
    // Called directly because SetCheck sends no click notification; the list has to be reloaded
    // under the filter just set.
    OnLollipopFilter();

    separator.Create(L"", WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, toolkit::no_rect, this, 1235);
    comment_label.Create(probing::translate(L"Comment").c_str(), WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_CENTERIMAGE,
                         toolkit::no_rect, this, 1236);
    toolkit::give_shared_font(comment_label);
    comment_edit.CreateControl(this, comment_id);
    // An edit control's limit acts on what the user types, not on text set by code, so a longer
    // stored comment would still appear whole.
    comment_edit.SetLimitText(comment_limit);
    if (probing_operation)
        comment_edit.SetWindowTextW(probing_operation->comment.c_str());

    UpdateLayout();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

// Writes exactly 1 or 0, while OnInitDialog takes any nonzero flag as checked.
void ToolTabDialog::OnForceToolChange()
{
    if (const auto operation = current_operation())
        operation->host_flag = force_tool_change_box.GetCheck() == BST_CHECKED ? 1 : 0;
}

void ToolTabDialog::OnLollipopFilter()
{
    const bool only_lollipops = lollipop_box.GetCheck() == BST_CHECKED;
    probing::preferences::show_only_lollipop_mills = only_lollipops;
    tool_list.lollipop_filter = only_lollipops;
    // The record is copied because ReloadTools replaces the vector and a changed filter shifts the
    // rows: a tool at row 5 of the full list may be at row 1 of the filtered one.
    probing_cam_tool remembered;
    if (tool_list.selected_index >= 0 && tool_list.selected_index < static_cast<int>(tool_list.tools.size()))
        remembered = tool_list.tools[static_cast<std::size_t>(tool_list.selected_index)];
    // With no index, UpdateItems does not look up the old tool. SelectTool then finds the
    // remembered one by id, and EnsureSelection falls back to row 0 when the filter has removed
    // it.
    tool_list.selected_index = -1;
    tool_list.ReloadTools();
    tool_list.UpdateItems();
    tool_list.SelectTool(remembered);
    tool_list.EnsureSelection();
}

void ToolTabDialog::OnToolChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    // The control also reports rows that lose the selection. Going from row 2 to row 5 gives one
    // notice for row 2 without this bit and one for row 5 with it, and just the second matters.
    if (!(change->uNewState & LVIS_SELECTED))
        return;
    tool_list.SelectIndex(change->iItem);
    const int row = tool_list.selected_index;
    const auto operation = current_operation();
    if (operation && row >= 0 && row < static_cast<int>(tool_list.tools.size())) {
        // A temporary copy is passed, so the record in the list cannot be changed or moved from by
        // the operation.
        operation->SetTool(probing_cam_tool(tool_list.tools[static_cast<std::size_t>(row)]));
        // Checked after SetTool, because storing a tool can also replace the operation's holder.
        if (has_holder(operation->holder))
            holder_list.SelectHolder(operation->holder);
    }
    changed = true;
}

void ToolTabDialog::OnHolderChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    if (!(change->uNewState & LVIS_SELECTED))
        return;
    const int row = change->iItem;
    holder_list.selected_index = row;
    // Windows gives -1 as the item when a change applies to the whole list, hence the range test;
    // such a row stores an empty holder.
    if (const auto operation = current_operation())
        operation->holder = row >= 0 && row < static_cast<int>(holder_list.holders.size())
                                ? holder_list.holders[static_cast<std::size_t>(row)]
                                : probing::cam::HolderEntry{};
    changed = true;
}

LRESULT ToolTabDialog::OnPageCommand(WPARAM code, LPARAM value)
{
    if (code == toolkit::code_value_changed) {
        // When the exchange fails, neither the changed flag nor the comment is touched.
        if (!UpdateData(TRUE))
            return 0;
        changed = true;
        // The comment is the one edit stored in the operation here; the others just mark the page
        // as changed.
        if (value == comment_id)
            if (const auto operation = current_probing_operation())
                operation->comment = comment_edit.GetWindowTextW();
    } else if (code == toolkit::code_right_click && value == comment_id) {
        insert_cycle_information();
    }
    return 0;
}

void ToolTabDialog::insert_cycle_information()
{
    int start = 0, end = 0;
    // Read before the menu opens and set again afterwards, so the insertion point does not depend
    // on what the menu does to the edit. When start equals end there is just a caret, and the text
    // goes in without replacing anything.
    comment_edit.GetSel(start, end);
    std::wstring chosen;
    if (!probing::GenericCycleInformationSelectionMenu::PickAtCursor(chosen))
        return;
    comment_edit.SetSel(start, end);
    comment_edit.SendMessage(EM_SCROLLCARET);
    comment_edit.ReplaceSel(chosen);
    // Reported as the edit reports a typed change, so the comment is stored at once.
    toolkit::notify_change(comment_edit, comment_edit.tag);
}

void ToolTabDialog::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    UpdateLayout();
}

void ToolTabDialog::UpdateLayout()
{
    // WM_SIZE can arrive while the dialog is still being built. The comment edit is created last,
    // so its window shows that the other controls exist too.
    if (!comment_edit.m_hWnd)
        return;
    CRect R;
    GetClientRect(&R);
    const int sx = horizontal_scroll, sy = vertical_scroll;
    // The scroll position is subtracted here and from the top below, so the content moves against
    // the scrolling.
    const int L = R.left + t(8) - sx;
    const int W = R.right - t(16);
    // If t(n) were n, a client width of 416 without scrolling would give W = 400, g = 100 and
    // right = 408. The name edit then runs from 108 to 408, and the fourth column starts at 308.
    const int g = W / 4;
    const int row = t(20);
    const int right = R.right - t(8);
    // The running top edge, to which most rows add a gap of t(4). If t(n) were n and nothing
    // scrolled, the name row would be at 8, the detail rows at 32 and 56, the force-change box at
    // 80 and the tool list at 104.
    int m = R.top + t(8) - sy;

    tool_list.name_label.MoveWindow(L, m, g - t(2), row);
    tool_list.name_edit.MoveWindow(L + g, m, right - (L + g), row);
    m += t(20);
    // Two detail rows of four columns, g apart; the last column reaches to the right margin.
    const auto detail_row = [&](int y, CWnd& label, CWnd& edit, CWnd& second_label, CWnd& second_edit) {
        label.MoveWindow(L, y, g - t(2), row);
        edit.MoveWindow(L + g, y, g - t(2), row);
        second_label.MoveWindow(L + 2 * g, y, g - t(2), row);
        second_edit.MoveWindow(L + 3 * g, y, right - (L + 3 * g), row);
    };
    detail_row(m + t(4), tool_list.tool_number_label, tool_list.tool_number_edit, tool_list.diameter_offset_label,
               tool_list.diameter_offset_edit);
    m += t(4) + t(20);
    detail_row(m + t(4), tool_list.head_number_label, tool_list.head_number_edit, tool_list.length_offset_label,
               tool_list.length_offset_edit);
    force_tool_change_box.MoveWindow(L, m + t(20) + 2 * t(4), W, row);
    m += 2 * (t(4) + t(20));
    tool_list.MoveWindow(L, m + t(4), W, t(140));
    m += t(140) + t(8);
    // A hidden box takes no space, so the holder list moves up. The style bit is the box's own and
    // stays set while the page around it is hidden.
    if (lollipop_box.GetStyle() & WS_VISIBLE) {
        lollipop_box.MoveWindow(L, m + t(4), W, row);
        m += t(20) + t(4);
    }
    holder_list.MoveWindow(L, m + t(4), W, t(140));
    m += t(4) + t(140);
    separator.MoveWindow(L, m + t(8), W, t(1));
    m += t(4) + t(1);
    comment_label.MoveWindow(L, m + t(4), W, row);
    m += t(20) + t(4);
    comment_edit.MoveWindow(L, m + t(4), W, 4 * t(20));
    content_width = R.right;
    // Adding sy back cancels its subtraction from the starting top, so the extent does not depend
    // on the scroll position. In the example above with the filter box shown, m ends at 445 and
    // the height is 445 + 8 + 80 = 533.
    content_height = m + t(8) + 4 * t(20) + sy;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}
