#include "probing/cycle_defaults.h"

#include "app/application.h"
#include "utility/debug_log.h"
#include "utility/files.h"
#include "app/folders.h"
#include "utility/format.h"
#include "utility/json.h"
#include "app/message_box.h"
#include "app/translator.h"
#include "utility/text.h"
#include "probing/cnc_definition/base.h"
#include "probing/cycle_json.h"
#include "probing/probe_cycle.h"

#include <json/value.h>
#include <windows.h>

#include <filesystem>

namespace probing {

namespace {

// The path, or empty (with a trace line when the shared directory is not set).
std::wstring usable_path(const wchar_t* trace)
{
    if (probing_app() == nullptr || !probing_app()->controller)
        return {};
    const std::wstring path = cycle_defaults_path();
    if (path.empty())
        utility::write_log(trace);
    return path;
}

}  // namespace

std::wstring cycle_defaults_path()
{
    const std::wstring shared = shared_directory();
    const ProbingApplication* app = probing_app();
    if (shared.empty() || app == nullptr || !app->controller)
        return {};
    return join_path(shared, {L"defaults", app->controller->id + L".json"});
}

void save_cycle_defaults(const probe_cycle* cycle)
{
    if (!cycle)
        return;
    const std::wstring path = usable_path(L"save_cycle_defaults - No shared directory!\n");
    if (path.empty())
        return;
    const std::filesystem::path folder = utility::file_system_path(path).parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::filesystem::filesystem_error("create_directories", folder, error);
    Json::Value root;
    utility::read_json_file(path, root);
    if (!root.isObject())
        root = Json::Value(Json::objectValue);
    Json::Value& entry = root["cycles"][utility::wstring_to_string(cycle->id, CP_UTF8)];
    entry = Json::Value(Json::objectValue);
    if (cycle->tool_list_shown)
        entry["tool_list"]["expanded"] = cycle->tool_list_expanded;
    for (const auto& parameter : cycle->parameters) {
        Json::Value object(Json::objectValue);
        if (parameter->saved_as_default) {
            const bool converted = utility::variant_to_json(object["value"], parameter->value);
            if (converted && parameter->optional)
                object["enabled"] = parameter->enabled;
        }
        object["saved_as_default"] = parameter->saved_as_default;
        entry["parameters"][utility::wstring_to_string(parameter->key, CP_UTF8)] = object;
    }
    if (!utility::write_json_file(path, root))
        message_box(L"Torvane Probing", utility::format(translate_format(L"Unable to save the cycle defaults '%s'"), path));
}

void load_cycle_defaults(probe_cycle* cycle)
{
    if (!cycle)
        return;
    const std::wstring path = usable_path(L"load_cycle_defaults - No shared directory!\n");
    if (path.empty())
        return;
    Json::Value root;
    if (!utility::read_json_file(path, root) || !root.isObject() || !root["cycles"].isObject())
        return;
    const std::string id = utility::wstring_to_string(cycle->id, CP_UTF8);
    if (!root["cycles"].isMember(id))
        return;
    // A default its parameter does not admit is not taken, and stops no output: only stored
    // operation data does.
    const std::wstring refusal = cycle->output_refusal;
    read_cycle_json(root["cycles"][id], cycle);
    cycle->output_refusal = refusal;
}

}  // namespace probing
