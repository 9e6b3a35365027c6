#include "commands/test_entry.h"

#include "app/application.h"
#include "cam/entity_ref.h"
#include "cam/operation_groups.h"
#include "commands/export_guard.h"
#include "operations/probing_operation.h"
#include "operations/test_copy.h"
#include "probing/json_text.h"
#include "probing/output/toolpath.h"
#include "probing/registry.h"
#include "utility/debug_log.h"
#include "utility/files.h"
#include "utility/format.h"
#include "utility/json.h"
#include "utility/text.h"
#include "utility/text_file.h"
#include "utility/whole_file.h"

#include <json/value.h>
#include <json/writer.h>

#include <windows.h>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Clears the application's silent flag when the call ends, however it ends.
struct silent_call {
    explicit silent_call(ProbingApplication& app) : app_(app) { app_.silent = true; }
    ~silent_call() { app_.silent = false; }
    ProbingApplication& app_;
};

// `step` follows the status a failure at this point gives, for the exception guard.
int test_operation_json(const char* path, unsigned char* flags, int& step)
{
    flags[0] = 0;
    step = 1;
    std::string file_text;
    if (const std::wstring refusal = utility::read_text_file(utility::to_wstring(path, CP_UTF8), file_text);
        !refusal.empty()) {
        utility::write_log(utility::format(L"test_operation_json() - The test copy %s is not read: %s\n",
                                           utility::to_wstring(path, CP_UTF8), refusal));
        return 1;
    }
    const std::vector<char> bytes(file_text.begin(), file_text.end());

    // The old object goes first: its destructor clears the log path the new one sets.
    destroy_application();
    ProbingApplication& app = install_application();
    const silent_call silent(app);
    step = 2;
    app.settings.files.clear();
    if (!app.settings.read_test_json(bytes))
        return 2;
    step = 3;
    if (!probing::create_cnc_definition(app.settings, app.controller))
        return 3;
    app.operation_manager.refresh(false);
    app.variables.renumber();
    app.labels.reset(app.settings.restart_id_min, app.settings.restart_id_max);

    step = 4;
    // The copy's operation keeps the id its post gave it, and its labels and jumps the positions.
    Json::Value root;
    probing::parse_json_text(bytes, root);
    const Json::Value& id = utility::json_member(root, "operation_id");
    probing::operation op(-1);
    if (id.isInt())
        op.id = id.asInt();
    std::map<int, int> positions;
    const Json::Value& stored = utility::json_member(root, "operation_positions");
    for (const std::string& key : stored.isObject() ? stored.getMemberNames() : std::vector<std::string>{})
        if (const int number = std::atoi(key.c_str()); stored[key].isInt() && key == std::to_string(number))
            positions[number] = stored[key].asInt();
    // An older copy stores its own position alone.
    if (const Json::Value& own = utility::json_member(root, "operation_position"); own.isInt())
        positions.emplace(op.id, own.asInt());
    const probing::cam::replayed_position replayed(std::move(positions));
    const probing::cam::replayed_entities stored_entities;
    std::string expected_toolpath;
    std::string expected_nc;
    if (!op.load_test_data(bytes, expected_toolpath, expected_nc))
        return 4;
    step = 5;
    // A cycle this document cannot build (the plane it was made on is not in it) gives no
    // toolpath to compare: named, not taken for a changed one.
    for (const auto& [cut, cycle] : op.cycles)
        if (!cycle->output_refusal.empty()) {
            utility::write_log(utility::format(L"test_operation_json() - The cycle '%s' builds no toolpath: %s\n",
                                               cycle->display_name(), cycle->output_refusal));
            return 5;
        }
    toolpath path_now;
    if (!op.build_toolpath(path_now))
        return 5;
    const std::string nc_now = probing::cycles_nc_text(op);

    step = 6;
    Json::Value output;
    path_now.to_json(output["probing_toolpath"]);
    output["probing_nc_output"] = nc_now;
    std::ostringstream text;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Json::StyledStreamWriter("\t").write(text, output);  // right margin 74, final line feed
#pragma GCC diagnostic pop
    // Written whole: an output that cannot be written leaves the old one and is not made.
    const std::string output_path = std::string(path) + "_output";
    if (!utility::write_whole_file(utility::path_text(output_path), text.str(), utility::disk_sync::forced,
                                  L"ProbingTest_TestOperationJson"))
        return 6;

    const std::vector<char> toolpath_now = probing::compact_json_text(output["probing_toolpath"]);
    flags[0] = 1;
    flags[1] = std::string(toolpath_now.begin(), toolpath_now.end()) == expected_toolpath ? 1 : 0;
    flags[2] = nc_now == expected_nc ? 1 : 0;
    return 0;
}

}  // namespace

int ProbingTest_TestOperationJson(const char* path, unsigned char* flags)
{
    if (path == nullptr || flags == nullptr)
        return 7;
    int step = 1;
    const int status = guarded_export("ProbingTest_TestOperationJson", -1,
                                      [&] { return test_operation_json(path, flags, step); });
    return status < 0 ? step : status;
}
