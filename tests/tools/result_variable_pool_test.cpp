// torvane-host run ... --save and torvane-host post on scratch copies of the bundled examples:
// every result variable comes from one pool. A result made on the operation panel never takes
// a variable that a stored result of another key holds (one of the same key shares it), on
// Heidenhain, Okuma, Renishaw on Fanuc and a custom control, and neither does a custom output's
// mapped placeholder; the Okuma angle cycle's own results always get theirs, new, stored or
// converted; a result the ranges give none for is refused with a box where it is ticked, and
// refuses its cycle by name where it is stored. Every program assigns each variable to one
// result only, and every assignment has its variable.
#include "document_edits.h"
#include "host_run.h"
#include "legacy_documents.h"
#include "script_steps.h"
#include "shop_control_definition.h"
#include "stored_operations.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace result_variable_pool_test {

namespace fs = std::filesystem;
using host_run::host_output;
using script_steps::menu_choice;
using script_steps::on_control;

// Each (VAR ...) declaration names one key, each assignment line ("N3 Q1600 = Q153 ;
// Actual: Diameter") one result, by its label (the expression where the line has none), and
// no assignment lacks its variable.
::testing::AssertionResult one_result_per_variable(const std::string& program)
{
    std::map<std::string, std::set<std::string>> declared, assigned;
    std::istringstream lines(program);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("(VAR ", 0) == 0) {
            const std::size_t is = line.find(" = ");
            const std::size_t label = line.find(" \"", is);
            if (is == std::string::npos || label == std::string::npos)
                return ::testing::AssertionFailure() << "a declaration of another form: " << line;
            declared[line.substr(is + 3, label - is - 3)].insert(line.substr(5, is - 5));
            continue;
        }
        if (line.size() < 2 || line[0] != 'N' || !std::isdigit(static_cast<unsigned char>(line[1])))
            continue;
        const std::size_t target = line.find(' ') + 1;
        const std::size_t target_end = target == 0 ? std::string::npos : line.find(' ', target);
        if (target_end == std::string::npos || line.compare(target_end, 3, " = ") != 0)
            continue;
        const std::string expression = line.substr(target_end + 3);
        const std::size_t comment = expression.find(" ; ");
        const std::size_t bracket = expression.rfind(" (");
        assigned[line.substr(target, target_end - target)].insert(
            comment != std::string::npos   ? expression.substr(comment + 3)
            : bracket != std::string::npos ? expression.substr(bracket + 2)
                                           : expression);
    }
    for (const auto* table : {&declared, &assigned})
        for (const auto& [variable, results] : *table) {
            if (variable.empty() || variable == "-1")
                return ::testing::AssertionFailure() << "a result without its variable (\"" << variable << "\")";
            if (results.size() != 1)
                return ::testing::AssertionFailure() << variable << " holds " << results.size() << " results";
        }
    return ::testing::AssertionSuccess();
}

std::string variable_range(int min, int max)
{
    return "#    <VariableRange><Min>" + std::to_string(min) + "</Min><Max>" + std::to_string(max) +
           "</Max></VariableRange>\n";
}

// A new cycle on the operation panel: its entry in the cycle menu, the pick of one entity
// from the geometry tree's menu (Escape ends it), values typed into parameter rows (a row's
// input is 11000 plus its index), then the clicks on the check pictures of the results list's
// rows (its header 1079 opened first), in order.
struct new_cycle {
    const char* menu;
    const char* pick;
    int entity;
    std::vector<std::pair<int, const char*>> typed;
    std::vector<int> clicked_rows;
};

