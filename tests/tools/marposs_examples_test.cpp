// torvane-host post on the bundled Marposs lathe example, through the production add-in: the
// post names the control "Fanuc_Marposs" (the Fanuc controller with the Marposs macro package)
// and pins the formats "1 0", "1.4", "1.4", "1.4", "1.8", so whole numbers print with a point.
#include "host_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

using host_run::host_output;

class MarpossExamples : public host_run::folder_test {
protected:
    host_output post(const std::string& options = "") const
    {
        return host_run::run_captured(
            std::string(TORVANE_BIN_DIR) + "/torvane-host post '" +
                (fs::path(TORVANE_SOURCE_DIR) / "examples" / "marposs_fanuc_lathe.json").string() + "' " + options,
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
// - the horizontal datum point (80, 20, -1) touched in X from the plus side, safety distance 2,
//   so S + r = 5: the host's rapid to the start X85. at the clearance height, then the
//   protected approach X = x + S + r, Y = y, Z = 23, down to Z = -1, the call P9102 with the
//   target X = x + r = 83 and W1., the retract to Z = 23 (no setpoint, so no shift).
// The measuring calls start their lines without a sequence number.
std::string program(bool numbered)
{
    const auto n = [&](int number) { return numbered ? "N" + std::to_string(number) + " " : std::string(); };
    return "%\n(marposs_fanuc_lathe)\n(VAR width_actual = #600 \"Actual: Width\")\nT20 M6\n"
           "G0 X50. Y15. Z20.\n" +
           n(1) + "G65 P9209\n" + n(2) + "G65 P9011 X23. Y-15. Z50. F2000.\n" + "G65 P9612 Z20. X-2. R5. W1.\n" +
           n(3) + "G65 P9011 X23. F2000.\n" + n(4) + "G65 P9210\n" + n(5) + "G91 G10 L2 P1 X0.5\n" + n(6) +
           "G90\n" + "G0 X15. Y53. Z20.\n" + n(7) + "G65 P9209\n" + n(8) + "G65 P9011 X15. Y53. Z23. F2000.\n" +
           n(9) + "G65 P9011 Z-4. F2000.\n" + "G65 P9812 Y6.\n" + n(10) + "G65 P9011 Z23. F2000.\n" + n(11) +
           "G65 P9210\n" + n(12) + "IF [#143 GT 0.05] GOTO 1999000\n" + n(13) + "IF [#143 LT -0.05] GOTO 1999001\n" +
           n(14) + "GOTO 1999002\n" + "N1999000 (SCRAP)\n" + n(15) + "M00\n" + n(16) + "GOTO 1999003\n" +
           "N1999001 (RE-MACHINING)\n" + n(17) + "GOTO 1999999 (END LABEL)\n" + "N1999002 (WITHIN TOLERANCE)\n" +
           n(18) + "GOTO 1999003\n" + "N1999003 (CONTINUE)\n" + n(19) + "#600 = #138 (ACTUAL: WIDTH)\n" +
           "G0 X85. Y20. Z20.\n" + n(20) + "G65 P9209\n" + n(21) + "G65 P9011 X85. Y20. Z23. F2000.\n" + n(22) +
           "G65 P9011 Z-1. F2000.\n" + "G65 P9102 X83. W1.\n" + n(23) + "G65 P9011 Z23. F2000.\n" + n(24) +
           "G65 P9210\n" + " N1999999 (END LABEL)\n" + "M30\n%\n";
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

}  // namespace
