// Input queue, key state, focus, capture, the cursor and hit testing.
#include "internal.h"

#include <array>
#include <deque>

namespace {

// An input waiting to be delivered. Except for translated characters, target is null and the
// receiving window is chosen when take_input removes the entry, so earlier handlers can still
// influence it.
struct raw_input {
    UINT message;
    POINT point;      // mouse: screen point
    WPARAM value;     // key code, character or wheel delta
    HWND target;      // characters made by TranslateMessage
};

std::deque<raw_input> inputs;
// Indexed by virtual key code, mouse buttons included. It changes as input is taken from the
// queue, not when it is queued.
std::array<bool, 256> keys_down{};
POINT cursor{0, 0};
// These window handles may outlive their windows between calls, so most uses check them with
// IsWindow.
HWND focus = nullptr;
HWND capture = nullptr;
// The window that received the latest mouse move; take_input sends it WM_MOUSELEAVE once the mouse
// goes elsewhere.
HWND last_moved = nullptr;

bool is_mouse(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }

// The cursor moves at once, even though the message is still waiting. The entry keeps its own
// point for that reason.
void queue_mouse(UINT message, POINT point, WPARAM value = 0) {
    cursor = point;
    inputs.push_back({message, point, value, nullptr});
}

UINT button_message(ui::button which, UINT left, UINT right) { return which == ui::button::left ? left : right; }

// take_input calls this after track_buttons, so a button-down message includes its own button and
// a button-up message no longer does.
WPARAM mouse_keys() {
    WPARAM keys = 0;
    if (keys_down[VK_LBUTTON]) keys |= MK_LBUTTON;
    if (keys_down[VK_RBUTTON]) keys |= MK_RBUTTON;
    if (keys_down[VK_SHIFT]) keys |= MK_SHIFT;
    if (keys_down[VK_CONTROL]) keys |= MK_CONTROL;
    return keys;
}

void track_buttons(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: keys_down[VK_LBUTTON] = true; break;
    case WM_LBUTTONUP: keys_down[VK_LBUTTON] = false; break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: keys_down[VK_RBUTTON] = true; break;
    case WM_RBUTTONUP: keys_down[VK_RBUTTON] = false; break;
    default: break;
    }
}

// Statics without SS_NOTIFY, group boxes and the display area of tab controls (everywhere but
// over their tabs) answer "transparent" to hit tests on Win32.
bool transparent(const ui::detail::window& w, POINT screen) {
    const std::wstring_view name = w.class_name;
    if (name == L"Static") return !(w.style & SS_NOTIFY);
    if (name == L"Button") return (w.style & BS_TYPEMASK) == BS_GROUPBOX;
    if (name == WC_TABCONTROLW) {
        POINT client = screen;
        ScreenToClient(w.handle, &client);
        // The control is asked for its own tab rectangles, which it gives in client coordinates.
        // With no tabs the loop finds nothing and the whole control is transparent.
        const auto count = SendMessageW(w.handle, TCM_GETITEMCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            RECT item{};
            if (SendMessageW(w.handle, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item)) &&
                PtInRect(&item, client))
                return false;
        }
        return true;
    }
    return false;
}

bool contains(const RECT& rect, POINT point) { return PtInRect(&rect, point) != FALSE; }

// Returns the innermost eligible window under a screen point, or null when no child qualifies.
// Siblings are tried in list order and the first match wins. A hidden, disabled or transparent
// child is skipped together with everything inside it.
HWND deepest_child(const ui::detail::window& parent, POINT point) {
    for (const ui::detail::window& c : ui::detail::children(parent)) {
        if (!(c.style & WS_VISIBLE) || (c.style & WS_DISABLED) || transparent(c, point)) continue;
        if (!contains(ui::detail::screen_rect(c), point)) continue;
        const HWND deeper = deepest_child(c, point);
        return deeper ? deeper : c.handle;
    }
    return nullptr;
}

// A left press or release on the caption's help button of the window.
bool on_help_button(HWND target, UINT message, POINT screen) {
    if (message != WM_LBUTTONDOWN && message != WM_LBUTTONUP) return false;
    const ui::detail::window* w = ui::detail::find(target);
    if (!w) return false;
    const RECT button = ui::detail::help_button_rect(*w);
    return contains(button, screen);
}

}  // namespace