Json::Value steps_of(const new_cycle& made)
{
    Json::Value steps(Json::arrayValue);
    steps.append(menu_choice(made.menu));
    steps.append(on_control("tab", 1272, "Cycle"));
    steps.append(on_control("right_click", 1971));
    steps.append(menu_choice(made.pick));
    Json::Value pick(Json::objectValue);
    pick["kind"] = "pick_entity";
    pick["entity"] = made.entity;
    steps.append(pick);
    Json::Value escape(Json::objectValue);
    escape["kind"] = "pick_key";
    escape["key"] = 27;
    steps.append(escape);
    for (const auto& [control, text] : made.typed) {
        steps.append(on_control("click", control));
        steps.append(on_control("type", control, text));
    }
    if (!made.clicked_rows.empty())
        steps.append(on_control("click", 1079));
    for (const int row : made.clicked_rows) {
        Json::Value tick = on_control("click_cell", 1078);
        tick["row"] = row;
        tick["column"] = 1;
        steps.append(tick);
    }
    steps.append(on_control("click", 4));
    return steps;
}

const std::vector<std::pair<int, const char*>> hole_heights = {{11007, "20"}, {11006, "2"}};  // Q260, Q320

// The Okuma angle alignment on a line from X10 Y60 to X90 Y60 at Z-5 (entity 3, added to the
// Okuma example), with the clearance height 20 and the safety distance 5.
void add_edge(const fs::path&, Json::Value& document)
{
    Json::Value line =
        host_run::read_json(fs::path(torvane_test::source_dir()) / "examples" / "heidenhain_rotation.json")["entities"][0];
    ASSERT_EQ(line["type"].asString(), "line");
    line["id"] = 3;
    document["entities"].append(line);
}
const new_cycle angle_alignment = {"Angle measurement in the X/Y plane", "Select points", 3, {{11008, "20"}, {11007, "5"}}, {}};

class ResultVariablePool : public host_run::folder_test {
protected:
    // A scratch place of its own for each run: the example's posts and machines, a shared
    // folder.
    fs::path place(const std::string& name) const
    {
        const fs::path made = folder / name;
        fs::remove_all(made);
        fs::create_directories(made / "shared");
        return made;
    }
    Json::Value scratch(const std::string& example, const fs::path& at) const
    {
        return document_edits::scratch_example(example, at);
    }
    // torvane-host run m_main on the document with the cycle made as `made`, saved to
    // saved.json in `at`.
    host_output run(Json::Value document, const new_cycle& made, const fs::path& at) const
    {
        document["script"] = steps_of(made);
        document_edits::save(document, at / "made.json");
        return host_run::run_captured("cd '" + at.string() + "' && TORVANE_SHARED_DIRECTORY='" +
                                          (at / "shared").string() + "' '" + torvane_test::bin_dir() +
                                          "/torvane-host' run made.json m_main --save saved.json",
                                      at);
    }
    host_output post(const fs::path& document, const fs::path& at) const
    {
        return host_run::post_document(document, "", at, at / "shared");
    }
    host_output post(const Json::Value& document, const fs::path& at) const
    {
        document_edits::save(document, at / "posted.json");
        return post(at / "posted.json", at);
    }
};

// The program holds every line of `lines`.
void expect_lines(const std::string& program, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        EXPECT_NE(program.find("\n" + line + "\n"), std::string::npos) << line << "\n" << program;
}

