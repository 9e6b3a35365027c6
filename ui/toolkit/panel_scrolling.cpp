/*
 * Turns scroll codes into positions from the bar's current range, page and position; the bar
 * itself is only read, so the caller has to apply the result.
 */
#include "ui/toolkit/panel_scrolling.h"

#include "ui/toolkit/dialog_layout.h"

#include <algorithm>

namespace toolkit {

namespace {

SCROLLINFO info_of(CScrollBar& bar) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    bar.GetScrollInfo(&info, SIF_ALL);
    return info;
}

}  // namespace

int clamp_to_bar(CScrollBar& bar, int value) {
    const SCROLLINFO info = info_of(bar);
    // Range 0 to 500 with page 200 allows 0 to 300. The cast keeps the subtraction signed, so a
    // page larger than the range gives nMin.
    return std::max(info.nMin, std::min(value, info.nMax - static_cast<int>(info.nPage)));
}

std::optional<int> scroll_target(CScrollBar& bar, UINT code, int thumb_position) {
    const SCROLLINFO info = info_of(bar);
    const int line = DialogLayout::Scaled(20);
    const int page = static_cast<int>(info.nPage);
    switch (code) {
    case SB_THUMBTRACK:
    // The thumb position is passed on unclamped.
    case SB_THUMBPOSITION: return thumb_position;
    case SB_LINEUP: return clamp_to_bar(bar, info.nPos - line);
    case SB_LINEDOWN: return clamp_to_bar(bar, info.nPos + line);
    case SB_PAGEUP: return clamp_to_bar(bar, info.nPos - page);
    case SB_PAGEDOWN: return clamp_to_bar(bar, info.nPos + page);
    default: return std::nullopt;
    }
}

}  // namespace toolkit
