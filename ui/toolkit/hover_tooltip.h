// The hover rule of the toolkit's controls: which side of its parent the pop-up opens on.
#pragma once

#include <windows.h>

#include <vector>

class CWnd;
class RichTooltip;

struct MonitorList {
    std::vector<int> indexes;  // 1-based, in enumeration order
    std::vector<HMONITOR> monitors;
    std::vector<HDC> dcs;
    std::vector<RECT> rects;
};

// The enumeration callback: appends one monitor; TRUE.
BOOL CALLBACK collect_monitor(HMONITOR monitor, HDC dc, LPRECT rect, LPARAM list);

// Right, unless the centre of `parent_rect` lies strictly inside a monitor: then right exactly
// when the centre is left of that monitor's middle (the last such monitor decides).
bool popup_on_right(const RECT& parent_rect);

// Shows the tooltip 100 pixels beside the control's parent, top-aligned with it: on the right
// when `always_right`, otherwise on the side the monitors give.
void show_beside_parent(CWnd& control, const RichTooltip& tooltip, bool always_right);

// While the pop-up is shown or `suppress` is positive, only counts `suppress` down; otherwise
// shows the tooltip beside the control's parent, on the side the monitors give.
void show_hover_tooltip(CWnd& control, RichTooltip& tooltip, int& suppress);

// Whether the application's pop-up exists and is shown.
bool info_popup_shown();
