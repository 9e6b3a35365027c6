#include "ui/toolkit/hover_tooltip.h"

#include "app/application.h"
#include "ui/toolkit/image_tool_tip.h"

#include <afxwin.h>

BOOL CALLBACK collect_monitor(HMONITOR monitor, HDC dc, LPRECT rect, LPARAM data) {
    auto* list = reinterpret_cast<MonitorList*>(data);
    list->indexes.push_back(static_cast<int>(list->indexes.size()) + 1);
    list->monitors.push_back(monitor);
    list->dcs.push_back(dc);
    list->rects.push_back(*rect);
    return TRUE;
}

bool popup_on_right(const RECT& parent) {
    MonitorList list;
    EnumDisplayMonitors(nullptr, nullptr, collect_monitor, reinterpret_cast<LPARAM>(&list));
    const int cx = (parent.left + parent.right) / 2, cy = (parent.top + parent.bottom) / 2;
    bool right = true;
    for (const RECT& m : list.rects) {
        if (cx > m.left && cx < m.right && cy > m.top && cy < m.bottom) right = cx < (m.left + m.right) / 2;
    }
    return right;
}

bool info_popup_shown() {
    ProbingApplication* app = probing_app();
    return app && app->info_popup && app->info_popup->shown;
}

void show_beside_parent(CWnd& control, const RichTooltip& tooltip, bool always_right) {
    RECT parent{};
    ::GetWindowRect(::GetParent(control.m_hWnd), &parent);
    const bool right = always_right || popup_on_right(parent);
    probing_app()->show_info_popup(tooltip, parent.left, parent.right, parent.top, 100, right, false);
}

void show_hover_tooltip(CWnd& control, RichTooltip& tooltip, int& suppress) {
    if (info_popup_shown() || suppress > 0) {
        if (suppress > 0) --suppress;
        return;
    }
    show_beside_parent(control, tooltip, false);
}
