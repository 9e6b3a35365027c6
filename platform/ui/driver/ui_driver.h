// The test driver: acts on the headless windows like a user, through the input functions and the
// pump of the window layer, never by calling handlers. For tests only; nothing of the add-in
// links it.
//
// Rules:
// - An action refuses a target that is gone, hidden or disabled, or that has a hidden or disabled
//   ancestor, a target of another kind than the action's (typing into a label, a tab of a list),
//   and a point of a list, tree or tab that is out of view: it throws `refused`, whose
//   text says why ("hidden rows cannot be pressed"), after writing a snapshot of the target's
//   top-level window (see ui_snapshot.h; named "refused-<process>-<count>").
// - Mouse actions move the cursor over their point first (a WM_MOUSEMOVE), so hover, focus and
//   capture happen as with a real mouse; a point must not lie on another window that covers the
//   target.
// - Every action pumps until nothing is pending (ui::pump) before it returns; idle steps are not
//   run and the clock does not move.
#pragma once

#include <ui_snapshot.h>
#include <ui_standin.h>

#include <commctrl.h>
#include <win32_standin.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ui::driver {

using target = window_ref;

class refused : public std::runtime_error {
public:
    refused(HWND window, const std::string& why) : std::runtime_error(why), window(window) {}
    HWND window;
};

// The text of the refusal of an action (a call of this driver), empty when it was carried out.
// A refusal it answers is expected: it is not among the unanswered ones.
std::string refusal(const std::function<void()>& action);
// The refusals since the last call that no `refusal` call answered, oldest first: the steps a
// test meant to play and could not, then the message box answers that were no button of their
// box (win32::take_refused_message_box_answers). Each test's end fails on them (tests/support).
std::vector<std::string> take_unanswered_refusals();

// Find: descendants of `root` (not root itself); null when none matches.
HWND find(target root, int id);  // the first in creation order
HWND find(target root, const std::wstring& class_name, const std::wstring& shown_text);  // class without case
std::vector<HWND> children(target window);  // creation order
// A control anywhere on the screen: of the windows with that id among the descendants of every
// top-level window (the newest top-level window first), the first an action can reach (shown
// and enabled, with all its ancestors), else the first; null when no window has the id.
HWND find_control(int id);

// Values.
// Clicks into the edit, selects all and types (an empty text presses Delete, which empties the
// edit). Refused for a window that is no edit, a read-only edit and an edit the click does not
// give the focus, so that the keys reach the edit and nothing else.
void type(target edit, const std::wstring& text);
// Moves the focus from the edit to the next tab stop as the dialog manager does (WM_NEXTDLGCTL to
// its dialog), without a key; clicks into the edit first when it has not the focus.
void leave(target edit);
// Opens the combo box, moves over the items of `hover` (indices) and then the chosen one, and
// clicks it.
void choose(target combo, int index, const std::vector<int>& hover = {});
void choose(target combo, const std::wstring& item_text, const std::vector<int>& hover = {});
void toggle(target check);
void wheel(target window, int delta);  // at the window's centre
// A key posted to the focus window (VK_RETURN, VK_ESCAPE, VK_TAB, VK_UP, VK_DOWN...): down, up.
void key(int virtual_key);
void key(wchar_t character);  // one WM_CHAR

// Mouse; points are in the window's client coordinates.
void click(target window);  // at its centre
void click_at(target window, POINT point);
void right_click(target window, POINT point);
void hover(target window, POINT point);
void drag(target window, POINT from, POINT to);

// Lists, trees, tabs and bars.
void select_tab(target tab, int index);
void select_tab(target tab, const std::wstring& text);  // the first tab showing the text
void select_row(target list, int row);  // a click on the row's first visible column
void dblclick_row(target list, int row);
// A click on a cell: on its picture when the list has a small image list, else at its centre.
void click_cell(target list, int row, int sub_item);
// A click on the cell's text (right of its picture); the editor that opens gets the text and
// Enter. Refused when no editor opens.
void edit_cell(target list, int row, int sub_item, const std::wstring& text);
// `to` in the list's client coordinates, refused outside its client area or where it is covered.
void drag_row(target list, int row, POINT to);
void select_item(target tree, HTREEITEM item);
// A scroll bar control: SB_LINEUP / SB_LINEDOWN click an arrow, SB_PAGEUP / SB_PAGEDOWN the track
// beside the thumb, SB_THUMBTRACK / SB_THUMBPOSITION drag the thumb to the pixel of `position`
// (refused outside the bar's range; a bar with more positions than pixels reports the position
// of that pixel).
void scroll(target bar, int code, int position = 0);
// A slider's thumb dragged to the pixel of `position` as the bar's (refused outside its range);
// the slider reports TB_THUMBTRACK while it moves, then TB_THUMBPOSITION and TB_ENDTRACK.
void drag_slider(target slider, int position);
void resize(target window, int width, int height);
void move(target window, int x, int y);
// A click on the help button of the window's caption; refused for a window without one (see
// ui::context_help_button).
void click_context_help(target window);

// Menus, through the window layer's menu script.
namespace menu {
inline menu_step choose(UINT_PTR id) { return menu_step::choose(id); }
inline menu_step choose_text(std::wstring text) { return menu_step::choose(std::move(text)); }
// The first item of `text` under the submenus of `path` (titles from the top menu down).
inline menu_step choose_text(std::wstring text, std::vector<std::wstring> path)
{
    return menu_step::choose(std::move(text), std::move(path));
}
inline menu_step hover(std::vector<std::wstring> path) { return menu_step::hover_path(std::move(path)); }
inline menu_step close() { return menu_step::close_menu(); }
}  // namespace menu
struct menu_facade {
    void next(menu_step step) const;  // appended to the script
    const std::optional<menu_snapshot>& last() const { return last_menu(); }
};
inline constexpr menu_facade menus{};

// Message boxes, through the Win32 stand-in's script and recorder.
struct box_facade {
    void answer(int answer) const;  // the next box's answer (replaces answers not yet used)
    void answers(std::vector<int> answers) const;
    const std::vector<win32::message_box_call>& shown() const { return win32::message_boxes(); }
};
inline constexpr box_facade boxes{};

// File and colour dialogs: the next answer, or `cancel`.
inline constexpr std::nullopt_t cancel = std::nullopt;
struct file_facade {
    void next(std::optional<std::wstring> path) const;
};
inline constexpr file_facade files{};
struct color_facade {
    void next(std::optional<int> number) const;
};
inline constexpr color_facade colors{};

// The host: the scripted events of the event wait, the idle steps and the wait's abort.
struct host_events_facade {
    void push_position(double x, double y, double z) const;
    void push_entity(long id) const;
    void push_face(long id, long tag) const;
    void push_key(int key) const;
    void push_window_selection(const std::vector<long>& ids) const;
};
struct host_idle_facade {
    void then(std::function<void()> step) const { queue_idle_step(std::move(step)); }
};
struct host_facade {
    host_events_facade events;
    host_idle_facade idle;
    void abort_wait(int answer = 1) const;  // the wait answers `answer`
};
inline constexpr host_facade host{};

// A control site's event (the browser's DocumentComplete: dispatch id 259 with the URL).
void fire(target control, long dispid, const std::wstring& url);

// Time and queue.
struct clock_facade {
    void advance(DWORD milliseconds) const;  // then pumps, so due timers fire
};
inline constexpr clock_facade clock{};
inline void pump() { ui::pump(); }

}  // namespace ui::driver
