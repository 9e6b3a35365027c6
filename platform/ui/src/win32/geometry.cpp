// Window rectangles, the non-client model, moving and sizing, coordinates and rectangle helpers.
#include "internal.h"

#include <algorithm>
#include <cstdlib>

namespace {

using ui::detail::window;

// The caption height also serves as the side of the square help button in help_button_rect.
constexpr int caption_height = 23;
constexpr int frame_width = 4;
constexpr int bar_width = 17;

// Log of ScrollWindow calls, in order, kept until reset_geometry.
std::vector<ui::scroll_call> scrolls;

// Windows for which set_position asks for size limits. Child windows and those without a sizing
// frame take whatever size they are given.
bool sizing_top_level(const window& w) { return !(w.style & WS_CHILD) && (w.style & WS_THICKFRAME); }

}  // namespace

namespace ui::detail {

// Computes how far each edge of the client area lies inside the window, from the styles alone. The
// contributions add up: WS_CAPTION with WS_THICKFRAME gives 1 + 4 = 5 on every side and 5 + 23 =
// 28 at the top.
frame nonclient(const window& w) {
    frame f{0, 0, 0, 0};
    auto all = [&f](int n) {
        f.left += n;
        f.top += n;
        f.right += n;
        f.bottom += n;
    };
    if (w.style & WS_BORDER) all(1);
    if (w.style & WS_THICKFRAME) all(frame_width);
    // WS_CAPTION consists of two bits, one of them WS_BORDER, so the comparison must be for both;
    // a plain bit test would give every bordered window a caption.
    if ((w.style & WS_CAPTION) == WS_CAPTION) f.top += caption_height;
    // A combo box's scroll bar styles are its drop-down list's: its field keeps the whole width.
    const bool combo = w.class_name == L"ComboBox";
    if ((w.style & WS_VSCROLL) && !combo) f.right += bar_width;
    if ((w.style & WS_HSCROLL) && !combo) f.bottom += bar_width;
    return f;
}

// A child's stored rect is relative to its parent's client area, so the parent's origin is added.
// That origin comes from client_origin, which calls back here, and the two climb until they reach
// a window that is not a child. A popup with a parent is already in screen coordinates.
RECT screen_rect(const window& w) {
    RECT rect = w.rect;
    if (const window* p = find(w.parent); p && (w.style & WS_CHILD)) {
        const POINT origin = client_origin(*p);
        OffsetRect(&rect, origin.x, origin.y);
    }
    return rect;
}

POINT client_origin(const window& w) {
    const RECT rect = screen_rect(w);
    const frame f = nonclient(w);
    return {rect.left + f.left, rect.top + f.top};
}

// Clamped at zero, so a window smaller than its frame has an empty client area and not a negative
// one. With borders of 5, 28, 5 and 5, a 300 by 200 window has a client area of 290 by 167.
SIZE client_size(const window& w) {
    const frame f = nonclient(w);
    return {std::max<LONG>(0, w.rect.right - w.rect.left - f.left - f.right),
            std::max<LONG>(0, w.rect.bottom - w.rect.top - f.top - f.bottom)};
}

// Needs the help style, a system menu and a full caption together; otherwise the result is empty
// and contains no point. The result is in screen coordinates.
RECT help_button_rect(const window& w) {
    const bool has_button = (w.ex_style & WS_EX_CONTEXTHELP) && (w.style & WS_SYSMENU) &&
                            (w.style & WS_CAPTION) == WS_CAPTION;
    if (!has_button) return {0, 0, 0, 0};
    const RECT rect = screen_rect(w);
    const frame f = nonclient(w);
    const int top = rect.top + f.top - caption_height;
    // The vertical scroll bar's width is taken back out of the right border, as the bar does not
    // narrow the caption. One square is then left free at the right end. For a 300 wide window at
    // (0,0) with borders of 5 and a top of 28, the button is {249, 5, 272, 28}.
    const int right = rect.right - (f.right - ((w.style & WS_VSCROLL) ? bar_width : 0)) - caption_height;
    return {right - caption_height, top, right, top + caption_height};
}

// Common path of MoveWindow, SetWindowPos, user_move and user_resize. It fills in the unchanged
// half, applies size limits, stores the new rect, and then sends WM_MOVE before WM_SIZE. The
// messages run window procedures that may destroy the window, so w must be looked up again after
// each one before further use.
void set_position(HWND handle, int x, int y, int cx, int cy, bool move, bool size) {
    window* w = find(handle);
    if (!w) return;
    if (!move) {
        x = w->rect.left;
        y = w->rect.top;
    }
    if (!size) {
        cx = w->rect.right - w->rect.left;
        cy = w->rect.bottom - w->rect.top;
    }
    if (sizing_top_level(*w)) {
        // The defaults are filled in first, so a window that ignores WM_GETMINMAXINFO still gets
        // sensible limits and one that handles it can change single fields.
        MINMAXINFO limits{};
        limits.ptMaxSize = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        limits.ptMinTrackSize = {136, 39};
        limits.ptMaxTrackSize = {GetSystemMetrics(SM_CXSCREEN) + 12, GetSystemMetrics(SM_CYSCREEN) + 12};
        SendMessageW(handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow; if a window sets them the wrong way round, the minimum wins. With the
        // default limits a width of 50 becomes 136.
        cx = std::clamp<int>(cx, limits.ptMinTrackSize.x, std::max(limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x));
        cy = std::clamp<int>(cy, limits.ptMinTrackSize.y, std::max(limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y));
        w = find(handle);
        if (!w) return;
    }
    // Both comparisons need the old rect, so they precede the assignment. The new rect is in place
    // before any message goes out, and handlers that ask for the geometry see the new values.
    const bool moved = x != w->rect.left || y != w->rect.top;
    const bool sized = cx != w->rect.right - w->rect.left || cy != w->rect.bottom - w->rect.top;
    w->rect = {x, y, x + cx, y + cy};
    if (moved) {
        // The client area's origin in the parent's client coordinates (the screen's for a
        // top-level window).
        POINT local;
        // A child's x and y are already relative to the parent's client area, so only its own
        // frame is added.
        if ((w->style & WS_CHILD) && find(w->parent)) {
            const frame f = nonclient(*w);
            local = {x + f.left, y + f.top};
        } else {
            local = client_origin(*w);
        }
        SendMessageW(handle, WM_MOVE, 0, MAKELPARAM(local.x, local.y));
    }
    if (sized && (w = find(handle))) {
        // The size is read from the window again, so a change made by a WM_MOVE handler is
        // reflected in this message.
        const SIZE client = client_size(*w);
        SendMessageW(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.cx, client.cy));
    }
    if (moved || sized) invalidate(handle, true);
}

}  // namespace ui::detail

