// Every row of every old control's cycle map, through torvane-host post of old documents built
// from the bundled examples: the example's first probing operation holds one old data file per
// row, each old position given a value its current parameter takes (set apart from its
// default where it can be), and the old validation actions Stop and GotoEnd, which switch the
// current validation on (a cycle without validation names them at load). A row converts whole when its cycle posts what the same values
// under the current keys post; a value its current cycle has no parameter for is named by one
// box at load for the operation and its row converts without it; a row whose id no current cycle
// of the machine bears is refused by name and writes no NC, and the post fails. Switched off
// ("Active": false), a value of no current parameter holds nothing and no box names it. A
// position whose parameter the current cycle has switched off (switchable, off by default) and
// whose old entry stores no switch asks for nothing at 0 and at its default: it posts as that
// parameter switched off, and any other value posts as it switched on. Every
// row is also loaded in the test's own process, where each parameter must hold the value its old
// position gave.
#include "app/app_fixture.h"
#include "host_run.h"
#include "legacy/legacy_conversion.h"
#include "legacy/legacy_map_rows.h"
#include "legacy_documents.h"
#include "operations/probing_operation.h"
#include "probing/cnc_definition/base.h"
#include "probing/probe_cycle.h"
#include "probing/registry.h"
#include "stored_operations.h"
#include "support/test_paths.h"
#include "utility/format.h"
#include "utility/text.h"

#include <torvane/document.h>

#include <gtest/gtest.h>

#include <json/value.h>
#include <json/writer.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace legacy_cycle_rows_test {

namespace fs = std::filesystem;
using legacy_test::map_row;

// A value the rows give every old position whose key the current cycle has no parameter for.
constexpr double lost_value = 3.5;

// An old control's map and the bundled example whose machine runs its current cycles.
struct family {
    const char* example;
    const char* control;
    std::vector<map_row> rows;
    // The first old value of a row the current cycle has no parameter for: its position and key.
    std::map<std::string, std::pair<int, std::string>> lost;
    // Rows whose id no current cycle of the machine bears, with why.
    std::map<std::string, std::string> unknown;
    // Rows whose current cycles take their touches from the picked feature, which old data does
    // not hold, so that their operation does not regenerate: loaded only, never posted.
    std::set<std::string> unposted;
    // The setpoints a datum's current cycle is given at 0 to set its old work offset.
    std::map<std::string, std::vector<std::string>> switched_on;
    // Rows whose old corner numbers 8 above the current one.
    std::set<std::string> corner_renumbered;
    // Rows whose current cycle takes the old setpoint of its measured axis alone: their axis
    // stays at its default X, so that the old Y setpoint is the lost value.
    std::set<std::string> axis_kept;
    // The old positions of the posted rows whose parameter the current cycle has switched off.
    int unswitched = 0;
};

std::vector<map_row> only(const std::vector<map_row>& rows, const std::string& old_id)
{
    std::vector<map_row> kept;
    for (const map_row& row : rows)
        if (row.old_id == old_id)
            kept.push_back(row);
    return kept;
}

