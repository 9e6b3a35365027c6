/*
 * Holds the resource handle and the main window that the Afx functions share; message boxes use
 * that window as owner, or none while it is null.
 */
#include <afx_standin.h>
#include <win32_standin.h>

namespace {
HINSTANCE resource_handle = nullptr;
CWnd* main_window = nullptr;
}  // namespace

HINSTANCE AfxGetResourceHandle() { return resource_handle; }
void AfxSetResourceHandle(HINSTANCE resource) { resource_handle = resource; }

CWnd* AfxGetMainWnd() { return main_window; }

int AfxMessageBox(LPCWSTR text, UINT type, UINT) {
    return MessageBoxW(main_window ? main_window->GetSafeHwnd() : nullptr, text, L"Torvane", type);
}

namespace afx {
// The query keeps the raw pointer, so pass null before the window object is destroyed; the state
// then reads as enabled.
void set_main_window(CWnd* window) {
    main_window = window;
    if (window != nullptr)
        win32::set_main_window_state_query([window] { return window->IsWindowEnabled() != FALSE; });
    else
        win32::set_main_window_state_query([] { return true; });
}
}  // namespace afx
