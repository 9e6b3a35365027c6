#include "app/export_guard.h"

#include "app/utf8.h"

namespace detail {

void trace_export_failure(const char* export_name, const char* what)
{
    try {
        utility::write_log(utility::utf8_to_wide(export_name) + L"() - Exception: " + utility::utf8_to_wide(what) +
                           L"\n");
    } catch (...) {
        // Nothing can be reported when even the trace fails.
    }
}

}  // namespace detail
