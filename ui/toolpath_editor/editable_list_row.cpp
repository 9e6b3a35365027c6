/*
 * Builds, places and destroys the child windows that make up one row of an editable list. The
 * create functions read the row's JSON entry and give its num_id to all five buttons, so the
 * message of a click tells the receiver which entry is meant. All windows are created directly on
 * the parent window rather than inside the frame, so the row has to place and destroy them one by
 * one. The order of the AddLine calls is the order on screen, because PlaceAll turns a line's
 * index into its layout slot.
 */
#include "ui/toolpath_editor/editable_list_row.h"

#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/numbered_list.h"
#include "ui/cycle_editor/owned_window.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"

#include <json/value.h>

#include <algorithm>

namespace editable_list_row_detail {

// Here 0 and 1 are selectors for the two move buttons, not image numbers; any other icon is passed
// on as an image id. The message, wParam and num_id are fixed at construction, so a row whose
// entry gets another number needs new buttons.
std::unique_ptr<CustomIconMessageButton> row_button(CWnd* parent, int icon, UINT message, int wparam, int num_id)
{
    auto button = std::make_unique<CustomIconMessageButton>(static_cast<int>(message), wparam, num_id);
    if (icon == 0)
        CustomIconMessageButton::CreateMoveUpButton(*button, parent);
    else if (icon == 1)
        CustomIconMessageButton::CreateMoveDownButton(*button, parent);
    else
        CustomIconMessageButton::CreateIconButton(*button, icon, false, parent);
    return button;
}

}  // namespace editable_list_row_detail

void EditableListRow::CreateFrame(CWnd* parent)
{
    frame = std::make_unique<CStatic>();
    CreateFrameStatic(*frame, true, parent);
}

void EditableListRow::CreateBar(CWnd* parent)
{
    bar = std::make_unique<StaticBox>();
    bar->CreateControl(parent);
}

void EditableListRow::CreateButtons(CWnd* parent, UINT duplicate, UINT edit, UINT remove, int num_id)
{
    namespace d = editable_list_row_detail;
    duplicate_button = d::row_button(parent, 3567, duplicate, 1, num_id);
    edit_button = d::row_button(parent, 3563, edit, 1, num_id);
    delete_button = d::row_button(parent, 3564, remove, 1, num_id);
}

void EditableListRow::CreateMoveButtons(CWnd* parent, UINT message, int num_id)
{
    namespace d = editable_list_row_detail;
    // Selector and wParam run in opposite directions: up is selector 0 with wParam 1, down is
    // selector 1 with wParam 0. Swapping the wParams would reverse the moves.
    move_up_button = d::row_button(parent, 0, message, 1, num_id);
    move_down_button = d::row_button(parent, 1, message, 0, num_id);
}

void EditableListRow::AddLine(CWnd* parent, const std::wstring& caption, const std::wstring& value)
{
    if (lines.empty())
        lines.reserve(5);  // a row has five lines at most: one block for them
    // The reference stays valid to the end of the function because nothing else is added to the
    // vector meanwhile.
    Line& line = lines.emplace_back();
    line.caption = std::make_unique<WStaticTransparent>();
    line.caption->CreateControl(caption, 0, parent);
    line.value = std::make_unique<WStaticTransparent>();
    line.value->CreateControl(value, value_colour, parent);
}

void EditableListRow::CreateForToolpathGroup(CWnd* parent, const Json::Value& group)
{
    namespace custom = probing::cnc_definition::custom_cycles;
    const int num_id = custom::entry_num_id(group);
    // A group is either an object holding "moves" or the bare array of moves itself. The test is
    // needed because JsonCpp allows a text key only on an object or null. A bare array of four
    // moves shows 4, and an object without "moves" yields null and shows 0.
    const Json::Value& moves = group.isObject() ? group["moves"] : group;
    CreateFrame(parent);
    CreateButtons(parent, toolpath_editor::WM_COPY_GROUP, toolpath_editor::WM_EDIT_GROUP,
                  toolpath_editor::WM_DELETE_GROUP, num_id);
    CreateBar(parent);
    AddLine(parent, L"Name", custom::member_wide_text(group, "name"));
    AddLine(parent, L"Number of moves", std::to_wstring(moves.isArray() ? moves.size() : 0));
    AddLine(parent, L"Loop Type", custom::member_wide_text(group, "loop_type"));
    CreateMoveButtons(parent, toolpath_editor::WM_MOVE_GROUP, num_id);
}

