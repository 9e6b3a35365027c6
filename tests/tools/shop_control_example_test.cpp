// torvane-host post on the bundled custom control example, through the production add-in. The
// post names shop_control, the control delivered in data/content/custom_cycles/custom_controls:
// prefix "#", variables 700 to 799, the validation words of a new definition ("N", the comments
// "(RestartLabel)" and "(EndLabel)", no sequence number on the goto line), the macro-call word
// "G65" with the probe-on text "P9832" and the probe-off text "P9833". The post pins "1 0" for
// integers and "1.4" for coordinates and reals, so a whole real prints with a trailing point.
#include "host_run.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <string>

namespace shop_control_example_test {

using host_run::host_output;

class ShopControlExample : public host_run::folder_test {
protected:
    host_output post(const std::string& options = "") const
    {
        return host_run::post_example("shop_control_point.json", options, folder);
    }
};

// The point (60, 15, -5) measured down Z with the probe's radius 3: the positioning over the
// start 2 + 3 above the point at the clearance height 20 + 3. The cycle's lines: the manual
// entry (its double blank cut to one), the probe-on line, the call line of the parameters'
// formatting (the axis and the direction as integers), the probe-off line and the ticked
// z_actual taking #700. The branch takes the labels after the milling operation's 1999000:
// 1999001 to 1999003 for the conditions on the remachining tolerance 0.1 (twice for scrap) and
// 1999004 to continue; Scrap jumps to the milling operation, re-machining to the program end.
std::string program(bool numbered)
{
    int next = 1;
    const auto n = [&](const std::string& line) {
        return (numbered ? "N" + std::to_string(next++) + " " : std::string()) + line + "\n";
    };
    // One line per statement: the numbers follow the order of the lines.
    std::string text = "%\n(shop_control_point)\n(VAR z_actual = #700 \"Z actual\")\n";
    text += n("(RestartLabel)");
    text += "N1999000\n" + host_run::face_mill + "T20 M6\nG0 X60. Y15. Z23.\n";
    for (const char* line : {"(CHECK Z AT X60. Y15.)", "G65 P9832",
                             "G65 P9811 X60. Y15. Z-5. A3 D-1 S2. H20. R0.1 T0 (POINT CHECK)", "G65 P9833",
                             "#700 = #135", "IF [#136 GT 0.2] GOTO 1999001", "IF [#136 GT 0.1] GOTO 1999002",
                             "GOTO 1999003"})
        text += n(line);
    const std::pair<const char*, const char*> blocks[] = {{"(Scrap)", "1999001"},
                                                          {"(Remachining)", "1999002"},
                                                          {"(Within tolerance)", "1999003"}};
    const char* const actions[] = {"GOTO 1999000 (Operation or Group)", "GOTO 1999999 (EndLabel)",
                                   "GOTO 1999004 (Continue)"};
    for (int i = 0; i < 3; ++i) {
        text += n(blocks[i].first);
        text += std::string("N") + blocks[i].second + "\n";
        text += n(actions[i]);
    }
    text += n("(Continue)");
    text += "N1999004\n";
    text += n("(EndLabel)");
    return text + "N1999999\nM30\n%\n";
}

TEST_F(ShopControlExample, PrintsTheCycleAndItsBranchTheSameOnEveryPosting)
{
    const host_output first = post();
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");  // no message box
    EXPECT_EQ(first.out, program(true));
    EXPECT_EQ(post().out, first.out);
}

TEST_F(ShopControlExample, WithoutSequenceNumbersTheLabelsReadAsTheControlWritesThem)
{
    const host_output result = post("--no-sequence-numbers");
    ASSERT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, program(false));
}

