// Runs the built torvane-host and checks what it prints and how it exits.
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace torvane_host_test {

using host_run::run;
using host_run::run_result;

const std::string host = std::string(torvane_test::bin_dir()) + "/torvane-host";
const std::string addin = std::string(torvane_test::bin_dir()) + "/libTorvaneProbing.so";

TEST(TorvaneHostTest, VersionPrintsTheAnswerAtBothEndsOfTheRange)
{
    // The values 2800 and 2899 are answered with themselves, while their outer neighbours 2799 and
    // 2900 both give 2800. The last case is the largest 32-bit unsigned number, which is still
    // accepted and answered with 2800; one more is a usage error in the next test.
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
    // In order: a missing number, a negative one, one past 32 bits, trailing letters, an argument
    // too many for version and for ribbon, an unknown command, and no command at all.
    for (const char* arguments : {"version", "version -1", "version 4294967296", "version 12x", "version 1 2",
                                  "ribbon extra", "frobnicate", ""}) {
        // The order of the redirections matters. Standard error is first pointed at the captured
        // output, then standard output is dropped, so result.out holds only what went to standard
        // error.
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
    // The text is 101 bytes long, more than the 64 of a 64-bit ELF header. The loader therefore
    // reads a full header and rejects its content, where a shorter file would give a different
    // reason.
    std::ofstream(not_a_library) << std::string(100, 'x') << '\n';
    // For the missing file the host adds its advice after the loader's reason; for the file that
    // is no library the loader's reason stands alone.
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

class TorvaneHostBatch : public host_run::folder_test {};

// Each case of a batch leaves what the same command leaves alone: its exit code, its standard
// output and error; a failing case among passing ones is reported failing, and the batch fails.
TEST_F(TorvaneHostBatch, EachCaseGivesWhatItGivesAloneAndAFailingOneFailsTheBatch)
{
    const std::string example = std::string(torvane_test::source_dir()) + "/examples/probing_mill.json";
    const std::filesystem::path shared = folder / "case-shared";
    // Each pair holds a batch line without its folder, its fields split by tabs and unquoted, and
    // the same command as typed in a shell. A leading NAME=VALUE field sets a variable for that
    // case. The plain post appears both before and after the failing case and the one with its own
    // setting, so anything these leave behind in the batch would show up as a difference.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"version\t2800", "version 2800"},
        {"post\t" + example, "post '" + example + "'"},
        {"post\t" + folder.string() + "/missing.json", "post '" + folder.string() + "/missing.json'"},
        {"TORVANE_SHARED_DIRECTORY=" + shared.string() + "\tpost\t" + example + "\t--records",
         "post '" + example + "' --records"},
        {"post\t" + example, "post '" + example + "'"},
        {"frobnicate", "frobnicate"},
    };
    std::ofstream list(folder / "cases.txt");
    std::string status;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The folders are made beforehand because a batch does not run a case whose folder does
        // not exist.
        std::filesystem::create_directories(folder / std::to_string(i));
        list << (folder / std::to_string(i)).string() << '\t' << cases[i].first << '\n';
    }
    // Closing flushes the list to disk; without it the host could read a file that is still empty
    // or cut short.
    list.close();
    std::filesystem::create_directories(folder / "batch");
    const host_run::host_output batch =
        host_run::run_alone("'" + host + "' batch '" + (folder / "cases.txt").string() + "'", folder / "batch");
    // The batch exits with 1 whatever code its cases fail with: here the missing document gives 1
    // and the unknown command 2.
    EXPECT_EQ(batch.exit_code, 1) << "a failing case fails the batch";
    EXPECT_EQ(batch.err, "");
    EXPECT_TRUE(std::filesystem::is_directory(shared)) << "the case's own setting";
    std::string printed;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::filesystem::path alone = folder / ("alone-" + std::to_string(i));
        std::filesystem::create_directories(alone);
        const host_run::host_output expected = host_run::run_alone("'" + host + "' " + cases[i].second, alone);
        const std::filesystem::path own = folder / std::to_string(i);
        EXPECT_EQ(host_run::slurp(own / "out.txt"), expected.out) << cases[i].second;
        EXPECT_EQ(host_run::slurp(own / "err.txt"), expected.err) << cases[i].second;
        // The batch prints one line per case, in the order of the list: the exit code, a tab and
        // the case's folder. Case 2, the missing document, gives "1", a tab and the folder ending
        // in "/2".
        printed += std::to_string(expected.exit_code) + "\t" + own.string() + "\n";
    }
    EXPECT_EQ(batch.out, printed);
    // The line feed in front ties the 1 to the start of a line, so a digit inside a path cannot
    // match. It also proves that the list really held a case failing with 1, which comparing the
    // two outputs alone would not.
    EXPECT_NE(printed.find("\n1\t"), std::string::npos) << "the missing document fails";
}

