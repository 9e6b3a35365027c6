#include "operations/test_copy.h"

#include "app/application.h"
#include "app/message_box.h"
#include "app/preferences.h"
#include "app/translator.h"
#include "cam/entity_ref.h"
#include "cam/operation_groups.h"
#include "operations/output/output_generation.h"
#include "operations/probing_operation.h"
#include "probing/json_text.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/result_without_variable.h"
#include "probing/tool_json.h"
#include "utility/debug_log.h"
#include "utility/format.h"
#include "utility/text.h"
#include "utility/whole_file.h"

#include <torvane/machine_groups.h>

#include <json/value.h>
#include <windows.h>

#include <optional>
#include <string_view>

namespace probing {

namespace {

std::string utf8(const std::wstring& text) { return utility::wstring_to_string(text, CP_UTF8); }

std::wstring nc_file_name(int operation_id)
{
    wchar_t folder[nc_file_buffer_length] = {};
    wchar_t name[nc_file_buffer_length] = {};
    NCFile(operation_id, folder, name);
    return name;
}

// The operation as a replay of its copy rebuilds it: read from the stored text, with the
// operation's tool, its cycles prepared without the loaded hook. Building its toolpath and NC
// text then changes none of the operation's own cycles.
bool read_copied_operation(const operation& op, const std::vector<char>& data, operation& copy)
{
    const cam::EntityLookupScope lookups;
    if (!copy.read_cycles_and_values(data))
        return false;
    copy.cam_operation::SetTool(op.tool);
    copy.prepare_cycles(false);
    return true;
}

// Each result the data stores without a variable holds the one the operation's result holds,
// as the program gives it.
void store_program_variables(const operation& op, Json::Value& root)
{
    for (const auto& [cut, cycle] : op.cycles) {
        Json::Value& variables = root[std::to_string(cut)]["meas_result"]["variables"];
        if (!cycle || !variables.isObject())
            continue;
        for (const std::string& key : variables.getMemberNames()) {
            const auto result = cycle->find_measurement_result(utility::to_wstring(key, CP_UTF8));
            if (result && result->has_text_value() && variables[key] == "")
                variables[key] = utf8(result->value.to_wstring());
        }
    }
}

// The positions the post gives the operation and each operation its cycles' branches and goto
// options jump to, by id: the replay names them as the post did.
Json::Value operation_positions(const operation& op)
{
    Json::Value positions(Json::objectValue);
    positions[std::to_string(op.id)] = cam::OperationPosition(op.id);
    for (const auto& [cut, cycle] : op.cycles)
        for (int condition = 0; cycle && condition < cycle::validation_condition_count; ++condition)
            if (const cycle::validation_entry& entry = block_of(*cycle, condition).entries[condition];
                entry.action == cycle::goto_operation_action)
                positions[std::to_string(entry.goto_id)] = cam::OperationPosition(entry.goto_id);
    return positions;
}

// The object of the operation data with the tool, the settings, the toolpath, the NC text,
// the comment and the NC file name. Data that is no JSON object gives no copy, and a copy that
// cannot be written is named in a box, the old copy kept, and false. The copy is made on an operation of its own, and
// the program gets back the label pool and the variable registry it had: a copy changes nothing it copies.
bool write_test_copy(operation& op, const std::vector<char>& data, bool loading)
{
    const std::wstring copy_path = test_copy_path(op.id, op.comment);
    if (copy_path.empty()) {
        utility::write_log(L"operation::write_test_copy() - No post folder, no test copy written\n");
        return true;
    }
    Json::Value root;
    if (!parse_json_text(data, root) || !root.isObject())
        return true;
    store_program_variables(op, root);
    const std::vector<char> copied = compact_json_text(root);
    ProbingApplication* app = probing_app();
    const std::optional<VariableRegistry> program_variables =
        app ? std::optional<VariableRegistry>(app->variables) : std::nullopt;
    const std::optional<label_pool> program_labels = app ? std::optional<label_pool>(app->labels) : std::nullopt;
    op.tool.to_json(root[op.tool.tag]);
    if (app) {
        app->settings.write_test_json(root[app->settings.name]);
        // The copy's results get their variables as a replay's do, whatever loads around it.
        app->variables = program_variables->settled();
    }
    operation copy(op.id);
    if (read_copied_operation(op, copied, copy)) {
        toolpath path;
        if (copy.build_toolpath(path))
            path.to_json(root["probing_toolpath"]);
        if (loading && app) {
            app->variables.renumber();
            app->labels.reset(app->settings.restart_id_min, app->settings.restart_id_max);
        }
        root["probing_nc_output"] = cycles_nc_text(copy);
    }
    if (app) {
        app->variables = *program_variables;
        app->labels = *program_labels;
    }
    root["operation_id"] = op.id;
    root["operation_positions"] = operation_positions(op);
    root["operation_comment"] = utf8(op.comment);
    root["file_name"] = utf8(nc_file_name(op.id));
    const std::vector<char> text = compact_json_text(root);
    // The copy is written whole: one that cannot be written leaves the old copy and is named.
    if (utility::write_whole_json_file(copy_path, std::string_view(text.data(), text.size()),
                                       L"operation::write_test_copy()"))
        return true;
    message_box(L"Torvane Probing",
                utility::format(translate_format(L"The test copy %s cannot be written"), copy_path) + cut_file_note(copy_path));
    return false;
}

}  // namespace

std::wstring sanitize_file_name(const std::wstring& text)
{
    std::wstring result;
    for (const wchar_t c : text) {
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        if (!control && std::wstring_view(L"<>:\"/\\|?*").find(c) == std::wstring_view::npos)
            result += c;
    }
    return result;
}

std::wstring test_copy_path(int operation_id, const std::wstring& comment)
{
    const std::wstring prefix = PostProcPrefix();
    if (prefix.empty())
        return {};
    return prefix + sanitize_file_name(nc_file_name(operation_id)) + L"_" + std::to_wstring(operation_id) + L"_" +
           sanitize_file_name(comment) + L".json";
}

std::string cycles_nc_text(operation& op)
{
    const ProbingApplication* app = probing_app();
    probe_nci_writer writer;
    writer.open(-1, -1, -1, app && app->mill_turn, true, true);
    for (const auto& [cut, cycle] : op.cycles) {
        // A cycle whose stored data is refused, or whose result has no variable, writes no NC
        // here either.
        if (!cycle || !cycle->output_refusal.empty() || !result_without_variable(*cycle).empty())
            continue;
        // A cycle whose text would hold a non-finite number, or a coordinate past the range, leaves none.
        const std::size_t before = writer.nc_text.size();
        writer.number_formats.refused_non_finite = false;
        writer.refused_coordinate.reset();
        cycle->on_output_after_coordinates(writer, false, false);
        if (writer.number_formats.refused_non_finite || writer.refused_coordinate)
            writer.nc_text.resize(before);
    }
    writer.close();
    return utf8(writer.nc_text);
}

void write_test_copy_on_save(operation& op, const std::vector<char>& data)
{
    if (preferences::generate_test_files)
        write_test_copy(op, data, false);
}

void write_test_copy_on_load(operation& op, const std::vector<char>& data)
{
    ProbingApplication* app = probing_app();
    if (!preferences::generate_test_files || !app || !app->posting_refresh || !op.IsSelected())
        return;
    if (app->variables.loading())
        op.waiting_test_copy = data;
    else if (!write_test_copy(op, data, true))
        app->test_copy_failed = true;
}

void write_waiting_test_copy(operation& op)
{
    if (op.waiting_test_copy.empty())
        return;
    const std::vector<char> data = std::move(op.waiting_test_copy);
    op.waiting_test_copy.clear();
    write_test_copy_on_load(op, data);
}

bool operation::load_test_data(const std::vector<char>& data, std::string& toolpath_text, std::string& nc_text)
{
    if (!read_cycles_and_values(data))
        return false;
    // A stored value the cycle does not take fails the replay by name, not by a different NC.
    for (const auto& [cut, cycle] : cycles)
        if (!cycle->output_refusal.empty()) {
            utility::write_log(utility::format(L"operation::load_test_data() - The cycle '%s' is refused: %s\n",
                                               cycle->display_name(), cycle->output_refusal));
            return false;
        }
    probing_cam_tool stored;
    if (!load_tool_json(data, stored))
        return false;
    SetTool(stored);
    prepare_cycles(false);
    Json::Value root;
    parse_json_text(data, root);
    if (root.isObject() && root.isMember("probing_toolpath")) {
        const std::vector<char> text = compact_json_text(root["probing_toolpath"]);
        toolpath_text.assign(text.begin(), text.end());
    }
    if (root.isObject() && root["probing_nc_output"].isString())
        nc_text = root["probing_nc_output"].asString();
    return true;
}

}  // namespace probing