TEST_F(ShopControlExample, TheLabelRecordsFollowTheirCalls)
{
    const host_output result = post("--records");
    ASSERT_EQ(result.exit_code, 0);
    const std::string words = "9200 output_sequence_number\n\n9207 output_string\n(RestartLabel)\n"
                              "9204 output_end_line\n\n9207 output_string\nN\n9203 output_no_space\n\n"
                              "9207 output_string\n1999000\n9204 output_end_line\n\n15000 END\n";
    EXPECT_EQ(host_run::call_file(result.out, "mode 2, OP_Id 1, Misc 1"),
              "0\n9701 output_probe_label_id\n1\n" + words);
    const std::string end = "0\n9700 output_probe_label_program_end\n\n9200 output_sequence_number\n\n"
                            "9207 output_string\n(EndLabel)\n9204 output_end_line\n\n9207 output_string\nN\n"
                            "9203 output_no_space\n\n9207 output_string\n1999999\n9204 output_end_line\n\n"
                            "15000 END\n";
    // The cycle's call: after its header records and within the posting's 9000/9999, its
    // lines with the probe blocks framed by 9750/9751 and 9752/9753 and the branch from 8000
    // to 8001. A "|" stands where a number of a template's group is glued to the text beside it.
    const auto line = [](std::initializer_list<std::string> strings) {
        std::string out = "9200 output_sequence_number\n\n";
        for (const std::string& s : strings) {
            std::string piece = s;
            for (std::size_t bar; (bar = piece.find('|')) != std::string::npos;)
                piece.replace(bar, 1, "\n9203 output_no_space\n\n9207 output_string\n");
            out += "9207 output_string\n" + piece + "\n";
        }
        return out + "9204 output_end_line\n\n";
    };
    const auto label = [](const std::string& number) {
        return "9207 output_string\nN\n9203 output_no_space\n\n9207 output_string\n" + number +
               "\n9204 output_end_line\n\n";
    };
    const std::string cycle =
        "9000 output_info_start\n\n" + line({"(CHECK Z AT X|60.| Y|15.|)"}) + "9750 unknown\n\n" + line({"G65", "P9832"}) + "9751 unknown\n\n" +
        line({"G65", "P9811", "X|60.", "Y|15.", "Z|-5.", "A|3", "D|-1", "S|2.", "H|20.", "R|0.1", "T|0",
              "(POINT CHECK)"}) +
        "9752 unknown\n\n" + line({"G65", "P9833"}) + "9753 unknown\n\n" + line({"#700", "=", "#135"}) +
        "8000 validation_start\n\n" + line({"IF [#136 GT 0.2] GOTO", "1999001"}) +
        line({"IF [#136 GT 0.1] GOTO", "1999002"}) + line({"GOTO", "1999003"}) + line({"(Scrap)"}) +
        label("1999001") + "8002 validation_scrap\n\n8008 validation_option_goto\n1\n" +
        line({"GOTO", "1999000", "(Operation or Group)"}) + line({"(Remachining)"}) + label("1999002") +
        "8003 validation_re_machining\n\n8009 validation_option_goto_program_end\n\n" +
        line({"GOTO", "1999999", "(EndLabel)"}) + line({"(Within tolerance)"}) + label("1999003") +
        "8004 validation_within_tolerance\n\n8006 validation_option_continue\n\n" +
        line({"GOTO", "1999004", "(Continue)"}) + line({"(Continue)"}) + label("1999004") +
        "8005 validation_continue\n\n8001 validation_end\n\n9999 output_info_end\n\n15000 END\n";
    const std::string file = host_run::call_file(result.out, "mode 1, OP_Id 2, Misc 1");
    const std::string header_end = "7999 cycle_parameter_end\n\n";
    ASSERT_NE(file.find(header_end), std::string::npos);
    EXPECT_EQ(file.substr(file.find(header_end) + header_end.size()), cycle);
    // The last call is followed by the program itself.
    EXPECT_EQ(host_run::call_file(result.out, "mode 7, OP_Id 2, Misc 1").substr(0, end.size()), end);
}

}  // namespace shop_control_example_test
