// The grid both pages of the probing settings panel lay their rows out on.
#pragma once

#include <afxwin.h>

class TabDialog;

class SettingsGrid {
public:
    // Starts at the page's scrolled top left; the width is at least 300s.
    explicit SettingsGrid(const TabDialog& page);

    // A section header: width lw, height 20s; its first row goes 36s + 4s lower.
    void Header(CWnd& header);
    // A label and its control side by side, 20s high; the next row goes 20s + 4s lower.
    void Row(CWnd& label, CWnd& control);
    // Content width R and the unscrolled bottom `bottom` of the page's content, then a redraw.
    void Finish(TabDialog& page, int bottom) const;

    int R = 0;
    int x = 0;
    int y = 0;
    int label_width = 0;
    int control_x = 0;
    int control_width = 0;
};
