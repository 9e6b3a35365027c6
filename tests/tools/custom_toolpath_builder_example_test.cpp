// torvane-host run on the bundled custom toolpath builder example: its script adds two
// parameters to a custom-geometry cycle, edits its action rules through the Custom Actions page,
// its geometry lists and settings through the Custom Toolpath Settings page and its toolpath
// groups through the Custom Toolpath Moves page as a user does, then copies the groups into a
// second cycle, in the test's own shared folder.
#include "builder_run.h"
#include "host_run.h"
#include "script_steps.h"
#include "support/test_paths.h"

#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"
#include "probing/geometry/circle.h"
#include "probing/geometry/custom_geometry.h"
#include "probing/geometry/point.h"

#include <gtest/gtest.h>

#include <json/reader.h>
#include <json/value.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace custom_toolpath_builder_example_test {

using script_steps::on_control;

// The rules as the page and its editor store them: the first added got 1, its duplicate 2 (the
// same fields); then rule 1 was made a state rule (its value kept as written) and moved down.
const char* const expected_actions = R"json([
   {"num_id" : 2, "parameter" : "probe_depth", "target" : "probe_feed", "trigger" : "parameter_updated",
    "trigger_state" : "enable", "type" : "update_parameter", "type_state" : "default",
    "value" : "[{probe_depth} * 2]"},
   {"num_id" : 1, "parameter" : "probe_depth", "target" : "probe_feed", "trigger" : "state_updated",
    "trigger_state" : "disable", "type" : "update_state", "type_state" : "hidden",
    "value" : "[{probe_depth} * 2]"}])json";

// The Custom Toolpath Settings page's lists and settings as the script left them: the circle
// added second but dragged to the top, the point's z1 linked to the probe depth through the data
// menus, the feed set from the circle's diameter on selection, the plane aligned to the circle.
const char* const expected_settings = R"json({
   "geometry_selection" : [
      {"geometry_id" : "C1", "geometry_type" : "circle_geometry", "num_id" : 2},
      {"geometry_id" : "P1", "geometry_type" : "point_geometry", "num_id" : 1}],
   "geometry_link_geo_to_param" : [
      {"geometry_id" : "P1", "geometry_value" : "z1", "num_id" : 1, "parameter" : "probe_depth"}],
   "geometry_link_param_to_geo" : [],
   "on_selection" : [{"num_id" : 1, "parameter" : "probe_feed", "value" : "[&{C1.diameter}]"}],
   "tool_plane" : {"alignment" : "C1", "plane_policy" : "match_exact"},
   "toolpath_info" : "Depth {P1.z1}"})json";

// The groups as the group editor, the move editor, the array value dialog and the condition
// dialog store them. "Bore Ring" (1) was made first: its loop variable typed while the loop type
// was Iterator (the Array type hides the edit and keeps the text; the iterator's lists keep
// their first items), the values 1 and 2, the first condition 2; its moves 1 to 3 in the order
// added, the rapid's copy 4 appended and the measure (3) moved up above the arc. Every move
// carries every key, "auto_direction" true (the list's first item). "Approach" (2) holds one
// linear move and was dragged to the top.
const char* const expected_toolpath = R"json([
   {"num_id" : 2, "name" : "Approach", "loop_type" : "none", "constant" : "", "initialization" : "",
    "condition" : {"operator" : "=", "expression1" : "", "expression2" : ""},
    "increment" : {"operator" : "+=", "value" : ""}, "values" : [], "conditions" : [],
    "moves" : [
      {"num_id" : 1, "name" : "Above", "move_type" : "linear", "auto_direction" : true,
       "position" : {"x" : "[&{C1.x1}]", "y" : "[&{C1.y1}]", "z" : "[&{P1.z1}+5]"},
       "direction" : {"x" : "", "y" : "", "z" : ""}, "center" : {"x" : "", "y" : "", "z" : ""},
       "angle" : {"target" : ""}}]},
   {"num_id" : 1, "name" : "Bore Ring", "loop_type" : "array", "constant" : "probe_depth", "initialization" : "",
    "condition" : {"operator" : "=", "expression1" : "", "expression2" : ""},
    "increment" : {"operator" : "+=", "value" : ""},
    "values" : [{"num_id" : 1, "value" : "-2"}, {"num_id" : 2, "value" : "-4"}],
    "conditions" : [{"num_id" : 2, "expression1" : "[&{C1.diameter}]", "expression2" : "10", "equality" : ">"}],
    "moves" : [
      {"num_id" : 1, "name" : "Centre", "move_type" : "rapid", "auto_direction" : true,
       "position" : {"x" : "[&{C1.x1}]", "y" : "[&{C1.y1}]", "z" : "[{probe_depth}]"},
       "direction" : {"x" : "", "y" : "", "z" : ""}, "center" : {"x" : "", "y" : "", "z" : ""},
       "angle" : {"target" : ""}},
      {"num_id" : 3, "name" : "Wall", "move_type" : "measure", "auto_direction" : true,
       "position" : {"x" : "[&{C1.x1}+&{C1.diameter}/2]", "y" : "[&{C1.y1}]", "z" : "[{probe_depth}]"},
       "direction" : {"x" : "", "y" : "", "z" : ""}, "center" : {"x" : "", "y" : "", "z" : ""},
       "angle" : {"target" : ""}},
      {"num_id" : 2, "name" : "Around", "move_type" : "arc", "auto_direction" : true,
       "position" : {"x" : "[&{C1.x1}]", "y" : "[&{C1.y1}+&{C1.diameter}/2]", "z" : "[{probe_depth}]"},
       "direction" : {"x" : "", "y" : "", "z" : ""},
       "center" : {"x" : "[&{C1.x1}]", "y" : "[&{C1.y1}]", "z" : "[{probe_depth}]"}, "angle" : {"target" : "90"}},
      {"num_id" : 4, "name" : "Centre", "move_type" : "rapid", "auto_direction" : true,
       "position" : {"x" : "[&{C1.x1}]", "y" : "[&{C1.y1}]", "z" : "[{probe_depth}]"},
       "direction" : {"x" : "", "y" : "", "z" : ""}, "center" : {"x" : "", "y" : "", "z" : ""},
       "angle" : {"target" : ""}}]}])json";