const std::vector<family>& families()
{
    const std::pair<int, std::string> print_data_14{14, "print_data"};
    const std::pair<int, std::string> print_data_16{16, "print_data"};
    const std::vector<std::string> xy = {"datum_setpoint_x", "datum_setpoint_y"};
    const std::vector<std::string> one = {"datum_setpoint"};
    static const std::vector<family> all = {
        {"heidenhain_datum.json",
         "Heidenhain",
         legacy_test::heidenhain_rows,
         {},
         {{"TCH PROBE 480", "the control 'Heidenhain TNC640' has no cycle 'TCH_PROBE_480'"},
          {"CYCLE 393 DMG", "the control 'Heidenhain TNC640' has no extension 'DMG_Mori'"}},
         {"TCH PROBE 401", "TCH PROBE 416", "TCH PROBE 418", "TCH PROBE 430"},
         {},
         {},
         {}},
        {"dmg_mori_heidenhain.json", "Heidenhain", only(legacy_test::heidenhain_rows, "CYCLE 393 DMG"), {}, {}, {}, {}, {}, {}},
        {"okuma_osp.json",
         "Okuma_Renishaw",
         legacy_test::okuma_rows,
         {{"Workalign_InsideWidth", {10, "probe_overtravel"}}},
         {},
         {},
         {},
         {},
         {},
         14},
        {"siemens_hole.json", "Siemens", legacy_test::siemens_rows, {}, {}, {}, {}, {}, {}},
        {"blum_fanuc.json",
         "Fanuc_Blum",
         legacy_test::blum_rows,
         {{"Cycle002", {13, "datum_setpoint_z"}},
          {"Cycle022", {7, "meas_height"}},
          {"Cycle003", {10, "datum_setpoint_y"}},
          {"Cycle004", {10, "datum_setpoint_y"}},
          {"Cycle007", {12, "print_data"}},
          {"Cycle008", {7, "meas_height"}},
          {"Cycle023", {7, "meas_height"}},
          {"Cycle009", print_data_14},
          {"Cycle010", print_data_14},
          {"Cycle011", print_data_14},
          {"Cycle012", print_data_14},
          {"Cycle2080", print_data_16},
          {"Cycle2100", print_data_16}},
         {},
         {},
         {},
         {"Cycle002", "Cycle008"},
         {"Cycle003", "Cycle004"},
         26},
        {"renishaw_features.json", "Fanuc_Renishaw", legacy_test::renishaw_rows, {}, {}, {}, {}, {}, {}, 94},
        {"makino_bore_web.json",
         "Makino",
         legacy_test::makino_rows,
         {{"Cycle_2000", {11, "lower_tolerance"}}},
         {},
         {},
         {{"Cycle_1030", one},
          {"Cycle_1040", one},
          {"Cycle_1050", xy},
          {"Cycle_1060", xy},
          {"Cycle_1070", xy},
          {"Cycle_1090", xy},
          {"Cycle_1080", xy},
          {"Cycle_1100", xy},
          {"Cycle_1130", one}},
         {},
         {}},
    };
    return all;
}

Json::Value json_of(const utility::variant& value)
{
    if (value.is_int())
        return value.to_int();
    if (value.is_double())
        return value.to_double();
    return utility::to_utf8(value.to_wstring());
}

bool same_value(const Json::Value& a, const Json::Value& b)
{
    return a.isNumeric() && b.isNumeric() ? a.asDouble() == b.asDouble() : a == b;
}

// A value the parameter takes for the old position: the next of its options, else a sound
// height, size or distance, else its default moved by the position (by one for an integer);
// its default where the parameter takes none of those.
Json::Value value_for(const probing::cycle::parameter& parameter, const std::string& key, int position)
{
    const auto holds = [&](const char* part) { return key.find(part) != std::string::npos; };
    const utility::variant& current = parameter.value;
    if (!parameter.options.empty()) {
        for (std::size_t i = 0; i < parameter.options.size(); ++i)
            if (parameter.options[i].value == current) {
                const utility::variant& next = parameter.options[(i + 1) % parameter.options.size()].value;
                if (parameter.is_allowed(next))
                    return json_of(next);
            }
        return json_of(current);
    }
    utility::variant value;
    if (key == "clearance_height" || key == "Q260")
        value = 20.0;
    else if (key == "meas_height" || key == "z_axis_corner" || key == "Q261")
        value = -5.0;
    else if (holds("diameter") || holds("width") || holds("height") || key == "Q262" || key == "Q282" ||
             key == "Q283" || key == "Q311")
        value = 20.0;
    else if (holds("safety") || holds("meas_path") || key == "Q320")
        value = 2.0;
    else if (holds("upper") || key == "Q275" || key == "Q277" || key == "Q284" || key == "Q286" || key == "Q288")
        value = 100.0 + position;  // the upper end of a band
    else if (current.is_int())
        value = current.to_int() + 1;
    else if (current.is_double())
        value = current.to_double() + position;
    else if (current.is_string())
        value = current.to_wstring() + L"7";
    if (current.is_int() && value.is_double())
        value = static_cast<int>(value.to_double());
    return parameter.is_allowed(value) ? json_of(value) : json_of(current);
}

