// torvane-host post on the bundled Heidenhain examples, through the production add-in: the
// TNC640 post (version 2018) pins the output formats "+1.0" for integers and "+0.4" for
// coordinates, angles and reals, so a whole number prints with a trailing point.
#include "host_run.h"
#include "readme_text.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace heidenhain_examples_test {

using host_run::call_file;
using host_run::host_output;

class HeidenhainExamples : public host_run::folder_test {
protected:
    host_output post(const std::string& name, const std::string& options = "") const
    {
        return host_run::post_example(name, options, folder);
    }
    // torvane-host with the test's own shared folder.
    host_output host(const std::string& arguments) const
    {
        return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' '" +
                                          std::string(torvane_test::bin_dir()) + "/torvane-host' " + arguments,
                                      folder);
    }
};

const std::string block_400 = "N1 TCH PROBE 400 BASIC ROTATION ~\n"
                              " Q263  =       +10. ;1ST POINT 1ST AXIS ~\n"
                              " Q264  =       +60. ;1ST POINT 2ND AXIS ~\n"
                              " Q265  =       +90. ;2ND POINT 1ST AXIS ~\n"
                              " Q266  =       +60. ;2ND POINT 2ND AXIS ~\n"
                              " Q272  =        +2. ;MEASURING AXIS ~\n"
                              " Q267  =        -1. ;TRAVERSE DIRECTION ~\n"
                              " Q261  =        -5. ;MEASURING HEIGHT ~\n"
                              " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
                              " Q260  =       +20. ;CLEARANCE HEIGHT ~\n"
                              " Q301  =        +1. ;MOVE TO CLEARANCE ~\n"
                              " Q307  =        +0. ;PRESET BASIC ROTATION ~\n"
                              " Q305  =          0 ;NO IN TABLE\n";

// The bore's lines that 421 and 412 both write after its centre: the picked diameter and
// height, the four touches from 0 at 90 degrees, and the typed clearances.
const std::string bore_lines = " Q262  =       +20. ;NOMINAL DIAMETER ~\n"
                               " Q325  =        +0. ;STARTING ANGLE ~\n"
                               " Q247  =       +90. ;STEPPING ANGLE ~\n"
                               " Q261  =       -10. ;MEASURING HEIGHT ~\n"
                               " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
                               " Q260  =       +20. ;CLEARANCE HEIGHT ~\n"
                               " Q301  =        +1. ;MOVE TO CLEARANCE ~\n";

// 421's lines after its limits, as a new cycle has them.
const std::string hole_tail = " Q279  =        +0. ;TOLERANCE 1ST CENTER ~\n"
                              " Q280  =        +0. ;TOLERANCE 2ND CENTER ~\n"
                              " Q281  =        +0. ;MEASURING LOG ~\n"
                              " Q309  =        +1. ;PGM-STOP IF ERROR ~\n"
                              " Q330  =        +0. ;TOOL NUMBER ~\n"
                              " Q423  =        +4. ;NO. OF MEAS. POINTS ~\n"
                              " Q365  =        +1. ;TYPE OF TRAVERSE ~\n"
                              " Q498  =        +0. ;REVERSE TOOL ~\n"
                              " Q531  =        +0. ;INCLINED ANGLE\n";

const std::string block_421 = "N2 TCH PROBE 421 MEASURE HOLE ~\n"
                              " Q273  =       +50. ;CENTER IN 1ST AXIS ~\n"
                              " Q274  =       +30. ;CENTER IN 2ND AXIS ~\n" +
                              bore_lines +
                              " Q275  =      +20.1 ;MAXIMUM DIMENSION ~\n"
                              " Q276  =      +19.9 ;MINIMUM DIMENSION ~\n" +
                              hole_tail;

const std::string block_412 = "N1 TCH PROBE 412 DATUM INSIDE CIRCLE ~\n"
                              " Q321  =       +50. ;CENTER IN 1ST AXIS ~\n"
                              " Q322  =       +30. ;CENTER IN 2ND AXIS ~\n" +
                              bore_lines +
                              " Q305  =          1 ;NO IN TABLE ~\n"
                              " Q331  =        +0. ;DATUM ~\n"
                              " Q332  =        +0. ;DATUM ~\n"
                              " Q303  =        +0. ;MEAS. VALUE TRANSFER ~\n"
                              " Q381  =        +0. ;PROBE IN TS AXIS ~\n"
                              " Q382  =        +0. ;1ST CO. FOR TS AXIS ~\n"
                              " Q383  =        +0. ;2ND CO. FOR TS AXIS ~\n"
                              " Q384  =        +0. ;3RD CO. FOR TS AXIS ~\n"
                              " Q333  =        +0. ;DATUM ~\n"
                              " Q423  =        +4. ;NO. OF MEAS. POINTS ~\n"
                              " Q365  =        +1. ;TYPE OF TRAVERSE\n";

