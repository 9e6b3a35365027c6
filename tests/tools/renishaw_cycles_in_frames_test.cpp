// torvane-host post of scratch copies of the Renishaw mill examples in the mill frames of
// mill_frames: each turn's NC is frame 0's with the touches turned (x cos a - y sin a, x sin a + y
// cos a), the axis words and sides moved by the quarter turns, the angles and the datum shifts
// turned with the frame; 30 and 60 measure points and webs at the angle of the turned measuring
// line (O9821, O9822) and refuse the rectangles by name.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"
#include "mill_frames.h"

namespace renishaw_cycles_in_frames_test {

// Each test below fills one mill_case with the example's file, the NC of the unturned frame, the
// replacements for the other frames and the expected messages, then hands it to
// mill_frames::expect_frames as its last statement. The class adds nothing to
// host_run::folder_test; it gives the suite its name and the tests their `folder`. GoogleTest
// makes a new object for each test, so no case sees another's fixture.
class RenishawCyclesInFrames : public host_run::folder_test {};

// The Renishaw datum point along Z at (60, 15) and the bore about (90, 30): the turns move the approaches.
TEST_F(RenishawCyclesInFrames, TheProbingMillExample)
{
    // The document is posted as it stands. The two tests with setpoints pass a list of edits as a
    // second initialiser here.
    mill_frames::mill_case c{"probing_mill.json"};
    // The two features differ in what follows the touch. The point along Z goes to Z2, touches
    // towards Z-5 with P9811, and ends at its P9833. The bore goes down to Z-13, measures diameter
    // 20 with P9814, then stores #138 and branches on #143: above 0.05 to L0, below -0.05 to L1,
    // otherwise to L2. Apart from the G0 lines, only the two P9810 lines with F2000 name X or Y,
    // so they are all that a turn has to replace.
    c.base =
        "T20 M6\n"
        "G0 X60. Y15. Z10.\n"
        "G65 P9832\n"
        "G65 P9810 X60. Y15. Z10. F2000.\n"
        "G65 P9810 Z2.\n"
        "G65 P9811 Z-5. S1.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n"
        "G0 X90. Y30. Z10.\n"
        "G65 P9832\n"
        "G65 P9810 X90. Y30. Z10. F2000.\n"
        "G65 P9810 Z-13.\n"
        "G65 P9814 D20.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n"
        "#6.. = #138 (ACTUAL: DIAMETER)\n"
        "IF [#143 GT 0.05] GOTO L0\n"
        "IF [#143 LT -0.05] GOTO L1\n"
        "GOTO L2\n"
        "NL0 (SCRAP)\n"
        "GOTO 9000 (OPERATION 1)\n"
        "NL1 (RE-MACHINING)\n"
        "GOTO 9999 (END LABEL)\n"
        "NL2 (WITHIN TOLERANCE)\n"
        "GOTO L3\n"
        "NL3 (CONTINUE)\n";
    // Each inner list leads from the base to one frame, as pairs of a base text and its
    // replacement, in the order 90, 180, -90, 30, 60 and the single factor X -1. A line in no pair
    // is expected as in frame 0, and the G0 lines are among these. (60, 15) at 30 gives X 51.9615
    // - 7.5 = 44.4615 and Y 30 + 12.9904 = 42.9904. The last list empties both features, the bore
    // with its result line and branches, so T20 M6 and the two G0 lines remain.
    c.changes = {
        // 90
        {
            {"G65 P9810 X60. Y15. Z10. F2000.\n",
             "G65 P9810 X-15. Y60. Z10. F2000.\n"},
            {"G65 P9810 X90. Y30. Z10. F2000.\n",
             "G65 P9810 X-30. Y90. Z10. F2000.\n"},
        },
        // 180
        {
            {"G65 P9810 X60. Y15. Z10. F2000.\n",
             "G65 P9810 X-60. Y-15. Z10. F2000.\n"},
            {"G65 P9810 X90. Y30. Z10. F2000.\n",
             "G65 P9810 X-90. Y-30. Z10. F2000.\n"},
        },
        // -90
        {
            {"G65 P9810 X60. Y15. Z10. F2000.\n",
             "G65 P9810 X15. Y-60. Z10. F2000.\n"},
            {"G65 P9810 X90. Y30. Z10. F2000.\n",
             "G65 P9810 X30. Y-90. Z10. F2000.\n"},
        },
        // 30
        {
            {"G65 P9810 X60. Y15. Z10. F2000.\n",
             "G65 P9810 X44.4615 Y42.9904 Z10. F2000.\n"},
            {"G65 P9810 X90. Y30. Z10. F2000.\n",
             "G65 P9810 X62.9423 Y70.9808 Z10. F2000.\n"},
        },
        // 60
        {
            {"G65 P9810 X60. Y15. Z10. F2000.\n",
             "G65 P9810 X17.0096 Y59.4615 Z10. F2000.\n"},
            {"G65 P9810 X90. Y30. Z10. F2000.\n",
             "G65 P9810 X19.0192 Y92.9423 Z10. F2000.\n"},
        },
        // X -1
        {
            {"G65 P9832\n"
             "G65 P9810 X60. Y15. Z10. F2000.\n"
             "G65 P9810 Z2.\n"
             "G65 P9811 Z-5. S1.\n"
             "G65 P9810 Z10.\n"
             "G65 P9833\n",
             ""},
            {"G65 P9832\n"
             "G65 P9810 X90. Y30. Z10. F2000.\n"
             "G65 P9810 Z-13.\n"
             "G65 P9814 D20.\n"
             "G65 P9810 Z10.\n"
             "G65 P9833\n"
             "#6.. = #138 (ACTUAL: DIAMETER)\n"
             "IF [#143 GT 0.05] GOTO L0\n"
             "IF [#143 LT -0.05] GOTO L1\n"
             "GOTO L2\n"
             "NL0 (SCRAP)\n"
             "GOTO 9000 (OPERATION 1)\n"
             "NL1 (RE-MACHINING)\n"
             "GOTO 9999 (END LABEL)\n"
             "NL2 (WITHIN TOLERANCE)\n"
             "GOTO L3\n"
             "NL3 (CONTINUE)\n",
             ""},
        },
    };
    // The quarter turns post both features and have no entry. There are two box() entries for two
    // features in the two frames 30 and 60, so a note does not come with each feature that posts.
    // mirrored() takes the feature's number in program order and its title with the macro's
    // number; the two entries answer the two blocks that the X -1 list empties.
    c.messages = {mill_frames::box(),
                  mill_frames::box(),
                  mill_frames::mirrored(0, 1, "Point One Axis (O9811)"),
                  mill_frames::mirrored(0, 2, "Diameter Inside 4-Points (O9814)")};
    // Base, changes and messages must be filled in before this call, since it gets the case and
    // the folder and nothing else.
    mill_frames::expect_frames(c, folder);
}

// The Renishaw angle alignment along X (A90 along the edge), the angle inspection along Y, the two points along X and
// the 4th-axis alignment: quarter turns move the axis words and the edge's angle, 30 and 60 keep the nearest axis with
// the box and measure the two points at the angle (O9821 A-150 at 30); the 4th-axis alignment is refused in every
// turned frame.
TEST_F(RenishawCyclesInFrames, TheAlignmentExample)
{
    // The messages number the four features in program order: 1 the angle A-D (P9843), 2 the angle
    // K (P9818), 3 the two points (P9811) and 4 the 4th-axis alignment, which uses P9818 again
    // with other words.
    mill_frames::mill_case c{"renishaw_alignment.json"};
    // The first feature writes its measured angle #144 as an incremental C shift under G91, and
    // G90 then restores absolute words; the other three shift nothing. P9818 stands here twice:
    // with X80 Y0 K3 in the plane, and with X100 Z-12 K2 after G0 B90 for the rotary axis. The two
    // points start 7 off their faces, 127 for 120 and 129 for 122, and that distance comes back as
    // D7 in the turns of 30 and 60. The P9834 lines without words hold no position, so no turn
    // changes them.
    c.base =
        "T20 M6\n"
        "G0 X7. Y50. Z10.\n"
        "G65 P9832\n"
        "G65 P9810 X7. Y50. Z10. F2000.\n"
        "G65 P9810 Z-8.\n"
        "G65 P9843 X0. D80. A90.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n"
        "G91 G10 L2 P1 C#144\n"
        "G90\n"
        "G0 X50. Y7. Z10.\n"
        "G65 P9832\n"
        "G65 P9810 X50. Y7. Z10. F2000.\n"
        "G65 P9810 Z-8.\n"
        "G65 P9818 X80. Y0. K3.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n"
        "G0 X127. Y10. Z10.\n"
        "G65 P9834\n"
        "G65 P9832\n"
        "G65 P9810 X127. Y10. Z10. F2000.\n"
        "G65 P9810 Z-7.\n"
        "G65 P9811 X120.\n"
        "G65 P9810 Z10.\n"
        "G65 P9834\n"
        "G65 P9810 X129. Y70. Z10. F2000.\n"
        "G65 P9810 Z-7.\n"
        "G65 P9811 X122.\n"
        "G65 P9810 Z10.\n"
        "G65 P9834 X2. Y60.\n"
        "G65 P9833\n"
        "G65 P9834 X32. Y70.\n"
        "G0 X200. Y30. Z10.\n"
        "G0 B90.\n"
        "G65 P9832\n"
        "G65 P9810 X200. Y30. Z10. F2000.\n"
        "G65 P9818 X100. Z-12. K2. S1.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n";
    // The K measurement from P9832 to P9833 as one block. Its first and last lines and its Z moves
    // recur elsewhere in the base, so the approach to X50. Y7. and the K3 line are what tie the
    // block to one place. The G0 before it is not included, because the expected program keeps
    // that move when the measurement is refused.
    const std::string refused_pk =
        "G65 P9832\n"
        "G65 P9810 X50. Y7. Z10. F2000.\n"
        "G65 P9810 Z-8.\n"
        "G65 P9818 X80. Y0. K3.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n";
    // This block begins before its P9832, at G0 B90: when the 4th-axis alignment is refused the
    // rotary move goes with it, and only G0 X200. Y30. Z10. is left of the feature. It is emptied
    // in all six lists below, the half turn included, where the other three features still post.
    const std::string refused_1 =
        "G0 B90.\n"
        "G65 P9832\n"
        "G65 P9810 X200. Y30. Z10. F2000.\n"
        "G65 P9818 X100. Z-12. K2. S1.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n";
    // An edge has no direction, so its angle may come back half a turn off: 90 + 60 = 150 is
    // written A-30. At 30 the start (7, 50) is not turned itself: the edge point (0, 50) goes to
    // (-25, 43.3013) and the clearance of 7 is added along X, giving X-18. At 60 the clearance
    // lies along Y, 25 + 7 = 32, and P9843 takes Y25. The two points do turn as points and touch
    // in direction 180, so 180 + 30 = 210 becomes A-150.
    c.changes = {
        // 90
        {
            {"G65 P9810 X7. Y50. Z10. F2000.\n",
             "G65 P9810 X-50. Y7. Z10. F2000.\n"},
            {"G65 P9843 X0. D80. A90.\n",
             "G65 P9843 Y0. D80. A0.\n"},
            {"G65 P9810 X50. Y7. Z10. F2000.\n",
             "G65 P9810 X-7. Y50. Z10. F2000.\n"},
            {"G65 P9818 X80. Y0. K3.\n",
             "G65 P9818 X0. Y80. K4.\n"},
            {"G65 P9810 X127. Y10. Z10. F2000.\n",
             "G65 P9810 X-10. Y127. Z10. F2000.\n"},
            {"G65 P9811 X120.\n",
             "G65 P9811 Y120.\n"},
            {"G65 P9810 X129. Y70. Z10. F2000.\n",
             "G65 P9810 X-70. Y129. Z10. F2000.\n"},
            {"G65 P9811 X122.\n",
             "G65 P9811 Y122.\n"},
            {"G65 P9834 X2. Y60.\n",
             "G65 P9834 X-60. Y2.\n"},
            {"G65 P9834 X32. Y70.\n",
             "G65 P9834 X-70. Y32.\n"},
            {refused_1, ""},
        },
        // 180
        {
            {"G65 P9810 X7. Y50. Z10. F2000.\n",
             "G65 P9810 X-7. Y-50. Z10. F2000.\n"},
            {"G65 P9810 X50. Y7. Z10. F2000.\n",
             "G65 P9810 X-50. Y-7. Z10. F2000.\n"},
            {"G65 P9810 X127. Y10. Z10. F2000.\n",
             "G65 P9810 X-127. Y-10. Z10. F2000.\n"},
            {"G65 P9811 X120.\n",
             "G65 P9811 X-120.\n"},
            {"G65 P9810 X129. Y70. Z10. F2000.\n",
             "G65 P9810 X-129. Y-70. Z10. F2000.\n"},
            {"G65 P9811 X122.\n",
             "G65 P9811 X-122.\n"},
            {"G65 P9834 X2. Y60.\n",
             "G65 P9834 X-2. Y-60.\n"},
            {"G65 P9834 X32. Y70.\n",
             "G65 P9834 X-32. Y-70.\n"},
            {refused_1, ""},
        },
        // -90
        {
            {"G65 P9810 X7. Y50. Z10. F2000.\n",
             "G65 P9810 X50. Y-7. Z10. F2000.\n"},
            {"G65 P9843 X0. D80. A90.\n",
             "G65 P9843 Y0. D80. A0.\n"},
            {"G65 P9810 X50. Y7. Z10. F2000.\n",
             "G65 P9810 X7. Y-50. Z10. F2000.\n"},
            {"G65 P9818 X80. Y0. K3.\n",
             "G65 P9818 X0. Y80. K4.\n"},
            {"G65 P9810 X127. Y10. Z10. F2000.\n",
             "G65 P9810 X10. Y-127. Z10. F2000.\n"},
            {"G65 P9811 X120.\n",
             "G65 P9811 Y-120.\n"},
            {"G65 P9810 X129. Y70. Z10. F2000.\n",
             "G65 P9810 X70. Y-129. Z10. F2000.\n"},
            {"G65 P9811 X122.\n",
             "G65 P9811 Y-122.\n"},
            {"G65 P9834 X2. Y60.\n",
             "G65 P9834 X60. Y-2.\n"},
            {"G65 P9834 X32. Y70.\n",
             "G65 P9834 X70. Y-32.\n"},
            {refused_1, ""},
        },
        // 30
        {
            {"G65 P9810 X7. Y50. Z10. F2000.\n",
             "G65 P9810 X-18. Y43.3013 Z10. F2000.\n"},
            {"G65 P9843 X0. D80. A90.\n",
             "G65 P9843 X-25. D80. A120.\n"},
            // The PK touches along one machine axis: refused off the quarter turns.
            {refused_pk, ""},
            {"G65 P9810 X127. Y10. Z10. F2000.\n",
             "G65 P9810 X104.9852 Y72.1603 Z10. F2000.\n"},
            {"G65 P9811 X120.\n",
             "G65 P9821 A-150. D7.\n"},
            {"G65 P9810 X129. Y70. Z10. F2000.\n",
             "G65 P9810 X76.7173 Y125.1218 Z10. F2000.\n"},
            {"G65 P9811 X122.\n",
             "G65 P9821 A-150. D7.\n"},
            {"G65 P9834 X2. Y60.\n",
             "G65 P9834 X-28.2679 Y52.9615\n"},
            // Relative to the angle A-D, the feature before it that posts: (32, 70) + (90, -90) turned.
            {"G65 P9834 X32. Y70.\n",
             "G65 P9834 X115.6551 Y43.6795\n"},
            {refused_1, ""},
        },
        // 60
        {
            {"G65 P9810 X7. Y50. Z10. F2000.\n",
             "G65 P9810 X-43.3013 Y32. Z10. F2000.\n"},
            {"G65 P9843 X0. D80. A90.\n",
             "G65 P9843 Y25. D80. A-30.\n"},
            // The PK touches along one machine axis: refused off the quarter turns.
            {refused_pk, ""},
            {"G65 P9810 X127. Y10. Z10. F2000.\n",
             "G65 P9810 X54.8397 Y114.9852 Z10. F2000.\n"},
            {"G65 P9811 X120.\n",
             "G65 P9821 A-120. D7.\n"},
            {"G65 P9810 X129. Y70. Z10. F2000.\n",
             "G65 P9810 X3.8782 Y146.7173 Z10. F2000.\n"},
            {"G65 P9811 X122.\n",
             "G65 P9821 A-120. D7.\n"},
            {"G65 P9834 X2. Y60.\n",
             "G65 P9834 X-50.9615 Y31.7321\n"},
            // Relative to the angle A-D, the feature before it that posts: (32, 70) + (90, -90) turned.
            {"G65 P9834 X32. Y70.\n",
             "G65 P9834 X78.3205 Y95.6551\n"},
            {refused_1, ""},
        },
        // X -1
        {
            {"G65 P9832\n"
             "G65 P9810 X7. Y50. Z10. F2000.\n"
             "G65 P9810 Z-8.\n"
             "G65 P9843 X0. D80. A90.\n"
             "G65 P9810 Z10.\n"
             "G65 P9833\n"
             "G91 G10 L2 P1 C#144\n"
             "G90\n",
             ""},
            {"G65 P9832\n"
             "G65 P9810 X50. Y7. Z10. F2000.\n"
             "G65 P9810 Z-8.\n"
             "G65 P9818 X80. Y0. K3.\n"
             "G65 P9810 Z10.\n"
             "G65 P9833\n",
             ""},
            {"G65 P9834\n"
             "G65 P9832\n"
             "G65 P9810 X127. Y10. Z10. F2000.\n"
             "G65 P9810 Z-7.\n"
             "G65 P9811 X120.\n"
             "G65 P9810 Z10.\n"
             "G65 P9834\n"
             "G65 P9810 X129. Y70. Z10. F2000.\n"
             "G65 P9810 Z-7.\n"
             "G65 P9811 X122.\n"
             "G65 P9810 Z10.\n"
             "G65 P9834 X2. Y60.\n"
             "G65 P9833\n"
             "G65 P9834 X32. Y70.\n",
             ""},
            {refused_1, ""},
        },
    };
    // The first number is the frame: 1 to 5 for 90, 180, -90, 30 and 60, and 6 for the factors X
    // -1 and Y -1 together. So 6 is not the sixth list of changes, which is for X -1 alone and is
    // answered by the four mirrored() entries. Within 30 and within 60 the entries run by feature:
    // a box() for A-D, the refusal of K, a box() for the two points, the refusal of the 4th axis.
    // The third number is the feature's place in the program.
    c.messages = {{1, 0, 4, "4th axis X measurement (O9818)",
                    "the plane's turn of 90 degrees takes the touches of its rotary axis alignment out of the plane they were set in"},
                  {2, 0, 4, "4th axis X measurement (O9818)",
                    "the plane's turn of 180 degrees takes the touches of its rotary axis alignment out of the plane they were set in"},
                  {3, 0, 4, "4th axis X measurement (O9818)",
                    "the plane's turn of -90 degrees takes the touches of its rotary axis alignment out of the plane they were set in"},
                  mill_frames::box(),
                  {4, 0, 2, "Angle measurement in the X/Y plane K (O9818)",
                    "the plane's turn of 30 degrees takes its touches along Y off the machine's axes"},
                  mill_frames::box(),
                  {4, 0, 4, "4th axis X measurement (O9818)",
                    "the plane's turn of 30 degrees takes the touches of its rotary axis alignment out of the plane they were set in"},
                  mill_frames::box(),
                  {5, 0, 2, "Angle measurement in the X/Y plane K (O9818)",
                    "the plane's turn of 60 degrees takes its touches along Y off the machine's axes"},
                  mill_frames::box(),
                  {5, 0, 4, "4th axis X measurement (O9818)",
                    "the plane's turn of 60 degrees takes the touches of its rotary axis alignment out of the plane they were set in"},
                  {6, 0, 4, "4th axis X measurement (O9818)",
                    "the axis factors X -1 and Y -1 take the touches of its rotary axis alignment out of the plane they were set in"},
                  mill_frames::mirrored(0, 1, "Angle measurement in the X/Y plane A-D (O9843)"),
                  mill_frames::mirrored(0, 2, "Angle measurement in the X/Y plane K (O9818)"),
                  mill_frames::mirrored(0, 3, "Two Points One Axis (O9811)"),
                  mill_frames::mirrored(0, 4, "4th axis X measurement (O9818)")};
    mill_frames::expect_frames(c, folder);
}

// The Renishaw web, the rectangle pocket, the 5-point rectangle, the 3-point boss, the corner and the PCD: a quarter
// turn trades the pocket's sides, turns the boss's angles and writes the PCD's first angle (A90 at 90); 30 and 60
// measure the web at the angle (O9822) and refuse the rectangles by name; the 5-point rectangle posts only in half
// turns.
TEST_F(RenishawCyclesInFrames, TheFeaturesExample)
{
    // The messages number the six features in program order: 1 web, 2 pocket, 3 5-point rectangle,
    // 4 boss, 5 corner, 6 PCD. P9812 serves both the web and the pocket, so the macro's number
    // alone does not tell which of them a line belongs to.
    mill_frames::mill_case c{"renishaw_features.json"};
    // The pocket takes two P9812 calls with a move to X#135 between them, so its Y side is
    // measured at an X read from a variable and not at the programmed X40. The corner starts 7
    // short of (150, 60) on both axes, at (143, 53). The PCD line has no A word in this frame; the
    // turned frames add one between K-8 and B4. After the PCD all three branches meet at L3, the
    // one through L0 after a stop at M00.
    c.base =
        "T20 M6\n"
        "G0 X120. Y30. Z10.\n"
        "G65 P9832\n"
        "G65 P9810 X120. Y30. Z10. F2000.\n"
        "G65 P9812 X20. Z-8. R7. S1.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n"
        "G0 X40. Y70. Z10.\n"
        "G65 P9832\n"
        "G65 P9810 X40. Y70. Z10. F2000.\n"
        "G65 P9810 Z-11.\n"
        "G65 P9812 X40. S1.\n"
        "G65 P9810 X#135\n"
        "G65 P9812 Y20. S1.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n"
        "G0 X170. Y25. Z10.\n"
        "G65 P9832\n"
        "G65 P9810 X170. Y25. Z10. F2000.\n"
        "G65 P9817 D40. E30. Z-7. A14.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n"
        "G0 X60. Y110. Z10.\n"
        "G65 P9832\n"
        "G65 P9810 X60. Y110. Z10. F2000.\n"
        "G65 P9823 A18. B90. C162. D30. Z-9. R7.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n"
        "G0 X143. Y53. Z10.\n"
        "G65 P9832\n"
        "G65 P9810 X143. Y53. Z10. F2000.\n"
        "G65 P9810 Z-6.\n"
        "G65 P9816 X150. Y60. I30. J30. S1.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n"
        "G0 X100. Y140. Z10.\n"
        "G65 P9832\n"
        "G65 P9810 X100. Y140. Z10. F2000.\n"
        "G65 P9819 C60. D10. K-8. B4. H0.05\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n"
        "#6.. = #137 (ACTUAL: PCD)\n"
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
        "NL3 (CONTINUE)\n";
    // The 5-point rectangle, feature 3, although the pocket in refused_2 comes before it in the
    // program. Five of the lists empty this block. The half turn does not: there the width still
    // lies along X, so only the approach changes, to X-170. Y-25., and the P9817 line stays as it
    // is.
    const std::string refused_1 =
        "G65 P9832\n"
        "G65 P9810 X170. Y25. Z10. F2000.\n"
        "G65 P9817 D40. E30. Z-7. A14.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n";
    // The pocket with both its sides and the move between them, emptied at 30, at 60 and for X -1.
    // The quarter turns post it, so their lists replace single lines of this block instead, and
    // the half turn needs only a new approach.
    const std::string refused_2 =
        "G65 P9832\n"
        "G65 P9810 X40. Y70. Z10. F2000.\n"
        "G65 P9810 Z-11.\n"
        "G65 P9812 X40. S1.\n"
        "G65 P9810 X#135\n"
        "G65 P9812 Y20. S1.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n";
    // Angles are written above -180 and up to 180: at 90 the boss's B90 becomes B180, while C162
    // becomes 252 and is written C-108. The corner turns as a point but its start does not: at 30
    // the corner is (99.9038, 126.9615) and the start 7 less on both axes; at 60 the start lies as
    // in the turn of 90, 23.0385 + 7 = 30.0385 in X and 159.9038 - 7 = 152.9038 in Y. At 90 the
    // pocket's long side is still measured first, so the move between becomes Y#136.
    c.changes = {
        // 90
        {
            {"G65 P9810 X120. Y30. Z10. F2000.\n"
             "G65 P9812 X20. Z-8. R7. S1.\n",
             "G65 P9810 X-30. Y120. Z10. F2000.\n"
             "G65 P9812 Y20. Z-8. R7. S1.\n"},
            {"G65 P9810 X40. Y70. Z10. F2000.\n",
             "G65 P9810 X-70. Y40. Z10. F2000.\n"},
            {"G65 P9812 X40. S1.\n"
             "G65 P9810 X#135\n"
             "G65 P9812 Y20. S1.\n",
             "G65 P9812 Y40. S1.\n"
             "G65 P9810 Y#136\n"
             "G65 P9812 X20. S1.\n"},
            {refused_1, ""},
            {"G65 P9810 X60. Y110. Z10. F2000.\n"
             "G65 P9823 A18. B90. C162. D30. Z-9. R7.\n",
             "G65 P9810 X-110. Y60. Z10. F2000.\n"
             "G65 P9823 A108. B180. C-108. D30. Z-9. R7.\n"},
            {"G65 P9810 X143. Y53. Z10. F2000.\n",
             "G65 P9810 X-53. Y143. Z10. F2000.\n"},
            {"G65 P9816 X150. Y60. I30. J30. S1.\n",
             "G65 P9816 X-60. Y150. I30. J30. S1.\n"},
            {"G65 P9810 X100. Y140. Z10. F2000.\n"
             "G65 P9819 C60. D10. K-8. B4. H0.05\n",
             "G65 P9810 X-140. Y100. Z10. F2000.\n"
             "G65 P9819 C60. D10. K-8. A90. B4. H0.05\n"},
        },
        // 180
        {
            {"G65 P9810 X120. Y30. Z10. F2000.\n",
             "G65 P9810 X-120. Y-30. Z10. F2000.\n"},
            {"G65 P9810 X40. Y70. Z10. F2000.\n",
             "G65 P9810 X-40. Y-70. Z10. F2000.\n"},
            {"G65 P9810 X170. Y25. Z10. F2000.\n",
             "G65 P9810 X-170. Y-25. Z10. F2000.\n"},
            {"G65 P9810 X60. Y110. Z10. F2000.\n"
             "G65 P9823 A18. B90. C162. D30. Z-9. R7.\n",
             "G65 P9810 X-60. Y-110. Z10. F2000.\n"
             "G65 P9823 A-162. B-90. C-18. D30. Z-9. R7.\n"},
            {"G65 P9810 X143. Y53. Z10. F2000.\n",
             "G65 P9810 X-143. Y-53. Z10. F2000.\n"},
            {"G65 P9816 X150. Y60. I30. J30. S1.\n",
             "G65 P9816 X-150. Y-60. I30. J30. S1.\n"},
            {"G65 P9810 X100. Y140. Z10. F2000.\n"
             "G65 P9819 C60. D10. K-8. B4. H0.05\n",
             "G65 P9810 X-100. Y-140. Z10. F2000.\n"
             "G65 P9819 C60. D10. K-8. A180. B4. H0.05\n"},
        },
        // -90
        {
            {"G65 P9810 X120. Y30. Z10. F2000.\n"
             "G65 P9812 X20. Z-8. R7. S1.\n",
             "G65 P9810 X30. Y-120. Z10. F2000.\n"
             "G65 P9812 Y20. Z-8. R7. S1.\n"},
            {"G65 P9810 X40. Y70. Z10. F2000.\n",
             "G65 P9810 X70. Y-40. Z10. F2000.\n"},
            {"G65 P9812 X40. S1.\n"
             "G65 P9810 X#135\n"
             "G65 P9812 Y20. S1.\n",
             "G65 P9812 Y40. S1.\n"
             "G65 P9810 Y#136\n"
             "G65 P9812 X20. S1.\n"},
            {refused_1, ""},
            {"G65 P9810 X60. Y110. Z10. F2000.\n"
             "G65 P9823 A18. B90. C162. D30. Z-9. R7.\n",
             "G65 P9810 X110. Y-60. Z10. F2000.\n"
             "G65 P9823 A-72. B0. C72. D30. Z-9. R7.\n"},
            {"G65 P9810 X143. Y53. Z10. F2000.\n",
             "G65 P9810 X53. Y-143. Z10. F2000.\n"},
            {"G65 P9816 X150. Y60. I30. J30. S1.\n",
             "G65 P9816 X60. Y-150. I30. J30. S1.\n"},
            {"G65 P9810 X100. Y140. Z10. F2000.\n"
             "G65 P9819 C60. D10. K-8. B4. H0.05\n",
             "G65 P9810 X140. Y-100. Z10. F2000.\n"
             "G65 P9819 C60. D10. K-8. A-90. B4. H0.05\n"},
        },
        // 30
        {
            {"G65 P9810 X120. Y30. Z10. F2000.\n"
             "G65 P9812 X20. Z-8. R7. S1.\n",
             "G65 P9810 X88.923 Y85.9808 Z10. F2000.\n"
             "G65 P9822 A30. D20. Z-8. R7. S1.\n"},
            {refused_2, ""},
            {refused_1, ""},
            {"G65 P9810 X60. Y110. Z10. F2000.\n"
             "G65 P9823 A18. B90. C162. D30. Z-9. R7.\n",
             "G65 P9810 X-3.0385 Y125.2628 Z10. F2000.\n"
             "G65 P9823 A48. B120. C-168. D30. Z-9. R7.\n"},
            {"G65 P9810 X143. Y53. Z10. F2000.\n",
             "G65 P9810 X92.9038 Y119.9615 Z10. F2000.\n"},
            {"G65 P9816 X150. Y60. I30. J30. S1.\n",
             "G65 P9816 X99.9038 Y126.9615 I30. J30. S1.\n"},
            {"G65 P9810 X100. Y140. Z10. F2000.\n"
             "G65 P9819 C60. D10. K-8. B4. H0.05\n",
             "G65 P9810 X16.6025 Y171.2436 Z10. F2000.\n"
             "G65 P9819 C60. D10. K-8. A30. B4. H0.05\n"},
        },
        // 60
        {
            {"G65 P9810 X120. Y30. Z10. F2000.\n"
             "G65 P9812 X20. Z-8. R7. S1.\n",
             "G65 P9810 X34.0192 Y118.923 Z10. F2000.\n"
             "G65 P9822 A60. D20. Z-8. R7. S1.\n"},
            {refused_2, ""},
            {refused_1, ""},
            {"G65 P9810 X60. Y110. Z10. F2000.\n"
             "G65 P9823 A18. B90. C162. D30. Z-9. R7.\n",
             "G65 P9810 X-65.2628 Y106.9615 Z10. F2000.\n"
             "G65 P9823 A78. B150. C-138. D30. Z-9. R7.\n"},
            {"G65 P9810 X143. Y53. Z10. F2000.\n",
             "G65 P9810 X30.0385 Y152.9038 Z10. F2000.\n"},
            {"G65 P9816 X150. Y60. I30. J30. S1.\n",
             "G65 P9816 X23.0385 Y159.9038 I30. J30. S1.\n"},
            {"G65 P9810 X100. Y140. Z10. F2000.\n"
             "G65 P9819 C60. D10. K-8. B4. H0.05\n",
             "G65 P9810 X-71.2436 Y156.6025 Z10. F2000.\n"
             "G65 P9819 C60. D10. K-8. A60. B4. H0.05\n"},
        },
        // X -1
        {
            {"G65 P9832\n"
             "G65 P9810 X120. Y30. Z10. F2000.\n"
             "G65 P9812 X20. Z-8. R7. S1.\n"
             "G65 P9810 Z10.\n"
             "G65 P9833\n",
             ""},
            {refused_2, ""},
            {refused_1, ""},
            {"G65 P9832\n"
             "G65 P9810 X60. Y110. Z10. F2000.\n"
             "G65 P9823 A18. B90. C162. D30. Z-9. R7.\n"
             "G65 P9810 Z10.\n"
             "G65 P9833\n",
             ""},
            {"G65 P9832\n"
             "G65 P9810 X143. Y53. Z10. F2000.\n"
             "G65 P9810 Z-6.\n"
             "G65 P9816 X150. Y60. I30. J30. S1.\n"
             "G65 P9810 Z10.\n"
             "G65 P9833\n",
             ""},
            {"G65 P9832\n"
             "G65 P9810 X100. Y140. Z10. F2000.\n"
             "G65 P9819 C60. D10. K-8. B4. H0.05\n"
             "G65 P9810 Z10.\n"
             "G65 P9833\n"
             "#6.. = #137 (ACTUAL: PCD)\n"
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
             "NL3 (CONTINUE)\n",
             ""},
        },
    };
    // The 5-point rectangle is refused for two different reasons: at 90 and -90 its width leaves
    // the X axis, at 30 and 60 its sides leave both axes. Frame 2, the half turn, has no entry. In
    // each of the frames 4 and 5 one box() stands before the two refusals and two stand after
    // them, three notes for the four features that post. The pocket's refusal has the same wording
    // as the rectangle's there, so the number and the title tell them apart.
    c.messages = {{1, 0, 3, "Rectangle 5 Point Outside (O9817)",
                    "the plane's turn of 90 degrees takes its width off the machine's X axis"},
                  {3, 0, 3, "Rectangle 5 Point Outside (O9817)",
                    "the plane's turn of -90 degrees takes its width off the machine's X axis"},
                  mill_frames::box(),
                  {4, 0, 2, "Rectangle Inside (O9812)",
                    "the plane's turn of 30 degrees takes its sides off the machine's axes"},
                  {4, 0, 3, "Rectangle 5 Point Outside (O9817)",
                    "the plane's turn of 30 degrees takes its sides off the machine's axes"},
                  mill_frames::box(),
                  mill_frames::box(),
                  mill_frames::box(),
                  {5, 0, 2, "Rectangle Inside (O9812)",
                    "the plane's turn of 60 degrees takes its sides off the machine's axes"},
                  {5, 0, 3, "Rectangle 5 Point Outside (O9817)",
                    "the plane's turn of 60 degrees takes its sides off the machine's axes"},
                  mill_frames::box(),
                  mill_frames::box(),
                  mill_frames::mirrored(0, 1, "Width Outside (O9812)"),
                  mill_frames::mirrored(0, 2, "Rectangle Inside (O9812)"),
                  mill_frames::mirrored(0, 3, "Rectangle 5 Point Outside (O9817)"),
                  mill_frames::mirrored(0, 4, "Diameter Outside 3-Points (O9823)"),
                  mill_frames::mirrored(0, 5, "Corner Outside (O9816)"),
                  mill_frames::mirrored(0, 6, "PCD Bore (O9819)")};
    mill_frames::expect_frames(c, folder);
}

// The Renishaw surface point along Z, the angled surface point and the contour detection: every position turns.
TEST_F(RenishawCyclesInFrames, TheSurfaceExample)
{
    // Three features post in this order: the point along Z (P9811), the angled point (P9821) and
    // the contour, which is a run of P9810 moves. Each of the contour's three M1 moves is followed
    // by a branch with three labels, L0 to L8 in all, and no other feature here uses a label, so
    // refusing the contour renumbers nothing.
    mill_frames::mill_case c{"renishaw_surface.json"};
    // The contour's NC, left out where the frame refuses it.
    const std::string contour =
        "G65 P9832\n"
        "G65 P9810 X20. Y65. Z13. F2000.\n"
        "G65 P9810 Z-3.\n"
        "G65 P9810 Y70. M1.\n"
        "IF [#148 EQ 7] GOTO L0\n"
        "IF [#148 EQ 0] GOTO L1\n"
        "NL0 (PROBE TRIGGERED)\n"
        "M00\n"
        "GOTO L2\n"
        "NL1 (PROBE NOT TRIGGERED)\n"
        "GOTO L2\n"
        "NL2 (CONTINUE)\n"
        "G65 P9810 X60. Y70. Z-3. M1.\n"
        "IF [#148 EQ 7] GOTO L3\n"
        "IF [#148 EQ 0] GOTO L4\n"
        "NL3 (PROBE TRIGGERED)\n"
        "M00\n"
        "GOTO L5\n"
        "NL4 (PROBE NOT TRIGGERED)\n"
        "GOTO L5\n"
        "NL5 (CONTINUE)\n"
        "G65 P9810 X60. Y90. Z-3. M1.\n"
        "IF [#148 EQ 7] GOTO L6\n"
        "IF [#148 EQ 0] GOTO L7\n"
        "NL6 (PROBE TRIGGERED)\n"
        "M00\n"
        "GOTO L8\n"
        "NL7 (PROBE NOT TRIGGERED)\n"
        "GOTO L8\n"
        "NL8 (CONTINUE)\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n";
    // The literals are merged into one before the + joins them to `contour`, which is why that has
    // to be a std::string. The lists for 30, 60 and X -1 take out this same variable, so the text
    // to remove cannot drift from the text in the base. The angled point starts at X106, goes down
    // to Z0 there and touches at (100, 40, -6), 6 further on in X and in Z. With the contour gone,
    // G0 X20. Y65. Z10. is the last line.
    c.base =
        "T20 M6\n"
        "G0 X40. Y20. Z10.\n"
        "G65 P9832\n"
        "G65 P9810 X40. Y20. Z10. F2000.\n"
        "G65 P9810 Z7.\n"
        "G65 P9811 Z0.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n"
        "#6.. = #137 (ACTUAL: MEASURED COORDINATE)\n"
        "G0 X106. Y40. Z7.\n"
        "G65 P9832\n"
        "G65 P9810 X106. Y40. Z10. F2000.\n"
        "G65 P9810 X106. Y40. Z0.\n"
        "G65 P9821 X100. Y40. Z-6.\n"
        "G65 P9810 X106. Y40. Z10.\n"
        "G65 P9833\n"
        "G0 X20. Y65. Z10.\n" +
        contour;
    // P9821 is given a point here, not an angle, so it posts at 30 and 60 with both its start and
    // its touch turned: (100, 40) at 30 is 86.6025 - 20 = 66.6025 and 50 + 34.641 = 84.641. Its
    // start stands in three of the four lines, so they are replaced together. The contour's first
    // M1 move names one axis: Y70 becomes X-70 at 90 and Y-70 at 180. The other two name both axes
    // and turn as points, (60, 70) to (-70, 60) at 90.
    c.changes = {
        // 90
        {
            {"G65 P9810 X40. Y20. Z10. F2000.\n",
             "G65 P9810 X-20. Y40. Z10. F2000.\n"},
            {"G65 P9810 X106. Y40. Z10. F2000.\n"
             "G65 P9810 X106. Y40. Z0.\n"
             "G65 P9821 X100. Y40. Z-6.\n"
             "G65 P9810 X106. Y40. Z10.\n",
             "G65 P9810 X-40. Y106. Z10. F2000.\n"
             "G65 P9810 X-40. Y106. Z0.\n"
             "G65 P9821 X-40. Y100. Z-6.\n"
             "G65 P9810 X-40. Y106. Z10.\n"},
            {"G65 P9810 X20. Y65. Z13. F2000.\n",
             "G65 P9810 X-65. Y20. Z13. F2000.\n"},
            {"G65 P9810 Y70. M1.\n",
             "G65 P9810 X-70. M1.\n"},
            {"G65 P9810 X60. Y70. Z-3. M1.\n",
             "G65 P9810 X-70. Y60. Z-3. M1.\n"},
            {"G65 P9810 X60. Y90. Z-3. M1.\n",
             "G65 P9810 X-90. Y60. Z-3. M1.\n"},
        },
        // 180
        {
            {"G65 P9810 X40. Y20. Z10. F2000.\n",
             "G65 P9810 X-40. Y-20. Z10. F2000.\n"},
            {"G65 P9810 X106. Y40. Z10. F2000.\n"
             "G65 P9810 X106. Y40. Z0.\n"
             "G65 P9821 X100. Y40. Z-6.\n"
             "G65 P9810 X106. Y40. Z10.\n",
             "G65 P9810 X-106. Y-40. Z10. F2000.\n"
             "G65 P9810 X-106. Y-40. Z0.\n"
             "G65 P9821 X-100. Y-40. Z-6.\n"
             "G65 P9810 X-106. Y-40. Z10.\n"},
            {"G65 P9810 X20. Y65. Z13. F2000.\n",
             "G65 P9810 X-20. Y-65. Z13. F2000.\n"},
            {"G65 P9810 Y70. M1.\n",
             "G65 P9810 Y-70. M1.\n"},
            {"G65 P9810 X60. Y70. Z-3. M1.\n",
             "G65 P9810 X-60. Y-70. Z-3. M1.\n"},
            {"G65 P9810 X60. Y90. Z-3. M1.\n",
             "G65 P9810 X-60. Y-90. Z-3. M1.\n"},
        },
        // -90
        {
            {"G65 P9810 X40. Y20. Z10. F2000.\n",
             "G65 P9810 X20. Y-40. Z10. F2000.\n"},
            {"G65 P9810 X106. Y40. Z10. F2000.\n"
             "G65 P9810 X106. Y40. Z0.\n"
             "G65 P9821 X100. Y40. Z-6.\n"
             "G65 P9810 X106. Y40. Z10.\n",
             "G65 P9810 X40. Y-106. Z10. F2000.\n"
             "G65 P9810 X40. Y-106. Z0.\n"
             "G65 P9821 X40. Y-100. Z-6.\n"
             "G65 P9810 X40. Y-106. Z10.\n"},
            {"G65 P9810 X20. Y65. Z13. F2000.\n",
             "G65 P9810 X65. Y-20. Z13. F2000.\n"},
            {"G65 P9810 Y70. M1.\n",
             "G65 P9810 X70. M1.\n"},
            {"G65 P9810 X60. Y70. Z-3. M1.\n",
             "G65 P9810 X70. Y-60. Z-3. M1.\n"},
            {"G65 P9810 X60. Y90. Z-3. M1.\n",
             "G65 P9810 X90. Y-60. Z-3. M1.\n"},
        },
        // 30
        {
            {"G65 P9810 X40. Y20. Z10. F2000.\n",
             "G65 P9810 X24.641 Y37.3205 Z10. F2000.\n"},
            {"G65 P9810 X106. Y40. Z10. F2000.\n"
             "G65 P9810 X106. Y40. Z0.\n"
             "G65 P9821 X100. Y40. Z-6.\n"
             "G65 P9810 X106. Y40. Z10.\n",
             "G65 P9810 X71.7987 Y87.641 Z10. F2000.\n"
             "G65 P9810 X71.7987 Y87.641 Z0.\n"
             "G65 P9821 X66.6025 Y84.641 Z-6.\n"
             "G65 P9810 X71.7987 Y87.641 Z10.\n"},
            // The contour's lead-in along Y is off the machine's axes: refused.
            {contour, ""},
        },
        // 60
        {
            {"G65 P9810 X40. Y20. Z10. F2000.\n",
             "G65 P9810 X2.6795 Y44.641 Z10. F2000.\n"},
            {"G65 P9810 X106. Y40. Z10. F2000.\n"
             "G65 P9810 X106. Y40. Z0.\n"
             "G65 P9821 X100. Y40. Z-6.\n"
             "G65 P9810 X106. Y40. Z10.\n",
             "G65 P9810 X18.359 Y111.7987 Z10. F2000.\n"
             "G65 P9810 X18.359 Y111.7987 Z0.\n"
             "G65 P9821 X15.359 Y106.6025 Z-6.\n"
             "G65 P9810 X18.359 Y111.7987 Z10.\n"},
            // The contour's lead-in along Y is off the machine's axes: refused.
            {contour, ""},
        },
        // X -1
        {
            {"G65 P9832\n"
             "G65 P9810 X40. Y20. Z10. F2000.\n"
             "G65 P9810 Z7.\n"
             "G65 P9811 Z0.\n"
             "G65 P9810 Z10.\n"
             "G65 P9833\n"
             "#6.. = #137 (ACTUAL: MEASURED COORDINATE)\n",
             ""},
            {"G65 P9832\n"
             "G65 P9810 X106. Y40. Z10. F2000.\n"
             "G65 P9810 X106. Y40. Z0.\n"
             "G65 P9821 X100. Y40. Z-6.\n"
             "G65 P9810 X106. Y40. Z10.\n"
             "G65 P9833\n",
             ""},
            {contour, ""},
        },
    };
    // The second number matters here: the point along Z is (0, 1), the angled point (1, 1) and the
    // contour (1, 2). The third number starts over when the second rises, so neither identifies a
    // feature alone. No box() is listed, though both points post at 30 and 60. The refusals name
    // the lead-in along Y and not the whole contour as the reason.
    c.messages = {{4, 1, 2, "Contour (O9810)",
                   "the plane's turn of 30 degrees takes its lead-in along Y off the machine's axes"},
                  {5, 1, 2, "Contour (O9810)",
                   "the plane's turn of 60 degrees takes its lead-in along Y off the machine's axes"},
                  mill_frames::mirrored(0, 1, "Point One Axis (O9811)"),
                  mill_frames::mirrored(1, 1, "Angled surface point (O9821)"),
                  mill_frames::mirrored(1, 2, "Contour (O9810)")};
    mill_frames::expect_frames(c, folder);
}

// The Renishaw probe calibrations turn their positions; the tool setter cycles probe in no plane and post alike in
// every frame, the single factor too.
TEST_F(RenishawCyclesInFrames, TheCalibrationExample)
{
    // Two probe calibrations (P9801 with K1 and with K2) have a place in the plane; the two tool
    // setter cycles (P9857 and P9858) have none. So only the first two can turn, and only they
    // appear among the messages.
    mill_frames::mill_case c{"renishaw_calibration.json"};
    // P9801 names neither X nor Y, so a calibration's place is in the P9810 line before it, and
    // the P9801 line is the same in each frame that posts it. K1 takes Z0 and T20 straight after
    // the approach; K2 first goes down to Z-5 and takes D25, and its result is stored from #500.
    // From P9857 to the end no line holds a position. The tests EQ 0 and NE 0 on #148 exclude each
    // other, and both ways end at L2.
    c.base =
        "T20 M6\n"
        "G0 X60. Y15. Z10.\n"
        "G65 P9832\n"
        "G65 P9810 X60. Y15. Z10. F2000.\n"
        "G65 P9801 B6. K1. Z0. T20.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n"
        "G0 X150. Y50. Z10.\n"
        "G65 P9832\n"
        "G65 P9810 X150. Y50. Z10. F2000.\n"
        "G65 P9810 Z-5.\n"
        "G65 P9801 B6. K2. D25.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n"
        "#6.. = #500 (ACTUAL: RADIUS X-AXIS)\n"
        "G65 P9857 B3. D50. H0.1 T1.\n"
        "G65 P9858 H0.2 T1.\n"
        "IF [#148 EQ 0] GOTO L0\n"
        "IF [#148 NE 0] GOTO L1\n"
        "NL0 (TOOL WITHIN TOLERANCE)\n"
        "GOTO L2\n"
        "NL1 (TOOL OUTSIDE TOLERANCE)\n"
        "M00\n"
        "GOTO L2\n"
        "NL2 (CONTINUE)\n";
    // Each turn replaces two approaches and nothing else. (150, 50) at 60 gives X 75 - 43.3013 =
    // 31.6987 and Y 129.9038 + 25 = 154.9038. The X -1 list empties both calibrations, the second
    // with its #500 line, and stops there: the tool setter part is still expected after the two G0
    // lines. It is the only part with labels, so they stay L0 to L2 whether or not the
    // calibrations post.
    c.changes = {
        // 90
        {
            {"G65 P9810 X60. Y15. Z10. F2000.\n",
             "G65 P9810 X-15. Y60. Z10. F2000.\n"},
            {"G65 P9810 X150. Y50. Z10. F2000.\n",
             "G65 P9810 X-50. Y150. Z10. F2000.\n"},
        },
        // 180
        {
            {"G65 P9810 X60. Y15. Z10. F2000.\n",
             "G65 P9810 X-60. Y-15. Z10. F2000.\n"},
            {"G65 P9810 X150. Y50. Z10. F2000.\n",
             "G65 P9810 X-150. Y-50. Z10. F2000.\n"},
        },
        // -90
        {
            {"G65 P9810 X60. Y15. Z10. F2000.\n",
             "G65 P9810 X15. Y-60. Z10. F2000.\n"},
            {"G65 P9810 X150. Y50. Z10. F2000.\n",
             "G65 P9810 X50. Y-150. Z10. F2000.\n"},
        },
        // 30
        {
            {"G65 P9810 X60. Y15. Z10. F2000.\n",
             "G65 P9810 X44.4615 Y42.9904 Z10. F2000.\n"},
            {"G65 P9810 X150. Y50. Z10. F2000.\n",
             "G65 P9810 X104.9038 Y118.3013 Z10. F2000.\n"},
        },
        // 60
        {
            {"G65 P9810 X60. Y15. Z10. F2000.\n",
             "G65 P9810 X17.0096 Y59.4615 Z10. F2000.\n"},
            {"G65 P9810 X150. Y50. Z10. F2000.\n",
             "G65 P9810 X31.6987 Y154.9038 Z10. F2000.\n"},
        },
        // X -1
        {
            {"G65 P9832\n"
             "G65 P9810 X60. Y15. Z10. F2000.\n"
             "G65 P9801 B6. K1. Z0. T20.\n"
             "G65 P9810 Z10.\n"
             "G65 P9833\n",
             ""},
            {"G65 P9832\n"
             "G65 P9810 X150. Y50. Z10. F2000.\n"
             "G65 P9810 Z-5.\n"
             "G65 P9801 B6. K2. D25.\n"
             "G65 P9810 Z10.\n"
             "G65 P9833\n"
             "#6.. = #500 (ACTUAL: RADIUS X-AXIS)\n",
             ""},
        },
    };
    // Nothing is refused in the turned frames, and the tool setter cycles have no entry even for X
    // -1. The titles are given as the program writes them, which differs between the two:
    // "(O9801K=1)" has no blank before the K and "(O9801 K=2)" has one, so copy a title rather
    // than retype it.
    c.messages = {mill_frames::box(),
                  mill_frames::box(),
                  mill_frames::mirrored(0, 1, "Calibrating the probe's length (O9801K=1)"),
                  mill_frames::mirrored(0, 2, "Calibrating the stylus X and Y offsets inside (O9801 K=2)")};
    mill_frames::expect_frames(c, folder);
}

// The datum point along X from the minus side with its setpoint 0.5 and the boss datum with its setpoints (2, 1): at
// 30 and 60 the point measures at the angle with its setpoint along the measured line, the setpoints turn as one
// displacement.
TEST_F(RenishawCyclesInFrames, ThePointAndBossWithSetpoints)
{
    // Both features of the example are edited before posting. The entry for "1" sets the touch's
    // axis, direction and height, which moves it from Z to X, and adds a setpoint. The entry for
    // "2" names another cycle, so the bore about (90, 30) is measured as a boss. A setpoint is
    // named twice, with its value and again in the list behind the values; the other values are
    // named once.
    mill_frames::mill_case c{"probing_mill.json",
                             {{2, "1", "", {{"meas_axis_3d", 1.0}, {"meas_direction", 1.0}, {"meas_height", -5.0}, {"datum_setpoint", 0.5}}, {"datum_setpoint"}},
                               {2, "2", "renishaw_diameter_outside_datum", {{"datum_setpoint_x", 2.0}, {"datum_setpoint_y", 1.0}}, {"datum_setpoint_x", "datum_setpoint_y"}}}};
    // The point now starts at X53, 7 short of the face at X60, and touches in the plus direction.
    // Each setpoint follows its measurement as an increment to the work offset: G91, G10 L2 P1,
    // then G90. Without that G90 the next G0 would be read as an incremental move. The boss line
    // carries its depth Z-13 itself, where the unedited bore has a separate P9810 move down, and
    // only the #6.. line follows it, without branches.
    c.base =
        "T20 M6\n"
        "G0 X53. Y15. Z10.\n"
        "G65 P9832\n"
        "G65 P9810 X53. Y15. Z10. F2000.\n"
        "G65 P9810 Z-8.\n"
        "G65 P9811 X60. S1.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n"
        "G91 G10 L2 P1 X0.5\n"
        "G90\n"
        "G0 X90. Y30. Z10.\n"
        "G65 P9832\n"
        "G65 P9810 X90. Y30. Z10. F2000.\n"
        "G65 P9814 D20. Z-13. R0. S1.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n"
        "G91 G10 L2 P1 X2. Y1.\n"
        "G90\n"
        "#6.. = #138 (ACTUAL: DIAMETER)\n";
    // A setpoint is a displacement, so it turns about nothing: (0.5, 0) at 30 gives (0.433, 0.25),
    // and (2, 1) gives 1.7321 - 0.5 = 1.2321 and 1 + 0.866 = 1.866. A word that turns to zero is
    // left out, so X0.5 at 90 is Y0.5 alone. The touch points in direction 0, hence A30 and A60,
    // with D7 from 60 - 53. For X -1 each shift goes out with its measurement, since alone it
    // would move the datum without a touch.
    c.changes = {
        // 90
        {
            {"G65 P9810 X53. Y15. Z10. F2000.\n",
             "G65 P9810 X-15. Y53. Z10. F2000.\n"},
            {"G65 P9811 X60. S1.\n",
             "G65 P9811 Y60. S1.\n"},
            {"G91 G10 L2 P1 X0.5\n",
             "G91 G10 L2 P1 Y0.5\n"},
            {"G65 P9810 X90. Y30. Z10. F2000.\n",
             "G65 P9810 X-30. Y90. Z10. F2000.\n"},
            {"G91 G10 L2 P1 X2. Y1.\n",
             "G91 G10 L2 P1 X-1. Y2.\n"},
        },
        // 180
        {
            {"G65 P9810 X53. Y15. Z10. F2000.\n",
             "G65 P9810 X-53. Y-15. Z10. F2000.\n"},
            {"G65 P9811 X60. S1.\n",
             "G65 P9811 X-60. S1.\n"},
            {"G91 G10 L2 P1 X0.5\n",
             "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9810 X90. Y30. Z10. F2000.\n",
             "G65 P9810 X-90. Y-30. Z10. F2000.\n"},
            {"G91 G10 L2 P1 X2. Y1.\n",
             "G91 G10 L2 P1 X-2. Y-1.\n"},
        },
        // -90
        {
            {"G65 P9810 X53. Y15. Z10. F2000.\n",
             "G65 P9810 X15. Y-53. Z10. F2000.\n"},
            {"G65 P9811 X60. S1.\n",
             "G65 P9811 Y-60. S1.\n"},
            {"G91 G10 L2 P1 X0.5\n",
             "G91 G10 L2 P1 Y-0.5\n"},
            {"G65 P9810 X90. Y30. Z10. F2000.\n",
             "G65 P9810 X30. Y-90. Z10. F2000.\n"},
            {"G91 G10 L2 P1 X2. Y1.\n",
             "G91 G10 L2 P1 X1. Y-2.\n"},
        },
        // 30
        {
            {"G65 P9810 X53. Y15. Z10. F2000.\n",
             "G65 P9810 X38.3993 Y39.4904 Z10. F2000.\n"},
            {"G65 P9811 X60. S1.\n",
             "G65 P9821 A30. D7. S1.\n"},
            {"G91 G10 L2 P1 X0.5\n",
             "G91 G10 L2 P1 X0.433 Y0.25\n"},
            {"G65 P9810 X90. Y30. Z10. F2000.\n",
             "G65 P9810 X62.9423 Y70.9808 Z10. F2000.\n"},
            {"G91 G10 L2 P1 X2. Y1.\n",
             "G91 G10 L2 P1 X1.2321 Y1.866\n"},
        },
        // 60
        {
            {"G65 P9810 X53. Y15. Z10. F2000.\n",
             "G65 P9810 X13.5096 Y53.3993 Z10. F2000.\n"},
            {"G65 P9811 X60. S1.\n",
             "G65 P9821 A60. D7. S1.\n"},
            {"G91 G10 L2 P1 X0.5\n",
             "G91 G10 L2 P1 X0.25 Y0.433\n"},
            {"G65 P9810 X90. Y30. Z10. F2000.\n",
             "G65 P9810 X19.0192 Y92.9423 Z10. F2000.\n"},
            {"G91 G10 L2 P1 X2. Y1.\n",
             "G91 G10 L2 P1 X0.134 Y2.2321\n"},
        },
        // X -1
        {
            {"G65 P9832\n"
             "G65 P9810 X53. Y15. Z10. F2000.\n"
             "G65 P9810 Z-8.\n"
             "G65 P9811 X60. S1.\n"
             "G65 P9810 Z10.\n"
             "G65 P9833\n"
             "G91 G10 L2 P1 X0.5\n"
             "G90\n",
             ""},
            {"G65 P9832\n"
             "G65 P9810 X90. Y30. Z10. F2000.\n"
             "G65 P9814 D20. Z-13. R0. S1.\n"
             "G65 P9810 Z10.\n"
             "G65 P9833\n"
             "G91 G10 L2 P1 X2. Y1.\n"
             "G90\n"
             "#6.. = #138 (ACTUAL: DIAMETER)\n",
             ""},
        },
    };
    // Four box() entries here, two for each of the frames 30 and 60, against one for each in the
    // unedited example. The second title now says Outside where that test has Inside: the edit
    // swapped the cycle, and both share the macro number O9814, so the title is what shows that
    // the edit took effect.
    c.messages = {mill_frames::box(),
                  mill_frames::box(),
                  mill_frames::box(),
                  mill_frames::box(),
                  mill_frames::mirrored(0, 1, "Point One Axis (O9811)"),
                  mill_frames::mirrored(0, 2, "Diameter Outside 4-Points (O9814)")};
    mill_frames::expect_frames(c, folder);
}

// The width inside with its setpoint 1, the rectangle pocket with its setpoints (2, 1), the corner with its setpoint 3
// along X and the PCD with its first angle (0) switched on: the angle turns with the frame.
TEST_F(RenishawCyclesInFrames, TheFeaturesWithTheirSetpoints)
{
    // The entries name features by their numbers in the unedited document. The one for "3" changes
    // no value and only sets its last field; the 5-point rectangle is then absent from the base.
    // The corner and the PCD are therefore still "5" and "6" here, although the messages below
    // count them as 4 and 5.
    mill_frames::mill_case c{"renishaw_features.json",
                             {{2, "1", "renishaw_width_inside_datum", {{"datum_setpoint", 1.0}}, {"datum_setpoint"}},
                               {2, "2", "", {{"datum_setpoint_x", 2.0}, {"datum_setpoint_y", 1.0}}, {"datum_setpoint_x", "datum_setpoint_y"}},
                               {2, "3", "", {}, {}, true},
                               {2, "5", "", {{"datum_setpoint_x", 3.0}}, {"datum_setpoint_x"}},
                               {2, "6", "", {{"angle_1st", 30.0}}, {"angle_1st"}}}};
    // Against the unedited example, the width is measured inside, with R-7 in place of R7, and the
    // pocket is followed directly by the boss. Three features gain an offset shift between G91 and
    // G90: the width X1, the pocket X2 Y1, the corner X3. The boss and the PCD shift nothing. The
    // PCD line now has A0 where the unedited one has no A word. The three shifts have different
    // values, so each of these lines stands in the base once and a pair can name it alone.
    c.base =
        "T20 M6\n"
        "G0 X120. Y30. Z10.\n"
        "G65 P9832\n"
        "G65 P9810 X120. Y30. Z10. F2000.\n"
        "G65 P9812 X20. Z-8. R-7. S1.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n"
        "G91 G10 L2 P1 X1.\n"
        "G90\n"
        "G0 X40. Y70. Z10.\n"
        "G65 P9832\n"
        "G65 P9810 X40. Y70. Z10. F2000.\n"
        "G65 P9810 Z-11.\n"
        "G65 P9812 X40. S1.\n"
        "G65 P9810 X#135\n"
        "G65 P9812 Y20. S1.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n"
        "G91 G10 L2 P1 X2. Y1.\n"
        "G90\n"
        "G0 X60. Y110. Z10.\n"
        "G65 P9832\n"
        "G65 P9810 X60. Y110. Z10. F2000.\n"
        "G65 P9823 A18. B90. C162. D30. Z-9. R7.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n"
        "G0 X143. Y53. Z10.\n"
        "G65 P9832\n"
        "G65 P9810 X143. Y53. Z10. F2000.\n"
        "G65 P9810 Z-6.\n"
        "G65 P9816 X150. Y60. I30. J30. S1.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n"
        "G91 G10 L2 P1 X3.\n"
        "G90\n"
        "G0 X100. Y140. Z10.\n"
        "G65 P9832\n"
        "G65 P9810 X100. Y140. Z10. F2000.\n"
        "G65 P9819 C60. D10. K-8. A0. B4. H0.05\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n"
        "#6.. = #137 (ACTUAL: PCD)\n"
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
        "NL3 (CONTINUE)\n";
    // In this test refused_1 is the pocket, not the 5-point rectangle as in the test of the
    // unedited features. The block runs on past P9833 to the shift X2. Y1. and its G90, so that a
    // refused pocket leaves no shift behind; at 30 and 60 the width and the corner keep theirs.
    const std::string refused_1 =
        "G65 P9832\n"
        "G65 P9810 X40. Y70. Z10. F2000.\n"
        "G65 P9810 Z-11.\n"
        "G65 P9812 X40. S1.\n"
        "G65 P9810 X#135\n"
        "G65 P9812 Y20. S1.\n"
        "G65 P9810 Z10.\n"
        "G65 P9833\n"
        "G91 G10 L2 P1 X2. Y1.\n"
        "G90\n";
    // The shifts turn apart from the positions: the corner's (3, 0) at 30 is X 2.5981 and Y 1.5,
    // and at 60 the two trade places. At 90 the pocket's (2, 1) becomes (-1, 2) while its sides
    // trade as well, so two pairs cover one feature. The width keeps R-7 in each turn, under P9822
    // too. The PCD's A is 0 plus the turn, so its turned lines equal those of the unedited
    // example; only the text they replace differs, by the A0.
    c.changes = {
        // 90
        {
            {"G65 P9810 X120. Y30. Z10. F2000.\n"
             "G65 P9812 X20. Z-8. R-7. S1.\n",
             "G65 P9810 X-30. Y120. Z10. F2000.\n"
             "G65 P9812 Y20. Z-8. R-7. S1.\n"},
            {"G91 G10 L2 P1 X1.\n",
             "G91 G10 L2 P1 Y1.\n"},
            {"G65 P9810 X40. Y70. Z10. F2000.\n",
             "G65 P9810 X-70. Y40. Z10. F2000.\n"},
            {"G65 P9812 X40. S1.\n"
             "G65 P9810 X#135\n"
             "G65 P9812 Y20. S1.\n",
             "G65 P9812 Y40. S1.\n"
             "G65 P9810 Y#136\n"
             "G65 P9812 X20. S1.\n"},
            {"G91 G10 L2 P1 X2. Y1.\n",
             "G91 G10 L2 P1 X-1. Y2.\n"},
            {"G65 P9810 X60. Y110. Z10. F2000.\n"
             "G65 P9823 A18. B90. C162. D30. Z-9. R7.\n",
             "G65 P9810 X-110. Y60. Z10. F2000.\n"
             "G65 P9823 A108. B180. C-108. D30. Z-9. R7.\n"},
            {"G65 P9810 X143. Y53. Z10. F2000.\n",
             "G65 P9810 X-53. Y143. Z10. F2000.\n"},
            {"G65 P9816 X150. Y60. I30. J30. S1.\n",
             "G65 P9816 X-60. Y150. I30. J30. S1.\n"},
            {"G91 G10 L2 P1 X3.\n",
             "G91 G10 L2 P1 Y3.\n"},
            {"G65 P9810 X100. Y140. Z10. F2000.\n"
             "G65 P9819 C60. D10. K-8. A0. B4. H0.05\n",
             "G65 P9810 X-140. Y100. Z10. F2000.\n"
             "G65 P9819 C60. D10. K-8. A90. B4. H0.05\n"},
        },
        // 180
        {
            {"G65 P9810 X120. Y30. Z10. F2000.\n",
             "G65 P9810 X-120. Y-30. Z10. F2000.\n"},
            {"G91 G10 L2 P1 X1.\n",
             "G91 G10 L2 P1 X-1.\n"},
            {"G65 P9810 X40. Y70. Z10. F2000.\n",
             "G65 P9810 X-40. Y-70. Z10. F2000.\n"},
            {"G91 G10 L2 P1 X2. Y1.\n",
             "G91 G10 L2 P1 X-2. Y-1.\n"},
            {"G65 P9810 X60. Y110. Z10. F2000.\n"
             "G65 P9823 A18. B90. C162. D30. Z-9. R7.\n",
             "G65 P9810 X-60. Y-110. Z10. F2000.\n"
             "G65 P9823 A-162. B-90. C-18. D30. Z-9. R7.\n"},
            {"G65 P9810 X143. Y53. Z10. F2000.\n",
             "G65 P9810 X-143. Y-53. Z10. F2000.\n"},
            {"G65 P9816 X150. Y60. I30. J30. S1.\n",
             "G65 P9816 X-150. Y-60. I30. J30. S1.\n"},
            {"G91 G10 L2 P1 X3.\n",
             "G91 G10 L2 P1 X-3.\n"},
            {"G65 P9810 X100. Y140. Z10. F2000.\n"
             "G65 P9819 C60. D10. K-8. A0. B4. H0.05\n",
             "G65 P9810 X-100. Y-140. Z10. F2000.\n"
             "G65 P9819 C60. D10. K-8. A180. B4. H0.05\n"},
        },
        // -90
        {
            {"G65 P9810 X120. Y30. Z10. F2000.\n"
             "G65 P9812 X20. Z-8. R-7. S1.\n",
             "G65 P9810 X30. Y-120. Z10. F2000.\n"
             "G65 P9812 Y20. Z-8. R-7. S1.\n"},
            {"G91 G10 L2 P1 X1.\n",
             "G91 G10 L2 P1 Y-1.\n"},
            {"G65 P9810 X40. Y70. Z10. F2000.\n",
             "G65 P9810 X70. Y-40. Z10. F2000.\n"},
            {"G65 P9812 X40. S1.\n"
             "G65 P9810 X#135\n"
             "G65 P9812 Y20. S1.\n",
             "G65 P9812 Y40. S1.\n"
             "G65 P9810 Y#136\n"
             "G65 P9812 X20. S1.\n"},
            {"G91 G10 L2 P1 X2. Y1.\n",
             "G91 G10 L2 P1 X1. Y-2.\n"},
            {"G65 P9810 X60. Y110. Z10. F2000.\n"
             "G65 P9823 A18. B90. C162. D30. Z-9. R7.\n",
             "G65 P9810 X110. Y-60. Z10. F2000.\n"
             "G65 P9823 A-72. B0. C72. D30. Z-9. R7.\n"},
            {"G65 P9810 X143. Y53. Z10. F2000.\n",
             "G65 P9810 X53. Y-143. Z10. F2000.\n"},
            {"G65 P9816 X150. Y60. I30. J30. S1.\n",
             "G65 P9816 X60. Y-150. I30. J30. S1.\n"},
            {"G91 G10 L2 P1 X3.\n",
             "G91 G10 L2 P1 Y-3.\n"},
            {"G65 P9810 X100. Y140. Z10. F2000.\n"
             "G65 P9819 C60. D10. K-8. A0. B4. H0.05\n",
             "G65 P9810 X140. Y-100. Z10. F2000.\n"
             "G65 P9819 C60. D10. K-8. A-90. B4. H0.05\n"},
        },
        // 30
        {
            {"G65 P9810 X120. Y30. Z10. F2000.\n"
             "G65 P9812 X20. Z-8. R-7. S1.\n",
             "G65 P9810 X88.923 Y85.9808 Z10. F2000.\n"
             "G65 P9822 A30. D20. Z-8. R-7. S1.\n"},
            {"G91 G10 L2 P1 X1.\n",
             "G91 G10 L2 P1 X0.866 Y0.5\n"},
            {refused_1, ""},
            {"G65 P9810 X60. Y110. Z10. F2000.\n"
             "G65 P9823 A18. B90. C162. D30. Z-9. R7.\n",
             "G65 P9810 X-3.0385 Y125.2628 Z10. F2000.\n"
             "G65 P9823 A48. B120. C-168. D30. Z-9. R7.\n"},
            {"G65 P9810 X143. Y53. Z10. F2000.\n",
             "G65 P9810 X92.9038 Y119.9615 Z10. F2000.\n"},
            {"G65 P9816 X150. Y60. I30. J30. S1.\n",
             "G65 P9816 X99.9038 Y126.9615 I30. J30. S1.\n"},
            {"G91 G10 L2 P1 X3.\n",
             "G91 G10 L2 P1 X2.5981 Y1.5\n"},
            {"G65 P9810 X100. Y140. Z10. F2000.\n"
             "G65 P9819 C60. D10. K-8. A0. B4. H0.05\n",
             "G65 P9810 X16.6025 Y171.2436 Z10. F2000.\n"
             "G65 P9819 C60. D10. K-8. A30. B4. H0.05\n"},
        },
        // 60
        {
            {"G65 P9810 X120. Y30. Z10. F2000.\n"
             "G65 P9812 X20. Z-8. R-7. S1.\n",
             "G65 P9810 X34.0192 Y118.923 Z10. F2000.\n"
             "G65 P9822 A60. D20. Z-8. R-7. S1.\n"},
            {"G91 G10 L2 P1 X1.\n",
             "G91 G10 L2 P1 X0.5 Y0.866\n"},
            {refused_1, ""},
            {"G65 P9810 X60. Y110. Z10. F2000.\n"
             "G65 P9823 A18. B90. C162. D30. Z-9. R7.\n",
             "G65 P9810 X-65.2628 Y106.9615 Z10. F2000.\n"
             "G65 P9823 A78. B150. C-138. D30. Z-9. R7.\n"},
            {"G65 P9810 X143. Y53. Z10. F2000.\n",
             "G65 P9810 X30.0385 Y152.9038 Z10. F2000.\n"},
            {"G65 P9816 X150. Y60. I30. J30. S1.\n",
             "G65 P9816 X23.0385 Y159.9038 I30. J30. S1.\n"},
            {"G91 G10 L2 P1 X3.\n",
             "G91 G10 L2 P1 X1.5 Y2.5981\n"},
            {"G65 P9810 X100. Y140. Z10. F2000.\n"
             "G65 P9819 C60. D10. K-8. A0. B4. H0.05\n",
             "G65 P9810 X-71.2436 Y156.6025 Z10. F2000.\n"
             "G65 P9819 C60. D10. K-8. A60. B4. H0.05\n"},
        },
        // X -1
        {
            {"G65 P9832\n"
             "G65 P9810 X120. Y30. Z10. F2000.\n"
             "G65 P9812 X20. Z-8. R-7. S1.\n"
             "G65 P9810 Z10.\n"
             "G65 P9833\n"
             "G91 G10 L2 P1 X1.\n"
             "G90\n",
             ""},
            {refused_1, ""},
            {"G65 P9832\n"
             "G65 P9810 X60. Y110. Z10. F2000.\n"
             "G65 P9823 A18. B90. C162. D30. Z-9. R7.\n"
             "G65 P9810 Z10.\n"
             "G65 P9833\n",
             ""},
            {"G65 P9832\n"
             "G65 P9810 X143. Y53. Z10. F2000.\n"
             "G65 P9810 Z-6.\n"
             "G65 P9816 X150. Y60. I30. J30. S1.\n"
             "G65 P9810 Z10.\n"
             "G65 P9833\n"
             "G91 G10 L2 P1 X3.\n"
             "G90\n",
             ""},
            {"G65 P9832\n"
             "G65 P9810 X100. Y140. Z10. F2000.\n"
             "G65 P9819 C60. D10. K-8. A0. B4. H0.05\n"
             "G65 P9810 Z10.\n"
             "G65 P9833\n"
             "#6.. = #137 (ACTUAL: PCD)\n"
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
             "NL3 (CONTINUE)\n",
             ""},
        },
    };
    // With the 5-point rectangle gone the features close up: boss 3, corner 4 and PCD 5. Its
    // refusals go too, so 90 and -90 have no entry at all. The pocket is the one refusal left at
    // 30 and at 60, with one box() before it and two after it in each of these frames, as many as
    // in the unedited example. The first title reads Width Inside, under the same O9812 as Width
    // Outside.
    c.messages = {mill_frames::box(),
                  {4, 0, 2, "Rectangle Inside (O9812)",
                    "the plane's turn of 30 degrees takes its sides off the machine's axes"},
                  mill_frames::box(),
                  mill_frames::box(),
                  mill_frames::box(),
                  {5, 0, 2, "Rectangle Inside (O9812)",
                    "the plane's turn of 60 degrees takes its sides off the machine's axes"},
                  mill_frames::box(),
                  mill_frames::box(),
                  mill_frames::mirrored(0, 1, "Width Inside (O9812)"),
                  mill_frames::mirrored(0, 2, "Rectangle Inside (O9812)"),
                  mill_frames::mirrored(0, 3, "Diameter Outside 3-Points (O9823)"),
                  mill_frames::mirrored(0, 4, "Corner Outside (O9816)"),
                  mill_frames::mirrored(0, 5, "PCD Bore (O9819)")};
    mill_frames::expect_frames(c, folder);
}

}  // namespace renishaw_cycles_in_frames_test
