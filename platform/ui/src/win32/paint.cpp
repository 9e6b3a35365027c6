// Invalidation and the paint cycle: WM_PAINT from the queue or at once, WM_ERASEBKGND in BeginPaint.
#include "internal.h"

namespace {

void collect(HWND handle, bool children, std::vector<HWND>& out) {
    out.push_back(handle);
    if (!children) return;
    if (const ui::detail::window* w = ui::detail::find(handle))
        for (HWND child : w->children) collect(child, true, out);
}

// The first shown window waiting for WM_PAINT in `w` and its descendants, parents first, in
// creation order; walked in place, with no list of all the windows.
ui::detail::window* first_to_paint(ui::detail::window& w) {
    if (w.needs_paint && IsWindowVisible(w.handle)) return &w;
    for (HWND child : w.children)
        if (ui::detail::window* c = ui::detail::find(child))
            if (ui::detail::window* found = first_to_paint(*c)) return found;
    return nullptr;
}

}  // namespace

namespace ui::detail {

void invalidate(HWND handle, bool erase) {
    window* w = find(handle);
    if (!w) return;
    w->needs_paint = true;
    w->needs_erase = w->needs_erase || erase;
}

void paint_now(HWND handle) {
    window* w = find(handle);
    if (!w || !IsWindowVisible(handle)) return;
    w->needs_paint = false;
    SendMessageW(handle, WM_PAINT, 0, 0);
}

bool take_paint(MSG& msg) {
    for (window* top : top_level_windows()) {
        window* w = first_to_paint(*top);
        if (!w) continue;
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
        w->needs_erase = false;
        const HDC erase = make_dc(handle);
        const LRESULT erased = SendMessageW(handle, WM_ERASEBKGND, reinterpret_cast<WPARAM>(erase), 0);
        auto list = close_dc(erase);
        if (!(w = find(handle))) return nullptr;
        w->erase_list = std::move(list);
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
    w->paint_list = std::move(list);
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
    if (!IsWindow(handle)) return FALSE;
    std::vector<HWND> targets;
    collect(handle, flags & RDW_ALLCHILDREN, targets);
    for (HWND each : targets) {
        ui::detail::window* w = ui::detail::find(each);
        if (!w) continue;
        if (flags & RDW_INVALIDATE) w->needs_paint = true;
        if (flags & RDW_ERASE) w->needs_erase = true;
        if (flags & RDW_VALIDATE) w->needs_paint = w->needs_erase = false;
    }
    if (flags & RDW_UPDATENOW)
        for (HWND each : targets)
            if (const ui::detail::window* w = ui::detail::find(each); w && w->needs_paint) ui::detail::paint_now(each);
    return TRUE;
}

namespace ui {

const std::vector<draw_call>& erase_list(HWND handle) {
    static const std::vector<draw_call> none;
    const detail::window* w = detail::find(handle);
    return w ? w->erase_list : none;
}

const std::vector<draw_call>& paint_list(HWND handle) {
    static const std::vector<draw_call> none;
    const detail::window* w = detail::find(handle);
    return w ? w->paint_list : none;
}

}  // namespace ui
