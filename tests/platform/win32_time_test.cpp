/*
 * Checks how the temporary path, the local clock and the tick counter answer through the Win32
 * calls, with the win32:: setters choosing what they return. A path set by a test overrides TMPDIR
 * until the default is put back, and without either the answer is /tmp/. The last test sets no
 * clock and checks plain bounds.
 */
#include "win32_fixture.h"

#include <cstdlib>
#include <cstring>

namespace win32_time_test {

std::wstring temp_path() {
    wchar_t buffer[MAX_PATH];
    DWORD length = GetTempPathW(MAX_PATH, buffer);
    return std::wstring(buffer, length);
}

TEST_F(Win32Test, TempPathEndsWithASeparatorAndAnswersItsSize) {
    win32::set_temp_path(L"/work/tmp");
    EXPECT_EQ(temp_path(), L"/work/tmp/");
    // A size of zero asks for the needed length: the ten characters of /work/tmp/ plus the
    // terminator. On success the count leaves the terminator out, hence 10 further down.
    EXPECT_EQ(GetTempPathW(0, nullptr), 11u);
    wchar_t buffer[16];
    std::fill(std::begin(buffer), std::end(buffer), L'#');
    EXPECT_EQ(GetTempPathW(10, buffer), 11u);  // no room for the terminator
    EXPECT_EQ(buffer[0], L'#');
    EXPECT_EQ(GetTempPathW(11, buffer), 10u);
    EXPECT_EQ(std::wstring(buffer), L"/work/tmp/");

    win32::set_temp_path(L"/already/");
    EXPECT_EQ(temp_path(), L"/already/");
}

TEST_F(Win32Test, TempPathCanBeUnavailable) {
    wchar_t buffer[MAX_PATH];
    win32::set_temp_path(std::nullopt);
    EXPECT_EQ(GetTempPathW(MAX_PATH, buffer), 0u);
    win32::set_temp_path(L"");
    EXPECT_EQ(GetTempPathW(MAX_PATH, buffer), 0u);
}

TEST_F(Win32Test, DefaultTempPathComesFromTheEnvironment) {
    const char* saved = std::getenv("TMPDIR");
    // Copied because setenv and unsetenv may invalidate the pointer from getenv.
    std::string kept = saved ? saved : "";
    setenv("TMPDIR", "/var/tmp/probe", 1);
    EXPECT_EQ(temp_path(), L"/var/tmp/probe/");
    unsetenv("TMPDIR");
    EXPECT_EQ(temp_path(), L"/tmp/");
    win32::set_temp_path(L"/elsewhere");
    win32::use_default_temp_path();
    EXPECT_EQ(temp_path(), L"/tmp/");
    if (saved) setenv("TMPDIR", kept.c_str(), 1);
}

TEST_F(Win32Test, LocalTimeAndTicksComeFromTheSetClocks) {
    // The field order is year, month, day of week, day, so this is Tuesday 5 March 2024.
    const SYSTEMTIME set{2024, 3, 2, 5, 14, 7, 9, 250};
    win32::set_local_time(set);
    SYSTEMTIME now{};
    GetLocalTime(&now);
    EXPECT_EQ(std::memcmp(&now, &set, sizeof set), 0);

    win32::set_ticks(123456789);
    LARGE_INTEGER ticks{}, frequency{};
    ASSERT_TRUE(QueryPerformanceCounter(&ticks));
    ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
    EXPECT_EQ(ticks.QuadPart, 123456789);
    EXPECT_EQ(frequency.QuadPart, 10'000'000);
}

TEST_F(Win32Test, RealClocksRun) {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    EXPECT_GE(now.wYear, 2024);
    EXPECT_GE(now.wMonth, 1);
    EXPECT_LE(now.wMonth, 12);
    LARGE_INTEGER first{}, second{};
    QueryPerformanceCounter(&first);
    QueryPerformanceCounter(&second);
    EXPECT_GT(first.QuadPart, 0);
    // Two quick readings may share a tick, so equality passes.
    EXPECT_GE(second.QuadPart, first.QuadPart);
}

}  // namespace win32_time_test
