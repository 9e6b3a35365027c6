#include "utility/guid.h"
#include "utility/number_format.h"
#include "utility/text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

using namespace utility;

TEST(TextConversion, Utf8AndTheAnsiCodePage) {
    const std::string utf8 = "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x98\x80";
    const std::wstring wide = L"Größe € \U0001F600";
    EXPECT_EQ(string_to_wstring(utf8, CP_UTF8), wide);
    EXPECT_EQ(wstring_to_string(wide, CP_UTF8), utf8);
    EXPECT_EQ(to_wstring(utf8, CP_UTF8), wide);
    EXPECT_EQ(to_string(wide, CP_UTF8), utf8);
    EXPECT_EQ(to_utf8(wide), utf8);
    EXPECT_EQ(string_to_wstring("Gr\xF6\xDF" "e \x80", CP_ACP), L"Größe €");
    EXPECT_EQ(wstring_to_string(L"Größe € 漢", CP_ACP), "Gr\xF6\xDF" "e \x80 ?");
    EXPECT_EQ(string_to_wstring("", CP_UTF8), L"");
    EXPECT_EQ(wstring_to_string(L"", CP_UTF8), "");
}

TEST(TextConversion, NarrowInputStopsAtTheFirstZeroByteWideOutputKeepsItsLength) {
    EXPECT_EQ(string_to_wstring(std::string("ab\0cd", 5), CP_UTF8), L"ab");
    EXPECT_EQ(string_to_wstring(std::string("ab\0\xFF", 4), CP_UTF8), L"ab");
    EXPECT_EQ(string_to_wstring(std::string("\xE9\0cd", 4), CP_ACP), L"\u00E9");
    EXPECT_EQ(wstring_to_string(std::wstring(L"ab\0cd", 5), CP_UTF8), std::string("ab\0cd", 5));
}

TEST(TextConversion, WidenAllTakesEachByteAsOneCharacter) {
    auto wide = widen_all({"abc", "", "x\xE9"});
    ASSERT_EQ(wide.size(), 3u);
    EXPECT_EQ(wide[0], L"abc");
    EXPECT_EQ(wide[1], L"");
    EXPECT_EQ(wide[2], L"x\u00E9");
}

TEST(TextShaping, CaseOfAsciiLettersOnly) {
    EXPECT_EQ(to_lower(std::wstring(L"AbC-Ä")), L"abc-Ä");
    EXPECT_EQ(to_lower(std::string("AbC 9")), "abc 9");
    EXPECT_EQ(to_upper(L"abc-ä"), L"ABC-ä");
    EXPECT_TRUE(iequals(L"Renishaw", L"RENISHAW"));
    EXPECT_FALSE(iequals(L"Renishaw", L"Renishaw "));
    EXPECT_FALSE(iequals(L"ä", L"Ä"));
    EXPECT_EQ(to_snake_key("Rectangle ID At Angle"), "rectangle_id_at_angle");
    EXPECT_EQ(collapse_spaces("a   b c  "), "a b c ");
    EXPECT_EQ(collapse_spaces("\t\t"), "\t\t");
}

TEST(TextShaping, TrimTrailingZeros) {
    EXPECT_EQ(trim_trailing_zeros(std::wstring(L"1.500000")), L"1.5");
    EXPECT_EQ(trim_trailing_zeros(std::wstring(L"100")), L"1");
    EXPECT_EQ(trim_trailing_zeros(std::wstring(L"0000")), L"");
    EXPECT_EQ(trim_trailing_zeros(std::string("2.000")), "2.");
    EXPECT_EQ(trim_trailing_zeros(std::string("")), "");
}

TEST(TextShaping, SplitLinesSkipsTheCharacterAfterACarriageReturn) {
    using lines = std::vector<std::wstring>;
    EXPECT_EQ(split_lines(L"one\r\n\r\ntwo\r\n"), (lines{L"one", L"two"}));
    EXPECT_EQ(split_lines(L"one\r\ntwo"), (lines{L"one", L"two"}));
    EXPECT_EQ(split_lines(L"one\rXtwo"), (lines{L"one", L"two"}));
    EXPECT_EQ(split_lines(L"one\r"), (lines{L"one"}));
    EXPECT_EQ(split_lines(L"one\ntwo"), (lines{L"one\ntwo"}));
    EXPECT_EQ(split_lines(L""), lines{});
    EXPECT_EQ(split_commas(L"a,b,,c,"), (lines{L"a", L"b", L"c"}));
    EXPECT_EQ(split_commas(L",x"), (lines{L"x"}));
    EXPECT_EQ(join({L"a", L"b", L"c"}, L", "), L"a, b, c");
    EXPECT_EQ(join({}, L", "), L"");
}

TEST(TextShaping, IsNumber) {
    for (const wchar_t* text : {L"1e3", L"-2.5", L"  7", L"0x1A", L"+.5", L"inf"})
        EXPECT_TRUE(is_number(text)) << text;
    for (const wchar_t* text : {L"12abc", L"", L"1 ", L"abc", L"1e999", L"-", L"1,5"})
        EXPECT_FALSE(is_number(text)) << text;
}

