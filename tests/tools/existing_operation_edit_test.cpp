// Existing probing operations opened again through `torvane-host run DOC EXPORT --operation ID`,
// as the host's operation manager opens them: the bundled examples that edit one, a bare OK and
// a Cancel on an operation of every family the examples hold, and the refusals by name. The
// saved document changes in exactly what the user changed, and its program in exactly the words
// that value writes.
#include "document_edits.h"
#include "stored_operations.h"
#include "window_run.h"

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace existing_operation_edit_test {

namespace fs = std::filesystem;
using document_edits::field;
namespace header = document_edits::header;

// Offsets in an operation's record of what every store of it raises: the count of records it
// wrote and its change stamp.
constexpr std::size_t stored_records = 264, change_stamp = 4288;

int operation_id(const Json::Value& entry)
{
    return entry.isMember("record") ? document_edits::record_field(entry, 0) : entry.get("id", 0).asInt();
}

// The document without operation `id`'s record and the records it owns.
Json::Value without_operation(Json::Value document, int id)
{
    Json::Value operations(Json::arrayValue), entities(Json::arrayValue);
    for (const Json::Value& entry : document["operations"])
        if (operation_id(entry) != id)
            operations.append(entry);
    for (const Json::Value& entry : document["entities"])
        if (!entry.isMember("record") || document_edits::record_field(entry, header::owner) != id)
            entities.append(entry);
    document["operations"] = operations;
    document["entities"] = entities;
    return document;
}

// Operation `id`'s record without what every store raises.
std::string record_of(const Json::Value& document, int id)
{
    for (const Json::Value& entry : document["operations"])
        if (operation_id(entry) == id) {
            std::string bytes = document_edits::record(entry);
            document_edits::set_field(bytes, stored_records, 0);
            document_edits::set_field<std::uint64_t>(bytes, change_stamp, 0);
            return bytes;
        }
    return {};
}

// The export the host calls when the user opens the operation: its record's parameter entry.
std::string parameter_entry(const Json::Value& document, int id)
{
    constexpr std::size_t entry = 6024, characters = 20;
    const std::string bytes = record_of(document, id);
    std::string name;
    for (std::size_t i = 0; i < characters && bytes.size() >= entry + 2 * characters && bytes[entry + 2 * i] != 0; ++i)
        name += bytes[entry + 2 * i];
    return name;
}

// Every value that differs between two stored texts, by its path ("2/parameters/Q275/value"),
// as "before -> after" in compact JSON ("none" for a member one of them lacks).
void changes(const Json::Value& before, const Json::Value& after, const std::string& path,
             std::map<std::string, std::string>& found)
{
    if (before.isObject() && after.isObject()) {
        std::vector<std::string> names = before.getMemberNames();
        for (const std::string& name : after.getMemberNames())
            if (!before.isMember(name))
                names.push_back(name);
        for (const std::string& name : names)
            changes(before.get(name, Json::Value()), after.get(name, Json::Value()), path + "/" + name, found);
        return;
    }
    if (before != after) {
        const auto text = [](const Json::Value& value) {
            return value.isNull() ? std::string("none") : stored_operations::written(value);
        };
        found[path.substr(1)] = text(before) + " -> " + text(after);
    }
}

std::map<std::string, std::string> stored_changes(const Json::Value& before, const Json::Value& after, int id)
{
    std::map<std::string, std::string> found;
    changes(stored_operations::parsed(stored_operations::texts(before).at(id)),
            stored_operations::parsed(stored_operations::texts(after).at(id)), "", found);
    return found;
}

std::string replaced(std::string text, const std::vector<std::pair<std::string, std::string>>& words)
{
    for (const auto& [from, to] : words) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
    }
    return text;
}

struct edit_case {
    const char* example;  // a bundled example: the operation of `source` and the user's steps
    const char* source;
    const char* export_name;
    int operation;
    // Texts of the source's program and what each becomes.
    std::vector<std::pair<std::string, std::string>> nc;
    // What changes in the operation's stored data; with none the document saves as the source.
    std::map<std::string, std::string> stored;
    bool all_stored_checked = true;  // false: a geometry picked anew changes what its pick stores too
};

class ExistingOperationEdit : public host_run::folder_test {};

