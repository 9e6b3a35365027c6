// Runs the built torvane-host and checks what it prints and how it exits.
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace torvane_host_test {

using host_run::run;
using host_run::run_result;

const std::string host = std::string(torvane_test::bin_dir()) + "/torvane-host";
const std::string addin = std::string(torvane_test::bin_dir()) + "/libTorvaneProbing.so";

TEST(TorvaneHostTest, VersionPrintsTheAnswerAtBothEndsOfTheRange)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2799", "2800\n"}, {"2800", "2800\n"}, {"2899", "2899\n"}, {"2900", "2800\n"}, {"4294967295", "2800\n"}};
    for (const auto& [argument, expected] : cases) {
        const run_result result = run(host + " version " + argument + " 2>/dev/null");
        EXPECT_EQ(result.exit_code, 0) << argument;
        EXPECT_EQ(result.out, expected) << argument;
    }
}

TEST(TorvaneHostTest, BadArgumentsAndUnknownCommandsExitTwoWithOneLine)
{
    for (const char* arguments : {"version", "version -1", "version 4294967296", "version 12x", "version 1 2",
                                  "ribbon extra", "frobnicate", ""}) {
        const run_result result = run(host + " " + arguments + " 2>&1 >/dev/null");
        EXPECT_EQ(result.exit_code, 2) << arguments;
        EXPECT_FALSE(result.out.empty()) << arguments;
    }
}

class TorvaneHostAddin : public host_run::folder_test {};

// An add-in that does not load is named with the loader's own reason, once, and a missing file
// with what to do.
TEST_F(TorvaneHostAddin, AnAddinThatDoesNotLoadIsNamedWithTheLoadersReason)
{
    const std::string not_a_library = (folder / "notes.so").string();
    std::ofstream(not_a_library) << std::string(100, 'x') << '\n';
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/libTorvaneProbing.so",
         "cannot open shared object file: No such file or directory; build it beside torvane-host (make demo) or "
         "name it with --addin PATH"},
        {not_a_library, "invalid ELF header"},
    };
    for (const auto& [file, reason] : cases) {
        const host_run::host_output result = host_run::run_captured(host + " --addin '" + file + "' version 2800", folder);
        EXPECT_EQ(result.exit_code, 1) << file;
        EXPECT_EQ(result.out, "") << file;
        EXPECT_EQ(result.err, "torvane-host: cannot load the add-in '" + file + "': " + reason + "\n");
    }
}

TEST(TorvaneHostTest, RibbonPrintsTheXmlAndOneLineFeed)
{
    const run_result result = run(host + " --addin " + addin + " ribbon 2>/dev/null");
    ASSERT_EQ(result.exit_code, 0);
    ASSERT_FALSE(result.out.empty());
    EXPECT_EQ(result.out.back(), '\n');
    EXPECT_EQ(result.out.find('\n'), result.out.size() - 1);
    EXPECT_EQ(result.out.rfind("<?xml version=\"1.0\" encoding=\"utf - 8\"?><Ribbon>  <Tabs>", 0), 0u);
    EXPECT_NE(result.out.find("<Button FTCommand=\"TorvaneProbing.m_main_custom_cycle_builder\" KeyTip=\"X\" "
                              "LargeMode=\"Default\" />          </Elements>"),
              std::string::npos);
}

TEST(ExportTableTest, TheLibraryExportsExactlyTheListedNames)
{
    std::set<std::string> listed;
    std::ifstream list(std::string(torvane_test::source_dir()) + "/commands/exports.txt");
    for (std::string name; std::getline(list, name);)
        if (!name.empty())
            listed.insert(name);
    ASSERT_FALSE(listed.empty());

    const run_result symbols = run("nm -D --defined-only " + addin);
    ASSERT_EQ(symbols.exit_code, 0);
    std::set<std::string> exported;
    std::istringstream lines(symbols.out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string address, kind, name;
        fields >> address >> kind >> name;
        if (!name.empty())
            exported.insert(name);
    }
    EXPECT_EQ(exported, listed);
}

}  // namespace torvane_host_test
