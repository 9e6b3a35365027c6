// torvane-host run ... m_main --save on scratch copies of the bundled examples, then post: a new
// operation made on the operation panel from the pick of its feature with nothing typed is
// refused at OK with a box that names the rows to change and their values, for one cycle of
// each step the cycles share; the panel stays open, the named value typed and OK again save the
// operation, and it posts. A new cycle whose result the pool has no variable left for is
// refused at OK as its post would refuse it.
#include "script_steps.h"
#include "window_run.h"

#include "document_edits.h"
#include "new_operations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace new_operation_box_test {

namespace fs = std::filesystem;
using new_operations::add_features;
using new_operations::picked;
using script_steps::on_control;

struct box_case {
    const char* example;
    const char* cycle;  // its entry in the cycle menu and its name in the box
    const char* pick;
    std::vector<int> entities;
    // The reason of each refused OK in turn; after each, the row (11000 plus its index) typed
    // with its text before the next OK. The OK after the last typed row saves the operation.
    std::vector<std::string> reasons;
    std::vector<std::pair<int, const char*>> typed;
    const char* call;  // a piece of what the saved operation posts
};

std::string clearance(const char* clearance_label, const char* clearance_value, const char* measuring_label,
                      const char* measuring_value)
{
    return std::string("\"") + clearance_label + "\" " + clearance_value + " is not above \"" + measuring_label + "\" " +
           measuring_value;
}

// The Okuma post's variable range 50 to 53: the stored diameter holds VC50, so two variables are
// left for the angle alignment's three results.
void okuma_range(const fs::path& folder)
{
    document_edits::add_to_probing_section(folder / "posts" / "Okuma OSP.pst",
                                           "#    <VariableRange><Min>50</Min><Max>53</Max></VariableRange>\n");
}

class NewOperationBox : public host_run::folder_test {};

