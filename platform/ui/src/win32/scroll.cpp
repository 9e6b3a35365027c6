// Scroll information of window bars and scroll bar controls.
#include "internal.h"

#include <algorithm>

namespace {

// Scroll state lives in the window's extras, one record per bar number from SB_HORZ to SB_CTL;
// bar_of finds it, or gives null for an unknown window or bar. SetScrollPos and SetScrollRange
// only build a SCROLLINFO and pass it to SetScrollInfo, so limiting and redrawing happen in one
// place. ShowScrollBar leaves these records alone and changes visibility only.
ui::detail::scroll_bar* bar_of(HWND handle, int bar) {
    ui::detail::window* w = ui::detail::find(handle);
    if (!w || bar < SB_HORZ || bar > SB_CTL) return nullptr;
    return &ui::detail::extras_of(*w).bars[bar];
}

// The last page must end at max: range 0 to 100 with page 10 stops at 100 - 9 = 91. The outer max
// keeps the upper bound from falling below min, which std::clamp requires.
int clamp_position(const ui::detail::scroll_bar& b, int pos) {
    const int top = std::max(b.min, b.max - std::max(b.page - 1, 0));
    return std::clamp(pos, b.min, top);
}

}  // namespace

int SetScrollInfo(HWND handle, int bar, LPCSCROLLINFO info, BOOL redraw) {
    ui::detail::scroll_bar* b = bar_of(handle, bar);
    if (!b || !info) return 0;
    // Range comes before page, because the page limit is computed from the new range.
    if (info->fMask & SIF_RANGE) {
        b->min = info->nMin;
        b->max = std::max(info->nMin, info->nMax);
    }
    if (info->fMask & SIF_PAGE) b->page = static_cast<int>(std::min<UINT>(info->nPage, static_cast<UINT>(b->max - b->min + 1)));
    if (info->fMask & SIF_POS) b->pos = info->nPos;
    // Done even without SIF_POS, since a new range or page can push the old position out: 95
    // becomes 91 when page 10 is set on 0 to 100.
    b->pos = clamp_position(*b, b->pos);
    if (redraw) ui::detail::invalidate(handle, false);
    return b->pos;
}

BOOL GetScrollInfo(HWND handle, int bar, LPSCROLLINFO info) {
    const ui::detail::scroll_bar* b = bar_of(handle, bar);
    if (!b || !info) return FALSE;
    if (info->fMask & SIF_RANGE) {
        info->nMin = b->min;
        info->nMax = b->max;
    }
    if (info->fMask & SIF_PAGE) info->nPage = static_cast<UINT>(b->page);
    if (info->fMask & SIF_POS) info->nPos = b->pos;
    if (info->fMask & SIF_TRACKPOS) info->nTrackPos = b->track;
    return TRUE;
}

int GetScrollPos(HWND handle, int bar) {
    const ui::detail::scroll_bar* b = bar_of(handle, bar);
    return b ? b->pos : 0;
}

int SetScrollPos(HWND handle, int bar, int position, BOOL redraw) {
    ui::detail::scroll_bar* b = bar_of(handle, bar);
    if (!b) return 0;
    // Read first, because SetScrollInfo changes this same record.
    const int old = b->pos;
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, position, 0};
    SetScrollInfo(handle, bar, &info, redraw);
    return old;
}

BOOL GetScrollRange(HWND handle, int bar, int* min, int* max) {
    const ui::detail::scroll_bar* b = bar_of(handle, bar);
    if (!b || !min || !max) return FALSE;
    *min = b->min;
    *max = b->max;
    return TRUE;
}

BOOL SetScrollRange(HWND handle, int bar, int min, int max, BOOL redraw) {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, min, max, 0, 0, 0};
    // The comma drops SetScrollInfo's result, a position that may well be 0; success depends only
    // on the bar being found.
    return bar_of(handle, bar) && (SetScrollInfo(handle, bar, &info, redraw), true) ? TRUE : FALSE;
}

BOOL ShowScrollBar(HWND handle, int bar, BOOL show) {
    ui::detail::window* w = ui::detail::find(handle);
    if (!w) return FALSE;
    // Here the handle is the scroll bar control itself, so the whole window is shown or hidden.
    if (bar == SB_CTL) {
        ShowWindow(handle, show ? SW_SHOW : SW_HIDE);
        return TRUE;
    }
    DWORD bits = bar == SB_HORZ ? WS_HSCROLL : bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL | WS_VSCROLL;
    if (show) w->style |= bits;
    else w->style &= ~bits;
    ui::detail::invalidate(handle, true);
    return TRUE;
}
