// The driver's scripts: menus, message boxes, file and colour dialogs, host events and time.
#include <ui_driver.h>

#include <afx_standin.h>
#include <torvane/event.h>
#include <torvane/function_panel.h>

namespace ui::driver {

// Passes prepared answers and events on to the menu, message box, dialog and host scripts, which
// hold them until the code under test asks. An answer therefore has to be given before the action
// that opens the menu or dialog. Only fire and advance act at once, and both pump afterwards.
void menu_facade::next(menu_step step) const { script_menu({std::move(step)}); }

void box_facade::answer(int value) const { win32::script_message_box_answers({value}); }
void box_facade::answers(std::vector<int> values) const { win32::script_message_box_answers(std::move(values)); }

void file_facade::next(std::optional<std::wstring> path) const { afx::script_file_dialog(std::move(path)); }
void color_facade::next(std::optional<int> number) const { ::host::ui::script_color(number); }

void host_events_facade::push_position(double x, double y, double z) const { ::host::events::push_position(x, y, z); }
void host_events_facade::push_entity(long id) const { ::host::events::push_entity(id); }
void host_events_facade::push_face(long id, long tag) const { ::host::events::push_face(id, tag); }
void host_events_facade::push_key(int key) const { ::host::events::push_key(key); }
void host_events_facade::push_window_selection(const std::vector<long>& ids) const {
    ::host::events::push_window_selection(ids);
}
void host_facade::abort_wait(int answer) const { ::host::events::push_abort(answer); }

void fire(target control, long dispid, const std::wstring& url) {
    // Only a control that is gone is refused: the event comes from the control and not from a
    // user, so a hidden or disabled one may fire too.
    if (!IsWindow(control.hwnd)) throw refused(control.hwnd, "controls that are gone cannot fire events");
    fire_control_event(control.hwnd, dispid, {url});
    ui::pump();
}

void clock_facade::advance(DWORD milliseconds) const {
    // The clock moves first, so the pump that follows finds the timers that have come due.
    advance_clock(milliseconds);
    ui::pump();
}

}  // namespace ui::driver