TEST_F(TorvaneHostBatch, ABatchWithoutItsFileIsAUsageErrorAndAnUnreadableOneFails)
{
    const host_run::host_output usage = host_run::run_alone("'" + host + "' batch", folder);
    EXPECT_EQ(usage.exit_code, 2);
    EXPECT_EQ(usage.err, "torvane-host: usage: torvane-host batch FILE\n");
    const std::string missing = (folder / "missing.txt").string();
    const host_run::host_output unreadable = host_run::run_alone("'" + host + "' batch '" + missing + "'", folder);
    EXPECT_EQ(unreadable.exit_code, 1);
    EXPECT_EQ(unreadable.err, "torvane-host: " + missing + ": cannot read the file: No such file or directory\n");
}

// A batch runs exactly what its cases run alone: a CR LF line is the line without its CR, and
// a case naming batch runs the batch as alone. What it cannot run is refused by name: a FILE
// that is a folder fails the batch, a case without a FOLDER or with one that is no folder is
// not run (2), and nothing is written into the batch's working folder.
TEST_F(TorvaneHostBatch, ABatchRunsWhatItsCasesRunAloneAndRefusesWhatItCannotRun)
{
    const std::filesystem::path crlf = folder / "crlf", nested = folder / "nested", work = folder / "work",
                                missing = folder / "missing";
    for (const auto& made : {crlf, nested, work, folder / "batch", folder / "alone-version", folder / "alone-batch"})
        std::filesystem::create_directories(made);
    // The four lines are a case ending in CR LF, one that starts with a tab and so has an empty
    // folder, one naming the missing folder, and a batch without its FILE.
    std::ofstream(folder / "cases.txt", std::ios::binary)
        << crlf.string() << "\tversion\t2800\r\n\tversion\t2800\n"
        << missing.string() << "\tversion\t2800\n"
        << nested.string() << "\tbatch\n";
    const host_run::host_output batch = host_run::run_alone(
        "cd '" + work.string() + "' && '" + host + "' batch '" + (folder / "cases.txt").string() + "'", folder / "batch");
    EXPECT_EQ(batch.exit_code, 1);
    // Cases that are not run still get their line, with code 2, and the batch goes on to the next.
    // The nested batch also shows 2, but it did run: that is its own usage error, which goes to
    // its err.txt and not to the outer batch's standard error.
    EXPECT_EQ(batch.out, "0\t" + crlf.string() + "\n2\t\n2\t" + missing.string() + "\n2\t" + nested.string() + "\n");
    EXPECT_EQ(batch.err, "torvane-host: batch: line 2: the case's FOLDER '' is no folder; not run\n"
                         "torvane-host: batch: line 3: the case's FOLDER '" + missing.string() +
                             "' is no folder; not run\n");
    // The batch was started inside this folder. Joined to an empty folder name, "out.txt" would be
    // a relative path and land here.
    EXPECT_TRUE(std::filesystem::is_empty(work));
    EXPECT_FALSE(std::filesystem::exists(missing));
    const host_run::host_output version = host_run::run_alone("'" + host + "' version 2800", folder / "alone-version");
    EXPECT_EQ(host_run::slurp(crlf / "out.txt"), version.out);
    EXPECT_EQ(host_run::slurp(crlf / "err.txt"), version.err);
    const host_run::host_output nested_alone = host_run::run_alone("'" + host + "' batch", folder / "alone-batch");
    EXPECT_EQ(nested_alone.exit_code, 2);
    EXPECT_EQ(host_run::slurp(nested / "out.txt"), nested_alone.out);
    EXPECT_EQ(host_run::slurp(nested / "err.txt"), nested_alone.err);

    // Linux lets a folder be opened for reading and fails only at the read itself, so this covers
    // a different failure from the missing file in the test above.
    const host_run::host_output of_folder = host_run::run_alone("'" + host + "' batch '" + work.string() + "'", folder);
    EXPECT_EQ(of_folder.exit_code, 1);
    EXPECT_EQ(of_folder.out, "");
    EXPECT_EQ(of_folder.err, "torvane-host: " + work.string() + ": cannot read the file: Is a directory\n");
}

