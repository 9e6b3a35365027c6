// Typing, keys and the mouse.
#include "checks.h"

#include "../snapshot/window_facts.h"

namespace ui::driver {

using namespace detail;

namespace {

// Plays typing, keys and mouse actions on a window through the window layer's input functions. An
// action has its target checked, turns client points into screen points, tests what lies there,
// sends the input and pumps so that handlers have run when it returns. Keys go to whichever window
// has the focus, so the typing actions first make sure of the focus. click_point is the shared
// path for simple clicks, and drag also serves the list, scroll bar and slider actions.
void click_point(HWND window, POINT point, const std::string& verb, button which = button::left) {
    check(window, verb);
    press(window, point, verb, {}, which);
}

}  // namespace

void type(target edit, const std::wstring& text) {
    const HWND window = edit.hwnd;
    check(window, "typed into");
    // The window layer's rich edit takes no keys.
    require_class(window, L"Edit", "cannot be typed into");
    if (facts::style_of(window) & ES_READONLY) refuse(window, "read-only edits cannot be typed into: " + describe(window));
    press(window, centre(window), "typed into");
    // A handler may move the focus on during the click; the keys would then land in another
    // window.
    if (GetFocus() != window) {
        const HWND focus = GetFocus();
        refuse(window, "edits that a click gives no focus cannot be typed into: " + describe(window) +
                           (focus ? " (the focus is on " + describe(focus) + ")" : std::string(" (no window has the focus)")));
    }
    SendMessageW(window, EM_SETSEL, 0, -1);  // select all
    if (text.empty())
        press_key(VK_DELETE);  // what replaces the selection by nothing
    else
        type_text(text);
    ui::pump();
}

void leave(target edit) {
    check(edit.hwnd, "left");
    if (GetFocus() != edit.hwnd) click_point(edit.hwnd, centre(edit.hwnd), "left");
    // The edit may sit in nested windows, so the walk goes up to the nearest dialog, which handles
    // the message below.
    HWND dialog = GetParent(edit.hwnd);
    while (dialog && !facts::is_class(dialog, L"#32770")) dialog = GetParent(dialog);
    if (!dialog) refuse(edit.hwnd, "edits outside a dialog cannot be left: " + describe(edit.hwnd));
    SendMessageW(dialog, WM_NEXTDLGCTL, 0, 0);
    ui::pump();
}

void choose(target combo, int index, const std::vector<int>& hover_path) {
    const HWND box = combo.hwnd;
    check(box, "chosen from");
    require_class(box, L"ComboBox", "have no items to choose");
    const auto count = static_cast<int>(SendMessageW(box, CB_GETCOUNT, 0, 0));
    // Hover items and the chosen one are tested before the box opens, so a refused choice does not
    // leave its list dropped down.
    for (int item : hover_path)
        if (item < 0 || item >= count) refuse(box, "combo boxes have no item " + std::to_string(item) + ": " + describe(box));
    if (index < 0 || index >= count) refuse(box, "combo boxes have no item " + std::to_string(index) + ": " + describe(box));
    // A click on a box that is already open would close its list.
    if (!SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0)) click_point(box, centre(box), "chosen from");
    RECT rect;
    GetWindowRect(box, &rect);
    const auto height = static_cast<int>(SendMessageW(box, CB_GETITEMHEIGHT, 0, 0));
    // Items are stacked from the box's bottom edge: with the bottom at 120 and items 16 high, item
    // 2 has its middle at 120 + 32 + 8 = 160.
    auto item_point = [&](int item) { return POINT{(rect.left + rect.right) / 2, rect.bottom + item * height + height / 2}; };
    for (int item : hover_path) {
        mouse_move(item_point(item));
        ui::pump();
    }
    // The item lies below the box's own rectangle, where a hit test against the box does not fit,
    // so the click goes out without check_point.
    click_screen(item_point(index));
}

void choose(target combo, const std::wstring& item_text, const std::vector<int>& hover_path) {
    const auto items = facts::combo_items(combo.hwnd);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == item_text) return choose(combo, static_cast<int>(i), hover_path);
    // Reached only when no item has the text; a wrong or unusable window is refused for its own
    // fault first.
    check(combo.hwnd, "chosen from");
    require_class(combo.hwnd, L"ComboBox", "have no items to choose");
    refuse(combo.hwnd, "combo boxes have no item \"" + facts::utf8(item_text) + "\": " + describe(combo.hwnd));
}

void toggle(target check_box) { click_point(check_box.hwnd, centre(check_box.hwnd), "toggled"); }

void wheel(target window, int delta) {
    check(window.hwnd, "scrolled");
    const POINT screen = to_screen(window.hwnd, centre(window.hwnd));
    // The wheel turns at a point on the screen, so that point is tested for covering windows as a
    // click's would be.
    check_point(window.hwnd, screen, "scrolled");
    mouse_move(screen);
    ui::wheel(screen, delta);
    ui::pump();
}

namespace {

HWND focus_for_keys() {
    const HWND focus = GetFocus();
    // Without a window there is nothing to describe or picture, so refuse gets null and only
    // records and throws.
    if (!focus) refuse(nullptr, "keys cannot be given while no window has the focus");
    check(focus, "given keys");
    return focus;
}

}  // namespace

void key(int virtual_key) {
    // Called for its refusals alone; press_key takes no window.
    focus_for_keys();
    press_key(virtual_key);
    ui::pump();
}

void key(wchar_t character) {
    focus_for_keys();
    type_text(std::wstring(1, character));
    ui::pump();
}

void click(target window) { click_point(window.hwnd, centre(window.hwnd), "pressed"); }
void click_at(target window, POINT point) { click_point(window.hwnd, point, "pressed"); }
void right_click(target window, POINT point) { click_point(window.hwnd, point, "pressed", button::right); }

void hover(target window, POINT point) {
    check(window.hwnd, "hovered");
    const POINT screen = to_screen(window.hwnd, point);
    check_point(window.hwnd, screen, "hovered");
    mouse_move(screen);
    ui::pump();
}

void drag(target window, POINT from, POINT to) {
    check(window.hwnd, "dragged");
    const POINT start = to_screen(window.hwnd, from), end = to_screen(window.hwnd, to);
    // Only the start is tested, since a drag may well end on another window or outside this one.
    check_point(window.hwnd, start, "dragged");
    mouse_move(start);
    mouse_down(start);
    // A stop halfway lets the target see movement with the button down before the end point: from
    // 10, 10 to 50, 30 it is at 30, 20.
    mouse_move({(start.x + end.x) / 2, (start.y + end.y) / 2});
    mouse_move(end);
    mouse_up(end);
    ui::pump();
}

void resize(target window, int width, int height) {
    check(window.hwnd, "resized");
    user_resize(window.hwnd, width, height);
    ui::pump();
}

void move(target window, int x, int y) {
    check(window.hwnd, "moved");
    user_move(window.hwnd, x, y);
    ui::pump();
}

void click_context_help(target window) {
    check(window.hwnd, "asked for context help");
    // The rectangle is in screen coordinates already, so its middle goes to check_point without
    // to_screen.
    const RECT button = context_help_button(window.hwnd);
    if (IsRectEmpty(&button))
        refuse(window.hwnd, "windows without a context help button cannot be asked for context help: " +
                                describe(window.hwnd));
    const POINT screen{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
    check_point(window.hwnd, screen, "asked for context help");
    click_screen(screen);
}

}  // namespace ui::driver