// A new operation beside a stored one: the panel's tick gives its results the next variables
// that no result holds, after the stored ones; a result of a key already held shares that
// variable, as results of one key do.
TEST_F(ResultVariablePool, ANewResultNeverTakesAVariableAStoredResultOfAnotherKeyHolds)
{
    struct panel_case {
        const char* name;
        const char* example;
        std::function<void(const fs::path& at, Json::Value& document)> prepare;
        new_cycle made;
        std::vector<std::string> lines;
    };
    const auto none = [](const fs::path&, Json::Value&) {};
    const std::vector<panel_case> cases = {
        // The stored 421 holds diameter_actual Q1600; the new 421's centre X (row 0) takes
        // Q1601, its diameter (row 5) shares Q1600.
        {"heidenhain",
         "heidenhain_rotation.json",
         none,
         {"TCH PROBE 421 MEASURE HOLE", "Select arcs", 2, hole_heights, {0, 5}},
         {"(VAR diameter_actual = Q1600 \"Actual: Diameter\")", "(VAR x_axis_setpoint = Q1601 \"Nominal: Center X-Axis\")",
          "N3 Q1600 = Q153 ; Actual: Diameter", "N5 Q1601 = (Q151 - Q161) ; Nominal: Center X-Axis",
          "N6 Q1600 = Q153 ; Actual: Diameter"}},
        // Ticked, unticked and ticked again, the centre X takes Q1601 back; the stored cycle's
        // custom output prints its unticked centre in variables no result holds, Q1602 and
        // Q1603, each assigned by its own line.
        {"heidenhain custom output",
         "heidenhain_custom_output.json",
         [](const fs::path& at, Json::Value&) {
             document_edits::add_to_probing_section(at / "posts" / "Heidenhain TNC640 custom output.pst", "",
                            "<Log id=\"HOLE\" use_sequence_number=\"no\"><Output><SubString>; "
                            "XA={mapped.x_axis_actual} YA={mapped.y_axis_actual}</SubString></Output></Log>");
         },
         {"TCH PROBE 421 MEASURE HOLE", "Select arcs", 2, hole_heights, {0, 0, 0}},
         {"(VAR x_axis_setpoint = Q1601 \"Nominal: Center X-Axis\")", "N2 Q1602 = Q151 ; Actual: Center X-Axis",
          "N3 Q1603 = Q152 ; Actual: Center Y-Axis", "N4 Q1600 = Q153 ; Actual: Diameter", "; XA=Q1602 YA=Q1603",
          "N6 Q1601 = (Q151 - Q161) ; Nominal: Center X-Axis"}},
        // The stored diameter inspection holds VC50; the new angle alignment's own three results
        // take VC51 to VC53, and its angle is computed from its own coordinates.
        {"okuma", "okuma_osp.json", add_edge, angle_alignment,
         {"(VAR diameter_actual = VC50 \"Actual: Diameter\")",
          "(VAR coordinate_1_actual = VC51 \"Actual: 1st measured coordinate\")",
          "(VAR coordinate_2_actual = VC52 \"Actual: 2nd measured coordinate\")",
          "(VAR angle_actual = VC53 \"Actual: Angle\")", "N18 VC50 = VS30 (ACTUAL: DIAMETER)",
          "N24 VC51 = VS28 (ACTUAL: 1ST MEASURED COORDINATE)", "N30 VC52 = VS28 (ACTUAL: 2ND MEASURED COORDINATE)",
          "N31 VC53 = ATAN2[VC52-VC51,82.000-18.000] (ACTUAL: ANGLE)"}},
        // Renishaw on Fanuc: the stored PCD holds #600, the new bore's centre X takes #601.
        {"renishaw on fanuc",
         "renishaw_features.json",
         none,
         {"Diameter Inside 4-Points (O9814)", "Select arcs", 15, {{11006, "10"}}, {0}},
         {"(VAR pcd_actual = #600 \"Actual: PCD\")", "(VAR center_x_setpoint = #601 \"Nominal: Center X-Axis\")",
          "N35 #600 = #137 (ACTUAL: PCD)", "N49 #601 = [#135-#140] (NOMINAL: CENTER X-AXIS)"}},
        // The custom control's point check with a second result: the stored check holds
        // z_actual #700, the new check's z_error (row 1) takes #701.
        {"custom control",
         "shop_control_point.json",
         [](const fs::path& at, Json::Value&) {
             shop_control_definition::write_user_definition(at / "shared", [](Json::Value& definition) {
                 Json::Value error;
                 error["num_id"] = 3;
                 error["name_id"] = "z_error";
                 error["name"] = "Z error";
                 error["output"] = "#136";
                 definition["cycles"][0]["meas_results"].append(error);
             });
         },
         {"Point Check", "Select points", 1, {}, {1}},
         {"(VAR z_actual = #700 \"Z actual\")", "(VAR z_error = #701 \"Z error\")", "N6 #700 = #135",
          "N21 #701 = #136"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const panel_case& c = cases[i];
        SCOPED_TRACE(c.name);
        const fs::path at = place("case" + std::to_string(i));
        Json::Value document = scratch(c.example, at);
        c.prepare(at, document);
        const host_output ran = run(document, c.made, at);
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, "");
        const host_output posted = post(at / "saved.json", at);
        EXPECT_EQ(posted.exit_code, 0) << posted.err;
        EXPECT_EQ(posted.err, "");
        EXPECT_TRUE(one_result_per_variable(posted.out)) << posted.out;
        expect_lines(posted.out, c.lines);
    }
}

// The operation id and cut number under which the document stores a cycle of `cycle_id`.
std::pair<int, std::string> stored_cycle(const Json::Value& document, const std::string& cycle_id)
{
    for (const auto& [operation, text] : stored_operations::texts(document)) {
        const Json::Value data = stored_operations::parsed(text);
        for (const std::string& cut : data.getMemberNames())
            if (data[cut]["id"].asString() == cycle_id)
                return {operation, cut};
    }
    ADD_FAILURE() << "no cycle " << cycle_id;
    return {0, ""};
}

// The Okuma angle cycle's three results are ones it cannot do without: each gets a variable of
// its own whatever its stored data leaves out, so that the angle is worked out from the
// coordinates the probe measured, and a stored variable is kept.
TEST_F(ResultVariablePool, TheOkumaAngleCyclesOwnResultsAlwaysGetTheirs)
{
    const fs::path at = place("okuma");
    Json::Value made = scratch("okuma_osp.json", at);
    add_edge(at, made);
    const host_output ran = run(made, angle_alignment, at);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    const Json::Value saved = host_run::read_json(at / "saved.json");
    const auto [operation, cut] = stored_cycle(saved, "okuma_angle_alignment");
    ASSERT_FALSE(cut.empty());

    const auto declared = [](const char* key, const char* variable, const char* label) {
        return std::string("(VAR ") + key + " = " + variable + " \"" + label + "\")";
    };
    const auto lines = [&](const char* first, const char* second, const char* angle) {
        return std::vector<std::string>{
            declared("coordinate_1_actual", first, "Actual: 1st measured coordinate"),
            declared("coordinate_2_actual", second, "Actual: 2nd measured coordinate"),
            declared("angle_actual", angle, "Actual: Angle"),
            "N24 " + std::string(first) + " = VS28 (ACTUAL: 1ST MEASURED COORDINATE)",
            "N30 " + std::string(second) + " = VS28 (ACTUAL: 2ND MEASURED COORDINATE)",
            "N31 " + std::string(angle) + " = ATAN2[" + second + "-" + first + ",82.000-18.000] (ACTUAL: ANGLE)"};
    };
    struct stored_case {
        const char* name;
        Json::Value variables;  // null: none stored
        std::vector<std::string> lines;
    };
    const std::vector<stored_case> cases = {
        // The diameter inspection holds VC50, the angle VC52: the coordinates take VC51 and VC53.
        {"only the angle", stored_operations::parsed(R"({"angle_actual": "VC52"})"), lines("VC51", "VC53", "VC52")},
        {"none", Json::Value(), lines("VC51", "VC52", "VC53")},
        {"all three", stored_operations::parsed(R"({"coordinate_1_actual": "VC55", "coordinate_2_actual": "VC56",
                                                     "angle_actual": "VC57"})"),
         lines("VC55", "VC56", "VC57")},
    };
    for (const stored_case& c : cases) {
        SCOPED_TRACE(c.name);
        Json::Value document = saved;
        Json::Value data = stored_operations::parsed(stored_operations::texts(document)[operation]);
        if (c.variables.isNull())
            data[cut]["meas_result"].removeMember("variables");
        else
            data[cut]["meas_result"]["variables"] = c.variables;
        stored_operations::replace(document, operation, stored_operations::written(data) + "\n");
        const host_output posted = post(document, at);
        EXPECT_EQ(posted.exit_code, 0) << posted.err;
        EXPECT_EQ(posted.err, "");
        EXPECT_TRUE(one_result_per_variable(posted.out)) << posted.out;
        expect_lines(posted.out, c.lines);
        expect_lines(posted.out, {"(VAR diameter_actual = VC50 \"Actual: Diameter\")", "N18 VC50 = VS30 (ACTUAL: DIAMETER)"});
    }
}