// 462 leaves its auxiliary and hidden parameters (Q261, Q260, Q301) out of the block and
// moves to the measuring height before it and back to the clearance height after it, at the
// probe's transitioning feed (the plunge rate 2000).
const std::string block_462 = "N2 TCH PROBE 462 CALIBRATE TS RADIUS INSIDE ~\n"
                              " Q407  =       +25. ;RING RADIUS ~\n"
                              " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
                              " Q423  =        +4. ;NO. OF PROBE POINTS ~\n"
                              " Q380  =        +0. ;REFERENCE ANGLE\n";

// The program of the rotation example's operation under the title `name`: 400 on the back edge,
// then 421 on the bore with its diameter result enabled, whose variable is declared and
// assigned after the block.
std::string rotation_program(const std::string& name)
{
    return "%\n(" + name + ")\n(VAR diameter_actual = Q1600 \"Actual: Diameter\")\nT20 M6\nG0 X10. Y65. Z20.\n" +
           block_400 + "G0 X55. Y30. Z20.\n" + block_421 + "N3 Q1600 = Q153 ; Actual: Diameter\nM30\n%\n";
}

TEST_F(HeidenhainExamples, EachExamplePrintsItsCyclesBlocksTheSameOnEveryPosting)
{
    const struct {
        const char* example;
        std::string program;
    } cases[] = {
        {"heidenhain_rotation.json", rotation_program("heidenhain_rotation")},
        {"heidenhain_datum.json", "%\n(heidenhain_datum)\nT20 M6\nG0 X55. Y30. Z20.\n" + block_412 + "M30\n%\n"},
        {"heidenhain_measuring.json", "%\n(heidenhain_measuring)\nT20 M6\nG0 X150. Y30. Z20.\n"
                                      "N1 L X+150. Y+30. Z-5. F+2000.\n" +
                                          block_462 + "N3 L X+150. Y+30. Z+20. F+2000.\nM30\n%\n"},
    };
    for (const auto& [example, program] : cases) {
        const host_output first = post(example);
        EXPECT_EQ(first.exit_code, 0) << example;
        EXPECT_EQ(first.err, "") << example;  // no message box
        EXPECT_EQ(first.out, program) << example;
        EXPECT_EQ(post(example).out, first.out) << example;
    }
}

TEST_F(HeidenhainExamples, TheHoleCommandExampleMakesItsOperationAsAUserDoesAndPostsItsBlock)
{
    // The document holds no operation: its script chooses 421 in the cycle menu, picks the bore
    // from the geometry tree's menu, types Q260 = 20 and Q320 = 2 and ends the panel with OK.
    const std::string example = (std::filesystem::path(torvane_test::source_dir()) / "examples" / "heidenhain_hole_command.json").string();
    const host_output unscripted = post("heidenhain_hole_command.json");
    EXPECT_EQ(unscripted.out, "%\n(heidenhain_hole_command)\nM30\n%\n");

    const std::string saved = (folder / "hole_measurement.json").string();
    const host_output ran = host("run '" + example + "' m_main --save '" + saved + "'");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.out, host_run::run_answer("m_main"));
    EXPECT_EQ(ran.err, "");  // no message box

    // The bore's centre, its picked diameter as both limits, the four touches from 0 at 90
    // degrees; the first touch's approach at the clearance height.
    const std::string program = "%\n(hole_measurement)\nT20 M6\nG0 X55. Y30. Z20.\n"
                                "N1 TCH PROBE 421 MEASURE HOLE ~\n"
                                " Q273  =       +50. ;CENTER IN 1ST AXIS ~\n"
                                " Q274  =       +30. ;CENTER IN 2ND AXIS ~\n" +
                                bore_lines +
                                " Q275  =       +20. ;MAXIMUM DIMENSION ~\n"
                                " Q276  =       +20. ;MINIMUM DIMENSION ~\n" +
                                hole_tail + "M30\n%\n";
    const host_output posted = host("post '" + saved + "'");
    EXPECT_EQ(posted.exit_code, 0);
    EXPECT_EQ(posted.err, "");
    EXPECT_EQ(posted.out, program);
    EXPECT_EQ(host("post '" + saved + "'").out, program);
}

