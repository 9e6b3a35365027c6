#include "utility/format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

using utility::format;

namespace {

// The C library's narrow result, widened: the reference for number conversions.
template <class T>
std::wstring c_library(const char* spec, T value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, spec, value);
    return std::wstring(buffer, buffer + std::char_traits<char>::length(buffer));
}

std::wstring wide(const char* text) { return std::wstring(text, text + std::char_traits<char>::length(text)); }

}  // namespace

TEST(Format, IntegersEqualTheCLibrary) {
    const char* specs[] = {"%d", "%i", "%02d", "%03d", "%05d", "%+d", "%-3d|", "% d", "%.3d", "%8.3d", "%x", "%X",
                           "%#x", "%o", "%#o", "%u", "%-8x|", "%+05d"};
    const int values[] = {0, 7, -7, 42, -1, 123456, 2147483647, -2147483647 - 1};
    for (const char* spec : specs) {
        for (int value : values) {
            EXPECT_EQ(format(wide(spec), value), c_library(spec, value)) << spec << " " << value;
        }
    }
}

TEST(Format, IntegersAreConvertedToTheConversionsType) {
    EXPECT_EQ(format(L"%u", -1), L"4294967295");
    EXPECT_EQ(format(L"%d", 4294967295u), L"-1");
    EXPECT_EQ(format(L"%llu", 18446744073709551615ull), L"18446744073709551615");
    EXPECT_EQ(format(L"%llu", -1), L"18446744073709551615");
    EXPECT_EQ(format(L"%lld", std::int64_t{-9000000000}), L"-9000000000");
    EXPECT_EQ(format(L"%d", std::int64_t{4294967297}), L"1");  // a variadic call reads 32 bits
    EXPECT_EQ(format(L"%ld", std::int64_t{4294967297}), L"1");  // long is 32 bits on Windows
    EXPECT_EQ(format(L"%hd", 65535), L"-1");
    EXPECT_EQ(format(L"%hu", 65537), L"1");
    EXPECT_EQ(format(L"%hhx", 0x1ff), L"ff");
    EXPECT_EQ(format(L"%d", true), L"1");
    EXPECT_EQ(format(L"%d", 'A'), L"65");
    EXPECT_EQ(format(L"%x", static_cast<unsigned short>(0xbeef)), L"beef");
}

TEST(Format, FloatingPointEqualsTheCLibrary) {
    const char* specs[] = {"%f", "%.4f", "%8.3f", "%-10.2f|", "%+f", "%.0f", "%#.0f", "%e", "%.2E", "%g",
                           "%G", "%.3g", "%#g", "%010.3f", "%F", "%a"};
    const double values[] = {0.0, -0.0, 1.0, -2.5, 3.14159265358979, 12.3456789, 1e-5, 123456789.0, 1e300, 0.5, 2.5};
    for (const char* spec : specs) {
        for (double value : values) {
            EXPECT_EQ(format(wide(spec), value), c_library(spec, value)) << spec << " " << value;
        }
    }
    EXPECT_EQ(format(L"%f", 2.0f), L"2.000000");
    EXPECT_EQ(format(L"%.4f", 0.00005), L"0.0001");
    EXPECT_EQ(format(L"%.2f", 2.675), L"2.67");  // the binary value lies below 2.675
}

TEST(Format, WideTextAndCharacters) {
    EXPECT_EQ(format(L"%s", L"Größe ∅ 漢字"), L"Größe ∅ 漢字");
    EXPECT_EQ(format(L"[%s]", std::wstring(L"abc")), L"[abc]");
    EXPECT_EQ(format(L"[%5s]", L"ab"), L"[   ab]");
    EXPECT_EQ(format(L"[%-5s]", L"ab"), L"[ab   ]");
    EXPECT_EQ(format(L"[%.2s]", L"äbc"), L"[äb]");
    EXPECT_EQ(format(L"[%ls]", L"x"), L"[x]");
    EXPECT_EQ(format(L"%s", static_cast<const wchar_t*>(nullptr)), L"(null)");
    EXPECT_EQ(format(L"%c%c", L'ß', 65), L"ßA");
    EXPECT_EQ(format(L"[%3c]", L'x'), L"[  x]");
    EXPECT_EQ(format(L"100%%"), L"100%");
    EXPECT_EQ(format(L"%s has %d items at %.2f", L"Box", 3, 1.5), L"Box has 3 items at 1.50");
}

TEST(Format, StarWidthAndPrecisionReadInts) {
    EXPECT_EQ(format(L"[%*d]", 5, 42), L"[   42]");
    EXPECT_EQ(format(L"[%*d]", -5, 42), L"[42   ]");
    EXPECT_EQ(format(L"%.*f", 3, 2.0), L"2.000");
    EXPECT_EQ(format(L"%.*f", -1, 2.0), L"2.000000");
    EXPECT_EQ(format(L"[%*.*s]", 4, 2, L"abc"), L"[  ab]");
    EXPECT_EQ(format(L"%.*f", 2.0, 2.0), L"%.*f");
}

TEST(Format, MissingOrMismatchedArgumentsStayAsWritten) {
    EXPECT_EQ(format(L"%d and %s"), L"%d and %s");
    EXPECT_EQ(format(L"%d and %s", 4), L"4 and %s");
    EXPECT_EQ(format(L"%d", 1.5), L"%d");
    EXPECT_EQ(format(L"%5.2f", 3), L"%5.2f");
    EXPECT_EQ(format(L"%s", 12), L"%s");
    EXPECT_EQ(format(L"%c", L"x"), L"%c");
    // The mismatched argument is used up.
    EXPECT_EQ(format(L"%d %d", 1.5, 2), L"%d 2");
    // Extra arguments are ignored; unknown conversions keep their "%".
    EXPECT_EQ(format(L"%d", 1, 2, 3), L"1");
    EXPECT_EQ(format(L"%y %n %p|", 1), L"%y %n %p|");
    EXPECT_EQ(format(L"50%"), L"50%");
    EXPECT_EQ(format(L"%5"), L"%5");
}

TEST(FormatSpecifiers, KindsInOrder) {
    auto list = utility::format_specifiers(L"%d of %5.2f in %ls, 100%% %llu %*d %c");
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[0].conversion, L'd');
    EXPECT_EQ(list[0].kind, utility::format_argument::integer);
    EXPECT_EQ(list[1].conversion, L'f');
    EXPECT_EQ(list[1].kind, utility::format_argument::floating);
    EXPECT_EQ(list[2].conversion, L's');
    EXPECT_EQ(list[2].length, L"l");
    EXPECT_EQ(list[2].kind, utility::format_argument::text);
    EXPECT_EQ(list[3].conversion, L'u');
    EXPECT_EQ(list[3].length, L"ll");
    EXPECT_EQ(list[4].conversion, L'*');
    EXPECT_EQ(list[5].conversion, L'd');
    EXPECT_EQ(list[6].conversion, L'c');
    EXPECT_EQ(list[6].kind, utility::format_argument::integer);
    EXPECT_TRUE(utility::format_specifiers(L"no conversions, 5%, %y").empty());
}
