// torvane-host run DOC m_param --operation ID --save on scratch copies of the bundled examples:
// an existing operation's OK runs the checks a new operation's OK runs. A height or size typed to
// a value that leaves its cycle no moves is refused at OK with the box that names the row and
// its value, and nothing is stored; a value that makes moves saves, and the operation posts.
// Removing the only cycle and picking again is checked alike, a Cancel after a re-pick leaves
// the document as it was, and an operation stored with such a value is named when the post or
// regen leaves it out.
#include "script_steps.h"
#include "stored_operations.h"
#include "window_run.h"

#include "document_edits.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace edit_ok_checks_test {

namespace fs = std::filesystem;
using script_steps::menu_choice;
using script_steps::on_control;

const std::string refused = "Error: Operation can\xC2\xB4t be saved.\n";

std::string box(const std::string& cycle, const std::string& why)
{
    return refused + "The cycle '" + cycle + "' (cut 1) makes no toolpath: " + why + ".\n";
}

std::string not_above(const std::string& clearance, const std::string& clearance_value, const std::string& measuring,
                      const std::string& measuring_value)
{
    return "\"" + clearance + "\" " + clearance_value + " is not above \"" + measuring + "\" " + measuring_value;
}

void type_into(Json::Value& steps, int row, const std::string& text)
{
    steps.append(on_control("click", row));
    steps.append(on_control("type", row, text.c_str()));
}

// The Cycle page's geometry tree menu, its entry `choice` chosen.
Json::Value tree_menu(const char* choice)
{
    Json::Value steps(Json::arrayValue);
    steps.append(on_control("tab", 1272, "Cycle"));
    steps.append(on_control("right_click", 1971));
    steps.append(menu_choice(choice));
    return steps;
}

struct refused_row {
    int row;               // 11000 plus the row's place on the Cycle page
    const char* typed;     // the value that fails its check
    const char* restored;  // a value the row takes, typed after the box
    std::string why;
};

struct family_case {
    const char* example;
    int operation;
    const char* cycle;  // the operation's current cycle, as its box names it
    std::vector<refused_row> rows;
    int fixed_row;  // typed with a value that makes moves: OK saves, the operation posts
    const char* fixed;
};

class EditOkChecks : public host_run::folder_test {
protected:
    host_run::host_output edit(const fs::path& at, const char* example, const Json::Value& document,
                               const Json::Value& steps, int operation) const
    {
        return window_run::run(at, example, document, steps, "m_param", at / "shared",
                               "--operation " + std::to_string(operation));
    }
    // `steps` end in a refused OK with `boxes`, nothing stored; `row` typed with `value` and OK
    // then save an operation whose post holds `call`.
    void expect_refused_then_posted(const char* example, const Json::Value& document, Json::Value steps,
                                    int operation, const std::string& boxes, int row, const char* value,
                                    const std::string& call) const
    {
        host_run::host_output ran = edit(folder, example, document, steps, operation);
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, boxes);
        EXPECT_EQ(window_run::stored_sections(host_run::read_json(folder / "OUT.json"), folder),
                  window_run::stored_sections(document, folder));
        type_into(steps, row, value);
        steps.append(on_control("click", 4));
        ran = edit(folder, example, document, steps, operation);
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        const host_run::host_output posted =
            host_run::post_document(folder / "OUT.json", "", folder, folder / "shared");
        EXPECT_EQ(posted.exit_code, 0) << posted.err;
        EXPECT_EQ(posted.err, "");
        EXPECT_NE(posted.out.find(call), std::string::npos) << posted.out;
    }
};

