// The control slots of the add-in's windows, scaled with the dialog metrics.
#pragma once

#include <afxwin.h>

// A slot: position and size, as MoveWindow takes them.
struct ControlRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ControlRect&) const = default;
};

class DialogLayout {
public:
    // The slot `kind` inside `reference`. `adjustment` is (left: x shift, top: y shift,
    // right: added width, bottom: added height). Unknown kinds give an empty slot at (0, 0).
    static ControlRect GetControlRect(const CRect& reference, const CRect& adjustment, int kind);
    // int(n × s) with s the dialog scale.
    static int Scaled(int n);
    // Row pitch u and block height Z of the current scale.
    static int RowPitch();
    static int BlockHeight();
};

// DialogLayout::Scaled, in the short form the layouts write.
inline int t(int n) { return DialogLayout::Scaled(n); }

// MoveWindow with a slot.
void MoveToSlot(CWnd& window, const ControlRect& slot, BOOL repaint = TRUE);