// The information box of the copy into the second cycle, once, on standard error.
const char* const copied_parameters_box =
    "Missing parameters: Added toolpaths references missing parameter, missing parameters have been added to "
    "the cycle.\n";

Json::Value toolpath_example_parse(std::istream& in)
{
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(builder, in, &value, &errors)) << errors;
    return value;
}

// The example with `inserted` steps in front of the steps of those indexes, written into the
// fresh folder `run` beside the post it names; its file.
std::filesystem::path write_toolpath_example(Json::Value document,
                                             const std::map<Json::ArrayIndex, std::vector<Json::Value>>& inserted,
                                             const std::filesystem::path& run)
{
    Json::Value steps(Json::arrayValue);
    for (Json::ArrayIndex i = 0; i < document["script"].size(); ++i) {
        if (const auto at = inserted.find(i); at != inserted.end())
            for (const Json::Value& step : at->second)
                steps.append(step);
        steps.append(document["script"][i]);
    }
    document["script"] = steps;
    std::filesystem::remove_all(run);
    std::filesystem::create_directories(run / "posts");
    const std::filesystem::path examples = std::filesystem::path(torvane_test::source_dir()) / "examples";
    std::filesystem::copy_file(examples / "posts" / "Heidenhain TNC640.pst", run / "posts" / "Heidenhain TNC640.pst");
    const std::filesystem::path example = run / "custom_toolpath_builder.json";
    std::ofstream(example, std::ios::binary) << document.toStyledString();
    return example;
}

