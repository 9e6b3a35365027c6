// Every export body runs inside this wrapper: no exception leaves the library.
#pragma once

#include "app/debug_log.h"

#include <exception>
#include <string>

namespace detail {
void trace_export_failure(const char* export_name, const char* what);
}

// Runs `body`; an exception writes a trace line naming the export and gives `failure`.
template <class Body>
int guarded_export(const char* export_name, int failure, Body&& body) noexcept
{
    try {
        return body();
    } catch (const std::exception& error) {
        detail::trace_export_failure(export_name, error.what());
    } catch (...) {
        detail::trace_export_failure(export_name, "unknown exception");
    }
    return failure;
}
