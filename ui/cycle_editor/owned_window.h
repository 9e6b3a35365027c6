// The windows a row of the cycle editor owns through pointers.
#pragma once

#include <memory>
#include <utility>

namespace cycle_editor {

// Destroys the window when it exists and frees its object.
template <class Window>
void destroy_owned(std::unique_ptr<Window>& window)
{
    if (window && window->m_hWnd)
        window->DestroyWindow();
    window.reset();
}

// A new window object of the row.
template <class Window, class... Arguments>
Window& make_owned(std::unique_ptr<Window>& slot, Arguments&&... arguments)
{
    slot = std::make_unique<Window>(std::forward<Arguments>(arguments)...);
    return *slot;
}

}  // namespace cycle_editor
