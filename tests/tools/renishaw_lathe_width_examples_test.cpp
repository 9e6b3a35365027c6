// torvane-host post on the bundled Renishaw lathe width example, through the production add-in:
// the post names the control "Fanuc_Renishaw" with the sub-control "Lathe" (the Fanuc
// controller with the Renishaw lathe macro package) and pins the formats "1 0", "1.4", "1.4",
// "1.4", "1.8", so whole numbers print with a point.
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace renishaw_lathe_width_examples_test {

namespace fs = std::filesystem;

using host_run::host_output;

class RenishawLatheWidthExamples : public host_run::folder_test {
protected:
    host_output post(const std::string& options = "") const
    {
        return host_run::run_captured(
            std::string(torvane_test::bin_dir()) + "/torvane-host post '" +
                (fs::path(torvane_test::source_dir()) / "examples" / "renishaw_fanuc_lathe.json").string() + "' " + options,
            folder);
    }
};

// One operation with the probe of radius 3 and the transitioning feed 2000, each cycle with the
// clearance height C = 20; h = the measuring height - r:
// - the vertical datum web between the lines x = 40 and x = 60 at Z -2 (centre (50, 15, -2),
//   width 20 along Y, so measured across X), safety distance 2, setpoint 0.5 on the default
//   work offset 1: probe on P9632; the protected approach P9610 with X = C, Y = -y, Z = x; the
//   call P9612 with the width in Z, h = -5 in X, R = the plain safety distance 2 and S1.
//   (records 9500 and 9504); the retract to X = C; probe off P9633; the G54 shift by X0.5;
// - the horizontal inspection pocket between the lines y = 50 and y = 56 at Z -4 (centre
//   (15, 53, -4), width 6 along X, so measured across Y), its safety distance off: probe on
//   P9832; the approach P9810 with X = x, Y = y, Z = C, then down to h = -7; the call P9812
//   with only the width Y6. (no h, no R); the retract to Z = C; probe off P9833; the branch
//   over the size error #143 with the zone 0.05, the pocket's GT condition as scrap (Scrap
//   stops, re-machining jumps to the program end), then the ticked "width_actual" (#600)
//   from #138;
// - the horizontal datum outside rectangle on four lines, 40 by 30 about (100, 40) at Z -3,
//   safety distance 2, an X setpoint of 1 on work offset 2: the approach over the centre at
//   Z = C, the call P9812 across the width (X40., Z = h = -6, R2., S2.), the second call across
//   the height (Y30. and the same words), the retract, probe off and the shift of G55 by X1.
// The host's rapid before each cycle goes over the feature's centre at the clearance height.
std::string program(bool numbered)
{
    const auto n = [&](int number) { return numbered ? "N" + std::to_string(number) + " " : std::string(); };
    return "%\n(renishaw_fanuc_lathe)\n(VAR width_actual = #600 \"Actual: Width\")\nT20 M6\n"
           // The web.
           "G0 X50. Y15. Z20.\n" +
           n(1) + "G65 P9632\n" + n(2) + "G65 P9610 X20. Y-15. Z50. F2000.\n" + n(3) +
           "G65 P9612 Z20. X-5. R2. S1.\n" + n(4) + "G65 P9610 X20. F2000.\n" + n(5) + "G65 P9633\n" + n(6) +
           "G91 G10 L2 P1 X0.5\n" + n(7) + "G90\n" +
           // The pocket.
           "G0 X15. Y53. Z20.\n" + n(8) + "G65 P9832\n" + n(9) + "G65 P9810 X15. Y53. Z20. F2000.\n" + n(10) +
           "G65 P9810 Z-7. F2000.\n" + n(11) + "G65 P9812 Y6.\n" + n(12) + "G65 P9810 Z20. F2000.\n" + n(13) +
           "G65 P9833\n" + n(14) + "IF [#143 GT 0.05] GOTO 1999000\n" + n(15) +
           "IF [#143 LT -0.05] GOTO 1999001\n" + n(16) + "GOTO 1999002\n" + "N1999000 (SCRAP)\n" + n(17) + "M00\n" +
           n(18) + "GOTO 1999003\n" + "N1999001 (RE-MACHINING)\n" + n(19) + "GOTO 1999999 (END LABEL)\n" +
           "N1999002 (WITHIN TOLERANCE)\n" + n(20) + "GOTO 1999003\n" + "N1999003 (CONTINUE)\n" + n(21) +
           "#600 = #138 (ACTUAL: WIDTH)\n" +
           // The rectangle.
           "G0 X100. Y40. Z20.\n" + n(22) + "G65 P9832\n" + n(23) + "G65 P9810 X100. Y40. Z20. F2000.\n" + n(24) +
           "G65 P9812 X40. Z-6. R2. S2.\n" + n(25) + "G65 P9812 Y30. Z-6. R2. S2.\n" + n(26) +
           "G65 P9810 Z20. F2000.\n" + n(27) + "G65 P9833\n" + n(28) + "G91 G10 L2 P2 X1.\n" + n(29) + "G90\n" +
           " N1999999 (END LABEL)\n" + "M30\n%\n";
}

TEST_F(RenishawLatheWidthExamples, ThePostedProgramIsTheSameOnEveryPosting)
{
    const host_output first = post();
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.out, program(true));
    EXPECT_EQ(post().out, first.out);
    EXPECT_EQ(post("--no-sequence-numbers").out, program(false));
}

// Each S word records the work offset as updated, right after it.
TEST_F(RenishawLatheWidthExamples, TheWorkOffsetRecordsFollowEachSWord)
{
    const host_output result = post("--records");
    ASSERT_EQ(result.exit_code, 0);
    const auto marks = [](const std::string& number) {
        return "9207 output_string\nS" + number + ".\n9500 output_set_datum_updated\n" + number +
               ".\n9504 output_set_work_offset_updated\n" + number + "\n9204 output_end_line\n";
    };
    const std::string web = marks("1");
    const std::string rectangle = marks("2");
    EXPECT_NE(result.out.find(web), std::string::npos);
    const auto first = result.out.find(rectangle);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(result.out.find(rectangle, first + rectangle.size()), std::string::npos);
}

}  // namespace renishaw_lathe_width_examples_test
