// Files opened for their times, and GUIDs in registry form.
#include "win32_fixture.h"

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
std::uint64_t file_time_ticks(const FILETIME& time)
{
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// Gives each test a small real file in a folder named after the process, and removes the folder
// afterwards.
class Win32FileTimes : public Win32Test {
protected:
    void SetUp() override
    {
        Win32Test::SetUp();
        folder = std::filesystem::temp_directory_path() / ("torvane-file-times-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        path = folder / "results.txt";
        // The temporary stream closes at the end of this statement, so the contents are on file
        // before a test opens it.
        std::ofstream(path) << "1 2\n";
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        Win32Test::TearDown();
    }
    std::filesystem::path folder, path;
};

TEST_F(Win32FileTimes, TheLastWriteComesFromTheFileSystemInTicksSince1601)
{
    // The access time comes first and the modification time second. They differ, so returning the
    // wrong one would fail.
    const utimbuf times{1000000000, 1772600767};
    ASSERT_EQ(::utime(path.c_str(), &times), 0);
    const HANDLE file = CreateFileW(path.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    FILETIME created{}, written{};
    ASSERT_TRUE(GetFileTime(file, &created, nullptr, &written));
    // 11644473600 seconds lie between the start of 1601 and that of 1970, and a second has ten
    // million ticks of 100 ns.
    EXPECT_EQ(file_time_ticks(written), (1772600767ull + 11644473600ull) * 10000000ull);
    EXPECT_GT(file_time_ticks(created), 11644473600ull * 10000000ull) << "birth or change time, after 1970";
    EXPECT_TRUE(GetFileTime(file, nullptr, nullptr, nullptr));
    EXPECT_TRUE(CloseHandle(file));
    EXPECT_FALSE(CloseHandle(INVALID_HANDLE_VALUE));
}

TEST_F(Win32FileTimes, FixedTimesAndTheSwitchThatMakesThemUnavailable)
{
    // The times are set by path before the file is opened, and GetFileTime on the handle then
    // reports them in place of the real ones.
    win32::set_file_times(path.wstring(), win32::file_times{17, 42});
    const HANDLE file = CreateFileW(path.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                                    nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    FILETIME created{}, written{};
    ASSERT_TRUE(GetFileTime(file, &created, nullptr, &written));
    EXPECT_EQ(file_time_ticks(created), 17u);
    EXPECT_EQ(file_time_ticks(written), 42u);
    // The switch also affects a handle that is already open.
    win32::set_file_times_unavailable(true);
    EXPECT_FALSE(GetFileTime(file, &created, nullptr, &written));
    // This lifts both the switch and the fixed times: the same handle answers again, now with the
    // file's real time.
    win32::clear_file_times();
    ASSERT_TRUE(GetFileTime(file, &created, nullptr, &written));
    EXPECT_NE(file_time_ticks(written), 42u);
    CloseHandle(file);
}

TEST_F(Win32FileTimes, OnlyAnExistingFileOpensForReading)
{
    // Share mode and flags stay constant, so each case below differs from a successful open only
    // in its target, access or disposition.
    const auto open = [](const std::filesystem::path& target, DWORD access, DWORD disposition) {
        return CreateFileW(target.wstring().c_str(), access, FILE_SHARE_READ, nullptr, disposition, 0, nullptr);
    };
    EXPECT_EQ(open(folder / "missing.txt", GENERIC_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(open(folder, GENERIC_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE) << "a folder";
    EXPECT_EQ(open(path, 0x40000000u, OPEN_EXISTING), INVALID_HANDLE_VALUE) << "write access";
    EXPECT_EQ(open(path, GENERIC_READ, 1), INVALID_HANDLE_VALUE) << "another disposition";
    EXPECT_EQ(CreateFileW(nullptr, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
    FILETIME written{};
    EXPECT_FALSE(GetFileTime(INVALID_HANDLE_VALUE, nullptr, nullptr, &written));
}

// Runs on the base fixture, as no file is needed.
TEST_F(Win32Test, StringFromGuid2WritesTheRegistryForm)
{
    GUID guid{};
    ASSERT_EQ(CLSIDFromString(L"{3a6550c5-328d-4de7-bdbc-8d61dd1a7920}", &guid), S_OK);
    wchar_t text[40];
    // The filler shows how far the function writes. The text is 32 digits, 4 hyphens and 2 braces,
    // 38 characters, and with the terminator 39, so the last element must stay '#'.
    std::fill(std::begin(text), std::end(text), L'#');
    EXPECT_EQ(StringFromGUID2(guid, text, 39), 39);
    // The digits were read in lower case and are written in upper case.
    EXPECT_EQ(std::wstring(text), L"{3A6550C5-328D-4DE7-BDBC-8D61DD1A7920}");
    EXPECT_EQ(text[39], L'#');
    // Room for the 38 characters but not for the terminator: the call returns 0 and leaves the
    // first element alone.
    wchar_t small[38] = {L'#'};
    EXPECT_EQ(StringFromGUID2(guid, small, 38), 0);
    EXPECT_EQ(small[0], L'#');
}

}  // namespace