// The two files of a definition the run wrote are the delivered toolpath_cells, byte for byte.
void expect_delivered_files(const std::filesystem::path& made)
{
    const std::filesystem::path delivered =
        std::filesystem::path(torvane_test::source_dir()) / "data" / "content" / "custom_cycles" / "custom_controls" /
        "toolpath_cells";
    for (const char* file : {"control_config.json", "custom_translations.json"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(host_run::slurp(made / file), host_run::slurp(delivered / file));
    }
}

class CustomToolpathBuilderExample : public host_run::folder_test {};

TEST_F(CustomToolpathBuilderExample, TheScriptWritesTheDeliveredDefinition)
{
    const std::filesystem::path example =
        std::filesystem::path(torvane_test::source_dir()) / "examples" / "custom_toolpath_builder.json";
    const std::filesystem::path shared = folder / "shared", saved = folder / "toolpath_document.json";
    builder_run::run_builder_example(example, shared, saved, folder, copied_parameters_box);
    if (HasFatalFailure())
        return;
    const std::filesystem::path made = shared / "custom_cycles" / "custom_controls" / "toolpath_cells";
    const std::filesystem::path config = made / "control_config.json";
    ASSERT_TRUE(std::filesystem::exists(config));
    // The run writes exactly the delivered definition's two files.
    expect_delivered_files(made);
    const Json::Value definition = host_run::read_json(config);
    ASSERT_EQ(definition["cycles"].size(), 2u);
    const Json::Value cycle = definition["cycles"][0];
    EXPECT_EQ(cycle["name"].asString(), "Edge Find");
    EXPECT_EQ(cycle["strategy"].asString(), "custom_geometry");
    std::vector<std::string> order;
    for (const Json::Value& parameter : cycle["params"])
        order.push_back(parameter["name_id"].asString() + "/" + std::to_string(parameter["num_id"].asInt()));
    EXPECT_EQ(order, (std::vector<std::string>{"remachining_tolerance/0", "tool_offset/1", "probe_depth/2",
                                               "probe_feed/3"}));
    std::istringstream expected_text(expected_actions);
    EXPECT_EQ(cycle["actions"], toolpath_example_parse(expected_text)) << cycle["actions"].toStyledString();
    std::istringstream settings_text(expected_settings);
    const Json::Value settings = toolpath_example_parse(settings_text);
    for (const std::string& key : settings.getMemberNames())
        EXPECT_EQ(cycle[key], settings[key]) << key << ": " << cycle[key].toStyledString();

    std::istringstream toolpath_text(expected_toolpath);
    const Json::Value toolpath = toolpath_example_parse(toolpath_text);
    EXPECT_EQ(cycle["toolpath"], toolpath) << cycle["toolpath"].toStyledString();
    EXPECT_EQ(cycle["outputStart"].asString(), "G65 P9830");
    EXPECT_EQ(cycle["outputEnd"].asString(), "M1");
    EXPECT_EQ(cycle["params"][2]["formatting"].asString(), "Z[{probe_depth}]");
    EXPECT_EQ(cycle["params"][3]["formatting"].asString(), "F[{probe_feed}]");

    // "Add all toolpaths groups from cycle" on the new cycle: both groups in their order,
    // numbered 1 and 2 on arrival, and the one parameter they refer to that it lacked, probe_depth,
    // appended with the next number (the loop variable and the [{...}] texts name it; the &{...}
    // geometry values name no parameter).
    const Json::Value copy = definition["cycles"][1];
    EXPECT_EQ(copy["name"].asString(), "Ring Check");
    EXPECT_EQ(copy["strategy"].asString(), "custom_geometry");
    Json::Value renumbered = toolpath;
    renumbered[0]["num_id"] = 1;
    renumbered[1]["num_id"] = 2;
    EXPECT_EQ(copy["toolpath"], renumbered) << copy["toolpath"].toStyledString();
    ASSERT_EQ(copy["params"].size(), 3u);
    EXPECT_EQ(copy["params"][2]["name_id"].asString(), "probe_depth");
    EXPECT_EQ(copy["params"][2]["num_id"].asInt(), 2);
    EXPECT_EQ(copy["params"][2], cycle["params"][2]);

    // The engine on the cycle the run wrote: picking a circle then a point (the selection's
    // order) sets the feed from the circle's diameter and the depth from the point's z.
    namespace cycles = probing::cnc_definition::custom_cycles::cycles;
    const std::shared_ptr<cycles::custom_cycle> engine = cycles::custom_cycle::create(L"toolpath_cells", cycle, {});
    for (const Json::Value& parameter : cycle["params"])
        if (const auto made = cycles::custom_cycle::make_parameter(parameter))
            engine->parameters.push_back(made);
    auto circle = std::make_shared<probing::geometry::circle>();
    circle->diameter_actual = 12;
    auto point = probing::geometry::make_point();
    point->actual = utility::vector_3d(1, 2, -4.5);
    auto picked = std::make_shared<probing::geometry::custom_geometry>();
    picked->picked = {circle, point};
    engine->set_geometry(picked);
    engine->on_geometry_updated(true);
    EXPECT_EQ(engine->find_parameter(L"probe_depth")->value.to_double(), -4.5);
    EXPECT_EQ(engine->find_parameter(L"probe_feed")->value.to_double(), 12);

    // The document holds no operation.
    const Json::Value document = host_run::read_json(saved);
    for (const Json::Value& group : document["groups"])
        EXPECT_TRUE(group["operations"].empty());
}

// The example's script on a scratch copy with two refused OKs: "abc" as the first array value and
// "1e400" as the rapid's Position X, each box answered, then the texts the example types. The
// refused OKs store nothing, so the run still writes the delivered definition byte for byte.
TEST_F(CustomToolpathBuilderExample, TextsThatCanGiveNoNumberAreRefusedAndStoreNothing)
{
    const Json::Value document = host_run::read_json(std::filesystem::path(torvane_test::source_dir()) / "examples" /
                                                     "custom_toolpath_builder.json");
    const Json::Value& script = document["script"];
    ASSERT_EQ(script[85]["text"].asString(), "-2");
    ASSERT_EQ(script[98]["text"].asString(), "[&{C1.x1}]");
    const std::filesystem::path run = folder / "run";
    const std::filesystem::path example = write_toolpath_example(
        document,
        {{85, {on_control("type", 294960270, "abc"), on_control("click", 4)}},
         {98, {on_control("type", 294960248, "1e400"), on_control("click", 3523)}}},
        run);

    const std::filesystem::path shared = run / "shared";
    builder_run::run_builder_example(
        example, shared, run / "toolpath_document.json", folder,
        std::string("Invalid: Value: \"abc\" is neither a number nor a bracketed expression\n"
                    "Invalid: Position X: \"1e400\" is neither a number nor a bracketed expression\n") +
            copied_parameters_box);
    if (HasFatalFailure())
        return;
    const std::filesystem::path made = shared / "custom_cycles" / "custom_controls" / "toolpath_cells";
    expect_delivered_files(made);
}

// Every text field of the move editor, on the example's arc "Around" (its position, centre and
// target angle) and its measuring move "Wall" (the direction, switched from automatic to typed),
// and the value of the example's action rule, given a text that only starts with a number: OK
// is refused with the field's box, the example's text typed back, and the run writes the
// delivered definition byte for byte.
TEST_F(CustomToolpathBuilderExample, AToolpathTextThatOnlyStartsWithANumberIsRefusedOnOk)
{
    const Json::Value document = host_run::read_json(std::filesystem::path(torvane_test::source_dir()) / "examples" /
                                                     "custom_toolpath_builder.json");
    const Json::Value& script = document["script"];
    ASSERT_EQ(script[118]["control"].asInt(), 3523) << "the arc's OK";
    ASSERT_EQ(script[127]["control"].asInt(), 3523) << "the measuring move's OK";
    ASSERT_EQ(script[30]["control"].asInt(), 3523) << "the action rule's OK";
    // Typed directions while the field is tried, automatic again afterwards.
    const std::vector<Json::Value> typed_direction = {
        on_control("choose", 9703, "False"), on_control("type", 294960256, "1"), on_control("type", 294960258, "0"),
        on_control("type", 294960260, "0")};
    // A backspace empties a one-digit field, as the example stores them.
    const std::vector<Json::Value> automatic_direction = {
        on_control("type", 294960256, "\b"), on_control("type", 294960258, "\b"), on_control("type", 294960260, "\b"),
        on_control("choose", 9703, "True")};
    const struct {
        const char* label;
        int control;
        Json::ArrayIndex before;  // the move's OK
        const char* text;         // the example's, typed back
        bool direction;
    } fields[] = {
        {"Position X", 294960248, 118, "[&{C1.x1}]", false},
        {"Position Y", 294960250, 118, "[&{C1.y1}+&{C1.diameter}/2]", false},
        {"Position Z", 294960252, 118, "[{probe_depth}]", false},
        {"Center X", 294960262, 118, "[&{C1.x1}]", false},
        {"Center Y", 294960264, 118, "[&{C1.y1}]", false},
        {"Center Z", 294960266, 118, "[{probe_depth}]", false},
        {"Target Angle", 294960268, 118, "90", false},
        {"Measuring Direction X", 294960256, 127, "1", true},
        {"Measuring Direction Y", 294960258, 127, "0", true},
        {"Measuring Direction Z", 294960260, 127, "0", true},
        {"Value", 9517, 30, "[{probe_depth} * 2]", false},
    };
    // Every field and text in one run: each refused OK's box, then the example's text typed back.
    std::map<Json::ArrayIndex, std::vector<Json::Value>> inserted;
    std::map<Json::ArrayIndex, std::string> boxes;
    for (const auto& f : fields) {
        for (const char* text : {"1,5", "5 4", "45abc"}) {
            std::vector<Json::Value>& steps = inserted[f.before];
            if (f.direction)
                steps.insert(steps.end(), typed_direction.begin(), typed_direction.end());
            steps.push_back(on_control("type", f.control, text));
            steps.push_back(on_control("click", 3523));
            steps.push_back(on_control("type", f.control, f.text));
            if (f.direction)
                steps.insert(steps.end(), automatic_direction.begin(), automatic_direction.end());
            boxes[f.before] += "Invalid: " + std::string(f.label) + ": \"" + text +
                               "\" is neither a number nor a bracketed expression\n";
        }
    }
    std::string expected;
    for (const auto& [before, box] : boxes)
        expected += box;
    const std::filesystem::path run = folder / "run";
    const std::filesystem::path example = write_toolpath_example(document, inserted, run);
    builder_run::run_builder_example(example, run / "shared", run / "toolpath_document.json", folder,
                                     expected + copied_parameters_box);
    if (HasFatalFailure())
        return;
    expect_delivered_files(run / "shared" / "custom_cycles" / "custom_controls" / "toolpath_cells");
}

// torvane-host regen (of its operation 2) or post on the posting example of toolpath_cells with
// `shared` as the user's shared folder.
host_run::host_output toolpath_cells_host(const std::string& command, const std::filesystem::path& shared,
                                          const std::filesystem::path& folder)
{
    const std::filesystem::path example =
        std::filesystem::path(torvane_test::source_dir()) / "examples" / "toolpath_cells_toolpath.json";
    return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + shared.string() + "' '" + torvane_test::bin_dir() +
                                      "/torvane-host' " + command + " '" + example.string() + "'" +
                                      (command == "regen" ? " 2" : ""),
                                  folder);
}

