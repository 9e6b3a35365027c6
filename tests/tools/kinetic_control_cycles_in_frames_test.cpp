// torvane-host post of scratch copies of the KineticControl examples in the mill frames of
// mill_frames: each turn's NC is frame 0's with the touches turned (x cos a - y sin a, x sin a +
// y cos a), the X/Y routines, sizes, offsets and deviation variables moved by the quarter turns,
// the setpoints turned as one displacement and the band reversed where the deviation changes its
// sign; 30 and 60 post the width and the point in their angled forms at the angle of the turned
// measuring line, and refuse the rectangles by name.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"
#include "mill_frames.h"

namespace kinetic_control_cycles_in_frames_test {

// The fixture adds nothing of its own: the `folder` that the tests pass on comes from its base,
// and GoogleTest builds a fresh object for each TEST_F, so the four tests share no state and can
// run in any order. Each test fills one mill_case in the same way: `base` holds the NC text of
// frame 0, `changes` holds one list of text pairs per further frame, and `messages` holds the
// notices expected beside the NC. Only then does it call expect_frames, because that call reads
// all three.
class KineticControlCyclesInFrames : public host_run::folder_test {};

// The KineticControl web and point example: the width datum 20 along X about (120, 30) with its setpoint 10, the point
// at (35, 30) along X to the face X 40; quarter turns move the wall and the point onto Y with their words and deviation
// variables, 30 and 60 post the angled forms at the plane's own angle with the setpoint turned as a displacement
// (X8.6603 Y5. at 30, X5. Y8.6603 at 60).
TEST_F(KineticControlCyclesInFrames, TheWebAndPointExample)
{
    // Only the example's file name is given here, so the example's own two cycles are what the
    // text below describes, whereas the last two tests pass a second list that names other cycles
    // and their values. The numbers to keep in mind for every frame are the wall's middle (120,
    // 30) with width 20, the point's start (35, 30), and its face at X 40, which lies 5 beyond the
    // start in the plus direction. Each expected coordinate below is worked out from these.
    mill_frames::mill_case c{"kinetic_control_web_point.json"};
    // The wall block writes a work offset with G10 and has no tolerance test, while the point
    // block has the tolerance test and no G10. The IF lines compare strictly, so a deviation of
    // exactly 0.05 or -0.05 matches neither and goes on to GOTO L2, within tolerance. Take 0.06:
    // it jumps to L0, stops at M00 and then leaves through L3. Each branch ends with GOTO L3
    // because the labels follow one another, and without the jump the scrap branch would run on
    // into the re-machining one.
    c.base =
        "T20 M6\n"
        "G0 X120. Y30. Z20.\n"
        "o<probe-on> call\n"
        "o<protected-move> call [120.] [30.] [20.] [2000.]\n"
        "o<probing-x-wall> call [20.] [-8.] [0.] [5.] [0] [0.0] [0] [0.0] [1.] [1.] [0.] [2000.]\n"
        "o<probe-off> call\n"
        "G10 L2 P1 X10.\n"
        "#6.. = #138 (ACTUAL: WIDTH)\n"
        "G0 X35. Y30. Z20.\n"
        "o<probe-on> call\n"
        "o<protected-move> call [35.] [30.] [20.] [2000.]\n"
        "o<protected-move> call [35.] [30.] [-9.] [2000.]\n"
        "o<probing-x> call [40.] [4.] [1.] [0.05] [0.] [0.] [0.]\n"
        "o<protected-move> call [35.] [30.] [20.] [2000.]\n"
        "o<probe-off> call\n"
        "IF [#140 GT 0.05] GOTO L0\n"
        "IF [#140 LT -0.05] GOTO L1\n"
        "GOTO L2\n"
        "NL0 (SCRAP)\n"
        "M00\n"
        "GOTO L3\n"
        "NL1 (RE-MACHINING)\n"
        "GOTO L3\n"
        "NL2 (WITHIN TOLERANCE)\n"
        "GOTO L3\n"
        "NL3 (CONTINUE)\n"
        "#6.. = #140 (DEVIATION: MEASURED COORDINATE)\n";
    // The order of the lists is the order of the frames after frame 0: 90, 180, -90, 30, 60 and
    // the mirrored X. In a pair the left text is copied from `base` and the right text is what
    // that frame posts instead; lines that no pair names, such as the G0 moves, are expected
    // unchanged. A left text has to match `base` to the letter, line ends included. Adjacent
    // literals join into one string, so the comma between the two halves is all that separates
    // them. At 30 the wall's middle becomes (120 x 0.8660 - 30 x 0.5, 120 x 0.5 + 30 x 0.8660) =
    // (88.923, 85.9808).
    c.changes = {
        // 90
        {
            {"o<protected-move> call [120.] [30.] [20.] [2000.]\n"
             "o<probing-x-wall> call [20.] [-8.] [0.] [5.] [0] [0.0] [0] [0.0] [1.] [1.] [0.] [2000.]\n",
             "o<protected-move> call [-30.] [120.] [20.] [2000.]\n"
             "o<probing-y-wall> call [20.] [-8.] [0.] [5.] [0] [0.0] [0] [0.0] [1.] [1.] [0.] [2000.]\n"},
            {"G10 L2 P1 X10.\n",
             "G10 L2 P1 Y10.\n"},
            {"o<protected-move> call [35.] [30.] [20.] [2000.]\n"
             "o<protected-move> call [35.] [30.] [-9.] [2000.]\n"
             "o<probing-x> call [40.] [4.] [1.] [0.05] [0.] [0.] [0.]\n"
             "o<protected-move> call [35.] [30.] [20.] [2000.]\n",
             "o<protected-move> call [-30.] [35.] [20.] [2000.]\n"
             "o<protected-move> call [-30.] [35.] [-9.] [2000.]\n"
             "o<probing-y> call [40.] [4.] [1.] [0.05] [0.] [0.] [0.]\n"
             "o<protected-move> call [-30.] [35.] [20.] [2000.]\n"},
            {"IF [#140 GT 0.05] GOTO L0\n"
             "IF [#140 LT -0.05] GOTO L1\n",
             "IF [#141 GT 0.05] GOTO L0\n"
             "IF [#141 LT -0.05] GOTO L1\n"},
            {"#6.. = #140 (DEVIATION: MEASURED COORDINATE)\n",
             "#6.. = #141 (DEVIATION: MEASURED COORDINATE)\n"},
        },
        // 180
        {
            {"o<protected-move> call [120.] [30.] [20.] [2000.]\n",
             "o<protected-move> call [-120.] [-30.] [20.] [2000.]\n"},
            {"G10 L2 P1 X10.\n",
             "G10 L2 P1 X-10.\n"},
            {"o<protected-move> call [35.] [30.] [20.] [2000.]\n"
             "o<protected-move> call [35.] [30.] [-9.] [2000.]\n"
             "o<probing-x> call [40.] [4.] [1.] [0.05] [0.] [0.] [0.]\n"
             "o<protected-move> call [35.] [30.] [20.] [2000.]\n",
             "o<protected-move> call [-35.] [-30.] [20.] [2000.]\n"
             "o<protected-move> call [-35.] [-30.] [-9.] [2000.]\n"
             "o<probing-x> call [-40.] [4.] [1.] [0.05] [0.] [0.] [0.]\n"
             "o<protected-move> call [-35.] [-30.] [20.] [2000.]\n"},
            {"IF [#140 GT 0.05] GOTO L0\n"
             "IF [#140 LT -0.05] GOTO L1\n",
             "IF [#140 LT -0.05] GOTO L0\n"
             "IF [#140 GT 0.05] GOTO L1\n"},
        },
        // -90
        {
            {"o<protected-move> call [120.] [30.] [20.] [2000.]\n"
             "o<probing-x-wall> call [20.] [-8.] [0.] [5.] [0] [0.0] [0] [0.0] [1.] [1.] [0.] [2000.]\n",
             "o<protected-move> call [30.] [-120.] [20.] [2000.]\n"
             "o<probing-y-wall> call [20.] [-8.] [0.] [5.] [0] [0.0] [0] [0.0] [1.] [1.] [0.] [2000.]\n"},
            {"G10 L2 P1 X10.\n",
             "G10 L2 P1 Y-10.\n"},
            {"o<protected-move> call [35.] [30.] [20.] [2000.]\n"
             "o<protected-move> call [35.] [30.] [-9.] [2000.]\n"
             "o<probing-x> call [40.] [4.] [1.] [0.05] [0.] [0.] [0.]\n"
             "o<protected-move> call [35.] [30.] [20.] [2000.]\n",
             "o<protected-move> call [30.] [-35.] [20.] [2000.]\n"
             "o<protected-move> call [30.] [-35.] [-9.] [2000.]\n"
             "o<probing-y> call [-40.] [4.] [1.] [0.05] [0.] [0.] [0.]\n"
             "o<protected-move> call [30.] [-35.] [20.] [2000.]\n"},
            {"IF [#140 GT 0.05] GOTO L0\n"
             "IF [#140 LT -0.05] GOTO L1\n",
             "IF [#141 LT -0.05] GOTO L0\n"
             "IF [#141 GT 0.05] GOTO L1\n"},
            {"#6.. = #140 (DEVIATION: MEASURED COORDINATE)\n",
             "#6.. = #141 (DEVIATION: MEASURED COORDINATE)\n"},
        },
        // 30
        {
            {"o<protected-move> call [120.] [30.] [20.] [2000.]\n"
             "o<probing-x-wall> call [20.] [-8.] [0.] [5.] [0] [0.0] [0] [0.0] [1.] [1.] [0.] [2000.]\n",
             "o<protected-move> call [88.923] [85.9808] [20.] [2000.]\n"
             "o<probing-angled-wall> call [30.] [20.] [-8.] [0.] [5.] [0] [0.0] [0] [0.0] [1.] [1.] [0.] [2000.]\n"},
            {"G10 L2 P1 X10.\n",
             "G10 L2 P1 X8.6603 Y5.\n"},
            {"o<protected-move> call [35.] [30.] [20.] [2000.]\n"
             "o<protected-move> call [35.] [30.] [-9.] [2000.]\n"
             "o<probing-x> call [40.] [4.] [1.] [0.05] [0.] [0.] [0.]\n"
             "o<protected-move> call [35.] [30.] [20.] [2000.]\n",
             "o<protected-move> call [15.3109] [43.4808] [20.] [2000.]\n"
             "o<protected-move> call [15.3109] [43.4808] [-9.] [2000.]\n"
             "o<probing-angled-point> call [30.] [5.] [4.] [1.] [0.05] [0.] [0.] [0.]\n"
             "o<protected-move> call [15.3109] [43.4808] [20.] [2000.]\n"},
        },
        // 60
        {
            {"o<protected-move> call [120.] [30.] [20.] [2000.]\n"
             "o<probing-x-wall> call [20.] [-8.] [0.] [5.] [0] [0.0] [0] [0.0] [1.] [1.] [0.] [2000.]\n",
             "o<protected-move> call [34.0192] [118.923] [20.] [2000.]\n"
             "o<probing-angled-wall> call [60.] [20.] [-8.] [0.] [5.] [0] [0.0] [0] [0.0] [1.] [1.] [0.] [2000.]\n"},
            {"G10 L2 P1 X10.\n",
             "G10 L2 P1 X5. Y8.6603\n"},
            {"o<protected-move> call [35.] [30.] [20.] [2000.]\n"
             "o<protected-move> call [35.] [30.] [-9.] [2000.]\n"
             "o<probing-x> call [40.] [4.] [1.] [0.05] [0.] [0.] [0.]\n"
             "o<protected-move> call [35.] [30.] [20.] [2000.]\n",
             "o<protected-move> call [-8.4808] [45.3109] [20.] [2000.]\n"
             "o<protected-move> call [-8.4808] [45.3109] [-9.] [2000.]\n"
             "o<probing-angled-point> call [60.] [5.] [4.] [1.] [0.05] [0.] [0.] [0.]\n"
             "o<protected-move> call [-8.4808] [45.3109] [20.] [2000.]\n"},
        },
        // X -1
        {
            {"o<probe-on> call\n"
             "o<protected-move> call [120.] [30.] [20.] [2000.]\n"
             "o<probing-x-wall> call [20.] [-8.] [0.] [5.] [0] [0.0] [0] [0.0] [1.] [1.] [0.] [2000.]\n"
             "o<probe-off> call\n"
             "G10 L2 P1 X10.\n"
             "#6.. = #138 (ACTUAL: WIDTH)\n",
             ""},
            {"o<probe-on> call\n"
             "o<protected-move> call [35.] [30.] [20.] [2000.]\n"
             "o<protected-move> call [35.] [30.] [-9.] [2000.]\n"
             "o<probing-x> call [40.] [4.] [1.] [0.05] [0.] [0.] [0.]\n"
             "o<protected-move> call [35.] [30.] [20.] [2000.]\n"
             "o<probe-off> call\n"
             "IF [#140 GT 0.05] GOTO L0\n"
             "IF [#140 LT -0.05] GOTO L1\n"
             "GOTO L2\n"
             "NL0 (SCRAP)\n"
             "M00\n"
             "GOTO L3\n"
             "NL1 (RE-MACHINING)\n"
             "GOTO L3\n"
             "NL2 (WITHIN TOLERANCE)\n"
             "GOTO L3\n"
             "NL3 (CONTINUE)\n"
             "#6.. = #140 (DEVIATION: MEASURED COORDINATE)\n",
             ""},
        },
    };
    // Both mirrored entries belong to the last frame, where the pairs above cut the wall and the
    // point out of the NC and leave just the tool call and the two G0 moves. Their second argument
    // follows the order of the cycles in `base`: 1 for the width, 2 for the point. Nothing here
    // names a refusal at 30 or 60, since both cycles have an angled routine there. The list
    // therefore has to change together with `changes`: a cycle whose text is cut from a frame
    // needs its named entry here.
    c.messages = {mill_frames::box(),
                  mill_frames::box(),
                  mill_frames::box(),
                  mill_frames::box(),
                  mill_frames::mirrored(0, 1, "Width Outside"),
                  mill_frames::mirrored(0, 2, "Point One Axis")};
    // All three parts of the case have to be in place before this call, which checks them
    // together. The scrap branch gives a quick test of the expected texts: it is taken when the
    // face lies too far along the direction of the touch. In frame 0 the probe goes from X 35 to X
    // 40, so scrap is #140 GT 0.05; at 180 it goes from X -35 to X -40, so scrap is #140 LT -0.05.
    // At 30 and 60 the test on #140 stays as in frame 0.
    mill_frames::expect_frames(c, folder);
}

// The KineticControl boss 60 along X by 40 along Y with its setpoints (30, 20), the outside corner and the bore: a quarter
// turn trades the boss's sizes and turns its setpoints, 30 and 60 refuse the boss by name and turn the corner's
// touches.
TEST_F(KineticControlCyclesInFrames, TheBossCornerAndBoreExample)
{
    // This example has three cycles, and they react differently to a turn, so the frames below
    // have to be read cycle by cycle. The boss has two sizes tied to the axes and can follow
    // quarter turns only. The outside corner moves as a point, but its start is placed again from
    // the turned corner. The round bore looks the same from every side, so its probing call is the
    // same text in each frame that posts it, and only the moves around it change.
    mill_frames::mill_case c{"kinetic_control_boss_corner_bore.json"};
    // The start (50, 40) at Z 20 is used by both the boss and the bore, so the same protected-move
    // line stands in this text three times: once before the boss, and once before and once after
    // the bore. That is why the pairs below take a neighbouring line along with it. The corner's
    // start (15, 15) lies 5 short of the corner (20, 20) in both X and Y, outside the material.
    // The bore's tolerance test reads #143, while its result line stores #138, the diameter.
    c.base =
        "T20 M6\n"
        "G0 X50. Y40. Z20.\n"
        "o<probe-on> call\n"
        "o<protected-move> call [50.] [40.] [20.] [2000.]\n"
        "o<probing-xy-rectangular-boss> call [60.] [40.] [-9.] [0.] [5.] [0.] [0.0] [0.] [0.0] [1.] [1.] [0.] [2000.]\n"
        "o<probe-off> call\n"
        "G10 L2 P1 X30. Y20.\n"
        "#6.. = #135 (ACTUAL: CENTER X-AXIS)\n"
        "G0 X15. Y15. Z20.\n"
        "o<probe-on> call\n"
        "o<protected-move> call [15.] [15.] [20.] [2000.]\n"
        "o<protected-move> call [15.] [15.] [-9.] [2000.]\n"
        "o<probing-xy-outer-corner> call [20.] [20.] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [0.] [0.] [0.] [2000.]\n"
        "o<protected-move> call [15.] [15.] [20.] [2000.]\n"
        "o<probe-off> call\n"
        "#6.. = #139 (ACTUAL: ANGLE)\n"
        "G0 X50. Y40. Z20.\n"
        "o<probe-on> call\n"
        "o<protected-move> call [50.] [40.] [20.] [2000.]\n"
        "o<protected-move> call [50.] [40.] [-13.] [2000.]\n"
        "o<probing-xy-circular-hole> call [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
        "o<protected-move> call [50.] [40.] [20.] [2000.]\n"
        "o<probe-off> call\n"
        "IF [#143 GT 0.05] GOTO L0\n"
        "IF [#143 LT -0.05] GOTO L1\n"
        "GOTO L2\n"
        "NL0 (SCRAP)\n"
        "M00\n"
        "GOTO L3\n"
        "NL1 (RE-MACHINING)\n"
        "GOTO L3\n"
        "NL2 (WITHIN TOLERANCE)\n"
        "GOTO L3\n"
        "NL3 (CONTINUE)\n"
        "#6.. = #138 (ACTUAL: DIAMETER)\n";
    // This is the whole of what the boss posts, from probe-on to its result line, kept under one
    // name because three frames (30, 60 and the mirrored X) replace it with nothing. It has to
    // stay equal to the boss lines of `base`, so a change to either means a change to both. Its
    // first two lines also open the bore block, and the third, with the boss call, is what tells
    // the two apart. The G0 before it is left out on purpose, as that move is still expected when
    // the boss is refused.
    const std::string refused_1 =
        "o<probe-on> call\n"
        "o<protected-move> call [50.] [40.] [20.] [2000.]\n"
        "o<probing-xy-rectangular-boss> call [60.] [40.] [-9.] [0.] [5.] [0.] [0.0] [0.] [0.0] [1.] [1.] [0.] [2000.]\n"
        "o<probe-off> call\n"
        "G10 L2 P1 X30. Y20.\n"
        "#6.. = #135 (ACTUAL: CENTER X-AXIS)\n";
    // A quarter turn swaps the boss call from 60 by 40 to 40 by 60 and sends the setpoints (30,
    // 20) to (-20, 30) at 90 or (20, -30) at -90; at 180 the sizes keep their places and only
    // signs change. At 180 the first pair reaches back to the tool call, because the start line
    // alone would also match around the bore. At 30 the corner (20, 20) turns to (7.3205,
    // 27.3205), and its start is that point less 5 in X and Y, (2.3205, 22.3205), not the turned
    // (15, 15). At 60 the start lies at plus 5 in X and minus 5 in Y.
    c.changes = {
        // 90
        {
            {"o<protected-move> call [50.] [40.] [20.] [2000.]\n"
             "o<probing-xy-rectangular-boss> call [60.] [40.] [-9.] [0.] [5.] [0.] [0.0] [0.] [0.0] [1.] [1.] [0.] [2000.]\n",
             "o<protected-move> call [-40.] [50.] [20.] [2000.]\n"
             "o<probing-xy-rectangular-boss> call [40.] [60.] [-9.] [0.] [5.] [0.] [0.0] [0.] [0.0] [1.] [1.] [0.] [2000.]\n"},
            {"G10 L2 P1 X30. Y20.\n",
             "G10 L2 P1 X-20. Y30.\n"},
            {"o<protected-move> call [15.] [15.] [20.] [2000.]\n"
             "o<protected-move> call [15.] [15.] [-9.] [2000.]\n"
             "o<probing-xy-outer-corner> call [20.] [20.] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [0.] [0.] [0.] [2000.]\n"
             "o<protected-move> call [15.] [15.] [20.] [2000.]\n",
             "o<protected-move> call [-15.] [15.] [20.] [2000.]\n"
             "o<protected-move> call [-15.] [15.] [-9.] [2000.]\n"
             "o<probing-xy-outer-corner> call [-20.] [20.] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [0.] [0.] [0.] [2000.]\n"
             "o<protected-move> call [-15.] [15.] [20.] [2000.]\n"},
            {"o<protected-move> call [50.] [40.] [20.] [2000.]\n"
             "o<protected-move> call [50.] [40.] [-13.] [2000.]\n",
             "o<protected-move> call [-40.] [50.] [20.] [2000.]\n"
             "o<protected-move> call [-40.] [50.] [-13.] [2000.]\n"},
            {"o<probing-xy-circular-hole> call [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
             "o<protected-move> call [50.] [40.] [20.] [2000.]\n",
             "o<probing-xy-circular-hole> call [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
             "o<protected-move> call [-40.] [50.] [20.] [2000.]\n"},
        },
        // 180
        {
            {"T20 M6\n"
             "G0 X50. Y40. Z20.\n"
             "o<probe-on> call\n"
             "o<protected-move> call [50.] [40.] [20.] [2000.]\n",
             "T20 M6\n"
             "G0 X50. Y40. Z20.\n"
             "o<probe-on> call\n"
             "o<protected-move> call [-50.] [-40.] [20.] [2000.]\n"},
            {"G10 L2 P1 X30. Y20.\n",
             "G10 L2 P1 X-30. Y-20.\n"},
            {"o<protected-move> call [15.] [15.] [20.] [2000.]\n"
             "o<protected-move> call [15.] [15.] [-9.] [2000.]\n"
             "o<probing-xy-outer-corner> call [20.] [20.] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [0.] [0.] [0.] [2000.]\n"
             "o<protected-move> call [15.] [15.] [20.] [2000.]\n",
             "o<protected-move> call [-15.] [-15.] [20.] [2000.]\n"
             "o<protected-move> call [-15.] [-15.] [-9.] [2000.]\n"
             "o<probing-xy-outer-corner> call [-20.] [-20.] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [0.] [0.] [0.] [2000.]\n"
             "o<protected-move> call [-15.] [-15.] [20.] [2000.]\n"},
            {"o<protected-move> call [50.] [40.] [20.] [2000.]\n"
             "o<protected-move> call [50.] [40.] [-13.] [2000.]\n",
             "o<protected-move> call [-50.] [-40.] [20.] [2000.]\n"
             "o<protected-move> call [-50.] [-40.] [-13.] [2000.]\n"},
            {"o<probing-xy-circular-hole> call [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
             "o<protected-move> call [50.] [40.] [20.] [2000.]\n",
             "o<probing-xy-circular-hole> call [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
             "o<protected-move> call [-50.] [-40.] [20.] [2000.]\n"},
        },
        // -90
        {
            {"o<protected-move> call [50.] [40.] [20.] [2000.]\n"
             "o<probing-xy-rectangular-boss> call [60.] [40.] [-9.] [0.] [5.] [0.] [0.0] [0.] [0.0] [1.] [1.] [0.] [2000.]\n",
             "o<protected-move> call [40.] [-50.] [20.] [2000.]\n"
             "o<probing-xy-rectangular-boss> call [40.] [60.] [-9.] [0.] [5.] [0.] [0.0] [0.] [0.0] [1.] [1.] [0.] [2000.]\n"},
            {"G10 L2 P1 X30. Y20.\n",
             "G10 L2 P1 X20. Y-30.\n"},
            {"o<protected-move> call [15.] [15.] [20.] [2000.]\n"
             "o<protected-move> call [15.] [15.] [-9.] [2000.]\n"
             "o<probing-xy-outer-corner> call [20.] [20.] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [0.] [0.] [0.] [2000.]\n"
             "o<protected-move> call [15.] [15.] [20.] [2000.]\n",
             "o<protected-move> call [15.] [-15.] [20.] [2000.]\n"
             "o<protected-move> call [15.] [-15.] [-9.] [2000.]\n"
             "o<probing-xy-outer-corner> call [20.] [-20.] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [0.] [0.] [0.] [2000.]\n"
             "o<protected-move> call [15.] [-15.] [20.] [2000.]\n"},
            {"o<protected-move> call [50.] [40.] [20.] [2000.]\n"
             "o<protected-move> call [50.] [40.] [-13.] [2000.]\n",
             "o<protected-move> call [40.] [-50.] [20.] [2000.]\n"
             "o<protected-move> call [40.] [-50.] [-13.] [2000.]\n"},
            {"o<probing-xy-circular-hole> call [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
             "o<protected-move> call [50.] [40.] [20.] [2000.]\n",
             "o<probing-xy-circular-hole> call [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
             "o<protected-move> call [40.] [-50.] [20.] [2000.]\n"},
        },
        // 30
        {
            {refused_1, ""},
            {"o<protected-move> call [15.] [15.] [20.] [2000.]\n"
             "o<protected-move> call [15.] [15.] [-9.] [2000.]\n"
             "o<probing-xy-outer-corner> call [20.] [20.] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [0.] [0.] [0.] [2000.]\n"
             "o<protected-move> call [15.] [15.] [20.] [2000.]\n",
             "o<protected-move> call [2.3205] [22.3205] [20.] [2000.]\n"
             "o<protected-move> call [2.3205] [22.3205] [-9.] [2000.]\n"
             "o<probing-xy-outer-corner> call [7.3205] [27.3205] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [0.] [0.] [0.] [2000.]\n"
             "o<protected-move> call [2.3205] [22.3205] [20.] [2000.]\n"},
            {"o<protected-move> call [50.] [40.] [20.] [2000.]\n"
             "o<protected-move> call [50.] [40.] [-13.] [2000.]\n",
             "o<protected-move> call [23.3013] [59.641] [20.] [2000.]\n"
             "o<protected-move> call [23.3013] [59.641] [-13.] [2000.]\n"},
            {"o<probing-xy-circular-hole> call [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
             "o<protected-move> call [50.] [40.] [20.] [2000.]\n",
             "o<probing-xy-circular-hole> call [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
             "o<protected-move> call [23.3013] [59.641] [20.] [2000.]\n"},
        },
        // 60
        {
            {refused_1, ""},
            {"o<protected-move> call [15.] [15.] [20.] [2000.]\n"
             "o<protected-move> call [15.] [15.] [-9.] [2000.]\n"
             "o<probing-xy-outer-corner> call [20.] [20.] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [0.] [0.] [0.] [2000.]\n"
             "o<protected-move> call [15.] [15.] [20.] [2000.]\n",
             "o<protected-move> call [-2.3205] [22.3205] [20.] [2000.]\n"
             "o<protected-move> call [-2.3205] [22.3205] [-9.] [2000.]\n"
             "o<probing-xy-outer-corner> call [-7.3205] [27.3205] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [0.] [0.] [0.] [2000.]\n"
             "o<protected-move> call [-2.3205] [22.3205] [20.] [2000.]\n"},
            {"o<protected-move> call [50.] [40.] [20.] [2000.]\n"
             "o<protected-move> call [50.] [40.] [-13.] [2000.]\n",
             "o<protected-move> call [-9.641] [63.3013] [20.] [2000.]\n"
             "o<protected-move> call [-9.641] [63.3013] [-13.] [2000.]\n"},
            {"o<probing-xy-circular-hole> call [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
             "o<protected-move> call [50.] [40.] [20.] [2000.]\n",
             "o<probing-xy-circular-hole> call [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
             "o<protected-move> call [-9.641] [63.3013] [20.] [2000.]\n"},
        },
        // X -1
        {
            {refused_1, ""},
            {"o<probe-on> call\n"
             "o<protected-move> call [15.] [15.] [20.] [2000.]\n"
             "o<protected-move> call [15.] [15.] [-9.] [2000.]\n"
             "o<probing-xy-outer-corner> call [20.] [20.] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [0.] [0.] [0.] [2000.]\n"
             "o<protected-move> call [15.] [15.] [20.] [2000.]\n"
             "o<probe-off> call\n"
             "#6.. = #139 (ACTUAL: ANGLE)\n",
             ""},
            {"o<probe-on> call\n"
             "o<protected-move> call [50.] [40.] [20.] [2000.]\n"
             "o<protected-move> call [50.] [40.] [-13.] [2000.]\n"
             "o<probing-xy-circular-hole> call [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
             "o<protected-move> call [50.] [40.] [20.] [2000.]\n"
             "o<probe-off> call\n"
             "IF [#143 GT 0.05] GOTO L0\n"
             "IF [#143 LT -0.05] GOTO L1\n"
             "GOTO L2\n"
             "NL0 (SCRAP)\n"
             "M00\n"
             "GOTO L3\n"
             "NL1 (RE-MACHINING)\n"
             "GOTO L3\n"
             "NL2 (WITHIN TOLERANCE)\n"
             "GOTO L3\n"
             "NL3 (CONTINUE)\n"
             "#6.. = #138 (ACTUAL: DIAMETER)\n",
             ""},
        },
    };
    // The first number of a refusal is the place of the frame, counted with `base` as 0: the lists
    // above run 90, 180, -90, 30, 60, so 30 is 4 and 60 is 5, as the wording of each reason
    // confirms. The third number is the cycle's place in the program, 1 for the boss. Each refusal
    // is followed by two box entries, for a frame in which the corner and the bore are still
    // posted. The mirrored frame names all three cycles, matching the three blocks cut there.
    c.messages = {{4, 0, 1, "Rectangle Outside",
                    "the plane's turn of 30 degrees takes its sides off the machine's axes"},
                  mill_frames::box(),
                  mill_frames::box(),
                  {5, 0, 1, "Rectangle Outside",
                    "the plane's turn of 60 degrees takes its sides off the machine's axes"},
                  mill_frames::box(),
                  mill_frames::box(),
                  mill_frames::mirrored(0, 1, "Rectangle Outside"),
                  mill_frames::mirrored(0, 2, "Corner Outside"),
                  mill_frames::mirrored(0, 3, "Diameter Inside 4-Points")};
    // The check relies on the refusals and the cut text agreeing: in frames 4 and 5 `changes`
    // removes just the boss block, and `messages` names just the boss. The bore gives an easy
    // control of the turned numbers, since its start is a plain turned point: at 30, (50, 40)
    // gives 43.3013 - 20 = 23.3013 and 25 + 34.641 = 59.641. Its diameter test on #143 is the same
    // in every frame that posts it, because a diameter has no direction and its deviation keeps
    // its sign.
    mill_frames::expect_frames(c, folder);
}

// The rectangle pocket, the inside corner datum with the offsets 10 along X and 20 along Y and its setpoint 2 along X,
// and the three-point bore at 10, 130 and -110 degrees: the corner's offsets trade places at a quarter turn, its
// setpoint turns, the bore's angles turn at any turn.
TEST_F(KineticControlCyclesInFrames, TheInsideFeaturesWithTheirSetpoints)
{
    // The same example file as in the test before, but with its three places filled by other
    // cycles, so the start points and the Z heights carry over. An entry names the place, the
    // cycle and then the values set for it. The rectangle sets none, and `base` expects the sizes
    // 60 by 40 and the setpoints 30 and 20 that the boss had. The corner sets a setpoint along X
    // alone, which is why its G10 line in frame 0 has no Y word. The bore sets three angles, the
    // one direct input here that changes with every turn.
    mill_frames::mill_case c{"kinetic_control_boss_corner_bore.json",
                             {{1, "1", "kinetic_control_rectangle_inside_datum"},
                               {1, "2", "kinetic_control_corner_inside_datum", {{"x_axis_offset", 10.0}, {"y_axis_offset", 20.0}, {"datum_setpoint_x", 2.0}, {"work_offset", 1.0}}, {"datum_setpoint_x"}},
                               {1, "3", "kinetic_control_circle_segment_inside_inspection", {{"angle_1st", 10.0}, {"angle_2nd", 130.0}, {"angle_3rd", -110.0}}}}};
    // Two places now write a work offset: the rectangle with X30. Y20. and the corner with X2.
    // alone. The corner is the same point (20, 20) as in the outside test, but the start is (25,
    // 25), 5 beyond it in X and Y instead of 5 short, because the probe stands inside the pocket
    // and moves out to the walls. The three-point call carries its angles 10, 130 and -110 ahead
    // of the diameter 20. They lie 120 degrees apart, -110 being the same direction as 250.
    c.base =
        "T20 M6\n"
        "G0 X50. Y40. Z20.\n"
        "o<probe-on> call\n"
        "o<protected-move> call [50.] [40.] [20.] [2000.]\n"
        "o<probing-xy-rectangular-hole-with-island> call [60.] [40.] [-9.] [0.] [-5.] [0.] [0.0] [0.] [0.0] [1.] [1.] [0.] [2000.]\n"
        "o<probe-off> call\n"
        "G10 L2 P1 X30. Y20.\n"
        "#6.. = #135 (ACTUAL: CENTER X-AXIS)\n"
        "G0 X25. Y25. Z20.\n"
        "o<probe-on> call\n"
        "o<protected-move> call [25.] [25.] [20.] [2000.]\n"
        "o<protected-move> call [25.] [25.] [-9.] [2000.]\n"
        "o<probing-xy-inner-corner> call [20.] [20.] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [1.] [1.] [0.] [2000.]\n"
        "o<protected-move> call [25.] [25.] [20.] [2000.]\n"
        "o<probe-off> call\n"
        "G10 L2 P1 X2.\n"
        "#6.. = #139 (ACTUAL: ANGLE)\n"
        "G0 X50. Y40. Z20.\n"
        "o<probe-on> call\n"
        "o<protected-move> call [50.] [40.] [20.] [2000.]\n"
        "o<protected-move> call [50.] [40.] [-13.] [2000.]\n"
        "o<probing-xy-circular-partial-hole> call [10.] [130.] [-110.] [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
        "o<protected-move> call [50.] [40.] [20.] [2000.]\n"
        "o<probe-off> call\n"
        "IF [#143 GT 0.05] GOTO L0\n"
        "IF [#143 LT -0.05] GOTO L1\n"
        "GOTO L2\n"
        "NL0 (SCRAP)\n"
        "M00\n"
        "GOTO L3\n"
        "NL1 (RE-MACHINING)\n"
        "GOTO L3\n"
        "NL2 (WITHIN TOLERANCE)\n"
        "GOTO L3\n"
        "NL3 (CONTINUE)\n"
        "#6.. = #138 (ACTUAL: DIAMETER)\n";
    // The rectangle's block for this test, replaced by nothing in the frames at 30, at 60 and in
    // the mirrored X. It is a separate constant from the one in the boss test, as the routine and
    // one of its values differ, so an edit there does not reach this one. It runs up to the result
    // line and includes the G10: if a refused cycle left its G10 behind, the program would still
    // write an offset for a feature that it had not measured.
    const std::string refused_1 =
        "o<probe-on> call\n"
        "o<protected-move> call [50.] [40.] [20.] [2000.]\n"
        "o<probing-xy-rectangular-hole-with-island> call [60.] [40.] [-9.] [0.] [-5.] [0.] [0.0] [0.] [0.0] [1.] [1.] [0.] [2000.]\n"
        "o<probe-off> call\n"
        "G10 L2 P1 X30. Y20.\n"
        "#6.. = #135 (ACTUAL: CENTER X-AXIS)\n";
    // The bore's angles grow by the turn and are brought back between -180 and 180: at 90, 10
    // gives 100, 130 gives 220 and so -140, and -110 gives -20; at -90, -110 gives -200 and so
    // 160. Since the call itself changes, the bore is one four-line pair here, where the boss test
    // needed two. The single setpoint 2 along X becomes Y2. at 90, but needs both words at 30: 2 x
    // 0.8660 = 1.7321 and 2 x 0.5 = 1. The inside start stays 5 off the turned corner along the
    // machine's axes, at 30 (12.3205, 32.3205).
    c.changes = {
        // 90
        {
            {"o<protected-move> call [50.] [40.] [20.] [2000.]\n"
             "o<probing-xy-rectangular-hole-with-island> call [60.] [40.] [-9.] [0.] [-5.] [0.] [0.0] [0.] [0.0] [1.] [1.] [0.] [2000.]\n",
             "o<protected-move> call [-40.] [50.] [20.] [2000.]\n"
             "o<probing-xy-rectangular-hole-with-island> call [40.] [60.] [-9.] [0.] [-5.] [0.] [0.0] [0.] [0.0] [1.] [1.] [0.] [2000.]\n"},
            {"G10 L2 P1 X30. Y20.\n",
             "G10 L2 P1 X-20. Y30.\n"},
            {"o<protected-move> call [25.] [25.] [20.] [2000.]\n"
             "o<protected-move> call [25.] [25.] [-9.] [2000.]\n"
             "o<probing-xy-inner-corner> call [20.] [20.] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [1.] [1.] [0.] [2000.]\n"
             "o<protected-move> call [25.] [25.] [20.] [2000.]\n",
             "o<protected-move> call [-25.] [25.] [20.] [2000.]\n"
             "o<protected-move> call [-25.] [25.] [-9.] [2000.]\n"
             "o<probing-xy-inner-corner> call [-20.] [20.] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [1.] [1.] [0.] [2000.]\n"
             "o<protected-move> call [-25.] [25.] [20.] [2000.]\n"},
            {"G10 L2 P1 X2.\n",
             "G10 L2 P1 Y2.\n"},
            {"o<protected-move> call [50.] [40.] [20.] [2000.]\n"
             "o<protected-move> call [50.] [40.] [-13.] [2000.]\n"
             "o<probing-xy-circular-partial-hole> call [10.] [130.] [-110.] [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
             "o<protected-move> call [50.] [40.] [20.] [2000.]\n",
             "o<protected-move> call [-40.] [50.] [20.] [2000.]\n"
             "o<protected-move> call [-40.] [50.] [-13.] [2000.]\n"
             "o<probing-xy-circular-partial-hole> call [100.] [-140.] [-20.] [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
             "o<protected-move> call [-40.] [50.] [20.] [2000.]\n"},
        },
        // 180
        {
            {"T20 M6\n"
             "G0 X50. Y40. Z20.\n"
             "o<probe-on> call\n"
             "o<protected-move> call [50.] [40.] [20.] [2000.]\n",
             "T20 M6\n"
             "G0 X50. Y40. Z20.\n"
             "o<probe-on> call\n"
             "o<protected-move> call [-50.] [-40.] [20.] [2000.]\n"},
            {"G10 L2 P1 X30. Y20.\n",
             "G10 L2 P1 X-30. Y-20.\n"},
            {"o<protected-move> call [25.] [25.] [20.] [2000.]\n"
             "o<protected-move> call [25.] [25.] [-9.] [2000.]\n"
             "o<probing-xy-inner-corner> call [20.] [20.] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [1.] [1.] [0.] [2000.]\n"
             "o<protected-move> call [25.] [25.] [20.] [2000.]\n",
             "o<protected-move> call [-25.] [-25.] [20.] [2000.]\n"
             "o<protected-move> call [-25.] [-25.] [-9.] [2000.]\n"
             "o<probing-xy-inner-corner> call [-20.] [-20.] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [1.] [1.] [0.] [2000.]\n"
             "o<protected-move> call [-25.] [-25.] [20.] [2000.]\n"},
            {"G10 L2 P1 X2.\n",
             "G10 L2 P1 X-2.\n"},
            {"o<protected-move> call [50.] [40.] [20.] [2000.]\n"
             "o<protected-move> call [50.] [40.] [-13.] [2000.]\n"
             "o<probing-xy-circular-partial-hole> call [10.] [130.] [-110.] [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
             "o<protected-move> call [50.] [40.] [20.] [2000.]\n",
             "o<protected-move> call [-50.] [-40.] [20.] [2000.]\n"
             "o<protected-move> call [-50.] [-40.] [-13.] [2000.]\n"
             "o<probing-xy-circular-partial-hole> call [-170.] [-50.] [70.] [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
             "o<protected-move> call [-50.] [-40.] [20.] [2000.]\n"},
        },
        // -90
        {
            {"o<protected-move> call [50.] [40.] [20.] [2000.]\n"
             "o<probing-xy-rectangular-hole-with-island> call [60.] [40.] [-9.] [0.] [-5.] [0.] [0.0] [0.] [0.0] [1.] [1.] [0.] [2000.]\n",
             "o<protected-move> call [40.] [-50.] [20.] [2000.]\n"
             "o<probing-xy-rectangular-hole-with-island> call [40.] [60.] [-9.] [0.] [-5.] [0.] [0.0] [0.] [0.0] [1.] [1.] [0.] [2000.]\n"},
            {"G10 L2 P1 X30. Y20.\n",
             "G10 L2 P1 X20. Y-30.\n"},
            {"o<protected-move> call [25.] [25.] [20.] [2000.]\n"
             "o<protected-move> call [25.] [25.] [-9.] [2000.]\n"
             "o<probing-xy-inner-corner> call [20.] [20.] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [1.] [1.] [0.] [2000.]\n"
             "o<protected-move> call [25.] [25.] [20.] [2000.]\n",
             "o<protected-move> call [25.] [-25.] [20.] [2000.]\n"
             "o<protected-move> call [25.] [-25.] [-9.] [2000.]\n"
             "o<probing-xy-inner-corner> call [20.] [-20.] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [1.] [1.] [0.] [2000.]\n"
             "o<protected-move> call [25.] [-25.] [20.] [2000.]\n"},
            {"G10 L2 P1 X2.\n",
             "G10 L2 P1 Y-2.\n"},
            {"o<protected-move> call [50.] [40.] [20.] [2000.]\n"
             "o<protected-move> call [50.] [40.] [-13.] [2000.]\n"
             "o<probing-xy-circular-partial-hole> call [10.] [130.] [-110.] [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
             "o<protected-move> call [50.] [40.] [20.] [2000.]\n",
             "o<protected-move> call [40.] [-50.] [20.] [2000.]\n"
             "o<protected-move> call [40.] [-50.] [-13.] [2000.]\n"
             "o<probing-xy-circular-partial-hole> call [-80.] [40.] [160.] [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
             "o<protected-move> call [40.] [-50.] [20.] [2000.]\n"},
        },
        // 30
        {
            {refused_1, ""},
            {"o<protected-move> call [25.] [25.] [20.] [2000.]\n"
             "o<protected-move> call [25.] [25.] [-9.] [2000.]\n"
             "o<probing-xy-inner-corner> call [20.] [20.] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [1.] [1.] [0.] [2000.]\n"
             "o<protected-move> call [25.] [25.] [20.] [2000.]\n",
             "o<protected-move> call [12.3205] [32.3205] [20.] [2000.]\n"
             "o<protected-move> call [12.3205] [32.3205] [-9.] [2000.]\n"
             "o<probing-xy-inner-corner> call [7.3205] [27.3205] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [1.] [1.] [0.] [2000.]\n"
             "o<protected-move> call [12.3205] [32.3205] [20.] [2000.]\n"},
            {"G10 L2 P1 X2.\n",
             "G10 L2 P1 X1.7321 Y1.\n"},
            {"o<protected-move> call [50.] [40.] [20.] [2000.]\n"
             "o<protected-move> call [50.] [40.] [-13.] [2000.]\n"
             "o<probing-xy-circular-partial-hole> call [10.] [130.] [-110.] [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
             "o<protected-move> call [50.] [40.] [20.] [2000.]\n",
             "o<protected-move> call [23.3013] [59.641] [20.] [2000.]\n"
             "o<protected-move> call [23.3013] [59.641] [-13.] [2000.]\n"
             "o<probing-xy-circular-partial-hole> call [40.] [160.] [-80.] [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
             "o<protected-move> call [23.3013] [59.641] [20.] [2000.]\n"},
        },
        // 60
        {
            {refused_1, ""},
            {"o<protected-move> call [25.] [25.] [20.] [2000.]\n"
             "o<protected-move> call [25.] [25.] [-9.] [2000.]\n"
             "o<probing-xy-inner-corner> call [20.] [20.] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [1.] [1.] [0.] [2000.]\n"
             "o<protected-move> call [25.] [25.] [20.] [2000.]\n",
             "o<protected-move> call [-12.3205] [32.3205] [20.] [2000.]\n"
             "o<protected-move> call [-12.3205] [32.3205] [-9.] [2000.]\n"
             "o<probing-xy-inner-corner> call [-7.3205] [27.3205] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [1.] [1.] [0.] [2000.]\n"
             "o<protected-move> call [-12.3205] [32.3205] [20.] [2000.]\n"},
            {"G10 L2 P1 X2.\n",
             "G10 L2 P1 X1. Y1.7321\n"},
            {"o<protected-move> call [50.] [40.] [20.] [2000.]\n"
             "o<protected-move> call [50.] [40.] [-13.] [2000.]\n"
             "o<probing-xy-circular-partial-hole> call [10.] [130.] [-110.] [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
             "o<protected-move> call [50.] [40.] [20.] [2000.]\n",
             "o<protected-move> call [-9.641] [63.3013] [20.] [2000.]\n"
             "o<protected-move> call [-9.641] [63.3013] [-13.] [2000.]\n"
             "o<probing-xy-circular-partial-hole> call [70.] [-170.] [-50.] [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
             "o<protected-move> call [-9.641] [63.3013] [20.] [2000.]\n"},
        },
        // X -1
        {
            {refused_1, ""},
            {"o<probe-on> call\n"
             "o<protected-move> call [25.] [25.] [20.] [2000.]\n"
             "o<protected-move> call [25.] [25.] [-9.] [2000.]\n"
             "o<probing-xy-inner-corner> call [20.] [20.] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] [1.] [1.] [0.] [2000.]\n"
             "o<protected-move> call [25.] [25.] [20.] [2000.]\n"
             "o<probe-off> call\n"
             "G10 L2 P1 X2.\n"
             "#6.. = #139 (ACTUAL: ANGLE)\n",
             ""},
            {"o<probe-on> call\n"
             "o<protected-move> call [50.] [40.] [20.] [2000.]\n"
             "o<protected-move> call [50.] [40.] [-13.] [2000.]\n"
             "o<probing-xy-circular-partial-hole> call [10.] [130.] [-110.] [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
             "o<protected-move> call [50.] [40.] [20.] [2000.]\n"
             "o<probe-off> call\n"
             "IF [#143 GT 0.05] GOTO L0\n"
             "IF [#143 LT -0.05] GOTO L1\n"
             "GOTO L2\n"
             "NL0 (SCRAP)\n"
             "M00\n"
             "GOTO L3\n"
             "NL1 (RE-MACHINING)\n"
             "GOTO L3\n"
             "NL2 (WITHIN TOLERANCE)\n"
             "GOTO L3\n"
             "NL3 (CONTINUE)\n"
             "#6.. = #138 (ACTUAL: DIAMETER)\n",
             ""},
        },
    };
    // Only one box entry follows each refusal here, against two in the boss test, although two
    // cycles are still posted at 30 and at 60. The change between the tests is in the cycles: this
    // bore takes the turn into its own angles. The count and the order matter to a maintainer who
    // swaps a cycle, because the two angled frames each need their own run of entries, refusal
    // first. The names at the end are those of the inside cycles, in program order 1, 2, 3.
    c.messages = {{4, 0, 1, "Rectangle Inside",
                    "the plane's turn of 30 degrees takes its sides off the machine's axes"},
                  mill_frames::box(),
                  {5, 0, 1, "Rectangle Inside",
                    "the plane's turn of 60 degrees takes its sides off the machine's axes"},
                  mill_frames::box(),
                  mill_frames::mirrored(0, 1, "Rectangle Inside"),
                  mill_frames::mirrored(0, 2, "Corner Inside"),
                  mill_frames::mirrored(0, 3, "Diameter Inside 3-Points")};
    // To extend this test with another turn, work out three things from frame 0 before calling:
    // the points by the turn formula, the setpoint by the same formula but from zero, and the
    // angles by adding the turn. A setpoint is a displacement, so the place of the corner plays no
    // part in it; at 60 the corner start goes to (-12.3205, 32.3205), while its setpoint 2 along X
    // goes to X1. Y1.7321 whatever that start is.
    mill_frames::expect_frames(c, folder);
}

// The width inside along Y and the datum point along Y from the plus side with its setpoint 3.
TEST_F(KineticControlCyclesInFrames, TheWidthAndPointAlongY)
{
    // Both cycles are turned to the Y axis by their values: an axis value of 2 goes with the
    // probing-y routines in the text below, and the direction -1 with a touch from Y 35 down to Y
    // 30. This covers what the first test cannot show, namely a measuring line that starts on Y
    // and a touch against the axis. The point is also a datum with a setpoint of 3, so one cycle
    // brings the work offset and the tolerance test together, which neither cycle of the first
    // test does.
    mill_frames::mill_case c{"kinetic_control_web_point.json",
                             {{1, "1", "kinetic_control_width_inside_inspection", {{"meas_axis_2d", 2.0}}},
                               {1, "2", "kinetic_control_point_datum", {{"meas_axis_3d", 2.0}, {"meas_direction", -1.0}, {"datum_setpoint", 3.0}, {"work_offset", 1.0}}, {"datum_setpoint"}}}};
    // The width is inspected only, so no G10 follows it, while the point writes Y3. and then tests
    // its deviation. The test is the reverse of that in the first example already in frame 0: the
    // probe moves toward minus Y, so a face that lies too deep gives a negative #141, and LT -0.05
    // leads to scrap. With a deviation of -0.06 the program goes to L0 and stops at M00; with 0.06
    // it goes to L1 for re-machining.
    c.base =
        "T20 M6\n"
        "G0 X120. Y30. Z20.\n"
        "o<probe-on> call\n"
        "o<protected-move> call [120.] [30.] [20.] [2000.]\n"
        "o<probing-y-channel-with-island> call [20.] [-8.] [0.] [-5.] [0] [0.0] [0] [0.0] [0.] [0.] [0.] [2000.]\n"
        "o<probe-off> call\n"
        "#6.. = #138 (ACTUAL: WIDTH)\n"
        "G0 X40. Y35. Z20.\n"
        "o<probe-on> call\n"
        "o<protected-move> call [40.] [35.] [20.] [2000.]\n"
        "o<protected-move> call [40.] [35.] [-9.] [2000.]\n"
        "o<probing-y> call [30.] [4.] [1.] [0.05] [1.] [1.] [0.]\n"
        "o<protected-move> call [40.] [35.] [20.] [2000.]\n"
        "o<probe-off> call\n"
        "G10 L2 P1 Y3.\n"
        "IF [#141 LT -0.05] GOTO L0\n"
        "IF [#141 GT 0.05] GOTO L1\n"
        "GOTO L2\n"
        "NL0 (SCRAP)\n"
        "M00\n"
        "GOTO L3\n"
        "NL1 (RE-MACHINING)\n"
        "GOTO L3\n"
        "NL2 (WITHIN TOLERANCE)\n"
        "GOTO L3\n"
        "NL3 (CONTINUE)\n"
        "#6.. = #141 (DEVIATION: MEASURED COORDINATE)\n";
    // At 90 the downward touch on Y turns into one toward plus X, from X -35 to X -30, so #141 LT
    // becomes #140 GT for scrap and the setpoint 3 on Y becomes X-3. At -90 the touch runs toward
    // minus X, so the variable changes but LT stays. The angled calls start from the Y axis: the
    // width's line at 90 gives 120 at a turn of 30 and 150 at 60, while the point's touch at -90
    // gives -60 and -30. The setpoint (0, 3) turned by 30 is (-3 x 0.5, 3 x 0.8660), that is X-1.5
    // Y2.5981.
    c.changes = {
        // 90
        {
            {"o<protected-move> call [120.] [30.] [20.] [2000.]\n"
             "o<probing-y-channel-with-island> call [20.] [-8.] [0.] [-5.] [0] [0.0] [0] [0.0] [0.] [0.] [0.] [2000.]\n",
             "o<protected-move> call [-30.] [120.] [20.] [2000.]\n"
             "o<probing-x-channel-with-island> call [20.] [-8.] [0.] [-5.] [0] [0.0] [0] [0.0] [0.] [0.] [0.] [2000.]\n"},
            {"o<protected-move> call [40.] [35.] [20.] [2000.]\n"
             "o<protected-move> call [40.] [35.] [-9.] [2000.]\n"
             "o<probing-y> call [30.] [4.] [1.] [0.05] [1.] [1.] [0.]\n"
             "o<protected-move> call [40.] [35.] [20.] [2000.]\n",
             "o<protected-move> call [-35.] [40.] [20.] [2000.]\n"
             "o<protected-move> call [-35.] [40.] [-9.] [2000.]\n"
             "o<probing-x> call [-30.] [4.] [1.] [0.05] [1.] [1.] [0.]\n"
             "o<protected-move> call [-35.] [40.] [20.] [2000.]\n"},
            {"G10 L2 P1 Y3.\n"
             "IF [#141 LT -0.05] GOTO L0\n"
             "IF [#141 GT 0.05] GOTO L1\n",
             "G10 L2 P1 X-3.\n"
             "IF [#140 GT 0.05] GOTO L0\n"
             "IF [#140 LT -0.05] GOTO L1\n"},
            {"#6.. = #141 (DEVIATION: MEASURED COORDINATE)\n",
             "#6.. = #140 (DEVIATION: MEASURED COORDINATE)\n"},
        },
        // 180
        {
            {"o<protected-move> call [120.] [30.] [20.] [2000.]\n",
             "o<protected-move> call [-120.] [-30.] [20.] [2000.]\n"},
            {"o<protected-move> call [40.] [35.] [20.] [2000.]\n"
             "o<protected-move> call [40.] [35.] [-9.] [2000.]\n"
             "o<probing-y> call [30.] [4.] [1.] [0.05] [1.] [1.] [0.]\n"
             "o<protected-move> call [40.] [35.] [20.] [2000.]\n",
             "o<protected-move> call [-40.] [-35.] [20.] [2000.]\n"
             "o<protected-move> call [-40.] [-35.] [-9.] [2000.]\n"
             "o<probing-y> call [-30.] [4.] [1.] [0.05] [1.] [1.] [0.]\n"
             "o<protected-move> call [-40.] [-35.] [20.] [2000.]\n"},
            {"G10 L2 P1 Y3.\n"
             "IF [#141 LT -0.05] GOTO L0\n"
             "IF [#141 GT 0.05] GOTO L1\n",
             "G10 L2 P1 Y-3.\n"
             "IF [#141 GT 0.05] GOTO L0\n"
             "IF [#141 LT -0.05] GOTO L1\n"},
        },
        // -90
        {
            {"o<protected-move> call [120.] [30.] [20.] [2000.]\n"
             "o<probing-y-channel-with-island> call [20.] [-8.] [0.] [-5.] [0] [0.0] [0] [0.0] [0.] [0.] [0.] [2000.]\n",
             "o<protected-move> call [30.] [-120.] [20.] [2000.]\n"
             "o<probing-x-channel-with-island> call [20.] [-8.] [0.] [-5.] [0] [0.0] [0] [0.0] [0.] [0.] [0.] [2000.]\n"},
            {"o<protected-move> call [40.] [35.] [20.] [2000.]\n"
             "o<protected-move> call [40.] [35.] [-9.] [2000.]\n"
             "o<probing-y> call [30.] [4.] [1.] [0.05] [1.] [1.] [0.]\n"
             "o<protected-move> call [40.] [35.] [20.] [2000.]\n",
             "o<protected-move> call [35.] [-40.] [20.] [2000.]\n"
             "o<protected-move> call [35.] [-40.] [-9.] [2000.]\n"
             "o<probing-x> call [30.] [4.] [1.] [0.05] [1.] [1.] [0.]\n"
             "o<protected-move> call [35.] [-40.] [20.] [2000.]\n"},
            {"G10 L2 P1 Y3.\n"
             "IF [#141 LT -0.05] GOTO L0\n"
             "IF [#141 GT 0.05] GOTO L1\n",
             "G10 L2 P1 X3.\n"
             "IF [#140 LT -0.05] GOTO L0\n"
             "IF [#140 GT 0.05] GOTO L1\n"},
            {"#6.. = #141 (DEVIATION: MEASURED COORDINATE)\n",
             "#6.. = #140 (DEVIATION: MEASURED COORDINATE)\n"},
        },
        // 30
        {
            {"o<protected-move> call [120.] [30.] [20.] [2000.]\n"
             "o<probing-y-channel-with-island> call [20.] [-8.] [0.] [-5.] [0] [0.0] [0] [0.0] [0.] [0.] [0.] [2000.]\n",
             "o<protected-move> call [88.923] [85.9808] [20.] [2000.]\n"
             "o<probing-angled-channel-with-island> call [120.] [20.] [-8.] [0.] [-5.] [0] [0.0] [0] [0.0] [0.] [0.] [0.] [2000.]\n"},
            {"o<protected-move> call [40.] [35.] [20.] [2000.]\n"
             "o<protected-move> call [40.] [35.] [-9.] [2000.]\n"
             "o<probing-y> call [30.] [4.] [1.] [0.05] [1.] [1.] [0.]\n"
             "o<protected-move> call [40.] [35.] [20.] [2000.]\n",
             "o<protected-move> call [17.141] [50.3109] [20.] [2000.]\n"
             "o<protected-move> call [17.141] [50.3109] [-9.] [2000.]\n"
             "o<probing-angled-point> call [-60.] [5.] [4.] [1.] [0.05] [1.] [1.] [0.]\n"
             "o<protected-move> call [17.141] [50.3109] [20.] [2000.]\n"},
            {"G10 L2 P1 Y3.\n",
             "G10 L2 P1 X-1.5 Y2.5981\n"},
        },
        // 60
        {
            {"o<protected-move> call [120.] [30.] [20.] [2000.]\n"
             "o<probing-y-channel-with-island> call [20.] [-8.] [0.] [-5.] [0] [0.0] [0] [0.0] [0.] [0.] [0.] [2000.]\n",
             "o<protected-move> call [34.0192] [118.923] [20.] [2000.]\n"
             "o<probing-angled-channel-with-island> call [150.] [20.] [-8.] [0.] [-5.] [0] [0.0] [0] [0.0] [0.] [0.] [0.] [2000.]\n"},
            {"o<protected-move> call [40.] [35.] [20.] [2000.]\n"
             "o<protected-move> call [40.] [35.] [-9.] [2000.]\n"
             "o<probing-y> call [30.] [4.] [1.] [0.05] [1.] [1.] [0.]\n"
             "o<protected-move> call [40.] [35.] [20.] [2000.]\n",
             "o<protected-move> call [-10.3109] [52.141] [20.] [2000.]\n"
             "o<protected-move> call [-10.3109] [52.141] [-9.] [2000.]\n"
             "o<probing-angled-point> call [-30.] [5.] [4.] [1.] [0.05] [1.] [1.] [0.]\n"
             "o<protected-move> call [-10.3109] [52.141] [20.] [2000.]\n"},
            {"G10 L2 P1 Y3.\n",
             "G10 L2 P1 X-2.5981 Y1.5\n"},
        },
        // X -1
        {
            {"o<probe-on> call\n"
             "o<protected-move> call [120.] [30.] [20.] [2000.]\n"
             "o<probing-y-channel-with-island> call [20.] [-8.] [0.] [-5.] [0] [0.0] [0] [0.0] [0.] [0.] [0.] [2000.]\n"
             "o<probe-off> call\n"
             "#6.. = #138 (ACTUAL: WIDTH)\n",
             ""},
            {"o<probe-on> call\n"
             "o<protected-move> call [40.] [35.] [20.] [2000.]\n"
             "o<protected-move> call [40.] [35.] [-9.] [2000.]\n"
             "o<probing-y> call [30.] [4.] [1.] [0.05] [1.] [1.] [0.]\n"
             "o<protected-move> call [40.] [35.] [20.] [2000.]\n"
             "o<probe-off> call\n"
             "G10 L2 P1 Y3.\n"
             "IF [#141 LT -0.05] GOTO L0\n"
             "IF [#141 GT 0.05] GOTO L1\n"
             "GOTO L2\n"
             "NL0 (SCRAP)\n"
             "M00\n"
             "GOTO L3\n"
             "NL1 (RE-MACHINING)\n"
             "GOTO L3\n"
             "NL2 (WITHIN TOLERANCE)\n"
             "GOTO L3\n"
             "NL3 (CONTINUE)\n"
             "#6.. = #141 (DEVIATION: MEASURED COORDINATE)\n",
             ""},
        },
    };
    // The list has the same shape as in the first test, with four box entries and then the two
    // cycles of the mirrored frame, although both cycles now measure along Y. A mirror in X would
    // leave a Y coordinate as it is, yet the cycles are still cut from that frame and named here,
    // so the axis of measurement makes no difference to this notice. The name of the first cycle
    // is the inside one, since a channel is probed in place of a wall.
    c.messages = {mill_frames::box(),
                  mill_frames::box(),
                  mill_frames::box(),
                  mill_frames::box(),
                  mill_frames::mirrored(0, 1, "Width Inside"),
                  mill_frames::mirrored(0, 2, "Point One Axis")};
    // The last case closes the set of measuring directions: with the first test, single touches
    // toward plus X and minus Y are both followed through every turn. In the two angled frames the
    // tolerance test stays on #141 with LT for scrap, which agrees with the touch at -60 and -30
    // degrees, as both still point toward minus Y. Anyone who changes the direction value has to
    // rework the face, the touch angles and the sense of the IF lines together, or the scrap and
    // re-machining branches trade places.
    mill_frames::expect_frames(c, folder);
}

}  // namespace kinetic_control_cycles_in_frames_test
