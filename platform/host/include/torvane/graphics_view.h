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
}  // namespace host::ui
