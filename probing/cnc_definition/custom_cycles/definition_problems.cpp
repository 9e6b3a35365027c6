#include "probing/cnc_definition/custom_cycles/definition_problems.h"

#include "app/application.h"
#include "app/translator.h"
#include "utility/file_state.h"
#include "utility/files.h"
#include "utility/format.h"

#include <windows.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace probing::cnc_definition::custom_cycles {

void report_broken_definition(const std::wstring& file, const std::wstring& reason)
{
    // Nothing is shown while the application is silent: the first command that may show it does.
    if (const ProbingApplication* app = probing_app(); app && app->silent)
        return;
    // The reader's "it is not JSON" reads as the definitions' own words.
    std::error_code ignored;
    const std::wstring said = reason != L"it is not JSON" ? reason
                              : std::filesystem::file_size(utility::file_system_path(file), ignored) == 0
                                  ? L"it is empty"
                                  : L"it is not valid JSON";
    if (!utility::is_new_file_state(file, said))
        return;
    show_broken_definition(file, said);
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
