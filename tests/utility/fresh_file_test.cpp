#include "utility/fresh_file.h"

#include <win32_standin.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fresh_file_test {

namespace fs = std::filesystem;

class FreshFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("torvane-fresh-file-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        win32::clear_debug_output();
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

// Two writers of one temporary name: the second removes the first's file as stale and makes
// its own. Each reads back its own bytes, and the first's removal leaves the second's file.
TEST_F(FreshFile, EachWriterReadsItsOwnBytesAndRemovesOnlyItsOwnFile)
{
    const fs::path file = folder / "machine.pst-temporary";
    const utility::fresh_file first(file.wstring(), "first", L"test");
    ASSERT_TRUE(first.made());
    const utility::fresh_file second(file.wstring(), "second", L"test");
    ASSERT_TRUE(second.made());
    std::string bytes;
    ASSERT_TRUE(first.read(bytes));
    EXPECT_EQ(bytes, "first");
    first.remove();
    ASSERT_TRUE(fs::exists(file));
    ASSERT_TRUE(second.read(bytes));
    EXPECT_EQ(bytes, "second");
    std::ifstream named(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(named), std::istreambuf_iterator<char>()), "second");
    second.remove();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(win32::debug_output().empty());
}

TEST_F(FreshFile, AFolderUnderTheNameRefusesAndIsReported)
{
    const fs::path file = folder / "machine.pst-temporary";
    fs::create_directories(file);
    const utility::fresh_file refused(file.wstring(), "bytes", L"caller");
    EXPECT_FALSE(refused.made());
    std::string bytes;
    EXPECT_FALSE(refused.read(bytes));
    EXPECT_EQ(win32::debug_output(), L"caller - Cannot write '" + file.wstring() + L"': File exists\n");
    EXPECT_TRUE(fs::is_directory(file));
}

}  // namespace fresh_file_test
