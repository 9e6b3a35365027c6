// The trackbar class: range, position and a drag of the thumb.
#include "../win32/internal.h"

#include <algorithm>
#include <utility>

namespace {

// Runs a slider's window procedure over state kept per window handle. Range, position and page
// size arrive as TBM_ messages, while mouse input becomes a thumb drag or a page step that the
// parent hears of as WM_HSCROLL or WM_VSCROLL. point_of and position_at convert between positions
// and pixels along the channel, and the press test and the thumb rectangle query both rely on
// point_of, so they agree.
constexpr int margin = 8;
constexpr int thumb_half = 5;

struct trackbar_state : ui::detail::control_state {
    int min = 0, max = 100, pos = 0, page = 20;
    bool dragging = false;
    bool paging = false;
};

trackbar_state& bar_of(HWND handle) { return ui::detail::state_of<trackbar_state>(handle); }
bool vertical(HWND handle) { return GetWindowLongPtrW(handle, GWL_STYLE) & TBS_VERT; }

int channel_length(HWND handle) {
    RECT client;
    GetClientRect(handle, &client);
    // A client smaller than the two margins still yields 1, because position_at divides by this
    // length.
    return std::max(1, (vertical(handle) ? client.bottom : client.right) - 2 * margin);
}

// With range 0 to 100 and a client 216 wide the channel is 200, so position 25 lands at 8 + 25 *
// 200 / 100 = 58. An empty range counts as 1 to avoid a zero divisor.
int point_of(HWND handle, int pos) {
    const trackbar_state& state = bar_of(handle);
    const int range = std::max(1, state.max - state.min);
    return margin + MulDiv(pos - state.min, channel_length(handle), range);
}

// Inverse of point_of: pixel 58 on that channel is offset 50, giving 50 * 100 / 200 = 25. Pixels
// past either end, as a captured drag produces, stick to the ends.
int position_at(HWND handle, int along) {
    const trackbar_state& state = bar_of(handle);
    const int offset = std::clamp(along - margin, 0, channel_length(handle));
    return std::clamp(state.min + MulDiv(offset, state.max - state.min, channel_length(handle)), state.min, state.max);
}

void report(HWND handle, int code, int position = 0) {
    SendMessageW(GetParent(handle), vertical(handle) ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, position),
                 reinterpret_cast<LPARAM>(handle));
}

}  // namespace

namespace ui::detail {

LRESULT CALLBACK trackbar_proc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    trackbar_state& state = bar_of(handle);
    const int along = vertical(handle) ? GET_Y_LPARAM(lparam) : GET_X_LPARAM(lparam);
    switch (message) {
    case TBM_GETPOS: return state.pos;
    case TBM_GETRANGEMIN: return state.min;
    case TBM_GETRANGEMAX: return state.max;
    case TBM_SETPOS:
        state.pos = std::clamp(static_cast<int>(lparam), state.min, state.max);
        invalidate(handle, true);
        return 0;
    case TBM_SETRANGE:
        state.min = static_cast<short>(LOWORD(lparam));
        state.max = static_cast<short>(HIWORD(lparam));
        // The inner max keeps the clamp bounds in order when the new maximum is below the minimum.
        state.pos = std::clamp(state.pos, state.min, std::max(state.min, state.max));
        return 0;
    case TBM_SETRANGEMIN: state.min = static_cast<int>(lparam); return 0;
    case TBM_SETRANGEMAX: state.max = static_cast<int>(lparam); return 0;
    case TBM_SETPAGESIZE: return std::exchange(state.page, static_cast<int>(lparam));
    case TBM_GETPAGESIZE: return state.page;
    case WM_LBUTTONDOWN: {
        SetFocus(handle);
        // Focus handlers run inside SetFocus and may destroy this window, so the state is looked
        // up again below.
        if (!IsWindow(handle)) return 0;
        SetCapture(handle);
        trackbar_state& now = bar_of(handle);
        const int thumb = point_of(handle, now.pos);
        if (along >= thumb - thumb_half && along <= thumb + thumb_half) {
            now.dragging = true;
            return 0;
        }
        // A press off the thumb steps one page towards the pointer; the flag makes the release
        // send TB_ENDTRACK without TB_THUMBPOSITION.
        now.paging = true;
        const bool before = along < thumb;
        now.pos = std::clamp(now.pos + (before ? -now.page : now.page), now.min, now.max);
        invalidate(handle, true);
        report(handle, before ? TB_PAGEUP : TB_PAGEDOWN);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (!state.dragging) return 0;
        state.pos = position_at(handle, along);
        invalidate(handle, true);
        report(handle, TB_THUMBTRACK, state.pos);
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == handle) ReleaseCapture();
        if (state.dragging) {
            state.dragging = false;
            report(handle, TB_THUMBPOSITION, state.pos);
            // The parent may destroy the window while handling TB_THUMBPOSITION, hence the check
            // and the fresh lookup.
            if (IsWindow(handle)) report(handle, TB_ENDTRACK, bar_of(handle).pos);
        } else if (state.paging) {
            state.paging = false;
            report(handle, TB_ENDTRACK, state.pos);
        }
        return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    default: return DefWindowProcW(handle, message, wparam, lparam);
    }
}

}  // namespace ui::detail

RECT ui::slider_thumb_rect(HWND handle, int position) {
    const ui::detail::window* w = ui::detail::find(handle);
    if (!w || w->class_name != TRACKBAR_CLASSW) return {};
    const trackbar_state& state = bar_of(handle);
    // Takes the caller's position, not the stored one, limited to the range; at pixel 58 a
    // horizontal thumb spans 53 to 63.
    const int at = point_of(handle, std::clamp(position, state.min, std::max(state.min, state.max)));
    RECT client;
    GetClientRect(handle, &client);
    if (vertical(handle)) return {0, at - thumb_half, client.right, at + thumb_half};
    return {at - thumb_half, 0, at + thumb_half, client.bottom};
}
