#include "utility/file_state.h"

#include "utility/files.h"

#include <filesystem>
#include <map>
#include <system_error>
#include <utility>

namespace utility {

bool is_new_file_state(const std::wstring& file, const std::wstring& problem, const std::wstring& topic)
{
    // The state last met for each file and topic: a file broken again after its report, or
    // broken another way, is new again.
    static std::map<std::pair<std::wstring, std::wstring>, std::wstring> met;
    std::error_code ignored;
    const std::filesystem::path path = file_system_path(file);
    const auto size = std::filesystem::file_size(path, ignored);
    const auto changed = std::filesystem::last_write_time(path, ignored).time_since_epoch().count();
    std::wstring state = problem + L"|" + std::to_wstring(size) + L"|" + std::to_wstring(changed);
    std::wstring& last = met[{file, topic}];
    if (last == state)
        return false;
    last = std::move(state);
    return true;
}

}  // namespace utility