// The first probing operation of an example of every family with a height check: its clearance
// typed below its measuring height, then its measuring height above its clearance, each refused
// by name at OK; sizes and distances that must be above 0 alike.
TEST_F(EditOkChecks, AFailingHeightOrSizeIsRefusedByNameAndAValueThatMovesSavesAndPosts)
{
    const auto heights = [&](int clearance_row, int measuring_row, const char* clearance, const char* measuring,
                             const std::string& clearance_label = "Clearance height",
                             const std::string& measuring_label = "Measuring height") {
        return std::vector<refused_row>{
            {clearance_row, "-30", clearance, not_above(clearance_label, "-30", measuring_label, measuring)},
            {measuring_row, "30", measuring, not_above(clearance_label, clearance, measuring_label, "30")}};
    };
    const auto with = [](std::vector<refused_row> rows, const std::vector<refused_row>& more) {
        rows.insert(rows.end(), more.begin(), more.end());
        return rows;
    };
    const std::vector<family_case> cases = {
        {"heidenhain_rotation.json", 1, "TCH PROBE 400 BASIC ROTATION",
         heights(11008, 11006, "20", "-5", "Q260 ;CLEARANCE HEIGHT", "Q261 ;MEASURING HEIGHT"), 11008, "25"},
        {"probing_mill.json", 2, "Point One Axis (O9811)", heights(11006, 11004, "10", "-5"), 11006, "15"},
        {"probing_mill_turn.json", 2, "Point One Axis (O9811)", heights(11006, 11004, "10", "-5"), 11006, "15"},
        {"renishaw_surface.json", 2, "Point One Axis (O9811)", heights(11006, 11004, "10", "0"), 11006, "15"},
        {"renishaw_calibration.json", 2, "Calibrating the probe's length (O9801K=1)", heights(11003, 11002, "10", "0"),
         11003, "15"},
        {"renishaw_lathe_fanuc.json", 1, "Diameter Inside 4-points (O9814)",
         with(heights(11005, 11003, "20", "-5"), {{11002, "0", "20", "\"Diameter\" 0 is not above 0"}}), 11005, "25"},
        {"siemens_hole.json", 1, "Hole",
         with(heights(11005, 11003, "20", "-12"), {{11002, "0", "30", "\"Hole diameter\" 0 is not above 0"}}), 11005,
         "25"},
        {"blum_fanuc.json", 1, "Angle measurement in the X/Y plane", heights(11008, 11006, "20", "-5"), 11008, "25"},
        {"dmg_mori_fanuc.json", 1, "Width Outside",
         with(heights(11006, 11004, "20", "-5"), {{11003, "0", "20", "\"Width\" 0 is not above 0"}}), 11006, "25"},
        {"dmg_mori_heidenhain.json", 1, "CYCL DEF 393 TPC MEASURE CENTER OF ROTATION",
         {{11004, "0", "20", "\"Q355 ;Diameter\" 0 is not above 0"},
          {11005, "0", "5", "\"Q357 ;Safety distance\" 0 is not above 0"}},
         11005, "3"},
        {"marposs_fanuc_lathe.json", 1, "Width Outside (O9612)",
         with(heights(11006, 11004, "20", "-2"), {{11002, "0", "20", "\"Width\" 0 is not above 0"}}), 11006, "25"},
        {"makino_bore_web.json", 1, "Diameter Inside 4-Points",
         with(heights(11007, 11003, "20", "-10"), {{11002, "0", "20", "\"Diameter\" 0 is not above 0"}}), 11007, "25"},
        {"millplus_datum_inspection.json", 1, "G621 Position measurement", heights(11006, 11002, "20", "0"), 11006,
         "25"},
        {"okuma_osp.json", 1, "Point One Axis", heights(11006, 11004, "20", "0"), 11006, "25"},
        {"kinetic_control_web_point.json", 1, "Width Outside",
         with(heights(11006, 11004, "20", "-5"), {{11003, "0", "20", "\"Width\" 0 is not above 0"}}), 11006, "25"},
        {"roeders_rms6.json", 1, "SLINE", heights(11009, 11002, "20", "-5", "CLEARANCE HEIGHT", "Z1"), 11009, "25"},
        // Sizes of the other operations' cycles: a diameter, a radius, a width and height.
        {"heidenhain_datum.json", 1, "TCH PROBE 412 DATUM INSIDE CIRCLE",
         {{11002, "0", "20", "\"Q262 ;NOMINAL DIAMETER\" 0 is not above 0"}}, 11002, "22"},
        {"heidenhain_measuring.json", 1, "TCH PROBE 462 CALIBRATE TS RADIUS INSIDE",
         {{11002, "0", "25", "\"Q407 ;RING RADIUS\" 0 is not above 0"}}, 11002, "24"},
        {"kinetic_control_boss_corner_bore.json", 1, "Rectangle Outside",
         {{11002, "0", "60", "\"Width\" 0 is not above 0"}, {11003, "0", "40", "\"Height\" 0 is not above 0"}}, 11002,
         "62"},
        {"millplus_pattern.json", 2, "G626 Outside Rectangle",
         {{11003, "0", "60", "\"Width B1\" 0 is not above 0"}, {11004, "0", "40", "\"Height B2\" 0 is not above 0"}},
         11003, "62"},
        {"renishaw_features.json", 2, "Width Outside (O9812)",
         with(heights(11006, 11004, "10", "-5"), {{11003, "0", "20", "\"Width\" 0 is not above 0"}}), 11006, "15"},
        // A custom cycle's built-in strategy: its safety distance and its clearance.
        {"gauge_cell_cycles_point.json", 2, "Bore Depth",
         {{11005, "-30", "3", "\"Safety distance\" -30 is not above 0"},
          {11006, "-30", "20", not_above("Clearance height", "-30", "Z1-Axis", "-5")}},
         11006, "25"},
        {"shop_control_point.json", 2, "Point Check",
         heights(11006, 11002, "20", "-5", "Clearance Height", "Measuring Height"), 11006, "25"},
    };
    for (const family_case& f : cases) {
        SCOPED_TRACE(std::string(f.example) + " " + std::to_string(f.operation));
        const fs::path at = folder / f.example;
        fs::create_directories(at);
        const Json::Value document = document_edits::scratch_example(f.example, at);
        // Each failing value typed and OK: its box; a value the row takes typed before the next.
        Json::Value steps(Json::arrayValue);
        steps.append(on_control("tab", 1272, "Cycle"));
        std::string boxes;
        for (const refused_row& row : f.rows) {
            type_into(steps, row.row, row.typed);
            steps.append(on_control("click", 4));
            type_into(steps, row.row, row.restored);
            boxes += box(f.cycle, row.why);
        }
        host_run::host_output ran = edit(at, f.example, document, steps, f.operation);
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, boxes);
        EXPECT_EQ(window_run::stored_sections(host_run::read_json(at / "OUT.json"), at),
                  window_run::stored_sections(document, at))
            << "a refused OK stores nothing";
        // A value that makes moves: saved, and the post holds the operation.
        Json::Value fixed(Json::arrayValue);
        fixed.append(on_control("tab", 1272, "Cycle"));
        type_into(fixed, f.fixed_row, f.fixed);
        fixed.append(on_control("click", 4));
        ran = edit(at, f.example, document, fixed, f.operation);
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, "");
        EXPECT_NE(window_run::stored_sections(host_run::read_json(at / "OUT.json"), at),
                  window_run::stored_sections(document, at));
        const host_run::host_output posted = host_run::post_document(at / "OUT.json", "", at, at / "shared");
        EXPECT_EQ(posted.exit_code, 0) << posted.err;
        EXPECT_EQ(posted.err, "");
    }
}

