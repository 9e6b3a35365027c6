// torvane-host post on the bundled custom control example, through the production add-in. The
// post names shop_control, the control delivered in data/content/custom_cycles/custom_controls:
// prefix "#", variables 700 to 799, the validation words of a new definition ("N", the comments
// "(RestartLabel)" and "(EndLabel)", no sequence number on the goto line). Its cycle writes no
// NC text of its own yet; the labels and the declaration are the control's.
#include "host_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using host_run::host_output;

class ShopControlExample : public host_run::folder_test {
protected:
    host_output post(const std::string& options = "") const
    {
        return host_run::post_example("shop_control_point.json", options, folder);
    }
};

TEST_F(ShopControlExample, PrintsTheDeclarationAndBothLabelsTheSameOnEveryPosting)
{
    // The ticked z_actual takes #700; the Scrap jump targets operation 1, whose restart label
    // is the first of the pool (1999000); the program end is the pool's upper bound. In text
    // mode each comment line takes the next running sequence number.
    const std::string program = "%\n(shop_control_point)\n(VAR z_actual = #700 \"Z actual\")\n"
                                "N1 (RestartLabel)\nN1999000\n" +
                                host_run::face_mill + "T20 M6\nN2 (EndLabel)\nN1999999\nM30\n%\n";
    const host_output first = post();
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");  // no message box
    EXPECT_EQ(first.out, program);
    EXPECT_EQ(post().out, first.out);
}

TEST_F(ShopControlExample, WithoutSequenceNumbersTheLabelsReadAsTheControlWritesThem)
{
    const host_output result = post("--no-sequence-numbers");
    ASSERT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, "%\n(shop_control_point)\n(VAR z_actual = #700 \"Z actual\")\n(RestartLabel)\nN1999000\n" +
                              host_run::face_mill + "T20 M6\n(EndLabel)\nN1999999\nM30\n%\n");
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
    // The last call is followed by the program itself.
    EXPECT_EQ(host_run::call_file(result.out, "mode 7, OP_Id 2, Misc 1").substr(0, end.size()), end);
}

}  // namespace
