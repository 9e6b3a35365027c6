// Shell: ShellExecuteW is recorded; nothing is started.
#include "internal.h"

#include <win32_standin.h>

namespace {

std::vector<win32::shell_call> calls;
INT_PTR result = 42;

}  // namespace

namespace win32 {

// The reference shows the live list: later ShellExecuteW calls appear in it, and growth can
// invalidate references to its elements.
const std::vector<shell_call>& shell_calls() { return calls; }
void clear_shell_calls() { calls.clear(); }
void script_shell_result(INT_PTR value) { result = value; }

}  // namespace win32

HINSTANCE ShellExecuteW(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR folder, int show) {
    using win32::detail::text_or_empty;
    calls.push_back({owner, text_or_empty(verb), text_or_empty(file), text_or_empty(parameters),
                     text_or_empty(folder), show});
    // The scripted value answers each call until it is changed; Win32 callers read a value above
    // 32 as success.
    return reinterpret_cast<HINSTANCE>(result);
}
