// Invalidation and the paint cycle: WM_PAINT from the queue or at once, WM_ERASEBKGND in BeginPaint.
#include "internal.h"

namespace {

using ui::detail::window;

// Painting runs on two flags per window, needs_paint and needs_erase. Invalidation sets them for
// the whole window, since rectangles and regions are ignored. WM_PAINT then leaves either through
// take_paint, for the message queue, or through paint_now, for UpdateWindow and RedrawWindow.
// BeginPaint clears the flags, has the background erased and hands out a DC; EndPaint closes that
// DC and keeps what was drawn in the window's extras for paint_list. Windows are looked up again
// by handle after a message is sent, because a handler may have destroyed them.
void collect(const window& w, bool children, std::vector<HWND>& out) {
    out.push_back(w.handle);
    if (children)
        for (const window& c : ui::detail::children(w)) collect(c, true, out);
}

// The first shown window waiting for WM_PAINT in `w` and its descendants, parents first, in
// creation order; walked in place, with no list of all the windows. `shown`: whether `w` is
// (IsWindowVisible). Below a hidden child only windows without WS_CHILD can be shown, so its
// windows are passed over while there are none such.
window* first_to_paint(window& w, bool shown) {
    if (shown && w.needs_paint) return &w;
    for (window& c : ui::detail::children(w)) {
        const bool child = (c.style & WS_CHILD) != 0;
        // A window without WS_CHILD counts as shown by its own WS_VISIBLE alone; a child also
        // needs its parent shown.
        const bool child_shown = (c.style & WS_VISIBLE) && (shown || !child);
        if (!child_shown && child && !ui::detail::has_parented_top_levels()) continue;
        if (window* found = first_to_paint(c, child_shown)) return found;
    }
    return nullptr;
}

}  // namespace

namespace ui::detail {

void invalidate(HWND handle, bool erase) {
    window* w = find(handle);
    if (!w) return;
    w->needs_paint = true;
    // A pending erase survives a later call with `erase` false.
    w->needs_erase = w->needs_erase || erase;
}

void paint_now(HWND handle) {
    window* w = find(handle);
    // A hidden window keeps needs_paint, so it is still due once it is shown.
    if (!w || !IsWindowVisible(handle)) return;
    w->needs_paint = false;
    SendMessageW(handle, WM_PAINT, 0, 0);
}

bool take_paint(MSG& msg) {
    for (window* top : top_level_windows()) {
        window* w = first_to_paint(*top, IsWindowVisible(top->handle) != FALSE);
        if (!w) continue;
        // Cleared as the message is handed out; otherwise a handler that never calls BeginPaint
        // would get WM_PAINT again on every call.
        w->needs_paint = false;
        msg = MSG{w->handle, WM_PAINT, 0, 0, now_ms(), {}};
        GetCursorPos(&msg.pt);
        return true;
    }
    return false;
}

}  // namespace ui::detail

HDC BeginPaint(HWND handle, LPPAINTSTRUCT paint) {
    using namespace ui::detail;
    window* w = find(handle);
    if (!w || !paint) return nullptr;
    *paint = PAINTSTRUCT{};
    w->needs_paint = false;
    if (w->needs_erase) {
        // Cleared before the message goes out, so an erase requested by the handler itself stays
        // pending for the next cycle.
        w->needs_erase = false;
        const HDC erase = make_dc(handle);
        const LRESULT erased = SendMessageW(handle, WM_ERASEBKGND, reinterpret_cast<WPARAM>(erase), 0);
        // Closed before the window is looked up, so the DC is finished even when the handler
        // destroyed the window.
        auto list = close_dc(erase);
        if (!(w = find(handle))) return nullptr;
        // With nothing drawn, a window without extras stays without; where extras exist, even an
        // empty list is stored, to replace the previous one.
        if (!list.empty() || w->extras) extras_of(*w).erase_list = std::move(list);
        // fErase tells the caller that the background is still to be erased, hence the inversion
        // of the handler's answer.
        paint->fErase = erased ? FALSE : TRUE;
    }
    paint->hdc = make_dc(handle);
    GetClientRect(handle, &paint->rcPaint);
    return paint->hdc;
}

BOOL EndPaint(HWND handle, const PAINTSTRUCT* paint) {
    if (!paint) return FALSE;
    auto list = ui::detail::close_dc(paint->hdc);
    ui::detail::window* w = ui::detail::find(handle);
    if (!w) return FALSE;
    if (!list.empty() || w->extras) {
        ui::detail::extras_of(*w).paint_list = std::move(list);
        // The latest content came from the window's own BeginPaint and EndPaint, which
        // painted_by_class must reflect.
        ui::detail::extras_of(*w).class_paint = false;
    }
    return TRUE;
}

BOOL InvalidateRect(HWND handle, LPCRECT, BOOL erase) {
    if (!IsWindow(handle)) return FALSE;
    ui::detail::invalidate(handle, erase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND handle, LPCRECT) {
    ui::detail::window* w = ui::detail::find(handle);
    if (!w) return FALSE;
    w->needs_paint = w->needs_erase = false;
    return TRUE;
}

BOOL UpdateWindow(HWND handle) {
    const ui::detail::window* w = ui::detail::find(handle);
    if (!w) return FALSE;
    if (w->needs_paint) ui::detail::paint_now(handle);
    return TRUE;
}

BOOL RedrawWindow(HWND handle, LPCRECT, HRGN, UINT flags) {
    const ui::detail::window* root = ui::detail::find(handle);
    if (!root) return FALSE;
    // Handles, not pointers: a paint handler run below may destroy windows further down the list.
    std::vector<HWND> targets;
    collect(*root, flags & RDW_ALLCHILDREN, targets);
    for (HWND each : targets) {
        ui::detail::window* w = ui::detail::find(each);
        if (!w) continue;
        if (flags & RDW_INVALIDATE) w->needs_paint = true;
        if (flags & RDW_ERASE) w->needs_erase = true;
        // Tested last, so RDW_VALIDATE wins over RDW_INVALIDATE and RDW_ERASE in the same call.
        if (flags & RDW_VALIDATE) w->needs_paint = w->needs_erase = false;
    }
    // Painting starts only after every target has its flags; needs_paint is read afresh, so a
    // window already painted by an earlier handler is skipped.
    if (flags & RDW_UPDATENOW)
        for (HWND each : targets)
            if (const ui::detail::window* w = ui::detail::find(each); w && w->needs_paint) ui::detail::paint_now(each);
    return TRUE;
}

namespace ui {

const std::vector<draw_call>& erase_list(HWND handle) {
    // Lets the function return a reference when there is no window or no extras. Otherwise the
    // reference is to the stored list itself, which a later erase replaces in place.
    static const std::vector<draw_call> none;
    const detail::window* w = detail::find(handle);
    return w && w->extras ? w->extras->erase_list : none;
}

bool painted_by_class(HWND handle) {
    const detail::window* w = detail::find(handle);
    return w && w->extras && w->extras->class_paint;
}

const std::vector<draw_call>& paint_list(HWND handle) {
    static const std::vector<draw_call> none;
    const detail::window* w = detail::find(handle);
    return w && w->extras ? w->extras->paint_list : none;
}

}  // namespace ui
