// The host's current graphics view: the stand-in's graphics view window (host::ui::graphics_view),
// with its window rectangle in screen pixels, its client size and a device context.
#pragma once

#include <windows.h>

class GraphicsView {
public:
    HWND GetSafeHwnd() const;
    void GetWindowRect(RECT* rect) const;  // screen pixels
    SIZE GetClientSize() const;
    HDC GetDC() const;  // released with ReleaseDC(GetSafeHwnd(), dc)
};

// Null while the host has no current view.
GraphicsView* get_CurrentGraphicsView();

namespace host::ui {
// Makes the host have no current graphics view (until reset).
void set_no_current_view(bool none);
// The RGB of a host colour number, the stand-in's own table: 0 black, 1 dark blue, 2 dark green,
// 3 dark cyan, 4 dark red, 5 dark magenta, 6 brown, 7 light grey, 8 grey (55, 55, 55), 9 blue,
// 10 green, 11 cyan, 12 red (255, 85, 85), 13 magenta, 14 yellow, 15 white, 176 red
// (255, 0, 0); every other number dark grey (128, 128, 128).
COLORREF colour_of(int number);
}  // namespace host::ui
