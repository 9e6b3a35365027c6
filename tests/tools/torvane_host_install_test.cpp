// torvane-host as the add-in's installer: the data folder beside it and the shared folder.
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace torvane_host_install_test {

const std::filesystem::path bin = torvane_test::bin_dir();

TEST(TorvaneHostInstallTest, TheBuildAssemblesTheDataFolderWithAnEmptyEnglishFile)
{
    // Binary mode hands over the bytes as stored, so the comparison also covers the single line
    // feed after the braces.
    std::ifstream in(bin / "data" / "translation" / "en.json", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "{}\n");
}

TEST(TorvaneHostInstallTest, TheSharedFolderIsCreatedWhereTheVariablePoints)
{
    // The process id keeps test processes running at the same time apart. Since the parent is
    // removed first, the host has to create two levels, the numbered folder and "nested" inside
    // it.
    const auto shared = std::filesystem::temp_directory_path() /
                        ("torvane-host-shared-" + std::to_string(::getpid())) / "nested";
    std::filesystem::remove_all(shared.parent_path());
    // The assignment in front of the command sets the variable for this one run only and leaves
    // the test process's own environment alone.
    const std::string command = "TORVANE_SHARED_DIRECTORY='" + shared.string() + "' " + (bin / "torvane-host").string() +
                                " version 2800 >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(std::filesystem::is_directory(shared));
    std::filesystem::remove_all(shared.parent_path());
}

class TorvaneHostCopy : public host_run::folder_test {};

// A host copied with its add-in but without the data folder says so once, naming the missing
// file and what to copy, before the add-in would raise its language box at every command.
TEST_F(TorvaneHostCopy, WithoutTheDataFolderItStopsWithOneLine)
{
    const std::filesystem::path copy = folder / "host";
    std::filesystem::create_directories(copy);
    for (const char* file : {"torvane-host", "libTorvaneProbing.so"})
        std::filesystem::copy_file(bin / file, copy / file);
    const std::string example =
        (std::filesystem::path(torvane_test::source_dir()) / "examples" / "heidenhain_rotation.json").string();
    const std::string missing = "torvane-host: the add-in's data file '" + (copy / "data" / "translation" / "en.json").string() +
                                "' is missing: copy the build's bin/data folder (made from data/) beside torvane-host\n";
    // One command takes a document and the other does not, and both must stop with the same line.
    // The explicit std::string gives both list elements one type, which the loop's braced list
    // needs to compile.
    for (const std::string& command : {"post '" + example + "'", std::string("version 2800")}) {
        const host_run::host_output result = host_run::run_captured((copy / "torvane-host").string() + " " + command, folder);
        EXPECT_EQ(result.exit_code, 1) << command;
        EXPECT_EQ(result.out, "") << command;
        EXPECT_EQ(result.err, missing) << command;
    }
    // The recursive option is needed because en.json lies one folder further down, in
    // data/translation. The same copy then posts without a message, which shows that the data
    // folder was all it lacked.
    std::filesystem::copy(bin / "data", copy / "data", std::filesystem::copy_options::recursive);
    const host_run::host_output installed =
        host_run::run_captured((copy / "torvane-host").string() + " post '" + example + "'", folder);
    EXPECT_EQ(installed.exit_code, 0) << installed.err;
    EXPECT_EQ(installed.err, "");
}

}  // namespace torvane_host_install_test
