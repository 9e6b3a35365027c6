// torvane-host post on the bundled Blum examples, through the production add-in. The post
// names "Fanuc_Blum", pins "1 0" for integers and "1.4" for coordinates, angles and reals, and
// switches the probe on with M19 and off with M20. The probe has radius 3; the controller keeps
// its tip reference, so X and Y touches are measured 3 below the measuring height.
#include "host_run.h"

#include <gtest/gtest.h>

#include <string>

namespace blum_examples_test {

using host_run::host_output;

class BlumExamples : public host_run::folder_test {
protected:
    host_output post(const std::string& options = "") const
    {
        return host_run::post_example("blum_fanuc.json", options, folder);
    }

    host_output post_features() const { return host_run::post_example("blum_fanuc_features.json", "", folder); }
};

// The edge from (0, 10) to (60, 12) at -5, spread more in X, so touched along Y in the negative
// direction: the approach points lie 2 + 3 in Y+ of the points, the height -5 - 3; the second
// touch turns the coordinate system with D-360. and sets G54 (W54.).
const std::string angle = "G0 X0. Y15. Z20.\n"
                          "N1 M19\n"
                          "N2 G65 P9703 X0. Y15. Z20. M1.\n"
                          "N3 G65 P9703 Z-8. M3.\n"
                          "N4 G65 P9700 A1. Y10. M3.\n"
                          "N5 G65 P9703 X60. Y17. M3.\n"
                          "N6 G65 P9700 A1. Y12. D-360. W54. M3.\n"
                          "N7 G65 P9703 Z20. M2.\n"
                          "N8 M20\n";

// The top face at (70, 20, 0) touched in Z-: the approach 0 + 2 above it (no stylus radius
// along Z), the target the height itself, G54; no setpoint word for the setpoint 0.
const std::string datum_point = "G0 X70. Y20. Z20.\n"
                                "N9 M19\n"
                                "N10 G65 P9703 X70. Y20. Z20. M1.\n"
                                "N11 G65 P9703 Z2. M3.\n"
                                "N12 G65 P9700 A1. Z0. W54. M3.\n"
                                "N13 G65 P9703 Z20. M2.\n"
                                "N14 M20\n";

// The face at (90, 40, -8) touched in X+: the start 90 - (2 + 3), the height -8 - 3; Scrap when
// the X deviation #[#111+3] lies above 0.1 (it stops), re-machining below -0.1 (continues); the
// ticked actual coordinate takes #600 from #[#111+0].
const std::string inspection_point = "G0 X85. Y40. Z20.\n"
                                     "N15 M19\n"
                                     "N16 G65 P9703 X85. Y40. Z20. M1.\n"
                                     "N17 G65 P9703 Z-11. M3.\n"
                                     "N18 G65 P9700 A1. X90. M3.\n"
                                     "N19 G65 P9703 Z20. M2.\n"
                                     "N20 M20\n"
                                     "N21 IF [#[#111+3]GT0.1] GOTO 1999000\n"
                                     "N22 IF [#[#111+3]LT-0.1] GOTO 1999001\n"
                                     "N23 GOTO 1999002\n"
                                     "N1999000 (SCRAP)\n"
                                     "N24 M00\n"
                                     "N25 GOTO 1999003\n"
                                     "N1999001 (RE-MACHINING)\n"
                                     "N26 GOTO 1999003\n"
                                     "N1999002 (WITHIN TOLERANCE)\n"
                                     "N27 GOTO 1999003\n"
                                     "N1999003 (CONTINUE)\n"
                                     "N28 #600 = #[#111+0] (ACTUAL: MEASURED COORDINATE)\n";

TEST_F(BlumExamples, FanucPrintsTheAngleAndBothPointCyclesTheSameOnEveryPosting)
{
    const host_output first = post();
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.out, "%\n(blum_fanuc)\n(VAR coordinate_actual = #600 \"Actual: Measured coordinate\")\nT20 M6\n" +
                             angle + datum_point + inspection_point + "M30\n%\n");
    EXPECT_EQ(post().out, first.out);
}

TEST_F(BlumExamples, WithoutSequenceNumbersTheCallsStandBare)
{
    const host_output result = post("--no-sequence-numbers");
    ASSERT_EQ(result.exit_code, 0);
    EXPECT_NE(result.out.find("\nM19\nG65 P9703 X0. Y15. Z20. M1.\nG65 P9703 Z-8. M3.\nG65 P9700 A1. Y10. M3.\n"),
              std::string::npos);
    EXPECT_NE(result.out.find("\nIF [#[#111+3]GT0.1] GOTO 1999000\n"), std::string::npos);
    EXPECT_NE(result.out.find("\n#600 = #[#111+0] (ACTUAL: MEASURED COORDINATE)\n"), std::string::npos);
}

