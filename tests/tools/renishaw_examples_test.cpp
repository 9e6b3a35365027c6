// torvane-host post on the bundled Renishaw examples, through the production add-in. The post
// names a Fanuc control with the Renishaw macro package, English output and the formats "1 0",
// "1.4", "1.4", "1.4", "1.8" (a whole real prints with a trailing point), labels from 9000 to
// 9999; it configures no probe-on or probe-off lines, so each cycle calls P9832 and P9833. The
// probe has the stylus radius 3 and the transitioning feed 2000.
#include "host_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using host_run::face_mill;
using host_run::host_output;

// The datum point at (60, 15, -5), clearance 10, safety 4: a Z touch downwards (the default
// axis and direction), so the probe goes down to -5 + 4 + 3 over the point and the P9811 call
// carries the nominal Z and the default work offset G54 as S1.
const std::string point_datum = "T20 M6\n"
                                "G0 X60. Y15. Z10.\n"
                                "N1 G65 P9832\n"
                                "N2 G65 P9810 X60. Y15. Z10. F2000.\n"
                                "N3 G65 P9810 Z2.\n"
                                "N4 G65 P9811 Z-5. S1.\n"
                                "N5 G65 P9810 Z10.\n"
                                "N6 G65 P9833\n";

// The bore of diameter 20 at (90, 30, -10), clearance 10, inspection: the safety distance is
// off, so the probe goes down to -10 - 3 before the P9814 call, which then has no Z and no R.
// The ticked diameter_actual takes #600 (#138 holds the diameter); the bore is scrap above the
// zone 0.05 and re-machined below -0.05 (#143 holds the deviation): Scrap jumps back to
// operation 1's restart label 9000, ReMachining to the end label 9999.
const std::string bore_inspection = "G0 X90. Y30. Z10.\n"
                                    "N7 G65 P9832\n"
                                    "N8 G65 P9810 X90. Y30. Z10. F2000.\n"
                                    "N9 G65 P9810 Z-13.\n"
                                    "N10 G65 P9814 D20.\n"
                                    "N11 G65 P9810 Z10.\n"
                                    "N12 G65 P9833\n"
                                    "N13 #600 = #138 (ACTUAL: DIAMETER)\n"
                                    "N14 IF [#143 GT 0.05] GOTO 9001\n"
                                    "N15 IF [#143 LT -0.05] GOTO 9002\n"
                                    "N16 GOTO 9003\n"
                                    "N9001 (SCRAP)\n"
                                    "N17 GOTO 9000 (OPERATION 1)\n"
                                    "N9002 (RE-MACHINING)\n"
                                    "N18 GOTO 9999 (END LABEL)\n"
                                    "N9003 (WITHIN TOLERANCE)\n"
                                    "N19 GOTO 9004\n"
                                    "N9004 (CONTINUE)\n";

const std::string mill_program = "%\n(probing_mill)\n(VAR diameter_actual = #600 \"Actual: Diameter\")\n"
                                 " N9000 (RESTART LABEL - OPERATION 1)\n" +
                                 face_mill + point_datum + bore_inspection + " N9999 (END LABEL)\nM30\n%\n";

const std::string mill_turn_program = "%\n(probing_mill_turn)\n" + face_mill + point_datum + "M30\n%\n";