// The bulk edit's clearance on every cycle of examples/renishaw_features.json's operation 2: one
// box names each cycle, and nothing is stored.
TEST_F(EditOkChecks, ABulkEditThatLeavesTheCyclesNoMovesIsRefusedForEach)
{
    const Json::Value document = document_edits::scratch_example("renishaw_features.json", folder);
    Json::Value steps = tree_menu("Bundle Edit");
    for (int row = 0; row < 6; ++row) {
        Json::Value mark = on_control("click_cell", 1515);
        mark["row"] = row;
        mark["column"] = 1;
        steps.append(mark);
    }
    steps.append(on_control("click", 12006));
    type_into(steps, 11006, "-30");
    steps.append(on_control("click", 4));  // the bulk edit's OK
    steps.append(on_control("click", 4));  // the panel's
    const host_run::host_output ran = edit(folder, "renishaw_features.json", document, steps, 2);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    std::string expected = refused;
    const char* cycles[][2] = {{"Width Outside (O9812)", "-5"},           {"Rectangle Inside (O9812)", "-8"},
                               {"Rectangle 5 Point Outside (O9817)", "-4"}, {"Diameter Outside 3-Points (O9823)", "-6"},
                               {"Corner Outside (O9816)", "-3"},          {"PCD Bore (O9819)", "-5"}};
    for (int cut = 1; cut <= 6; ++cut)
        expected += "The cycle '" + std::string(cycles[cut - 1][0]) + "' (cut " + std::to_string(cut) +
                    ") makes no toolpath: " +
                    not_above("Clearance height", "-30", "Measuring height", cycles[cut - 1][1]) + ".\n";
    EXPECT_EQ(ran.err, expected);
    EXPECT_EQ(window_run::stored_sections(host_run::read_json(folder / "OUT.json"), folder),
              window_run::stored_sections(document, folder));
}

