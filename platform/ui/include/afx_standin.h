// Controls of the MFC stand-in for hosts and tests.
#pragma once

#include <afxwin.h>

#include <vector>

namespace afx {

// Installs the host main window (null for none). The window is not owned and must outlive
// its installation. The Win32 message-box recorder then asks this window whether it is
// enabled; with no main window it records the main window as enabled.
void set_main_window(CWnd* window);

// Modules handed to AfxFreeLibrary, in order.
const std::vector<HINSTANCE>& freed_libraries();
void clear_freed_libraries();

}  // namespace afx
