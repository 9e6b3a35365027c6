// torvane-host as the add-in's installer: the data folder beside it and the shared folder.
#include <gtest/gtest.h>
#include "support/test_paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace torvane_host_install_test {

const std::filesystem::path bin = torvane_test::bin_dir();

TEST(TorvaneHostInstallTest, TheBuildAssemblesTheDataFolderWithAnEmptyEnglishFile)
{
    std::ifstream in(bin / "data" / "translation" / "en.json", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "{}\n");
}

TEST(TorvaneHostInstallTest, TheSharedFolderIsCreatedWhereTheVariablePoints)
{
    const auto shared = std::filesystem::temp_directory_path() /
                        ("torvane-host-shared-" + std::to_string(::getpid())) / "nested";
    std::filesystem::remove_all(shared.parent_path());
    const std::string command = "TORVANE_SHARED_DIRECTORY='" + shared.string() + "' " + (bin / "torvane-host").string() +
                                " version 2800 >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(std::filesystem::is_directory(shared));
    std::filesystem::remove_all(shared.parent_path());
}

}  // namespace torvane_host_install_test
