// The screen: dpi, monitors, system metrics and system colours.
#include "internal.h"

#include <algorithm>
#include <climits>

namespace {

// Answers questions about the screen from a small shared state: the dpi, the monitor rectangles
// and their handles. The monitor list is filled in on demand by current_monitors, so code here
// calls it, directly or through index_of, before reading the two vectors. The first monitor is the
// primary one, and its size feeds the screen metrics. The other metrics, apart from the monitor
// count, and the colours are constants that do not follow the dpi.
int screen_dpi = 96;
std::vector<RECT> monitors;
// Runs parallel to `monitors`: the handle at index i stands for the rectangle at index i.
std::vector<HMONITOR> monitor_handles;

// Never returns an empty list, so callers may use front() unchecked. Existing handles are kept and
// only the lacking ones are added, so a monitor has the same handle from call to call.
const std::vector<RECT>& current_monitors() {
    if (monitors.empty()) monitors = {{0, 0, 1920, 1080}};
    while (monitor_handles.size() < monitors.size())
        monitor_handles.push_back(reinterpret_cast<HMONITOR>(ui::detail::new_handle()));
    return monitors;
}

// Position of the monitor in both vectors, or -1 for a handle that is not in the current list.
int index_of(HMONITOR monitor) {
    current_monitors();
    auto found = std::find(monitor_handles.begin(), monitor_handles.end(), monitor);
    if (found == monitor_handles.end() || found - monitor_handles.begin() >= static_cast<long>(monitors.size())) return -1;
    return static_cast<int>(found - monitor_handles.begin());
}

// Zero inside the rectangle. Right and bottom are exclusive, hence the + 1: for {0, 0, 1920, 1080}
// the point (1920, 1085) gives dx 1 and dy 6, so 37.
long long distance_squared(const RECT& rect, POINT point) {
    const long long dx = point.x < rect.left ? rect.left - point.x : point.x >= rect.right ? point.x - rect.right + 1 : 0;
    const long long dy = point.y < rect.top ? rect.top - point.y : point.y >= rect.bottom ? point.y - rect.bottom + 1 : 0;
    return dx * dx + dy * dy;
}

}  // namespace

namespace ui {

void set_dpi(int dpi) { screen_dpi = dpi; }
int dpi() { return screen_dpi; }

void set_monitors(const std::vector<RECT>& list) {
    monitors = list;
    // Handles of the former list stop being recognised; new ones are made at the next
    // current_monitors call. An empty list brings back the default monitor.
    monitor_handles.clear();
    if (detail::window* desktop = detail::find(detail::desktop())) desktop->rect = current_monitors().front();
}

}  // namespace ui

namespace ui::detail {

void reset_screen() {
    screen_dpi = 96;
    // Left empty here; the next query builds the default monitor and a new handle.
    monitors.clear();
    monitor_handles.clear();
}

}  // namespace ui::detail

int GetSystemMetrics(int index) {
    const RECT& primary = current_monitors().front();
    switch (index) {
    case SM_CXSCREEN: return primary.right - primary.left;
    case SM_CYSCREEN: return primary.bottom - primary.top;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL: return 17;
    case SM_CYCAPTION: return 23;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CYMENU: return 20;
    case SM_CXDRAG:
    case SM_CYDRAG: return 4;
    case SM_CMONITORS: return static_cast<int>(current_monitors().size());
    default: return 0;
    }
}

DWORD GetSysColor(int index) {
    switch (index) {
    case COLOR_SCROLLBAR: return RGB(200, 200, 200);
    case COLOR_MENU:
    case COLOR_BTNFACE:
    case COLOR_MENUBAR: return RGB(240, 240, 240);
    case COLOR_WINDOW:
    case COLOR_HIGHLIGHTTEXT:
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    case COLOR_WINDOWFRAME: return RGB(100, 100, 100);
    case COLOR_HIGHLIGHT: return RGB(0, 120, 215);
    case COLOR_BTNSHADOW: return RGB(160, 160, 160);
    case COLOR_GRAYTEXT: return RGB(109, 109, 109);
    case COLOR_3DDKSHADOW: return RGB(105, 105, 105);
    case COLOR_3DLIGHT: return RGB(227, 227, 227);
    case COLOR_INFOBK: return RGB(255, 255, 225);
    case COLOR_HOTLIGHT: return RGB(0, 102, 204);
    case COLOR_MENUHILIGHT: return RGB(51, 153, 255);
    default: return 0;
    }
}

BOOL EnumDisplayMonitors(HDC, LPCRECT, MONITORENUMPROC callback, LPARAM data) {
    if (!callback) return FALSE;
    const auto list = current_monitors();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The callback gets a pointer to a copy, so writing to it does not change the stored
        // monitors.
        RECT rect = list[i];
        if (!callback(monitor_handles[i], nullptr, &rect, data)) break;
    }
    return TRUE;
}

HMONITOR MonitorFromPoint(POINT point, DWORD flags) {
    const auto& list = current_monitors();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (PtInRect(&list[i], point)) return monitor_handles[i];
    // The flags matter only when no monitor contains the point.
    if (flags == MONITOR_DEFAULTTOPRIMARY) return monitor_handles.front();
    if (flags != MONITOR_DEFAULTTONEAREST) return nullptr;
    std::size_t nearest = 0;
    // The strict comparison leaves a tie with the earlier monitor. With two 1920x1080 monitors
    // side by side, (2000, 1100) is 81² + 21² = 7002 from the first and 21² = 441 from the second,
    // so the second is chosen.
    for (std::size_t i = 1; i < list.size(); ++i)
        if (distance_squared(list[i], point) < distance_squared(list[nearest], point)) nearest = i;
    return monitor_handles[nearest];
}

HMONITOR MonitorFromWindow(HWND handle, DWORD flags) {
    RECT rect;
    // Without a window rectangle the origin stands in for the window, unless the caller asked for
    // null.
    if (!GetWindowRect(handle, &rect)) return flags == MONITOR_DEFAULTTONULL ? nullptr : MonitorFromPoint({0, 0}, flags);
    // The centre decides: a window from x 1800 to 2200 is looked up at x 2000.
    return MonitorFromPoint({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, flags);
}

BOOL GetMonitorInfoW(HMONITOR monitor, LPMONITORINFO info) {
    const int index = index_of(monitor);
    if (index < 0 || !info) return FALSE;
    // index_of has already filled in the list, so it can be read directly.
    info->rcMonitor = monitors[static_cast<std::size_t>(index)];
    info->rcWork = info->rcMonitor;
    // The work area is 40 pixels shorter at the bottom on every monitor: 1920x1080 leaves
    // 1920x1040.
    info->rcWork.bottom -= 40;
    info->dwFlags = index == 0 ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}