// One row made ready: its old data file with the lost values given and switched off, and the
// current cycle member holding the same values.
struct prepared_row {
    std::string old_id;
    std::string given;
    std::string switched_off;
    // The positions of parameters the current cycle has switched off (switchable, off by
    // default) at 0 and at the parameter's default, with no switch stored, the lost values
    // switched off; the current cycle holding them switched off.
    std::string at_zero;
    std::string at_default;
    Json::Value current_off;
    int unswitched = 0;  // how many such positions the row has
    Json::Value current;
    std::map<std::string, Json::Value> values;  // by current key
    std::vector<std::pair<int, std::string>> lost;
    std::wstring name;  // the name the boxes give the cycle
    bool unknown = false;
    // The current cycle offers no validation, so that the old actions are named at load.
    bool actions_unused = false;
    // The current cycle's id and its controller's, and the given values of the parameters it has
    // switched off, by current key: what a user's saved defaults may hold.
    std::string cycle_id;
    std::string controller;
    std::map<std::string, Json::Value> off_values;
};

class LegacyCycleRows : public AppFixture {
protected:
    // The rows of the family, their values chosen for the current cycles of its example.
    std::vector<prepared_row> prepare(const family& f)
    {
        destroy_application();
        host::load_document(fs::path(torvane_test::source_dir()) / "examples" / f.example);
        win32::set_registry_value(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Vandrel\\Torvane Probing 2026", L"Directory",
                                  (fs::path(torvane_test::bin_dir()) / "data").wstring() + L"/");
        if (!acquire_application(false)) {
            ADD_FAILURE() << f.example << ": the add-in refused the machine group";
            return {};
        }
        std::vector<prepared_row> prepared;
        for (const map_row& row : f.rows)
            prepared.push_back(prepare_row(f, row));
        destroy_application();
        host::reset_document();
        return prepared;
    }

    prepared_row prepare_row(const family& f, const map_row& row)
    {
        prepared_row made;
        made.old_id = row.old_id;
        // The keys of each old position, as the converter gives them a value of that position alone.
        std::map<int, std::vector<std::string>> keys;
        std::string cycle_id, extension;
        for (int position = 1; position <= 25; ++position) {
            Json::Value old;
            old["1"]["CycleHeader"]["ControlName"] = f.control;
            old["1"]["CycleHeader"]["CycleID"] = row.old_id;
            old["1"]["CycleParameters"][position - 1]["Value"] = 1000 + position;
            Json::Value converted;
            EXPECT_TRUE(legacy::convert_legacy_operation(old, converted)) << row.old_id;
            cycle_id = converted["1"]["id"].asString();
            extension = converted["1"]["extension"].asString();
            for (const std::string& key : converted["1"]["converted_from"]["positions"].getMemberNames())
                keys[position].push_back(key);
        }
        EXPECT_EQ(cycle_id, row.new_id);
        std::shared_ptr<probing::probe_cycle> cycle;
        ProbingApplication& app = *probing_app();
        probing::create_cycle(app.controller, cycle, utility::to_wstring(extension, CP_UTF8),
                              utility::to_wstring(cycle_id, CP_UTF8), app.kind);
        made.unknown = !cycle;
        made.name = cycle ? cycle->display_name() : utility::to_wstring(row.old_id, CP_UTF8);
        Json::Value given(Json::arrayValue);
        for (int position = 1; position <= (keys.empty() ? 0 : keys.rbegin()->first); ++position)
            given[position - 1]["Value"] = 0;
        Json::Value switched_off = given;
        std::map<int, Json::Value> defaults;  // by position, of the parameters the cycle has off
        for (const auto& [position, at] : keys) {
            const auto parameter = cycle ? cycle->find_parameter(utility::to_wstring(at.front(), CP_UTF8)) : nullptr;
            if (cycle && !parameter) {
                for (const std::string& key : at)
                    made.lost.emplace_back(position, key);
                given[position - 1]["Value"] = lost_value;
                switched_off[position - 1]["Value"] = lost_value;
                switched_off[position - 1]["Active"] = false;
                continue;
            }
            // A key of two positions takes one value from both.
            const auto taken = made.values.find(at.front());
            const bool axis_kept = parameter && at.front() == "meas_axis_2d" && f.axis_kept.contains(row.old_id);
            const Json::Value value = taken != made.values.end() ? taken->second
                                      : axis_kept                 ? json_of(parameter->value)
                                      : parameter                 ? value_for(*parameter, at.front(), position)
                                                                  : Json::Value(position);
            if (parameter && parameter->optional && !parameter->enabled) {
                defaults[position] = json_of(parameter->value);
                for (const std::string& key : at)
                    made.off_values[key] = value;
            }
            const bool renumbered = at.front() == "corner" && f.corner_renumbered.contains(row.old_id);
            given[position - 1]["Value"] = renumbered ? Json::Value(value.asInt() + 8) : value;
            switched_off[position - 1]["Value"] = given[position - 1]["Value"];
            if (cycle)
                for (const std::string& key : at)
                    made.values[key] = value;
        }
        if (const auto found = f.switched_on.find(row.old_id); found != f.switched_on.end())
            for (const std::string& key : found->second)
                made.values[key] = 0.0;
        std::sort(made.lost.begin(), made.lost.end(),
                  [](const auto& a, const auto& b) { return a.second < b.second; });
        const auto old_file = [&](const Json::Value& parameters) {
            Json::Value file;
            file["CycleHeader"]["ControlName"] = f.control;
            file["CycleHeader"]["CycleID"] = row.old_id;
            file["GeometryObjects"]["PlaneID"] = 1;
            file["CycleParameters"] = parameters;
            file["FunctionObjects"]["ValidateScrapType"] = 1;        // Stop
            file["FunctionObjects"]["ValidateRemachiningType"] = 4;  // GotoEnd
            return Json::writeString(Json::StreamWriterBuilder(), file);
        };
        made.given = old_file(given);
        made.switched_off = old_file(switched_off);
        Json::Value at_zero = switched_off, at_default = switched_off;
        bool nonzero_default = false;
        for (const auto& [position, value] : defaults) {
            at_zero[position - 1]["Value"] = 0;
            at_default[position - 1]["Value"] = value;
            nonzero_default = nonzero_default || !value.isNumeric() || value.asDouble() != 0;
        }
        made.at_zero = old_file(at_zero);
        // Where every default is 0 the zero pass holds the defaults too.
        made.at_default = nonzero_default ? old_file(at_default) : made.at_zero;
        made.unswitched = static_cast<int>(defaults.size());
        made.cycle_id = cycle_id;
        made.controller = utility::to_utf8(app.controller->id);
        made.current["id"] = cycle_id;
        made.current["extension"] = extension;
        made.current["app_type"] = "cycle_probing";
        made.current["plane_id"] = 1;
        // The old actions, which switch the validation on.
        for (const auto& [entry, action] : {std::pair{"Scrap", "Stop"}, std::pair{"ReMachining", "GotoEnd"},
                                            std::pair{"WithinTolerance", "Continue"}}) {
            made.current["validation"][entry]["action"] = action;
            made.current["validation"][entry]["goto_id"] = -1;
        }
        made.current["validation"]["expanded"] = true;
        made.actions_unused = cycle && !cycle->validation_shown;
        for (const auto& [key, value] : made.values) {
            made.current["parameters"][key]["value"] = value;
            made.current["parameters"][key]["enabled"] = true;
        }
        made.current_off = made.current;
        for (const auto& [position, value] : defaults)
            for (const std::string& key : keys[position]) {
                made.current_off["parameters"][key]["value"] = value;
                made.current_off["parameters"][key]["enabled"] = false;
            }
        return made;
    }

