// torvane-host post on the bundled Okuma example, through the production add-in: the post
// pins the formats "1 0" (integer) and "1.3t" (coordinate, real), so every number of the
// cycles' own lines has three decimals, while the driver's positioning lines keep its own
// form.
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace okuma_examples_test {

namespace fs = std::filesystem;

using host_run::host_output;

class OkumaExamples : public host_run::folder_test {
protected:
    host_output post(const std::string& options = "") const
    {
        return host_run::run_captured(std::string(torvane_test::bin_dir()) + "/torvane-host post '" +
                                          (fs::path(torvane_test::source_dir()) / "examples" / "okuma_osp.json").string() +
                                          "' " + options,
                                      folder);
    }
};

// One operation with the probe of radius 3 and the transitioning feed 2000, each cycle with
// the clearance height C = 20 and the safety distance S = 5:
// - the datum point on (70, 20, 0), measured along Z, direction Negative, G15 H1, setpoint 0:
//   approach g = S = 5, skip move to S + H = 5, PEI= the height 0, then CALL OO20 with PZ=0;
// - the bore inspection on (50, 30, -10), diameter 20, permissible distance error 0.05: skip
//   move to H - r = -13, PMOD=7, no depth, PUDT= S + r = 8, the centre error 0 and "No" given;
//   its ticked "diameter_actual" (the registry's VC50) takes VS30.
// The probe-on and probe-off blocks are the defaults; the driver numbers the cycles' lines
// from 1 (its own positioning lines take no number).
std::string program(bool numbered)
{
    const auto n = [&](int number) { return numbered ? "N" + std::to_string(number) + " " : std::string(); };
    return "%\n(okuma_osp)\n(VAR diameter_actual = VC50 \"Actual: Diameter\")\nT20 M6\n"
           "G0 X70. Y20. Z20.\n" +
           n(1) + "M130\n" + n(2) + "CALL OO18\n" + n(3) + "G0 X70.000 Y20.000 Z20.000\n" + n(4) +
           "G31 Z5.000 F2000.000\n" + n(5) + "CALL OO10 PMOD=3 PEI=0.000 PUDT=5.000\n" + n(6) +
           "CALL OO20 PHN=1 PZ=0.000\n" + n(7) + "G0 Z20.000\n" + n(8) + "CALL OO19\n" + n(9) + "M131\n" +
           "G0 X50. Y30. Z20.\n" + n(10) + "M130\n" + n(11) + "CALL OO18\n" + n(12) + "G0 X50.000 Y30.000 Z20.000\n" +
           n(13) + "G31 Z-13.000 F2000.000\n" + n(14) +
           "CALL OO10 PMOD=7 PDI=20.000 PUDT=8.000 PCE=0.000 PDE=0.050 PGO=0\n" + n(15) + "G0 Z20.000\n" + n(16) +
           "CALL OO19\n" + n(17) + "M131\n" + n(18) + "VC50 = VS30 (ACTUAL: DIAMETER)\n" + "M30\n%\n";
}

TEST_F(OkumaExamples, ThePostedProgramIsTheSameOnEveryPosting)
{
    const host_output first = post();
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.out, program(true));
    EXPECT_EQ(post().out, first.out);
    EXPECT_EQ(post("--no-sequence-numbers").out, program(false));
}

// The probe-on and probe-off marks are records only.
TEST_F(OkumaExamples, TheRecordsMarkTheProbeBlocks)
{
    const host_output result = post("--records");
    ASSERT_EQ(result.exit_code, 0);
    const std::size_t call = result.out.find("== mode 1, OP_Id 1, Misc 1 ==\n");
    ASSERT_NE(call, std::string::npos);
    EXPECT_NE(result.out.find("9750 unknown\n\n9200 output_sequence_number\n\n9207 output_string\nM130\n"
                              "9204 output_end_line\n\n9200 output_sequence_number\n\n9207 output_string\nCALL\n"
                              "9207 output_string\nOO18\n9204 output_end_line\n\n9751 unknown\n",
                              call),
              std::string::npos);
    EXPECT_NE(result.out.find("9752 unknown\n\n9200 output_sequence_number\n\n9207 output_string\nCALL\n"
                              "9207 output_string\nOO19\n9204 output_end_line\n\n9200 output_sequence_number\n\n"
                              "9207 output_string\nM131\n9204 output_end_line\n\n9753 unknown\n",
                              call),
              std::string::npos);
}

}  // namespace okuma_examples_test