TEST(TextShaping, IsValidNameRefusesForbiddenCharactersEverywhere) {
    for (const char* name : {"ab", "a.b", "My Control", "control_2", "Con1", "COM0", "LPT10", "nul_x"})
        EXPECT_TRUE(is_valid_name(name)) << name;
    for (const char* name : {"", "a", "ab.", "ab ", "..", "...", "  ", ". .", "a\tb", "a\nb"})
        EXPECT_FALSE(is_valid_name(name)) << name;
    const std::string forbidden = "\\/:*?\"<>|";
    for (char c : forbidden) {
        for (std::size_t position = 0; position < 4; ++position) {
            std::string name = "abc";
            name.insert(position, 1, c);
            EXPECT_FALSE(is_valid_name(name)) << name;
        }
    }
    EXPECT_FALSE(is_valid_name("..\\"));
    EXPECT_FALSE(is_valid_name("ab\\"));
}

TEST(TextShaping, IsValidNameRefusesDeviceNames) {
    for (const char* name : {"CON", "con", "Prn", "AUX", "nul", "COM1", "com9", "LPT1", "lpt9", "CON.txt",
                             "nul.tar.gz", "AUX .json"})
        EXPECT_FALSE(is_valid_name(name)) << name;
}

TEST(TextShaping, Braces) {
    EXPECT_TRUE(is_braced(L"{x}"));
    EXPECT_TRUE(is_braced(L"{}"));
    EXPECT_FALSE(is_braced(L"{"));
    EXPECT_FALSE(is_braced(L""));
    EXPECT_FALSE(is_braced(L"x{y}"));
    EXPECT_EQ(braced_part(L"ab{c{d}e}f"), L"{c{d}e}");
    EXPECT_EQ(braced_part(L"}a{"), L"");
    EXPECT_EQ(braced_part(L"{abc"), L"");
    EXPECT_EQ(braced_part(L"abc}"), L"");
}

TEST(NumberFormat, NumbersAsShortTexts) {
    EXPECT_EQ(format_number(2.5, 4), L"2.5");
    EXPECT_EQ(format_number(3.0, 4), L"3");
    EXPECT_EQ(format_number(-0.00001, 4), L"-0");
    EXPECT_EQ(format_number(0.0, 4), L"0");
    EXPECT_EQ(format_number(12.3456789, 3), L"12.346");
    EXPECT_EQ(format_number(100.0, 2), L"100");
    EXPECT_EQ(to_fixed_string(1.5), "1.5000000000");
    EXPECT_EQ(to_fixed_string(-2.0 / 3.0), "-0.6666666667");
    EXPECT_EQ(format_two_digits(7, 5), "07.05");
    EXPECT_EQ(format_two_digits(12, 345), "12.345");
}

// The shortest text that reads back as the stored number: no digit of the binary value's
// rounding noise, no trailing zero, no exponent for the numbers a part program holds.
TEST(NumberFormat, ShortestTextThatReadsBack) {
    const std::pair<double, const char*> rows[] = {
        {2.9, "2.9"},         {0.1, "0.1"},           {99999.99994, "99999.99994"}, {-2.9, "-2.9"},
        {3.0, "3"},           {1000000.0, "1000000"}, {0.0001, "0.0001"},           {0.0, "0"},
        {-0.0, "-0"},         {1e-5, "1e-05"},        {1e20, "1e+20"},              {0.1 + 0.2, "0.30000000000000004"},
        {1e16, "1e+16"},      {9999999999999998.0, "9999999999999998"},
        {std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const auto& [value, text] : rows) {
        EXPECT_EQ(shortest_number_text(value), text) << text;
        EXPECT_EQ(shortest_number(value), to_wstring(text, CP_UTF8)) << text;
        if (std::isfinite(value)) {
            EXPECT_EQ(std::stod(text), value) << text;
        }
    }
}

TEST(Guid, FromTextWithAndWithoutBraces) {
    GUID braced = guid_from_string(L"{01234567-89AB-CDEF-0123-456789ABCDEF}");
    GUID bare = guid_from_string(L"01234567-89ab-cdef-0123-456789abcdef");
    EXPECT_EQ(std::memcmp(&braced, &bare, sizeof(GUID)), 0);
    EXPECT_EQ(braced.Data1, 0x01234567u);
    EXPECT_EQ(braced.Data2, 0x89ABu);
    EXPECT_EQ(braced.Data4[7], 0xEFu);
    GUID zero{};
    GUID bad = guid_from_string(L"not a guid");
    EXPECT_EQ(std::memcmp(&bad, &zero, sizeof(GUID)), 0);
    GUID made = guid_from_string(L"");
    GUID other = guid_from_string(L"");
    EXPECT_NE(std::memcmp(&made, &zero, sizeof(GUID)), 0);
    EXPECT_NE(std::memcmp(&made, &other, sizeof(GUID)), 0);
}
