// torvane-host run ... m_main --save on scratch copies of the bundled examples: a new operation
// made from the cycle menu and its pick, or an example's operation opened again, with a size
// typed 0 or its clearance typed below a touch: the OK is refused by the row the panel shows and
// its value, not by a check of a row the cycle does not show, and nothing is stored.
#include "script_steps.h"
#include "window_run.h"

#include "document_edits.h"
#include "new_operations.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace touch_check_rows_test {

using script_steps::on_control;

using window_run::save_refused;

struct row_case {
    const char* example;
    const char* cycle;        // its entry in the cycle menu and its name in the box
    const char* pick;         // the pick of a new operation; null: the example's operation 2
    std::vector<int> entities;  // the picked features; for operation 2, the tree item (from 0)
    std::vector<std::pair<int, const char*>> typed;  // rows (11000 plus the place) and their text
    std::string why;
    int cut = 1;  // the refused cycle's cut
};

class TouchCheckRows : public host_run::folder_test {};

TEST_F(TouchCheckRows, ASizeOrClearanceTheTouchesRefuseIsNamedByItsRow)
{
    const auto zero = [](const char* label) { return "\"" + std::string(label) + "\" 0 is not above 0"; };
    const std::vector<row_case> cases = {
        {"heidenhain_datum.json", "TCH PROBE 402 ROT OF 2 STUDS", "Select arcs", {922, 923},
         {{11009, "20"}, {11002, "0"}}, zero("Q313 ;DIAMETER OF STUD 1")},
        {"heidenhain_datum.json", "TCH PROBE 402 ROT OF 2 STUDS", "Select arcs", {922, 923},
         {{11009, "20"}, {11006, "0"}}, zero("Q314 ;DIAMETER STUD 2")},
        {"heidenhain_datum.json", "TCH PROBE 1411 PROBING TWO CIRCLES", "Select arcs", {922, 923}, {{11003, "0"}},
         zero("Q1116 ;DIAMETER 1")},
        {"heidenhain_datum.json", "TCH PROBE 1411 PROBING TWO CIRCLES", "Select arcs", {922, 923}, {{11007, "0"}},
         zero("Q1117 ;DIAMETER 2")},
        {"dmg_mori_heidenhain.json", "TCH PROBE 402 ROT OF 2 STUDS", "Select arcs", {922, 923},
         {{11009, "20"}, {11002, "0"}}, zero("Q313 ;DIAMETER OF STUD 1")},
        {"dmg_mori_heidenhain.json", "TCH PROBE 1411 PROBING TWO CIRCLES", "Select arcs", {922, 923},
         {{11003, "0"}}, zero("Q1116 ;DIAMETER 1")},
        // The 1411's clearance above both circles' heights in the tool axis.
        {"heidenhain_datum.json", "TCH PROBE 1411 PROBING TWO CIRCLES", "Select arcs", {922, 923}, {{11013, "-30"}},
         "\"Q260 ;CLEARANCE HEIGHT\" -30 is not above \"Q1102 ;1ST POINT TOOL AXIS\" -5"},
        {"heidenhain_datum.json", "TCH PROBE 1411 PROBING TWO CIRCLES", "Select arcs", {922, 923}, {{11002, "30"}},
         "\"Q260 ;CLEARANCE HEIGHT\" 0 is not above \"Q1102 ;1ST POINT TOOL AXIS\" 30"},
        {"heidenhain_datum.json", "TCH PROBE 1411 PROBING TWO CIRCLES", "Select arcs", {922, 923}, {{11006, "30"}},
         "\"Q260 ;CLEARANCE HEIGHT\" 0 is not above \"Q1105 ;2ND POINT TOOL AXIS\" 30"},
        // The 444's start point (its rows show Q581 to Q583): its clearance above the start's height.
        {"heidenhain_datum.json", "TCH PROBE 444 MEASURE 3D POINT", "Select points", {901, 902}, {{11007, "-30"}},
         "\"Q260 ;CLEARANCE HEIGHT\" -30 is not above \"Q583 ;NORMAL IN TOOL AXIS\" -5"},
        {"heidenhain_datum.json", "TCH PROBE 444 MEASURE 3D POINT", "Select points", {901, 902}, {{11005, "30"}},
         "\"Q260 ;CLEARANCE HEIGHT\" 0 is not above \"Q583 ;NORMAL IN TOOL AXIS\" 30"},
        {"heidenhain_datum.json", "TCH PROBE 1410 PROBING ON EDGE", "Select points", {901, 902}, {{11008, "-30"}},
         "\"Q260 ;CLEARANCE HEIGHT\" -30 is not above \"Q1102 ;1ST POINT TOOL AXIS\" -5"},
        {"heidenhain_datum.json", "TCH PROBE 1410 PROBING ON EDGE", "Select points", {901, 902}, {{11002, "30"}},
         "\"Q260 ;CLEARANCE HEIGHT\" 0 is not above \"Q1102 ;1ST POINT TOOL AXIS\" 30"},
        {"heidenhain_datum.json", "TCH PROBE 1410 PROBING ON EDGE", "Select points", {901, 902}, {{11005, "30"}},
         "\"Q260 ;CLEARANCE HEIGHT\" 0 is not above \"Q1105 ;2ND POINT TOOL AXIS\" 30"},
        // The 414's spacings, which give its edges their directions.
        {"heidenhain_datum.json", "TCH PROBE 414 DATUM OUTSIDE CORNER", "Select lines", {911, 912},
         {{11008, "20"}, {11002, "0"}}, zero("Q326 ;SPACING IN 1ST AXIS")},
        {"heidenhain_datum.json", "TCH PROBE 414 DATUM OUTSIDE CORNER", "Select lines", {911, 912},
         {{11008, "20"}, {11005, "0"}}, zero("Q327 ;SPACING IN 2ND AXIS")},
        {"okuma_osp.json", "Diameter Inside", "Select arcs", {921}, {{11005, "20"}, {11002, "0"}}, zero("Diameter")},
        {"okuma_osp.json", "Width Inside", "Select lines", {911, 912}, {{11006, "20"}, {11002, "0"}}, zero("Width")},
        {"okuma_osp.json", "Rectangle Inside", "Select lines", {931, 932, 933, 934}, {{11006, "20"}, {11002, "0"}},
         zero("Width")},
        {"okuma_osp.json", "Rectangle Inside", "Select lines", {931, 932, 933, 934}, {{11006, "20"}, {11003, "0"}},
         zero("Height")},
        // The MillPlus inside rectangle: its corner distance beyond the probe's start.
        {"millplus_datum_inspection.json", "G627 Inside Rectangle", "Select lines", {931, 932, 933, 934},
         {{11007, "20"}},
         "\"Distance to corner\" 0 and \"Safety distance\" 0: its corner distance is not above the safety "
         "distance and the probe's radius, 3 together"},
        {"roeders_rms6.json", "SCDRILL", "Select arcs", {921}, {{11004, "20"}, {11003, "0"}},
         zero("NOMINAL DIAMETER")},
        // Operation 2 of examples/renishaw_features.json: its 5-point rectangle.
        {"renishaw_features.json", "Rectangle 5 Point Outside (O9817)", nullptr, {2}, {{11002, "0"}}, zero("Width"),
         3},
        {"renishaw_features.json", "Rectangle 5 Point Outside (O9817)", nullptr, {2}, {{11003, "0"}}, zero("Height"),
         3},
        {"renishaw_features.json", "Rectangle 5 Point Inside (O9817)", "Select lines", {931, 932, 933, 934},
         {{11006, "20"}, {11002, "0"}}, zero("Width")},
        {"renishaw_features.json", "Rectangle 5 Point Inside (O9817)", "Select lines", {931, 932, 933, 934},
         {{11006, "20"}, {11003, "0"}}, zero("Height")},
        // Its PCD Bore: the bores' diameter.
        {"renishaw_features.json", "PCD Bore (O9819)", nullptr, {5}, {{11003, "0"}}, zero("Diameter"),
         6},
    };
    for (const row_case& c : cases) {
        SCOPED_TRACE(std::string(c.cycle) + " " + std::to_string(c.typed.back().first));
        Json::Value document = document_edits::scratch_example(c.example, folder);
        document.removeMember("script");
        new_operations::add_features(document);
        Json::Value steps(Json::arrayValue);
        if (c.pick)
            steps = new_operations::picked(c.cycle, c.pick, c.entities);
        else
            script_steps::append_tree_click(steps, c.entities.front());
        for (const auto& [row, text] : c.typed) {
            steps.append(on_control("click", row));
            steps.append(on_control("type", row, text));
        }
        steps.append(on_control("click", 4));
        const host_run::host_output ran = window_run::run(folder, c.example, document, steps,
                                                          c.pick ? "m_main" : "m_param", folder / "shared",
                                                          c.pick ? "" : "--operation 2");
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, save_refused + "The cycle '" + c.cycle + "' (cut " + std::to_string(c.cut) +
                               ") makes no toolpath: " + c.why + ".\n");
        EXPECT_EQ(window_run::stored_sections(host_run::read_json(folder / "OUT.json"), folder),
                  window_run::stored_sections(document, folder));
    }
}

}  // namespace touch_check_rows_test
