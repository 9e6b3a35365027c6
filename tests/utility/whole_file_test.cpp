#include "support/file_size_limit.h"
#include "utility/json.h"
#include "utility/whole_file.h"

#include <win32_standin.h>

#include <json/value.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace whole_file_test {

namespace fs = std::filesystem;

class WholeFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("torvane-whole-file-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        win32::clear_debug_output();
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Every name in the folder.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path folder;
};

struct writer_case {
    const char* name;
    std::function<bool(const std::wstring&)> write;  // some 20,000 bytes
    std::string written_start;
};

const std::string long_text(20000, 'x');

const writer_case writers[] = {
    {"write_whole_file", [](const std::wstring& p) { return utility::write_whole_file(p, long_text, L"test"); },
     "xxxx"},
    {"write_json_file",
     [](const std::wstring& p) { return utility::write_json_file(p, Json::Value(long_text)); }, "\"xxx"},
    {"write_json_file_utf8",
     [](const std::wstring& p) { return utility::write_json_file_utf8(p, Json::Value(long_text)); }, "\"xxx"},
};

TEST_F(WholeFile, AWriteFailingPartWayKeepsTheOldFileAndLeavesNoTemporary)
{
    const fs::path file = folder / "control_config.json";
    const std::string old_bytes = "{\"id\": \"kept\"}\n";
    for (const writer_case& writer : writers) {
        SCOPED_TRACE(writer.name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << old_bytes;
        win32::clear_debug_output();
        bool written = true;
        {
            const torvane_test::file_size_limit limit(4096);
            written = writer.write(file.wstring());
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(read(file), old_bytes);
        EXPECT_EQ(names(), std::vector<std::string>{"control_config.json"});
        EXPECT_NE(win32::debug_output().find(L" - Cannot write '" + file.wstring() + L"': File too large\n"),
                  std::wstring::npos)
            << win32::debug_output();

        // Without the limit the file is replaced whole.
        EXPECT_TRUE(writer.write(file.wstring()));
        EXPECT_EQ(read(file).substr(0, 4), writer.written_start);
        EXPECT_GE(read(file).size(), 20000u);
        EXPECT_EQ(names(), std::vector<std::string>{"control_config.json"});
    }
}

TEST_F(WholeFile, AReplacedFileKeepsItsPermissionsAndALinkKeepsNamingIt)
{
    const fs::path target = folder / "preferences.json";
    const fs::path link = folder / "link.json";
    std::ofstream(target, std::ios::binary) << "old";
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(target, link);
    ASSERT_TRUE(utility::write_whole_file(link.wstring(), "new bytes", L"test"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read(target), "new bytes");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(names(), (std::vector<std::string>{"link.json", "preferences.json"}));
}

TEST_F(WholeFile, AFileThatCannotBeMadeIsReportedAndNothingIsLeft)
{
    const fs::path file = folder / "missing" / "file.json";
    EXPECT_FALSE(utility::write_whole_file(file.wstring(), "bytes", L"caller"));
    EXPECT_NE(win32::debug_output().find(L"caller - Cannot write '" + file.wstring() + L"': No such file or directory\n"),
              std::wstring::npos)
        << win32::debug_output();
    EXPECT_TRUE(names().empty());
}

}  // namespace whole_file_test
