// torvane-host post and regen on the test-double documents of tests/tools/documents, through
// the add-in's test variant.
#include "host_run.h"
#include "support/test_paths.h"

#include <json/json.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/wait.h>

namespace post_command_test {

namespace fs = std::filesystem;

using host_run::host_output;
using host_run::face_mill;
using host_run::slurp;

const fs::path examples = fs::path(torvane_test::source_dir()) / "tests" / "tools" / "documents";
const std::string test_variant = std::string(torvane_test::bin_dir()) + "/libTorvaneProbingTest.so";

class PostCommand : public host_run::folder_test {
protected:
    // torvane-host with `arguments` (shell words); the test variant unless `addin` is given.
    host_output host(const std::string& arguments, const std::string& addin = test_variant) const
    {
        return host_run::run_captured(
            std::string(torvane_test::bin_dir()) + "/torvane-host --addin '" + addin + "' " + arguments, folder);
    }

    static std::string example(const char* name) { return "'" + (examples / name).string() + "'"; }

    // The "== mode M, OP_Id I, Misc K ==" lines of --records, in order.
    static std::vector<std::string> calls(const std::string& out)
    {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("== ", 0) == 0)
                lines.push_back(line.substr(3, line.size() - 6));
        return lines;
    }
};

TEST_F(PostCommand, TheMillExamplePrintsTheProgramInCallOrder)
{
    const host_output result = host("post " + example("probing_mill.json"));
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err, "");  // no message box
    // The switched-on result "z" is declared, and so are "x" and "z_error", which their cycles
    // cannot do without, each with a variable of its own; operation 1 is a jump target, so its
    // label comes from mode 2 before its tool change. Operation 2's tool-change cycle writes
    // before and after the tool change, around its probe on and off, and its tool end comes
    // with the next operation's mode 2.
    EXPECT_EQ(result.out, "%\n(probing_mill)\n"
                          "(VAR x = #500 \"X\")\n"
                          "(VAR z = #502 \"Z\")\n"
                          "(VAR z_error = #501 \"Z error\")\n"
                          "N1 DLBL 9000\n" +
                              face_mill +
                              "N2 (DOUBLE BEFORE 1)\n"
                              "T20 M6\n"
                              "N3 (DOUBLE AFTER 1)\n"
                              "G0 X20. Y15. Z10.\n"
                              "N4 (DOUBLE PROBE ON)\n"
                              "(DOUBLE TOOL_CHANGE 1)\n"
                              "N5 (DOUBLE PROBE OFF)\n"
                              "N6 (DOUBLE END 1)\n"
                              "G0 X60. Y15. Z5.\n"
                              "(DOUBLE POINT 2)\n"
                              "N7 DLBL 9999\n"
                              "M30\n%\n");

    std::string unnumbered = result.out;
    for (const char* number : {"N1 ", "N2 ", "N3 ", "N4 ", "N5 ", "N6 ", "N7 "})
        unnumbered.erase(unnumbered.find(number), 3);
    EXPECT_EQ(host("post " + example("probing_mill.json") + " --no-sequence-numbers").out, unnumbered);
}

TEST_F(PostCommand, RecordsNameEveryCallBeforeItsRawFile)
{
    const host_output result = host("post " + example("probing_mill.json") + " --records");
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(calls(result.out),
              (std::vector<std::string>{
                  "mode 6, OP_Id 1, Misc 0", "mode 0, OP_Id 1, Misc 1", "mode 2, OP_Id 1, Misc 1",
                  // operation 2: one tool-change cycle with output at every point
                  "mode 0, OP_Id 2, Misc 1", "mode 0, OP_Id 2, Misc 2", "mode 2, OP_Id 2, Misc 1",
                  "mode 3, OP_Id 2, Misc 1", "mode 4, OP_Id 2, Misc 1", "mode 1, OP_Id 2, Misc 1",
                  // operation 3: mode 2 for operation 2's tool end; the setup cycle (undefined
                  // strategy: no positioning, no output), then a point cycle; the end target's
                  // flags carry 0x200, so mode 5 is asked
                  "mode 0, OP_Id 3, Misc 1", "mode 0, OP_Id 3, Misc 2", "mode 0, OP_Id 3, Misc 3",
                  "mode 2, OP_Id 3, Misc 1", "mode 4, OP_Id 3, Misc 1", "mode 4, OP_Id 3, Misc 2",
                  "mode 1, OP_Id 3, Misc 2", "mode 5, OP_Id 3, Misc 2", "mode 7, OP_Id 3, Misc 1"}));
    // A jump target's flags are exactly 0x480.
    EXPECT_NE(result.out.find("== mode 0, OP_Id 1, Misc 1 ==\n1152\n15000 END\n\n== mode 2, OP_Id 1, Misc 1 =="),
              std::string::npos);
    const std::string program = host("post " + example("probing_mill.json")).out;
    EXPECT_EQ(result.out.substr(result.out.size() - program.size()), program);
}

