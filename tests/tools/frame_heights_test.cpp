// torvane-host post of scratch copies of the bundled examples in frames (frame_posts), for the
// heights and targets a cycle writes beside its positions: every clearance moves with the points
// it must clear, an inspection's target and its bands move with the feature, the lathe clearance
// and touch levels take the Z factor with the probe's radius on the face's free side, and a
// factor of 0 is refused by name. Every word is worked out from the frame: the offset added
// (11003 gives the plane's origin, so `11003: 0 0 -30` raises each height by 30), then the turn,
// then the factors.
#include <gtest/gtest.h>

#include <json/value.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "probing/cnc_definition/custom_cycles/parameter_templates.h"

#include "document_edits.h"
#include "frame_posts.h"
#include "host_run.h"
#include "new_operations.h"
#include "shop_control_definition.h"
#include "script_steps.h"
#include "stored_operations.h"
#include "window_run.h"

namespace frame_heights_test {

class FrameHeights : public host_run::folder_test {};

// Each stored value switched on.
void set_values(Json::Value& cycle, const std::vector<std::pair<std::string, double>>& values)
{
    for (const auto& [key, value] : values) {
        cycle["parameters"][key]["value"] = value;
        cycle["parameters"][key]["enabled"] = true;
    }
}

// A frame and the pieces of frame 0's NC it changes: every other word posts as at frame 0.
struct moved_frame {
    frame_posts::frame state;
    std::vector<std::pair<std::string, std::string>> pieces;
};

// The document posted at frame 0 and in each frame: each frame's block is frame 0's with its
// pieces, which must stand in frame 0's block once each; the run's messages `err`, exit code 0.
void expect_moved(const Json::Value& document, const std::string& name, const std::vector<moved_frame>& frames,
                  const std::filesystem::path& folder, const std::filesystem::path& shared = {},
                  const std::string& err = {})
{
    std::vector<frame_posts::frame> states = {{"11005: 0"}};
    for (const moved_frame& f : frames)
        states.push_back(f.state);
    const frame_posts::framed_output out = frame_posts::post_in_frames(document, name, states, folder, shared);
    ASSERT_EQ(out.blocks.size(), states.size());
    const std::string base = frame_posts::numbered(out.blocks[0]);
    for (std::size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE(frames[f].state.front());
        EXPECT_EQ(frame_posts::numbered(out.blocks[f + 1]), frame_posts::substituted(base, frames[f].pieces));
    }
    EXPECT_EQ(out.err, err);
    EXPECT_EQ(out.exit_code, 0);
}

// The Heidenhain 3-D point 444 made from examples/heidenhain_rotation.json cut 1: the point
// (90, 60, -5) under the clearance Q260 20, beside the hole 421 of cut 2 (measuring height -10,
// the same clearance). The offset 30 raises the point and both clearances alike.
TEST_F(FrameHeights, TheHeidenhain3dPointsClearanceRisesWithThePoint)
{
    const auto to_444 = [](Json::Value& cycles) {
        cycles["1"]["id"] = "TCH_PROBE_444";
        set_values(cycles["1"], {{"Q263", 90.0}, {"Q264", 60.0}, {"Q294", -5.0}, {"Q260", 20.0}});
    };
    const Json::Value document = frame_posts::one_operation("heidenhain_rotation.json", 1, folder, to_444);
    expect_moved(document, "heidenhain_rotation.json",
                 {{{"11003: 0 0 -30"},
                   {{" Q294  =        -5. ;1ST POINT 3RD AXIS", " Q294  =       +25. ;1ST POINT 3RD AXIS"},
                    {" Q260  =       +20. ;CLEARANCE HEIGHT ~\n QS400",
                     " Q260  =       +50. ;CLEARANCE HEIGHT ~\n QS400"},
                    {" Q261  =       -10. ;MEASURING HEIGHT", " Q261  =       +20. ;MEASURING HEIGHT"},
                    {" Q260  =       +20. ;CLEARANCE HEIGHT ~\n Q301",
                     " Q260  =       +50. ;CLEARANCE HEIGHT ~\n Q301"}}}},
                 folder);
}

// The Roeders 3-D point made from examples/roeders_rms6.json's point (cut 3): from the start
// (70, 20, 0) towards (70, 20, -5) under the clearance 20. The offset 30 raises the rapid to the
// clearance, the start and the retract with the line, the drill and the point's own start.
TEST_F(FrameHeights, TheRoeders3dPointsClearanceRisesWithItsStart)
{
    const auto to_point3d = [](Json::Value& cycles) {
        cycles["3"]["id"] = "ROEDERS_POINT3D_inspection";
        set_values(cycles["3"], {{"Param_X2", 70.0}, {"Param_Y2", 20.0}, {"Param_Z2", -5.0}});
    };
    const Json::Value document = frame_posts::one_operation("roeders_rms6.json", 1, folder, to_point3d);
    expect_moved(
        document, "roeders_rms6.json",
        {{{"11003: 0 0 -30"},
          {{" G0 X10.000 Y65.000 Z23.000\nSLINE -A=y -Y=60.000 -S1=x10.000;y65.000;z-5.000; "
            "-S2=x90.000;y65.000;z-5.000; // Touch line\nG0 Z23.000",
            " G0 X10.000 Y65.000 Z53.000\nSLINE -A=y -Y=60.000 -S1=x10.000;y65.000;z25.000; "
            "-S2=x90.000;y65.000;z25.000; // Touch line\nG0 Z53.000"},
           {" G0 X50.000 Y30.000 Z23.000\nSCDRILL -A=z -S1=x50.000;y30.000;z-10.000; // SCDRILL\nG0 Z23.000",
            " G0 X50.000 Y30.000 Z53.000\nSCDRILL -A=z -S1=x50.000;y30.000;z20.000; // SCDRILL\nG0 Z53.000"},
           {" G0 X70.000 Y20.000 Z20.000\nG0 X70.000 Y20.000 Z0.000\n"
            "POINT3D X70.000Y20.000Z0.000 I0.000J0.000K-1.000 D5.000 // POINT3D\nG0 Z20.000",
            " G0 X70.000 Y20.000 Z50.000\nG0 X70.000 Y20.000 Z30.000\n"
            "POINT3D X70.000Y20.000Z30.000 I0.000J0.000K-1.000 D5.000 // POINT3D\nG0 Z50.000"}}}},
        folder);
}

// examples/shop_control_point.json under a user definition of shop_control whose point check
// takes the strategy of a 3-D point (its target written I J K, (100, 15, -5)) or of a plane of
// three points (the third written U V W, (80, 40, -5)): the first point (60, 15, -5) under the
// clearance H 20. The offset 20 raises every point and the clearance H with them; the quarter
// turn turns each point.
TEST_F(FrameHeights, AUserPointAndPlaneRaiseTheirClearanceWithTheirPoints)
{
    for (const bool plane : {false, true}) {
        SCOPED_TRACE(plane ? "plane_3_points" : "point_3d");
        const std::filesystem::path sub = folder / (plane ? "plane" : "point");
        std::filesystem::create_directories(sub);
        shop_control_definition::write_user_definition(sub / "shared", [&](Json::Value& definition) {
            Json::Value& cycle = definition["cycles"][0];
            cycle["strategy"] = plane ? "plane_3_points" : "point_3d";
            const Json::Value first = cycle["params"][0];
            std::vector<std::tuple<const char*, const char*, double>> points = {
                {"x2_axis", "I", 100.0}, {"y2_axis", "J", 15.0}, {"z2_axis", "K", -5.0}};
            if (plane)
                points.insert(points.end(), {{"x3_axis", "U", 80.0}, {"y3_axis", "V", 40.0}, {"z3_axis", "W", -5.0}});
            int id = 100;
            for (const auto& [key, word, value] : points) {
                Json::Value parameter = first;
                parameter["num_id"] = id++;
                parameter["name_id"] = key;
                parameter["comment"] = key;
                parameter["formatting"] = std::string(word) + "[{" + key + "}]";
                parameter["defaultValue"] = value;
                cycle["params"].append(parameter);
            }
        });
        const Json::Value document = document_edits::scratch_example("shop_control_point.json", sub);
        const std::string third = plane ? " U80. V40. W-5." : "";
        const std::string call = "(CHECK Z AT X60. Y15.)\nG65 P9832\nG65 P9811 X60. Y15. Z-5. A3 D-1 S2. H20. R0.1 T0 "
                                 "I100. J15. K-5." + third;
        const auto moved = [&](const std::string& first, const std::string& second, const std::string& moved_third) {
            return "(CHECK Z AT " + first + ")\nG65 P9832\nG65 P9811 " + first + " Z15. A3 D-1 S2. H40. R0.1 T0 " +
                   second + " K15." + (plane ? moved_third : "");
        };
        expect_moved(document, "shop_control_point.json",
                     {{{"11003: 0 0 -20"}, {{call, moved("X60. Y15.", "I100. J15.", " U80. V40. W15.")}}},
                      // 90: (x, y) -> (-y, x).
                      {{"11003: 0 0 -20", "11005: 90"},
                       {{call, moved("X-15. Y60.", "I-15. J100.", " U-40. V80. W15.")}}}},
                     sub, sub / "shared");
    }
}

// A user definition of shop_control whose point check takes the strategy of an edge, its second
// point written I J K, made from the cycle menu on the points (50, 60, -5) and (90, 60, -5)
// (new_operations::add_features): under the offset 20 both points' heights rise, the first's Z
// and the second's K, with the clearance H; turned a quarter as well, both points turn. (The
// host's own rapid to the section's start stays in the plane's frame.)
TEST_F(FrameHeights, AUserEdgeRaisesItsSecondPointWithTheFirst)
{
    shop_control_definition::write_user_definition(folder / "shared", [&](Json::Value& definition) {
        Json::Value& cycle = definition["cycles"][0];
        cycle["strategy"] = "edge_one_axis";
        const Json::Value first = cycle["params"][0];
        int id = 100;
        for (const auto& [key, word] : std::vector<std::pair<const char*, const char*>>{
                 {"x2_axis", "I"}, {"y2_axis", "J"}, {"z2_axis", "K"}}) {
            Json::Value parameter = first;
            parameter["num_id"] = id++;
            parameter["name_id"] = key;
            parameter["comment"] = key;
            parameter["formatting"] = std::string(word) + "[{" + key + "}]";
            cycle["params"].append(parameter);
        }
        using namespace probing::cnc_definition::custom_cycles;
        for (const auto make : {&parameter_template_toolpath_option_keepdown,
                                &parameter_template_toolpath_option_through_center,
                                &parameter_template_toolpath_option_axial_transitioning})
            cycle["params"].append(make(id++));
    });
    Json::Value base = document_edits::scratch_example("shop_control_point.json", folder);
    base.removeMember("script");
    for (const auto& [id, text] : stored_operations::texts(base))
        document_edits::remove_operation(base, id);
    new_operations::add_features(base);
    Json::Value steps = new_operations::picked("Point Check", "Select points", {901, 902});
    steps.append(script_steps::on_control("click", 4));
    const host_run::host_output ran =
        window_run::run(folder, "shop_control_point.json", base, steps, "m_main", folder / "shared");
    ASSERT_EQ(ran.err, "");
    const Json::Value saved = host_run::read_json(folder / "OUT.json");
    const std::vector<int> added = new_operations::added_operations(base, saved);
    ASSERT_EQ(added.size(), 1u);
    Json::Value document = base;
    const int id = new_operations::adopt_operation(document, saved, added.front());
    const new_operations::posted out = new_operations::one_by_one_in_frames(
        document, {id}, {{"11005: 0"}, {"11003: 0 0 -20"}, {"11003: 0 0 -20", "11005: 90"}}, "shop_control_point.json",
        folder, folder / "shared");
    const auto block = [](const char* at, const char* z, const char* h, const char* second, const char* k) {
        return std::string("T20 M6\nG0 X70. Y60. Z48.\n(CHECK Z AT ") + at + ")\nG65 P9832\nG65 P9811 " + at + " Z" + z +
               " A3 D-1 S5. H" + h + " R0. T0 " + second + " K" + k + " (POINT CHECK)\nG65 P9833\n";
    };
    const std::vector<std::string> expected = {block("X50. Y60.", "-5.", "45.", "I90. J60.", "-5."),
                                               block("X50. Y60.", "15.", "65.", "I90. J60.", "15."),
                                               block("X-60. Y50.", "15.", "65.", "I-60. J90.", "15.")};
    ASSERT_EQ(out.blocks.size(), expected.size());
    for (std::size_t f = 0; f < expected.size(); ++f)
        EXPECT_EQ(out.blocks[f][0], expected[f]) << f;
    EXPECT_EQ(out.err, "");
    EXPECT_EQ(out.exit_code, 0);
}

// examples/millplus_pattern.json: the datum centre of four holes G634 (the holes at (20, 20),
// (80, 20), (80, 60), (20, 60), Z -10, its target centre (50, 40, -10)) and the inspection of the
// outside rectangle G626 about (150, 40) at Z -6, its target (150, 40, 0) and the band +-0.05
// on the measured centre E11 and E12. The offset moves every position, the targets and the bands
// about them with the feature; the sizes, distances and E numbers stay.
TEST_F(FrameHeights, TheMillPlusTargetsAndBandsMoveWithTheFeature)
{
    const Json::Value document = document_edits::scratch_example("millplus_pattern.json", folder);
    const std::string holes = "X20.000 Y20.000 Z20.000\nG634 X20.000 Y20.000 Z-10.000 X1=80.000 Y1=20.000 Z1=-10.000 "
                              "X2=80.000 Y2=60.000 Z2=-10.000 X3=20.000 Y3=60.000 Z3=-10.000 C1=6.000 L2=30.000 I2=0 "
                              "I5=1 X4=50.000 Y4=40.000 Z4=-10.000 O1=1.000 O2=2.000 F2=1000.000000\nG0 Z20.000";
    const std::string rectangle = "X155.000 Y40.000 Z20.000\nG626 I4=1 X=155.000 Y=40.000 Z=-6.000 B1=60.000 "
                                  "B2=40.000 B3=10.000 B4=10.000 C1=8.000 L2=26.000 I2=0 I3=1 I5=0 X1=150.000 "
                                  "Y1=40.000 Z1=0.000 O1=11.000 O2=12.000 O4=0.000 O5=0.000 F2=1000.000000\nG0 Z20.000";
    const std::string scrap = "If E11 > 150.05 || E12 > 40.05 Then";
    const std::string remachining = "If E11 < 149.95 || E12 < 39.95 Then";
    const std::vector<moved_frame> frames = {
        {{"11003: -10 -20 0"},
         {{holes, "X30.000 Y40.000 Z20.000\nG634 X30.000 Y40.000 Z-10.000 X1=90.000 Y1=40.000 Z1=-10.000 "
                  "X2=90.000 Y2=80.000 Z2=-10.000 X3=30.000 Y3=80.000 Z3=-10.000 C1=6.000 L2=30.000 I2=0 I5=1 "
                  "X4=60.000 Y4=60.000 Z4=-10.000 O1=1.000 O2=2.000 F2=1000.000000\nG0 Z20.000"},
          {rectangle, "X165.000 Y60.000 Z20.000\nG626 I4=1 X=165.000 Y=60.000 Z=-6.000 B1=60.000 B2=40.000 "
                      "B3=10.000 B4=10.000 C1=8.000 L2=26.000 I2=0 I3=1 I5=0 X1=160.000 Y1=60.000 Z1=0.000 "
                      "O1=11.000 O2=12.000 O4=0.000 O5=0.000 F2=1000.000000\nG0 Z20.000"},
          {scrap, "If E11 > 160.05 || E12 > 60.05 Then"},
          {remachining, "If E11 < 159.95 || E12 < 59.95 Then"}}},
        {{"11003: 0 0 -20"},
         {{holes, "X20.000 Y20.000 Z40.000\nG634 X20.000 Y20.000 Z10.000 X1=80.000 Y1=20.000 Z1=10.000 "
                  "X2=80.000 Y2=60.000 Z2=10.000 X3=20.000 Y3=60.000 Z3=10.000 C1=6.000 L2=30.000 I2=0 I5=1 "
                  "X4=50.000 Y4=40.000 Z4=10.000 O1=1.000 O2=2.000 F2=1000.000000\nG0 Z40.000"},
          {rectangle, "X155.000 Y40.000 Z40.000\nG626 I4=1 X=155.000 Y=40.000 Z=14.000 B1=60.000 B2=40.000 "
                      "B3=10.000 B4=10.000 C1=8.000 L2=26.000 I2=0 I3=1 I5=0 X1=150.000 Y1=40.000 Z1=20.000 "
                      "O1=11.000 O2=12.000 O4=0.000 O5=0.000 F2=1000.000000\nG0 Z40.000"}}},
    };
    // The example's restart position names its operation, which the frames' copies replace:
    // deleted, once a frame.
    std::string err;
    for (int f = 0; f < 3; ++f)
        err += "Torvane Probing: A jump leads to the deleted operation 1, restart position ignored\n";
    expect_moved(document, "millplus_pattern.json", frames, folder, {}, err);
}

// examples/renishaw_lathe_fanuc.json, its heights `z` under the clearance 20 (each call's level
// as the frame puts it): the bore (measuring height -5) probed at -5 - r, the vertical boss and
// the 3-point boss (-3) at -3 - r, the C-axis face (-2) at -2 - r, the point along X (-1) at
// -1 - r and the point at an angle (-1) started s = 5 above its face, the probe's radius r = 3.
// The Z factor takes every height and clearance, the levels r or s off them on the face's free
// side: below the mirrored face, never scaled.
std::vector<std::pair<std::string, std::string>> lathe_fanuc_levels(const std::string& c, const std::string& bore,
                                                                    const std::string& boss,
                                                                    const std::string& three_point,
                                                                    const std::string& caxis, const std::string& point,
                                                                    const std::string& angle)
{
    const auto block = [](const std::string& c, const std::string& bore, const std::string& boss,
                          const std::string& three_point, const std::string& caxis, const std::string& point,
                          const std::string& angle) {
        return std::vector<std::string>{
            "G65 P9810 X20. Y10. Z" + c + " F2000.\nG65 P9810 Z" + bore + " F2000.\nG65 P9814 D20. H0.05\nG65 P9810 Z" +
                c + " F2000.",
            "G65 P9610 X" + c + " Y-10. Z60. F2000.\nG65 P9614 D30. X" + boss + " R2. S1.\nG65 P9610 X" + c + " F2000.",
            "G65 P9810 X60. Y50. Z" + c + " F2000.\nG65 P9823 A0. B120. C-120. D30. Z" + three_point +
                " R2.\nG65 P9810 Z" + c + " F2000.",
            "G65 P9610 X" + c + " Y0. Z80. F2000.\nG65 P9618 Y10. X" + caxis + " S1.\nG65 P9610 X" + c + " F2000.",
            "G65 P9810 X95. Y20. Z" + c + " F2000.\nG65 P9810 Z" + point + " F2000.\nG65 P9811 X90. S1.\nG65 P9810 Z" +
                c + " F2000.",
            "G65 P9810 X104.3301 Y42.5 Z" + c + " F2000.\nG65 P9810 Z" + angle + " F2000.\nG65 P9821 A-150. D5.\n"
                "G65 P9810 Z" + c + " F2000."};
    };
    const std::vector<std::string> from = block("20.", "-8.", "-6.", "-6.", "-5.", "-4.", "4.");
    const std::vector<std::string> to = block(c, bore, boss, three_point, caxis, point, angle);
    std::vector<std::pair<std::string, std::string>> pieces;
    for (std::size_t i = 0; i < from.size(); ++i)
        pieces.emplace_back(from[i], to[i]);
    return pieces;
}

TEST_F(FrameHeights, TheRenishawLatheLevelsTakeTheZFactorWithTheProbesRadiusOnTheFreeSide)
{
    const Json::Value document = document_edits::scratch_example("renishaw_lathe_fanuc.json", folder);
    expect_moved(document, "renishaw_lathe_fanuc.json",
                 {// Mirrored: the heights 5, 3, 3, 2, 1 and 1, the levels r or s below them.
                  {{"11012: -1"}, lathe_fanuc_levels("-20.", "8.", "6.", "6.", "5.", "4.", "-4.")},
                  // Doubled: the heights -10, -6, -6, -4, -2 and -2, the radius and the start as they are.
                  {{"11012: 2"}, lathe_fanuc_levels("40.", "-13.", "-9.", "-9.", "-7.", "-5.", "3.")}},
                 folder);
}

// The other Renishaw lathe examples and the Marposs lathe under the mirrored Z: every clearance
// and measuring height changes its sign, each level r (3) or s (5) off its face on the mirrored
// free side. examples/renishaw_fanuc_lathe.json: the vertical web (height -2, level -2 - r), the
// pocket (-4) and the rectangle (-3); examples/renishaw_lathe_siemens_hmi.json: the bore and the
// 3-point bore (-5); examples/marposs_fanuc_lathe.json: the clearance 20 + r of every cycle, the
// pocket's and the point's descents to their heights -4 and -1 - r... and the bore's height -3
// written I, the calibration's descent to -3.
TEST_F(FrameHeights, EveryLatheLevelMirrorsWithTheProbesRadius)
{
    const std::vector<std::tuple<std::string, std::vector<std::pair<std::string, std::string>>>> cases = {
        {"renishaw_fanuc_lathe.json",
         {{"G65 P9610 X20. Y-15. Z50. F2000.\nG65 P9612 Z20. X-5. R2. S1.\nG65 P9610 X20. F2000.",
           "G65 P9610 X-20. Y-15. Z50. F2000.\nG65 P9612 Z20. X5. R2. S1.\nG65 P9610 X-20. F2000."},
          {"G65 P9810 X15. Y53. Z20. F2000.\nG65 P9810 Z-7. F2000.\nG65 P9812 Y6.\nG65 P9810 Z20. F2000.",
           "G65 P9810 X15. Y53. Z-20. F2000.\nG65 P9810 Z7. F2000.\nG65 P9812 Y6.\nG65 P9810 Z-20. F2000."},
          {"G65 P9810 X100. Y40. Z20. F2000.\nG65 P9812 X40. Z-6. R2. S2.\nG65 P9812 Y30. Z-6. R2. S2.\n"
           "G65 P9810 Z20. F2000.",
           "G65 P9810 X100. Y40. Z-20. F2000.\nG65 P9812 X40. Z6. R2. S2.\nG65 P9812 Y30. Z6. R2. S2.\n"
           "G65 P9810 Z-20. F2000."}}},
        {"renishaw_lathe_siemens_hmi.json",
         {{"RSP_9810(20.,10.,20.,,2000.,)\nRSP_9810(,,-8.,,2000.,)\nRSP_9814(20.,,,,,0.05,,,,,,,,,)\n"
           "RSP_9810(,,20.,,2000.,)",
           "RSP_9810(20.,10.,-20.,,2000.,)\nRSP_9810(,,8.,,2000.,)\nRSP_9814(20.,,,,,0.05,,,,,,,,,)\n"
           "RSP_9810(,,-20.,,2000.,)"},
          {"RSP_9810(20.,10.,20.,,2000.,)\nRSP_9823(0.,120.,-120.,20.,-8.,,,,,,,-2.,,,,,,)\nRSP_9810(,,20.,,2000.,)",
           "RSP_9810(20.,10.,-20.,,2000.,)\nRSP_9823(0.,120.,-120.,20.,8.,,,,,,,-2.,,,,,,)\n"
           "RSP_9810(,,-20.,,2000.,)"}}},
        {"marposs_fanuc_lathe.json",
         {{"G65 P9011 X23. Y-15. Z50. F2000.\nG65 P9612 Z20. X-2. R5. W1.\nG65 P9011 X23. F2000.",
           "G65 P9011 X-23. Y-15. Z50. F2000.\nG65 P9612 Z20. X2. R5. W1.\nG65 P9011 X-23. F2000."},
          {"G65 P9011 X15. Y53. Z23. F2000.\nG65 P9011 Z-4. F2000.\nG65 P9812 Y6.\nG65 P9011 Z23. F2000.",
           "G65 P9011 X15. Y53. Z-23. F2000.\nG65 P9011 Z4. F2000.\nG65 P9812 Y6.\nG65 P9011 Z-23. F2000."},
          {"G65 P9011 X20. Y80. Z23. F2000.\nG65 P9011 Z-6. F2000.\nG65 P9216 D20. S3. U0.05\nG65 P9011 Z23. F2000.",
           "G65 P9011 X20. Y80. Z-23. F2000.\nG65 P9011 Z6. F2000.\nG65 P9216 D20. S3. U0.05\nG65 P9011 Z-23. F2000."},
          {"G65 P9011 X60. Y80. Z23. F2000.\nG65 P9216 D30. S1. I-3. R-5. W1.\nG65 P9217 D30. I-3. R-5. W1.\n"
           "G65 P9011 Z23. F2000.",
           "G65 P9011 X60. Y80. Z-23. F2000.\nG65 P9216 D30. S1. I3. R-5. W1.\nG65 P9217 D30. I3. R-5. W1.\n"
           "G65 P9011 Z-23. F2000."},
          {"G65 P9011 X85. Y20. Z23. F2000.\nG65 P9011 Z-1. F2000.\nG65 P9102 X83. W1.\nG65 P9011 Z23. F2000.",
           "G65 P9011 X85. Y20. Z-23. F2000.\nG65 P9011 Z1. F2000.\nG65 P9102 X83. W1.\nG65 P9011 Z-23. F2000."},
          {"G65 P9011 X23. Y15. Z105. F2000.\nG65 P9011 X-3. Y15. Z105. F2000.\nG65 P9101 Z100. S1. D10.\n"
           "G65 P9011 X23. F2000.",
           "G65 P9011 X-23. Y15. Z105. F2000.\nG65 P9011 X3. Y15. Z105. F2000.\nG65 P9101 Z100. S1. D10.\n"
           "G65 P9011 X-23. F2000."}}},
    };
    for (const auto& [example, pieces] : cases) {
        SCOPED_TRACE(example);
        const std::filesystem::path sub = folder / example.substr(0, example.find('.'));
        std::filesystem::create_directories(sub);
        expect_moved(document_edits::scratch_example(example, sub), example, {{{"11012: -1"}, pieces}}, sub);
    }
}

// examples/makino_bore_web.json cut 1, the bore datum at (50, 30), with its position bands on X
// (0.05) and Y (0.07) switched on, and the same cut made the rectangle boss datum 40 by 30 (its
// probed sizes U and V trading places). Turned a quarter about the offset (10, 20, 30) the
// feature lies at (-50, 60): each band goes with the plane's axis it bounds, the X band now on
// machine Y (#121) and the Y band on machine X (#120), at 90 and at -90 alike.
TEST_F(FrameHeights, TheMakinoPositionBandsTradeAxesAtAQuarterTurn)
{
    struct banded_case {
        std::string id;  // the class cut 1 becomes; empty: its own
        std::string call;
        std::string turned_call;
    };
    const std::vector<banded_case> cases = {
        {"", "G1 Z-13. F2000.\nG65 P9712 I10. J1. Q1.", "G1 Z17. F2000.\nG65 P9712 I10. J1. Q1."},
        {"makino_rectangle_outside_datum", "G65 P9713 U50. V40. J1. K-33. Q1.", "G65 P9713 U40. V50. J1. K-33. Q1."},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const banded_case& each = cases[c];
        SCOPED_TRACE(each.id);
        const std::filesystem::path sub = folder / std::to_string(c);
        std::filesystem::create_directories(sub);
        const auto banded = [&](Json::Value& cycles) {
            cycles.removeMember("2");
            if (!each.id.empty()) {
                cycles["1"]["id"] = each.id;
                set_values(cycles["1"], {{"width", 40.0}, {"height", 30.0}});
            }
            set_values(cycles["1"], {{"position_x_tolerance", 0.05}, {"position_y_tolerance", 0.07}});
        };
        const Json::Value document = frame_posts::one_operation("makino_bore_web.json", 1, sub, banded);
        const auto turned = [&](const char* x, const char* y, const char* x_band, const char* y_band) {
            return std::string("G65 P9738\nG0 X") + x + " Y" + y + " Z50.\n" + each.turned_call +
                   "\nG0 Z50.\nG65 P9739\nG90 G10 L2 P1 X[#124-[0.]] Y[#125-[0.]]\nIF [[#120GT" + x_band +
                   "]] GOTOL0\nG65 P8500 D1.\nNL0\nIF [[#121GT" + y_band + "]] GOTOL1";
        };
        const std::string base = "G65 P9738\nG0 X50. Y30. Z20.\n" + each.call +
                                 "\nG0 Z20.\nG65 P9739\nG90 G10 L2 P1 X[#124-[0.]] Y[#125-[0.]]\nIF [[#120GT49.95] "
                                 "AND [#120LT50.05]] GOTOL0\nG65 P8500 D1.\nNL0\nIF [[#121GT29.93] AND "
                                 "[#121LT30.07]] GOTOL1";
        expect_moved(document, "makino_bore_web.json",
                     {{{"11003: -10 -20 -30", "11005: 90"},
                       {{base, turned("-50.", "60.", "-50.07] AND [#120LT-49.93", "59.95] AND [#121LT60.05")}}},
                      {{"11003: -10 -20 -30", "11005: -90"},
                       {{base, turned("50.", "-60.", "49.93] AND [#120LT50.07", "-60.05] AND [#121LT-59.95")}}}},
                     sub);
    }
}

// examples/toolpath_cells_toolpath.json: the user cycle "Edge Find" of the strategy
// custom_geometry writes the depth its definition's toolpath measures at, which no frame row
// moves (the face 30 higher, the probe would be sent 32 below it): under an offset, alone or then
// turned, it is refused by name and writes no NC, while frame 0 posts it.
TEST_F(FrameHeights, AStrategyWithNoFrameRowIsRefusedInEveryOffsetAndTurn)
{
    const Json::Value document = document_edits::scratch_example("toolpath_cells_toolpath.json", folder);
    const std::vector<std::pair<frame_posts::frame, std::string>> refused = {
        {{"11003: 0 0 -30"}, "the plane's shift of (0, 0, 30) moves nothing its strategy custom_geometry writes"},
        {{"11003: -10 -20 -30", "11005: 90"},
         "the plane's shift of (10, 20, 30) and the plane's turn of 90 degrees move nothing its strategy "
         "custom_geometry writes"},
        {{"11003: -10 -20 0", "11005: -90"},
         "the plane's shift of (10, 20, 0) and the plane's turn of -90 degrees move nothing its strategy "
         "custom_geometry writes"},
    };
    std::vector<frame_posts::frame> states = {{"11005: 0"}};
    for (const auto& [state, reason] : refused)
        states.push_back(state);
    const frame_posts::framed_output out = frame_posts::post_in_frames(document, "toolpath_cells_toolpath.json", states, folder);
    ASSERT_EQ(out.blocks.size(), states.size());
    EXPECT_EQ(out.blocks[0], "T20 M6\nG0 X40. Y20. Z-2.\nG65 P9830 Z-2.124 F16. M1\n");
    std::string err;
    const std::string operation =
        stored_operations::operation_name(document, stored_operations::texts(document).begin()->first);
    for (std::size_t f = 1; f < states.size(); ++f) {
        // The host's own rapid to the section's start stays; the cycle's line is left out.
        EXPECT_EQ(out.blocks[f].find("G65 P9830"), std::string::npos) << out.blocks[f];
        err += frame_posts::refusal("Edge Find", operation, refused[f - 1].second, out.copies[f][0], 1);
    }
    EXPECT_EQ(out.err, err);
    EXPECT_EQ(out.exit_code, 1);
}

// A factor of 0 takes every position along its axis to one place, and so, within the posted
// precision, does one below 1e-6 in size: every cycle that probes in a plane is refused by name,
// on the lathe (which takes the factors), the mill (which leaves their scale out) and the
// Roeders control (which takes the shift alone) alike, a tiny factor on every bundled control,
// and writes no NC.
TEST_F(FrameHeights, AFactorOfZeroIsRefusedByNameOnEveryMachine)
{
    struct zero_case {
        std::string example;
        std::string state;
        std::vector<std::pair<int, std::string>> cycles;  // cut and title, of the first probing operation
        std::string reason;
    };
    const std::string x = "the axis factor X 0 takes every position along X to 0";
    const std::string y = "the axis factor Y 0 takes every position along Y to 0";
    const std::string z = "the axis factor Z 0 takes every position along Z to 0";
    const std::string tiny_z = "the axis factor Z 1e-12 takes every position along Z to 0";
    const std::vector<std::pair<int, std::string>> lathe_fanuc_cycles = {
        {1, "Diameter Inside 4-points (O9814)"}, {2, "Diameter Outside 4-points (O9614)"},
        {3, "Diameter Outside 3-points (O9823)"}, {4, "C-Axis Measurement (O9618)"},
        {5, "Point One Axis (O9811)"}, {6, "Point At Angle (O9821)"}};
    const std::vector<zero_case> cases = {
        {"renishaw_lathe_siemens_hmi.json", "11010: 0",
         {{1, "Diameter Inside 4-points (O9814)"}, {2, "Diameter Inside 3-points (O9823)"}}, x},
        {"renishaw_lathe_siemens_hmi.json", "11012: 0",
         {{1, "Diameter Inside 4-points (O9814)"}, {2, "Diameter Inside 3-points (O9823)"}}, z},
        {"marposs_fanuc_lathe.json", "11010: 0",
         {{1, "Width Outside (O9612)"}, {2, "Width Inside (O9812)"},
          {3, "Diameter X Inside 2-points (O9216)"}, {4, "Diameter X and Y Outside 4-points (O9216 & O9217)"},
          {5, "SINGLE TOUCH IN X (O9102)"}, {6, "Calibrating the Z axis Outside (O9101)"}},
         x},
        {"probing_mill.json", "11012: 0", {{1, "Point One Axis (O9811)"}, {2, "Diameter Inside 4-Points (O9814)"}}, z},
        {"heidenhain_rotation.json", "11010: 0",
         {{1, "TCH PROBE 400 BASIC ROTATION"}, {2, "TCH PROBE 421 MEASURE HOLE"}}, x},
        {"roeders_rms6.json", "11011: 0", {{1, "SLINE"}, {2, "SCDRILL"}, {3, "SPOINT"}}, y},
        {"renishaw_lathe_fanuc.json", "11012: 1e-12", lathe_fanuc_cycles,
         "the axis factor Z 1e-12 takes every position along Z to 0"},
        {"renishaw_lathe_fanuc.json", "11012: 1e-9", lathe_fanuc_cycles,
         "the axis factor Z 1e-09 takes every position along Z to 0"},
        {"marposs_fanuc_lathe.json", "11012: 1e-12",
         {{1, "Width Outside (O9612)"}, {2, "Width Inside (O9812)"},
          {3, "Diameter X Inside 2-points (O9216)"}, {4, "Diameter X and Y Outside 4-points (O9216 & O9217)"},
          {5, "SINGLE TOUCH IN X (O9102)"}, {6, "Calibrating the Z axis Outside (O9101)"}},
         "the axis factor Z 1e-12 takes every position along Z to 0"},
        {"probing_mill.json", "11012: 1e-12", {{1, "Point One Axis (O9811)"}, {2, "Diameter Inside 4-Points (O9814)"}},
         "the axis factor Z 1e-12 takes every position along Z to 0"},
        {"heidenhain_datum.json", "11012: 1e-12", {{1, "TCH PROBE 412 DATUM INSIDE CIRCLE"}},
         "the axis factor Z 1e-12 takes every position along Z to 0"},
        {"siemens_point.json", "11012: 1e-12", {{1, "Point One Axis"}},
         "the axis factor Z 1e-12 takes every position along Z to 0"},
        {"millplus_datum_inspection.json", "11012: 1e-12",
         {{1, "G621 Position measurement"}, {2, "G628 Circle Measurement Outside"}, {3, "G629 Circle Measurement Inside"}},
         tiny_z},
        {"okuma_osp.json", "11012: 1e-12", {{1, "Point One Axis"}, {2, "Diameter Inside"}}, tiny_z},
        {"kinetic_control_web_point.json", "11012: 1e-12", {{1, "Width Outside"}, {2, "Point One Axis"}}, tiny_z},
        {"blum_fanuc.json", "11012: 1e-12",
         {{1, "Angle measurement in the X/Y plane"}, {2, "Point One Axis"}, {3, "Point One Axis"}}, tiny_z},
        {"makino_bore_web.json", "11012: 1e-12", {{1, "Diameter Inside 4-Points"}, {2, "Width Outside"}}, tiny_z},
        {"dmg_mori_fanuc.json", "11012: 1e-12",
         {{1, "Width Outside"}, {2, "Diameter Inside 4-Points"}, {3, "Point One Axis"}}, tiny_z},
        {"dmg_mori_heidenhain.json", "11012: 1e-12", {{1, "CYCL DEF 393 TPC MEASURE CENTER OF ROTATION"}}, tiny_z},
        {"roeders_rms6.json", "11011: 1e-12", {{1, "SLINE"}, {2, "SCDRILL"}, {3, "SPOINT"}},
         "the axis factor Y 1e-12 takes every position along Y to 0"},
        {"renishaw_lathe_siemens_hmi.json", "11010: 1e-12",
         {{1, "Diameter Inside 4-points (O9814)"}, {2, "Diameter Inside 3-points (O9823)"}},
         "the axis factor X 1e-12 takes every position along X to 0"},
        {"shop_control_point.json", "11012: 1e-12", {{1, "Point Check"}}, tiny_z},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const zero_case& c = cases[i];
        SCOPED_TRACE(c.example + " " + c.state);
        const std::filesystem::path sub = folder / std::to_string(i);
        std::filesystem::create_directories(sub);
        const Json::Value document = document_edits::scratch_example(c.example, sub);
        const frame_posts::framed_output out =
            frame_posts::post_in_frames(document, c.example, {{"11005: 0"}, {c.state}}, sub);
        ASSERT_EQ(out.blocks.size(), 2u);
        EXPECT_FALSE(out.blocks[0].empty());
        const std::string operation =
            stored_operations::operation_name(document, stored_operations::texts(document).begin()->first);
        std::string err;
        for (const auto& [cut, title] : c.cycles)
            err += frame_posts::refusal(title, operation, c.reason, out.copies[1][0], cut);
        EXPECT_EQ(out.err, err);
        EXPECT_EQ(out.exit_code, 1);
    }
}

}  // namespace frame_heights_test
