// torvane-host post of scratch copies of the bundled examples in frames (frame_posts), for the lines
// a cycle writes beside the positions the frame moves: its own approach and retract moves, its
// clearance, its lead-in, the start of a lathe touch along Z, the second points of user-defined
// strategies; and the axis factors on mill cycles, which leave a positive scale out and refuse by
// name only a mirror of a single axis. Every position is worked out from the frame: the offset
// added, then (x cos a - y sin a, x sin a + y cos a), then times the factors.
#include <gtest/gtest.h>

#include <json/value.h>

#include <filesystem>
#include <functional>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "document_edits.h"
#include "frame_posts.h"
#include "host_run.h"
#include "shop_control_definition.h"
#include "stored_operations.h"

namespace cycle_lines_in_frames_test {

class CycleLinesInFrames : public host_run::folder_test {
protected:
    // The example with only the probing operation `kept`, its stored cycles changed by `change`.
    Json::Value one_operation(const std::string& example, int kept,
                              const std::function<void(Json::Value& cycles)>& change = {}) const
    {
        return frame_posts::one_operation(example, kept, folder, change);
    }

    // The lathe example's operation 1 with its cut 5 alone, a point set to touch the face at Z -1
    // along Z from the plus side.
    Json::Value point_along_z(const std::string& example) const
    {
        return one_operation(example, 1, [](Json::Value& cycles) {
            Json::Value kept(Json::objectValue);
            kept["5"] = cycles["5"];
            kept["1000"] = cycles["1000"];
            Json::Value& parameters = kept["5"]["parameters"];
            parameters["meas_axis_3d"]["value"] = 3;
            parameters["meas_direction"]["value"] = -1;
            parameters["meas_height"]["value"] = -1.0;
            cycles = kept;
        });
    }
};

// Each frame's block of the run, numbered, against the one worked out for it.
void expect_blocks(const frame_posts::framed_output& out, const std::vector<frame_posts::frame>& frames,
                   const std::vector<std::string>& expected)
{
    ASSERT_EQ(out.blocks.size(), frames.size());
    ASSERT_EQ(expected.size(), frames.size());
    for (std::size_t f = 0; f < frames.size(); ++f) {
        std::string name;
        for (const std::string& line : frames[f])
            name += line + "; ";
        EXPECT_EQ(frame_posts::numbered(out.blocks[f]), expected[f]) << name;
    }
}

// examples/renishaw_surface.json operation 3: the angled surface point from (106, 40, 0) to
// (100, 40, -6) under the clearance 10, and the contour from (20, 70) at the height -3, its lead-in
// of 5 along +Y from (20, 65) above the clearance 10 + the probe radius 3, along the chain to
// (60, 70) and (60, 90). The plane's offset 20 lifts every Z word by 20, the clearances with them;
// the turns move the touches and the lead-in; off the quarter turns the contour's lead-in leaves
// the machine's axes: refused by name, naming the turn as the post gives it.
TEST_F(CycleLinesInFrames, TheAngledSurfacePointAndTheContourTakeTheOffsetAndTheTurn)
{
    const Json::Value document = one_operation("renishaw_surface.json", 3);
    const std::string lift = "11003: 0 0 -20";
    const std::vector<frame_posts::frame> frames = {
        {"11005: 0"},       {lift},
        {lift, "11005: 90"}, {lift, "11005: 180"},
        {lift, "11005: -90"}, {lift, "11005: 30"},
        {"11005: 90.0000001"}, {"11005: 179.9999999"},
    };
    // The angled point from `start` to `target` (X and Y words) at the lift, the host's rapids as
    // the plane gives them.
    const auto angled = [](const std::string& start, const std::string& target, int lift) {
        const auto z = [lift](int height) { return " Z" + std::to_string(height + lift) + "."; };
        return "T20 M6\nG0 X106. Y40. Z7.\nG65 P9832\nG65 P9810 " + start + z(10) + " F2000.\nG65 P9810 " + start +
               z(0) + "\nG65 P9821 " + target + z(-6) + "\nG65 P9810 " + start + z(10) +
               "\nG65 P9833\nG0 X20. Y65. Z10.\n";
    };
    // The contour: its approach, the descent, the touching lead-in, the chain's two moves, the
    // retract, each touch followed by its trigger branch.
    const auto contour = [](const std::string& approach, const std::string& down, const std::string& touch,
                            const std::string& first, const std::string& second, const std::string& up) {
        std::string text = "G65 P9832\nG65 P9810 " + approach + " F2000.\nG65 P9810 " + down + "\n";
        int label = 0;
        for (const std::string& move : {touch, first, second}) {
            const std::string l = std::to_string(label);
            const std::string n = std::to_string(label + 1);
            const std::string c = std::to_string(label + 2);
            text += "G65 P9810 " + move + " M1.\nIF [#148 EQ 7] GOTO L" + l + "\nIF [#148 EQ 0] GOTO L" + n + "\nNL" +
                    l + " (PROBE TRIGGERED)\nM00\nGOTO L" + c + "\nNL" + n + " (PROBE NOT TRIGGERED)\nGOTO L" + c +
                    "\nNL" + c + " (CONTINUE)\n";
            label += 3;
        }
        return text + "G65 P9810 " + up + "\nG65 P9833\n";
    };
    const std::vector<std::string> expected = {
        angled("X106. Y40.", "X100. Y40.", 0) +
            contour("X20. Y65. Z13.", "Z-3.", "Y70.", "X60. Y70. Z-3.", "X60. Y90. Z-3.", "Z10."),
        // The clearance 10 + 20 stays above the start 0 + 20.
        angled("X106. Y40.", "X100. Y40.", 20) +
            contour("X20. Y65. Z33.", "Z17.", "Y70.", "X60. Y70. Z17.", "X60. Y90. Z17.", "Z30."),
        // 90: (x, y) -> (-y, x), the lead-in +Y -> -X.
        angled("X-40. Y106.", "X-40. Y100.", 20) +
            contour("X-65. Y20. Z33.", "Z17.", "X-70.", "X-70. Y60. Z17.", "X-90. Y60. Z17.", "Z30."),
        // 180: (x, y) -> (-x, -y), the lead-in -Y.
        angled("X-106. Y-40.", "X-100. Y-40.", 20) +
            contour("X-20. Y-65. Z33.", "Z17.", "Y-70.", "X-60. Y-70. Z17.", "X-60. Y-90. Z17.", "Z30."),
        // -90: (x, y) -> (y, -x), the lead-in +X.
        angled("X40. Y-106.", "X40. Y-100.", 20) +
            contour("X65. Y-20. Z33.", "Z17.", "X70.", "X70. Y-60. Z17.", "X90. Y-60. Z17.", "Z30."),
        // 30: (106, 40) -> (106 cos 30 - 40 sin 30, 106 sin 30 + 40 cos 30); the contour refused.
        angled("X71.7987 Y87.641", "X66.6025 Y84.641", 20),
        // A hair off the quarter and half turns: the point as at 90 and 180, the contour refused.
        angled("X-40. Y106.", "X-40. Y100.", 0),
        angled("X-106. Y-40.", "X-100. Y-40.", 0),
    };
    const frame_posts::framed_output out = frame_posts::post_in_frames(document, "renishaw_surface.json", frames, folder);
    expect_blocks(out, frames, expected);
    const std::string operation = stored_operations::operation_name(document, 3);
    std::string err;
    for (const auto& [f, turn] : {std::pair{5, "30"}, std::pair{6, "90.0000001"}, std::pair{7, "179.9999999"}})
        err += frame_posts::refusal("Contour (O9810)", operation,
                                    std::string("the plane's turn of ") + turn +
                                        " degrees takes its lead-in along Y off the machine's axes",
                                    out.copies[f][0], 2);
    EXPECT_EQ(out.err, err);
    EXPECT_EQ(out.exit_code, 1);
}

// examples/renishaw_lathe_fanuc.json cut 5, the horizontal datum point at (90, 20), set to touch
// the face at Z -1 along Z from the plus side (direction -1) with the setpoint 0.5: the probe
// (radius 3, safety distance 2) starts s = 5 off the face on its free side, under the clearance 20.
// A Z factor moves the face, the clearance, the start's side, the direction and the setpoint as
// one: at -1 the face lies at 1, the free side below it; at 2 at -2 with the clearance 40 and the
// setpoint 1. The X and Y factors and the turns move the point and leave every Z word.
TEST_F(CycleLinesInFrames, TheLathePointAlongZReadsTheZFactorOneWay)
{
    const Json::Value document = point_along_z("renishaw_lathe_fanuc.json");
    const std::vector<frame_posts::frame> frames = {
        {"11005: 0"},  {"11005: 90"},  {"11005: 180"},  {"11005: -90"},  {"11005: 30"},
        {"11010: -1"}, {"11011: -1"}, {"11012: -1"}, {"11012: 2"}, {"11010: -1", "11011: -1", "11012: -1"},
    };
    // The point's approach (X and Y), then the Z words: clearance, start, face, setpoint.
    const auto block = [](const std::string& point, const std::string& clearance, const std::string& start,
                          const std::string& face, const std::string& setpoint) {
        return "T20 M6\nG0 X90. Y20. Z20.\nG65 P9832\nG65 P9810 " + point + " Z" + clearance +
               " F2000.\nG65 P9810 Z" + start + " F2000.\nG65 P9811 Z" + face + " S1.\nG65 P9810 Z" + clearance +
               " F2000.\nG65 P9833\nG91 G10 L2 P1 Z" + setpoint + "\nG90\n";
    };
    const std::vector<std::string> expected = {
        block("X90. Y20.", "20.", "4.", "-1.", "0.5"),
        block("X-20. Y90.", "20.", "4.", "-1.", "0.5"),
        block("X-90. Y-20.", "20.", "4.", "-1.", "0.5"),
        block("X20. Y-90.", "20.", "4.", "-1.", "0.5"),
        // (90 cos 30 - 20 sin 30, 90 sin 30 + 20 cos 30)
        block("X67.9423 Y62.3205", "20.", "4.", "-1.", "0.5"),
        block("X-90. Y20.", "20.", "4.", "-1.", "0.5"),
        block("X90. Y-20.", "20.", "4.", "-1.", "0.5"),
        // The face at 1, the start 1 - 5, the clearance -20, the work offset moved by -0.5.
        block("X90. Y20.", "-20.", "-4.", "1.", "-0.5"),
        // The face at -2, the start -2 + 5, the clearance 40, the setpoint 1.
        block("X90. Y20.", "40.", "3.", "-2.", "1."),
        block("X-90. Y-20.", "-20.", "-4.", "1.", "-0.5"),
    };
    const frame_posts::framed_output out =
        frame_posts::post_in_frames(document, "renishaw_lathe_fanuc.json", frames, folder);
    expect_blocks(out, frames, expected);
    EXPECT_EQ(out.err, "");
    EXPECT_EQ(out.exit_code, 0);
}

// examples/marposs_fanuc_lathe.json cut 5, the horizontal datum point at (80, 20), set to touch the
// face at Z -1 along Z (always from the free side): the probe's centre r = 3 off the clearance 20
// and off the face, its start s = 5 off the face. A Z factor moves them as one, the radius and
// the start to the mirrored free side at -1.
TEST_F(CycleLinesInFrames, TheMarpossLathePointAlongZReadsTheZFactorOneWay)
{
    const Json::Value document = point_along_z("marposs_fanuc_lathe.json");
    const std::vector<frame_posts::frame> frames = {{"11005: 0"}, {"11005: 90"}, {"11010: -1"}, {"11012: -1"}, {"11012: 2"}};
    const frame_posts::framed_output out =
        frame_posts::post_in_frames(document, "marposs_fanuc_lathe.json", frames, folder);
    // The approach (X, Y), then the Z words: clearance, start, touch.
    const auto block = [](const std::string& point, const std::string& clearance, const std::string& start,
                          const std::string& touch) {
        return "T20 M6\nG0 X80. Y20. Z20.\nG65 P9209\nG65 P9011 " + point + " Z" + clearance + " F2000.\nG65 P9011 Z" +
               start + " F2000.\nG65 P9102 Z" + touch + " W1.\nG65 P9011 Z" + clearance + " F2000.\nG65 P9210\n";
    };
    const std::vector<std::string> expected = {
        block("X80. Y20.", "23.", "4.", "2."),
        block("X-20. Y80.", "23.", "4.", "2."),
        block("X-80. Y20.", "23.", "4.", "2."),
        block("X80. Y20.", "-23.", "-4.", "-2."),
        block("X80. Y20.", "43.", "3.", "1."),
    };
    expect_blocks(out, frames, expected);
    EXPECT_EQ(out.err, "");
    EXPECT_EQ(out.exit_code, 0);
}

// examples/shop_control_point.json under a user definition of shop_control whose point check
// takes the strategy of a circle pair, its second centre written I J K, (100, 15, -5) by default,
// and both diameters 10, written nowhere:
// both centres turn with the plane, as the first alone did.
TEST_F(CycleLinesInFrames, AUserCirclePairTurnsItsSecondCentre)
{
    shop_control_definition::write_user_definition(folder / "shared", [](Json::Value& definition) {
        Json::Value& cycle = definition["cycles"][0];
        cycle["strategy"] = "circle_pair_id";
        const Json::Value first = cycle["params"][0];
        int id = 100;
        for (const auto& [key, word, value] :
             {std::tuple{"x2_axis", "I", 100.0}, std::tuple{"y2_axis", "J", 15.0}, std::tuple{"z2_axis", "K", -5.0},
              std::tuple{"c1_diameter", "", 10.0}, std::tuple{"c2_diameter", "", 10.0}}) {
            Json::Value parameter = first;
            parameter["num_id"] = id++;
            parameter["name_id"] = key;
            parameter["comment"] = key;
            parameter["formatting"] = *word ? std::string(word) + "[{" + key + "}]" : "";
            parameter["defaultValue"] = value;
            cycle["params"].append(parameter);
        }
    });
    const Json::Value document = document_edits::scratch_example("shop_control_point.json", folder);
    const std::string lift = "11003: 0 0 -20";
    const std::vector<frame_posts::frame> frames = {
        {"11005: 0"}, {"11005: 90"}, {"11005: 180"}, {"11005: -90"}, {"11005: 30"}, {lift, "11005: 90"},
    };
    const frame_posts::framed_output out =
        frame_posts::post_in_frames(document, "shop_control_point.json", frames, folder, folder / "shared");
    // The first centre (X, Y), the second (I, J), the heights Z, H and K; the empty places of the
    // diameters keep their blanks.
    const auto block = [](const std::string& first, const std::string& second, const std::string& z,
                          const std::string& h, const std::string& k) {
        return "T20 M6\nG0 X60. Y15. Z20.\n(CHECK Z AT " + first + ")\nG65 P9832\nG65 P9811 " + first + " Z" + z +
               " A3 D-1 S2. H" + h + " R0.1 T0 " + second + " K" + k +
               "   (POINT CHECK)\nG65 P9833\n#700 = #135\nIF [#136 GT 0.2] GOTO L0\nIF [#136 GT 0.1] GOTO L1\n"
               "GOTO L2\n(Scrap)\nNL0\nGOTO L3 (Operation or Group)\n(Remachining)\nNL1\nGOTO 1999999 (EndLabel)\n"
               "(Within tolerance)\nNL2\nGOTO L4 (Continue)\n(Continue)\nNL4\n";
    };
    const std::vector<std::string> expected = {
        block("X60. Y15.", "I100. J15.", "-5.", "20.", "-5."),
        block("X-15. Y60.", "I-15. J100.", "-5.", "20.", "-5."),
        block("X-60. Y-15.", "I-100. J-15.", "-5.", "20.", "-5."),
        block("X15. Y-60.", "I15. J-100.", "-5.", "20.", "-5."),
        // (100 cos 30 - 15 sin 30, 100 sin 30 + 15 cos 30)
        block("X44.4615 Y42.9904", "I79.1025 J62.9904", "-5.", "20.", "-5."),
        block("X-15. Y60.", "I-15. J100.", "15.", "40.", "15."),
    };
    expect_blocks(out, frames, expected);
    EXPECT_EQ(out.err, "");
    EXPECT_EQ(out.exit_code, 0);
}

// examples/heidenhain_measuring.json's ring calibration made the pin calibration 463, its clearance
// raised to 30 above its pass height 25: its moves above the centre (150, 30) stand outside the
// control's rotation, turned by the frame.
TEST_F(CycleLinesInFrames, TheHeidenhainPinCalibrationMovesAboveTheTurnedCentre)
{
    const Json::Value document = one_operation("heidenhain_measuring.json", 1, [](Json::Value& cycles) {
        Json::Value& cycle = cycles["1"];
        std::string id = cycle["id"].asString();
        ASSERT_NE(id.find("462"), std::string::npos) << id;
        cycle["id"] = id.replace(id.find("462"), 3, "463");
        cycle["parameters"]["Q260"]["value"] = 30.0;
    });
    const std::vector<frame_posts::frame> frames = {{"11005: 0"}, {"11005: 90"}, {"11005: 30"}};
    const frame_posts::framed_output out =
        frame_posts::post_in_frames(document, "heidenhain_measuring.json", frames, folder);
    const auto block = [](const std::string& centre, const std::string& rotation) {
        const std::string turn = rotation.empty() ? "" : "CYCL DEF 10.0 ROTATION\nCYCL DEF 10.1 ROT" + rotation + "\n";
        const std::string back = rotation.empty() ? "" : "CYCL DEF 10.0 ROTATION\nCYCL DEF 10.1 ROT+0.\n";
        return "T20 M6\nG0 X150. Y30. Z30.\nL " + centre + " Z+25. F+2000.\n" + turn +
               "TCH PROBE 463 CALIBRATE TS RADIUS OUTSIDE ~\n Q407  =       +25. ;RING RADIUS ~\n"
               " Q320  =        +2. ;SET-UP CLEARANCE ~\n Q301  =        +0. ;MOVE TO CLEARANCE ~\n"
               " Q423  =        +4. ;NO. OF PROBE POINTS ~\n Q380  =        +0. ;REFERENCE ANGLE\n" +
               back + "L " + centre + " Z+30. F+2000.\n";
    };
    const std::vector<std::string> expected = {
        block("X+150. Y+30.", ""),
        block("X-30. Y+150.", "+90."),
        // (150 cos 30 - 30 sin 30, 150 sin 30 + 30 cos 30)
        block("X+114.9038 Y+100.9808", "+30."),
    };
    expect_blocks(out, frames, expected);
    EXPECT_EQ(out.err, "");
    EXPECT_EQ(out.exit_code, 0);
}

// The contour of examples/renishaw_surface.json made the Siemens contour detection on the Siemens
// post, the one cut of its operation, touching along +Y from a safe area of 5: its approach
// (20, 65), the touch to Y 70 and the chain turn with the quarter turns; at 30 the touch along Y
// leaves the machine's axes: refused by name.
TEST_F(CycleLinesInFrames, TheSiemensContourDetectionTurnsOrIsRefused)
{
    Json::Value document = one_operation("renishaw_surface.json", 3, [](Json::Value& cycles) {
        Json::Value kept(Json::objectValue);
        kept["2"] = cycles["2"];
        kept["1000"] = cycles["1000"];
        kept["2"]["id"] = "siemens_0_contour_detection";
        kept["2"]["cnc_definition"] = "siemens";
        kept["2"].removeMember("extension");
        kept["2"]["parameters"]["meas_axis_3d"]["value"] = 2;
        kept["2"]["parameters"]["meas_direction"]["value"] = 1;
        kept["2"]["parameters"]["safe_area"]["value"] = 5.0;
        cycles = kept;
    });
    document["groups"][0]["machine"]["post_file"] = "posts/Siemens.pst";
    const std::vector<frame_posts::frame> frames = {{"11005: 0"}, {"11005: 90"}, {"11005: 180"}, {"11005: -90"}, {"11005: 30"}};
    const frame_posts::framed_output out = frame_posts::post_in_frames(document, "renishaw_surface.json", frames, folder);
    const auto block = [](const std::string& approach, const std::string& touch, const std::string& first,
                          const std::string& second) {
        std::string text = "T20 M6\nG0 X20. Y65. Z10.\n";
        if (approach.empty())
            return text;
        text += "G1 " + approach + " Z13.000 F2000.\nG1 Z-3.000\n";
        int label = 0;
        for (const std::string& move : {touch, first + " Z-3.000", second + " Z-3.000"}) {
            const std::string l = std::to_string(label);
            const std::string n = std::to_string(label + 1);
            const std::string c = std::to_string(label + 2);
            text += "G1 " + move + " M1\nIF $AC_MEA[1] <> 0 GOTO L" + l + "\nIF $AC_MEA[1] == 0 GOTO L" + n + "\nNL" +
                    l + " ;PROBE TRIGGERED\nM00\nGOTO L" + c + "\nNL" + n + " ;PROBE NOT TRIGGERED\nGOTO L" + c +
                    "\nNL" + c + " ;CONTINUE\n";
            label += 3;
        }
        return text + "G1 Z10.000\n";
    };
    const std::vector<std::string> expected = {
        block("X20.000 Y65.000", "Y70.000", "X60.000 Y70.000", "X60.000 Y90.000"),
        block("X-65.000 Y20.000", "X-70.000", "X-70.000 Y60.000", "X-90.000 Y60.000"),
        block("X-20.000 Y-65.000", "Y-70.000", "X-60.000 Y-70.000", "X-60.000 Y-90.000"),
        block("X65.000 Y-20.000", "X70.000", "X70.000 Y-60.000", "X90.000 Y-60.000"),
        block("", "", "", ""),
    };
    expect_blocks(out, frames, expected);
    EXPECT_EQ(out.err, frame_posts::refusal("Contour", stored_operations::operation_name(document, 3),
                                            "the plane's turn of 30 degrees takes its measuring axis Y off the "
                                            "machine's axes",
                                            out.copies[4][0], 1));
    EXPECT_EQ(out.exit_code, 1);
}

// The axis factors on the mill cycles of an example's first probing operation (cut and title of
// each): a positive scale is left out (the cycles post unscaled, as without it), both X and Y at
// -2 post the half turn, and a factor that mirrors one axis, Z included, is refused by name for
// every cycle, naming the factors as given.
void expect_scales_left_out(const std::string& example, const std::vector<std::pair<int, std::string>>& cycles,
                            const std::filesystem::path& folder)
{
    SCOPED_TRACE(example);
    std::filesystem::create_directories(folder);
    const Json::Value document = document_edits::scratch_example(example, folder);
    const std::vector<frame_posts::frame> frames = {
        {"11005: 0"},
        {"11005: 180"},
        {"11010: 2", "11011: 2"},
        {"11012: 2"},
        {"11010: -2", "11011: -2"},
        {"11010: -1"},
        {"11012: -1"},
        {"11010: 2", "11011: -1"},
    };
    const frame_posts::framed_output out = frame_posts::post_in_frames(document, example, frames, folder);
    ASSERT_EQ(out.blocks.size(), frames.size());
    std::vector<std::string> blocks;
    for (const std::string& block : out.blocks)
        blocks.push_back(frame_posts::numbered(block));
    EXPECT_EQ(blocks[2], blocks[0]);
    EXPECT_EQ(blocks[3], blocks[0]);
    EXPECT_EQ(blocks[4], blocks[1]);
    EXPECT_NE(blocks[1], blocks[0]);
    EXPECT_NE(blocks[5], blocks[0]);
    EXPECT_EQ(blocks[6], blocks[5]);
    EXPECT_EQ(blocks[7], blocks[5]);
    const std::string operation = stored_operations::operation_name(document, stored_operations::texts(document).begin()->first);
    std::string err;
    for (const auto& [f, frame] : {std::pair{5, "the axis factor X -1 is"}, std::pair{6, "the axis factor Z -1 is"},
                                   std::pair{7, "the axis factors X 2 and Y -1 are"}})
        for (const auto& [cut, title] : cycles)
            err += frame_posts::refusal(title, operation,
                                        std::string(frame) + " no turn of its plane, and it posts only in a turned plane",
                                        out.copies[f][0], cut);
    EXPECT_EQ(out.err, err);
    EXPECT_EQ(out.exit_code, 1);
}

TEST_F(CycleLinesInFrames, AScaleLeavesMillCyclesAsTheyAreAndASingleMirrorIsRefused)
{
    expect_scales_left_out("probing_mill.json", {{1, "Point One Axis (O9811)"}, {2, "Diameter Inside 4-Points (O9814)"}},
                           folder / "renishaw");
    expect_scales_left_out("heidenhain_rotation.json",
                           {{1, "TCH PROBE 400 BASIC ROTATION"}, {2, "TCH PROBE 421 MEASURE HOLE"}}, folder / "heidenhain");
}

}  // namespace cycle_lines_in_frames_test