TEST_F(ExistingOperationEdit, EachBundledEditSavesAndPostsExactlyItsChange)
{
    const std::vector<edit_case> cases = {
        {"heidenhain_edit_tolerance.json", "heidenhain_rotation.json", "m_param", 1,
         {{" Q275  =      +20.1 ;", " Q275  =     +20.05 ;"}},
         {{"2/parameters/Q275/value", "20.100000000000001 -> 20.050000000000001"}}},
        {"heidenhain_edit_ok.json", "heidenhain_rotation.json", "m_param", 1, {}, {}},
        {"heidenhain_edit_cancel.json", "heidenhain_rotation.json", "m_param", 1, {}, {}},
        {"heidenhain_edit_bulk.json", "heidenhain_rotation.json", "m_param", 1,
         {{" Q261  =        -5. ;", " Q261  =        +3. ;"}, {" Q261  =       -10. ;", " Q261  =        +3. ;"}},
         // The measuring height is kept as the correction of the feature's height.
         {{"1/geometry/line_geometry/point_1/z_axis_relative", "0.0 -> 8.0"},
          {"1/geometry/line_geometry/point_2/z_axis_relative", "0.0 -> 8.0"},
          {"1/parameters/Q261/value", "-5.0 -> 3.0"},
          {"2/geometry/circle_geometry/center/z_axis_relative", "0.0 -> 13.0"},
          {"2/parameters/Q261/value", "-10.0 -> 3.0"}}},
        {"heidenhain_edit_results.json", "heidenhain_rotation.json", "m_param", 1,
         {{"(VAR diameter_actual", "(VAR x_axis_actual = Q1601 \"Actual: Center X-Axis\")\n(VAR diameter_actual"},
          {"N3 Q1600 = Q153 ; Actual: Diameter\n",
           "N3 Q1601 = Q151 ; Actual: Center X-Axis\nN4 Q1600 = Q153 ; Actual: Diameter\n"}},
         // The result group opened stays open on every cycle.
         {{"1/meas_result/expanded", "false -> true"},
          {"2/meas_result/expanded", "false -> true"},
          {"2/meas_result/variables/x_axis_actual", "none -> \"Q1601\""}}},
        {"heidenhain_edit_geometry.json", "heidenhain_datum.json", "m_geom", 1,
         {{"G0 X55. Y30. Z20.", "G0 X170. Y30. Z25."},
          {" Q321  =       +50. ;", " Q321  =      +150. ;"},
          {" Q262  =       +20. ;", " Q262  =       +50. ;"},
          {" Q261  =       -10. ;", " Q261  =        -5. ;"},
          {" Q260  =       +20. ;", " Q260  =       +25. ;"}},
         {},
         false},
        {"renishaw_edit_overtravel.json", "probing_mill.json", "m_param", 2,
         {{"N10 G65 P9814 D20.\n", "N10 G65 P9814 D20. Q4.\n"}},
         {{"2/parameters/probe_overtravel/enabled", "false -> true"}, {"2/parameters/probe_overtravel/value", "0.0 -> 4.0"}}},
        {"renishaw_edit_tool_setter.json", "renishaw_calibration.json", "m_param_tool_setter", 3,
         {{"N13 G65 P9857 B3. D50. H0.1 T1.", "N13 G65 P9857 B3. D50. H0.15 T1."}},
         {{"1/parameters/tolerance/value", "0.10000000000000001 -> 0.14999999999999999"}}},
    };
    for (const edit_case& c : cases) {
        SCOPED_TRACE(c.example);
        const fs::path root = folder / c.example;
        fs::create_directories(root);
        const Json::Value document = document_edits::scratch_example(c.example, root);
        const Json::Value source = document_edits::scratch_example(c.source, root);
        const host_run::host_output ran =
            window_run::run(root, c.example, document, document["script"], c.export_name, root / "shared",
                            "--operation " + std::to_string(c.operation));
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.out, host_run::run_answer(c.export_name));
        EXPECT_EQ(ran.err, "");
        const Json::Value saved = window_run::stored_sections(host_run::read_json(root / "OUT.json"), root);
        const Json::Value before = window_run::stored_sections(source, root);
        document_edits::save(source, root / c.source);
        const std::string program = window_run::program(root, c.source, "OUT.json");
        EXPECT_EQ(window_run::program(root, "OUT.json", "OUT.json"), replaced(program, c.nc));
        if (c.nc.empty()) {
            EXPECT_EQ(saved, before);
            continue;
        }
        // Only the edited operation changed, and in its record only what every store raises.
        EXPECT_EQ(without_operation(saved, c.operation), without_operation(before, c.operation));
        EXPECT_EQ(record_of(saved, c.operation), record_of(before, c.operation));
        if (c.all_stored_checked) {
            EXPECT_EQ(stored_changes(before, saved, c.operation), c.stored);
        }
    }
}

