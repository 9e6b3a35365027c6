// Sent and posted messages, the thread queue, the loops' dispatch step, idle steps and the
// default window procedure.
#include "internal.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <utility>

namespace {

// A posted message with the thread message stamp current when it was posted.
struct posted_message {
    MSG msg;
    std::uint64_t stamp;
};
// Window and thread messages share this queue in posting order; a thread message is one with a
// null hwnd.
std::deque<posted_message> posted;
std::uint64_t current_stamp = 0;
std::deque<std::function<void()>> idle_steps;
// Steps that reset_queue discarded unrun, counted until take_dropped_idle_steps reads and clears
// the number.
std::size_t dropped_idle_steps = 0;
std::function<BOOL(MSG*)> pre_translate_hook;
std::vector<ui::timeout_send> timeout_calls;
constexpr std::size_t timeout_calls_kept = 512;  // the log keeps between this and twice this many

MSG make_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    MSG msg{window, message, wparam, lparam, ui::detail::now_ms(), {}};
    GetCursorPos(&msg.pt);
    return msg;
}

// Two zeros mean no filter, as in PeekMessageW.
bool in_range(UINT message, UINT min, UINT max) { return (min == 0 && max == 0) || (message >= min && message <= max); }

bool matches(const MSG& msg, HWND filter, UINT min, UINT max) {
    if (!in_range(msg.message, min, max)) return false;
    if (filter == nullptr) return true;
    // A filter of -1 asks for thread messages only; another handle takes in the window and its
    // descendants.
    if (filter == reinterpret_cast<HWND>(-1)) return msg.hwnd == nullptr;
    return msg.hwnd == filter || IsChild(filter, msg.hwnd);
}

// Finds the oldest message that passes the filter. With `thread_messages` false, thread messages
// are passed over but stay queued, so an inner loop leaves WM_QUIT for the outer one.
bool take_posted(MSG& msg, bool thread_messages, HWND filter, UINT min, UINT max, bool remove) {
    for (auto at = posted.begin(); at != posted.end(); ++at) {
        if (!thread_messages && at->msg.hwnd == nullptr) continue;
        if (!matches(at->msg, filter, min, max)) continue;
        msg = at->msg;
        if (remove) posted.erase(at);
        return true;
    }
    return false;
}

// Input, paint and timers are taken only for the whole queue (no filter), as the loops take them.
bool take_other(MSG& msg, ui::detail::source& from);

}  // namespace

