// Controls of the MFC stand-in for hosts and tests.
#pragma once

#include <afxwin.h>

#include <optional>
#include <string>
#include <vector>

namespace afx {

// Installs the host main window (null for none). The window is not owned and must outlive
// its installation. The Win32 message-box recorder then asks this window whether it is
// enabled; with no main window it records the main window as enabled.
void set_main_window(CWnd* window);

// Modules handed to AfxFreeLibrary, in order.
const std::vector<HINSTANCE>& freed_libraries();
void clear_freed_libraries();

// File dialogs: the answers of the next DoModal calls, in order (a path for IDOK, nothing for
// IDCANCEL), and the record of each call.
void script_file_dialog(std::optional<std::wstring> answer);
struct file_dialog_call {
    bool open;
    std::wstring filter, default_extension, file_name;
    DWORD flags;
};
const std::vector<file_dialog_call>& file_dialogs();
void reset_file_dialogs();  // script and record empty (print dialogs too)

// Print dialogs: the printer names the next DoModal calls choose (nothing for IDCANCEL), and
// the record of each call.
void script_print_dialog(std::optional<std::wstring> printer);
struct print_dialog_call {
    bool setup_only;
    DWORD flags;
};
const std::vector<print_dialog_call>& print_dialogs();

}  // namespace afx
