/*
 * Starts the tool windows, each under a resource switch that lasts until its panel returns. Three
 * launchers only translate a title and run their panel, the report one in a loop. The cycle
 * builder has work to do first: it empties the builder definition, then has each custom folder
 * made in turn, and reaches its panel only when all of them exist.
 */
#include "commands/tool_window_commands.h"

#include "app/application.h"
#include "utility/debug_log.h"
#include "utility/files.h"
#include "app/folders.h"
#include "utility/format.h"
#include "app/message_box.h"
#include "app/resource_switch.h"
#include "utility/text.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/definition_folders.h"
#include "ui/cycle_builder/run_custom_cycle_builder_panel.h"
#include "ui/custom_output/run_custom_log_panel.h"
#include "ui/report/run_measurement_report_panel.h"
#include "ui/xml_configuration/run_xml_configuration_panel.h"

#include <windows.h>

#include <json/value.h>

#include <filesystem>
#include <system_error>

namespace {

// The folder with its missing parents, then `created_line` or "Already added" (no line end).
// False, after a trace line with `reason` and the message naming the folder, when it cannot be
// made; an empty `reason` means it is tried.
bool make_custom_folder(const std::wstring& folder, const wchar_t* created_line, std::wstring reason)
{
    // Stays false for a folder that already exists: create_directories then returns false without
    // setting an error, so the call still succeeds and only the trace text differs.
    bool created = false;
    if (reason.empty()) {
        std::error_code error;
        created = std::filesystem::create_directories(utility::file_system_path(folder), error);
        if (error)
            reason = utility::to_wstring(error.message(), CP_UTF8);
    }
    // From here the caller's reason and a file system error are handled alike. The reason goes to
    // the trace only; the message box names just the folder.
    if (!reason.empty()) {
        utility::write_log(
            utility::format(L"open_custom_cycle_builder() - Cannot create '%s': %s\n", folder, reason));
        probing::message_box(L"Torvane Probing",
                             utility::format(probing::translate_format(L"Unable to create the folder '%s'"), folder));
        return false;
    }
    utility::write_log(created ? created_line : L"Already added");
    return true;
}

}  // namespace

bool open_xml_configuration()
{
    resource_handle_switch resources;
    return run_xml_configuration_panel(probing::translate(L"XML Configuration"));
}

bool open_custom_output()
{
    resource_handle_switch resources;
    return run_custom_log_panel(probing::translate(L"Custom Probing Output"));
}

bool open_measurement_report()
{
    resource_handle_switch resources;
    const std::wstring title = probing::translate(L"Probing Inspect");
    // A true result is used up as the request for another run, so the loop ends only on false.
    while (run_measurement_report_panel(title)) {
    }
    return false;
}

bool open_custom_cycle_builder()
{
    resource_handle_switch resources;
    // Emptied before the folders are tried, so the earlier definition is gone even when a folder
    // failure ends the command.
    if (ProbingApplication* app = probing_app())
        app->set_builder_definition(Json::Value());
    // Without the value the folder functions give relative paths: nothing is made anywhere.
    const std::wstring reason = probing::shared_directory().empty() ? L"no shared directory" : L"";
    const std::pair<std::wstring, const wchar_t*> folders[] = {
        {probing::custom_cycles_folder(), L"Created custom_cycle directory if not existing"},
        {probing::custom_controls_folder(), L"Created custom_control directory if not existing"},
        {probing::custom_extensions_folder(), L"Created custom extension directory if not existing"},
    };
    // Stops at the first failure, so one message appears even when the shared directory is missing
    // and every folder would fail. Folders made before the failure stay.
    for (const auto& [folder, created_line] : folders)
        if (!make_custom_folder(folder, created_line, reason))
            return false;
    return run_custom_cycle_builder_panel(L"Custom Cycle Builder");
}