TEST_F(PostCommand, TheMillTurnExamplePostsThroughItsCommandFileWithTheCompanionsIds)
{
    // Probing operations 2 and 4 are posted as their companions 3 and 5.
    const host_output result = host("post " + example("probing_mill_turn.json") + " --records");
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(calls(result.out),
              (std::vector<std::string>{"mode 6, OP_Id -1, Misc -1", "mode 0, OP_Id 1, Misc 1", "mode 0, OP_Id 3, Misc 1",
                                        "mode 2, OP_Id 3, Misc 1", "mode 3, OP_Id 3, Misc 1", "mode 4, OP_Id 3, Misc 1",
                                        "mode 1, OP_Id 3, Misc 1", "mode 0, OP_Id 5, Misc 1", "mode 2, OP_Id 5, Misc 1",
                                        "mode 4, OP_Id 5, Misc 1", "mode 1, OP_Id 5, Misc 1",
                                        "mode 7, OP_Id 5, Misc 1"}));
    EXPECT_NE(result.out.find("== mode 6, OP_Id -1, Misc -1 ==\n16000 probing_operation\n3\n"
                              "16000 probing_operation\n5\n15000 END\n"),
              std::string::npos);
    // Six records per cycle and no status line: the tool-change cycle has every output.
    EXPECT_NE(result.out.find("== mode 0, OP_Id 3, Misc 1 ==\n16010 probing_operation_info_active\n1\n"
                              "16017 probing_operation_info_before_tool_change\n1\n"
                              "16018 probing_operation_info_after_tool_change\n1\n"
                              "16011 probing_operation_info_output\n1\n"
                              "16019 probing_operation_info_tool_end\n1\n"
                              "16013 probing_operation_info_suppress_first_pos\n0\n15000 END\n"),
              std::string::npos);
    const std::string program = host("post " + example("probing_mill_turn.json")).out;
    EXPECT_EQ(program, "%\n(probing_mill_turn)\n" + face_mill +
                           "N1 (DOUBLE BEFORE 1)\n"
                           "T20 M6\n"
                           "N2 (DOUBLE AFTER 1)\n"
                           "G0 X20. Y15. Z10.\n"
                           "N3 (DOUBLE PROBE ON)\n"
                           "(DOUBLE TOOL_CHANGE 1)\n"
                           "N4 (DOUBLE PROBE OFF)\n"
                           "N5 (DOUBLE END 1)\n"
                           "G0 X60. Y15. Z5.\n"
                           "(DOUBLE POINT 1)\n"
                           "M30\n%\n");
}

// The mill example in the test's folder with its own user folder; `edit` changes it first.
std::string copy_of_mill_example(const fs::path& folder, const std::function<void(Json::Value&)>& edit)
{
    Json::Value document;
    std::ifstream(examples / "probing_mill.json", std::ios::binary) >> document;
    fs::create_directories(folder / "posts");
    fs::copy_file(examples / "posts" / "Probing Doubles.pst", folder / "posts" / "Probing Doubles.pst",
                  fs::copy_options::overwrite_existing);
    document["host"]["user_folder"] = (folder / "user").string() + "/";
    edit(document);
    std::ofstream(folder / "doc.json", std::ios::binary) << document;
    return "'" + (folder / "doc.json").string() + "'";
}

TEST_F(PostCommand, TheFilesGoToTheDocumentsUserFolderWithItsStateLines)
{
    const std::string document = copy_of_mill_example(folder, [](Json::Value& document) {
        document["operations"][2]["post_state"].append("11005: 1");
        document["operations"][2]["post_state"].append("11009: en");
    });
    const host_output result = host("post " + document);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const fs::path nci = folder / "user" / "Mill" / "NCI";
    EXPECT_EQ(slurp(nci / "Probing.PrbCfg"), "11005: 1\r\n11009: en\r\n");  // the last cycle's lines
    EXPECT_EQ(slurp(nci / "Probing.PrbNci"),  // mode 7's file: no after-operation output, the end label
              "0\r\n9700 output_probe_label_program_end\r\n\r\n9200 output_sequence_number\r\n\r\n"
              "9207 output_string\r\nDLBL 9999\r\n9204 output_end_line\r\n\r\n15000 END\r\n\r\n");
}

TEST_F(PostCommand, ThePlaceholderRapidOfAToolpathWithoutMovesPrintsNoMove)
{
    const std::string document = copy_of_mill_example(folder, [](Json::Value& document) {
        Json::Value placeholder;
        placeholder["code"] = 0;
        for (int axis = 0; axis < 3; ++axis)
            placeholder["end"].append(9999.0);
        // a rapid: feed -2.0
        Json::Value& records = document["nci"][0]["records"];
        Json::Value moved(Json::arrayValue);
        moved.append(placeholder);
        for (const Json::Value& record : records)
            moved.append(record);
        Json::Value near = placeholder;
        near["end"][2] = 9998.0;  // a real move, printed
        moved.append(near);
        records = moved;
    });
    const host_output result = host("post " + document);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out.find("X9999. Y9999. Z9999."), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("N1 DLBL 9000\n" + face_mill + "G0 X9999. Y9999. Z9998.\nN2 (DOUBLE BEFORE 1)\n"),
              std::string::npos)
        << result.out;
}

