// torvane-host post on the bundled Marposs lathe example, through the production add-in: the
// post names the control "Fanuc_Marposs" (the Fanuc controller with the Marposs macro package)
// and pins the formats "1 0", "1.4", "1.4", "1.4", "1.8", so whole numbers print with a point.
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace marposs_examples_test {

namespace fs = std::filesystem;

using host_run::host_output;

class MarpossExamples : public host_run::folder_test {
protected:
    host_output post(const std::string& options = "") const
    {
        return host_run::run_captured(
            std::string(torvane_test::bin_dir()) + "/torvane-host post '" +
                (fs::path(torvane_test::source_dir()) / "examples" / "marposs_fanuc_lathe.json").string() + "' " + options,
            folder);
    }
};

// One operation with the probe of radius 3 and the transitioning feed 2000, each cycle with the
// clearance height 20, so C + r = 23:
// - the vertical datum web between the lines x = 40 and x = 60 at Z -2 (centre (50, 15, -2),
//   width 20 along Y, so measured across X), safety distance 2, setpoint 0.5 on G54: the
//   protected approach passes X = C + r, Y = -y, Z = x; the call carries the width in Z, the
//   height in X and R = S + r = 5, then W1. (records 9500 and 9504); the retract goes to
//   X = 23; after probe off the G54 shift by X0.5;
// - the horizontal inspection pocket between the lines y = 50 and y = 56 at Z -4 (centre
//   (15, 53, -4), width 6 along X, so measured across Y), its safety distance off: the approach
//   X = x, Y = y, Z = 23, down to the measuring height -4, the call with only the width Y6.,
//   the retract to Z = 23, probe off, the branch over the size error #143 with the zone 0.05
//   (Scrap stops, re-machining jumps to the program end), then the ticked "width_actual"
//   (#600) assigned from #138;
// - the horizontal inspection bore across X (variant 1) of diameter 20 about (20, 80) at Z -6,
//   its safety distance off: the host's rapid over the centre, the protected approach over the
//   centre at Z = 23, down to Z = -6, the call P9216 with D20., S3. (no I or R) and the
//   dimension tolerance U0.05, the retract, probe off, the branch over #143 with the zone 0.1
//   on the next four labels of the pool (Scrap stops, the others continue), then the ticked
//   "diameter_actual" (#601) from #138;
// - the horizontal datum boss across X and Y (variant 3) of diameter 30 about (60, 80) at
//   Z -3, safety distance 2, so R = -(S + r) = -5: the approach over the centre at Z = 23, the
//   call P9216 with D30., S1., the height I-3., R-5. and W1., then P9217 with the same words
//   but S, the retract, probe off, and the shift of G54 by the X setpoint 1;
// - the horizontal datum point (80, 20, -1) touched in X from the plus side, safety distance 2,
//   so S + r = 5: the host's rapid to the start X85. at the clearance height, then the
//   protected approach X = x + S + r, Y = y, Z = 23, down to Z = -1, the call P9102 with the
//   target X = x + r = 83 and W1., the retract to Z = 23 (no setpoint, so no shift);
// - the vertical groove calibration between the lines x = 100 and x = 110 at Z -3 (centre
//   (105, 15, -3), width 10): the rapid over the centre, the approach X = C + r, Y = y,
//   Z = x, then X = the height with Y and Z again, the call P9101 with Z = x - w / 2 = 100 and
//   the double touch S1. D10. (the safety distance is not written), the retract to X = 23.
// The measuring calls start their lines without a sequence number.
std::string program(bool numbered)
{
    const auto n = [&](int number) { return numbered ? "N" + std::to_string(number) + " " : std::string(); };
    return "%\n(marposs_fanuc_lathe)\n(VAR width_actual = #600 \"Actual: Width\")\n"
           "(VAR diameter_actual = #601 \"Actual: Diameter\")\nT20 M6\n"
           "G0 X50. Y15. Z20.\n" +
           n(1) + "G65 P9209\n" + n(2) + "G65 P9011 X23. Y-15. Z50. F2000.\n" + "G65 P9612 Z20. X-2. R5. W1.\n" +
           n(3) + "G65 P9011 X23. F2000.\n" + n(4) + "G65 P9210\n" + n(5) + "G91 G10 L2 P1 X0.5\n" + n(6) +
           "G90\n" + "G0 X15. Y53. Z20.\n" + n(7) + "G65 P9209\n" + n(8) + "G65 P9011 X15. Y53. Z23. F2000.\n" +
           n(9) + "G65 P9011 Z-4. F2000.\n" + "G65 P9812 Y6.\n" + n(10) + "G65 P9011 Z23. F2000.\n" + n(11) +
           "G65 P9210\n" + n(12) + "IF [#143 GT 0.05] GOTO 1999000\n" + n(13) + "IF [#143 LT -0.05] GOTO 1999001\n" +
           n(14) + "GOTO 1999002\n" + "N1999000 (SCRAP)\n" + n(15) + "M00\n" + n(16) + "GOTO 1999003\n" +
           "N1999001 (RE-MACHINING)\n" + n(17) + "GOTO 1999999 (END LABEL)\n" + "N1999002 (WITHIN TOLERANCE)\n" +
           n(18) + "GOTO 1999003\n" + "N1999003 (CONTINUE)\n" + n(19) + "#600 = #138 (ACTUAL: WIDTH)\n" +
           // The bore.
           "G0 X20. Y80. Z20.\n" + n(20) + "G65 P9209\n" + n(21) + "G65 P9011 X20. Y80. Z23. F2000.\n" + n(22) +
           "G65 P9011 Z-6. F2000.\n" + "G65 P9216 D20. S3. U0.05\n" + n(23) + "G65 P9011 Z23. F2000.\n" + n(24) +
           "G65 P9210\n" + n(25) + "IF [#143 GT 0.1] GOTO 1999004\n" + n(26) + "IF [#143 LT -0.1] GOTO 1999005\n" +
           n(27) + "GOTO 1999006\n" + "N1999004 (SCRAP)\n" + n(28) + "M00\n" + n(29) + "GOTO 1999007\n" +
           "N1999005 (RE-MACHINING)\n" + n(30) + "GOTO 1999007\n" + "N1999006 (WITHIN TOLERANCE)\n" + n(31) +
           "GOTO 1999007\n" + "N1999007 (CONTINUE)\n" + n(32) + "#601 = #138 (ACTUAL: DIAMETER)\n" +
           // The boss.
           "G0 X60. Y80. Z20.\n" + n(33) + "G65 P9209\n" + n(34) + "G65 P9011 X60. Y80. Z23. F2000.\n" +
           "G65 P9216 D30. S1. I-3. R-5. W1.\n" + "G65 P9217 D30. I-3. R-5. W1.\n" + n(35) +
           "G65 P9011 Z23. F2000.\n" + n(36) + "G65 P9210\n" + n(37) + "G91 G10 L2 P1 X1.\n" + n(38) + "G90\n" +
           // The point.
           "G0 X85. Y20. Z20.\n" + n(39) + "G65 P9209\n" + n(40) + "G65 P9011 X85. Y20. Z23. F2000.\n" + n(41) +
           "G65 P9011 Z-1. F2000.\n" + "G65 P9102 X83. W1.\n" + n(42) + "G65 P9011 Z23. F2000.\n" + n(43) +
           "G65 P9210\n" +
           // The calibration.
           "G0 X105. Y15. Z20.\n" + n(44) + "G65 P9209\n" + n(45) + "G65 P9011 X23. Y15. Z105. F2000.\n" + n(46) +
           "G65 P9011 X-3. Y15. Z105. F2000.\n" + "G65 P9101 Z100. S1. D10.\n" + n(47) + "G65 P9011 X23. F2000.\n" +
           n(48) + "G65 P9210\n" + " N1999999 (END LABEL)\n" + "M30\n%\n";
}

TEST_F(MarpossExamples, ThePostedProgramIsTheSameOnEveryPosting)
{
    const host_output first = post();
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.out, program(true));
    EXPECT_EQ(post().out, first.out);
    EXPECT_EQ(post("--no-sequence-numbers").out, program(false));
}

// The W word records the work offset as updated.
TEST_F(MarpossExamples, TheWorkOffsetRecordsFollowTheWWord)
{
    const host_output result = post("--records");
    ASSERT_EQ(result.exit_code, 0);
    EXPECT_NE(result.out.find("9207 output_string\nW1.\n9500 output_set_datum_updated\n1.\n"
                              "9504 output_set_work_offset_updated\n1\n9204 output_end_line\n"),
              std::string::npos);
}

}  // namespace marposs_examples_test