// renishaw_features.json: one operation of six cycles, each picked on its entities, clearance
// 10 (the probe's centre at 13 over the feature, so each cycle's first rapid reads Z10.).
// The safety distances of 4 count the stylus radius in (no control version is set): R7.
const std::string features_program =
    "%\n(renishaw_features)\n(VAR pcd_actual = #600 \"Actual: PCD\")\n" + face_mill +
    // The web between x = 110 and 130 runs along Y, so it is measured across X at its centre
    // (120, 30), at -5 - 3; the datum sets G54.
    "T20 M6\n"
    "G0 X120. Y30. Z10.\n"
    "N1 G65 P9832\n"
    "N2 G65 P9810 X120. Y30. Z10. F2000.\n"
    "N3 G65 P9812 X20. Z-8. R7. S1.\n"
    "N4 G65 P9810 Z10.\n"
    "N5 G65 P9833\n"
    // The pocket of 40 by 20 about (40, 70), floor -8, safety distance off: down at the centre,
    // across X, to the X centre found (#135), across Y.
    "G0 X40. Y70. Z10.\n"
    "N6 G65 P9832\n"
    "N7 G65 P9810 X40. Y70. Z10. F2000.\n"
    "N8 G65 P9810 Z-11.\n"
    "N9 G65 P9812 X40. S1.\n"
    "N10 G65 P9810 X#135\n"
    "N11 G65 P9812 Y20. S1.\n"
    "N12 G65 P9810 Z10.\n"
    "N13 G65 P9833\n"
    // The boss of 40 by 30 about (170, 25) at -4 by five points, the default face A14.
    "G0 X170. Y25. Z10.\n"
    "N14 G65 P9832\n"
    "N15 G65 P9810 X170. Y25. Z10. F2000.\n"
    "N16 G65 P9817 D40. E30. Z-7. A14.\n"
    "N17 G65 P9810 Z10.\n"
    "N18 G65 P9833\n"
    // The half boss of diameter 30 about (60, 110) at -6: the pick keeps its arc from 0 to 180
    // degrees 10 % of the sweep clear of either end (18 to 162), whose ends and middle are the
    // three angles.
    "G0 X60. Y110. Z10.\n"
    "N19 G65 P9832\n"
    "N20 G65 P9810 X60. Y110. Z10. F2000.\n"
    "N21 G65 P9823 A18. B90. C162. D30. Z-9. R7.\n"
    "N22 G65 P9810 Z10.\n"
    "N23 G65 P9833\n"
    // The lower left corner (150, 60) of a block: the start 7 off both faces, spacings 30.
    "G0 X143. Y53. Z10.\n"
    "N24 G65 P9832\n"
    "N25 G65 P9810 X143. Y53. Z10. F2000.\n"
    "N26 G65 P9810 Z-6.\n"
    "N27 G65 P9816 X150. Y60. I30. J30. S1.\n"
    "N28 G65 P9810 Z10.\n"
    "N29 G65 P9833\n"
    // Four bores of diameter 10 on the pitch circle of 60 about (100, 140) at -5: K for a
    // bore, H the tolerance 0.05; the ticked pcd_actual takes #600 (#137 holds the PCD) and
    // the tolerance branch over #143 stops the machine on Scrap.
    "G0 X100. Y140. Z10.\n"
    "N30 G65 P9832\n"
    "N31 G65 P9810 X100. Y140. Z10. F2000.\n"
    "N32 G65 P9819 C60. D10. K-8. B4. H0.05\n"
    "N33 G65 P9810 Z10.\n"
    "N34 G65 P9833\n"
    "N35 #600 = #137 (ACTUAL: PCD)\n"
    "N36 IF [#143 GT 0.05] GOTO 9000\n"
    "N37 IF [#143 LT -0.05] GOTO 9001\n"
    "N38 GOTO 9002\n"
    "N9000 (SCRAP)\n"
    "N39 M00\n"
    "N40 GOTO 9003\n"
    "N9001 (RE-MACHINING)\n"
    "N41 GOTO 9003\n"
    "N9002 (WITHIN TOLERANCE)\n"
    "N42 GOTO 9003\n"
    "N9003 (CONTINUE)\n"
    "M30\n%\n";