namespace ui::detail {

// Turns the oldest deliverable input into a message, and returns false when the queue runs out.
// Inputs with no live window to receive them are dropped and the loop goes on, though their effect
// on the key state remains.
bool take_input(MSG& msg) {
    while (!inputs.empty()) {
        const raw_input in = inputs.front();
        inputs.pop_front();
        msg = MSG{nullptr, in.message, 0, 0, now_ms(), cursor};
        // A translated character goes to the window named in the entry, even if the focus has
        // moved since.
        if (in.target) {
            if (!IsWindow(in.target)) continue;
            msg.hwnd = in.target;
            msg.wParam = in.value;
            msg.lParam = 1;
            return true;
        }
        if (is_mouse(in.message)) {
            track_buttons(in.message);
            // Capture overrides the hit test, so a window holding it gets mouse input from
            // anywhere on the screen.
            const HWND target = capture ? capture : WindowFromPoint(in.point);
            if (last_moved && last_moved != target) {
                const HWND left = last_moved;
                // Cleared before the message is sent, so a handler that pumps input cannot cause a
                // second WM_MOUSELEAVE for the same window.
                last_moved = nullptr;
                SendMessageW(left, WM_MOUSELEAVE, 0, 0);
            }
            // Catches both a point over no window and a target destroyed by the leave handler
            // above.
            if (!IsWindow(target)) continue;
            if (in.message == WM_MOUSEMOVE) last_moved = target;
            msg.hwnd = target;
            msg.pt = in.point;
            // Presses on the help button become non-client messages, which carry screen
            // coordinates and the hit code in wParam.
            if (on_help_button(target, in.message, in.point)) {
                msg.message = in.message == WM_LBUTTONDOWN ? WM_NCLBUTTONDOWN : WM_NCLBUTTONUP;
                msg.wParam = HTHELP;
                msg.lParam = MAKELPARAM(in.point.x, in.point.y);
            } else if (in.message == WM_MOUSEWHEEL) {
                // The wheel delta belongs in the high word and the key flags in the low word.
                // Unlike other mouse messages, this one keeps screen coordinates.
                msg.wParam = MAKEWPARAM(mouse_keys(), in.value);
                msg.lParam = MAKELPARAM(in.point.x, in.point.y);
            } else {
                POINT client = in.point;
                ScreenToClient(target, &client);
                msg.wParam = mouse_keys();
                msg.lParam = MAKELPARAM(client.x, client.y);
            }
            return true;
        }
        // The mask keeps the index within the 256 entries of keys_down.
        const int key = static_cast<int>(in.value & 0xFF);
        if (in.message == WM_KEYDOWN) keys_down[key] = true;
        if (in.message == WM_KEYUP) keys_down[key] = false;
        // Checked after the key state was updated, so a key pressed while nothing has the focus
        // still counts as down.
        if (!IsWindow(focus)) continue;
        msg.hwnd = focus;
        msg.wParam = in.value;
        // A key-up carries bits 30 and 31, for a key that was down and is now released, with a
        // repeat count of 1.
        msg.lParam = in.message == WM_KEYUP ? static_cast<LPARAM>(0xC0000001u) : 1;
        return true;
    }
    return false;
}

// Goes to the front of the queue, so the character arrives before input already waiting. With key
// down and key up queued for A, its WM_CHAR comes ahead of the key up.
void queue_translated_char(HWND target, wchar_t c) {
    inputs.push_front({WM_CHAR, cursor, static_cast<WPARAM>(c), target});
}

void drop_window_input(HWND handle) {
    // Through the parents, as the children lists hold them.
    const auto inside = [handle](HWND each) {
        for (const window* w = find(each); w; w = find(w->parent))
            if (w->handle == handle) return true;
        return false;
    };
    // Also clears handles of windows nested inside the given one. The walk uses find, so this must
    // run while the windows can still be looked up. Queued entries stay, and take_input sorts them
    // out.
    if (inside(focus)) focus = nullptr;
    if (inside(capture)) capture = nullptr;
    if (inside(last_moved)) last_moved = nullptr;
}

void reset_input() {
    inputs.clear();
    keys_down.fill(false);
    cursor = {0, 0};
    focus = capture = last_moved = nullptr;
}

}  // namespace ui::detail

