// torvane-host post on the bundled Renishaw lathe examples, through the production add-in: the
// posts name a Fanuc and a Siemens ("Y-Axis - HMI") lathe control with the Renishaw lathe macro
// package and pin the formats "1 0", "1.4", "1.4", "1.4", "1.8", so whole numbers print with a
// point.
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace renishaw_lathe_examples_test {

namespace fs = std::filesystem;

using host_run::host_output;

class RenishawLatheExamples : public host_run::folder_test {
protected:
    host_output post(const char* example, const std::string& options = "") const
    {
        return host_run::run_captured(std::string(torvane_test::bin_dir()) + "/torvane-host post '" +
                                          (fs::path(torvane_test::source_dir()) / "examples" / example).string() + "' " +
                                          options,
                                      folder);
    }
};

// One operation with the probe of radius 3 and the transitioning feed 2000, each cycle with the
// clearance height 20 (C). The Fanuc control takes positions at the probe's tip, so the host's
// rapid to each circle's centre lies at C + r - r = 20. Probe on and off are 9832/9833
// horizontally and 9632/9633 vertically; the approach and retract are the protected moves
// 9810 (horizontal: X = x, Y = y, Z = C) and 9610 (vertical: X = C, Y = -y, Z = x).
// - the horizontal inspection bore of diameter 20 about (20, 10, -5), its safety distance off:
//   a second approach down to the level Z = -5 - r = -8, the call with only D20. and the
//   dimension tolerance H0.05 (no level, no R), the retract to Z20., probe off, the branch over
//   the size error #143 with the zone 0.1 (above it Scrap stops, below it re-machining jumps
//   to the program end), then the ticked "diameter_actual" (#600) assigned from #138;
// - the vertical datum boss of diameter 30 about (60, 10, -3), safety distance 2 on G54 (S1.):
//   the call with the level X = -3 - r = -6 and R = +2, the retract to X20., probe off, then the
//   shift of G54 by the setpoint X0.5;
// - the horizontal inspection 3-point boss of diameter 30 about (60, 50, -3), safety distance
//   2, feature-to-feature mode 1: the bare 9834 call before probe on (the boss before it does
//   not measure relative to another), the call with the angles A0. B120. C-120., the level
//   Z-6. and R2., and after probe off the 9834 call with the distance from the boss,
//   X = 60 - 60 and Y = 50 - 10;
// - the vertical C-axis alignment on the face line from (80, -5, -2) to (80, 5, -2): the host's
//   rapid to its middle, the approach X = C, Y = -(y1 + y2) / 2, Z = x1, the call 9618 with the
//   width Y10. between the two Y positions, the position X = -2 - r and G54 (S1.), the retract
//   to X20.;
// - the horizontal datum point at (90, 20, -1) touched along X from the plus side (the default
//   direction) with the safety distance 2, so s = 2 + r = 5: the start X = 90 + s, down to the
//   level -1 - r, the call 9811 with the point's X90. and S1., the retract, then the shift of
//   G54 by the setpoint X0.5;
// - the horizontal inspection point at angle at (100, 40, -1) with the offset 30 from X, the
//   negative direction (the default): L = 30 + 180, folded to -150, the start
//   (100 - 5 cos L, 40 - 5 sin L) = (104.3301, 42.5), down to the level -1 + s = 4, the call
//   9821 with A-150. and D5.
std::string fanuc_program(bool numbered)
{
    const auto n = [&](int number) { return numbered ? "N" + std::to_string(number) + " " : std::string(); };
    return "%\n(renishaw_lathe_fanuc)\n(VAR diameter_actual = #600 \"Actual: Diameter\")\nT20 M6\n"
           "G0 X20. Y10. Z20.\n" +
           n(1) + "G65 P9832\n" + n(2) + "G65 P9810 X20. Y10. Z20. F2000.\n" + n(3) + "G65 P9810 Z-8. F2000.\n" +
           n(4) + "G65 P9814 D20. H0.05\n" + n(5) + "G65 P9810 Z20. F2000.\n" + n(6) + "G65 P9833\n" + n(7) +
           "IF [#143 GT 0.1] GOTO 1999000\n" + n(8) + "IF [#143 LT -0.1] GOTO 1999001\n" + n(9) +
           "GOTO 1999002\n" + "N1999000 (SCRAP)\n" + n(10) + "M00\n" + n(11) + "GOTO 1999003\n" +
           "N1999001 (RE-MACHINING)\n" + n(12) + "GOTO 1999999 (END LABEL)\n" + "N1999002 (WITHIN TOLERANCE)\n" +
           n(13) + "GOTO 1999003\n" + "N1999003 (CONTINUE)\n" + n(14) + "#600 = #138 (ACTUAL: DIAMETER)\n" +
           "G0 X60. Y10. Z20.\n" + n(15) + "G65 P9632\n" + n(16) + "G65 P9610 X20. Y-10. Z60. F2000.\n" + n(17) +
           "G65 P9614 D30. X-6. R2. S1.\n" + n(18) + "G65 P9610 X20. F2000.\n" + n(19) + "G65 P9633\n" + n(20) +
           "G91 G10 L2 P1 X0.5\n" + n(21) + "G90\n" + "G0 X60. Y50. Z20.\n" + n(22) + "G65 P9834\n" + n(23) +
           "G65 P9832\n" + n(24) + "G65 P9810 X60. Y50. Z20. F2000.\n" + n(25) +
           "G65 P9823 A0. B120. C-120. D30. Z-6. R2.\n" + n(26) + "G65 P9810 Z20. F2000.\n" + n(27) +
           "G65 P9833\n" + n(28) + "G65 P9834 X0. Y40.\n" + "G0 X80. Y0. Z20.\n" + n(29) + "G65 P9632\n" +
           n(30) + "G65 P9610 X20. Y0. Z80. F2000.\n" + n(31) + "G65 P9618 Y10. X-5. S1.\n" + n(32) +
           "G65 P9610 X20. F2000.\n" + n(33) + "G65 P9633\n" + "G0 X95. Y20. Z20.\n" + n(34) + "G65 P9832\n" +
           n(35) + "G65 P9810 X95. Y20. Z20. F2000.\n" + n(36) + "G65 P9810 Z-4. F2000.\n" + n(37) +
           "G65 P9811 X90. S1.\n" + n(38) + "G65 P9810 Z20. F2000.\n" + n(39) + "G65 P9833\n" + n(40) +
           "G91 G10 L2 P1 X0.5\n" + n(41) + "G90\n" + "G0 X104.3301 Y42.5 Z20.\n" + n(42) + "G65 P9832\n" +
           n(43) + "G65 P9810 X104.3301 Y42.5 Z20. F2000.\n" + n(44) + "G65 P9810 Z4. F2000.\n" + n(45) +
           "G65 P9821 A-150. D5.\n" + n(46) + "G65 P9810 Z20. F2000.\n" + n(47) + "G65 P9833\n" +
           " N1999999 (END LABEL)\n" + "M30\n%\n";
}

TEST_F(RenishawLatheExamples, TheFanucProgramIsTheSameOnEveryPosting)
{
    const host_output first = post("renishaw_lathe_fanuc.json");
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.out, fanuc_program(true));
    EXPECT_EQ(post("renishaw_lathe_fanuc.json").out, first.out);
    EXPECT_EQ(post("renishaw_lathe_fanuc.json", "--no-sequence-numbers").out, fanuc_program(false));
}