// renishaw_alignment.json: one operation of four alignment cycles, each picked on its line,
// clearance 10 and safety 4 typed (with the stylus radius the probe stands 7 off a wall).
const std::string alignment_program =
    "%\n(renishaw_alignment)\n" + face_mill +
    // The wall at x = 0 from y = 10 to 90 runs along Y, so X is measured, from the positive side
    // (the default direction -1), 7 off its middle (0, 50), at -5 - 3. The two touch points
    // lie 80 apart, seen from the middle at -90 and 90 degrees: A90. In alignment the C axis
    // of G54 (the defaults) takes the angle error #144.
    "T20 M6\n"
    "G0 X7. Y50. Z10.\n"
    "N1 G65 P9832\n"
    "N2 G65 P9810 X7. Y50. Z10. F2000.\n"
    "N3 G65 P9810 Z-8.\n"
    "N4 G65 P9843 X0. D80. A90.\n"
    "N5 G65 P9810 Z10.\n"
    "N6 G65 P9833\n"
    "N7 G91 G10 L2 P1 C#144\n"
    "N8 G90\n"
    // The wall at y = 0 from x = 10 to 90 by the K form in inspection: Y measured from above, X
    // the middle, Y the distance, K3; no S word and, with its mode off, no feature to feature.
    "G0 X50. Y7. Z10.\n"
    "N9 G65 P9832\n"
    "N10 G65 P9810 X50. Y7. Z10. F2000.\n"
    "N11 G65 P9810 Z-8.\n"
    "N12 G65 P9818 X80. Y0. K3.\n"
    "N13 G65 P9810 Z10.\n"
    "N14 G65 P9833\n"
    // The two points (120, 10, -4) and (122, 70, -4): the Y spread is larger, so X is touched at
    // both, from x + 7. Incremental XY after a cycle without mode: the bare call first, the
    // differences X2. Y60. after the second point, and after probe off the distance from the
    // wall's second point (90, 0, -5) to (122, 70, -4).
    "G0 X127. Y10. Z10.\n"
    "N15 G65 P9834\n"
    "N16 G65 P9832\n"
    "N17 G65 P9810 X127. Y10. Z10. F2000.\n"
    "N18 G65 P9810 Z-7.\n"
    "N19 G65 P9811 X120.\n"
    "N20 G65 P9810 Z10.\n"
    "N21 G65 P9834\n"
    "N22 G65 P9810 X129. Y70. Z10. F2000.\n"
    "N23 G65 P9810 Z-7.\n"
    "N24 G65 P9811 X122.\n"
    "N25 G65 P9810 Z10.\n"
    "N26 G65 P9834 X2. Y60.\n"
    "N27 G65 P9833\n"
    "N28 G65 P9834 X32. Y70.\n"
    // The line from (150, 30, -10) to (250, 30, -12) along X on the rotary table: measured at its
    // lower end -12, over its middle, the B axis (the X variant's default) turned to 90 first.
    "G0 X200. Y30. Z10.\n"
    "N29 G0 B90.\n"
    "N30 G65 P9832\n"
    "N31 G65 P9810 X200. Y30. Z10. F2000.\n"
    "N32 G65 P9818 X100. Z-12. K2. S1.\n"
    "N33 G65 P9810 Z10.\n"
    "N34 G65 P9833\n"
    "M30\n%\n";

class RenishawExamples : public host_run::folder_test {
protected:
    host_output post(const std::string& name, const std::string& options = "") const
    {
        return host_run::post_example(name, options, folder);
    }
};

TEST_F(RenishawExamples, TheMillExamplePrintsBothCyclesTheSameOnEveryPosting)
{
    const host_output first = post("probing_mill.json");
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");  // no message box
    EXPECT_EQ(first.out, mill_program);
    EXPECT_EQ(post("probing_mill.json").out, first.out);
}

TEST_F(RenishawExamples, TheMillTurnExamplePostsThePointThroughItsCompanion)
{
    const host_output first = post("probing_mill_turn.json");
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.out, mill_turn_program);
    EXPECT_EQ(post("probing_mill_turn.json").out, first.out);
    const host_output records = post("probing_mill_turn.json", "--records");
    ASSERT_EQ(records.exit_code, 0);
    // The probing operation 2 is posted as its companion 3.
    EXPECT_NE(records.out.find("== mode 1, OP_Id 3, Misc 1 =="), std::string::npos);
}

TEST_F(RenishawExamples, WithoutSequenceNumbersTheBlocksStandBare)
{
    const host_output result = post("probing_mill.json", "--no-sequence-numbers");
    ASSERT_EQ(result.exit_code, 0);
    EXPECT_NE(result.out.find("G0 X60. Y15. Z10.\nG65 P9832\nG65 P9810 X60. Y15. Z10. F2000.\nG65 P9810 Z2.\n"
                              "G65 P9811 Z-5. S1.\nG65 P9810 Z10.\nG65 P9833\n"),
              std::string::npos);
    EXPECT_NE(result.out.find("\nG65 P9814 D20.\n"), std::string::npos);
    EXPECT_NE(result.out.find("\n#600 = #138 (ACTUAL: DIAMETER)\nIF [#143 GT 0.05] GOTO 9001\n"), std::string::npos);
}

