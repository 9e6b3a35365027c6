// torvane-host post of scratch copies of the Okuma example in the mill frames of mill_frames:
// each turn's NC is frame 0's with the touches turned (x cos a - y sin a, x sin a + y cos a), the
// measuring modes and the PX/PY setpoint words moved by the quarter turns with their signs, a
// rectangle's calls in the machine's X-then-Y order with its sides traded; 30 and 60 refuse the
// widths, rectangles and points along X or Y by name.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"
#include "mill_frames.h"

namespace okuma_cycles_in_frames_test {

// Each test spells out the NC text expected in frame 0, then lists per frame the pieces of that
// text that differ, so a turn is described only by its replacements. A pair holds the text to find
// and the text that stands in its place; an empty second string drops a cycle that the frame
// refuses. The lists run in the fixed order 90, 180, -90, 30, 60 and X -1, and the expected
// messages stand beside them. A test must fill base, changes and messages before it hands the case
// to expect_frames, which does the comparing.
class OkumaCyclesInFrames : public host_run::folder_test {};

// The Okuma datum point along Z at (70, 20) and the bore about (50, 30): the turns move the approaches, the Z setpoint
// stays.
TEST_F(OkumaCyclesInFrames, ThePointAndBoreExample)
{
    mill_frames::mill_case c{"okuma_osp.json"};
    // Each position appears twice, as X70. and as X70.000, and the two spellings matter. The
    // search texts below use the three-decimal form inside the M130 block, so the short
    // positioning line before the block is expected unchanged in each frame.
    c.base =
        "T20 M6\n"
        "G0 X70. Y20. Z20.\n"
        "M130\n"
        "CALL OO18\n"
        "G0 X70.000 Y20.000 Z20.000\n"
        "G31 Z5.000 F2000.000\n"
        "CALL OO10 PMOD=3 PEI=0.000 PUDT=5.000\n"
        "CALL OO20 PHN=1 PZ=0.000\n"
        "G0 Z20.000\n"
        "CALL OO19\n"
        "M131\n"
        "G0 X50. Y30. Z20.\n"
        "M130\n"
        "CALL OO18\n"
        "G0 X50.000 Y30.000 Z20.000\n"
        "G31 Z-13.000 F2000.000\n"
        "CALL OO10 PMOD=7 PDI=20.000 PUDT=8.000 PCE=0.000 PDE=0.050 PGO=0\n"
        "G0 Z20.000\n"
        "CALL OO19\n"
        "M131\n"
        "VC50 = VS30 (ACTUAL: DIAMETER)\n";
    // Only the approaches differ under the turns: PMOD=3 measures along Z with PZ=0.000, and
    // PMOD=7 takes a diameter, which has no direction in the plane. At 30 the point gives X = 70 *
    // 0.866 - 20 * 0.5 = 50.622 and Y = 70 * 0.5 + 20 * 0.866 = 52.321. In the X -1 frame both
    // blocks go from M130 to M131, and the bore's VC50 line goes with them, since it reports a
    // diameter that is no longer measured.
    c.changes = {
        // 90
        {
            {"G0 X70.000 Y20.000 Z20.000\n",
             "G0 X-20.000 Y70.000 Z20.000\n"},
            {"G0 X50.000 Y30.000 Z20.000\n",
             "G0 X-30.000 Y50.000 Z20.000\n"},
        },
        // 180
        {
            {"G0 X70.000 Y20.000 Z20.000\n",
             "G0 X-70.000 Y-20.000 Z20.000\n"},
            {"G0 X50.000 Y30.000 Z20.000\n",
             "G0 X-50.000 Y-30.000 Z20.000\n"},
        },
        // -90
        {
            {"G0 X70.000 Y20.000 Z20.000\n",
             "G0 X20.000 Y-70.000 Z20.000\n"},
            {"G0 X50.000 Y30.000 Z20.000\n",
             "G0 X30.000 Y-50.000 Z20.000\n"},
        },
        // 30
        {
            {"G0 X70.000 Y20.000 Z20.000\n",
             "G0 X50.622 Y52.321 Z20.000\n"},
            {"G0 X50.000 Y30.000 Z20.000\n",
             "G0 X28.301 Y50.981 Z20.000\n"},
        },
        // 60
        {
            {"G0 X70.000 Y20.000 Z20.000\n",
             "G0 X17.679 Y70.622 Z20.000\n"},
            {"G0 X50.000 Y30.000 Z20.000\n",
             "G0 X-0.981 Y58.301 Z20.000\n"},
        },
        // X -1
        {
            {"M130\n"
             "CALL OO18\n"
             "G0 X70.000 Y20.000 Z20.000\n"
             "G31 Z5.000 F2000.000\n"
             "CALL OO10 PMOD=3 PEI=0.000 PUDT=5.000\n"
             "CALL OO20 PHN=1 PZ=0.000\n"
             "G0 Z20.000\n"
             "CALL OO19\n"
             "M131\n",
             ""},
            {"M130\n"
             "CALL OO18\n"
             "G0 X50.000 Y30.000 Z20.000\n"
             "G31 Z-13.000 F2000.000\n"
             "CALL OO10 PMOD=7 PDI=20.000 PUDT=8.000 PCE=0.000 PDE=0.050 PGO=0\n"
             "G0 Z20.000\n"
             "CALL OO19\n"
             "M131\n"
             "VC50 = VS30 (ACTUAL: DIAMETER)\n",
             ""},
        },
    };
    // One box() belongs to the 30 turn and one to the 60 turn, where the bore is still posted; the
    // third test pairs them with its bore in the same way. The mirrored entries name both cycles,
    // matching the two blocks dropped for X -1.
    c.messages = {mill_frames::box(),
                  mill_frames::box(),
                  mill_frames::mirrored(0, 1, "Point One Axis"),
                  mill_frames::mirrored(0, 2, "Diameter Inside")};
    mill_frames::expect_frames(c, folder);
}

// The datum point along X from the minus side with its setpoint 2, and the rectangle pocket 40 by 30 with its setpoint 2
// on both axes: the point's axis and setpoint turn with the quarter turns, the pocket's sizes trade places and its setpoints
// turn; 30 and 60 refuse both by name.
TEST_F(OkumaCyclesInFrames, ThePointsAndRectangleWithSetpoints)
{
    // The single meas_axis_setpoint of the pocket yields two words in the base text, PX=2.000
    // after the PMOD=11 call and PY=2.000 after the PMOD=12 call. The point has one measuring
    // axis, so its setpoint yields PX alone.
    mill_frames::mill_case c{"okuma_osp.json",
                             {{1, "1", "", {{"meas_axis_3d", 1.0}, {"meas_direction", 1.0}, {"meas_height", -5.0}, {"meas_axis_setpoint", 2.0}}},
                               {1, "2", "okuma_rectangle_inside_datum", {{"width", 40.0}, {"height", 30.0}, {"meas_axis_setpoint", 2.0}}}}};
    // The approach at X62 lies 8 short of the measured coordinate PEI=70.000, on the minus side.
    // PEI is a signed coordinate and turns with the point, while PELI is a length and stays
    // positive in each frame.
    c.base =
        "T20 M6\n"
        "G0 X62. Y20. Z25.\n"
        "M130\n"
        "CALL OO18\n"
        "G0 X62.000 Y20.000 Z25.000\n"
        "G31 Z-3.000 F2000.000\n"
        "CALL OO10 PMOD=1 PEI=70.000 PUDT=8.000\n"
        "CALL OO20 PHN=1 PX=2.000\n"
        "G0 Z25.000\n"
        "CALL OO19\n"
        "M131\n"
        "G0 X50. Y30. Z20.\n"
        "M130\n"
        "CALL OO18\n"
        "G0 X50.000 Y30.000 Z20.000\n"
        "G31 Z-13.000 F2000.000\n"
        "CALL OO10 PMOD=11 PELI=40.000 PUDT=8.000\n"
        "CALL OO20 PHN=1 PX=2.000\n"
        "CALL OO10 PMOD=12 PELI=30.000 PUDT=8.000\n"
        "CALL OO20 PHN=1 PY=2.000\n"
        "G0 Z20.000\n"
        "CALL OO19\n"
        "M131\n";
    // The point's whole cycle, searched for in the three frames that refuse it. It has to match
    // the base text character by character, so an edit to the block there must be repeated here.
    const std::string refused_1 =
        "M130\n"
        "CALL OO18\n"
        "G0 X62.000 Y20.000 Z25.000\n"
        "G31 Z-3.000 F2000.000\n"
        "CALL OO10 PMOD=1 PEI=70.000 PUDT=8.000\n"
        "CALL OO20 PHN=1 PX=2.000\n"
        "G0 Z25.000\n"
        "CALL OO19\n"
        "M131\n";
    // The pocket's whole cycle. It ends at M131 because this program has no VC50 line after the
    // pocket to drop with it.
    const std::string refused_2 =
        "M130\n"
        "CALL OO18\n"
        "G0 X50.000 Y30.000 Z20.000\n"
        "G31 Z-13.000 F2000.000\n"
        "CALL OO10 PMOD=11 PELI=40.000 PUDT=8.000\n"
        "CALL OO20 PHN=1 PX=2.000\n"
        "CALL OO10 PMOD=12 PELI=30.000 PUDT=8.000\n"
        "CALL OO20 PHN=1 PY=2.000\n"
        "G0 Z20.000\n"
        "CALL OO19\n"
        "M131\n";
    // Pairs follow program order, and this matters at 90: the point's new text contains PY=2.000,
    // the same line the last pair looks for in the pocket, so a search restarted from the top of
    // the changed text would hit the wrong one. PX=2.000 occurs twice in the base, hence the PMOD
    // line in front of it in the search texts. At 90 the 40 side is still called first, now along
    // Y, and the 30 side follows along X, its setpoint (0, 2) becoming (-2, 0). At -90 the base's
    // own PX=2.000 line is kept and serves the 30 side.
    c.changes = {
        // 90
        {
            {"G0 X62.000 Y20.000 Z25.000\n",
             "G0 X-20.000 Y62.000 Z25.000\n"},
            {"CALL OO10 PMOD=1 PEI=70.000 PUDT=8.000\n"
             "CALL OO20 PHN=1 PX=2.000\n",
             "CALL OO10 PMOD=2 PEI=70.000 PUDT=8.000\n"
             "CALL OO20 PHN=1 PY=2.000\n"},
            {"G0 X50.000 Y30.000 Z20.000\n",
             "G0 X-30.000 Y50.000 Z20.000\n"},
            {"CALL OO10 PMOD=11 PELI=40.000 PUDT=8.000\n"
             "CALL OO20 PHN=1 PX=2.000\n"
             "CALL OO10 PMOD=12 PELI=30.000 PUDT=8.000\n",
             "CALL OO10 PMOD=12 PELI=40.000 PUDT=8.000\n"},
            {"CALL OO20 PHN=1 PY=2.000\n",
             "CALL OO20 PHN=1 PY=2.000\n"
             "CALL OO10 PMOD=11 PELI=30.000 PUDT=8.000\n"
             "CALL OO20 PHN=1 PX=-2.000\n"},
        },
        // 180
        {
            {"G0 X62.000 Y20.000 Z25.000\n",
             "G0 X-62.000 Y-20.000 Z25.000\n"},
            {"CALL OO10 PMOD=1 PEI=70.000 PUDT=8.000\n"
             "CALL OO20 PHN=1 PX=2.000\n",
             "CALL OO10 PMOD=1 PEI=-70.000 PUDT=8.000\n"
             "CALL OO20 PHN=1 PX=-2.000\n"},
            {"G0 X50.000 Y30.000 Z20.000\n",
             "G0 X-50.000 Y-30.000 Z20.000\n"},
            {"CALL OO10 PMOD=11 PELI=40.000 PUDT=8.000\n"
             "CALL OO20 PHN=1 PX=2.000\n",
             "CALL OO10 PMOD=11 PELI=40.000 PUDT=8.000\n"
             "CALL OO20 PHN=1 PX=-2.000\n"},
            {"CALL OO20 PHN=1 PY=2.000\n",
             "CALL OO20 PHN=1 PY=-2.000\n"},
        },
        // -90
        {
            {"G0 X62.000 Y20.000 Z25.000\n",
             "G0 X20.000 Y-62.000 Z25.000\n"},
            {"CALL OO10 PMOD=1 PEI=70.000 PUDT=8.000\n"
             "CALL OO20 PHN=1 PX=2.000\n",
             "CALL OO10 PMOD=2 PEI=-70.000 PUDT=8.000\n"
             "CALL OO20 PHN=1 PY=-2.000\n"},
            {"G0 X50.000 Y30.000 Z20.000\n",
             "G0 X30.000 Y-50.000 Z20.000\n"},
            {"CALL OO10 PMOD=11 PELI=40.000 PUDT=8.000\n",
             "CALL OO10 PMOD=12 PELI=40.000 PUDT=8.000\n"
             "CALL OO20 PHN=1 PY=-2.000\n"
             "CALL OO10 PMOD=11 PELI=30.000 PUDT=8.000\n"},
            {"CALL OO10 PMOD=12 PELI=30.000 PUDT=8.000\n"
             "CALL OO20 PHN=1 PY=2.000\n",
             ""},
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
    // The first number is the frame: 0 is the base, 1 to 3 are the quarter turns, 4 is 30 degrees
    // and 5 is 60. The third is the number of the operation. No box() is expected here, as neither
    // cycle is left at the oblique turns.
    c.messages = {{4, 0, 1, "Point One Axis",
                    "the plane's turn of 30 degrees takes its measuring axis X off the machine's axes"},
                  {4, 0, 2, "Rectangle Inside",
                    "the plane's turn of 30 degrees takes its sides off the machine's axes"},
                  {5, 0, 1, "Point One Axis",
                    "the plane's turn of 60 degrees takes its measuring axis X off the machine's axes"},
                  {5, 0, 2, "Rectangle Inside",
                    "the plane's turn of 60 degrees takes its sides off the machine's axes"},
                  mill_frames::mirrored(0, 1, "Point One Axis"),
                  mill_frames::mirrored(0, 2, "Rectangle Inside")};
    mill_frames::expect_frames(c, folder);
}

// The width datum along Y with its setpoint 0.5 and the bore datum with its setpoint 1 along X: the bore's setpoints
// turn as one displacement at any turn.
TEST_F(OkumaCyclesInFrames, TheWidthAndDiameterWithSetpoints)
{
    // meas_axis_2d 2.0 puts the width along Y, seen as PMOD=12 with PY in the base text. The bore
    // carries a setpoint for each axis, so its PX and PY are both written even when one is zero.
    mill_frames::mill_case c{"okuma_osp.json",
                             {{1, "1", "okuma_width_outside_datum", {{"meas_axis_2d", 2.0}, {"width", 20.0}, {"meas_height", -5.0}, {"meas_axis_setpoint", 0.5}}},
                               {1, "2", "okuma_diameter_inside_datum", {{"x_axis_setpoint", 1.0}, {"y_axis_setpoint", 0.0}}}}};
    c.base =
        "T20 M6\n"
        "G0 X70. Y20. Z20.\n"
        "M130\n"
        "CALL OO18\n"
        "G0 X70.000 Y20.000 Z20.000\n"
        "CALL OO10 PMOD=12 PELI=20.000 PIN=28.000 PUDT=8.000\n"
        "CALL OO20 PHN=1 PY=0.500\n"
        "G0 Z20.000\n"
        "CALL OO19\n"
        "M131\n"
        "G0 X50. Y30. Z20.\n"
        "M130\n"
        "CALL OO18\n"
        "G0 X50.000 Y30.000 Z20.000\n"
        "G31 Z-13.000 F2000.000\n"
        "CALL OO10 PMOD=7 PDI=20.000 PUDT=8.000\n"
        "CALL OO20 PHN=1 PX=1.000 PY=0.000\n"
        "G0 Z20.000\n"
        "CALL OO19\n"
        "M131\n"
        "VC50 = VS30 (ACTUAL: DIAMETER)\n";
    // Only the width is kept as a shared string, because 30, 60 and X -1 all drop it. The bore is
    // dropped in the X -1 frame alone, so its block is written out there.
    const std::string refused_1 =
        "M130\n"
        "CALL OO18\n"
        "G0 X70.000 Y20.000 Z20.000\n"
        "CALL OO10 PMOD=12 PELI=20.000 PIN=28.000 PUDT=8.000\n"
        "CALL OO20 PHN=1 PY=0.500\n"
        "G0 Z20.000\n"
        "CALL OO19\n"
        "M131\n";
    // A setpoint turns as a displacement, without the position of the feature. The width's (0,
    // 0.5) becomes (-0.5, 0) at 90, so both the mode and the word change axis: PMOD=11 with
    // PX=-0.500. The bore's (1, 0) becomes (0.866, 0.5) at 30 and (0.5, 0.866) at 60, which PMOD=7
    // can take because it accepts PX and PY together. At 180 the zero setpoint has to print as
    // PY=0.000, with no minus sign.
    c.changes = {
        // 90
        {
            {"G0 X70.000 Y20.000 Z20.000\n"
             "CALL OO10 PMOD=12 PELI=20.000 PIN=28.000 PUDT=8.000\n"
             "CALL OO20 PHN=1 PY=0.500\n",
             "G0 X-20.000 Y70.000 Z20.000\n"
             "CALL OO10 PMOD=11 PELI=20.000 PIN=28.000 PUDT=8.000\n"
             "CALL OO20 PHN=1 PX=-0.500\n"},
            {"G0 X50.000 Y30.000 Z20.000\n",
             "G0 X-30.000 Y50.000 Z20.000\n"},
            {"CALL OO20 PHN=1 PX=1.000 PY=0.000\n",
             "CALL OO20 PHN=1 PX=0.000 PY=1.000\n"},
        },
        // 180
        {
            {"G0 X70.000 Y20.000 Z20.000\n",
             "G0 X-70.000 Y-20.000 Z20.000\n"},
            {"CALL OO20 PHN=1 PY=0.500\n",
             "CALL OO20 PHN=1 PY=-0.500\n"},
            {"G0 X50.000 Y30.000 Z20.000\n",
             "G0 X-50.000 Y-30.000 Z20.000\n"},
            {"CALL OO20 PHN=1 PX=1.000 PY=0.000\n",
             "CALL OO20 PHN=1 PX=-1.000 PY=0.000\n"},
        },
        // -90
        {
            {"G0 X70.000 Y20.000 Z20.000\n"
             "CALL OO10 PMOD=12 PELI=20.000 PIN=28.000 PUDT=8.000\n"
             "CALL OO20 PHN=1 PY=0.500\n",
             "G0 X20.000 Y-70.000 Z20.000\n"
             "CALL OO10 PMOD=11 PELI=20.000 PIN=28.000 PUDT=8.000\n"
             "CALL OO20 PHN=1 PX=0.500\n"},
            {"G0 X50.000 Y30.000 Z20.000\n",
             "G0 X30.000 Y-50.000 Z20.000\n"},
            {"CALL OO20 PHN=1 PX=1.000 PY=0.000\n",
             "CALL OO20 PHN=1 PX=0.000 PY=-1.000\n"},
        },
        // 30
        {
            {refused_1, ""},
            {"G0 X50.000 Y30.000 Z20.000\n",
             "G0 X28.301 Y50.981 Z20.000\n"},
            {"CALL OO20 PHN=1 PX=1.000 PY=0.000\n",
             "CALL OO20 PHN=1 PX=0.866 PY=0.500\n"},
        },
        // 60
        {
            {refused_1, ""},
            {"G0 X50.000 Y30.000 Z20.000\n",
             "G0 X-0.981 Y58.301 Z20.000\n"},
            {"CALL OO20 PHN=1 PX=1.000 PY=0.000\n",
             "CALL OO20 PHN=1 PX=0.500 PY=0.866\n"},
        },
        // X -1
        {
            {refused_1, ""},
            {"M130\n"
             "CALL OO18\n"
             "G0 X50.000 Y30.000 Z20.000\n"
             "G31 Z-13.000 F2000.000\n"
             "CALL OO10 PMOD=7 PDI=20.000 PUDT=8.000\n"
             "CALL OO20 PHN=1 PX=1.000 PY=0.000\n"
             "G0 Z20.000\n"
             "CALL OO19\n"
             "M131\n"
             "VC50 = VS30 (ACTUAL: DIAMETER)\n",
             ""},
        },
    };
    // Messages go by frame, then by operation: at 30 and at 60 the refused width comes first and
    // box() follows for the bore that remains.
    c.messages = {{4, 0, 1, "Width Outside",
                    "the plane's turn of 30 degrees takes its width along Y off the machine's axes"},
                  mill_frames::box(),
                  {5, 0, 1, "Width Outside",
                    "the plane's turn of 60 degrees takes its width along Y off the machine's axes"},
                  mill_frames::box(),
                  mill_frames::mirrored(0, 1, "Width Outside"),
                  mill_frames::mirrored(0, 2, "Diameter Inside")};
    mill_frames::expect_frames(c, folder);
}

}  // namespace okuma_cycles_in_frames_test