TEST_F(PostCommand, AnUnpostedJumpTargetIsReportedOnStandardErrorAndTheJumpDropped)
{
    // Operation 1 is the jump target; unselected, its label and its moves are not posted.
    const std::string document = copy_of_mill_example(
        folder, [](Json::Value& document) { document["operations"][0]["selected"] = false; });
    const host_output result = host("post " + document);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err, "Torvane Probing: Operation 1 not selected for posting, restart position ignored\n");
    EXPECT_EQ(result.out.find("DLBL 9000"), std::string::npos);
    EXPECT_EQ(result.out.find("T1 M6"), std::string::npos);
    EXPECT_NE(result.out.find("N1 (DOUBLE BEFORE 1)\nT20 M6\n"), std::string::npos);
}

TEST_F(PostCommand, RegenPrintsTheOperationsNciRecords)
{
    const host_output result = host("regen " + example("probing_mill.json") + " 3");
    ASSERT_EQ(result.exit_code, 0) << result.err;
    // The point at (60, 15, -5): clearance 10, safety 2, the touch shown one stylus radius up.
    EXPECT_EQ(result.out, "1011\n1013\n1014\n1016\n1017\n20010\n20011\n20012\n20013\n1002\n"
                          "0 end 60. 15. 5. feed -2.\n"
                          "1 end 60. 15. -3. feed 2000.\n"
                          "1 end 60. 15. -2. feed 500.\n"
                          "0 end 60. 15. 5. feed -2.\n");
    EXPECT_EQ(host("regen " + example("probing_mill.json") + " 1").out,
              "0 end -30. 15. 5. feed -2.\n1 end -30. 15. 0. feed 300.\n1 end 110. 15. 0. feed 800.\n"
              "2 end 110. 45. 0. centre 110. 30. 0. feed 800.\n1 end -30. 45. 0. feed 800.\n"
              "0 end -30. 45. 25. feed -2.\n");
}

// What lies under the call's name and cannot be removed (another user's file in a shared
// folder, here a folder) is never read as the call's file.
TEST_F(PostCommand, ACallWhoseOldFileCannotBeRemovedEndsThePostWithCodeOne)
{
    const std::string document = copy_of_mill_example(folder, [](Json::Value&) {});
    fs::create_directories(folder / "user" / "Mill" / "NCI" / "Probing.PrbNci" / "in the way");
    const host_output result = host("post " + document);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "torvane-host: the call mode 6, OP_Id 1, Misc 0 cannot remove the file " +
                              (folder / "user" / "Mill" / "NCI" / "Probing.PrbNci").string() +
                              " an earlier call left: Directory not empty\n");
}

TEST_F(PostCommand, ARefusedGateAndBadArgumentsExitWithTheirCodes)
{
    // The production add-in knows no test-double controller: the gate refuses, the probing
    // operation does not regenerate and only the milling operation is posted.
    const host_output refused =
        host("post " + example("probing_mill.json"), std::string(torvane_test::bin_dir()) + "/libTorvaneProbing.so");
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_EQ(refused.out, "%\n(probing_mill)\nT1 M6\nG0 X-30. Y15. Z5.\nG1 X-30. Y15. Z0. F300.\n"
                           "G1 X110. Y15. Z0. F800.\nG2 X110. Y45. Z0. I110. J30. K0. F800.\nG1 X-30. Y45. Z0. F800.\n"
                           "G0 X-30. Y45. Z25.\nM30\n%\n");
    EXPECT_NE(refused.err.find("Torvane Probing: Unknown cnc definition id 'double_control'\n"), std::string::npos);
    EXPECT_NE(refused.err.find("does not regenerate; posted without it\n"), std::string::npos) << refused.err;

    const std::string mill = example("probing_mill.json");
    const std::vector<std::string> usage_errors = {
        "post", "post --records", "post a.json b.json", "post " + mill + " --x", "regen", "regen " + mill + " 0",
        "regen " + mill + " two"};
    for (const std::string& arguments : usage_errors) {
        const host_output result = host(arguments);
        EXPECT_EQ(result.exit_code, 2) << arguments;
        EXPECT_EQ(result.out, "") << arguments;
    }
    EXPECT_EQ(host("regen " + example("probing_mill.json") + " 99").exit_code, 1);
}

TEST_F(PostCommand, TheTestVariantExportsTheSameNamesAsTheLibrary)
{
    auto exported = [this](const std::string& library) {
        const std::string command = "nm -D --defined-only '" + library + "' | awk '{print $3}' | sort >'" +
                                    (folder / "names.txt").string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return slurp(folder / "names.txt");
    };
    const std::string names = exported(std::string(torvane_test::bin_dir()) + "/libTorvaneProbing.so");
    EXPECT_NE(names.find("m_mill_turn_post\n"), std::string::npos);
    EXPECT_EQ(exported(test_variant), names);
}

}  // namespace post_command_test
