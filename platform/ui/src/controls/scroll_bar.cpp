// The ScrollBar class: a user's actions on arrows, track and thumb.
#include "../win32/internal.h"

#include <algorithm>
#include <optional>

namespace {

// Mouse actions on the bar become WM_HSCROLL or WM_VSCROLL messages to the parent. thumb_of
// converts range, page and position into pixels, and position_at converts a dragged thumb back
// into a position. The mouse handling does not set the bar's position itself: the parent does that
// in reply. A button press begins either a drag or an arrow or track action, and the release
// closes it with SB_ENDSCROLL.
constexpr int arrow = 17;

struct bar_state : ui::detail::control_state {
    bool tracking = false;
    bool paging = false;
    int grab = 0;  // offset of the button-down point inside the thumb
};

bool vertical(HWND handle) { return GetWindowLongPtrW(handle, GWL_STYLE) & SBS_VERT; }

int length_of(HWND handle) {
    RECT client;
    GetClientRect(handle, &client);
    return vertical(handle) ? client.bottom : client.right;
}

struct thumb {
    // In pixels along the bar: start includes the first arrow, and travel is how far the thumb can
    // move.
    int start, size, travel;
};

// The thumb with the bar at `position` (the bar's own position when none is given).
thumb thumb_of(HWND handle, std::optional<int> position = std::nullopt) {
    SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(handle, SB_CTL, &info);
    if (position) info.nPos = *position;
    const int track = std::max(0, length_of(handle) - 2 * arrow);
    const int range = info.nMax - info.nMin + 1;
    // The thumb takes the page's share of the track, at least 8 pixels. A bar 134 long has a track
    // of 100; with range 0 to 99 and page 10 the thumb is 10 long and its travel 90. The product
    // is 64-bit so that large pages do not overflow.
    const int size = info.nPage > 0 ? std::max(8, static_cast<int>(track * static_cast<long long>(info.nPage) / range)) : 8;
    const int travel = std::max(0, track - size);
    // The highest position that still shows a full page is nMax - nPage + 1, so range 100 and page
    // 10 leave 90 steps. The minimum of 1 keeps the division below valid.
    const int steps = std::max(1, range - std::max(static_cast<int>(info.nPage), 1));
    // Rounded, so that a drag to the thumb of a position reports that position.
    return {arrow + static_cast<int>((static_cast<long long>(travel) * (info.nPos - info.nMin) + steps / 2) / steps), size, travel};
}

int position_at(HWND handle, int thumb_start) {
    SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(handle, SB_CTL, &info);
    const thumb t = thumb_of(handle);
    const int steps = std::max(0, info.nMax - info.nMin + 1 - std::max(static_cast<int>(info.nPage), 1));
    // With no room to move, the division below would be by zero.
    if (t.travel == 0) return info.nMin;
    // A drag beyond either end reports the first or last position. The rounding mirrors thumb_of:
    // with travel 92 and 99 steps, position 50 is drawn at offset 46, and 46 leads back to 50.
    // With more steps than pixels, some positions share an offset and cannot be dragged to.
    const int offset = std::clamp(thumb_start - arrow, 0, t.travel);
    return info.nMin + static_cast<int>((static_cast<long long>(offset) * steps + t.travel / 2) / t.travel);
}

void report(HWND handle, int code, int position = 0) {
    // MAKEWPARAM keeps the low 16 bits of the position.
    SendMessageW(GetParent(handle), vertical(handle) ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, position),
                 reinterpret_cast<LPARAM>(handle));
}

}  // namespace

namespace ui::detail {

LRESULT CALLBACK scroll_bar_proc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    bar_state& state = state_of<bar_state>(handle);
    // Worked out for each message, but meaningful only in the mouse cases, where lparam holds a
    // point.
    const int along = vertical(handle) ? GET_Y_LPARAM(lparam) : GET_X_LPARAM(lparam);
    switch (message) {
    case SBM_SETSCROLLINFO: return SetScrollInfo(handle, SB_CTL, reinterpret_cast<LPCSCROLLINFO>(lparam), static_cast<BOOL>(wparam));
    case SBM_GETSCROLLINFO: return GetScrollInfo(handle, SB_CTL, reinterpret_cast<LPSCROLLINFO>(lparam));
    case SBM_SETPOS: return SetScrollPos(handle, SB_CTL, static_cast<int>(wparam), static_cast<BOOL>(lparam));
    case SBM_GETPOS: return GetScrollPos(handle, SB_CTL);
    case SBM_SETRANGE: return SetScrollRange(handle, SB_CTL, static_cast<int>(wparam), static_cast<int>(lparam), FALSE);
    case SBM_GETRANGE: return GetScrollRange(handle, SB_CTL, reinterpret_cast<int*>(wparam), reinterpret_cast<int*>(lparam));
    case WM_LBUTTONDOWN: {
        // Capture keeps moves and the release coming while the pointer is outside the bar.
        SetCapture(handle);
        const thumb t = thumb_of(handle);
        // Arrows are tested first, then the track on either side of the thumb. With a thumb from
        // 62 to 72, a press at 61 pages up, 62 to 71 grabs it and 72 pages down.
        if (along < arrow) report(handle, SB_LINEUP);
        else if (along >= length_of(handle) - arrow) report(handle, SB_LINEDOWN);
        else if (along < t.start) report(handle, SB_PAGEUP);
        else if (along >= t.start + t.size) report(handle, SB_PAGEDOWN);
        else {
            state_of<bar_state>(handle).tracking = true;
            state_of<bar_state>(handle).grab = along - t.start;
            return 0;
        }
        // The parent may have destroyed the bar while handling the report, so the state is fetched
        // again only if the window still exists.
        if (IsWindow(handle)) state_of<bar_state>(handle).paging = true;
        return 0;
    }
    case WM_MOUSEMOVE:
        if (state.tracking) {
            // Subtracting the grab offset keeps the thumb from jumping its start to the pointer.
            const int position = position_at(handle, along - state.grab);
            // Stored before the report, so the full value is in place while the parent handles a
            // message that carries only 16 bits of it.
            extras_of(*find(handle)).bars[SB_CTL].track = position;
            report(handle, SB_THUMBTRACK, position);
        }
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == handle) ReleaseCapture();
        if (state.tracking) {
            // Cleared before reporting: the parent may destroy the bar during the report, after
            // which the state must not be touched.
            state.tracking = false;
            report(handle, SB_THUMBPOSITION, position_at(handle, along - state.grab));
            if (IsWindow(handle)) report(handle, SB_ENDSCROLL);
        } else if (state.paging) {
            state.paging = false;
            report(handle, SB_ENDSCROLL);
        }
        return 0;
    default: return DefWindowProcW(handle, message, wparam, lparam);
    }
}

}  // namespace ui::detail

RECT ui::scroll_thumb_rect(HWND handle, int position) {
    const ui::detail::window* w = ui::detail::find(handle);
    // An unknown handle or another class gives an empty rectangle; thumb_of is reached only for a
    // real scroll bar.
    if (!w || w->class_name != L"ScrollBar") return {};
    const thumb t = thumb_of(handle, position);
    RECT client;
    GetClientRect(handle, &client);
    if (vertical(handle)) return {0, t.start, client.right, t.start + t.size};
    return {t.start, 0, t.start + t.size, client.bottom};
}
