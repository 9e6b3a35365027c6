// torvane-host post of scratch copies of the DMG MORI examples in the mill frames of mill_frames:
// on Fanuc each turn's NC is frame 0's with the touches turned (x cos a - y sin a, x sin a + y cos
// a), the size, axis and setpoint words (U/V, X/Y, A/B) moved by the quarter turns with their
// signs, the band reversed where the deviation changes its sign; 30 and 60 refuse the widths,
// rectangles and points along X or Y by name. On Heidenhain the control's rotation turns cycle 393,
// the rotation of the plain turn in the turns composed with both factors -1.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"
#include "mill_frames.h"

namespace dmg_mori_cycles_in_frames_test {

// Describes four posts as data and hands each to mill_frames::expect_frames: the NC of the
// unturned frame in base, the text each further frame replaces in changes, and the expected
// refusals in messages. The lists in changes keep one order throughout: 90, 180, -90, 30 and 60
// degrees, then the X factor -1. Messages count those frames from 1, so 4 is the turn of 30 and 5
// the turn of 60. A replacement by empty text stands for a refused cycle and goes with a refusal
// in messages, so the two have to be edited together.
class DmgMoriCyclesInFrames : public host_run::folder_test {};

// The DMG MORI Fanuc example as it stands: the width datum 20 along X about (120, 30), the bore of diameter 20 about
// (50, 30) and the datum point at (65, 20) along X from the minus side with its setpoint 5: U turns to V and X to Y with the
// axis, the setpoint A5 to B5 at 90 and to A-5 at 180, the shift with it.
TEST_F(DmgMoriCyclesInFrames, TheDmgMoriFanucExample)
{
    // With no edits after the name, the example's three cycles are posted as stored; the tests
    // that change cycles first pass their edits as a second argument.
    mill_frames::mill_case c{"dmg_mori_fanuc.json"};
    // Three cycles, each running from M46 to M145 with its own G0 line before it. No list in
    // changes touches those G0 lines, so they read the same in every frame. The last cycle ends
    // with an incremental write to the first work offset: G91 makes the G10 add its 5 to the
    // stored value, and the G90 after it brings absolute positions back for whatever follows.
    c.base =
        "T20 M6\n"
        "G0 X120. Y30. Z20.\n"
        "M46\n"
        "M144\n"
        "G01 X120. Y30. Z20. F2000.\n"
        "G320 U-20. Z-8. E5. W54.\n"
        "G01 Z20. F2000.\n"
        "M145\n"
        "G0 X50. Y30. Z20.\n"
        "M46\n"
        "M144\n"
        "G01 X50. Y30. Z20. F2000.\n"
        "G321 D20. Z-13. E2. R1.\n"
        "G01 Z20. F2000.\n"
        "M145\n"
        "G10 G91 L12 P5 R[[#108-20.]*1.]\n"
        "G90\n"
        "IF [[20.-#108] GT 0.1] GOTO L0\n"
        "IF [[20.-#108] LT -0.1] GOTO L1\n"
        "GOTO L2\n"
        "NL0 (SCRAP)\n"
        "M00\n"
        "GOTO L3\n"
        "NL1 (RE-MACHINING)\n"
        "GOTO 1999999 (END LABEL)\n"
        "NL2 (WITHIN TOLERANCE)\n"
        "GOTO L3\n"
        "NL3 (CONTINUE)\n"
        "G0 X65. Y20. Z20.\n"
        "M46\n"
        "M144\n"
        "G01 X65. Y20. Z20. F2000.\n"
        "G01 Z-3. F2000.\n"
        "G320 X5. A5. E5. W54. R1.\n"
        "G01 Z20. F2000.\n"
        "M145\n"
        "G91 G10 L2 P1 X5.\n"
        "G90\n";
    // The width cycle from its M46 to its M145. The text starts below the G0 line, so that line
    // stays in the NC when the cycle is refused. It has to match base character for character,
    // line ends included.
    const std::string refused_1 =
        "M46\n"
        "M144\n"
        "G01 X120. Y30. Z20. F2000.\n"
        "G320 U-20. Z-8. E5. W54.\n"
        "G01 Z20. F2000.\n"
        "M145\n";
    // The point cycle together with its offset write and the G90. Taking the three out as one
    // piece means a refused point leaves neither a shift of the work offset nor a lone G91 behind.
    const std::string refused_2 =
        "M46\n"
        "M144\n"
        "G01 X65. Y20. Z20. F2000.\n"
        "G01 Z-3. F2000.\n"
        "G320 X5. A5. E5. W54. R1.\n"
        "G01 Z20. F2000.\n"
        "M145\n"
        "G91 G10 L2 P1 X5.\n"
        "G90\n";
    // Each pair holds text of base and what the frame posts in its place. The searched lines carry
    // G01 and F2000., which keeps them apart from the G0 line with the same coordinates. At 90
    // degrees (x, y) becomes (-y, x), so X120. Y30. reads X-30. Y120. At 30 degrees the bore's
    // centre becomes 50 * 0.8660 - 30 * 0.5 = 28.3013 and 50 * 0.5 + 30 * 0.8660 = 50.9808. The
    // bore has a diameter and no direction, so its G321 line and its tolerance branches stay at
    // every turn. The width's -20 keeps its sign even where U becomes V, and at 180 degrees its
    // G320 line doesn't change at all.
    c.changes = {
        // 90
        {
            {"G01 X120. Y30. Z20. F2000.\n"
             "G320 U-20. Z-8. E5. W54.\n",
             "G01 X-30. Y120. Z20. F2000.\n"
             "G320 V-20. Z-8. E5. W54.\n"},
            {"G01 X50. Y30. Z20. F2000.\n",
             "G01 X-30. Y50. Z20. F2000.\n"},
            {"G01 X65. Y20. Z20. F2000.\n",
             "G01 X-20. Y65. Z20. F2000.\n"},
            {"G320 X5. A5. E5. W54. R1.\n",
             "G320 Y5. B5. E5. W54. R1.\n"},
            {"G91 G10 L2 P1 X5.\n",
             "G91 G10 L2 P1 Y5.\n"},
        },
        // 180
        {
            {"G01 X120. Y30. Z20. F2000.\n",
             "G01 X-120. Y-30. Z20. F2000.\n"},
            {"G01 X50. Y30. Z20. F2000.\n",
             "G01 X-50. Y-30. Z20. F2000.\n"},
            {"G01 X65. Y20. Z20. F2000.\n",
             "G01 X-65. Y-20. Z20. F2000.\n"},
            {"G320 X5. A5. E5. W54. R1.\n",
             "G320 X-5. A-5. E5. W54. R1.\n"},
            {"G91 G10 L2 P1 X5.\n",
             "G91 G10 L2 P1 X-5.\n"},
        },
        // -90
        {
            {"G01 X120. Y30. Z20. F2000.\n"
             "G320 U-20. Z-8. E5. W54.\n",
             "G01 X30. Y-120. Z20. F2000.\n"
             "G320 V-20. Z-8. E5. W54.\n"},
            {"G01 X50. Y30. Z20. F2000.\n",
             "G01 X30. Y-50. Z20. F2000.\n"},
            {"G01 X65. Y20. Z20. F2000.\n",
             "G01 X20. Y-65. Z20. F2000.\n"},
            {"G320 X5. A5. E5. W54. R1.\n",
             "G320 Y-5. B-5. E5. W54. R1.\n"},
            {"G91 G10 L2 P1 X5.\n",
             "G91 G10 L2 P1 Y-5.\n"},
        },
        // 30
        {
            {refused_1, ""},
            {"G01 X50. Y30. Z20. F2000.\n",
             "G01 X28.3013 Y50.9808 Z20. F2000.\n"},
            {refused_2, ""},
        },
        // 60
        {
            {refused_1, ""},
            {"G01 X50. Y30. Z20. F2000.\n",
             "G01 X-0.9808 Y58.3013 Z20. F2000.\n"},
            {refused_2, ""},
        },
        // X -1
        {
            {refused_1, ""},
            {"M46\n"
             "M144\n"
             "G01 X50. Y30. Z20. F2000.\n"
             "G321 D20. Z-13. E2. R1.\n"
             "G01 Z20. F2000.\n"
             "M145\n"
             "G10 G91 L12 P5 R[[#108-20.]*1.]\n"
             "G90\n"
             "IF [[20.-#108] GT 0.1] GOTO L0\n"
             "IF [[20.-#108] LT -0.1] GOTO L1\n"
             "GOTO L2\n"
             "NL0 (SCRAP)\n"
             "M00\n"
             "GOTO L3\n"
             "NL1 (RE-MACHINING)\n"
             "GOTO 1999999 (END LABEL)\n"
             "NL2 (WITHIN TOLERANCE)\n"
             "GOTO L3\n"
             "NL3 (CONTINUE)\n",
             ""},
            {refused_2, ""},
        },
    };
    // Ordered by frame, then by cycle: each entry gives the frame, the operation, the cycle's
    // number within it, its title and the reason. The bore is missing from the refusals at 30 and
    // 60 degrees because it still posts there; the box() entry in each of these frames therefore
    // pairs with no empty replacement. The factor -1 refuses all three cycles, the bore included.
    c.messages = {{4, 0, 1, "Width Outside",
                    "the plane's turn of 30 degrees takes its width along X off the machine's axes"},
                  mill_frames::box(),
                  {4, 0, 3, "Point One Axis",
                    "the plane's turn of 30 degrees takes its measuring axis X off the machine's axes"},
                  {5, 0, 1, "Width Outside",
                    "the plane's turn of 60 degrees takes its width along X off the machine's axes"},
                  mill_frames::box(),
                  {5, 0, 3, "Point One Axis",
                    "the plane's turn of 60 degrees takes its measuring axis X off the machine's axes"},
                  mill_frames::mirrored(0, 1, "Width Outside"),
                  mill_frames::mirrored(0, 2, "Diameter Inside 4-Points"),
                  mill_frames::mirrored(0, 3, "Point One Axis")};
    // The case goes over as it stands, so base, changes and messages must all be filled in before
    // this call.
    mill_frames::expect_frames(c, folder);
}

// The width datum with its setpoint 5, the rectangle boss 30 along X by 20 along Y with its setpoint 2 along X, and the
// point inspected along Y from the plus side with the band +0.1 / -0.02: a quarter turn trades the sizes, the
// setpoints turn, the band is reversed where the deviation changes its sign.
TEST_F(DmgMoriCyclesInFrames, TheDmgMoriSetpointsSizesAndBand)
{
    // An empty cycle name keeps the stored kind of cycle: the first stays the width datum and only
    // gains its setpoint. The second turns from a bore into a rectangle, the third from a datum
    // point along X into an inspection along Y. Axis 2 with direction -1 is what posts as Y-5. in
    // base.
    mill_frames::mill_case c{"dmg_mori_fanuc.json",
                             {{1, "1", "", {{"datum_setpoint", 5.0}}, {"datum_setpoint"}},
                               {1, "2", "dmg_mori_rectangle_outside_datum", {{"width", 30.0}, {"height", 20.0}, {"datum_setpoint_x", 2.0}, {"work_offset", 54.0}}, {"datum_setpoint_x"}},
                               {1, "3", "dmg_mori_point_inspection", {{"meas_axis_3d", 2.0}, {"meas_direction", -1.0}, {"validation_upper_tolerance", 0.1}, {"validation_lower_tolerance", -0.02}}, {"validation_upper_tolerance", "validation_lower_tolerance"}, false, true}}};
    // The setpoints appear as A5. and A2. in the G320 lines. The point's start at (70, 25) plus
    // its Y-5. gives (70, 20), the same point that the stored cycle reaches from (65, 20) with X5.
    // The 20 in the two IF lines is that point's Y. As an inspection it writes no work offset, so
    // no G10 follows its branches.
    c.base =
        "T20 M6\n"
        "G0 X120. Y30. Z20.\n"
        "M46\n"
        "M144\n"
        "G01 X120. Y30. Z20. F2000.\n"
        "G320 A5. U-20. Z-8. E5. W54.\n"
        "G01 Z20. F2000.\n"
        "M145\n"
        "G0 X50. Y30. Z20.\n"
        "M46\n"
        "M144\n"
        "G01 X50. Y30. Z20. F2000.\n"
        "G320 A2. U-30. V-20. Z-13. E5. W54.\n"
        "G01 Z20. F2000.\n"
        "M145\n"
        "G0 X70. Y25. Z20.\n"
        "M46\n"
        "M144\n"
        "G01 X70. Y25. Z20. F2000.\n"
        "G01 Z-3. F2000.\n"
        "G320 Y-5. E5. R1.\n"
        "G01 Z20. F2000.\n"
        "M145\n"
        "IF [[20.-#108] LT -0.02] GOTO L0\n"
        "IF [[20.-#108] GT 0.1] GOTO L1\n"
        "GOTO L2\n"
        "NL0 (SCRAP)\n"
        "M00\n"
        "GOTO L3\n"
        "NL1 (RE-MACHINING)\n"
        "GOTO L3\n"
        "NL2 (WITHIN TOLERANCE)\n"
        "GOTO L3\n"
        "NL3 (CONTINUE)\n";
    // Differs from the width block of the plain example by the A5. word, so the two texts can't be
    // exchanged: each has to match its own base.
    const std::string refused_1 =
        "M46\n"
        "M144\n"
        "G01 X120. Y30. Z20. F2000.\n"
        "G320 A5. U-20. Z-8. E5. W54.\n"
        "G01 Z20. F2000.\n"
        "M145\n";
    // The rectangle has sides along both X and Y and a setpoint along X; its whole cycle goes when
    // the sides leave the machine's axes.
    const std::string refused_2 =
        "M46\n"
        "M144\n"
        "G01 X50. Y30. Z20. F2000.\n"
        "G320 A2. U-30. V-20. Z-13. E5. W54.\n"
        "G01 Z20. F2000.\n"
        "M145\n";
    // The point cycle with its tolerance branches, down to the NL3 label. The jumps and the labels
    // they lead to have to go together, or a GOTO would be left without its target.
    const std::string refused_3 =
        "M46\n"
        "M144\n"
        "G01 X70. Y25. Z20. F2000.\n"
        "G01 Z-3. F2000.\n"
        "G320 Y-5. E5. R1.\n"
        "G01 Z20. F2000.\n"
        "M145\n"
        "IF [[20.-#108] LT -0.02] GOTO L0\n"
        "IF [[20.-#108] GT 0.1] GOTO L1\n"
        "GOTO L2\n"
        "NL0 (SCRAP)\n"
        "M00\n"
        "GOTO L3\n"
        "NL1 (RE-MACHINING)\n"
        "GOTO L3\n"
        "NL2 (WITHIN TOLERANCE)\n"
        "GOTO L3\n"
        "NL3 (CONTINUE)\n";
    // The band follows the nominal's sign. At 90 degrees the point's Y 20 becomes X -20, so #107
    // replaces #108, the limits change sign and LT trades with GT. Take a measured Y of 20.05: 20
    // - 20.05 = -0.05 is less than -0.02 and jumps to L0. Turned, the same surface reads X -20.05,
    // and -20 + 20.05 = 0.05 is greater than 0.02, again L0. At 180 degrees the sign changes but
    // the axis doesn't; at -90 the axis changes and Y 20 becomes X 20, so the limits stay as they
    // were.
    c.changes = {
        // 90
        {
            {"G01 X120. Y30. Z20. F2000.\n"
             "G320 A5. U-20. Z-8. E5. W54.\n",
             "G01 X-30. Y120. Z20. F2000.\n"
             "G320 B5. V-20. Z-8. E5. W54.\n"},
            {"G01 X50. Y30. Z20. F2000.\n"
             "G320 A2. U-30. V-20. Z-13. E5. W54.\n",
             "G01 X-30. Y50. Z20. F2000.\n"
             "G320 B2. U-20. V-30. Z-13. E5. W54.\n"},
            {"G01 X70. Y25. Z20. F2000.\n",
             "G01 X-25. Y70. Z20. F2000.\n"},
            {"G320 Y-5. E5. R1.\n",
             "G320 X5. E5. R1.\n"},
            {"IF [[20.-#108] LT -0.02] GOTO L0\n"
             "IF [[20.-#108] GT 0.1] GOTO L1\n",
             "IF [[-20.-#107] GT 0.02] GOTO L0\n"
             "IF [[-20.-#107] LT -0.1] GOTO L1\n"},
        },
        // 180
        {
            {"G01 X120. Y30. Z20. F2000.\n"
             "G320 A5. U-20. Z-8. E5. W54.\n",
             "G01 X-120. Y-30. Z20. F2000.\n"
             "G320 A-5. U-20. Z-8. E5. W54.\n"},
            {"G01 X50. Y30. Z20. F2000.\n"
             "G320 A2. U-30. V-20. Z-13. E5. W54.\n",
             "G01 X-50. Y-30. Z20. F2000.\n"
             "G320 A-2. U-30. V-20. Z-13. E5. W54.\n"},
            {"G01 X70. Y25. Z20. F2000.\n",
             "G01 X-70. Y-25. Z20. F2000.\n"},
            {"G320 Y-5. E5. R1.\n",
             "G320 Y5. E5. R1.\n"},
            {"IF [[20.-#108] LT -0.02] GOTO L0\n"
             "IF [[20.-#108] GT 0.1] GOTO L1\n",
             "IF [[-20.-#108] GT 0.02] GOTO L0\n"
             "IF [[-20.-#108] LT -0.1] GOTO L1\n"},
        },
        // -90
        {
            {"G01 X120. Y30. Z20. F2000.\n"
             "G320 A5. U-20. Z-8. E5. W54.\n",
             "G01 X30. Y-120. Z20. F2000.\n"
             "G320 B-5. V-20. Z-8. E5. W54.\n"},
            {"G01 X50. Y30. Z20. F2000.\n"
             "G320 A2. U-30. V-20. Z-13. E5. W54.\n",
             "G01 X30. Y-50. Z20. F2000.\n"
             "G320 B-2. U-20. V-30. Z-13. E5. W54.\n"},
            {"G01 X70. Y25. Z20. F2000.\n",
             "G01 X25. Y-70. Z20. F2000.\n"},
            {"G320 Y-5. E5. R1.\n",
             "G320 X-5. E5. R1.\n"},
            {"IF [[20.-#108] LT -0.02] GOTO L0\n"
             "IF [[20.-#108] GT 0.1] GOTO L1\n",
             "IF [[20.-#107] LT -0.02] GOTO L0\n"
             "IF [[20.-#107] GT 0.1] GOTO L1\n"},
        },
        // 30
        {
            {refused_1, ""},
            {refused_2, ""},
            {refused_3, ""},
        },
        // 60
        {
            {refused_1, ""},
            {refused_2, ""},
            {refused_3, ""},
        },
        // X -1
        {
            {refused_1, ""},
            {refused_2, ""},
            {refused_3, ""},
        },
    };
    // Nine refusals, three for each of the last three frames, matching the nine empty
    // replacements. The reason depends on the kind of cycle: the width names its axis, the
    // rectangle speaks of its sides, and the point names its measuring axis, here Y since the edit
    // moved it from X.
    c.messages = {{4, 0, 1, "Width Outside",
                    "the plane's turn of 30 degrees takes its width along X off the machine's axes"},
                  {4, 0, 2, "Rectangle Outside",
                    "the plane's turn of 30 degrees takes its sides off the machine's axes"},
                  {4, 0, 3, "Point One Axis",
                    "the plane's turn of 30 degrees takes its measuring axis Y off the machine's axes"},
                  {5, 0, 1, "Width Outside",
                    "the plane's turn of 60 degrees takes its width along X off the machine's axes"},
                  {5, 0, 2, "Rectangle Outside",
                    "the plane's turn of 60 degrees takes its sides off the machine's axes"},
                  {5, 0, 3, "Point One Axis",
                    "the plane's turn of 60 degrees takes its measuring axis Y off the machine's axes"},
                  mill_frames::mirrored(0, 1, "Width Outside"),
                  mill_frames::mirrored(0, 2, "Rectangle Outside"),
                  mill_frames::mirrored(0, 3, "Point One Axis")};
    mill_frames::expect_frames(c, folder);
}

// The rectangle pocket 30 by 20, the three-point bore with its setpoint 1 along Y and the datum point along Z with its
// setpoint 2, which no turn moves.
TEST_F(DmgMoriCyclesInFrames, TheDmgMoriCircleSegmentAndInsideFeatures)
{
    // The third cycle keeps its kind and is only pointed along Z: axis 3, direction -1, height 0.
    // The second becomes a circle segment with a setpoint along Y alone, which lets the turned
    // frames show that setpoint moving to the other axis or splitting over both.
    mill_frames::mill_case c{"dmg_mori_fanuc.json",
                             {{1, "1", "dmg_mori_rectangle_inside_inspection", {{"width", 30.0}, {"height", 20.0}}},
                               {1, "2", "dmg_mori_circle_segment_inside_datum", {{"datum_setpoint_y", 1.0}, {"work_offset", 54.0}}, {"datum_setpoint_y"}},
                               {1, "3", "", {{"meas_axis_3d", 3.0}, {"meas_direction", -1.0}, {"meas_height", 0.0}, {"datum_setpoint", 2.0}}}}};
    // The pocket's sizes post as positive U30. V20., where the outside rectangle of the same size
    // posts U-30. V-20. The point along Z has no setpoint word in its G370 line; its setpoint 2
    // shows only in the offset write, Z2.
    c.base =
        "T20 M6\n"
        "G0 X120. Y30. Z20.\n"
        "M46\n"
        "M144\n"
        "G01 X120. Y30. Z20. F2000.\n"
        "G321 U30. V20. Z-8. E5.\n"
        "G01 Z20. F2000.\n"
        "M145\n"
        "G0 X50. Y30. Z20.\n"
        "M46\n"
        "M144\n"
        "G01 X50. Y30. Z20. F2000.\n"
        "G320 B1. D20. Z-13. E5. W54. R1.\n"
        "G01 Z20. F2000.\n"
        "M145\n"
        "G0 X70. Y20. Z20.\n"
        "M46\n"
        "M144\n"
        "G01 X70. Y20. Z20. F2000.\n"
        "G01 Z2. F2000.\n"
        "G370 Z0. W54. R1.\n"
        "G01 Z20. F2000.\n"
        "M145\n"
        "G91 G10 L2 P1 Z2.\n"
        "G90\n";
    // The pocket is the one cycle here that the turns of 30 and 60 degrees refuse, so it alone
    // needs a text shared by several frames.
    const std::string refused_1 =
        "M46\n"
        "M144\n"
        "G01 X120. Y30. Z20. F2000.\n"
        "G321 U30. V20. Z-8. E5.\n"
        "G01 Z20. F2000.\n"
        "M145\n";
    // The segment's setpoint turns as a vector, (0, 1) becoming (-sin a, cos a). At 90 degrees
    // that is A-1. with no B word; at 30 it is A-0.5 B0.866, both words at once, so a slanted turn
    // needs no refusal here. The point along Z changes only its positioning line: (70, 20) at 30
    // degrees gives 60.6218 - 10 = 50.6218 and 35 + 17.3205 = 52.3205. Its G370 line and its Z2.
    // shift stay at every turn, yet the factor -1 refuses this cycle too.
    c.changes = {
        // 90
        {
            {"G01 X120. Y30. Z20. F2000.\n"
             "G321 U30. V20. Z-8. E5.\n",
             "G01 X-30. Y120. Z20. F2000.\n"
             "G321 U20. V30. Z-8. E5.\n"},
            {"G01 X50. Y30. Z20. F2000.\n"
             "G320 B1. D20. Z-13. E5. W54. R1.\n",
             "G01 X-30. Y50. Z20. F2000.\n"
             "G320 A-1. D20. Z-13. E5. W54. R1.\n"},
            {"G01 X70. Y20. Z20. F2000.\n",
             "G01 X-20. Y70. Z20. F2000.\n"},
        },
        // 180
        {
            {"G01 X120. Y30. Z20. F2000.\n",
             "G01 X-120. Y-30. Z20. F2000.\n"},
            {"G01 X50. Y30. Z20. F2000.\n"
             "G320 B1. D20. Z-13. E5. W54. R1.\n",
             "G01 X-50. Y-30. Z20. F2000.\n"
             "G320 B-1. D20. Z-13. E5. W54. R1.\n"},
            {"G01 X70. Y20. Z20. F2000.\n",
             "G01 X-70. Y-20. Z20. F2000.\n"},
        },
        // -90
        {
            {"G01 X120. Y30. Z20. F2000.\n"
             "G321 U30. V20. Z-8. E5.\n",
             "G01 X30. Y-120. Z20. F2000.\n"
             "G321 U20. V30. Z-8. E5.\n"},
            {"G01 X50. Y30. Z20. F2000.\n"
             "G320 B1. D20. Z-13. E5. W54. R1.\n",
             "G01 X30. Y-50. Z20. F2000.\n"
             "G320 A1. D20. Z-13. E5. W54. R1.\n"},
            {"G01 X70. Y20. Z20. F2000.\n",
             "G01 X20. Y-70. Z20. F2000.\n"},
        },
        // 30
        {
            {refused_1, ""},
            {"G01 X50. Y30. Z20. F2000.\n"
             "G320 B1. D20. Z-13. E5. W54. R1.\n",
             "G01 X28.3013 Y50.9808 Z20. F2000.\n"
             "G320 A-0.5 B0.866 D20. Z-13. E5. W54. R1.\n"},
            {"G01 X70. Y20. Z20. F2000.\n",
             "G01 X50.6218 Y52.3205 Z20. F2000.\n"},
        },
        // 60
        {
            {refused_1, ""},
            {"G01 X50. Y30. Z20. F2000.\n"
             "G320 B1. D20. Z-13. E5. W54. R1.\n",
             "G01 X-0.9808 Y58.3013 Z20. F2000.\n"
             "G320 A-0.866 B0.5 D20. Z-13. E5. W54. R1.\n"},
            {"G01 X70. Y20. Z20. F2000.\n",
             "G01 X17.6795 Y70.6218 Z20. F2000.\n"},
        },
        // X -1
        {
            {refused_1, ""},
            {"M46\n"
             "M144\n"
             "G01 X50. Y30. Z20. F2000.\n"
             "G320 B1. D20. Z-13. E5. W54. R1.\n"
             "G01 Z20. F2000.\n"
             "M145\n",
             ""},
            {"M46\n"
             "M144\n"
             "G01 X70. Y20. Z20. F2000.\n"
             "G01 Z2. F2000.\n"
             "G370 Z0. W54. R1.\n"
             "G01 Z20. F2000.\n"
             "M145\n"
             "G91 G10 L2 P1 Z2.\n"
             "G90\n",
             ""},
        },
    };
    // Only the pocket is refused at 30 and 60 degrees, one entry for each. The factor -1 adds one
    // for each of the three cycles, whatever axis they measure along.
    c.messages = {{4, 0, 1, "Rectangle Inside",
                    "the plane's turn of 30 degrees takes its sides off the machine's axes"},
                  {5, 0, 1, "Rectangle Inside",
                    "the plane's turn of 60 degrees takes its sides off the machine's axes"},
                  mill_frames::mirrored(0, 1, "Rectangle Inside"),
                  mill_frames::mirrored(0, 2, "Diameter Inside 3-Points"),
                  mill_frames::mirrored(0, 3, "Point One Axis")};
    mill_frames::expect_frames(c, folder);
}

// The DMG MORI Heidenhain example: cycle 393 posts in the control's rotation (CYCL DEF 10 ROT of the turn before it, ROT 0
// after it).
TEST_F(DmgMoriCyclesInFrames, TheDmgMoriHeidenhainExample)
{
    mill_frames::mill_case c{"dmg_mori_heidenhain.json"};
    // The centre is written in Q390 and Q391. These lines stay at +50. and +30. under every turn,
    // since the rotation posted around the cycle does the turning. Only the last Q line lacks the
    // ~ that continues the cycle's definition.
    c.base =
        "T20 M6\n"
        "G0 X50. Y30. Z-2.\n"
        "CYCL DEF 393 TPC MEASURE CENTER OF ROTATION ~\n"
        " Q390 =       +50. ;Pos. X-Axis ~\n"
        " Q391 =       +30. ;Pos. Y-Axis ~\n"
        " Q392 =       -10. ;Pos. Z-Axis ~\n"
        " Q393 =        +0. ;Pos. C-Axis ~\n"
        " Q355 =       +20. ;Diameter ~\n"
        " Q357 =        +5. ;Safety distance ~\n"
        " Q344 =        +0. ;Print kinematics\n";
    // The rotation goes in after the G0 line, so that move still runs unturned, and before the
    // CYCL DEF 393 line. The reset to ROT+0. can only follow the last Q line, where the definition
    // ends. It is needed because cycle 10 stays in effect until it is set again and would turn
    // later moves as well. The turns of 30 and 60 degrees post like the quarter turns. With the
    // factor -1 the cycle goes and no rotation is posted either.
    c.changes = {
        // 90
        {
            {"G0 X50. Y30. Z-2.\n",
             "G0 X50. Y30. Z-2.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+90.\n"},
            {" Q344 =        +0. ;Print kinematics\n",
             " Q344 =        +0. ;Print kinematics\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
        },
        // 180
        {
            {"G0 X50. Y30. Z-2.\n",
             "G0 X50. Y30. Z-2.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+180.\n"},
            {" Q344 =        +0. ;Print kinematics\n",
             " Q344 =        +0. ;Print kinematics\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
        },
        // -90
        {
            {"G0 X50. Y30. Z-2.\n",
             "G0 X50. Y30. Z-2.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT-90.\n"},
            {" Q344 =        +0. ;Print kinematics\n",
             " Q344 =        +0. ;Print kinematics\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
        },
        // 30
        {
            {"G0 X50. Y30. Z-2.\n",
             "G0 X50. Y30. Z-2.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+30.\n"},
            {" Q344 =        +0. ;Print kinematics\n",
             " Q344 =        +0. ;Print kinematics\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
        },
        // 60
        {
            {"G0 X50. Y30. Z-2.\n",
             "G0 X50. Y30. Z-2.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+60.\n"},
            {" Q344 =        +0. ;Print kinematics\n",
             " Q344 =        +0. ;Print kinematics\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
        },
        // X -1
        {
            {"CYCL DEF 393 TPC MEASURE CENTER OF ROTATION ~\n"
             " Q390 =       +50. ;Pos. X-Axis ~\n"
             " Q391 =       +30. ;Pos. Y-Axis ~\n"
             " Q392 =       -10. ;Pos. Z-Axis ~\n"
             " Q393 =        +0. ;Pos. C-Axis ~\n"
             " Q355 =       +20. ;Diameter ~\n"
             " Q357 =        +5. ;Safety distance ~\n"
             " Q344 =        +0. ;Print kinematics\n",
             ""},
        },
    };
    // The single refusal is that of the factor -1: a rotation can't stand in for a mirrored plane,
    // while each of the five turns is one the control can make itself.
    c.messages = {mill_frames::mirrored(0, 1, "CYCL DEF 393 TPC MEASURE CENTER OF ROTATION")};
    mill_frames::expect_frames(c, folder);
}

}  // namespace dmg_mori_cycles_in_frames_test
