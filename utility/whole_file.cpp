/*
 * Wraps the host's whole-file functions for callers that hold wide-text paths and want a bool.
 * Each call converts the path and hands the work to the host; both writers then pass the result
 * through one helper, which turns a failure into trace lines.
 */
#include "utility/whole_file.h"

#include "utility/debug_log.h"
#include "utility/files.h"
#include "utility/format.h"
#include "utility/fresh_file.h"
#include "utility/text.h"

#include <windows.h>

namespace utility {

namespace {

// True when `made` wrote the file; otherwise false, after its trace lines.
bool written(const host::whole_file_write& made, const std::wstring& path, const wchar_t* caller)
{
    // The failure code alone decides success; the other fields are read only when it is nonzero.
    if (made.failure == 0)
        return true;
    // A refusal brings its own UTF-8 reason, which is logged in place of the failure code.
    if (!made.refused.empty())
        write_log(
            format(L"%s - Cannot write '%s': %s\n", std::wstring(caller), path, to_wstring(made.refused, CP_UTF8)));
    else
        log_write_failure(caller, path, made.failure);
    // Separate from the branch above, so a kept copy is named after either message.
    if (!made.kept.empty())
        write_log(format(L"%s - The new bytes stay in '%s'\n", std::wstring(caller), path_text(made.kept)));
    return false;
}

}  // namespace

bool write_whole_file(const std::wstring& path, std::string_view bytes, disk_sync sync, const wchar_t* caller)
{
    return written(host::write_whole_file(file_system_path(path), bytes, sync), path, caller);
}

bool write_whole_json_file(const std::wstring& path, std::string_view bytes, const wchar_t* caller)
{
    return written(host::write_whole_json_file(file_system_path(path), bytes, disk_sync::forced), path, caller);
}

std::wstring cut_write_copy(const std::wstring& path)
{
    const std::filesystem::path copy = host::cut_write_copy(file_system_path(path));
    return copy.empty() ? std::wstring() : path_text(copy);
}

}  // namespace utility
