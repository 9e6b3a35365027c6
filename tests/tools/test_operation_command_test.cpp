// torvane-host test-operation: the verdict line and exit code.
#include "operations/operation_manager_fixture.h"
#include "support/test_paths.h"

#include "operations/test_copy.h"
#include "utility/files.h"

#include "host_run.h"

#include <gtest/gtest.h>

#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace test_operation_command_test {

using host_run::run;
using host_run::run_result;

const std::string host = std::string(torvane_test::bin_dir()) + "/torvane-host";
const std::string test_variant = std::string(torvane_test::bin_dir()) + "/libTorvaneProbingTest.so";

class TestOperationCommand : public host_run::folder_test {
protected:
    std::string copy(const std::string& name, const std::string& text) const
    {
        const auto path = folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // Standard output and standard error (message boxes) together.
    static run_result test_operation(const std::string& file)
    {
        return run(host + " test-operation '" + file + "' 2>&1");
    }
};

TEST_F(TestOperationCommand, CopiesThatStopEarlyPrintTheirStatusAndExitOne)
{
    const std::string unknown_control =
        R"({"probing_app_settings":{"control_type":0,"postProcessorPath":"",)"
        R"("xml":"<torvane_probing version=\"2.1\"><settings><post><controlname>nonexistent</controlname>)"
        R"(</post></settings></torvane_probing>"}})";
    const std::pair<std::string, std::string> rows[] = {
        {(folder / "missing.json").string(), "status 1 flags 0 0 0\n"},
        {copy("no_xml.json", R"({"probing_app_settings":{"control_type":0}})"), "status 2 flags 0 0 0\n"},
        {copy("unknown.json", unknown_control), "status 3 flags 0 0 0\n"},
        // The one text reader refuses the copy: it is not opened.
        {copy("latin1.json", "{\"probing_app_settings\":{\"control_type\":0,\"name\":\"caf\xE9\"}}"),
         "status 1 flags 0 0 0\n"},
        {copy("nul.json", std::string("{\"probing_app_settings\0\":{\"control_type\":0}}", 44)),
         "status 1 flags 0 0 0\n"},
    };
    for (const auto& [file, expected] : rows) {
        const run_result result = test_operation(file);
        EXPECT_EQ(result.out, expected) << file;  // no message box on standard error
        EXPECT_EQ(result.exit_code, 1) << file;
    }
}

TEST_F(TestOperationCommand, TakesExactlyOneFile)
{
    for (const char* arguments : {"", " a.json b.json"}) {
        const run_result result = run(host + " test-operation" + arguments + " 2>/dev/null");
        EXPECT_EQ(result.exit_code, 2) << arguments;
        EXPECT_EQ(result.out, "") << arguments;
    }
}

// A copy saved here with the test-double controller, replayed by the add-in's test variant
// (which knows that controller) on the host's empty document.
class TestOperationReplay : public ManagerFixture {
protected:
    // The test copy of an operation of one test-double cycle, saved with the preference on.
    std::string saved_copy()
    {
        use_post_folder();
        probing::preferences::generate_test_files = true;
        EXPECT_TRUE(manager().create_operation(0));
        auto op = app().current_probing_operation();
        op->insert_cycle(cycle_on_top());
        op->SetTool(add_probe_tool());
        EXPECT_TRUE(op->Save());
        return utility::file_system_path(probing::test_copy_path(op->id, op->comment)).string();
    }
    // The user folder, where the intermediate file goes, is made under TMPDIR and removed (the
    // add-in's log stays there).
    run_result replay(const std::string& copy) const
    {
        std::filesystem::create_directories(temporary());
        return run("TMPDIR='" + temporary().string() + "' " + host + " --addin " + test_variant + " test-operation '" +
                   copy + "' 2>&1");
    }
    std::filesystem::path temporary() const { return folder / "tmp"; }
};

TEST_F(TestOperationReplay, ACopyOfTheTestDoublesReplaysToStatusZero)
{
    const std::string copy = saved_copy();
    const run_result result = replay(copy);
    EXPECT_EQ(result.out, "status 0 flags 1 1 1\n");
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_TRUE(std::filesystem::exists(copy + "_output"));
    for (const auto& entry : std::filesystem::directory_iterator(temporary()))
        EXPECT_EQ(entry.path().filename().string().rfind("torvane-host-", 0), std::string::npos) << entry.path();
}

// A copy whose stored cycle value has a JSON kind its parameter does not take is not replayed
// with the parameter's default: the operation is not read (status 4), and the add-in's log
// names the cycle, the parameter and what it holds.
TEST_F(TestOperationReplay, AStoredValueOfTheWrongKindFailsTheReplayByName)
{
    const std::string copy = saved_copy();
    Json::Value document;
    ASSERT_TRUE(Json::Reader().parse(host_run::slurp(copy), document));
    Json::Value& parameters = document["1"]["parameters"];
    ASSERT_FALSE(parameters.getMemberNames().empty());
    const std::string key = parameters.getMemberNames().front();
    parameters[key]["value"] = "abc";
    std::ofstream(copy, std::ios::binary) << Json::FastWriter().write(document);

    const run_result result = replay(copy);
    EXPECT_EQ(result.out, "status 4 flags 0 0 0\n");
    EXPECT_EQ(result.exit_code, 1);
    std::string log;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temporary()))
        if (entry.path().extension() == ".log")
            log += host_run::slurp(entry.path());
    // The test double's one cycle, by its name.
    EXPECT_NE(log.find("operation::load_test_data() - The cycle 'Double point' is refused: the stored value \"abc\" "
                       "of the parameter '" +
                       key + "' is not a number\n"),
              std::string::npos)
        << log;
}

}  // namespace test_operation_command_test
