// torvane-host run of the bundled hole command with the operation panel's default options
// opened and their Save clicked before OK, over a cycle defaults file of the user's shared
// folder: a file that does not read as a whole is named in a box and left byte for byte, and
// the command goes on to make the operation; a sound file gets the cycle's entry beside the
// others.
#include "document_edits.h"
#include "host_run.h"
#include "script_steps.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace cycle_defaults_save_test {

namespace fs = std::filesystem;

class CycleDefaultsSave : public host_run::folder_test {
protected:
    void SetUp() override
    {
        host_run::folder_test::SetUp();
        // The example's steps up to its OK, then the default options button (3) and their Save
        // (4, the dialog's) before the panel's OK.
        Json::Value document = document_edits::scratch_example("heidenhain_hole_command.json", folder);
        script_steps::save_default_options_before_ok(document["script"]);
        document_edits::save(document, folder / "hole_defaults.json");
        fs::create_directories(defaults_file().parent_path());
    }

    fs::path defaults_file() const { return folder / "shared" / "defaults" / "heidenhain.json"; }

    host_run::host_output run() const
    {
        return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' '" +
                                          std::string(torvane_test::bin_dir()) + "/torvane-host' run '" +
                                          (folder / "hole_defaults.json").string() + "' m_main --save '" +
                                          (folder / "saved.json").string() + "'",
                                      folder);
    }

    // The saved document posts the operation the command made.
    void expect_the_operation_made() const
    {
        const host_run::host_output posted = host_run::post_document(folder / "saved.json", "", folder);
        EXPECT_EQ(posted.exit_code, 0) << posted.err;
        EXPECT_NE(posted.out.find("N1 TCH PROBE 421 MEASURE HOLE ~\n"), std::string::npos) << posted.out;
        EXPECT_NE(posted.out.find(" Q260  =       +20. ;CLEARANCE HEIGHT ~\n"), std::string::npos) << posted.out;
    }
};

TEST_F(CycleDefaultsSave, AFileThatDoesNotReadWholeIsNamedAndKeptAndTheOperationIsMade)
{
    const std::pair<std::string, std::string> files[] = {
        {R"({"cycles": 5})", "its member \"cycles\" is not an object"},
        {R"({"cycles": []})", "its member \"cycles\" is not an object"},
        {R"([{"cycles": {}}])", "it is not an object"},
        // One comma missing in the entry of 420; the entry of 422 after it.
        {R"({"cycles": {"TCH_PROBE_420": {"parameters": {"Q263": {"value": 5.0 "saved_as_default": true}}}, )"
         R"("TCH_PROBE_422": {"parameters": {}}}})",
         "it is not JSON"},
        {"", "it is not JSON"},
        // A Latin-1 byte in another cycle's entry would be saved back as U+FFFD.
        {"{\"cycles\": {\"TCH_PROBE_420\": {\"note\": \"caf\xE9\"}}}", "it is not UTF-8 (byte 42)"},
        // A control character escaped in another cycle's name or text would be saved back cut
        // ("OTHER") or as the raw byte.
        {R"({"cycles": {"OTHER\u0000CYCLE": {"parameters": {}}}})",
         "it holds a control character inside a text (byte 18)"},
        {R"({"cycles": {"TCH_PROBE_420": {"note": "a\u001bb"}}})",
         "it holds a control character inside a text (byte 40)"},
    };
    for (const auto& [text, reason] : files) {
        SCOPED_TRACE(text);
        std::ofstream(defaults_file(), std::ios::binary) << text;
        const host_run::host_output result = run();
        EXPECT_EQ(result.exit_code, 0);
        EXPECT_EQ(result.err, "Torvane Probing: The cycle defaults file " + defaults_file().string() +
                                  " is not saved over: " + reason + "\n");
        EXPECT_EQ(host_run::slurp(defaults_file()), text);
        expect_the_operation_made();
    }
}

TEST_F(CycleDefaultsSave, ASoundFileKeepsTheOtherCyclesEntries)
{
    std::ofstream(defaults_file(), std::ios::binary)
        << R"({"cycles": {"TCH_PROBE_420": {"parameters": {"Q263": {"value": 5.0, "saved_as_default": true}}}}})";
    const host_run::host_output result = run();
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.err, "");
    const Json::Value saved = host_run::read_json(defaults_file());
    EXPECT_EQ(saved["cycles"].getMemberNames(), (std::vector<std::string>{"TCH_PROBE_420", "TCH_PROBE_421"}));
    EXPECT_EQ(saved["cycles"]["TCH_PROBE_420"]["parameters"]["Q263"]["value"], 5.0);
    // The typed clearance height, as the default options hold every parameter checked.
    EXPECT_EQ(saved["cycles"]["TCH_PROBE_421"]["parameters"]["Q260"]["value"], 20.0);
    EXPECT_EQ(saved["cycles"]["TCH_PROBE_421"]["parameters"]["Q260"]["saved_as_default"], true);
    expect_the_operation_made();
}

}  // namespace cycle_defaults_save_test