// examples/heidenhain_datum.json's operation 1: its only cycle removed, OK: the fresh cycle has
// no feature; its ring picked again, OK: its clearance lies at its measuring height. Neither is
// stored.
TEST_F(EditOkChecks, RemovingTheOnlyCycleAndPickingAgainIsRefusedUntilItMoves)
{
    const Json::Value document = document_edits::scratch_example("heidenhain_datum.json", folder);
    Json::Value steps = tree_menu("Remove selected cycle");
    steps.append(on_control("click", 4));
    script_steps::append_feature_pick(steps, "Select arcs", {2});
    steps.append(on_control("click", 4));
    const std::string cycle = "TCH PROBE 412 DATUM INSIDE CIRCLE";
    const std::string fresh = refused + "The cycle '" + cycle + "' (cut 2) makes no toolpath: ";
    // The clearance typed above it then saves, and the post holds the new ring.
    expect_refused_then_posted("heidenhain_datum.json", document, steps, 1,
                               fresh + "it has no tool plane: pick its feature or its tool plane.\n" + fresh +
                                   not_above("Q260 ;CLEARANCE HEIGHT", "-10", "Q261 ;MEASURING HEIGHT", "-10") +
                                   ".\n",
                               11007, "20", cycle + " ~\n Q321  =       +50. ;CENTER IN 1ST AXIS ~\n");
}

// The operation examples/mill_turn_axis_combination.json makes, opened again: a mill-turn
// operation's feature is picked again only after its cycle is removed, through the axis
// combination list; with the clearance the pick gives, at the measuring height, OK is refused by
// name, and the clearance typed saves an operation that posts.
TEST_F(EditOkChecks, AMillTurnRepickIsRefusedUntilItsClearanceIsTyped)
{
    const Json::Value example = document_edits::scratch_example("mill_turn_axis_combination.json", folder);
    const host_run::host_output made = window_run::run(folder, "mill_turn_axis_combination.json", example,
                                                       example["script"], "m_main", folder / "shared");
    ASSERT_EQ(made.exit_code, 0) << made.err;
    const Json::Value document = host_run::read_json(folder / "OUT.json");
    Json::Value steps = tree_menu("Remove selected cycle");
    steps.append(on_control("right_click", 1971));
    steps.append(menu_choice("Select points"));
    Json::Value combination = on_control("click_cell", 8051);
    combination["row"] = 0;
    combination["column"] = 0;
    steps.append(combination);
    steps.append(on_control("click", 1));
    Json::Value point(Json::objectValue);
    point["kind"] = "pick_entity";
    point["entity"] = 2;
    steps.append(point);
    steps.append(on_control("click", 4));
    expect_refused_then_posted("made.json", document, steps, 2,
                               refused + "The cycle 'Point One Axis (O9811)' (cut 2) makes no toolpath: " +
                                   not_above("Clearance height", "-5", "Measuring height", "-5") + ".\n",
                               11006, "20", "G65 P9811 Z-5.\n");
}

// examples/renishaw_features.json given two lines at 30 or at 45 degrees; operation 2's width
// picked again on two parallel ones, or its corner (cut 5, the tree's fifth item) on two that
// cross, then Cancel: the document saves as it was, without the plane and the view of the turned
// frame the pick made.
TEST_F(EditOkChecks, ACancelAfterARepickLeavesTheDocumentAsItWas)
{
    const struct {
        double degrees;
        bool crossing;
        int tree_item;  // the tree item clicked first, from 0; -1: the current cycle, the width
    } cases[] = {{30.0, false, -1}, {45.0, false, -1}, {30.0, true, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.degrees) + (c.crossing ? " crossing" : ""));
        Json::Value document = document_edits::scratch_example("renishaw_features.json", folder);
        ASSERT_FALSE(document.isMember("planes"));
        ASSERT_FALSE(document.isMember("views"));
        const int first = document_edits::next_entity_id(document);
        for (int i = 0; i < 2; ++i) {
            const double turn = (c.degrees + (c.crossing ? 90.0 * i : 0.0)) * std::acos(-1.0) / 180.0;
            const double dx = std::cos(turn), dy = std::sin(turn);
            const double x = c.crossing ? 100 : 10 - 20 * i * dy, y = c.crossing ? 100 : 10 + 20 * i * dx;
            document["entities"].append(document_edits::line_entity(first + i, x, y, x + 40 * dx, y + 40 * dy, -5));
        }
        Json::Value steps(Json::arrayValue);
        script_steps::append_feature_pick(steps, "Select lines", {first, first + 1}, c.tree_item);
        steps.append(on_control("click", 2));
        const host_run::host_output ran = edit(folder, "renishaw_features.json", document, steps, 2);
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, "");
        EXPECT_EQ(window_run::stored_sections(host_run::read_json(folder / "OUT.json"), folder),
                  window_run::stored_sections(document, folder));
    }
}

