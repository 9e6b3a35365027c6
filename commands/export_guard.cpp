#include "commands/export_guard.h"

#include "utility/text.h"

#include <windows.h>

namespace detail {

void trace_export_failure(const char* export_name, const char* what)
{
    try {
        utility::write_log(utility::to_wstring(export_name, CP_UTF8) + L"() - Exception: " + utility::to_wstring(what, CP_UTF8) +
                           L"\n");
    } catch (...) {
        // Nothing can be reported when even the trace fails.
    }
}

}  // namespace detail
