// torvane-host post of scratch copies of the Makino example in the mill frames of mill_frames:
// each turn's NC is frame 0's with the touches turned (x cos a - y sin a, x sin a + y cos a), the
// size, axis and direction words (U/V, X/Y, D) and the result variables moved by the quarter
// turns, the setpoints and the three touches' angles turned with the frame; 30 and 60 refuse the
// widths, rectangles and points along X or Y by name, and every turned frame the 4th-axis
// alignment.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"
#include "mill_frames.h"

namespace makino_cycles_in_frames_test {

// Checks the NC posted for the probing cycles of one Makino example when its plane is turned or
// mirrored, by writing the unturned program once and the other frames as edits of it. Each test
// fills one mill_case: base is the frame 0 text, changes holds lists of old and new text for 90,
// 180, -90, 30 and 60 degrees and X -1, and messages holds the expected refusals. An empty new
// text takes a passage out, which is how a refused cycle is written. The first test posts the
// example's own two cycles, the other three put other cycles in their place. Each test ends by
// handing its case to mill_frames::expect_frames with the scratch folder, so the case has to be
// complete by then.
class MakinoCyclesInFrames : public host_run::folder_test {};

// The Makino bore datum about (50, 30) and the web 20 along X about (120, 30) with its band: quarter turns turn the
// centres, move the web onto V, Y1. and the variable #123, 30 and 60 refuse the web by name.
TEST_F(MakinoCyclesInFrames, TheBoreAndWebExample)
{
    // No replacement cycles are given, so the example's own bore and web are posted. In the base
    // text the blocks have no sequence numbers, and L0 to L3 and #6.. stand where a posted program
    // has numbers such as 1999000 and #600; the end label 1999999 is written out. The limits 19.9
    // and 20.1 are the width 20 with the band -0.1 and +0.1.
    mill_frames::mill_case c{"makino_bore_web.json"};
    c.base =
        "T20 M6\n"
        "G0 X50. Y30. Z20.\n"
        "G65 P9738\n"
        "G0 X50. Y30. Z20.\n"
        "G1 Z-13. F2000.\n"
        "G65 P9712 I10. J1. Q1.\n"
        "G0 Z20.\n"
        "G65 P9739\n"
        "G90 G10 L2 P1 X[#124-[0.]] Y[#125-[0.]]\n"
        "G0 X120. Y30. Z20.\n"
        "G65 P9738\n"
        "G0 X120. Y30. Z20.\n"
        "G65 P9713 U30. K-28. Q1.\n"
        "G0 Z20.\n"
        "G65 P9739\n"
        "G65 P9760 A0.1 B-0.1 X1. D[[#122-[20.]]/2.] S1. T5\n"
        "IF [#122 LT 19.9] GOTO L0\n"
        "IF [#122 GT 20.1] GOTO L1\n"
        "GOTO L2\n"
        "NL0 (SCRAP)\n"
        "M00\n"
        "GOTO L3\n"
        "NL1 (RE-MACHINING)\n"
        "GOTO 1999999 (END LABEL)\n"
        "NL2 (WITHIN TOLERANCE)\n"
        "GOTO L3\n"
        "NL3 (CONTINUE)\n"
        "#6.. = #122 (ACTUAL: WIDTH)\n";
    // The web's whole passage, from its G65 P9738 to the last line of the base. It has to match
    // the base character for character, so a change to the web's lines there must be made here
    // too. The G0 X120. Y30. before the G65 P9738 is left out on purpose: that positioning is
    // still expected when the web is refused.
    const std::string refused_1 =
        "G65 P9738\n"
        "G0 X120. Y30. Z20.\n"
        "G65 P9713 U30. K-28. Q1.\n"
        "G0 Z20.\n"
        "G65 P9739\n"
        "G65 P9760 A0.1 B-0.1 X1. D[[#122-[20.]]/2.] S1. T5\n"
        "IF [#122 LT 19.9] GOTO L0\n"
        "IF [#122 GT 20.1] GOTO L1\n"
        "GOTO L2\n"
        "NL0 (SCRAP)\n"
        "M00\n"
        "GOTO L3\n"
        "NL1 (RE-MACHINING)\n"
        "GOTO 1999999 (END LABEL)\n"
        "NL2 (WITHIN TOLERANCE)\n"
        "GOTO L3\n"
        "NL3 (CONTINUE)\n"
        "#6.. = #122 (ACTUAL: WIDTH)\n";
    // Each old text is long enough to occur once in the base. The G0 to X50. Y30. stands there
    // twice, and the leading G65 P9738 picks the second; the one after T20 M6 keeps its frame 0
    // numbers in every list. At 90 degrees (50, 30) goes to (-30, 50); at 30 degrees X is 43.3013
    // - 15 = 28.3013 and Y is 25 + 25.9808 = 50.9808. A half turn leaves the web along X, so U30.,
    // X1. and #122 need no edit there. The bore's setpoints of 0 stay 0. at any turn, without a
    // minus sign.
    c.changes = {
        // 90
        {
            {"G65 P9738\n"
             "G0 X50. Y30. Z20.\n",
             "G65 P9738\n"
             "G0 X-30. Y50. Z20.\n"},
            {"G0 X120. Y30. Z20.\n"
             "G65 P9713 U30. K-28. Q1.\n",
             "G0 X-30. Y120. Z20.\n"
             "G65 P9713 V30. K-28. Q1.\n"},
            {"G65 P9760 A0.1 B-0.1 X1. D[[#122-[20.]]/2.] S1. T5\n"
             "IF [#122 LT 19.9] GOTO L0\n"
             "IF [#122 GT 20.1] GOTO L1\n",
             "G65 P9760 A0.1 B-0.1 Y1. D[[#123-[20.]]/2.] S1. T5\n"
             "IF [#123 LT 19.9] GOTO L0\n"
             "IF [#123 GT 20.1] GOTO L1\n"},
            {"#6.. = #122 (ACTUAL: WIDTH)\n",
             "#6.. = #123 (ACTUAL: WIDTH)\n"},
        },
        // 180
        {
            {"G65 P9738\n"
             "G0 X50. Y30. Z20.\n",
             "G65 P9738\n"
             "G0 X-50. Y-30. Z20.\n"},
            {"G65 P9738\n"
             "G0 X120. Y30. Z20.\n",
             "G65 P9738\n"
             "G0 X-120. Y-30. Z20.\n"},
        },
        // -90
        {
            {"G65 P9738\n"
             "G0 X50. Y30. Z20.\n",
             "G65 P9738\n"
             "G0 X30. Y-50. Z20.\n"},
            {"G0 X120. Y30. Z20.\n"
             "G65 P9713 U30. K-28. Q1.\n",
             "G0 X30. Y-120. Z20.\n"
             "G65 P9713 V30. K-28. Q1.\n"},
            {"G65 P9760 A0.1 B-0.1 X1. D[[#122-[20.]]/2.] S1. T5\n"
             "IF [#122 LT 19.9] GOTO L0\n"
             "IF [#122 GT 20.1] GOTO L1\n",
             "G65 P9760 A0.1 B-0.1 Y1. D[[#123-[20.]]/2.] S1. T5\n"
             "IF [#123 LT 19.9] GOTO L0\n"
             "IF [#123 GT 20.1] GOTO L1\n"},
            {"#6.. = #122 (ACTUAL: WIDTH)\n",
             "#6.. = #123 (ACTUAL: WIDTH)\n"},
        },
        // 30
        {
            {"G65 P9738\n"
             "G0 X50. Y30. Z20.\n",
             "G65 P9738\n"
             "G0 X28.3013 Y50.9808 Z20.\n"},
            {refused_1, ""},
        },
        // 60
        {
            {"G65 P9738\n"
             "G0 X50. Y30. Z20.\n",
             "G65 P9738\n"
             "G0 X-0.9808 Y58.3013 Z20.\n"},
            {refused_1, ""},
        },
        // X -1
        {
            {"G65 P9738\n"
             "G0 X50. Y30. Z20.\n"
             "G1 Z-13. F2000.\n"
             "G65 P9712 I10. J1. Q1.\n"
             "G0 Z20.\n"
             "G65 P9739\n"
             "G90 G10 L2 P1 X[#124-[0.]] Y[#125-[0.]]\n",
             ""},
            {refused_1, ""},
        },
    };
    // The first number of an entry is the place of its turn in the order of the lists above, 4 for
    // 30 degrees and 5 for 60, and the third is the operation, 2 for the web. The web is refused
    // there because its width direction, (0.866, 0.5) at 30 degrees, lies on neither axis, while
    // its size can only be written as U or V. The box() entries stand before the refusals, as the
    // bore comes before the web in the program. The mirrored frame refuses both operations, so its
    // list above empties both passages.
    c.messages = {mill_frames::box(),
                  {4, 0, 2, "Width Outside",
                    "the plane's turn of 30 degrees takes its width along X off the machine's axes"},
                  mill_frames::box(),
                  {5, 0, 2, "Width Outside",
                    "the plane's turn of 60 degrees takes its width along X off the machine's axes"},
                  mill_frames::mirrored(0, 1, "Diameter Inside 4-Points"),
                  mill_frames::mirrored(0, 2, "Width Outside")};
    mill_frames::expect_frames(c, folder);
}

// The three-point bore at 10, 130 and -110 degrees with its setpoint 1 along Y, and the datum point along X from the
// minus side with its setpoint 2: the angles turn at any turn, the setpoints with the frame.
TEST_F(MakinoCyclesInFrames, TheCircleSegmentAndPointWithSetpoints)
{
    // Both operations of the example get another cycle, with the parameters to set and the names
    // of the setpoints in use. The three angles are 120 degrees apart. Only the Y setpoint of the
    // bore is given, yet the base writes X[#124-[0.]] as well, and a turn needs both words because
    // it spreads the setpoint over the two axes. The point's probe starts at X115., 5 short of X
    // 120, since it touches in the plus direction.
    mill_frames::mill_case c{"makino_bore_web.json",
                             {{1, "1", "makino_circle_segment_inside_datum", {{"angle_1st", 10.0}, {"angle_2nd", 130.0}, {"angle_3rd", -110.0}, {"datum_setpoint_y", 1.0}}, {"datum_setpoint_y"}},
                               {1, "2", "makino_point_datum", {{"meas_axis_3d", 1.0}, {"meas_direction", 1.0}, {"datum_setpoint", 2.0}}, {"datum_setpoint"}}}};
    c.base =
        "T20 M6\n"
        "G0 X50. Y30. Z20.\n"
        "G65 P9738\n"
        "G0 X50. Y30. Z20.\n"
        "G1 Z-13. F2000.\n"
        "G65 P9703 I20. J1. U10. V130. W-110. X50. Y30. Z-13. S5.\n"
        "G0 Z20.\n"
        "G65 P9739\n"
        "G90 G10 L2 P1 X[#124-[0.]] Y[#125-[1.]]\n"
        "G0 X115. Y30. Z20.\n"
        "G65 P9738\n"
        "G0 X115. Y30. Z20.\n"
        "G1 Z-8. F2000.\n"
        "G65 P9728 D1. J1. Q1.\n"
        "G0 Z20.\n"
        "G65 P9739\n"
        "G90 G10 L2 P1 X[#124-[2.]]\n";
    // The point's passage without the G0 X115. in front of it, which is still expected after a
    // refusal. It ends with the datum line, as this cycle writes no result variable.
    const std::string refused_1 =
        "G65 P9738\n"
        "G0 X115. Y30. Z20.\n"
        "G1 Z-8. F2000.\n"
        "G65 P9728 D1. J1. Q1.\n"
        "G0 Z20.\n"
        "G65 P9739\n"
        "G90 G10 L2 P1 X[#124-[2.]]\n";
    // The turn is added to each angle and the sum brought back between -180 and 180: at 90 degrees
    // 130 gives 220, written V-140., and at -90 degrees -110 gives -200, written W160. The centre
    // stands in the P9703 line as well as in the G0, so both have to be edited. The setpoint (0,
    // 1) turns as a vector: (-1, 0) at 90 degrees, (-0.5, 0.866) at 30. The point's D word is 1
    // for plus X, 2 for minus X, 3 for plus Y and 4 for minus Y, so D1. becomes D3., D2. and D4.
    // in the first three lists, and its setpoint 2 moves to Y2., X-2. and Y-2. with it.
    c.changes = {
        // 90
        {
            {"G65 P9738\n"
             "G0 X50. Y30. Z20.\n",
             "G65 P9738\n"
             "G0 X-30. Y50. Z20.\n"},
            {"G65 P9703 I20. J1. U10. V130. W-110. X50. Y30. Z-13. S5.\n",
             "G65 P9703 I20. J1. U100. V-140. W-20. X-30. Y50. Z-13. S5.\n"},
            {"G90 G10 L2 P1 X[#124-[0.]] Y[#125-[1.]]\n",
             "G90 G10 L2 P1 X[#124-[-1.]] Y[#125-[0.]]\n"},
            {"G65 P9738\n"
             "G0 X115. Y30. Z20.\n",
             "G65 P9738\n"
             "G0 X-30. Y115. Z20.\n"},
            {"G65 P9728 D1. J1. Q1.\n",
             "G65 P9728 D3. J1. Q1.\n"},
            {"G90 G10 L2 P1 X[#124-[2.]]\n",
             "G90 G10 L2 P1 Y[#125-[2.]]\n"},
        },
        // 180
        {
            {"G65 P9738\n"
             "G0 X50. Y30. Z20.\n",
             "G65 P9738\n"
             "G0 X-50. Y-30. Z20.\n"},
            {"G65 P9703 I20. J1. U10. V130. W-110. X50. Y30. Z-13. S5.\n",
             "G65 P9703 I20. J1. U-170. V-50. W70. X-50. Y-30. Z-13. S5.\n"},
            {"G90 G10 L2 P1 X[#124-[0.]] Y[#125-[1.]]\n",
             "G90 G10 L2 P1 X[#124-[0.]] Y[#125-[-1.]]\n"},
            {"G65 P9738\n"
             "G0 X115. Y30. Z20.\n",
             "G65 P9738\n"
             "G0 X-115. Y-30. Z20.\n"},
            {"G65 P9728 D1. J1. Q1.\n",
             "G65 P9728 D2. J1. Q1.\n"},
            {"G90 G10 L2 P1 X[#124-[2.]]\n",
             "G90 G10 L2 P1 X[#124-[-2.]]\n"},
        },
        // -90
        {
            {"G65 P9738\n"
             "G0 X50. Y30. Z20.\n",
             "G65 P9738\n"
             "G0 X30. Y-50. Z20.\n"},
            {"G65 P9703 I20. J1. U10. V130. W-110. X50. Y30. Z-13. S5.\n",
             "G65 P9703 I20. J1. U-80. V40. W160. X30. Y-50. Z-13. S5.\n"},
            {"G90 G10 L2 P1 X[#124-[0.]] Y[#125-[1.]]\n",
             "G90 G10 L2 P1 X[#124-[1.]] Y[#125-[0.]]\n"},
            {"G65 P9738\n"
             "G0 X115. Y30. Z20.\n",
             "G65 P9738\n"
             "G0 X30. Y-115. Z20.\n"},
            {"G65 P9728 D1. J1. Q1.\n",
             "G65 P9728 D4. J1. Q1.\n"},
            {"G90 G10 L2 P1 X[#124-[2.]]\n",
             "G90 G10 L2 P1 Y[#125-[-2.]]\n"},
        },
        // 30
        {
            {"G65 P9738\n"
             "G0 X50. Y30. Z20.\n",
             "G65 P9738\n"
             "G0 X28.3013 Y50.9808 Z20.\n"},
            {"G65 P9703 I20. J1. U10. V130. W-110. X50. Y30. Z-13. S5.\n",
             "G65 P9703 I20. J1. U40. V160. W-80. X28.3013 Y50.9808 Z-13. S5.\n"},
            {"G90 G10 L2 P1 X[#124-[0.]] Y[#125-[1.]]\n",
             "G90 G10 L2 P1 X[#124-[-0.5]] Y[#125-[0.866]]\n"},
            {refused_1, ""},
        },
        // 60
        {
            {"G65 P9738\n"
             "G0 X50. Y30. Z20.\n",
             "G65 P9738\n"
             "G0 X-0.9808 Y58.3013 Z20.\n"},
            {"G65 P9703 I20. J1. U10. V130. W-110. X50. Y30. Z-13. S5.\n",
             "G65 P9703 I20. J1. U70. V-170. W-50. X-0.9808 Y58.3013 Z-13. S5.\n"},
            {"G90 G10 L2 P1 X[#124-[0.]] Y[#125-[1.]]\n",
             "G90 G10 L2 P1 X[#124-[-0.866]] Y[#125-[0.5]]\n"},
            {refused_1, ""},
        },
        // X -1
        {
            {"G65 P9738\n"
             "G0 X50. Y30. Z20.\n"
             "G1 Z-13. F2000.\n"
             "G65 P9703 I20. J1. U10. V130. W-110. X50. Y30. Z-13. S5.\n"
             "G0 Z20.\n"
             "G65 P9739\n"
             "G90 G10 L2 P1 X[#124-[0.]] Y[#125-[1.]]\n",
             ""},
            {refused_1, ""},
        },
    };
    // Only the point is refused at 30 and 60 degrees, because its direction then matches none of
    // the four D words; the three-point bore is still posted with turned angles. The text names
    // the measuring axis X as it was set, before the turn.
    c.messages = {{4, 0, 2, "Point One Axis",
                    "the plane's turn of 30 degrees takes its measuring axis X off the machine's axes"},
                  {5, 0, 2, "Point One Axis",
                    "the plane's turn of 60 degrees takes its measuring axis X off the machine's axes"},
                  mill_frames::mirrored(0, 1, "Diameter Inside 3-Points"),
                  mill_frames::mirrored(0, 2, "Point One Axis")};
    mill_frames::expect_frames(c, folder);
}

// The rectangle boss 40 by 30 with its setpoint 2 along X, and the angle alignment touching Y at X 100 and X 140: a
// quarter turn trades the sizes, 30 and 60 refuse the rectangle by name.
TEST_F(MakinoCyclesInFrames, TheRectangleAndAngle)
{
    // The rectangle's words in the base are its sizes plus 10, 5 on each side: U50. for 40 and
    // V40. for 30. The angle cycle touches (100, 20) and (140, 20) in the plus Y direction, so the
    // probe starts at Y15., 5 before the touch, H20. is the Y of the touches and X40. the distance
    // from the first to the second.
    mill_frames::mill_case c{"makino_bore_web.json",
                             {{1, "1", "makino_rectangle_outside_datum", {{"width", 40.0}, {"height", 30.0}, {"datum_setpoint_x", 2.0}}, {"datum_setpoint_x"}},
                               {1, "2", "makino_angle_alignment", {{"x_axis_1st", 100.0}, {"y_axis_1st", 20.0}, {"x_axis_2nd", 140.0}, {"y_axis_2nd", 20.0}, {"meas_axis_2d", 2.0}, {"meas_direction", 1.0}}}}};
    c.base =
        "T20 M6\n"
        "G0 X50. Y30. Z20.\n"
        "G65 P9738\n"
        "G0 X50. Y30. Z20.\n"
        "G65 P9713 U50. V40. J1. K-33. Q1.\n"
        "G0 Z20.\n"
        "G65 P9739\n"
        "G90 G10 L2 P1 X[#124-[2.]] Y[#125-[0.]]\n"
        "G0 X100. Y15. Z20.\n"
        "G65 P9738\n"
        "G0 X100. Y15. Z20.\n"
        "G1 Z-8. F2000.\n"
        "G65 P9730 D3. H20. X40. S5.\n"
        "G65 P9750 A0. T3.\n"
        "G0 Z20.\n"
        "G65 P9739\n";
    // Here the refused passage belongs to the first operation, so taking it out leaves the G0 to
    // X50. Y30. after T20 M6 followed directly by the angle cycle's G0 X100. Y15.
    const std::string refused_1 =
        "G65 P9738\n"
        "G0 X50. Y30. Z20.\n"
        "G65 P9713 U50. V40. J1. K-33. Q1.\n"
        "G0 Z20.\n"
        "G65 P9739\n"
        "G90 G10 L2 P1 X[#124-[2.]] Y[#125-[0.]]\n";
    // At 90 degrees the touches become (-20, 100) and (-20, 140), written D2. H-20. Y40. At 30 and
    // 60 degrees the start is not the turned start: the first touch is turned and the 5 taken off
    // along the nearest machine axis. At 30 degrees (100, 20) goes to (76.6025, 67.3205), so the
    // start is Y62.3205; the second touch has Y 87.3205, H is the middle 77.3205, and X is 40 cos
    // 30 = 34.641. At 60 degrees the direction is nearer to minus X, so D2. is used, the start is
    // X 32.6795 + 5 = 37.6795 and the distance is written as Y.
    c.changes = {
        // 90
        {
            {"G0 X50. Y30. Z20.\n"
             "G65 P9713 U50. V40. J1. K-33. Q1.\n",
             "G0 X-30. Y50. Z20.\n"
             "G65 P9713 U40. V50. J1. K-33. Q1.\n"},
            {"G90 G10 L2 P1 X[#124-[2.]] Y[#125-[0.]]\n",
             "G90 G10 L2 P1 X[#124-[0.]] Y[#125-[2.]]\n"},
            {"G65 P9738\n"
             "G0 X100. Y15. Z20.\n",
             "G65 P9738\n"
             "G0 X-15. Y100. Z20.\n"},
            {"G65 P9730 D3. H20. X40. S5.\n",
             "G65 P9730 D2. H-20. Y40. S5.\n"},
        },
        // 180
        {
            {"G65 P9738\n"
             "G0 X50. Y30. Z20.\n",
             "G65 P9738\n"
             "G0 X-50. Y-30. Z20.\n"},
            {"G90 G10 L2 P1 X[#124-[2.]] Y[#125-[0.]]\n",
             "G90 G10 L2 P1 X[#124-[-2.]] Y[#125-[0.]]\n"},
            {"G65 P9738\n"
             "G0 X100. Y15. Z20.\n",
             "G65 P9738\n"
             "G0 X-100. Y-15. Z20.\n"},
            {"G65 P9730 D3. H20. X40. S5.\n",
             "G65 P9730 D4. H-20. X-40. S5.\n"},
        },
        // -90
        {
            {"G0 X50. Y30. Z20.\n"
             "G65 P9713 U50. V40. J1. K-33. Q1.\n",
             "G0 X30. Y-50. Z20.\n"
             "G65 P9713 U40. V50. J1. K-33. Q1.\n"},
            {"G90 G10 L2 P1 X[#124-[2.]] Y[#125-[0.]]\n",
             "G90 G10 L2 P1 X[#124-[0.]] Y[#125-[-2.]]\n"},
            {"G65 P9738\n"
             "G0 X100. Y15. Z20.\n",
             "G65 P9738\n"
             "G0 X15. Y-100. Z20.\n"},
            {"G65 P9730 D3. H20. X40. S5.\n",
             "G65 P9730 D1. H20. Y-40. S5.\n"},
        },
        // 30
        {
            {refused_1, ""},
            {"G65 P9738\n"
             "G0 X100. Y15. Z20.\n",
             "G65 P9738\n"
             "G0 X76.6025 Y62.3205 Z20.\n"},
            {"G65 P9730 D3. H20. X40. S5.\n",
             "G65 P9730 D3. H77.3205 X34.641 S5.\n"},
        },
        // 60
        {
            {refused_1, ""},
            {"G65 P9738\n"
             "G0 X100. Y15. Z20.\n",
             "G65 P9738\n"
             "G0 X37.6795 Y96.6025 Z20.\n"},
            {"G65 P9730 D3. H20. X40. S5.\n",
             "G65 P9730 D2. H42.6795 Y34.641 S5.\n"},
        },
        // X -1
        {
            {refused_1, ""},
            {"G65 P9738\n"
             "G0 X100. Y15. Z20.\n"
             "G1 Z-8. F2000.\n"
             "G65 P9730 D3. H20. X40. S5.\n"
             "G65 P9750 A0. T3.\n"
             "G0 Z20.\n"
             "G65 P9739\n",
             ""},
        },
    };
    // The refused operation is the first one here, so each box() follows its refusal, the other
    // way round from the bore and web test. The angle cycle is posted at 30 and 60 degrees because
    // two turned touches still give a line to measure, whereas the rectangle's sides can only be
    // written along X and Y.
    c.messages = {{4, 0, 1, "Rectangle Outside",
                    "the plane's turn of 30 degrees takes its sides off the machine's axes"},
                  mill_frames::box(),
                  {5, 0, 1, "Rectangle Outside",
                    "the plane's turn of 60 degrees takes its sides off the machine's axes"},
                  mill_frames::box(),
                  mill_frames::mirrored(0, 1, "Rectangle Outside"),
                  mill_frames::mirrored(0, 2, "Angle measurement in the X/Y plane")};
    mill_frames::expect_frames(c, folder);
}

// The 4th-axis alignment along X and the width inside along Y with its setpoint 0.5.
TEST_F(MakinoCyclesInFrames, TheFourthAxisAndWidthAlongY)
{
    // The alignment's touches at X 20 and 80 give X60., the distance between them, and the probe
    // starts over the first. The width inside is measured along Y, so its size goes in V, its
    // result is #123 and its datum line has a Y word only.
    mill_frames::mill_case c{"makino_bore_web.json",
                             {{1, "1", "makino_4th_axis_x_alignment", {{"x_axis_1st", 20.0}, {"x_axis_2nd", 80.0}, {"y_axis", 30.0}}},
                               {1, "2", "makino_width_inside_datum", {{"meas_axis_2d", 2.0}, {"datum_setpoint", 0.5}}, {"datum_setpoint"}}}};
    c.base =
        "T20 M6\n"
        "G0 X20. Y30. Z20.\n"
        "G65 P9738\n"
        "G0 X20. Y30. Z20.\n"
        "G1 Z-8. F2000.\n"
        "G65 P9730 D5. H-10. X60. S2.\n"
        "G65 P9750 A0. T2.\n"
        "G0 Z20.\n"
        "G65 P9739\n"
        "G0 X120. Y30. Z20.\n"
        "G65 P9738\n"
        "G0 X120. Y30. Z20.\n"
        "G1 Z-8. F2000.\n"
        "G65 P9712 V10. J1. Q1.\n"
        "G0 Z20.\n"
        "G65 P9739\n"
        "G90 G10 L2 P1 Y[#125-[0.5]]\n"
        "#6.. = #123 (ACTUAL: WIDTH)\n";
    // The alignment's passage, again without the G0 in front of it. Once it is out, the
    // positionings to X20. and X120. follow each other with nothing between.
    const std::string refused_1 =
        "G65 P9738\n"
        "G0 X20. Y30. Z20.\n"
        "G1 Z-8. F2000.\n"
        "G65 P9730 D5. H-10. X60. S2.\n"
        "G65 P9750 A0. T2.\n"
        "G0 Z20.\n"
        "G65 P9739\n";
    // The width's passage up to the end of the base. With both passages out, the expected program
    // is the tool change and the two positionings alone.
    const std::string refused_2 =
        "G65 P9738\n"
        "G0 X120. Y30. Z20.\n"
        "G1 Z-8. F2000.\n"
        "G65 P9712 V10. J1. Q1.\n"
        "G0 Z20.\n"
        "G65 P9739\n"
        "G90 G10 L2 P1 Y[#125-[0.5]]\n"
        "#6.. = #123 (ACTUAL: WIDTH)\n";
    // The quarter turns drop the alignment without using refused_1: the lines both cycles share,
    // such as G65 P9738 and G1 Z-8., are kept from the first passage, its own lines become the
    // width's, and the second passage is cut down to its datum and result lines. The G0 X120. Y30.
    // inserted at the top makes up for the one cut with the second passage. The width's centre
    // (120, 30) goes to (-30, 120) at 90 degrees, V10. becomes U10., #123 becomes #122, and the
    // setpoint (0, 0.5) becomes X -0.5, or X 0.5 at -90. A half turn keeps the width on Y and only
    // changes signs.
    c.changes = {
        // 90
        {
            {"T20 M6\n"
             "G0 X20. Y30. Z20.\n",
             "T20 M6\n"
             "G0 X20. Y30. Z20.\n"
             "G0 X120. Y30. Z20.\n"},
            {"G65 P9738\n"
             "G0 X20. Y30. Z20.\n",
             "G65 P9738\n"
             "G0 X-30. Y120. Z20.\n"},
            {"G65 P9730 D5. H-10. X60. S2.\n"
             "G65 P9750 A0. T2.\n",
             "G65 P9712 U10. J1. Q1.\n"},
            {"G0 X120. Y30. Z20.\n"
             "G65 P9738\n"
             "G0 X120. Y30. Z20.\n"
             "G1 Z-8. F2000.\n"
             "G65 P9712 V10. J1. Q1.\n"
             "G0 Z20.\n"
             "G65 P9739\n"
             "G90 G10 L2 P1 Y[#125-[0.5]]\n"
             "#6.. = #123 (ACTUAL: WIDTH)\n",
             "G90 G10 L2 P1 X[#124-[-0.5]]\n"
             "#6.. = #122 (ACTUAL: WIDTH)\n"},
        },
        // 180
        {
            {refused_1, ""},
            {"G65 P9738\n"
             "G0 X120. Y30. Z20.\n",
             "G65 P9738\n"
             "G0 X-120. Y-30. Z20.\n"},
            {"G90 G10 L2 P1 Y[#125-[0.5]]\n",
             "G90 G10 L2 P1 Y[#125-[-0.5]]\n"},
        },
        // -90
        {
            {"T20 M6\n"
             "G0 X20. Y30. Z20.\n",
             "T20 M6\n"
             "G0 X20. Y30. Z20.\n"
             "G0 X120. Y30. Z20.\n"},
            {"G65 P9738\n"
             "G0 X20. Y30. Z20.\n",
             "G65 P9738\n"
             "G0 X30. Y-120. Z20.\n"},
            {"G65 P9730 D5. H-10. X60. S2.\n"
             "G65 P9750 A0. T2.\n",
             "G65 P9712 U10. J1. Q1.\n"},
            {"G0 X120. Y30. Z20.\n"
             "G65 P9738\n"
             "G0 X120. Y30. Z20.\n"
             "G1 Z-8. F2000.\n"
             "G65 P9712 V10. J1. Q1.\n"
             "G0 Z20.\n"
             "G65 P9739\n"
             "G90 G10 L2 P1 Y[#125-[0.5]]\n"
             "#6.. = #123 (ACTUAL: WIDTH)\n",
             "G90 G10 L2 P1 X[#124-[0.5]]\n"
             "#6.. = #122 (ACTUAL: WIDTH)\n"},
        },
        // 30
        {
            {refused_1, ""},
            {refused_2, ""},
        },
        // 60
        {
            {refused_1, ""},
            {refused_2, ""},
        },
        // X -1
        {
            {refused_1, ""},
            {refused_2, ""},
        },
    };
    // The alignment is refused in each of the turns 1 to 5, the quarter and half turns included,
    // while the width is refused only where it leaves the axes, at 30 and 60 degrees. Entry 6 is
    // worded by axis factors instead of an angle: X -1 and Y -1 together place points as a half
    // turn does, so the alignment is refused and the width is not, as at 180 degrees. Where both
    // are refused, the entries stand in program order.
    c.messages = {{1, 0, 1, "4th axis X measurement",
                    "the plane's turn of 90 degrees takes the touches of its rotary axis alignment out of the plane they were set in"},
                  {2, 0, 1, "4th axis X measurement",
                    "the plane's turn of 180 degrees takes the touches of its rotary axis alignment out of the plane they were set in"},
                  {3, 0, 1, "4th axis X measurement",
                    "the plane's turn of -90 degrees takes the touches of its rotary axis alignment out of the plane they were set in"},
                  {4, 0, 1, "4th axis X measurement",
                    "the plane's turn of 30 degrees takes the touches of its rotary axis alignment out of the plane they were set in"},
                  {4, 0, 2, "Width Inside",
                    "the plane's turn of 30 degrees takes its width along Y off the machine's axes"},
                  {5, 0, 1, "4th axis X measurement",
                    "the plane's turn of 60 degrees takes the touches of its rotary axis alignment out of the plane they were set in"},
                  {5, 0, 2, "Width Inside",
                    "the plane's turn of 60 degrees takes its width along Y off the machine's axes"},
                  {6, 0, 1, "4th axis X measurement",
                    "the axis factors X -1 and Y -1 take the touches of its rotary axis alignment out of the plane they were set in"},
                  mill_frames::mirrored(0, 1, "4th axis X measurement"),
                  mill_frames::mirrored(0, 2, "Width Inside")};
    mill_frames::expect_frames(c, folder);
}

}  // namespace makino_cycles_in_frames_test
