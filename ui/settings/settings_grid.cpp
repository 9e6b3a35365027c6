/*
 * Computes the columns of a scrolled page once, then moves down as headers and rows are placed.
 */
#include "ui/settings/settings_grid.h"

#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/tab_dialog.h"

#include <algorithm>

SettingsGrid::SettingsGrid(const TabDialog& page) {
    CRect client;
    page.GetClientRect(&client);
    R = std::max(static_cast<int>(client.Width()), t(300));
    x = t(8) - page.horizontal_scroll;
    y = t(4) + t(8) - page.vertical_scroll;
    const int available = (R - t(8)) - x;
    // With t(n) = n, no scrolling and a client 600 wide, available is 584, label_width 460,
    // control_x 470 and control_width 120.
    label_width = available - t(4) - t(20) - t(100);
    control_x = x + t(2) + label_width;
    control_width = std::min(available, 3 * t(300)) - 2 * t(2) - label_width;
}

void SettingsGrid::Header(CWnd& header) {
    header.MoveWindow(x, y, label_width, t(20));
    y += t(36) + t(4);
}

void SettingsGrid::Row(CWnd& label, CWnd& control) {
    label.MoveWindow(x, y, label_width, t(20));
    control.MoveWindow(control_x, y, control_width, t(20));
    y += t(20) + t(4);
}

void SettingsGrid::Finish(TabDialog& page, int bottom) const {
    page.content_width = R;
    // Adds back the scroll offset that the constructor subtracted, so the height does not depend
    // on the scroll position.
    page.content_height = bottom + page.vertical_scroll;
    page.RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}
