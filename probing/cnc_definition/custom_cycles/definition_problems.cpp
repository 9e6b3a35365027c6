#include "probing/cnc_definition/custom_cycles/definition_problems.h"

#include "app/application.h"
#include "app/translator.h"
#include "utility/files.h"
#include "utility/format.h"

#include <windows.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <utility>

namespace probing::cnc_definition::custom_cycles {

void report_broken_definition(const std::wstring& file, const std::wstring& reason)
{
    // Nothing is shown while the application is silent: the first command that may show it does.
    if (const ProbingApplication* app = probing_app(); app && app->silent)
        return;
    // The state last shown for each file: a file broken again after its box shows it again.
    static std::map<std::wstring, std::wstring> reported;
    std::error_code ignored;
    const std::filesystem::path path = utility::file_system_path(file);
    const auto size = std::filesystem::file_size(path, ignored);
    const auto changed = std::filesystem::last_write_time(path, ignored).time_since_epoch().count();
    std::wstring state = reason + L"|" + std::to_wstring(size) + L"|" + std::to_wstring(changed);
    if (const auto found = reported.find(file); found != reported.end() && found->second == state)
        return;
    reported[file] = std::move(state);
    show_broken_definition(file, reason);
}

void show_broken_definition(const std::wstring& file, const std::wstring& reason)
{
    if (const ProbingApplication* app = probing_app(); app && app->silent)
        return;
    show_message_box(L"Torvane Probing",
                     utility::format(translate_format(L"The custom definition file %s cannot be used: %s"), file, reason),
                     MB_OK);
}

}  // namespace probing::cnc_definition::custom_cycles
