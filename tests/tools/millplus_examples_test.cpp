// torvane-host post on the bundled MillPlus example, through the production add-in: the
// V600 post pins the formats "1 0" for integers, "1.3t" for coordinates and "1.4" for reals,
// and frames every cycle with its probe-on line M27 and probe-off line M28.
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace millplus_examples_test {

namespace fs = std::filesystem;

using host_run::host_output;

class MillPlusExamples : public host_run::folder_test {
protected:
    host_output post(const std::string& name, const std::string& options = "") const
    {
        return host_run::run_captured(std::string(torvane_test::bin_dir()) + "/torvane-host post '" +
                                          (fs::path(torvane_test::source_dir()) / "examples" / name).string() + "' " +
                                          options,
                                      folder);
    }
};

// G621 down onto the top point (20, 20, 0): Z axis, negative, so the start lies the safety
// distance 5 above it; C1 is the overtravel 3 plus 5, L2 the clearance 20 above Z 0.
const std::string point_datum = "G0 X20. Y20. Z20.\n"
                                "N1 M27\n"
                                "N2 X20.000 Y20.000 Z20.000\n"
                                "N3 G621 I1=-3 X=20.000 Y=20.000 Z=5.000 C1=8.000 L2=20.000 B1=0.000 O1=1.000 I5=1 "
                                "F2=1000.000000\n"
                                "N4 G0 Z20.000\n"
                                "N5 M28\n";

// G628 on the boss of radius 15 at (100, 40, -8): the first touch starts 5 plus the stylus
// radius 3 outside it, at X 123.
const std::string boss_datum = "G0 X123. Y40. Z20.\n"
                               "N6 M27\n"
                               "N7 X100.000 Y40.000 Z20.000\n"
                               "N8 G628 X100.000 Y40.000 Z-8.000 R=15.000 D1=0.000 D2=90.000 C1=8.000 L2=28.000 I2=0 "
                               "I3=1 I5=1 X1=0.000 Y1=0.000 Z1=0.000 O1=2.000 O2=3.000 O6=4.000 F2=1000.000000\n"
                               "N9 G0 Z20.000\n"
                               "N10 M28\n";

// G629 in the bore of radius 10 at (40, 60, -12), its start 8 inside the wall at X 42; the
// branch compares E10 with the diameter 20 + 0.05 and 20 - 0.02. Scrap jumps to the program
// end, whose label closes the program; re-machining stops.
const std::string bore_inspection = "G0 X42. Y60. Z20.\n"
                                    "N11 M27\n"
                                    "N12 X40.000 Y60.000 Z20.000\n"
                                    "N13 G629 X40.000 Y60.000 Z-12.000 R=10.000 D1=0.000 D2=90.000 C1=8.000 "
                                    "L2=32.000 I2=0 I3=1 I5=0 X1=0.000 Y1=0.000 Z1=0.000 O1=0.000 O2=0.000 "
                                    "O6=10.000 F2=1000.000000\n"
                                    "N14 G0 Z20.000\n"
                                    "N15 M28\n"
                                    "N16 If E10 > 20.05 Then\n"
                                    "N17     GoTo PRB_SCRAP_1_1999000\n"
                                    "N18 End If\n"
                                    "N19 If E10 < 19.98 Then\n"
                                    "N20     GoTo PRB_REMACH_1_1999000\n"
                                    "N21 End If\n"
                                    "N22 GoTo PRB_WITHIN_1_1999000\n"
                                    "PRB_SCRAP_1_1999000 ; Scrap\n"
                                    "N23 GoTo PRB_PROGRAM_END ; END LABEL\n"
                                    "PRB_REMACH_1_1999000 ; Re-machining\n"
                                    "N24 M00\n"
                                    "N25 GoTo PRB_CONTINUE_1_1999000\n"
                                    "PRB_WITHIN_1_1999000 ; Within tolerance\n"
                                    "N26 GoTo PRB_CONTINUE_1_1999000\n"
                                    "PRB_CONTINUE_1_1999000 ; Continue\n"
                                    "N27 PRB_PROGRAM_END:\n";

TEST_F(MillPlusExamples, TheDatumAndInspectionExamplePrintsTheSameProgramOnEveryPosting)
{
    const host_output first = post("millplus_datum_inspection.json");
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.out, "%\n(millplus_datum_inspection)\nT20 M6\n" + point_datum + boss_datum + bore_inspection +
                             "M30\n%\n");
    EXPECT_EQ(post("millplus_datum_inspection.json").out, first.out);
}

