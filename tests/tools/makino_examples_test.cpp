// torvane-host post on the bundled Makino example, through the production add-in. The post
// names a Makino control without TooltipCenter (the measuring height is written lowered by the
// probe radius 3) and pins the formats "1 0" for integers and "1.4" for coordinates, angles and
// reals, so a whole real prints with a trailing point and an integer without one.
#include "document_edits.h"
#include "host_run.h"
#include "stored_operations.h"

#include <gtest/gtest.h>

#include <string>

namespace makino_examples_test {

using host_run::host_output;

class MakinoExamples : public host_run::folder_test {
protected:
    host_output post(const std::string& options = "") const
    {
        return host_run::post_example("makino_bore_web.json", options, folder);
    }
};

// The bore of diameter 20 at (50, 30, -10), datum category: keep-down is Yes by default, so
// the probe feeds to -10 - 3 and the P9712 line has no K; I = 20 - 2 (2 + 3); G54 (1) takes
// the two switched-on setpoints of 0 against #124 and #125.
const std::string bore = "G0 X50. Y30. Z20.\n"
                         "N1 G65 P9738\n"
                         "N2 G0 X50. Y30. Z20.\n"
                         "N3 G1 Z-13. F2000.\n"
                         "N4 G65 P9712 I10. J1. Q1.\n"
                         "N5 G0 Z20.\n"
                         "N6 G65 P9739\n"
                         "N7 G90 G10 L2 P1 X[#124-[0.]] Y[#125-[0.]]\n";

// The web 20 wide along Y at x 110 to 130, top -5, inspection: measured across X, so U =
// 20 + 2 (2 + 3) and K = -5 - 3 - 20; the tolerance band +0.1/-0.1 corrects tool offset 5 about
// 20 + (0.1 - 0.1) / 2; Scrap stops, re-machining jumps to the program end; the ticked
// width_actual takes #600, the first variable of the range 600 to 699.
const std::string web = "G0 X120. Y30. Z20.\n"
                        "N8 G65 P9738\n"
                        "N9 G0 X120. Y30. Z20.\n"
                        "N10 G65 P9713 U30. K-28. Q1.\n"
                        "N11 G0 Z20.\n"
                        "N12 G65 P9739\n"
                        "N13 G65 P9760 A0.1 B-0.1 X1. D[[#122-[20.]]/2.] S1. T5\n"
                        "N14 IF [#122 LT 19.9] GOTO 1999000\n"
                        "N15 IF [#122 GT 20.1] GOTO 1999001\n"
                        "N16 GOTO 1999002\n"
                        "N1999000 (SCRAP)\n"
                        "N17 M00\n"
                        "N18 GOTO 1999003\n"
                        "N1999001 (RE-MACHINING)\n"
                        "N19 GOTO 1999999 (END LABEL)\n"
                        "N1999002 (WITHIN TOLERANCE)\n"
                        "N20 GOTO 1999003\n"
                        "N1999003 (CONTINUE)\n"
                        "N21 #600 = #122 (ACTUAL: WIDTH)\n";

TEST_F(MakinoExamples, PrintsBothCyclesTheSameOnEveryPosting)
{
    const std::string program = "%\n(makino_bore_web)\n(VAR width_actual = #600 \"Actual: Width\")\nT20 M6\n" + bore +
                                web + " N1999999 (END LABEL)\nM30\n%\n";
    const host_output first = post();
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");  // no message box
    EXPECT_EQ(first.out, program);
    EXPECT_EQ(post().out, first.out);
}

// The web's tool offset number switched off, as the panel leaves it: the correction line ends
// with its S word and writes no T word; the rest of the program is as delivered.
TEST_F(MakinoExamples, AToolOffsetNumberSwitchedOffWritesNoTWord)
{
    Json::Value document = document_edits::scratch_example("makino_bore_web.json", folder);
    Json::Value data = stored_operations::parsed(stored_operations::texts(document)[1]);
    data["2"]["parameters"]["tool_adjust_offset_number"]["enabled"] = false;
    stored_operations::replace(document, 1, stored_operations::written(data) + "\n");
    document_edits::save(document, folder / "makino_bore_web.json");
    const host_output result = host_run::post_document(folder / "makino_bore_web.json", "", folder);
    std::string switched_off = web;
    const std::string with_t = "S1. T5\n";
    switched_off.replace(switched_off.find(with_t), with_t.size(), "S1.\n");
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "%\n(makino_bore_web)\n(VAR width_actual = #600 \"Actual: Width\")\nT20 M6\n" + bore +
                              switched_off + " N1999999 (END LABEL)\nM30\n%\n");
}

TEST_F(MakinoExamples, WithoutSequenceNumbersTheBlocksStandBare)
{
    const host_output result = post("--no-sequence-numbers");
    ASSERT_EQ(result.exit_code, 0);
    EXPECT_NE(result.out.find("G0 X50. Y30. Z20.\nG65 P9738\nG0 X50. Y30. Z20.\nG1 Z-13. F2000.\n"
                              "G65 P9712 I10. J1. Q1.\n"),
              std::string::npos);
    EXPECT_NE(result.out.find("\n#600 = #122 (ACTUAL: WIDTH)\n"), std::string::npos);
}

TEST_F(MakinoExamples, TheRecordsBracketTheProbeBlocksAndFollowTheWorkOffsetUpdate)
{
    const host_output result = post("--records");
    ASSERT_EQ(result.exit_code, 0);
    const std::string bore_call = host_run::call_file(result.out, "mode 1, OP_Id 1, Misc 1");
    EXPECT_NE(bore_call.find("9750 unknown\n\n9200 output_sequence_number\n\n9207 output_string\nG65\n"
                             "9207 output_string\nP9738\n9204 output_end_line\n\n9751 unknown\n"),
              std::string::npos);
    const std::string tail = "9207 output_string\nG90 G10 L2 P1\n9207 output_string\nX[#124-[\n"
                             "9203 output_no_space\n\n9207 output_string\n0.\n9203 output_no_space\n\n"
                             "9207 output_string\n]]\n9207 output_string\nY[#125-[\n"
                             "9203 output_no_space\n\n9207 output_string\n0.\n9203 output_no_space\n\n"
                             "9207 output_string\n]]\n9204 output_end_line\n\n"
                             "9500 output_set_datum_updated\n1\n9504 output_set_work_offset_updated\n1\n"
                             "9999 output_info_end\n\n15000 END\n";
    ASSERT_GE(bore_call.size(), tail.size());
    EXPECT_EQ(bore_call.substr(bore_call.size() - tail.size()), tail);
    const std::string web_call = host_run::call_file(result.out, "mode 1, OP_Id 1, Misc 2");
    EXPECT_NE(web_call.find("9752 unknown\n\n9200 output_sequence_number\n\n9207 output_string\nG65\n"
                            "9207 output_string\nP9739\n9204 output_end_line\n\n9753 unknown\n"),
              std::string::npos);
}

}  // namespace makino_examples_test
