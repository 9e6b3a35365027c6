// Finding windows under a root.
#include <ui_driver.h>

#include "../snapshot/window_facts.h"

#include <algorithm>

namespace ui::driver {

namespace {

// Looks up windows by id, or by class and text, by gathering all windows below a root and taking
// the first match in creation order. find_control does so for one top-level window after another
// and prefers a control that a user could reach.
void collect(HWND window, std::vector<HWND>& out) {
    for (HWND child : facts::children(window)) {
        out.push_back(child);
        collect(child, out);
    }
}

// In creation order.
std::vector<HWND> descendants(HWND root) {
    std::vector<HWND> all;
    collect(root, all);
    // collect goes depth first, so a late child of an early window would otherwise come before
    // that window's older siblings.
    std::sort(all.begin(), all.end(), [](HWND a, HWND b) { return ui::creation_order(a) < ui::creation_order(b); });
    return all;
}

// Shown and enabled, and so is every window it lies in.
bool reachable(HWND window) {
    // The walk stops after the first window without WS_CHILD, so an owner's state does not count.
    for (; window; window = (facts::style_of(window) & WS_CHILD) ? GetParent(window) : nullptr)
        if (!(facts::style_of(window) & WS_VISIBLE) || (facts::style_of(window) & WS_DISABLED)) return false;
    return true;
}

}  // namespace

HWND find_control(int id) {
    HWND first = nullptr;
    const HWND desktop = GetDesktopWindow();
    for (HWND top = GetWindow(desktop, GW_HWNDLAST); top; top = GetWindow(top, GW_HWNDPREV))
        for (HWND window : descendants(top)) {
            if (GetDlgCtrlID(window) != id) continue;
            if (reachable(window)) return window;
            // Kept as a fallback, so that an action on it is refused with a reason instead of
            // getting a null window.
            if (!first) first = window;
        }
    return first;
}

HWND find(target root, int id) {
    for (HWND window : descendants(root.hwnd))
        if (GetDlgCtrlID(window) == id) return window;
    return nullptr;
}

HWND find(target root, const std::wstring& class_name, const std::wstring& text) {
    for (HWND window : descendants(root.hwnd))
        if (facts::is_class(window, class_name.c_str()) && shown_text(window) == text) return window;
    return nullptr;
}

std::vector<HWND> children(target window) { return facts::children(window.hwnd); }

}  // namespace ui::driver