RECT ui::context_help_button(HWND handle) {
    const window* w = ui::detail::find(handle);
    return w ? ui::detail::help_button_rect(*w) : RECT{0, 0, 0, 0};
}

BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL) {
    if (!IsWindow(handle)) return FALSE;
    ui::detail::set_position(handle, x, y, width, height, true, true);
    return TRUE;
}

// The insert-after window is not used. The flags say what to leave alone, hence the negations.
// Showing or hiding comes after the geometry, so ShowWindow works on the final rect.
BOOL SetWindowPos(HWND handle, HWND, int x, int y, int cx, int cy, UINT flags) {
    if (!IsWindow(handle)) return FALSE;
    ui::detail::set_position(handle, x, y, cx, cy, !(flags & SWP_NOMOVE), !(flags & SWP_NOSIZE));
    if (flags & SWP_SHOWWINDOW) ShowWindow(handle, SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(handle, SW_HIDE);
    return TRUE;
}

BOOL GetWindowRect(HWND handle, LPRECT rect) {
    const window* w = ui::detail::find(handle);
    if (!w || !rect) return FALSE;
    *rect = ui::detail::screen_rect(*w);
    return TRUE;
}

// Always starts at (0,0), so right and bottom are the width and height of the client area.
BOOL GetClientRect(HWND handle, LPRECT rect) {
    const window* w = ui::detail::find(handle);
    if (!w || !rect) return FALSE;
    const SIZE size = ui::detail::client_size(*w);
    *rect = {0, 0, size.cx, size.cy};
    return TRUE;
}

BOOL ClientToScreen(HWND handle, LPPOINT point) {
    const window* w = ui::detail::find(handle);
    if (!w || !point) return FALSE;
    const POINT origin = ui::detail::client_origin(*w);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND handle, LPPOINT point) {
    const window* w = ui::detail::find(handle);
    if (!w || !point) return FALSE;
    const POINT origin = ui::detail::client_origin(*w);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

// Sends the point (0,0) through both conversions and uses the result as an offset for every point;
// a null window stands for the screen. With client origins at (100,50) and (30,20) the offset is
// (70,30). Null points are allowed, and the offset is still returned with x in the low word.
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    POINT offset{0, 0};
    if (from) ClientToScreen(from, &offset);
    if (to) ScreenToClient(to, &offset);
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += offset.x;
        points[i].y += offset.y;
    }
    return MAKELONG(offset.x, offset.y);
}

// Borrows the frame model through a temporary window that carries only the styles, so the result
// agrees with client_size. For a caption with a sizing frame, {0,0,100,100} becomes
// {-5,-28,105,105}. The menu argument adds nothing.
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD ex_style) {
    if (!rect) return FALSE;
    window probe;
    probe.style = style;
    probe.ex_style = ex_style;
    const ui::detail::frame f = ui::detail::nonclient(probe);
    rect->left -= f.left;
    rect->top -= f.top;
    rect->right += f.right;
    rect->bottom += f.bottom;
    return TRUE;
}

