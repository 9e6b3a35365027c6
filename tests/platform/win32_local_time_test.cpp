/*
 * Checks that localtime_s follows the pinned local time and can be made to fail separately from
 * GetLocalTime.
 */
#include "win32_fixture.h"

#include <cerrno>
#include <ctime>

namespace win32_local_time_test {

TEST_F(Win32Test, LocalTimeConversionAnswersThePinnedDate) {
    // SYSTEMTIME counts months from 1 and holds the full year, while std::tm counts months from 0
    // and years from 1900, so 2026 and 3 come back as 126 and 2. The real time in now has no
    // influence on the answer.
    win32::set_local_time(SYSTEMTIME{2026, 3, 0, 1, 23, 59, 58, 0});
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    ASSERT_EQ(localtime_s(&parts, &now), 0);
    EXPECT_EQ(parts.tm_year, 126);
    EXPECT_EQ(parts.tm_mon, 2);
    EXPECT_EQ(parts.tm_mday, 1);
    EXPECT_EQ(parts.tm_hour, 23);
    EXPECT_EQ(parts.tm_min, 59);
    EXPECT_EQ(parts.tm_sec, 58);
    EXPECT_EQ(parts.tm_wday, 0);   // a Sunday
    EXPECT_EQ(parts.tm_yday, 59);  // 31 + 28 days before it
}

TEST_F(Win32Test, LocalTimeConversionCanBeMadeToFail) {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    win32::set_local_time_fails(true);
    EXPECT_EQ(localtime_s(&parts, &now), EINVAL);
    EXPECT_EQ(parts.tm_year, -1);
    EXPECT_EQ(parts.tm_mday, -1);
    SYSTEMTIME still{};
    GetLocalTime(&still);  // the other clock keeps running
    EXPECT_GE(still.wYear, 2024);

    // Lifts the forced failure, so the EINVAL at the end comes from the null time alone.
    win32::reset();
    ASSERT_EQ(localtime_s(&parts, &now), 0);
    EXPECT_GE(parts.tm_year, 124);
    EXPECT_EQ(localtime_s(&parts, nullptr), EINVAL);
}

}  // namespace win32_local_time_test
