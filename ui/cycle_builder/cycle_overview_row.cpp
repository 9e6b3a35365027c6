/*
 * Builds, places and destroys the controls of one cycle row, all of them direct children of the
 * page. Build has to come first, since Layout and Destroy do nothing without controls. The buttons
 * carry the cycle's num_id in their messages, so the page learns which cycle a click is for
 * without searching the rows. Opening or closing a row only changes which controls Layout shows
 * and the height it returns.
 */
#include "ui/cycle_builder/cycle_overview_row.h"

#include "ui/cycle_builder/builder_messages.h"
#include "ui/cycle_builder/cycle_strategies.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "utility/text.h"

#include <json/value.h>

#include <algorithm>

namespace cycle_overview_row_detail {

constexpr COLORREF value_colour = RGB(61, 142, 174);

int scaled(int n)
{
    return DialogLayout::Scaled(n);
}

// The const lookup returns a null value for a missing key and adds nothing to the cycle. It needs
// an object or null, which Build makes sure of.
std::wstring text_member(const Json::Value& cycle, const char* key)
{
    const Json::Value& value = cycle[key];
    return value.isString() ? utility::to_wstring(value.asString(), CP_UTF8) : std::wstring();
}

void place(CWnd& window, int x, int y, int width, int height, bool shown)
{
    // Hidden controls are moved as well, and no repaint is asked for here.
    window.MoveWindow(x, y, width, height, FALSE);
    window.ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void make_button(CustomIconMessageButton& button, int icon, bool framed, CWnd* page, UINT message_code,
                 int wparam, int num_id)
{
    button.notify_message = static_cast<int>(message_code);
    button.notify_wparam = wparam;
    button.notify_lparam = num_id;
    CustomIconMessageButton::CreateIconButton(button, icon, framed, page);
}

}  // namespace cycle_overview_row_detail

void CycleOverviewRow::Build(const Json::Value& cycle, CWnd* page)
{
    namespace d = cycle_overview_row_detail;
    const Json::Value empty;
    // JsonCpp refuses a lookup by name on a number, string or array. A null value stands in for
    // those, and each lookup on it gives null, so the defaults below apply.
    const Json::Value& source = cycle.isObject() ? cycle : empty;
    // The type test comes first because asInt throws on a value it cannot convert. Without a
    // usable num_id the row's buttons send 0.
    num_id = source["num_id"].isInt() ? source["num_id"].asInt() : 0;
    open = source["open"].isBool() && source["open"].asBool();
    const std::wstring name = d::text_member(source, "name");
    const std::wstring description = d::text_member(source, "description");
    const std::wstring toolpath = cycle_builder::strategy_text(
        source["strategy"].isString() ? source["strategy"].asString() : std::string());

    // The controls live on the heap so that a row can move within its vector while the window
    // objects keep the addresses MFC has mapped to their handles.
    controls = std::make_unique<Controls>();
    Controls& c = *controls;
    CreateFrameStatic(c.frame, true, page);
    c.name_header.CreateControl(name, page);
    c.name_header.font_size = 22;
    c.name_header.text_colour = d::value_colour;
    d::make_button(c.expand_button, 1658, false, page, cycle_builder::code_toggle_cycle, 1, num_id);
    CreateFrameStatic(c.detail_frame, true, page);
    c.name_caption.CreateControl(L"Name", 0, page);
    c.name_value.CreateControl(name, d::value_colour, page);
    c.description_caption.CreateControl(L"Description", 0, page);
    c.description_value.CreateControl(description, d::value_colour, page);
    c.toolpath_caption.CreateControl(L"Toolpath Type", 0, page);
    c.toolpath_value.CreateControl(toolpath, d::value_colour, page);
    d::make_button(c.edit_button, 3563, true, page, cycle_builder::code_edit_cycle, 1, num_id);
    d::make_button(c.delete_button, 3564, true, page, cycle_builder::code_delete_cycle, 1, num_id);
    c.bar.CreateControl(page);
    d::make_button(c.collapse_button, 1657, false, page, cycle_builder::code_collapse_cycle, 1, num_id);
    // Both arrows send the same message; wparam gives the direction, 1 for up and 0 for down.
    d::make_button(c.move_up_button, 1657, false, page, cycle_builder::code_move_cycle, 1, num_id);
    d::make_button(c.move_down_button, 1658, false, page, cycle_builder::code_move_cycle, 0, num_id);
}

int CycleOverviewRow::Layout(int x0, int y0, int x1)
{
    if (!controls)
        return 0;
    const auto t = cycle_overview_row_detail::scaled;
    const auto place = cycle_overview_row_detail::place;
    Controls& c = *controls;
    place(c.name_header, x0 + t(14), y0 + t(12), t(200), t(20), true);
    place(c.expand_button, x1 - t(52), y0 + t(4), t(48), t(36), true);
    place(c.frame, x0, y0, x1 - x0, t(44), true);
    const int y1 = y0 + t(44);
    // The values start 177 units in and stop 8 short of the right edge: at scale 1, with x0 = 0
    // and x1 = 600, they are 415 wide and end at 592.
    const int value_width = x1 - x0 - t(185);
    place(c.move_up_button, x0 + t(4), y1 + t(4), t(48), t(36), open);
    place(c.move_down_button, x0 + t(4), y1 + t(48), t(48), t(36), open);
    place(c.name_caption, x0 + t(69), y1 + t(12), t(100), t(20), open);
    place(c.name_value, x0 + t(177), y1 + t(12), value_width, t(20), open);
    place(c.description_caption, x0 + t(69), y1 + t(36), t(100), t(20), open);
    place(c.description_value, x0 + t(177), y1 + t(36), value_width, t(20), open);
    place(c.toolpath_caption, x0 + t(69), y1 + t(60), t(100), t(20), open);
    place(c.toolpath_value, x0 + t(177), y1 + t(60), value_width, t(20), open);
    // Centres the bar in the detail band: at scale 1 it starts 44 - 35 = 9 below y1 and ends at 79
    // of 88.
    place(c.bar, x0 + t(60), y1 + t(88) / 2 - t(70) / 2, t(1), t(70), open);
    place(c.collapse_button, x1 - t(52), y1 + t(4), t(48), t(36), open);
    place(c.edit_button, x1 - t(108), y1 + t(48), t(48), t(36), open);
    place(c.delete_button, x1 - t(52), y1 + t(48), t(48), t(36), open);
    place(c.detail_frame, x0, y1, x1 - x0, t(88), open);
    // The open height is the 44 of the header band plus the 88 of the detail band.
    return open ? t(132) : t(44);
}

void CycleOverviewRow::Destroy()
{
    if (!controls)
        return;
    Controls& c = *controls;
    // This list has to name every member of Controls, so a control added there belongs here too.
    for (CWnd* window : std::initializer_list<CWnd*>{
             &c.frame, &c.name_header, &c.expand_button, &c.detail_frame, &c.name_caption, &c.name_value,
             &c.description_caption, &c.description_value, &c.toolpath_caption, &c.toolpath_value, &c.edit_button,
             &c.delete_button, &c.bar, &c.collapse_button, &c.move_up_button, &c.move_down_button})
        if (window->m_hWnd)
            window->DestroyWindow();
    // After this Layout returns 0 and a second Destroy does nothing, while num_id and open keep
    // their values.
    controls.reset();
}