// Shifts the children's rects directly, so they receive no WM_MOVE. The scroll and clip rectangles
// are ignored and the whole window is invalidated.
BOOL ScrollWindow(HWND handle, int dx, int dy, LPCRECT, LPCRECT) {
    window* w = ui::detail::find(handle);
    if (!w) return FALSE;
    scrolls.push_back({handle, dx, dy});
    for (window& c : ui::detail::children(*w)) OffsetRect(&c.rect, dx, dy);
    ui::detail::invalidate(handle, true);
    return TRUE;
}

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom) {
    if (!rect) return FALSE;
    *rect = {left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(LPRECT rect) { return SetRect(rect, 0, 0, 0, 0); }

BOOL CopyRect(LPRECT target, LPCRECT source) {
    if (!target || !source) return FALSE;
    *target = *source;
    return TRUE;
}

// A null rectangle counts as empty, and so does one whose edges meet or cross.
BOOL IsRectEmpty(LPCRECT rect) { return !rect || rect->right <= rect->left || rect->bottom <= rect->top; }

// Left and top edges are inside, right and bottom are outside: {0,0,10,10} contains (9,9) but not
// (10,5). Adjacent rectangles therefore never share a point.
BOOL PtInRect(LPCRECT rect, POINT point) {
    return rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy) {
    if (!rect) return FALSE;
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
    return TRUE;
}

// Grows each side by the given amount, so the width changes by twice dx; negative values shrink.
BOOL InflateRect(LPRECT rect, int dx, int dy) {
    if (!rect) return FALSE;
    rect->left -= dx;
    rect->right += dx;
    rect->top -= dy;
    rect->bottom += dy;
    return TRUE;
}

// The result is built in a local first, so target may be one of the inputs. Rectangles that merely
// touch, such as {0,0,10,10} and {10,0,20,10}, do not intersect: target is zeroed and FALSE
// returned.
BOOL IntersectRect(LPRECT target, LPCRECT a, LPCRECT b) {
    if (!target || !a || !b) return FALSE;
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(&r)) {
        SetRectEmpty(target);
        return FALSE;
    }
    *target = r;
    return TRUE;
}

// An empty input is skipped, not merged. Otherwise {0,0,0,0} with {5,5,9,9} would stretch to the
// origin instead of giving {5,5,9,9}.
BOOL UnionRect(LPRECT target, LPCRECT a, LPCRECT b) {
    if (!target || !a || !b) return FALSE;
    if (IsRectEmpty(a)) *target = *b;
    else if (IsRectEmpty(b)) *target = *a;
    else
        *target = {std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                   std::max(a->bottom, b->bottom)};
    return !IsRectEmpty(target);
}

BOOL EqualRect(LPCRECT a, LPCRECT b) {
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

// The product is formed in 64 bits, so it cannot overflow before the division. Division by zero
// returns -1.
int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) return -1;
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = std::llabs(denominator) / 2;
    // Rounds to nearest with halves away from zero, by working on absolute values and restoring
    // the sign afterwards: 5 * 1 / 2 gives (5 + 1) / 2 = 3, and -5 gives -3.
    const long long rounded = (product >= 0) == (denominator > 0) ? (std::llabs(product) + half) / std::llabs(denominator)
                                                                  : -((std::llabs(product) + half) / std::llabs(denominator));
    return static_cast<int>(rounded);
}

namespace ui {

// Wraps the move in the messages Windows sends around a user's drag, so handlers can tell it from
// a move by the program. The two zeros are ignored because size is false.
void user_move(HWND handle, int x, int y) {
    if (!IsWindow(handle)) return;
    SendMessageW(handle, WM_ENTERSIZEMOVE, 0, 0);
    detail::set_position(handle, x, y, 0, 0, true, false);
    SendMessageW(handle, WM_EXITSIZEMOVE, 0, 0);
}

// As in user_move, with the zeros standing in the unused position arguments. The size limits still
// apply, so the window may end up with a different size from the one asked for.
void user_resize(HWND handle, int width, int height) {
    if (!IsWindow(handle)) return;
    SendMessageW(handle, WM_ENTERSIZEMOVE, 0, 0);
    detail::set_position(handle, 0, 0, width, height, false, true);
    SendMessageW(handle, WM_EXITSIZEMOVE, 0, 0);
}

const std::vector<scroll_call>& scroll_calls() { return scrolls; }

}  // namespace ui

namespace ui::detail {

void reset_geometry() { scrolls.clear(); }

}  // namespace ui::detail
