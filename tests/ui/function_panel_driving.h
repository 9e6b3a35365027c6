// What the tests of the panels in the host's function panel share: the window layers emptied,
// the panel found among the function panel's children, and the wait's trace lines.
#pragma once

#include <afxwin.h>
#include <torvane/event.h>
#include <torvane/function_panel.h>
#include <ui_driver.h>
#include <win32_standin.h>

#include <stdexcept>
#include <string>
#include <vector>

// Empties the window layer, the host's windows and the host's event queue.
inline void reset_window_layers()
{
    ui::reset();
    host::ui::reset();
    host::events::reset();
}

// The `Panel` among the function panel's children; throws `missing` when there is none.
template <class Panel>
Panel& function_panel_child(const char* missing)
{
    for (HWND child : ui::driver::children(*host::ui::function_panel()))
        if (auto* found = dynamic_cast<Panel*>(CWnd::FromHandlePermanent(child)))
            return *found;
    throw std::runtime_error(missing);
}

// The trace lines the panels wrote ("---> ..."), in order.
inline std::vector<std::wstring> wait_trace_lines()
{
    std::vector<std::wstring> lines;
    const std::wstring output = win32::debug_output();
    for (std::size_t at = output.find(L"---> "); at != std::wstring::npos; at = output.find(L"---> ", at + 1))
        lines.push_back(output.substr(at, output.find(L'\n', at) + 1 - at));
    return lines;
}