    // The operation's current data: each row's member in order, a cycle of no control in place
    // of each refused one (it too writes no NC).
    static std::string current_text(const std::vector<prepared_row>& rows, const std::vector<bool>& refused, bool off)
    {
        Json::Value document;
        for (std::size_t i = 0; i < rows.size(); ++i)
            document[std::to_string(i + 1)] =
                refused[i] ? Json::Value(Json::objectValue) : off ? rows[i].current_off : rows[i].current;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (refused[i])
                document[std::to_string(i + 1)]["id"] = "refused " + rows[i].old_id;
        Json::StreamWriterBuilder compact;
        compact["indentation"] = "";
        return Json::writeString(compact, document) + "\n";
    }

    host_run::host_output post(const fs::path& document, const fs::path& shared)
    {
        const host_run::host_output result = host_run::post_document(document, "", folder, shared);
        fs::remove(document);
        return result;
    }

    // Why the row's cycle writes no NC, as the box says it; empty when it converts.
    static std::wstring reason(const family& f, const prepared_row& row, std::size_t file)
    {
        if (const auto found = f.unknown.find(row.old_id); found != f.unknown.end())
            return utility::format(L"the old data file %d holds it, and %s", static_cast<int>(file),
                                   utility::to_wstring(found->second, CP_UTF8));
        return L"";
    }