// The Second Expression of the group's condition typed with a sign, below zero or as a bracketed
// value below zero (a sign inside the brackets too), in place of the example's "10": the
// condition dialog takes it, the run
// stores it, and the cycle's operation regenerates and posts as with the delivered definition
// (the bore's diameter 16 lies above each). Texts that yield no number are refused in the
// dialog, each with its box, and the run still writes the delivered definition.
TEST_F(CustomToolpathBuilderExample, AConditionSideTypedWithASignIsTakenAndTheCycleRegenerates)
{
    const Json::Value document = host_run::read_json(std::filesystem::path(torvane_test::source_dir()) / "examples" /
                                                     "custom_toolpath_builder.json");
    ASSERT_EQ(document["script"][92]["control"].asInt(), 294960274);
    ASSERT_EQ(document["script"][92]["text"].asString(), "10");
    ASSERT_EQ(document["script"][94]["control"].asInt(), 4) << "the condition dialog's OK";
    const std::filesystem::path delivered_only = folder / "delivered_only";
    std::filesystem::create_directories(delivered_only);
    const host_run::host_output anchor_regen = toolpath_cells_host("regen", delivered_only, folder);
    const host_run::host_output anchor_post = toolpath_cells_host("post", delivered_only, folder);
    ASSERT_EQ(anchor_regen.exit_code, 0) << anchor_regen.err;
    ASSERT_EQ(anchor_post.exit_code, 0) << anchor_post.err;

    for (const char* side : {"+10", "-5", "[0-5]", "[&{P1.z1}]", "[-30]", "[-&{P1.z1}]"}) {
        SCOPED_TRACE(side);
        Json::Value typed = document;
        typed["script"][92]["text"] = side;
        const std::filesystem::path run = folder / "run";
        const std::filesystem::path example = write_toolpath_example(typed, {}, run);
        builder_run::run_builder_example(example, run / "shared", run / "toolpath_document.json", folder,
                                         copied_parameters_box);
        if (HasFatalFailure())
            return;
        const Json::Value definition = host_run::read_json(run / "shared" / "custom_cycles" / "custom_controls" /
                                                           "toolpath_cells" / "control_config.json");
        EXPECT_EQ(definition["cycles"][0]["toolpath"][1]["conditions"][0]["expression2"].asString(), side);
        const host_run::host_output regen = toolpath_cells_host("regen", run / "shared", folder);
        EXPECT_EQ(regen.exit_code, 0);
        EXPECT_EQ(regen.err, "");
        EXPECT_EQ(regen.out, anchor_regen.out);
        const host_run::host_output post = toolpath_cells_host("post", run / "shared", folder);
        EXPECT_EQ(post.exit_code, 0);
        EXPECT_EQ(post.err, "");
        EXPECT_EQ(post.out, anchor_post.out);
    }

    std::vector<Json::Value> refused;
    std::string boxes;
    for (const char* side : {"1,5", "10abc", "5 4", "5-", "[-]", "[5*]"}) {
        refused.push_back(on_control("type", 294960274, side));
        refused.push_back(on_control("click", 4));
        boxes += std::string("Invalid: Second Expression: \"") + side +
                 "\" is neither an expression nor a bracketed expression\n";
    }
    refused.push_back(on_control("type", 294960274, "10"));
    const std::filesystem::path run = folder / "run";
    const std::filesystem::path example = write_toolpath_example(document, {{94, refused}}, run);
    builder_run::run_builder_example(example, run / "shared", run / "toolpath_document.json", folder,
                                     boxes + copied_parameters_box);
    if (HasFatalFailure())
        return;
    expect_delivered_files(run / "shared" / "custom_cycles" / "custom_controls" / "toolpath_cells");
}

}  // namespace custom_toolpath_builder_example_test
