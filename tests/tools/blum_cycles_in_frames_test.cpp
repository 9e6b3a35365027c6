// torvane-host post of scratch copies of the Blum examples in the mill frames of mill_frames: each
// turn's NC is frame 0's with the touches turned (x cos a - y sin a, x sin a + y cos a), the
// measuring axes, axis words and deviation variables moved by the quarter turns, the datum
// setpoints turned as one displacement and the band reversed where the deviation changes its
// sign; 30 and 60 refuse a point or width along X or Y by name.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"
#include "mill_frames.h"

namespace blum_cycles_in_frames_test {

// Posts edited copies of the Blum examples and checks the NC of frame 0 and of six further mill
// frames. A test fills one mill_case in a fixed order: the example with its cycle edits, the whole
// NC of frame 0 as `base`, the text pairs that turn `base` into each other frame's NC, and the
// messages expected on the way. The fixture adds nothing of its own to folder_test, whose `folder`
// goes with the case to mill_frames::expect_frames, the one call that compares anything. The
// frames are known by position alone, so `changes` and `messages` have to keep the same frame
// order.
class BlumCyclesInFrames : public host_run::folder_test {};

// The Blum example as it stands: the angle alignment touching Y at X 0 and X 60, the datum point along Z at (70, 20),
// the inspection point at (90, 40) along X from the minus side; quarter turns turn the touches and move the axis words and
// the deviation variables with them, the half turn reverses the band, 30 and 60 keep the angle's measuring axis the
// nearest (with the box) and refuse the point along X.
TEST_F(BlumCyclesInFrames, TheBlumExample)
{
    // The case names the example without cycle edits, so `base` is the NC of the delivered
    // document. Its three cycles each run from M19 to M20, with the G0 move before them standing
    // outside. The side touches start 5 short of their target: Y15 to Y10 and Y17 to Y12 for the
    // angle, X85 to X90 for the inspected point. That gap of 5 matters again at 30 and 60 degrees.
    mill_frames::mill_case c{"blum_fanuc.json"};
    c.base =
        "T20 M6\n"
        "G0 X0. Y15. Z20.\n"
        "M19\n"
        "G65 P9703 X0. Y15. Z20. M1.\n"
        "G65 P9703 Z-8. M3.\n"
        "G65 P9700 A1. Y10. M3.\n"
        "G65 P9703 X60. Y17. M3.\n"
        "G65 P9700 A1. Y12. D-360. W54. M3.\n"
        "G65 P9703 Z20. M2.\n"
        "M20\n"
        "G0 X70. Y20. Z20.\n"
        "M19\n"
        "G65 P9703 X70. Y20. Z20. M1.\n"
        "G65 P9703 Z2. M3.\n"
        "G65 P9700 A1. Z0. W54. M3.\n"
        "G65 P9703 Z20. M2.\n"
        "M20\n"
        "G0 X85. Y40. Z20.\n"
        "M19\n"
        "G65 P9703 X85. Y40. Z20. M1.\n"
        "G65 P9703 Z-11. M3.\n"
        "G65 P9700 A1. X90. M3.\n"
        "G65 P9703 Z20. M2.\n"
        "M20\n"
        "IF [#[#111+3]GT0.1] GOTO L0\n"
        "IF [#[#111+3]LT-0.1] GOTO L1\n"
        "GOTO L2\n"
        "NL0 (SCRAP)\n"
        "M00\n"
        "GOTO L3\n"
        "NL1 (RE-MACHINING)\n"
        "GOTO L3\n"
        "NL2 (WITHIN TOLERANCE)\n"
        "GOTO L3\n"
        "NL3 (CONTINUE)\n"
        "#6.. = #[#111+0] (ACTUAL: MEASURED COORDINATE)\n";
    // The inspected point's whole stretch of `base`, from its M19 through the band's jumps and
    // labels to the line that stores the actual value. The G0 X85. Y40. Z20. before it is left out
    // on purpose: that move stays in the NC when the cycle is refused. The text has to stay letter
    // for letter what `base` holds, so an edit to one needs the same edit to the other.
    const std::string refused_1 =
        "M19\n"
        "G65 P9703 X85. Y40. Z20. M1.\n"
        "G65 P9703 Z-11. M3.\n"
        "G65 P9700 A1. X90. M3.\n"
        "G65 P9703 Z20. M2.\n"
        "M20\n"
        "IF [#[#111+3]GT0.1] GOTO L0\n"
        "IF [#[#111+3]LT-0.1] GOTO L1\n"
        "GOTO L2\n"
        "NL0 (SCRAP)\n"
        "M00\n"
        "GOTO L3\n"
        "NL1 (RE-MACHINING)\n"
        "GOTO L3\n"
        "NL2 (WITHIN TOLERANCE)\n"
        "GOTO L3\n"
        "NL3 (CONTINUE)\n"
        "#6.. = #[#111+0] (ACTUAL: MEASURED COORDINATE)\n";
    // One entry per frame after frame 0, in the order 90, 180, -90, 30, 60, X -1; a pair gives the
    // text of `base` and what stands there instead. At 90 the start (0, 15) becomes (-15, 0) and
    // the Y10 touch X-10. At 30 the touch (60, 12) turns to (45.9615, 40.3923), but the approach
    // stays 5 along the machine's Y, hence Y45.3923 and not the turned start. At 60 the nearest
    // axis is X, so 19.6077 is approached from 14.6077. The G0 lines keep frame 0's numbers in all
    // of them.
    c.changes = {
        // 90
        {
            {"G65 P9703 X0. Y15. Z20. M1.\n",
             "G65 P9703 X-15. Y0. Z20. M1.\n"},
            {"G65 P9700 A1. Y10. M3.\n"
             "G65 P9703 X60. Y17. M3.\n"
             "G65 P9700 A1. Y12. D-360. W54. M3.\n",
             "G65 P9700 A1. X-10. M3.\n"
             "G65 P9703 X-17. Y60. M3.\n"
             "G65 P9700 A1. X-12. D-360. W54. M3.\n"},
            {"G65 P9703 X70. Y20. Z20. M1.\n",
             "G65 P9703 X-20. Y70. Z20. M1.\n"},
            {"G65 P9703 X85. Y40. Z20. M1.\n",
             "G65 P9703 X-40. Y85. Z20. M1.\n"},
            {"G65 P9700 A1. X90. M3.\n",
             "G65 P9700 A1. Y90. M3.\n"},
            {"IF [#[#111+3]GT0.1] GOTO L0\n"
             "IF [#[#111+3]LT-0.1] GOTO L1\n",
             "IF [#[#111+4]GT0.1] GOTO L0\n"
             "IF [#[#111+4]LT-0.1] GOTO L1\n"},
            {"#6.. = #[#111+0] (ACTUAL: MEASURED COORDINATE)\n",
             "#6.. = #[#111+1] (ACTUAL: MEASURED COORDINATE)\n"},
        },
        // 180
        {
            {"G65 P9703 X0. Y15. Z20. M1.\n",
             "G65 P9703 X0. Y-15. Z20. M1.\n"},
            {"G65 P9700 A1. Y10. M3.\n"
             "G65 P9703 X60. Y17. M3.\n"
             "G65 P9700 A1. Y12. D-360. W54. M3.\n",
             "G65 P9700 A1. Y-10. M3.\n"
             "G65 P9703 X-60. Y-17. M3.\n"
             "G65 P9700 A1. Y-12. D-360. W54. M3.\n"},
            {"G65 P9703 X70. Y20. Z20. M1.\n",
             "G65 P9703 X-70. Y-20. Z20. M1.\n"},
            {"G65 P9703 X85. Y40. Z20. M1.\n",
             "G65 P9703 X-85. Y-40. Z20. M1.\n"},
            {"G65 P9700 A1. X90. M3.\n",
             "G65 P9700 A1. X-90. M3.\n"},
            {"IF [#[#111+3]GT0.1] GOTO L0\n"
             "IF [#[#111+3]LT-0.1] GOTO L1\n",
             "IF [#[#111+3]LT-0.1] GOTO L0\n"
             "IF [#[#111+3]GT0.1] GOTO L1\n"},
        },
        // -90
        {
            {"G65 P9703 X0. Y15. Z20. M1.\n",
             "G65 P9703 X15. Y0. Z20. M1.\n"},
            {"G65 P9700 A1. Y10. M3.\n"
             "G65 P9703 X60. Y17. M3.\n"
             "G65 P9700 A1. Y12. D-360. W54. M3.\n",
             "G65 P9700 A1. X10. M3.\n"
             "G65 P9703 X17. Y-60. M3.\n"
             "G65 P9700 A1. X12. D-360. W54. M3.\n"},
            {"G65 P9703 X70. Y20. Z20. M1.\n",
             "G65 P9703 X20. Y-70. Z20. M1.\n"},
            {"G65 P9703 X85. Y40. Z20. M1.\n",
             "G65 P9703 X40. Y-85. Z20. M1.\n"},
            {"G65 P9700 A1. X90. M3.\n",
             "G65 P9700 A1. Y-90. M3.\n"},
            {"IF [#[#111+3]GT0.1] GOTO L0\n"
             "IF [#[#111+3]LT-0.1] GOTO L1\n",
             "IF [#[#111+4]LT-0.1] GOTO L0\n"
             "IF [#[#111+4]GT0.1] GOTO L1\n"},
            {"#6.. = #[#111+0] (ACTUAL: MEASURED COORDINATE)\n",
             "#6.. = #[#111+1] (ACTUAL: MEASURED COORDINATE)\n"},
        },
        // 30
        {
            {"G65 P9703 X0. Y15. Z20. M1.\n",
             "G65 P9703 X-5. Y13.6603 Z20. M1.\n"},
            {"G65 P9700 A1. Y10. M3.\n"
             "G65 P9703 X60. Y17. M3.\n"
             "G65 P9700 A1. Y12. D-360. W54. M3.\n",
             "G65 P9700 A1. Y8.6603 M3.\n"
             "G65 P9703 X45.9615 Y45.3923 M3.\n"
             "G65 P9700 A1. Y40.3923 D-360. W54. M3.\n"},
            {"G65 P9703 X70. Y20. Z20. M1.\n",
             "G65 P9703 X50.6218 Y52.3205 Z20. M1.\n"},
            {refused_1, ""},
        },
        // 60
        {
            {"G65 P9703 X0. Y15. Z20. M1.\n",
             "G65 P9703 X-13.6603 Y5. Z20. M1.\n"},
            {"G65 P9700 A1. Y10. M3.\n"
             "G65 P9703 X60. Y17. M3.\n"
             "G65 P9700 A1. Y12. D-360. W54. M3.\n",
             "G65 P9700 A1. X-8.6603 M3.\n"
             "G65 P9703 X14.6077 Y57.9615 M3.\n"
             "G65 P9700 A1. X19.6077 D-360. W54. M3.\n"},
            {"G65 P9703 X70. Y20. Z20. M1.\n",
             "G65 P9703 X17.6795 Y70.6218 Z20. M1.\n"},
            {refused_1, ""},
        },
        // X -1
        {
            {"M19\n"
             "G65 P9703 X0. Y15. Z20. M1.\n"
             "G65 P9703 Z-8. M3.\n"
             "G65 P9700 A1. Y10. M3.\n"
             "G65 P9703 X60. Y17. M3.\n"
             "G65 P9700 A1. Y12. D-360. W54. M3.\n"
             "G65 P9703 Z20. M2.\n"
             "M20\n",
             ""},
            {"M19\n"
             "G65 P9703 X70. Y20. Z20. M1.\n"
             "G65 P9703 Z2. M3.\n"
             "G65 P9700 A1. Z0. W54. M3.\n"
             "G65 P9703 Z20. M2.\n"
             "M20\n",
             ""},
            {refused_1, ""},
        },
    };
    // Listed by frame, and within a frame by cycle. The first number counts frame 0 as well, so 4
    // is the turn of 30 and 5 that of 60, one more than their index in `changes`; the third is the
    // cycle, here the inspected point as 3. At 30 and 60 the box belongs to the angle alignment
    // and comes before the refusal of cycle 3. The datum point touches along Z, which a turn in
    // the plane leaves alone, so it adds no message there. The quarter and half turns are silent,
    // and the mirrored frame refuses all three cycles.
    c.messages = {mill_frames::box(),
                  {4, 0, 3, "Point One Axis",
                    "the plane's turn of 30 degrees takes its measuring axis X off the machine's axes"},
                  mill_frames::box(),
                  {5, 0, 3, "Point One Axis",
                    "the plane's turn of 60 degrees takes its measuring axis X off the machine's axes"},
                  mill_frames::mirrored(0, 1, "Angle measurement in the X/Y plane"),
                  mill_frames::mirrored(0, 2, "Point One Axis"),
                  mill_frames::mirrored(0, 3, "Point One Axis")};
    // At X -1 the pairs take all three cycles out, which leaves the tool change and the three G0
    // moves as the expected NC: a refused cycle must not take the rest of the program with it.
    mill_frames::expect_frames(c, folder);
}

// The datum point touched along Y from the minus side, its setpoint 0.5, and the inspection point with the band +0.1 /
// -0.02: where the frame reverses the axis the setpoint changes its sign and the band is reversed (scrap below -0.1,
// re-machining above 0.02 on the reversed deviation).
TEST_F(BlumCyclesInFrames, TheBlumPointsWithASetpointAndAnUnevenBand)
{
    // The entry for cycle "1" carries `true`, and the angle alignment is absent from `base`: the
    // program starts with the point at X70. Cycle "2" is set to touch along Y with the setpoint
    // 0.5. Cycle "3" gets limits of different size, because with 0.1 and -0.1 a reversal that
    // mixed up the two limits would give the same NC as a right one.
    mill_frames::mill_case c{"blum_fanuc.json",
                             {{1, "1", "", {}, {}, true},
                               {1, "2", "", {{"meas_axis_3d", 2.0}, {"meas_direction", 1.0}, {"meas_height", -8.0}, {"datum_setpoint", 0.5}}},
                               {1, "3", "", {{"validation_upper_tolerance", 0.1}, {"validation_lower_tolerance", -0.02}}, {"validation_upper_tolerance", "validation_lower_tolerance"}}}};
    // The first cycle goes from Y15 up to Y20, so it touches from the minus side, and J0.5 is its
    // setpoint along Y. The second tests the X deviation #[#111+3] against 0.1 and -0.02. Both
    // comparisons are strict: a deviation of exactly 0.1 or -0.02 takes neither jump and reaches
    // GOTO L2, within tolerance.
    c.base =
        "T20 M6\n"
        "G0 X70. Y15. Z28.\n"
        "M19\n"
        "G65 P9703 X70. Y15. Z28. M1.\n"
        "G65 P9703 Z-3. M3.\n"
        "G65 P9700 A1. Y20. W54. J0.5 M3.\n"
        "G65 P9703 Z28. M2.\n"
        "M20\n"
        "G0 X85. Y40. Z20.\n"
        "M19\n"
        "G65 P9703 X85. Y40. Z20. M1.\n"
        "G65 P9703 Z-11. M3.\n"
        "G65 P9700 A1. X90. M3.\n"
        "G65 P9703 Z20. M2.\n"
        "M20\n"
        "IF [#[#111+3]GT0.1] GOTO L0\n"
        "IF [#[#111+3]LT-0.02] GOTO L1\n"
        "GOTO L2\n"
        "NL0 (SCRAP)\n"
        "M00\n"
        "GOTO L3\n"
        "NL1 (RE-MACHINING)\n"
        "GOTO L3\n"
        "NL2 (WITHIN TOLERANCE)\n"
        "GOTO L3\n"
        "NL3 (CONTINUE)\n"
        "#6.. = #[#111+0] (ACTUAL: MEASURED COORDINATE)\n";
    // The datum point's stretch of `base`. It measures along Y, so a turn of 30 or 60 degrees
    // leaves it no machine axis to measure on, and the mirrored frame refuses it too.
    const std::string refused_1 =
        "M19\n"
        "G65 P9703 X70. Y15. Z28. M1.\n"
        "G65 P9703 Z-3. M3.\n"
        "G65 P9700 A1. Y20. W54. J0.5 M3.\n"
        "G65 P9703 Z28. M2.\n"
        "M20\n";
    // The inspected point's stretch, with the lower limit -0.02 in its second IF. That limit is
    // the one difference from the same stretch in TheBlumExample, so the two texts can't be
    // shared.
    const std::string refused_2 =
        "M19\n"
        "G65 P9703 X85. Y40. Z20. M1.\n"
        "G65 P9703 Z-11. M3.\n"
        "G65 P9700 A1. X90. M3.\n"
        "G65 P9703 Z20. M2.\n"
        "M20\n"
        "IF [#[#111+3]GT0.1] GOTO L0\n"
        "IF [#[#111+3]LT-0.02] GOTO L1\n"
        "GOTO L2\n"
        "NL0 (SCRAP)\n"
        "M00\n"
        "GOTO L3\n"
        "NL1 (RE-MACHINING)\n"
        "GOTO L3\n"
        "NL2 (WITHIN TOLERANCE)\n"
        "GOTO L3\n"
        "NL3 (CONTINUE)\n"
        "#6.. = #[#111+0] (ACTUAL: MEASURED COORDINATE)\n";
    // The setpoint (0, 0.5) turns as a displacement: I-0.5 at 90, J-0.5 at 180, I0.5 at -90. The
    // band follows the sign of the inspected axis. At 90 the X touch becomes +Y, so the variable
    // moves from +3 to +4 and the limits stay. At 180 X becomes -X: a deviation of 0.15 reads
    // -0.15, so scrap is tested as LT-0.1 and re-machining as GT0.02. At -90 X becomes -Y and both
    // happen, the variable moving and the band reversing. The labels L0 and L1 keep their meaning
    // throughout.
    c.changes = {
        // 90
        {
            {"G65 P9703 X70. Y15. Z28. M1.\n",
             "G65 P9703 X-15. Y70. Z28. M1.\n"},
            {"G65 P9700 A1. Y20. W54. J0.5 M3.\n",
             "G65 P9700 A1. X-20. W54. I-0.5 M3.\n"},
            {"G65 P9703 X85. Y40. Z20. M1.\n",
             "G65 P9703 X-40. Y85. Z20. M1.\n"},
            {"G65 P9700 A1. X90. M3.\n",
             "G65 P9700 A1. Y90. M3.\n"},
            {"IF [#[#111+3]GT0.1] GOTO L0\n"
             "IF [#[#111+3]LT-0.02] GOTO L1\n",
             "IF [#[#111+4]GT0.1] GOTO L0\n"
             "IF [#[#111+4]LT-0.02] GOTO L1\n"},
            {"#6.. = #[#111+0] (ACTUAL: MEASURED COORDINATE)\n",
             "#6.. = #[#111+1] (ACTUAL: MEASURED COORDINATE)\n"},
        },
        // 180
        {
            {"G65 P9703 X70. Y15. Z28. M1.\n",
             "G65 P9703 X-70. Y-15. Z28. M1.\n"},
            {"G65 P9700 A1. Y20. W54. J0.5 M3.\n",
             "G65 P9700 A1. Y-20. W54. J-0.5 M3.\n"},
            {"G65 P9703 X85. Y40. Z20. M1.\n",
             "G65 P9703 X-85. Y-40. Z20. M1.\n"},
            {"G65 P9700 A1. X90. M3.\n",
             "G65 P9700 A1. X-90. M3.\n"},
            {"IF [#[#111+3]GT0.1] GOTO L0\n"
             "IF [#[#111+3]LT-0.02] GOTO L1\n",
             "IF [#[#111+3]LT-0.1] GOTO L0\n"
             "IF [#[#111+3]GT0.02] GOTO L1\n"},
        },
        // -90
        {
            {"G65 P9703 X70. Y15. Z28. M1.\n",
             "G65 P9703 X15. Y-70. Z28. M1.\n"},
            {"G65 P9700 A1. Y20. W54. J0.5 M3.\n",
             "G65 P9700 A1. X20. W54. I0.5 M3.\n"},
            {"G65 P9703 X85. Y40. Z20. M1.\n",
             "G65 P9703 X40. Y-85. Z20. M1.\n"},
            {"G65 P9700 A1. X90. M3.\n",
             "G65 P9700 A1. Y-90. M3.\n"},
            {"IF [#[#111+3]GT0.1] GOTO L0\n"
             "IF [#[#111+3]LT-0.02] GOTO L1\n",
             "IF [#[#111+4]LT-0.1] GOTO L0\n"
             "IF [#[#111+4]GT0.02] GOTO L1\n"},
            {"#6.. = #[#111+0] (ACTUAL: MEASURED COORDINATE)\n",
             "#6.. = #[#111+1] (ACTUAL: MEASURED COORDINATE)\n"},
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
    // Both points measure along an axis of the plane, so 30 and 60 give two refusals each and no
    // box. The cycle numbers are 1 and 2 although the edits above address "2" and "3": with the
    // angle alignment gone, the messages count the cycles that are left. The axis named is the one
    // in the cycle's own plane, Y for the first and X for the second, before any turn.
    c.messages = {{4, 0, 1, "Point One Axis",
                    "the plane's turn of 30 degrees takes its measuring axis Y off the machine's axes"},
                  {4, 0, 2, "Point One Axis",
                    "the plane's turn of 30 degrees takes its measuring axis X off the machine's axes"},
                  {5, 0, 1, "Point One Axis",
                    "the plane's turn of 60 degrees takes its measuring axis Y off the machine's axes"},
                  {5, 0, 2, "Point One Axis",
                    "the plane's turn of 60 degrees takes its measuring axis X off the machine's axes"},
                  mill_frames::mirrored(0, 1, "Point One Axis"),
                  mill_frames::mirrored(0, 2, "Point One Axis")};
    // For 30, 60 and X -1 the two refused stretches together are all the probing there is, so the
    // expected NC comes down to T20 M6, G0 X70. Y15. Z28. and G0 X85. Y40. Z20.
    mill_frames::expect_frames(c, folder);
}

// The corner datum with its setpoint 2 along X, the width inside datum along X with its setpoint 0.5 and the diameter
// outside datum with its setpoint 3 along Y: the setpoints turn with the frame as one displacement (I2 becomes J2 at 90,
// I1.7321 J1 at 30).
TEST_F(BlumCyclesInFrames, TheBlumFeaturesWithTheirSetpoints)
{
    mill_frames::mill_case c{"blum_fanuc_features.json",
                             {{1, "1", "", {{"datum_setpoint_x", 2.0}}, {"datum_setpoint_x"}},
                               {1, "2", "blum_width_inside_datum", {{"datum_setpoint", 0.5}}, {"datum_setpoint"}},
                               {1, "3", "blum_diameter_outside_datum", {{"datum_setpoint_y", 3.0}}, {"datum_setpoint_y"}}}};
    c.base =
        "T20 M6\n"
        "G0 X-7. Y-7. Z20.\n"
        "M19\n"
        "G65 P9703 X-7. Y-7. Z20. M1.\n"
        "G65 P9703 Z-8. M3.\n"
        "G65 P9700 A1. X3. Y3. W54. I2. M3.\n"
        "G65 P9703 Z20. M2.\n"
        "M20\n"
        "G0 X70. Y15. Z20.\n"
        "M19\n"
        "G65 P9703 X70. Y15. Z20. M1.\n"
        "G65 P9703 Z-7. M3.\n"
        "G65 P9700 A1. S20. X1. W54. I0.5 M3.\n"
        "G65 P9703 Z20. M2.\n"
        "M20\n"
        "G0 X40. Y50. Z20.\n"
        "M19\n"
        "G65 P9703 X40. Y50. Z20. M1.\n"
        "G65 P9700 A1. S16. Z-9. W54. J3. M3.\n"
        "G65 P9703 Z20. M2.\n"
        "M20\n";
    // The width's stretch, the one cycle here that 30 and 60 refuse: it is measured across a
    // single axis of the plane, and a slanted width fits neither X nor Y. The corner and the
    // diameter go on in those frames.
    const std::string refused_1 =
        "M19\n"
        "G65 P9703 X70. Y15. Z20. M1.\n"
        "G65 P9703 Z-7. M3.\n"
        "G65 P9700 A1. S20. X1. W54. I0.5 M3.\n"
        "G65 P9703 Z20. M2.\n"
        "M20\n";
    // A setpoint s along X becomes (s cos a, s sin a): I2 at 30 is I1.7321 J1, at 60 I1 J1.7321.
    // J3 along Y becomes I-1.5 J2.5981 at 30. The width's axis word X1 has no direction, so at 180
    // it stays X1 while I0.5 turns to I-0.5. The corner keeps touches along the machine's axes, 10
    // from its start on each: at 30 from X-5.7321 to X4.2679 and from Y-7.7321 to Y2.2679. At 60
    // the X way reverses, from X5.7321 to X-4.2679. The diameter's centre (40, 50) is turned as a
    // plain point.
    c.changes = {
        // 90
        {
            {"G65 P9703 X-7. Y-7. Z20. M1.\n",
             "G65 P9703 X7. Y-7. Z20. M1.\n"},
            {"G65 P9700 A1. X3. Y3. W54. I2. M3.\n",
             "G65 P9700 A1. X-3. Y3. W54. J2. M3.\n"},
            {"G65 P9703 X70. Y15. Z20. M1.\n",
             "G65 P9703 X-15. Y70. Z20. M1.\n"},
            {"G65 P9700 A1. S20. X1. W54. I0.5 M3.\n",
             "G65 P9700 A1. S20. Y1. W54. J0.5 M3.\n"},
            {"G65 P9703 X40. Y50. Z20. M1.\n"
             "G65 P9700 A1. S16. Z-9. W54. J3. M3.\n",
             "G65 P9703 X-50. Y40. Z20. M1.\n"
             "G65 P9700 A1. S16. Z-9. W54. I-3. M3.\n"},
        },
        // 180
        {
            {"G65 P9703 X-7. Y-7. Z20. M1.\n",
             "G65 P9703 X7. Y7. Z20. M1.\n"},
            {"G65 P9700 A1. X3. Y3. W54. I2. M3.\n",
             "G65 P9700 A1. X-3. Y-3. W54. I-2. M3.\n"},
            {"G65 P9703 X70. Y15. Z20. M1.\n",
             "G65 P9703 X-70. Y-15. Z20. M1.\n"},
            {"G65 P9700 A1. S20. X1. W54. I0.5 M3.\n",
             "G65 P9700 A1. S20. X1. W54. I-0.5 M3.\n"},
            {"G65 P9703 X40. Y50. Z20. M1.\n"
             "G65 P9700 A1. S16. Z-9. W54. J3. M3.\n",
             "G65 P9703 X-40. Y-50. Z20. M1.\n"
             "G65 P9700 A1. S16. Z-9. W54. J-3. M3.\n"},
        },
        // -90
        {
            {"G65 P9703 X-7. Y-7. Z20. M1.\n",
             "G65 P9703 X-7. Y7. Z20. M1.\n"},
            {"G65 P9700 A1. X3. Y3. W54. I2. M3.\n",
             "G65 P9700 A1. X3. Y-3. W54. J-2. M3.\n"},
            {"G65 P9703 X70. Y15. Z20. M1.\n",
             "G65 P9703 X15. Y-70. Z20. M1.\n"},
            {"G65 P9700 A1. S20. X1. W54. I0.5 M3.\n",
             "G65 P9700 A1. S20. Y1. W54. J-0.5 M3.\n"},
            {"G65 P9703 X40. Y50. Z20. M1.\n"
             "G65 P9700 A1. S16. Z-9. W54. J3. M3.\n",
             "G65 P9703 X50. Y-40. Z20. M1.\n"
             "G65 P9700 A1. S16. Z-9. W54. I3. M3.\n"},
        },
        // 30
        {
            {"G65 P9703 X-7. Y-7. Z20. M1.\n",
             "G65 P9703 X-5.7321 Y-7.7321 Z20. M1.\n"},
            {"G65 P9700 A1. X3. Y3. W54. I2. M3.\n",
             "G65 P9700 A1. X4.2679 Y2.2679 W54. I1.7321 J1. M3.\n"},
            {refused_1, ""},
            {"G65 P9703 X40. Y50. Z20. M1.\n"
             "G65 P9700 A1. S16. Z-9. W54. J3. M3.\n",
             "G65 P9703 X9.641 Y63.3013 Z20. M1.\n"
             "G65 P9700 A1. S16. Z-9. W54. I-1.5 J2.5981 M3.\n"},
        },
        // 60
        {
            {"G65 P9703 X-7. Y-7. Z20. M1.\n",
             "G65 P9703 X5.7321 Y-7.7321 Z20. M1.\n"},
            {"G65 P9700 A1. X3. Y3. W54. I2. M3.\n",
             "G65 P9700 A1. X-4.2679 Y2.2679 W54. I1. J1.7321 M3.\n"},
            {refused_1, ""},
            {"G65 P9703 X40. Y50. Z20. M1.\n"
             "G65 P9700 A1. S16. Z-9. W54. J3. M3.\n",
             "G65 P9703 X-23.3013 Y59.641 Z20. M1.\n"
             "G65 P9700 A1. S16. Z-9. W54. I-2.5981 J1.5 M3.\n"},
        },
        // X -1
        {
            {"M19\n"
             "G65 P9703 X-7. Y-7. Z20. M1.\n"
             "G65 P9703 Z-8. M3.\n"
             "G65 P9700 A1. X3. Y3. W54. I2. M3.\n"
             "G65 P9703 Z20. M2.\n"
             "M20\n",
             ""},
            {refused_1, ""},
            {"M19\n"
             "G65 P9703 X40. Y50. Z20. M1.\n"
             "G65 P9700 A1. S16. Z-9. W54. J3. M3.\n"
             "G65 P9703 Z20. M2.\n"
             "M20\n",
             ""},
        },
    };
    // At 30 and at 60 the order is box, refusal, box: the corner, the width and the diameter in
    // turn. The corner and the diameter each bring a box of their own, where the circle segment of
    // the next test brings none.
    c.messages = {mill_frames::box(),
                  {4, 0, 2, "Width Inside",
                    "the plane's turn of 30 degrees takes its width along X off the machine's axes"},
                  mill_frames::box(),
                  mill_frames::box(),
                  {5, 0, 2, "Width Inside",
                    "the plane's turn of 60 degrees takes its width along X off the machine's axes"},
                  mill_frames::box(),
                  mill_frames::mirrored(0, 1, "Corner in 2 axes"),
                  mill_frames::mirrored(0, 2, "Width Inside"),
                  mill_frames::mirrored(0, 3, "Diameter Outside")};
    // In the mirrored frame the pairs take out the corner, the width and the diameter, so T20 M6
    // and the three G0 moves are what is expected to remain.
    mill_frames::expect_frames(c, folder);
}

// The corner in three axes with setpoints along Y and Z, the width along Y and the three-point bore at 10, 130 and 250
// degrees: the touches' angles turn with the frame at any turn.
TEST_F(BlumCyclesInFrames, TheBlumThreeDimensionalCornerAndCircleSegment)
{
    // The setpoints along Y and Z set apart what turns from what does not: J1 has to move with the
    // plane and K0.5 has to stay. The width is switched to Y, the axis the previous test leaves
    // out. The three angles are 120 degrees apart and start at 10, so a turn takes some of them
    // past 180 or 360 and shows how the sums are wrapped.
    mill_frames::mill_case c{"blum_fanuc_features.json",
                             {{1, "1", "blum_corner_3d_datum", {{"datum_setpoint_y", 1.0}, {"datum_setpoint_z", 0.5}}, {"datum_setpoint_y", "datum_setpoint_z"}},
                               {1, "2", "", {{"meas_axis_2d", 2.0}}},
                               {1, "3", "blum_circle_segment_inside_datum", {{"angle_1st", 10.0}, {"angle_2nd", 130.0}, {"angle_3rd", 250.0}}}}};
    // The corner has its depth Z-13 in the P9700 call, with no P9703 move down before it. The
    // width is tested on #[#111+7], with the sides the other way round from the inspected point of
    // the tests above: below -0.05 is scrap, above 0.05 is re-machining. Its actual value comes
    // from #[#111+6]. The three angles stand as H, U and V in the bore's call.
    c.base =
        "T20 M6\n"
        "G0 X-7. Y-7. Z20.\n"
        "M19\n"
        "G65 P9703 X-7. Y-7. Z20. M1.\n"
        "G65 P9700 A1. X3. Y3. Z-13. W54. J1. K0.5 M3.\n"
        "G65 P9703 Z20. M2.\n"
        "M20\n"
        "G0 X70. Y15. Z20.\n"
        "M19\n"
        "G65 P9703 X70. Y15. Z20. M1.\n"
        "G65 P9700 A1. S20. Y1. Z-7. M3.\n"
        "G65 P9703 Z20. M2.\n"
        "M20\n"
        "IF [#[#111+7]LT-0.05] GOTO L0\n"
        "IF [#[#111+7]GT0.05] GOTO L1\n"
        "GOTO L2\n"
        "NL0 (SCRAP)\n"
        "M00\n"
        "GOTO L3\n"
        "NL1 (RE-MACHINING)\n"
        "GOTO L3\n"
        "NL2 (WITHIN TOLERANCE)\n"
        "GOTO L3\n"
        "NL3 (CONTINUE)\n"
        "#6.. = #[#111+6] (ACTUAL: WIDTH)\n"
        "G0 X40. Y50. Z20.\n"
        "M19\n"
        "G65 P9703 X40. Y50. Z20. M1.\n"
        "G65 P9703 Z-9. M3.\n"
        "G65 P9700 A1. S16. H10. U130. V250. W54. M3.\n"
        "G65 P9703 Z20. M2.\n"
        "M20\n";
    // The width's stretch, including its band and the line that stores the actual width, since a
    // refusal takes those out as well. G0 X70. Y15. Z20. stays outside it and remains in the NC.
    const std::string refused_1 =
        "M19\n"
        "G65 P9703 X70. Y15. Z20. M1.\n"
        "G65 P9700 A1. S20. Y1. Z-7. M3.\n"
        "G65 P9703 Z20. M2.\n"
        "M20\n"
        "IF [#[#111+7]LT-0.05] GOTO L0\n"
        "IF [#[#111+7]GT0.05] GOTO L1\n"
        "GOTO L2\n"
        "NL0 (SCRAP)\n"
        "M00\n"
        "GOTO L3\n"
        "NL1 (RE-MACHINING)\n"
        "GOTO L3\n"
        "NL2 (WITHIN TOLERANCE)\n"
        "GOTO L3\n"
        "NL3 (CONTINUE)\n"
        "#6.. = #[#111+6] (ACTUAL: WIDTH)\n";
    // The angles grow by the turn: 10, 130, 250 become 40, 160, 280 at 30. At 180 the sums 190,
    // 310 and 430 are written H-170, U310 and V70: H goes negative past 180, while U and V are
    // kept from 0 to 360, as U190 at 60 shows too. The width changes its axis word at the quarter
    // turns, but its band has no pair in any turn: a width has no sign to reverse, and its
    // variables +6 and +7 belong to no axis. J1 turns (I-0.5 J0.866 at 30) and K0.5 stays.
    c.changes = {
        // 90
        {
            {"G65 P9703 X-7. Y-7. Z20. M1.\n"
             "G65 P9700 A1. X3. Y3. Z-13. W54. J1. K0.5 M3.\n",
             "G65 P9703 X7. Y-7. Z20. M1.\n"
             "G65 P9700 A1. X-3. Y3. Z-13. W54. I-1. K0.5 M3.\n"},
            {"G65 P9703 X70. Y15. Z20. M1.\n"
             "G65 P9700 A1. S20. Y1. Z-7. M3.\n",
             "G65 P9703 X-15. Y70. Z20. M1.\n"
             "G65 P9700 A1. S20. X1. Z-7. M3.\n"},
            {"G65 P9703 X40. Y50. Z20. M1.\n",
             "G65 P9703 X-50. Y40. Z20. M1.\n"},
            {"G65 P9700 A1. S16. H10. U130. V250. W54. M3.\n",
             "G65 P9700 A1. S16. H100. U220. V340. W54. M3.\n"},
        },
        // 180
        {
            {"G65 P9703 X-7. Y-7. Z20. M1.\n"
             "G65 P9700 A1. X3. Y3. Z-13. W54. J1. K0.5 M3.\n",
             "G65 P9703 X7. Y7. Z20. M1.\n"
             "G65 P9700 A1. X-3. Y-3. Z-13. W54. J-1. K0.5 M3.\n"},
            {"G65 P9703 X70. Y15. Z20. M1.\n",
             "G65 P9703 X-70. Y-15. Z20. M1.\n"},
            {"G65 P9703 X40. Y50. Z20. M1.\n",
             "G65 P9703 X-40. Y-50. Z20. M1.\n"},
            {"G65 P9700 A1. S16. H10. U130. V250. W54. M3.\n",
             "G65 P9700 A1. S16. H-170. U310. V70. W54. M3.\n"},
        },
        // -90
        {
            {"G65 P9703 X-7. Y-7. Z20. M1.\n"
             "G65 P9700 A1. X3. Y3. Z-13. W54. J1. K0.5 M3.\n",
             "G65 P9703 X-7. Y7. Z20. M1.\n"
             "G65 P9700 A1. X3. Y-3. Z-13. W54. I1. K0.5 M3.\n"},
            {"G65 P9703 X70. Y15. Z20. M1.\n"
             "G65 P9700 A1. S20. Y1. Z-7. M3.\n",
             "G65 P9703 X15. Y-70. Z20. M1.\n"
             "G65 P9700 A1. S20. X1. Z-7. M3.\n"},
            {"G65 P9703 X40. Y50. Z20. M1.\n",
             "G65 P9703 X50. Y-40. Z20. M1.\n"},
            {"G65 P9700 A1. S16. H10. U130. V250. W54. M3.\n",
             "G65 P9700 A1. S16. H-80. U40. V160. W54. M3.\n"},
        },
        // 30
        {
            {"G65 P9703 X-7. Y-7. Z20. M1.\n"
             "G65 P9700 A1. X3. Y3. Z-13. W54. J1. K0.5 M3.\n",
             "G65 P9703 X-5.7321 Y-7.7321 Z20. M1.\n"
             "G65 P9700 A1. X4.2679 Y2.2679 Z-13. W54. I-0.5 J0.866 K0.5 M3.\n"},
            {refused_1, ""},
            {"G65 P9703 X40. Y50. Z20. M1.\n",
             "G65 P9703 X9.641 Y63.3013 Z20. M1.\n"},
            {"G65 P9700 A1. S16. H10. U130. V250. W54. M3.\n",
             "G65 P9700 A1. S16. H40. U160. V280. W54. M3.\n"},
        },
        // 60
        {
            {"G65 P9703 X-7. Y-7. Z20. M1.\n"
             "G65 P9700 A1. X3. Y3. Z-13. W54. J1. K0.5 M3.\n",
             "G65 P9703 X5.7321 Y-7.7321 Z20. M1.\n"
             "G65 P9700 A1. X-4.2679 Y2.2679 Z-13. W54. I-0.866 J0.5 K0.5 M3.\n"},
            {refused_1, ""},
            {"G65 P9703 X40. Y50. Z20. M1.\n",
             "G65 P9703 X-23.3013 Y59.641 Z20. M1.\n"},
            {"G65 P9700 A1. S16. H10. U130. V250. W54. M3.\n",
             "G65 P9700 A1. S16. H70. U190. V310. W54. M3.\n"},
        },
        // X -1
        {
            {"M19\n"
             "G65 P9703 X-7. Y-7. Z20. M1.\n"
             "G65 P9700 A1. X3. Y3. Z-13. W54. J1. K0.5 M3.\n"
             "G65 P9703 Z20. M2.\n"
             "M20\n",
             ""},
            {refused_1, ""},
            {"M19\n"
             "G65 P9703 X40. Y50. Z20. M1.\n"
             "G65 P9703 Z-9. M3.\n"
             "G65 P9700 A1. S16. H10. U130. V250. W54. M3.\n"
             "G65 P9703 Z20. M2.\n"
             "M20\n",
             ""},
        },
    };
    // One box per slanted frame, for the corner. The circle segment brings none, because its touch
    // angles turn exactly and no axis has to be chosen for it. The refusals name the width along
    // Y, the axis set in the edit, and the mirrored frame again refuses all three cycles.
    c.messages = {mill_frames::box(),
                  {4, 0, 2, "Width Outside",
                    "the plane's turn of 30 degrees takes its width along Y off the machine's axes"},
                  mill_frames::box(),
                  {5, 0, 2, "Width Outside",
                    "the plane's turn of 60 degrees takes its width along Y off the machine's axes"},
                  mill_frames::mirrored(0, 1, "Corner in 3 axes"),
                  mill_frames::mirrored(0, 2, "Width Outside"),
                  mill_frames::mirrored(0, 3, "Diameter 3-Points Inside")};
    // At 30 and 60 just the width is missing from the expected NC; the corner and the bore before
    // and after it are still compared in full, so a refusal in the middle must not disturb its
    // neighbours.
    mill_frames::expect_frames(c, folder);
}

}  // namespace blum_cycles_in_frames_test
