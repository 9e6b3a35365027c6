/*
 * Holds the document's settings, answers the user folder and unit queries from them, and returns
 * all of the document's parts to their starting state in one call.
 */
#include "document_parts.h"

#include <torvane/chains.h>
#include <torvane/document.h>
#include <torvane/entities.h>
#include <torvane/machine_groups.h>
#include <torvane/selection.h>
#include <torvane/temp_graphics.h>

#include <algorithm>

namespace host {

document_settings& settings()
{
    static document_settings instance;
    return instance;
}

void reset_document()
{
    reset_operations();
    reset_nci();
    reset_post_lines();
    reset_data_store();
    reset_script();
    reset_tools();
    reset_groups();
    reset_geometry();
    reset_chains();
    temp_graphics::reset();
    selection::reset();
    settings() = document_settings{};
}

}  // namespace host

int getStringFromRegistry(const wchar_t* name, int size, wchar_t* buffer)
{
    const auto& folder = host::settings().user_folder;
    if (!name || std::wstring(name) != L"UserDir" || !folder || size <= 0 || !buffer)
        return 0;
    // Leaves room for the terminator: size 4 with a ten-character folder copies 3 characters and
    // puts the zero at index 3. A shortened folder still returns 1.
    const std::size_t length = std::min(folder->size(), static_cast<std::size_t>(size - 1));
    std::copy_n(folder->begin(), length, buffer);
    buffer[length] = L'\0';
    return 1;
}

bool IsMetric() { return host::settings().metric; }