TEST_F(MillPlusExamples, WithoutSequenceNumbersTheLabelLinesStartLikeTheOthers)
{
    const host_output result = post("millplus_datum_inspection.json", "--no-sequence-numbers");
    ASSERT_EQ(result.exit_code, 0);
    EXPECT_NE(result.out.find("If E10 > 20.05 Then\n    GoTo PRB_SCRAP_1_1999000\nEnd If\n"), std::string::npos);
    EXPECT_NE(result.out.find("PRB_CONTINUE_1_1999000 ; Continue\nPRB_PROGRAM_END:\nM30\n"), std::string::npos);
}

// G634 on the bores of diameter 12 at (20, 20), (80, 20), (80, 60) and (20, 60), depth -10:
// the pick set the target centre to the crossing of the diagonals, (50, 40, -10). The
// operation is the re-machining jump's target, so its label comes first; the writer starts off
// the line start, so the label line gets a blank.
const std::string pattern_datum = " PRB_OP_LABEL_1:\n"
                                  "T20 M6\n"
                                  "G0 X20. Y20. Z20.\n"
                                  "N1 M27\n"
                                  "N2 X20.000 Y20.000 Z20.000\n"
                                  "N3 G634 X20.000 Y20.000 Z-10.000 X1=80.000 Y1=20.000 Z1=-10.000 X2=80.000 "
                                  "Y2=60.000 Z2=-10.000 X3=20.000 Y3=60.000 Z3=-10.000 C1=6.000 L2=30.000 I2=0 I5=1 "
                                  "X4=50.000 Y4=40.000 Z4=-10.000 O1=1.000 O2=2.000 F2=1000.000000\n"
                                  "N4 G0 Z20.000\n"
                                  "N5 M28\n";

// G626 on the 60 by 40 boss about (150, 40), its lower edges at Z -6: the first touch starts
// 5 plus 3 below the bottom side, 10 from the corner at X 130; the block starts at the centre
// plus 5 in X. The branch joins both centre coordinates; re-machining jumps to operation 1.
const std::string boss_inspection = "G0 X130. Y12. Z20.\n"
                                    "N6 M27\n"
                                    "N7 X155.000 Y40.000 Z20.000\n"
                                    "N8 G626 I4=1 X=155.000 Y=40.000 Z=-6.000 B1=60.000 B2=40.000 B3=10.000 "
                                    "B4=10.000 C1=8.000 L2=26.000 I2=0 I3=1 I5=0 X1=150.000 Y1=40.000 Z1=0.000 "
                                    "O1=11.000 O2=12.000 O4=0.000 O5=0.000 F2=1000.000000\n"
                                    "N9 G0 Z20.000\n"
                                    "N10 M28\n"
                                    "N11 If E11 > 150.05 || E12 > 40.05 Then\n"
                                    "N12     GoTo PRB_SCRAP_2_1999000\n"
                                    "N13 End If\n"
                                    "N14 If E11 < 149.95 || E12 < 39.95 Then\n"
                                    "N15     GoTo PRB_REMACH_2_1999000\n"
                                    "N16 End If\n"
                                    "N17 GoTo PRB_WITHIN_2_1999000\n"
                                    "PRB_SCRAP_2_1999000 ; Scrap\n"
                                    "N18 M00\n"
                                    "N19 GoTo PRB_CONTINUE_2_1999000\n"
                                    "PRB_REMACH_2_1999000 ; Re-machining\n"
                                    "N20 GoTo PRB_OP_LABEL_1 ; Operation - 1\n"
                                    "PRB_WITHIN_2_1999000 ; Within tolerance\n"
                                    "N21 GoTo PRB_CONTINUE_2_1999000\n"
                                    "PRB_CONTINUE_2_1999000 ; Continue\n";

TEST_F(MillPlusExamples, ThePatternExamplePrintsTheSameProgramOnEveryPosting)
{
    const host_output first = post("millplus_pattern.json");
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.out, "%\n(millplus_pattern)\n" + pattern_datum + boss_inspection + "M30\n%\n");
    EXPECT_EQ(post("millplus_pattern.json").out, first.out);
}

}  // namespace millplus_examples_test