namespace ui {

void mouse_down(POINT screen, button which) {
    queue_mouse(button_message(which, WM_LBUTTONDOWN, WM_RBUTTONDOWN), screen);
}

void mouse_up(POINT screen, button which) { queue_mouse(button_message(which, WM_LBUTTONUP, WM_RBUTTONUP), screen); }

void click(POINT screen, button which) {
    mouse_down(screen, which);
    mouse_up(screen, which);
}

// Produces the Win32 order of down, up, double click, up; the second press is the double-click
// message itself and not another button-down.
void double_click(POINT screen, button which) {
    click(screen, which);
    queue_mouse(button_message(which, WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK), screen);
    mouse_up(screen, which);
}

void mouse_move(POINT screen) { queue_mouse(WM_MOUSEMOVE, screen); }

// The cast to WORD keeps a negative delta within 16 bits: -120 becomes 0xFF88, which reads as -120
// again when taken as a signed high word.
void wheel(POINT screen, int delta) { queue_mouse(WM_MOUSEWHEEL, screen, static_cast<WPARAM>(static_cast<WORD>(delta))); }

void key_down(int key) { inputs.push_back({WM_KEYDOWN, cursor, static_cast<WPARAM>(key), nullptr}); }
void key_up(int key) { inputs.push_back({WM_KEYUP, cursor, static_cast<WPARAM>(key), nullptr}); }

void press_key(int key) {
    key_down(key);
    key_up(key);
}

// Queues characters directly, with no key-down or key-up around them. They go to whichever window
// has the focus when each one is taken.
void type_text(const std::wstring& text) {
    for (wchar_t c : text) inputs.push_back({WM_CHAR, cursor, static_cast<WPARAM>(c), nullptr});
}

}  // namespace ui

// The high bit makes the result negative while the key is down. The toggle bit is never set, and
// codes outside 0 to 255 read as up.
SHORT GetKeyState(int key) {
    return key >= 0 && key < 256 && keys_down[static_cast<std::size_t>(key)] ? static_cast<SHORT>(0x8000) : 0;
}

SHORT GetAsyncKeyState(int key) { return GetKeyState(key); }

// Passing null removes the focus. The new value is stored before WM_KILLFOCUS goes out, so
// GetFocus already answers with the new window inside that handler.
HWND SetFocus(HWND handle) {
    if (handle && !IsWindow(handle)) return nullptr;
    const HWND old = focus;
    if (handle == old) return old;
    focus = handle;
    if (IsWindow(old)) SendMessageW(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(handle), 0);
    // The WM_KILLFOCUS handler may have moved the focus again; in that case this window no longer
    // has it and must not be told that it does.
    if (handle && focus == handle) SendMessageW(handle, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return IsWindow(old) ? old : nullptr;
}

HWND GetFocus() { return IsWindow(focus) ? focus : nullptr; }

// Derived from the focus as its root window, so there is no active window while nothing has the
// focus.
HWND GetActiveWindow() { return focus ? GetAncestor(focus, GA_ROOT) : nullptr; }

// A null or dead handle leaves the capture as it is; ReleaseCapture is the way to end it. The
// loser is notified after the change, with the new owner in lParam.
HWND SetCapture(HWND handle) {
    const HWND old = capture;
    if (!IsWindow(handle) || handle == old) return old;
    capture = handle;
    if (IsWindow(old)) SendMessageW(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(handle));
    return old;
}

BOOL ReleaseCapture() {
    const HWND old = capture;
    // Cleared before the notification, so a handler that calls ReleaseCapture again finds nothing
    // left to release and the messages do not repeat.
    capture = nullptr;
    if (IsWindow(old)) SendMessageW(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() { return IsWindow(capture) ? capture : nullptr; }

BOOL GetCursorPos(LPPOINT point) {
    if (!point) return FALSE;
    *point = cursor;
    return TRUE;
}

// Moves the cursor without queuing a WM_MOUSEMOVE.
BOOL SetCursorPos(int x, int y) {
    cursor = {x, y};
    return TRUE;
}

HWND WindowFromPoint(POINT point) {
    // Walked from the back, so where windows overlap the later one in the list wins. A hidden or
    // disabled top-level window is passed over and the one beneath can be hit.
    const auto tops = ui::detail::top_level_windows();
    for (auto at = tops.rbegin(); at != tops.rend(); ++at) {
        const ui::detail::window& top = **at;
        if (!(top.style & WS_VISIBLE) || (top.style & WS_DISABLED)) continue;
        if (!contains(ui::detail::screen_rect(top), point)) continue;
        const HWND child = deepest_child(top, point);
        return child ? child : top.handle;
    }
    return nullptr;
}

// Looks at direct children only and, unlike WindowFromPoint, also returns hidden, disabled and
// transparent ones. A point in the client area but over no child gives the parent itself, and a
// point outside gives null.
HWND ChildWindowFromPoint(HWND parent, POINT client_point) {
    const ui::detail::window* p = ui::detail::find(parent);
    if (!p) return nullptr;
    ClientToScreen(parent, &client_point);
    for (const ui::detail::window& c : ui::detail::children(*p))
        if (contains(ui::detail::screen_rect(c), client_point)) return c.handle;
    RECT client;
    GetClientRect(parent, &client);
    ScreenToClient(parent, &client_point);
    return contains(client, client_point) ? parent : nullptr;
}