    // The old values of no current parameter (where `lost_given`) and the old actions of a cycle
    // without validation, as the box at load names them.
    static std::string not_taken(const std::vector<prepared_row>& rows, bool lost_given)
    {
        std::string named;
        const auto name = [&](const std::wstring& text) { named += (named.empty() ? "" : "; ") + utility::to_utf8(text); };
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::wstring old_id = utility::to_wstring(rows[i].old_id, CP_UTF8);
            for (const auto& [position, key] : rows[i].lost)
                if (lost_given)
                    name(utility::format(L"the old data file %d holds the value 3.5 at position %d of '%s', for the "
                                         L"parameter '%s' this cycle does not have",
                                         static_cast<int>(i + 1), position, old_id, utility::to_wstring(key, CP_UTF8)));
            if (rows[i].actions_unused)
                for (const auto& [action, entry] : {std::pair{L"Stop", L"Scrap"}, std::pair{L"GotoEnd", L"ReMachining"}})
                    name(utility::format(L"the old data file %d holds the action \"%s\" for \"%s\" of '%s', which "
                                         L"this cycle has no validation for",
                                         static_cast<int>(i + 1), action, entry, old_id));
        }
        return named;
    }

    // Which old files a post takes: the lost values given or switched off; or those switched off
    // and the positions of parameters the current cycle has off at 0 or at their default.
    enum class pass { lost_given, lost_switched_off, off_at_zero, off_at_default };

    // The old form posts the program of the current form, the box at load of the values not
    // taken and the refused rows' boxes.
    // `shared`: the posts' shared folder (none: the test's own).
    void expect_posts(const family& f, const std::vector<prepared_row>& rows, pass which, const fs::path& shared = {})
    {
        const bool lost_given = which == pass::lost_given;
        const char* const names[] = {"lost values given", "lost values switched off",
                                     "parameters off at 0", "parameters off at their default"};
        SCOPED_TRACE(names[static_cast<int>(which)]);
        const int id = legacy_documents::first_probing_operation(f.example);
        const std::string operation =
            stored_operations::operation_name(host_run::read_json(fs::path(torvane_test::source_dir()) / "examples" /
                                                                  f.example),
                                              id);
        std::vector<std::string> files;
        std::vector<bool> refused;
        const std::string named = not_taken(rows, lost_given);
        std::string boxes =
            named.empty() ? "" : "Torvane Probing: Old values of the operation '" + operation + "' are not taken: " + named + "\n";
        bool any_refused = false;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            files.push_back(lost_given                      ? rows[i].given
                            : which == pass::off_at_zero    ? rows[i].at_zero
                            : which == pass::off_at_default ? rows[i].at_default
                                                            : rows[i].switched_off);
            const std::wstring why = reason(f, rows[i], i + 1);
            refused.push_back(!why.empty());
            any_refused = any_refused || !why.empty();
            if (!why.empty())
                boxes += "Torvane Probing: The cycle '" + utility::to_utf8(rows[i].name) + "' of the operation '" +
                         operation + "' writes no NC: " + utility::to_utf8(why) +
                         "\ntorvane-host: the call mode 1, OP_Id " + std::to_string(id) + ", Misc " +
                         std::to_string(i + 1) + " writes no NC\n";
        }
        const host_run::host_output old = post(legacy_documents::old_form(f.example, files, folder), shared);
        const host_run::host_output current =
            post(legacy_documents::current_form(
                f.example, current_text(rows, refused, which == pass::off_at_zero || which == pass::off_at_default),
                folder),
                shared);
        EXPECT_EQ(old.exit_code, any_refused ? 1 : 0);
        EXPECT_EQ(old.err, boxes);
        EXPECT_EQ(current.exit_code, old.exit_code) << current.err;
        EXPECT_EQ(old.out, current.out);
    }

    // Loaded here, each row's cycle holds its values and is refused as the box says.
    void expect_loads(const family& f, const std::vector<prepared_row>& rows)
    {
        std::vector<std::string> files;
        for (const prepared_row& row : rows)
            files.push_back(row.given);
        const fs::path document = legacy_documents::old_form(f.example, files, folder);
        host::load_document(document);
        win32::set_registry_value(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Vandrel\\Torvane Probing 2026", L"Directory",
                                  (fs::path(torvane_test::bin_dir()) / "data").wstring() + L"/");
        ASSERT_TRUE(acquire_application(false));
        probing::operation op(legacy_documents::first_probing_operation(f.example));
        ASSERT_TRUE(op.Load());
        ASSERT_EQ(op.cycles.size(), rows.size());
        std::size_t file = 0;
        for (const auto& [cut, cycle] : op.cycles) {
            const prepared_row& row = rows[file++];
            SCOPED_TRACE(row.old_id);
            EXPECT_EQ(cycle->output_refusal, reason(f, row, file));
            for (const auto& [key, value] : row.values) {
                const auto parameter = cycle->find_parameter(utility::to_wstring(key, CP_UTF8));
                ASSERT_TRUE(parameter) << key;
                EXPECT_TRUE(same_value(json_of(parameter->value), value)) << key << " " << value;
            }
        }
        destroy_application();
        host::reset_document();
        fs::remove(document);
    }
};