// A new TCH PROBE 415 on examples/heidenhain_datum.json from two lines of a corner: its clearance
// box, then, the clearance typed, the box of its set-up clearance by the row the panel shows.
TEST_F(EditOkChecks, TheSetUpClearanceOfA415IsNamedByItsRow)
{
    Json::Value document = document_edits::scratch_example("heidenhain_datum.json", folder);
    document.removeMember("script");
    const int first = document_edits::next_entity_id(document);
    document["entities"].append(document_edits::line_entity(first, 0, 20, 40, 20, -5));
    document["entities"].append(document_edits::line_entity(first + 1, 40, 20, 40, 60, -5));
    Json::Value steps(Json::arrayValue);
    steps.append(menu_choice("TCH PROBE 415 DATUM INSIDE CORNER"));
    script_steps::append_feature_pick(steps, "Select lines", {first, first + 1});
    steps.append(on_control("click", 4));
    type_into(steps, 11007, "20");
    steps.append(on_control("click", 4));
    const host_run::host_output ran =
        window_run::run(folder, "heidenhain_datum.json", document, steps, "m_main", folder / "shared");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    const std::string cycle = "TCH PROBE 415 DATUM INSIDE CORNER";
    EXPECT_EQ(ran.err, box(cycle, not_above("Q260 ;CLEARANCE HEIGHT", "-5", "Q261 ;MEASURING HEIGHT", "-5")) +
                           box(cycle, "\"Q320 ;SET-UP CLEARANCE\" 0 is not above 0"));
    EXPECT_EQ(window_run::stored_sections(host_run::read_json(folder / "OUT.json"), folder),
              window_run::stored_sections(document, folder));
}

// An operation stored with its clearance below its measuring height: the post and regen name
// the cycle, the row and the value when they leave it out.
TEST_F(EditOkChecks, ThePostAndRegenNameWhyTheyLeaveAnOperationOut)
{
    Json::Value document = document_edits::scratch_example("heidenhain_datum.json", folder);
    document.removeMember("script");
    Json::Value data = stored_operations::parsed(stored_operations::texts(document).at(1));
    ASSERT_EQ(data["1"]["parameters"]["Q260"]["value"], 20.0);
    data["1"]["parameters"]["Q260"]["value"] = -30.0;
    stored_operations::replace(document, 1, stored_operations::written(data));
    document_edits::save(document, folder / "stored.json");
    const std::string named = "Torvane Probing: The operation 'TCH PROBE 412 DATUM INSIDE CIRCLE' does not "
                              "regenerate:\nThe cycle 'TCH PROBE 412 DATUM INSIDE CIRCLE' (cut 1) makes no toolpath: " +
                              not_above("Q260 ;CLEARANCE HEIGHT", "-30", "Q261 ;MEASURING HEIGHT", "-10") + ".\n";
    const host_run::host_output posted = host_run::post_document(folder / "stored.json", "", folder, folder / "shared");
    EXPECT_EQ(posted.exit_code, 1);
    EXPECT_EQ(posted.err, named + "torvane-host: operation 1 does not regenerate; posted without it\n");
    const host_run::host_output regen = host_run::run_captured(std::string(torvane_test::bin_dir()) +
                                                                   "/torvane-host regen '" +
                                                                   (folder / "stored.json").string() + "' 1",
                                                               folder);
    EXPECT_EQ(regen.exit_code, 1);
    EXPECT_EQ(regen.err, named + "torvane-host: operation 1 does not regenerate\n");
}

}  // namespace edit_ok_checks_test
