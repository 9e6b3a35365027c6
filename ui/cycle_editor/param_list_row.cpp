#include "ui/cycle_editor/param_list_row.h"

#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/numbered_list.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/cycle_editor/owned_window.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"

#include <algorithm>

namespace param_list_row_detail {

constexpr COLORREF value_colour = RGB(61, 142, 174);

std::unique_ptr<CustomIconMessageButton> card_button(CWnd* parent, int icon, UINT message, int wparam, int num_id)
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

std::unique_ptr<WStaticTransparent> label(CWnd* parent, const std::wstring& text, COLORREF colour)
{
    auto made = std::make_unique<WStaticTransparent>();
    made->CreateControl(text, colour, parent);
    return made;
}

}  // namespace param_list_row_detail

void ParamListRow::Create(CWnd* parent, const Json::Value& parameter)
{
    namespace d = param_list_row_detail;
    namespace custom = probing::cnc_definition::custom_cycles;
    const int num_id = custom::entry_num_id(parameter);
    required = custom::member_bool(parameter, "required");
    frame = std::make_unique<CStatic>();
    CreateFrameStatic(*frame, true, parent);
    strip = std::make_unique<StaticBox>();
    strip->CreateControl(parent);
    copy_button = d::card_button(parent, 3567, cycle_editor::WM_COPY_PARAMETER, 1, num_id);
    edit_button = d::card_button(parent, 3563, cycle_editor::WM_EDIT_PARAMETER, 1, num_id);
    delete_button = d::card_button(parent, 3564, cycle_editor::WM_DELETE_PARAMETER, 1, num_id);
    name_caption = d::label(parent, L"Name", 0);
    name_value = d::label(parent, custom::member_wide_text(parameter, "comment"), d::value_colour);
    output_caption = d::label(parent, L"Output", 0);
    output_value = d::label(parent, custom::member_wide_text(parameter, "formatting"), d::value_colour);
    value_type_caption = d::label(parent, L"Value Type", 0);
    value_type_value = d::label(parent, custom::member_wide_text(parameter, "valueType"), d::value_colour);
    move_up_button = d::card_button(parent, 0, toolkit::WM_MOVE_CUSTOM_LOG, 1, num_id);
    move_down_button = d::card_button(parent, 1, toolkit::WM_MOVE_CUSTOM_LOG, 0, num_id);
    if (required)
        delete_button->EnableWindow(FALSE);
}

int ParamListRow::Layout(const CRect& rectangle)
{
    const CRect none(0, 0, 0, 0);
    const auto place = [&](CWnd* window, int kind) {
        if (window && window->m_hWnd)
            MoveToSlot(*window, DialogLayout::GetControlRect(rectangle, none, kind));
    };
    place(strip.get(), 2);
    place(move_up_button.get(), 0);
    place(move_down_button.get(), 1);
    place(copy_button.get(), 31);
    place(edit_button.get(), 32);
    place(delete_button.get(), 33);
    const struct {
        WStaticTransparent* caption;
        WStaticTransparent* value;
        int kind;
    } pairs[] = {{name_caption.get(), name_value.get(), 4},
                 {output_caption.get(), output_value.get(), 5},
                 {value_type_caption.get(), value_type_value.get(), 6}};
    for (const auto& pair : pairs)
        if (pair.caption && pair.value) {
            place(pair.caption, pair.kind);
            place(pair.value, pair.kind + 9);
        }
    place(frame.get(), 38);
    const auto s = DialogLayout::Scaled;
    return std::max(s(8) + 2 * s(36), 3 * s(20) + 3 * s(4)) + 2 * s(4);
}

void ParamListRow::DestroyWindows()
{
    using cycle_editor::destroy_owned;
    destroy_owned(copy_button);
    destroy_owned(edit_button);
    destroy_owned(delete_button);
    destroy_owned(name_caption);
    destroy_owned(name_value);
    destroy_owned(output_caption);
    destroy_owned(output_value);
    destroy_owned(value_type_caption);
    destroy_owned(value_type_value);
    destroy_owned(frame);
    destroy_owned(strip);
    destroy_owned(move_up_button);
    destroy_owned(move_down_button);
}