// The tests' own torvane-host commands go through one batch per add-in: a case still gets its
// own exit code, output and error, also after a failing one.
TEST_F(TorvaneHostBatch, TheTestsSharedHostGivesEachCommandItsOwnResult)
{
    const std::string example = std::string(torvane_test::source_dir()) + "/examples/probing_mill.json";
    const std::string missing = (folder / "missing.json").string();
    for (const std::string& arguments : {"post '" + example + "'", "post '" + missing + "'", std::string("version 2800"),
                                         "post '" + example + "'"}) {
        // The same command is run through both helpers and all three results are compared. The
        // last post repeats the first, now after a failing one, to catch a result that was carried
        // over or mixed up.
        const host_run::host_output shared = host_run::run_captured("'" + host + "' " + arguments, folder);
        const host_run::host_output alone = host_run::run_alone("'" + host + "' " + arguments, folder);
        EXPECT_EQ(shared.exit_code, alone.exit_code) << arguments;
        EXPECT_EQ(shared.out, alone.out) << arguments;
        EXPECT_EQ(shared.err, alone.err) << arguments;
    }
}

TEST(TorvaneHostTest, RibbonPrintsTheXmlAndOneLineFeed)
{
    const run_result result = run(host + " --addin " + addin + " ribbon 2>/dev/null");
    ASSERT_EQ(result.exit_code, 0);
    // The checks below need at least one character: back() is undefined on an empty string, and
    // size() - 1 would wrap around.
    ASSERT_FALSE(result.out.empty());
    EXPECT_EQ(result.out.back(), '\n');
    // The first line feed is also the last character, so the whole ribbon is on one line.
    EXPECT_EQ(result.out.find('\n'), result.out.size() - 1);
    // With a start position of 0, rfind can match only at the very beginning, which makes this a
    // prefix test. The spaces in "utf - 8" are part of the expected text.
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
    // A list that cannot be opened yields no names, so a missing exports.txt stops the test here
    // instead of showing up as a difference between the sets.
    ASSERT_FALSE(listed.empty());

    // The -D option reads the dynamic symbol table, which is what a program loading the library
    // can look up, and --defined-only leaves out the symbols the library itself imports.
    const run_result symbols = run("nm -D --defined-only " + addin);
    ASSERT_EQ(symbols.exit_code, 0);
    std::set<std::string> exported;
    std::istringstream lines(symbols.out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string address, kind, name;
        // A line of nm is an address, a kind letter and a name. With fewer fields the name stays
        // empty and the line is skipped.
        fields >> address >> kind >> name;
        if (!name.empty())
            exported.insert(name);
    }
    // Comparing whole sets works in both directions: a listed name that is not exported fails, and
    // so does an exported name that is not listed. Order and repeated names do not matter.
    EXPECT_EQ(exported, listed);
}

}  // namespace torvane_host_test
