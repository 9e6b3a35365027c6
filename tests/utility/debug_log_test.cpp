#include "app/app_fixture.h"

namespace {

using DebugLogTest = AppFixture;

TEST_F(DebugLogTest, BeforeAnObjectExistsLinesReachOnlyTheDebugOutput)
{
    utility::write_log(L"early line\n");
    EXPECT_EQ(win32::debug_output(), L"early line\n");
    EXPECT_FALSE(std::filesystem::exists(log_folder()) && !std::filesystem::is_empty(log_folder()));
}

TEST_F(DebugLogTest, LinesLandInTheFileInOrderAsUtf8AndEmptyLinesWriteNothing)
{
    auto app = std::make_unique<ProbingApplication>();
    const std::filesystem::path path = utility::log_path();
    EXPECT_EQ(path, log_folder() / L"2026-12-17 09-05-07.log");
    const std::string constructor_lines = read_file(path);  // the preference load's traces
    win32::clear_debug_output();
    utility::write_log(L"first\n");
    utility::write_log(L"");
    utility::write_log(L"Zweite Zeile: Maß ü\n");
    EXPECT_EQ(read_file(path), constructor_lines + "first\nZweite Zeile: Ma\xc3\x9f \xc3\xbc\n");
    EXPECT_EQ(win32::debug_output(), L"first\nZweite Zeile: Maß ü\n");

    app.reset();  // the destructor empties the path first
    EXPECT_TRUE(utility::log_path().empty());
    utility::write_log(L"after\n");
    EXPECT_EQ(read_file(path), constructor_lines + "first\nZweite Zeile: Ma\xc3\x9f \xc3\xbc\n");
}

TEST_F(DebugLogTest, AnUnwritableLogFileIsSkippedSilently)
{
    utility::set_log_path((folder / "missing-folder" / "x.log").wstring());
    utility::write_log(L"line\n");
    EXPECT_EQ(win32::debug_output(), L"line\n");
    utility::set_log_path(L"");
}

}  // namespace

namespace {

using DebugLogFolderTest = AppFixture;

TEST_F(DebugLogFolderTest, ATempFolderOutsideAsciiStillGetsTheLogFile)
{
    const std::string narrow = (folder / "Jos\xc3\xa9").string() + "/";
    std::filesystem::create_directories(narrow);
    win32::set_temp_path(folder.wstring() + L"/Jos\u00e9/");
    auto app = std::make_unique<ProbingApplication>();
    EXPECT_EQ(utility::log_path(), folder.wstring() + L"/Jos\u00e9/Torvane Probing/2026-12-17 09-05-07.log");
    utility::write_log(L"line\n");
    EXPECT_NE(read_file(narrow + "Torvane Probing/2026-12-17 09-05-07.log").find("line\n"), std::string::npos);
}

}  // namespace