TEST_F(NewOperationBox, ABareOkNamesTheRowsToChangeAndTheTypedValuesSave)
{
    const std::string hh_clearance = "Q260 ;CLEARANCE HEIGHT";
    const std::vector<box_case> cases = {
        // The lathe point draws nothing with its clearance at its measuring height.
        {"renishaw_lathe_fanuc.json", "Point One Axis (O9811)", "Select points", {901},
         {clearance("Clearance height", "-5", "Measuring height", "-5")}, {{11006, "20"}}, "G65 P9811 Z-5. S1.\n"},
        {"renishaw_fanuc_lathe.json", "Point One Axis (O9611)", "Select points", {901},
         {clearance("Clearance height", "-5", "Measuring height", "-5")}, {{11006, "20"}}, "G65 P9611 X-5. S1.\n"},
        // The C-axis measurement from a line along X, then its clearance.
        {"renishaw_lathe_fanuc.json", "C-Axis Measurement (O9818)", "Select points", {911},
         {"\"Y-Axis\" 20 and \"2nd point Y-Axis\" 20: its two touches lie at one Y position, so it measures over no "
          "distance",
          clearance("Clearance height", "0", "X-Axis", "4")},
         {{11002, "30"}, {11004, "60"}}, "G65 P9818 Y10. X1. S1.\n"},
        // The Heidenhain circle, width and plane bodies; a clearance typed below the measuring
        // height is named alike.
        {"heidenhain_datum.json", "TCH PROBE 421 MEASURE HOLE", "Select arcs", {921},
         {clearance(hh_clearance.c_str(), "-5", "Q261 ;MEASURING HEIGHT", "-5"),
          clearance(hh_clearance.c_str(), "-20", "Q261 ;MEASURING HEIGHT", "-5")},
         {{11007, "-20"}, {11007, "20"}},
         "TCH PROBE 421 MEASURE HOLE ~\n Q273  =       +20. ;CENTER IN 1ST AXIS ~\n"
         " Q274  =       +80. ;CENTER IN 2ND AXIS ~\n"},
        {"heidenhain_datum.json", "TCH PROBE 425 MEASURE INSIDE WIDTH", "Select lines", {911, 912},
         {clearance(hh_clearance.c_str(), "-5", "Q261 ;MEASURING HEIGHT", "-5")}, {{11005, "20"}},
         "TCH PROBE 425 MEASURE INSIDE WIDTH ~\n Q328  =       +20. ;STARTNG PNT 1ST AXIS ~\n"},
        {"heidenhain_datum.json", "TCH PROBE 431 MEASURE PLANE", "Select points", {901, 902, 903},
         {clearance(hh_clearance.c_str(), "-5", "Q294 ;1ST POINT 3RD AXIS", "-5")}, {{11010, "20"}},
         "TCH PROBE 431 MEASURE PLANE ~\n Q263  =       +50. ;1ST POINT 1ST AXIS ~\n"},
        // A distance that must be above 0.
        {"dmg_mori_heidenhain.json", "CYCL DEF 393 TPC MEASURE CENTER OF ROTATION", "Select arcs", {921},
         {"\"Q357 ;Safety distance\" 0 is not above 0"}, {{11005, "20"}},
         "CYCL DEF 393 TPC MEASURE CENTER OF ROTATION ~\n Q390 =       +20. ;Pos. X-Axis ~\n"},
        // The Siemens point and corner.
        {"siemens_hole.json", "Point One Axis", "Select points", {901},
         {clearance("Clearance height", "-5", "Measuring height", "-5")}, {{11006, "20"}},
         "N19 CYCLE978(100,9000,,1,-5.000,"},
        {"siemens_hole.json", "Right-Angled Corner Inside", "Select lines", {911, 913},
         {clearance("Clearance height", "-5", "Measuring height", "-5")}, {{11008, "20"}},
         "N19 CYCLE961(20105,9000,1,-40.,0.,40.,,37.,23.,"},
        // The DMG MORI Fanuc width and circle.
        {"dmg_mori_fanuc.json", "Width Inside", "Select lines", {911, 912},
         {clearance("Clearance height", "-5", "Measuring height", "-5")}, {{11006, "20"}}, "G320 V20. Z-8. E3. W1.\n"},
        {"dmg_mori_fanuc.json", "Diameter Inside 4-Points", "Select arcs", {921},
         {clearance("Clearance height", "-5", "Measuring height", "-5")}, {{11004, "20"}}, "G320 D20. Z-8. W1. R1.\n"},
        // The MillPlus point and angle.
        {"millplus_datum_inspection.json", "G621 Position measurement", "Select points", {901},
         {clearance("Clearance height", "-5", "Measuring height", "-5")}, {{11006, "20"}},
         "G621 I1=-3 X=50.000 Y=60.000 Z=-5.000 "},
        {"millplus_datum_inspection.json", "G620 Angle Measurement", "Select points", {901, 902},
         {clearance("Clearance height", "-5", "Measuring height", "-5")}, {{11008, "20"}},
         "G620 I1=-2 X50.000 Y60.000 Z-5.000 B1=40.000 "},
        // The Roeders hole and plane.
        {"roeders_rms6.json", "SCDRILL", "Select arcs", {921},
         {clearance("CLEARANCE HEIGHT", "-5", "MEASURING HEIGHT", "-5")}, {{11004, "20"}},
         "SCDRILL -A=z -S1=x20.000;y80.000;z-5.000; // SCDRILL\n"},
        {"roeders_rms6.json", "SPLANE", "Select points", {901, 902, 903},
         {clearance("CLEARANCE HEIGHT", "-5", "Z1", "-5")}, {{11012, "20"}},
         "SPLANE -A=-z -Z=-5.000 -S1=x50.000;y60.000;z-2.000; "},
        // The Renishaw two points and a custom cycle's built-in strategy.
        {"renishaw_features.json", "Two Points One Axis (O9811)", "Select points", {901, 902},
         {clearance("Clearance height", "-5", "1st point Z-Axis", "-5")}, {{11009, "20"}},
         "G65 P9810 X90. Y63. Z20. F2000.\n"},
        {"gauge_cell_cycles_point.json", "Bore Depth", "Select points", {901},
         {clearance("Clearance height", "-5", "Z1-Axis", "-5")}, {{11006, "20"}}, "G0 X50. Y60. Z23.\nN2 G65 P9811 M1\n"},
    };
    for (const box_case& c : cases) {
        SCOPED_TRACE(std::string(c.example) + ", " + c.cycle);
        const fs::path at = folder / ("case" + std::to_string(&c - cases.data()));
        fs::create_directories(at);
        Json::Value document = document_edits::scratch_example(c.example, at);
        document.removeMember("script");
        add_features(document);
        Json::Value steps = picked(c.cycle, c.pick, c.entities);
        steps.append(on_control("click", 4));
        for (const auto& [control, text] : c.typed) {
            steps.append(on_control("click", control));
            steps.append(on_control("type", control, text));
            steps.append(on_control("click", 4));
        }
        std::string boxes;
        for (const std::string& reason : c.reasons)
            boxes += std::string("Error: Operation can\xC2\xB4t be saved.\nThe cycle '") + c.cycle +
                     "' (cut 1) makes no toolpath: " + reason + ".\n";
        const host_run::host_output ran = window_run::run(at, c.example, document, steps, "m_main", at / "shared");
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, boxes);
        // The stored operations stay as they were, and the new one follows them.
        const Json::Value saved = host_run::read_json(at / "OUT.json");
        const Json::Value& stored = document["operations"];
        if (saved["operations"].size() != stored.size() + 1) {
            ADD_FAILURE() << "the saved document holds " << saved["operations"].size() << " operations";
            continue;
        }
        for (Json::ArrayIndex i = 0; i < stored.size(); ++i)
            EXPECT_EQ(saved["operations"][i], stored[i]) << i;
        const host_run::host_output posted = host_run::post_document(at / "OUT.json", "", at, at / "shared");
        EXPECT_EQ(posted.exit_code, 0) << posted.err;
        EXPECT_EQ(posted.err, "");
        EXPECT_NE(posted.out.find(c.call), std::string::npos) << posted.out;
    }
}

// The Okuma angle alignment's three results are ones it cannot do without; with two variables
// left, OK says which result has none, as the post would, and nothing is saved.
TEST_F(NewOperationBox, AResultThePoolHasNoVariableLeftForRefusesTheSave)
{
    Json::Value document = document_edits::scratch_example("okuma_osp.json", folder);
    document.removeMember("script");
    add_features(document);
    okuma_range(folder);
    Json::Value steps = picked("Angle measurement in the X/Y plane", "Select points", {901, 902});
    // The clearance height and the safety distance typed: only the variable is missing.
    for (const auto& [control, text] : {std::pair{11008, "20"}, std::pair{11007, "5"}}) {
        steps.append(on_control("click", control));
        steps.append(on_control("type", control, text));
    }
    steps.append(on_control("click", 4));
    const host_run::host_output ran = window_run::run(folder, "okuma_osp.json", document, steps, "m_main", folder / "shared");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.err, "Error: Operation can\xC2\xB4t be saved.\nThe cycle 'Angle measurement in the X/Y plane' (cut 1) "
                       "writes no NC: no variable of its variable range 50 to 53 is left for the result "
                       "'angle_actual'.\n");
    EXPECT_EQ(window_run::stored_sections(host_run::read_json(folder / "OUT.json"), folder),
              window_run::stored_sections(document, folder));
}

}  // namespace new_operation_box_test
