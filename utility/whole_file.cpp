#include "utility/whole_file.h"

#include "utility/debug_log.h"
#include "utility/files.h"
#include "utility/format.h"
#include "utility/fresh_file.h"

namespace utility {

bool write_whole_file(const std::wstring& path, std::string_view bytes, disk_sync sync, const wchar_t* caller)
{
    const host::whole_file_write made = host::write_whole_file(file_system_path(path), bytes, sync);
    if (made.failure == 0)
        return true;
    log_write_failure(caller, path, made.failure);
    if (!made.kept.empty())
        write_log(format(L"%s - The new bytes stay in '%s'\n", std::wstring(caller), path_text(made.kept)));
    return false;
}

std::wstring cut_write_copy(const std::wstring& path)
{
    const std::filesystem::path copy = host::cut_write_copy(file_system_path(path));
    return copy.empty() ? std::wstring() : path_text(copy);
}

}  // namespace utility