// The commands of docs/torvane-host.md for the test copy example, run as written (on a copy of the examples in
// the temp folder and a fresh shared folder): the script switches "Generate test files" on in
// the shared folder, the post prints the rotation program and writes the operation's test copy
// beside the post, and its replay passes.
TEST_F(HeidenhainExamples, TheDocumentedTestCopyCommandsPostAndReplayTheCopy)
{
    const std::filesystem::path source = torvane_test::source_dir();
    const std::vector<readme_text::example> blocks =
        readme_text::fenced_examples(host_run::slurp(source / "docs" / "torvane-host.md"));
    const auto block = std::find_if(blocks.begin(), blocks.end(), [](const readme_text::example& e) {
        return e.name == "block_heidenhain_test_copy";
    });
    ASSERT_NE(block, blocks.end());
    const std::filesystem::path temp = folder / "tmp";
    {
        std::ofstream commands(folder / "commands.sh");
        for (const readme_text::command& command : block->commands)
            commands << readme_text::substituted(command.text, temp) << "\n";
    }
    std::filesystem::create_directories(temp);
    const host_output ran = host_run::run_captured(
        "cd '" + source.string() + "' && TMPDIR='" + temp.string() + "' bash -e '" + (folder / "commands.sh").string() + "'",
        folder);
    EXPECT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.err, "");  // no message box
    EXPECT_EQ(ran.out, host_run::run_answer("m_open_probing_settings") + rotation_program("heidenhain_test_copy") +
                           "status 0 flags 1 1 1\n");

    // The copy of the examples the block made in the temp folder.
    std::filesystem::path copy;
    for (const auto& entry : std::filesystem::directory_iterator(temp))
        if (std::filesystem::exists(entry.path() / "posts" / "heidenhain_test_copy_1_rotation.json"))
            copy = entry.path() / "posts" / "heidenhain_test_copy_1_rotation.json";
    ASSERT_FALSE(copy.empty());
    const Json::Value written = host_run::read_json(copy);
    EXPECT_EQ(written["file_name"].asString(), "heidenhain_test_copy");
    EXPECT_EQ(written["operation_comment"].asString(), "rotation");
    EXPECT_TRUE(std::filesystem::exists(copy.string() + "_output"));
    // The debug log: one file per run in the temp folder, named by the local time.
    const std::regex log_name(R"(\d{4}-\d{2}-\d{2} \d{2}-\d{2}-\d{2}\.log)");
    int logs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(temp / "Torvane Probing")) {
        EXPECT_TRUE(std::regex_match(entry.path().filename().string(), log_name)) << entry.path();
        ++logs;
    }
    EXPECT_GE(logs, 1);
}

TEST_F(HeidenhainExamples, ThePostMessagesFollowEachBlock)
{
    // What a block's call writes after its last Q line: 400 with an empty table number only
    // the rotary axis; 421 the tool update (it writes Q330) before its result line; 412 the
    // datum and the work offset of table row 1; 462 none, only its move back up.
    const struct {
        const char* example;
        const char* call;
        std::string tail;
    } cases[] = {
        {"heidenhain_rotation.json", "mode 1, OP_Id 1, Misc 1",
         ";NO IN TABLE\n9204 output_end_line\n\n9502 output_set_rotary_axis_updated\n\n9999 output_info_end\n\n"
         "15000 END\n"},
        {"heidenhain_rotation.json", "mode 1, OP_Id 1, Misc 2",
         ";INCLINED ANGLE\n9204 output_end_line\n\n9501 output_set_tool_updated\n\n9200 output_sequence_number\n\n"
         "9207 output_string\nQ1600\n9207 output_string\n=\n9207 output_string\nQ153\n"
         "9207 output_string\n; Actual: Diameter\n9204 output_end_line\n\n9999 output_info_end\n\n15000 END\n"},
        {"heidenhain_datum.json", "mode 1, OP_Id 1, Misc 1",
         ";TYPE OF TRAVERSE\n9204 output_end_line\n\n9500 output_set_datum_updated\n1\n"
         "9504 output_set_work_offset_updated\n1\n9999 output_info_end\n\n15000 END\n"},
        {"heidenhain_measuring.json", "mode 1, OP_Id 1, Misc 1",
         ";REFERENCE ANGLE\n9204 output_end_line\n\n9200 output_sequence_number\n\n9207 output_string\nL\n"
         "9207 output_string\nX+150.\n9207 output_string\nY+30.\n9207 output_string\nZ+20.\n"
         "9207 output_string\nF+2000.\n9204 output_end_line\n\n9999 output_info_end\n\n15000 END\n"},
    };
    for (const auto& [example, call, tail] : cases) {
        const host_output result = post(example, "--records");
        ASSERT_EQ(result.exit_code, 0) << example;
        const std::string file = call_file(result.out, call);
        ASSERT_GE(file.size(), tail.size()) << example << ": " << call;
        EXPECT_EQ(file.substr(file.size() - tail.size()), tail) << example << ": " << call;
    }
}

TEST_F(HeidenhainExamples, AParameterLineIsItsPaddingRecordsAndStrings)
{
    // 412's table number: a String written bare, padded to the value column (10 - 1 blanks).
    const host_output result = post("heidenhain_datum.json", "--records");
    ASSERT_EQ(result.exit_code, 0);
    EXPECT_NE(call_file(result.out, "mode 1, OP_Id 1, Misc 1")
                  .find("9205 output_seqno_padding\n\n9207 output_string\nQ305\n9207 output_string\n =\n"
                        "9206 output_space_padding\n9\n9207 output_string\n1\n9207 output_string\n;NO IN TABLE\n"
                        "9207 output_string\n~\n9204 output_end_line\n"),
              std::string::npos);
}

}  // namespace heidenhain_examples_test
