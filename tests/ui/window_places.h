// Where a test finds a window and how it sizes one like a user dragging its frame.
#pragma once

#include <afxwin.h>
#include <ui_driver.h>

#include <algorithm>
#include <vector>

// A control's rectangle in its parent's client coordinates: {x, y, width, height}.
inline std::vector<int> placed(const CWnd& control)
{
    CRect rect;
    control.GetWindowRect(&rect);
    control.GetParent()->ScreenToClient(&rect);
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

// Drags the frame of a top-level window until its client area is `width` x `height`.
inline void resize_client(CWnd& window, int width, int height)
{
    CRect outer, client;
    window.GetWindowRect(&outer);
    window.GetClientRect(&client);
    ui::driver::resize(window, width + outer.Width() - client.Width(), height + outer.Height() - client.Height());
}

// The thumb position nearest `wanted` that a drag of the bar's thumb reaches: its range ends
// where the bar's page shows the last of it.
inline int reachable_thumb(CScrollBar& bar, int wanted)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    bar.GetScrollInfo(&info, SIF_RANGE | SIF_PAGE);
    return std::clamp(wanted, info.nMin, info.nMax - std::max(static_cast<int>(info.nPage), 1) + 1);
}

// The edits among the window's own children that are shown, in their order; with `enabled`
// only those a user can type into (enabled, not read-only).
inline std::vector<CWnd*> shown_edits(const CWnd& window, bool enabled = true)
{
    std::vector<CWnd*> found;
    for (HWND child = ::GetWindow(window.m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (CWnd* edit = CWnd::FromHandlePermanent(child); dynamic_cast<CEdit*>(edit) &&
                                                            (edit->GetStyle() & WS_VISIBLE) &&
                                                            (!enabled || (edit->IsWindowEnabled() && !(edit->GetStyle() & ES_READONLY))))
            found.push_back(edit);
    return found;
}
