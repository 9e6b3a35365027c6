#include "ui/toolkit/dialog_layout.h"

#include "app/dialog_metrics.h"

#include <algorithm>

int DialogLayout::Scaled(int n) { return static_cast<int>(n * dialog_metrics().scale); }

int DialogLayout::RowPitch() { return Scaled(4) + Scaled(20); }

int DialogLayout::BlockHeight() {
    return std::max(Scaled(8) + 2 * Scaled(36), 3 * RowPitch()) + 2 * Scaled(4);
}

ControlRect DialogLayout::GetControlRect(const CRect& r, const CRect& a, int kind) {
    auto p = Scaled;
    const int u = RowPitch();
    const int z = BlockHeight();
    const int h2 = 2 * p(4) + std::max(p(36), u);
    const int j = 2 * p(8) + p(48) + p(1);
    const int k = p(100) + j + p(8);
    const int x0 = r.left + a.left, y0 = r.top + a.top;
    const int aw = a.right, ah = a.bottom;
    const int rr = r.right, al = a.left, width = r.right - r.left;
    const int row_y = y0 + p(4) + p(8);
    const ControlRect button{0, 0, p(48) + aw, p(36) + ah};
    auto with_xy = [](ControlRect slot, int x, int y) {
        slot.x = x;
        slot.y = y;
        return slot;
    };
    if (kind == 0) return with_xy(button, x0 + p(4), y0 + p(4));
    if (kind == 1) return with_xy(button, x0 + p(4), y0 + p(4) + p(8) + p(36));
    if (kind == 2) return {x0 + p(4) + p(8) + p(48), y0 + z / 2 - p(70) / 2, p(1) + aw, p(70) + ah};
    if (kind == 3) return {x0 + p(4) + p(8) + p(48), y0 + z / 2 - p(70) / 2, p(1) + aw, p(180) + ah};
    if (kind >= 4 && kind <= 12) return {x0 + p(4) + j, row_y + (kind - 4) * u, p(100) + aw, p(20) + ah};
    if (kind >= 13 && kind <= 21)
        return {x0 + p(4) + k, row_y + (kind - 13) * u, width - 3 * p(4) - k + aw, p(20) + ah};
    if (kind >= 22 && kind <= 30) return {x0 + p(4) + k, row_y + (kind - 22) * u, p(100) + aw, p(20) + ah};
    const int lower_y = y0 + p(4) + p(8) + p(36);
    switch (kind) {
    case 31: return with_xy(button, rr - al - p(4) - 3 * p(48) - 2 * p(8), lower_y);
    case 32: return with_xy(button, rr - al - p(4) - 2 * p(48) - p(8), lower_y);
    case 33: return with_xy(button, rr - al - p(4) - p(48), lower_y);
    case 34: return with_xy(button, rr - al - p(4) - 2 * p(48) - p(8), y0 + p(4) + p(125));
    case 35: return with_xy(button, rr - al - p(4) - p(48), y0 + p(4) + p(125));
    case 36:
    case 37: return with_xy(button, rr - al - p(4) - p(48), y0 + p(4));
    case 38: return {x0, y0, width + aw, z + ah};
    case 39: return {x0, y0, width + aw, 7 * u + p(12) + ah};
    case 40: return {rr - al - p(4) - p(15), y0 + p(4), p(15) + aw, p(15) + ah};
    case 41: return {x0 + p(4) + p(10), y0 + p(4) + p(8), 2 * p(100) + aw, p(20) + ah};
    case 42: return {x0, y0, width + aw, h2 + ah};
    case 43: return {width / 2 + al - p(48) / 2, y0 + z - p(4) - p(20), p(48) + aw, p(20) + ah};
    case 44: return {width / 2 + al - p(48) / 2, y0 + 7 * u + p(12) - p(4) - p(20), p(48) + aw, p(20) + ah};
    case 45: return {x0, y0, 2 * p(100) + aw, h2 + ah};
    case 46: return with_xy(button, rr - al - p(48), y0);
    case 47: return {x0 + p(48) + p(8), y0, 2 * p(100) + aw, p(20) + ah};
    case 48:
    case 49:
    case 50:
    case 51:
    case 52: return with_xy(button, x0, y0);
    default: return {};
    }
}

void MoveToSlot(CWnd& window, const ControlRect& slot, BOOL repaint) {
    window.MoveWindow(slot.x, slot.y, slot.width, slot.height, repaint);
}