namespace ui::detail {

bool take_message(MSG& msg, source& from, bool thread_messages) {
    // Posted messages come before input, paint and timers, so nothing else is taken while one is
    // waiting.
    if (take_posted(msg, thread_messages, nullptr, 0, 0, true)) {
        from = source::posted;
        return true;
    }
    return take_other(msg, from);
}

void dispatch_in_loop(const MSG& taken, source from, HWND dialog) {
    // A copy, because the hook may change the message; the root dialog is then looked up from the
    // changed one.
    MSG msg = taken;
    if ((from == source::posted || from == source::input) && pre_translate_hook && pre_translate_hook(&msg)) return;
    const HWND root = dialog ? dialog : root_dialog(msg.hwnd);
    // Only real input gets dialog keyboard handling. A posted WM_KEYDOWN for Tab goes on to the
    // window itself instead of moving the focus.
    if (root && from == source::input && IsDialogMessageW(root, &msg)) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

bool run_idle_step() {
    if (idle_steps.empty()) return false;
    // Moved out and removed before it runs, since a step may queue more steps or enter a loop that
    // runs the next one.
    auto step = std::move(idle_steps.front());
    idle_steps.pop_front();
    step();
    return true;
}

// Climbs from the window to its dialog. A DS_CONTROL page is remembered but the climb goes on: for
// an edit on such a page, the page is noted first, then the dialog around it replaces it and ends
// the walk. A page with no dialog above it is itself the answer.
HWND root_dialog(HWND handle) {
    HWND root = nullptr;
    for (window* w = find(handle); w; w = (w->style & WS_CHILD) ? find(w->parent) : nullptr) {
        if (is_dialog(*w)) {
            root = w->handle;
            if (!is_control_child_dialog(*w)) break;
        }
    }
    return root;
}

void reset_queue() {
    posted.clear();
    current_stamp = 0;
    dropped_idle_steps += idle_steps.size();
    idle_steps.clear();
    pre_translate_hook = nullptr;
    timeout_calls.clear();
}

}  // namespace ui::detail

namespace {

// The order is the priority: a timer is looked at only when there is neither input nor painting to
// do.
bool take_other(MSG& msg, ui::detail::source& from) {
    using ui::detail::source;
    if (ui::detail::take_input(msg)) {
        from = source::input;
        return true;
    }
    if (ui::detail::take_paint(msg)) {
        from = source::paint;
        return true;
    }
    if (ui::detail::take_due_timer(msg)) {
        from = source::timer;
        return true;
    }
    return false;
}

}  // namespace

// Calls the window procedure directly on the caller's stack, past the queue. The handler may
// destroy the window, so the record is not touched afterwards.
LRESULT SendMessageW(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    const ui::detail::window* w = ui::detail::find(handle);
    if (!w || !w->proc) return 0;
    return w->proc(handle, message, wparam, lparam);
}

LRESULT SendMessageTimeoutW(HWND handle, UINT message, WPARAM wparam, LPARAM lparam, UINT flags, UINT timeout,
                            PDWORD_PTR result) {
    // At 1024 entries the oldest 512 go at once, so the cost of moving the rest is paid once in
    // 512 calls.
    if (timeout_calls.size() == 2 * timeout_calls_kept)
        timeout_calls.erase(timeout_calls.begin(), timeout_calls.begin() + timeout_calls_kept);
    // Logged before the window is checked, so calls to stale or hung windows are recorded too.
    timeout_calls.push_back({handle, message, wparam, lparam, flags, timeout});
    const ui::detail::window* w = ui::detail::find(handle);
    if (result) *result = 0;
    // A hung window fails at once, without waiting for the timeout. Only this function looks at
    // the flag; SendMessageW still reaches such a window.
    if (!w || w->hung) return 0;
    const LRESULT answer = SendMessageW(handle, message, wparam, lparam);
    if (result) *result = static_cast<DWORD_PTR>(answer);
    return 1;
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam) {
    return SendMessageW(GetDlgItem(dialog, id), message, wparam, lparam);
}

LRESULT CallWindowProcW(WNDPROC procedure, HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    return procedure ? procedure(handle, message, wparam, lparam) : 0;
}

LRESULT DefWindowProcW(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    using namespace ui::detail;
    window* w = find(handle);
    if (!w) return 0;
    switch (message) {
    // A zero answer would make the window's creation fail.
    case WM_NCCREATE: return TRUE;
    case WM_SETTEXT:
        w->text = lparam ? reinterpret_cast<LPCWSTR>(lparam) : L"";
        invalidate(handle, true);
        return TRUE;
    case WM_GETTEXT: {
        // Limited first, because a count above the int range could turn negative in the cast.
        const auto size = static_cast<int>(std::min<WPARAM>(wparam, std::numeric_limits<int>::max()));
        return copy_text(w->text, reinterpret_cast<LPWSTR>(lparam), size);
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_SETFONT:
        w->font = wparam;
        // The low word is the sender's redraw flag.
        if (LOWORD(lparam)) invalidate(handle, true);
        return 0;
    case WM_GETFONT: return static_cast<LRESULT>(w->font);
    case WM_SETICON: {
        // Setting an icon creates the extras; WM_GETICON only looks, so asking costs a window no
        // memory.
        window_extras& extras = extras_of(*w);
        HICON& slot = wparam ? extras.big_icon : extras.small_icon;
        const HICON old = slot;
        slot = reinterpret_cast<HICON>(lparam);
        return reinterpret_cast<LRESULT>(old);
    }
    case WM_GETICON:
        if (!w->extras) return 0;
        return reinterpret_cast<LRESULT>(wparam ? w->extras->big_icon : w->extras->small_icon);
    case WM_CLOSE: DestroyWindow(handle); return 0;
    case WM_NCLBUTTONUP:
        if (wparam == HTHELP) SendMessageW(handle, WM_SYSCOMMAND, SC_CONTEXTHELP, lparam);
        return 0;
    case WM_MOUSEWHEEL:
    case WM_CONTEXTMENU:
        // Each parent that does not handle the message passes it on from its own default handling,
        // so it climbs until one does or a top-level window is reached.
        if ((w->style & WS_CHILD) && find(w->parent)) return SendMessageW(w->parent, message, wparam, lparam);
        return 0;
    case WM_RBUTTONUP: {
        POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
        // WM_CONTEXTMENU carries screen coordinates, while the button message has client ones.
        ClientToScreen(handle, &point);
        SendMessageW(handle, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(handle), MAKELPARAM(point.x, point.y));
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // Nothing is drawn, but BeginPaint validates the window; without it WM_PAINT would keep
        // coming back.
        BeginPaint(handle, &paint);
        EndPaint(handle, &paint);
        return 0;
    }
    case WM_ERASEBKGND: {
        // 0 tells the sender that the background was not erased.
        if (!w->background) return 0;
        RECT client;
        GetClientRect(handle, &client);
        FillRect(reinterpret_cast<HDC>(wparam), &client, w->background);
        return 1;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR: {
        const bool window_colour = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
        const int background = window_colour ? COLOR_WINDOW : COLOR_BTNFACE;
        SetTextColor(reinterpret_cast<HDC>(wparam), GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(reinterpret_cast<HDC>(wparam), GetSysColor(background));
        // A system brush, shared and not to be deleted by the caller.
        return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
    }
    default: return 0;
    }
}

BOOL PostMessageW(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    // A null handle is allowed and makes a thread message; a stale one is refused.
    if (handle && !IsWindow(handle)) return FALSE;
    posted.push_back({make_message(handle, message, wparam, lparam), current_stamp});
    return TRUE;
}

DWORD GetCurrentThreadId() { return 1; }

BOOL PostThreadMessageW(DWORD thread, UINT message, WPARAM wparam, LPARAM lparam) {
    if (thread != GetCurrentThreadId()) return FALSE;
    return PostMessageW(nullptr, message, wparam, lparam);
}

// Queued like other messages, so those posted earlier are still delivered first.
void PostQuitMessage(int exit_code) { PostMessageW(nullptr, WM_QUIT, static_cast<WPARAM>(exit_code), 0); }

BOOL PeekMessageW(LPMSG message, HWND handle, UINT filter_min, UINT filter_max, UINT remove) {
    if (!message) return FALSE;
    if (take_posted(*message, true, handle, filter_min, filter_max, remove & PM_REMOVE)) return TRUE;
    // take_other has no way to look without removing, so a PM_NOREMOVE peek sees posted messages
    // only.
    if (handle != nullptr || !(remove & PM_REMOVE) || (filter_min | filter_max)) return FALSE;
    ui::detail::source from;
    return take_other(*message, from) ? TRUE : FALSE;
}

BOOL GetMessageW(LPMSG message, HWND handle, UINT filter_min, UINT filter_max) {
    if (!message) return -1;
    for (;;) {
        if (PeekMessageW(message, handle, filter_min, filter_max, PM_REMOVE)) return message->message != WM_QUIT;
        // One idle step runs only when no message is ready, then the queue is checked again, so
        // what a step posts is handled before the next step. With no steps left the loop ends with
        // a made-up WM_QUIT of exit code 0 instead of waiting.
        if (!ui::detail::run_idle_step()) {
            *message = make_message(nullptr, WM_QUIT, 0, 0);
            return FALSE;
        }
    }
}

BOOL TranslateMessage(const MSG* message) {
    if (!message || message->message != WM_KEYDOWN) return FALSE;
    const int key = static_cast<int>(message->wParam);
    wchar_t c = 0;
    // Letter key codes are the capitals: 65 without Shift becomes 65 - 65 + 97, an 'a'.
    // GetKeyState is negative while the key is down.
    if (key >= 'A' && key <= 'Z') c = static_cast<wchar_t>(GetKeyState(VK_SHIFT) < 0 ? key : key - 'A' + 'a');
    else if ((key >= '0' && key <= '9') || key == VK_SPACE) c = static_cast<wchar_t>(key);
    else if (key == VK_RETURN) c = L'\r';
    else if (key == VK_BACK) c = 8;
    else if (key == VK_TAB) c = L'\t';
    else if (key == VK_ESCAPE) c = 27;
    if (!c) return FALSE;
    ui::detail::queue_translated_char(message->hwnd, c);
    return TRUE;
}

LRESULT DispatchMessageW(const MSG* message) {
    if (!message || !message->hwnd) return 0;
    // For a timer with a callback lParam is its address; it is called in place of the window
    // procedure.
    if (message->message == WM_TIMER && message->lParam) {
        reinterpret_cast<TIMERPROC>(message->lParam)(message->hwnd, WM_TIMER, message->wParam, message->time);
        return 0;
    }
    return SendMessageW(message->hwnd, message->message, message->wParam, message->lParam);
}

namespace ui {

// Handles what is ready and returns without waiting. Thread messages stay queued and idle steps do
// not run, but messages posted by the handlers are handled too.
void pump() {
    MSG msg;
    detail::source from;
    while (detail::take_message(msg, from, false)) detail::dispatch_in_loop(msg, from, nullptr);
}

void queue_idle_step(std::function<void()> step) { idle_steps.push_back(std::move(step)); }
std::size_t idle_steps_left() { return idle_steps.size(); }
std::size_t take_dropped_idle_steps() { return std::exchange(dropped_idle_steps, 0); }
// Discards the steps unrun and returns their number, which is not added to `dropped_idle_steps`.
std::size_t drop_idle_steps() { return std::exchange(idle_steps, {}).size(); }
bool run_idle_step() { return detail::run_idle_step(); }
void set_pre_translate_hook(std::function<BOOL(MSG*)> hook) { pre_translate_hook = std::move(hook); }
const std::vector<timeout_send>& timeout_sends() { return timeout_calls; }

// Applies to messages posted from now on; those already queued keep their stamp.
void set_thread_message_stamp(std::uint64_t stamp) { current_stamp = stamp; }
std::uint64_t thread_message_stamp() { return current_stamp; }

// Offers the thread messages to `choose`, oldest first, until it takes one or stops; `taken` is
// written only when the result is true. `choose` must not post or take messages, as changing the
// deque would invalidate `at`.
bool take_thread_message(const std::function<thread_message_choice(const MSG&, std::uint64_t)>& choose, MSG& taken) {
    for (auto at = posted.begin(); at != posted.end();) {
        if (at->msg.hwnd != nullptr) {
            ++at;
            continue;
        }
        switch (choose(at->msg, at->stamp)) {
        case thread_message_choice::keep: ++at; break;
        case thread_message_choice::drop: at = posted.erase(at); break;
        case thread_message_choice::take:
            taken = at->msg;
            posted.erase(at);
            return true;
        case thread_message_choice::stop: return false;
        }
    }
    return false;
}

}  // namespace ui