// The first probing operation of an example of every family, opened through its record's own
// export and closed with OK alone or with Cancel: the document saves as it was. An operation
// stored in an earlier version's form is written in the current form by the OK and posts as
// before.
TEST_F(ExistingOperationEdit, ABareOkOrCancelOnAnOperationOfEveryFamilyLeavesIt)
{
    const std::vector<std::pair<const char*, int>> operations = {
        {"heidenhain_rotation.json", 1},       {"probing_mill.json", 2},
        {"probing_mill_turn.json", 2},         {"renishaw_surface.json", 2},
        {"renishaw_calibration.json", 2},      {"renishaw_calibration.json", 3},
        {"renishaw_lathe_fanuc.json", 1},      {"siemens_hole.json", 1},
        {"blum_fanuc.json", 1},                {"dmg_mori_fanuc.json", 1},
        {"dmg_mori_heidenhain.json", 1},       {"marposs_fanuc_lathe.json", 1},
        {"makino_bore_web.json", 1},           {"millplus_datum_inspection.json", 1},
        {"okuma_osp.json", 1},                 {"kinetic_control_web_point.json", 1},
        {"roeders_rms6.json", 1},              {"shop_control_point.json", 2},
        {"toolpath_cells_toolpath.json", 2},   {"legacy_heidenhain.json", 1},
    };
    for (const auto& [example, id] : operations) {
        const fs::path root = folder / (std::string(example) + "-" + std::to_string(id));
        fs::create_directories(root);
        const Json::Value document = document_edits::scratch_example(example, root);
        const std::string entry = parameter_entry(document, id);
        for (const int button : {4, 2}) {
            SCOPED_TRACE(std::string(example) + " " + entry + (button == 4 ? ", OK" : ", Cancel"));
            Json::Value steps(Json::arrayValue);
            Json::Value click(Json::objectValue);
            click["kind"] = "click";
            click["control"] = button;
            steps.append(click);
            const host_run::host_output ran =
                window_run::run(root, example, document, steps, entry, root / "shared", "--operation " + std::to_string(id));
            ASSERT_EQ(ran.exit_code, 0) << ran.err;
            EXPECT_EQ(ran.out, host_run::run_answer(entry));
            EXPECT_EQ(ran.err, "");
            const Json::Value saved = window_run::stored_sections(host_run::read_json(root / "OUT.json"), root);
            if (std::string(example) != "legacy_heidenhain.json" || button == 2) {
                EXPECT_EQ(saved, window_run::stored_sections(document, root));
                continue;
            }
            EXPECT_NE(saved, window_run::stored_sections(document, root));
            EXPECT_EQ(window_run::program(root, "OUT.json", "OUT.json"), window_run::program(root, example, "OUT.json"));
        }
    }
}

// What `run ... --operation` refuses, by name, with nothing saved: an id the document does not
// list, an operation of the host's own, an id that is none, and the edit exports without an
// operation. The geometry exports of the other kinds do nothing and return 0.
TEST_F(ExistingOperationEdit, TheRefusalsNameWhatIsRefused)
{
    const Json::Value document = document_edits::scratch_example("probing_mill.json", folder);
    document_edits::save(document, folder / "probing_mill.json");
    const std::string host = "cd '" + folder.string() + "' && TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() +
                             "' '" + torvane_test::bin_dir() + "/torvane-host' run probing_mill.json ";
    const struct {
        std::string arguments;
        int exit_code;
        std::string err;
    } refused[] = {
        {"m_param --operation 9", 1, "torvane-host: run: the document lists no operation 9\n"},
        {"m_param --operation 1", 1,
         "torvane-host: run: operation 1 is not an operation of the add-in (type 1, add-in file '')\n"},
        {"m_geom --operation 0", 2, "torvane-host: run: --operation ID must be an operation id above 0, not '0'\n"},
        {"m_param --operation 2x", 2, "torvane-host: run: --operation ID must be an operation id above 0, not '2x'\n"},
        {"m_param", 2, "torvane-host: run: m_param edits the host's current operation: name it with --operation ID\n"},
        {"m_geom_tool_setter", 2,
         "torvane-host: run: m_geom_tool_setter edits the host's current operation: name it with --operation ID\n"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.arguments);
        const host_run::host_output ran = host_run::run_captured(host + c.arguments + " --save OUT.json", folder);
        EXPECT_EQ(ran.exit_code, c.exit_code);
        EXPECT_EQ(ran.out, "");
        EXPECT_EQ(ran.err, c.err);
        EXPECT_FALSE(fs::exists(folder / "OUT.json"));
    }
    for (const char* export_name : {"m_geom_surface", "m_geom_calibration", "m_geom_tool_setter"}) {
        SCOPED_TRACE(export_name);
        const host_run::host_output ran =
            host_run::run_captured(host + export_name + " --operation 2 --save OUT.json", folder);
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.out, host_run::run_answer(export_name));
        EXPECT_EQ(window_run::stored_sections(host_run::read_json(folder / "OUT.json"), folder),
                  window_run::stored_sections(document, folder));
        fs::remove(folder / "OUT.json");
    }
}

}  // namespace existing_operation_edit_test