TEST_F(LegacyCycleRows, EveryRowConvertsWholeOrIsRefusedByName)
{
    for (const family& f : families()) {
        SCOPED_TRACE(f.example);
        const std::vector<prepared_row> rows = prepare(f);
        ASSERT_EQ(rows.size(), f.rows.size());
        bool any_lost = false;
        for (const prepared_row& row : rows) {
            SCOPED_TRACE(row.old_id);
            EXPECT_EQ(row.unknown, f.unknown.contains(row.old_id));
            const auto expected = f.lost.find(row.old_id);
            EXPECT_EQ(row.lost.empty(), expected == f.lost.end());
            if (expected != f.lost.end() && !row.lost.empty()) {
                EXPECT_EQ(row.lost.front(), expected->second);
            }
            any_lost = any_lost || !row.lost.empty();
        }
        expect_loads(f, rows);
        std::vector<prepared_row> posted;
        for (const prepared_row& row : rows)
            if (!f.unposted.contains(row.old_id))
                posted.push_back(row);
        expect_posts(f, posted, pass::lost_given);
        if (any_lost)
            expect_posts(f, posted, pass::lost_switched_off);
        int unswitched = 0;
        bool defaults_apart = false;
        for (const prepared_row& row : posted) {
            unswitched += row.unswitched;
            defaults_apart = defaults_apart || row.at_default != row.at_zero;
        }
        EXPECT_EQ(unswitched, f.unswitched);
        if (unswitched > 0)
            expect_posts(f, posted, pass::off_at_zero);
        if (defaults_apart)
            expect_posts(f, posted, pass::off_at_default);
    }
}

// The rows again under a user's saved cycle defaults (the shared folder's defaults/ file, as
// "save current cycle defaults" writes it) that hold each row's given values of the parameters
// its current cycle has off, switched off and then switched on: the old values convert as given
// and the old 0s ask for nothing, as without them. What an old value asks for is read against the
// cycle as built, never against the user's defaults for new cycles.
TEST_F(LegacyCycleRows, EveryRowConvertsAsGivenWhateverTheUsersSavedDefaultsHold)
{
    for (const family& f : families()) {
        SCOPED_TRACE(f.example);
        const std::vector<prepared_row> rows = prepare(f);
        std::vector<prepared_row> posted;
        for (const prepared_row& row : rows)
            if (!f.unposted.contains(row.old_id))
                posted.push_back(row);
        int unswitched = 0;
        for (const prepared_row& row : posted)
            unswitched += row.unswitched;
        if (unswitched == 0)
            continue;
        for (const bool on : {false, true}) {
            SCOPED_TRACE(on ? "the user's defaults switched on" : "the user's defaults switched off");
            const fs::path shared = folder / (on ? "defaults on" : "defaults off");
            fs::remove_all(shared);
            Json::Value defaults;
            for (const prepared_row& row : posted)
                for (const auto& [key, value] : row.off_values) {
                    defaults[row.controller]["cycles"][row.cycle_id]["parameters"][key]["value"] = value;
                    defaults[row.controller]["cycles"][row.cycle_id]["parameters"][key]["enabled"] = on;
                }
            fs::create_directories(shared / "defaults");
            for (const std::string& controller : defaults.getMemberNames())
                std::ofstream(shared / "defaults" / (controller + ".json"), std::ios::binary)
                    << defaults[controller].toStyledString();
            expect_posts(f, posted, pass::lost_given, shared);
            expect_posts(f, posted, pass::off_at_zero, shared);
        }
    }
}

}  // namespace legacy_cycle_rows_test
