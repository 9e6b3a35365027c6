// Where a panel's scroll bar moves its page: the thumb to the dragged position, the arrows by
// t(20), the track beside the thumb by the bar's page; never past [minimum, maximum - page].
#pragma once

#include <afxwin.h>

#include <optional>

namespace toolkit {

// `value` clamped to [minimum, maximum - page] of the bar's range.
int clamp_to_bar(CScrollBar& bar, int value);
// The new position for a WM_HSCROLL / WM_VSCROLL code with its thumb position; nothing for
// the codes that move nothing (SB_ENDSCROLL, SB_TOP, SB_BOTTOM).
std::optional<int> scroll_target(CScrollBar& bar, UINT code, int thumb_position);

}  // namespace toolkit
