// The custom output example: its script makes the output its hole measurement enables through
// the custom output editor, on a scratch copy of the example and its post; the post then
// prints the output's lines after the cycle's block.
#include "host_run.h"

#include "support/test_paths.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using host_run::host_output;

class CustomOutputExample : public host_run::folder_test {
protected:
    host_output host(const std::string& arguments) const
    {
        return host_run::run_captured("cd '" + folder.string() + "' && TORVANE_SHARED_DIRECTORY='" +
                                          (folder / "shared").string() + "' '" + std::string(torvane_test::bin_dir()) +
                                          "/torvane-host' " + arguments,
                                      folder);
    }
    static fs::path examples() { return fs::path(torvane_test::source_dir()) / "examples"; }
};

const char* const custom_output_post = "posts/Heidenhain TNC640 custom output.pst";

TEST_F(CustomOutputExample, TheScriptWritesTheOutputIntoThePostAndThePostPrintsItAfterTheBlock)
{
    const std::string example_before = host_run::slurp(examples() / "heidenhain_custom_output.json");
    const std::string post_before = host_run::slurp(examples() / custom_output_post);
    fs::create_directories(folder / "posts");
    fs::copy_file(examples() / "heidenhain_custom_output.json", folder / "heidenhain_custom_output.json");
    fs::copy_file(examples() / custom_output_post, folder / custom_output_post);

    const host_output ran = host("run heidenhain_custom_output.json m_main_custom_log --save OUT.json");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.out, host_run::run_answer("m_main_custom_log"));
    EXPECT_EQ(ran.err, "");  // no message box

    // The section as the writer writes it: tab indentation, the post's own LF, the new output
    // last without a name attribute (it has none); every byte outside the section as it was.
    const std::string section =
        "#<torvane_probing version=\"2.1\">\n"
        "#\t<settings>\n"
        "#\t\t<post>\n"
        "#\t\t\t<controlname>heidenhain</controlname>\n"
        "#\t\t\t<controlsubname>TNC640</controlsubname>\n"
        "#\t\t\t<controlversion>2018</controlversion>\n"
        "#\t\t\t<controllanguage>en</controllanguage>\n"
        "#\t\t</post>\n"
        "#\t\t<outputformat>\n"
        "#\t\t\t<integer>+1.0</integer>\n"
        "#\t\t\t<coord>+0.4</coord>\n"
        "#\t\t\t<angle>+0.4</angle>\n"
        "#\t\t\t<real>+0.4</real>\n"
        "#\t\t\t<vector>+0.8</vector>\n"
        "#\t\t</outputformat>\n"
        "#\t</settings>\n"
        "#\t<Custom_Log>\n"
        "#\t\t<Log id=\"HOLE\" use_sequence_number=\"no\" category=\"WorkpieceDatum,WorkpieceInspection\" "
        "toolpathstrategy=\"Circular_ID\">\n"
        "#\t\t\t<Output>\n"
        "#\t\t\t\t<SubString>; HOLE {op.cut_number} D{result.diameter_actual}</SubString>\n"
        "#\t\t\t</Output>\n"
        "#\t\t\t<Output>\n"
        "#\t\t\t\t<SubString>; OPERATION {op.id}</SubString>\n"
        "#\t\t\t</Output>\n"
        "#\t\t</Log>\n"
        "#\t</Custom_Log>\n"
        "#</torvane_probing>\n";
    const std::string post_after = host_run::slurp(folder / custom_output_post);
    const auto begin = post_before.find("#<torvane_probing");
    ASSERT_NE(begin, std::string::npos);
    std::string head;  // the lines before the section, each ending with CR LF as the writer ends them
    for (const char c : post_before.substr(0, begin))
        head += c == '\n' ? std::string("\n") : std::string(1, c);
    EXPECT_EQ(post_after, head + section + "fprmt\n");

    // After the result line of 421: the two lines without sequence numbers, the cut number 1,
    // the diameter's Q parameter and the operation id 1.
    const std::string program = "%\n(OUT)\n(VAR diameter_actual = Q1600 \"Actual: Diameter\")\nT20 M6\nG0 X55. Y30. Z20.\n"
                                "N1 TCH PROBE 421 MEASURE HOLE ~\n"
                                " Q273  =       +50. ;CENTER IN 1ST AXIS ~\n"
                                " Q274  =       +30. ;CENTER IN 2ND AXIS ~\n"
                                " Q262  =       +20. ;NOMINAL DIAMETER ~\n"
                                " Q325  =        +0. ;STARTING ANGLE ~\n"
                                " Q247  =       +90. ;STEPPING ANGLE ~\n"
                                " Q261  =       -10. ;MEASURING HEIGHT ~\n"
                                " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
                                " Q260  =       +20. ;CLEARANCE HEIGHT ~\n"
                                " Q301  =        +1. ;MOVE TO CLEARANCE ~\n"
                                " Q275  =      +20.1 ;MAXIMUM DIMENSION ~\n"
                                " Q276  =      +19.9 ;MINIMUM DIMENSION ~\n"
                                " Q279  =        +0. ;TOLERANCE 1ST CENTER ~\n"
                                " Q280  =        +0. ;TOLERANCE 2ND CENTER ~\n"
                                " Q281  =        +0. ;MEASURING LOG ~\n"
                                " Q309  =        +1. ;PGM-STOP IF ERROR ~\n"
                                " Q330  =        +0. ;TOOL NUMBER ~\n"
                                " Q423  =        +4. ;NO. OF MEAS. POINTS ~\n"
                                " Q365  =        +1. ;TYPE OF TRAVERSE ~\n"
                                " Q498  =        +0. ;REVERSE TOOL ~\n"
                                " Q531  =        +0. ;INCLINED ANGLE\n"
                                "N2 Q1600 = Q153 ; Actual: Diameter\n"
                                "; HOLE 1 DQ153\n"
                                "; OPERATION 1\n"
                                "M30\n%\n";
    const host_output posted = host("post OUT.json");
    EXPECT_EQ(posted.exit_code, 0);
    EXPECT_EQ(posted.err, "");
    EXPECT_EQ(posted.out, program);

    EXPECT_EQ(host_run::slurp(examples() / "heidenhain_custom_output.json"), example_before);
    EXPECT_EQ(host_run::slurp(examples() / custom_output_post), post_before) << "the source tree is untouched";
}

}  // namespace