// An old Okuma document's angle alignment ("Workalign_InsideWidth") converts only its angle's
// variable: its coordinates get variables of their own, never the angle's.
TEST_F(ResultVariablePool, AConvertedOkumaAngleAlignmentGetsItsCoordinatesVariables)
{
    const std::string old_alignment = R"({
  "CycleHeader": {"AppType": 0, "CycleStrategy": 4, "ControlName": "Okuma_Renishaw", "CycleID": "Workalign_InsideWidth",
                  "ControlSubname": "", "ControlVersion": ""},
  "GeometryObjects": {"PlaneID": 1},
  "CycleParameters": [
    {"Value": 10.0}, {"Value": 0.0}, {"Value": 10.0}, {"Value": 50.0}, {"Value": 1}, {"Value": -1}, {"Value": -5.0},
    {"Value": 5.0}, {"Value": 20.0}, {"Value": 0.0, "Active": false}, {"Value": 1}, {"Value": 0.0}],
  "CycleResults": [{"Name": "Actual: Angle", "Variable": "VC50"}]
})";
    const int id = legacy_documents::read_example().id;
    const fs::path at = place("legacy");
    fs::copy(fs::path(torvane_test::source_dir()) / "examples" / "posts", at / "posts");
    legacy_documents::save_with(id, {old_alignment}, at / "old.json");
    Json::Value document = host_run::read_json(at / "old.json");
    document["groups"][0]["machine"]["post_file"] = "posts/Okuma OSP.pst";
    const host_output posted = post(document, at);
    EXPECT_EQ(posted.exit_code, 0) << posted.err;
    EXPECT_EQ(posted.err, "");
    // Measured along X towards minus from X10 Y0 and X10 Y50 at Z-5 with the probe's radius 3:
    // each touch starts 5 + 3 beyond X10; the angle block takes the first coordinate less the
    // second over Y0 less Y50.
    EXPECT_EQ(posted.out, "%\n(posted)\n"
                          "(VAR coordinate_1_actual = VC51 \"Actual: 1st measured coordinate\")\n"
                          "(VAR coordinate_2_actual = VC52 \"Actual: 2nd measured coordinate\")\n"
                          "(VAR angle_actual = VC50 \"Actual: Angle\")\n"
                          "T20 M6\n"
                          "G0 X18. Y0. Z20.\n"
                          "N1 M130\n"
                          "N2 CALL OO18\n"
                          "N3 G0 X18.000 Y0.000 Z20.000\n"
                          "N4 G31 Z-8.000 F2000.000\n"
                          "N5 CALL OO10 PMOD=1 PEI=10.000 PUDT=8.000\n"
                          "N6 VC51 = VS29 (ACTUAL: 1ST MEASURED COORDINATE)\n"
                          "N7 G31 X18.000 Y50.000\n"
                          "N8 CALL OO10 PMOD=1 PEI=10.000 PUDT=8.000\n"
                          "N9 G0 Z20.000\n"
                          "N10 CALL OO19\n"
                          "N11 M131\n"
                          "N12 VC52 = VS29 (ACTUAL: 2ND MEASURED COORDINATE)\n"
                          "N13 VC50 = ATAN2[VC51-VC52,0.000-50.000] (ACTUAL: ANGLE)\n"
                          "M30\n%\n");
}