TEST_F(RenishawExamples, TheRecordsBracketTheProbeCallsAndFollowTheSWord)
{
    const host_output result = post("probing_mill.json", "--records");
    ASSERT_EQ(result.exit_code, 0);
    const std::string point = host_run::call_file(result.out, "mode 1, OP_Id 2, Misc 1");
    EXPECT_NE(point.find("9750 unknown\n\n9200 output_sequence_number\n\n9207 output_string\nG65\n"
                         "9207 output_string\nP9832\n9204 output_end_line\n\n9751 unknown\n"),
              std::string::npos);
    EXPECT_NE(point.find("9207 output_string\nZ-5.\n9207 output_string\nS1.\n"
                         "9500 output_set_datum_updated\n1.\n9504 output_set_work_offset_updated\n1\n"
                         "9204 output_end_line\n"),
              std::string::npos);
    EXPECT_NE(point.find("9752 unknown\n\n9200 output_sequence_number\n\n9207 output_string\nG65\n"
                         "9207 output_string\nP9833\n9204 output_end_line\n\n9753 unknown\n"),
              std::string::npos);
    const std::string bore = host_run::call_file(result.out, "mode 1, OP_Id 2, Misc 2");
    EXPECT_NE(bore.find("9207 output_string\nP9814\n9207 output_string\nD20.\n9204 output_end_line\n"),
              std::string::npos);
}

TEST_F(RenishawExamples, TheFeaturesExamplePostsEveryFeatureCycleTheSameOnEveryPosting)
{
    const host_output first = post("renishaw_features.json");
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");  // no message box
    EXPECT_EQ(first.out, features_program);
    EXPECT_EQ(post("renishaw_features.json").out, first.out);
}

TEST_F(RenishawExamples, TheCornerDatumRecordsFollowItsSWord)
{
    const host_output result = post("renishaw_features.json", "--records");
    ASSERT_EQ(result.exit_code, 0);
    const std::string corner = host_run::call_file(result.out, "mode 1, OP_Id 2, Misc 5");
    EXPECT_NE(corner.find("9207 output_string\nP9816\n9207 output_string\nX150.\n9207 output_string\nY60.\n"
                          "9207 output_string\nI30.\n9207 output_string\nJ30.\n9207 output_string\nS1.\n"
                          "9500 output_set_datum_updated\n1.\n9504 output_set_work_offset_updated\n1\n"
                          "9204 output_end_line\n"),
              std::string::npos);
}

TEST_F(RenishawExamples, TheAlignmentExamplePostsEveryAlignmentCycleTheSameOnEveryPosting)
{
    const host_output first = post("renishaw_alignment.json");
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");  // no message box
    EXPECT_EQ(first.out, alignment_program);
    EXPECT_EQ(post("renishaw_alignment.json").out, first.out);
}

TEST_F(RenishawExamples, TheRotaryAxisRecordsFollowTheWorkOffsetUpdate)
{
    const host_output result = post("renishaw_alignment.json", "--records");
    ASSERT_EQ(result.exit_code, 0);
    const std::string angle = host_run::call_file(result.out, "mode 1, OP_Id 2, Misc 1");
    EXPECT_NE(angle.find("9207 output_string\nC#144\n9204 output_end_line\n\n9200 output_sequence_number\n\n"
                         "9207 output_string\nG90\n9204 output_end_line\n\n9500 output_set_datum_updated\n1.000000\n"
                         "9502 output_set_rotary_axis_updated\n\n"),
              std::string::npos);
    // The K form's macro updates no work offset: no S word, no records.
    const std::string k_form = host_run::call_file(result.out, "mode 1, OP_Id 2, Misc 2");
    EXPECT_NE(k_form.find("9207 output_string\nP9818\n"), std::string::npos);
    EXPECT_EQ(k_form.find("9500 "), std::string::npos);
    EXPECT_EQ(k_form.find("9502 "), std::string::npos);
}

}  // namespace
