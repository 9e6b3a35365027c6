#include "probing/cycle_defaults.h"

#include "app/application.h"
#include "utility/debug_log.h"
#include "utility/file_state.h"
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

#include <string>
#include <vector>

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

// The whole defaults file in `root` (empty when there is none); the reason it cannot be read
// as a whole, whose entries a save would lose, otherwise.
std::wstring read_whole_defaults(const std::wstring& path, Json::Value& root)
{
    if (std::wstring refusal = utility::read_whole_json_object(path, root); !refusal.empty())
        return refusal;
    if (const Json::Value& cycles = root["cycles"]; !cycles.isObject() && !cycles.isNull())
        return L"its member \"cycles\" is not an object";
    return {};
}

// The defaults of one cycle that were not taken, once for each state of the file; nothing
// while the application object is silent.
void report_refused_defaults(const std::wstring& path, const probe_cycle& cycle,
                             const std::vector<stored_refusal>& refused)
{
    if (const ProbingApplication* app = probing_app(); app && app->silent)
        return;
    const std::wstring text = utility::format(translate_format(L"The cycle defaults of '%s' in %s are not taken: %s"),
                                              cycle.id, path, refused.front().reason);
    if (utility::is_new_file_state(path, text, cycle.id))
        message_box(L"Torvane Probing", text);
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
    // A file that does not read as a whole keeps every byte: a save would lose its other entries.
    if (const std::wstring refusal = read_whole_defaults(path, root); !refusal.empty()) {
        message_box(L"Torvane Probing",
                    utility::format(translate_format(L"The cycle defaults file %s is not saved over: %s"), path, refusal));
        return;
    }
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
        message_box(L"Torvane Probing",
                    utility::format(translate_format(L"Unable to save the cycle defaults '%s'"), path) + cut_file_note(path));
}

void load_cycle_defaults(probe_cycle* cycle)
{
    if (!cycle)
        return;
    const std::wstring path = usable_path(L"load_cycle_defaults - No shared directory!\n");
    if (path.empty())
        return;
    cycle->refused_defaults.clear();
    Json::Value root;
    // A file that does not read as a whole leaves the built-in defaults, traced once for each
    // state of it (a save names it in its box).
    if (const std::wstring refusal = read_whole_defaults(path, root); !refusal.empty()) {
        if (utility::is_new_file_state(path, refusal, L"load"))
            utility::write_log(utility::format(L"load_cycle_defaults - The cycle defaults file %s is not taken: %s, "
                                               L"the built-in defaults kept\n",
                                               path, refusal));
        return;
    }
    if (!root["cycles"].isObject())
        return;
    const std::string id = utility::wstring_to_string(cycle->id, CP_UTF8);
    if (!root["cycles"].isMember(id))
        return;
    // A default the cycle does not take is named; where a post would use it in place of a
    // member the stored data leaves out, it stops that cycle's output.
    std::vector<stored_refusal> refused;
    read_cycle_defaults_json(root["cycles"][id], cycle, refused);
    if (refused.empty())
        return;
    report_refused_defaults(path, *cycle, refused);
    for (stored_refusal& refusal : refused)
        if (refusal.member != "saved_as_default")
            cycle->refused_defaults.push_back(std::move(refusal));
}

}  // namespace probing