// The refusal of a cycle and the host's line for its call.
std::string refusal(const std::string& cycle, const std::string& operation, const std::string& reason, int id,
                    const std::string& cut)
{
    return "Torvane Probing: The cycle '" + cycle + "' of the operation '" + operation + "' writes no NC: " + reason +
           "\ntorvane-host: the call mode 1, OP_Id " + std::to_string(id) + ", Misc " + cut + " writes no NC\n";
}

// A stored result that waits for the pool (its variable empty) where the ranges give none: a
// range without room, or a custom control's own range the pool takes none of (a negative
// minimum; a post's range below zero is refused as a setting of its section). Its cycle writes
// no NC, neither its positioning nor a declaration, and says which result and range; the post
// exits 1 and the program is the one without the cycle.
TEST_F(ResultVariablePool, AStoredResultTheRangesGiveNoneForRefusesItsCycleByName)
{
    struct refused_case {
        const char* name;
        const char* example;
        int operation;
        const char* cut;
        const char* key;
        const char* cycle;
        std::function<void(const fs::path& at)> ranges;
        const char* range;  // as the refusal names it
    };
    const auto post_range = [](const char* post, int min, int max) {
        return [=](const fs::path& at) { document_edits::add_to_probing_section(at / "posts" / post, variable_range(min, max)); };
    };
    const auto own_range = [](int min, int max) {
        return [=](const fs::path& at) {
            shop_control_definition::write_user_definition(at / "shared", [&](Json::Value& definition) {
                definition["variable"]["min"] = min;
                definition["variable"]["max"] = max;
            });
        };
    };
    const std::vector<refused_case> cases = {
        {"blum", "blum_fanuc.json", 1, "3", "coordinate_actual", "Point One Axis", post_range("Fanuc_Blum.pst", 5, 5),
         "5 to 5"},
        {"heidenhain", "heidenhain_rotation.json", 1, "2", "diameter_actual", "TCH PROBE 421 MEASURE HOLE",
         post_range("Heidenhain TNC640.pst", 5, 5), "5 to 5"},
        {"siemens", "siemens_hole.json", 1, "1", "diameter_actual", "Hole", post_range("Siemens.pst", 5, 5), "5 to 5"},
        {"renishaw on fanuc", "renishaw_features.json", 2, "6", "pcd_actual", "PCD Bore (O9819)",
         post_range("Fanuc Renishaw.pst", 5, 5), "5 to 5"},
        {"makino", "makino_bore_web.json", 1, "2", "width_actual", "Width Outside", post_range("Makino.pst", 5, 5),
         "5 to 5"},
        {"kinetic control", "kinetic_control_web_point.json", 1, "1", "width_actual", "Width Outside",
         post_range("KineticControl.pst", 5, 5), "5 to 5"},
        {"millplus", "millplus_datum_inspection.json", 1, "3", "diameter_actual", "G629 Circle Measurement Inside",
         post_range("MillPlus V600.pst", 5, 5), "5 to 5"},
        {"okuma", "okuma_osp.json", 1, "2", "diameter_actual", "Diameter Inside", post_range("Okuma OSP.pst", 5, 5),
         "5 to 5"},
        {"custom control below zero", "shop_control_point.json", 2, "1", "z_actual", "Point Check", own_range(-5, 10),
         "-5 to 10"},
        {"custom control without room", "shop_control_point.json", 2, "1", "z_actual", "Point Check",
         own_range(700, 700), "700 to 700"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const refused_case& c = cases[i];
        SCOPED_TRACE(c.name);
        const fs::path at = place("refused" + std::to_string(i));
        const Json::Value delivered = scratch(c.example, at);
        c.ranges(at);
        const auto stored_with = [&](const std::function<void(Json::Value& data)>& change) {
            Json::Value document = delivered;
            Json::Value data = stored_operations::parsed(stored_operations::texts(document)[c.operation]);
            change(data);
            stored_operations::replace(document, c.operation, stored_operations::written(data) + "\n");
            return document;
        };
        // The program without the cycle: left out of its operation, or, where it is the
        // operation's only cycle, refused for a parameter value of the wrong kind.
        std::string without;
        {
            const Json::Value document = stored_with([&](Json::Value& data) {
                if (data.getMemberNames().size() > 2) {
                    data.removeMember(c.cut);
                } else {
                    Json::Value& parameters = data[c.cut]["parameters"];
                    parameters[parameters.getMemberNames().front()]["value"] = Json::arrayValue;
                }
            });
            without = post(document, at).out;
        }
        const host_output posted = post(stored_with([&](Json::Value& data) {
                                            data[c.cut]["meas_result"]["variables"][c.key] = "";
                                        }),
                                        at);
        EXPECT_EQ(posted.exit_code, 1);
        EXPECT_EQ(posted.err, refusal(c.cycle, stored_operations::operation_name(delivered, c.operation),
                                      std::string("no variable of its variable range ") + c.range +
                                          " is left for the result '" + c.key + "'",
                                      c.operation, c.cut));
        EXPECT_EQ(posted.out, without);
        EXPECT_TRUE(one_result_per_variable(posted.out)) << posted.out;
    }
}


// The results list refuses a tick the ranges leave no variable for, with a box that says why:
// the row stays unticked, the saved operation stores no variable for it, and the program posts
// without it. The stored 421 of the Heidenhain example holds Q1600.
TEST_F(ResultVariablePool, ATickTheRangesLeaveNoVariableForIsRefusedWithABox)
{
    for (const auto& [min, max] : {std::pair{1600, 1601}, std::pair{5, 5}}) {
        const std::string range = std::to_string(min) + " to " + std::to_string(max);
        SCOPED_TRACE(range);
        const fs::path at = place("ticked" + std::to_string(min));
        const Json::Value document = scratch("heidenhain_rotation.json", at);
        document_edits::add_to_probing_section(at / "posts" / "Heidenhain TNC640.pst", variable_range(min, max));
        const host_output ran = run(document, {"TCH PROBE 421 MEASURE HOLE", "Select arcs", 2, hole_heights, {0}}, at);
        EXPECT_EQ(ran.exit_code, 0);
        EXPECT_EQ(ran.out, host_run::run_answer("m_main"));
        EXPECT_EQ(ran.err, "Torvane Probing: The result 'Nominal: Center X-Axis' is not ticked: no variable of this "
                           "control's variable range " +
                               range + " is left.\n");
        // Both 421s are stored, the new one without a variable.
        const Json::Value saved = host_run::read_json(at / "saved.json");
        std::vector<std::string> stored;
        for (const auto& [id, text] : stored_operations::texts(saved))
            for (const Json::Value& cycle : stored_operations::parsed(text))
                if (cycle.isObject() && cycle["id"] == "TCH_PROBE_421")
                    stored.push_back(std::to_string(id) + " " + stored_operations::written(cycle["meas_result"]));
        ASSERT_EQ(stored.size(), 2u);
        EXPECT_EQ(stored[0], R"(1 {"expanded":false,"variables":{"diameter_actual":"Q1600"}})");
        EXPECT_EQ(stored[1].substr(stored[1].find(' ')), R"( {"expanded":true})");
        const host_output posted = post(at / "saved.json", at);
        EXPECT_EQ(posted.exit_code, 0) << posted.err;
        EXPECT_EQ(posted.err, "");
        EXPECT_TRUE(one_result_per_variable(posted.out)) << posted.out;
        EXPECT_EQ(posted.out.find("x_axis_setpoint"), std::string::npos) << posted.out;
    }
}

}  // namespace result_variable_pool_test