// The Siemens control takes positions at the probe's centre: the host's rapid lies at
// C + r = 23. Every block is an RSP_ call with its bracketed list; the protected moves list X,
// Y, Z, an empty place, F and an empty place. Both cycles are horizontal inspection bores of
// diameter 20 about (20, 10, -5):
// - the four-point one, its safety distance off, with the dimension tolerance 0.05: the second
//   approach to Z-8., then the fifteen places D, level, J, E, F, H, M, Q, R, S, T, (empty), U, V,
//   W with only D and H;
// - the 3-point one with the safety distance 2: the eighteen places A, B, C, D, level, J, E, F,
//   H, M, Q, R, S, T, (empty), U, V, W with the angles, D, the level -8. and R -2.
TEST_F(RenishawLatheExamples, TheSiemensHmiProgramListsThePlaces)
{
    const host_output result = post("renishaw_lathe_siemens_hmi.json");
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "%\n(renishaw_lathe_siemens_hmi)\nT20 M6\n"
                          "G0 X20. Y10. Z23.\n"
                          "N1 RSP_9832\n"
                          "N2 RSP_9810(20.,10.,20.,,2000.,)\n"
                          "N3 RSP_9810(,,-8.,,2000.,)\n"
                          "N4 RSP_9814(20.,,,,,0.05,,,,,,,,,)\n"
                          "N5 RSP_9810(,,20.,,2000.,)\n"
                          "N6 RSP_9833\n"
                          "G0 X20. Y10. Z23.\n"
                          "N7 RSP_9832\n"
                          "N8 RSP_9810(20.,10.,20.,,2000.,)\n"
                          "N9 RSP_9823(0.,120.,-120.,20.,-8.,,,,,,,-2.,,,,,,)\n"
                          "N10 RSP_9810(,,20.,,2000.,)\n"
                          "N11 RSP_9833\n"
                          "M30\n%\n");
}

}  // namespace renishaw_lathe_examples_test
