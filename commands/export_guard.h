// Every export body runs inside this wrapper: no exception leaves the library, and entity
// look-ups answer from one index of the entity list for the whole call (for the whole post
// across the post's calls, `call` telling them).
#pragma once

#include "cam/entity_ref.h"
#include "utility/debug_log.h"

#include <exception>
#include <string>

namespace detail {
void trace_export_failure(const char* export_name, const char* what);
}

// Runs `body`; an exception writes a trace line naming the export and gives `failure`.
template <class Body>
int guarded_export(const char* export_name, int failure, Body&& body,
                   probing::cam::LookupCall call = probing::cam::LookupCall::command) noexcept
{
    try {
        const probing::cam::EntityLookupScope lookups(call);
        return body();
    } catch (const std::exception& error) {
        detail::trace_export_failure(export_name, error.what());
    } catch (...) {
        detail::trace_export_failure(export_name, "unknown exception");
    }
    return failure;
}
