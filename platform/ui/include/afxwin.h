// Headless stand-in for the MFC pieces the add-in uses.
#pragma once

#include <windows.h>

// A window that holds its enabled state; nothing is drawn.
class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Returns whether the window was disabled before the call, as Win32 does.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;

    HWND m_hWnd = nullptr;

private:
    bool enabled_ = true;
};

// Record of an extension module.
struct AFX_EXTENSION_MODULE {
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
};

// False for a null handle; otherwise records the module as hModule and hResource and sets
// bInitialized. The resource handle (AfxGetResourceHandle) is not touched.
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
// Resets the record to its initial state (not initialised, null handles).
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);
// Releases a library held by the module. Here it only records the handle
// (afx::freed_libraries()) and returns TRUE: FreeLibrary is never called, so the entry
// point of a module that is detaching is never entered again.
BOOL AfxFreeLibrary(HINSTANCE module);

// One process-wide handle, null at start.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resource);

// The host main window; null when the host has none.
CWnd* AfxGetMainWnd();