void EditableListRow::CreateForArrayValue(CWnd* parent, const Json::Value& value)
{
    namespace custom = probing::cnc_definition::custom_cycles;
    const int num_id = custom::entry_num_id(value);
    CreateFrame(parent);
    CreateButtons(parent, toolpath_editor::WM_COPY_ARRAY_VALUE, toolpath_editor::WM_EDIT_ARRAY_VALUE,
                  toolpath_editor::WM_DELETE_ARRAY_VALUE, num_id);
    CreateBar(parent);
    AddLine(parent, L"Value", custom::member_wide_text(value, "value"));
    // Two blank lines bring the row to the three lines of a group row; they are hidden at once, so
    // only the value shows.
    for (int i = 0; i < 2; ++i) {
        AddLine(parent, L"", L"");
        lines.back().caption->ShowWindow(SW_HIDE);
        lines.back().value->ShowWindow(SW_HIDE);
    }
    CreateMoveButtons(parent, toolpath_editor::WM_MOVE_ARRAY_VALUE, num_id);
}

void EditableListRow::PlaceAll(const CRect& rectangle, int extra)
{
    // Skips a window that is absent or has no handle yet, so a partly built row can be laid out
    // too.
    const auto place = [&](CWnd* window, int kind, const CRect& adjustment) {
        if (window && window->m_hWnd)
            MoveToSlot(*window, DialogLayout::GetControlRect(rectangle, adjustment, kind));
    };
    // The second number of an adjustment moves a window down and the fourth makes it taller. With
    // `extra` 0 all three are equal and every window takes its plain slot.
    const CRect none(0, 0, 0, 0), lower(0, extra, 0, 0), taller(0, 0, 0, extra);
    place(bar.get(), 2, taller);
    place(move_up_button.get(), 0, lower);
    place(move_down_button.get(), 1, lower);
    place(duplicate_button.get(), 31, lower);
    place(edit_button.get(), 32, lower);
    place(delete_button.get(), 33, lower);
    // Line i has its caption in slot 4 + i and its value in slot 13 + i, so five lines use 4 to 8
    // and 13 to 17. A tenth line would put its caption in the first value slot.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].caption && lines[i].value) {
            place(lines[i].caption.get(), 4 + static_cast<int>(i), none);
            place(lines[i].value.get(), 13 + static_cast<int>(i), none);
        }
    place(frame.get(), 38, taller);
}

int EditableListRow::Layout(const CRect& rectangle)
{
    PlaceAll(rectangle, 0);
    return DialogLayout::BlockHeight();
}

// Also runs from the destructor, including that of a moved-from row, whose pointers are null and
// whose line list is empty.
void EditableListRow::Destroy()
{
    using cycle_editor::destroy_owned;
    destroy_owned(duplicate_button);
    destroy_owned(edit_button);
    destroy_owned(delete_button);
    for (Line& line : lines) {
        destroy_owned(line.caption);
        destroy_owned(line.value);
    }
    // Without this a row built again would add its lines behind the old ones and place them in
    // later slots.
    lines.clear();
    destroy_owned(frame);
    destroy_owned(bar);
    destroy_owned(move_up_button);
    destroy_owned(move_down_button);
}

void EditableMoveListRow::Create(CWnd* parent, const Json::Value& move)
{
    namespace custom = probing::cnc_definition::custom_cycles;
    const int num_id = custom::entry_num_id(move);
    const Json::Value& position = custom::member(move, "position");
    CreateFrame(parent);
    CreateButtons(parent, toolpath_editor::WM_COPY_TOOLPATH_MOVE, toolpath_editor::WM_EDIT_TOOLPATH_MOVE,
                  toolpath_editor::WM_DELETE_TOOLPATH_MOVE, num_id);
    CreateBar(parent);
    const std::wstring name = custom::member_wide_text(move, "name");
    AddLine(parent, L"Move Type", custom::member_wide_text(move, "move_type"));
    // A name that reads as empty text shows a word instead, so the line does not look unfilled.
    AddLine(parent, L"Name", name.empty() ? L"Empty" : name);
    AddLine(parent, L"Position X", custom::member_wide_text(position, "x"));
    AddLine(parent, L"Position Y", custom::member_wide_text(position, "y"));
    AddLine(parent, L"Position Z", custom::member_wide_text(position, "z"));
    CreateMoveButtons(parent, toolpath_editor::WM_MOVE_TOOLPATH_MOVE, num_id);
}

// Hides the base function and is not virtual, so it has to be called on the move row type; through
// a base reference the lower buttons and the taller frame would be lost.
int EditableMoveListRow::Layout(const CRect& rectangle)
{
    // The same scaled amount goes into the placement and into the returned height. If the two
    // differed, the height reported for the row would no longer match its frame.
    const int extra = DialogLayout::Scaled(45);
    PlaceAll(rectangle, extra);
    return DialogLayout::BlockHeight() + extra;
}