TEST_F(BlumExamples, RecordsMarkTheDatumAndWorkOffsetAfterTheWWord)
{
    const host_output result = post("--records");
    ASSERT_EQ(result.exit_code, 0);
    const std::string marks = "9207 output_string\nW54.\n9500 output_set_datum_updated\n54\n"
                              "9504 output_set_work_offset_updated\n1\n9207 output_string\nM3.\n";
    for (const char* call : {"mode 1, OP_Id 1, Misc 1", "mode 1, OP_Id 1, Misc 2"}) {
        const std::string records = host_run::call_file(result.out, call);
        EXPECT_NE(records.find(marks), std::string::npos) << call;
        EXPECT_NE(records.find("9750 unknown\n\n9200 output_sequence_number\n\n9207 output_string\nM19\n"
                               "9204 output_end_line\n\n9751 unknown\n"),
                  std::string::npos)
            << call;
    }
    EXPECT_EQ(host_run::call_file(result.out, "mode 1, OP_Id 1, Misc 3").find("9500 "), std::string::npos);
}

// The features example: a datum corner, an inspected web and an inspected bore.

// The lower left corner (0, 0, -5), its point typed back to the origin after the safety
// distance 2: the corner parameters hold (-2, -2), the point outside the corner at the safety
// distance. With d = 2 + 3 the positioning goes to (-2 - 5, -2 - 5) at the clearance 20, then
// down to -5 - 3 (tip reference); the touches aim at (-2 + 5, -2 + 5), the corner moved by the
// stylus radius into the material, and set G54 (W54.); no I or J for the setpoints 0, no Z in
// the 2-D call. The builder starts at the same outside point.
const std::string corner = "G0 X-7. Y-7. Z20.\n"
                           "N1 M19\n"
                           "N2 G65 P9703 X-7. Y-7. Z20. M1.\n"
                           "N3 G65 P9703 Z-8. M3.\n"
                           "N4 G65 P9700 A1. X3. Y3. W54. M3.\n"
                           "N5 G65 P9703 Z20. M2.\n"
                           "N6 M20\n";

// The web between X 60 and X 80 at -4, running along Y: centre (70, 15), width 20, measured
// across X (X1.), the height -4 - 3; outside without safety distance: Z but no R. Outside,
// Scrap when the width deviation #[#111+7] lies below -0.05 (it stops), re-machining above
// 0.05; the actual width #600 reads #[#111+6].
const std::string web = "G0 X70. Y15. Z20.\n"
                        "N7 M19\n"
                        "N8 G65 P9703 X70. Y15. Z20. M1.\n"
                        "N9 G65 P9700 A1. S20. X1. Z-7. M3.\n"
                        "N10 G65 P9703 Z20. M2.\n"
                        "N11 M20\n"
                        "N12 IF [#[#111+7]LT-0.05] GOTO 1999000\n"
                        "N13 IF [#[#111+7]GT0.05] GOTO 1999001\n"
                        "N14 GOTO 1999002\n"
                        "N1999000 (SCRAP)\n"
                        "N15 M00\n"
                        "N16 GOTO 1999003\n"
                        "N1999001 (RE-MACHINING)\n"
                        "N17 GOTO 1999003\n"
                        "N1999002 (WITHIN TOLERANCE)\n"
                        "N18 GOTO 1999003\n"
                        "N1999003 (CONTINUE)\n"
                        "N19 #600 = #[#111+6] (ACTUAL: WIDTH)\n";

// The bore of diameter 16 at (40, 50, -6): inside without safety distance, so the probe goes
// down to -6 - 3 at the centre and the call has neither Z nor R; the measurement tolerance 0.1
// on the diameter gives a positive T; the actual diameter #601 reads #[#111+6].
const std::string bore = "G0 X40. Y50. Z20.\n"
                         "N20 M19\n"
                         "N21 G65 P9703 X40. Y50. Z20. M1.\n"
                         "N22 G65 P9703 Z-9. M3.\n"
                         "N23 G65 P9700 A1. S16. T0.1 M3.\n"
                         "N24 G65 P9703 Z20. M2.\n"
                         "N25 M20\n"
                         "N26 #601 = #[#111+6] (ACTUAL: DIAMETER)\n";

TEST_F(BlumExamples, FeaturesPrintTheCornerWebAndBoreWithTheWebsToleranceBranch)
{
    const host_output result = post_features();
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "%\n(blum_fanuc_features)\n(VAR width_actual = #600 \"Actual: Width\")\n"
                          "(VAR diameter_actual = #601 \"Actual: Diameter\")\nT20 M6\n" +
                              corner + web + bore + "M30\n%\n");
}

}  // namespace blum_examples_test
