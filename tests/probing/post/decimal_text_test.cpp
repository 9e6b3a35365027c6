/*
 * Checks the conversions between numbers and text that work the same in any locale, and the
 * helpers that join and split lists of texts. The functions are called directly, without a fixture
 * or a post. Reads that fail are checked twice, by the returned flag and by the output variable,
 * which has to keep its earlier value.
 */
#include "probing/post/decimal_text.h"
#include "probing/post/text_lists.h"
#include "utility/text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>

namespace decimal_text_test {

TEST(Mp6140Text, SixDecimalsCutAfterTheLastNonZeroDigit)
{
    // The number is rounded to six decimals, then trailing zeros go but the point stays: 2 becomes
    // 2.000000 and then "2.". A tiny negative number rounds to zero and keeps its sign.
    const std::pair<double, const wchar_t*> rows[] = {
        {1.5, L"1.5"}, {0.25, L"0.25"}, {2, L"2."}, {0, L"0."}, {-0.0000004, L"-0."}, {12.3456789, L"12.345679"},
    };
    for (const auto& [value, text] : rows)
        EXPECT_EQ(probing::mp6140_text(value), text) << value;
}

TEST(DecimalText, NumbersAreReadTheSameInAnyLocale)
{
    // On success setlocale returns the name of the locale just set, and null when the system lacks
    // it; the checks then run in the locale already active.
    const char* previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    double real = -1;
    // Reading stops at the comma even where the locale uses it as the decimal sign, so the result
    // is 1.5 and not 1 or 5.7.
    EXPECT_TRUE(probing::read_decimal(" 1.5,7", real));
    EXPECT_DOUBLE_EQ(real, 1.5);
    EXPECT_FALSE(probing::read_decimal("x", real));
    EXPECT_FALSE(probing::read_decimal("1e999", real));
    EXPECT_DOUBLE_EQ(real, 1.5);
    EXPECT_EQ(probing::mp6140_text(0.5), L"0.5");
    // The locale holds for the whole process, so later tests would see it if it were not put back.
    if (previous)
        std::setlocale(LC_NUMERIC, "C");
}

TEST(DecimalText, IntegersStopAtTheFirstOtherCharacterAndKeepTheValueOutOfRange)
{
    struct row {
        const char* text;
        bool read;
        std::int32_t value;
    };
    // The lowest value is written as a subtraction because 2147483648 does not fit an int. One
    // above the highest value is refused and leaves the 9.
    for (const row& r : {row{"  42abc", true, 42}, row{"-2147483648", true, -2147483647 - 1}, row{"+7", true, 7},
                         row{"2147483648", false, 9}, row{"", false, 9}, row{"- 1", false, 9}, row{"1.9", true, 1}}) {
        std::int32_t value = 9;
        EXPECT_EQ(probing::read_decimal(r.text, value), r.read) << r.text;
        EXPECT_EQ(value, r.value) << r.text;
    }
    std::uint32_t unsigned_value = 9;
    EXPECT_TRUE(probing::read_decimal("4294967295", unsigned_value));
    EXPECT_EQ(unsigned_value, 4294967295u);
    EXPECT_FALSE(probing::read_decimal("4294967296", unsigned_value));
    // A minus sign is refused, where strtoul would wrap -1 round to the highest value.
    EXPECT_FALSE(probing::read_decimal("-1", unsigned_value));
    EXPECT_EQ(unsigned_value, 4294967295u);
}

// White space around the number, tabs and line breaks too, is no more text.
TEST(DecimalText, AWholeNumberIsTheWholeTextAndNothingElse)
{
    // Hexadecimal, inf and nan are refused although strtod accepts them, and so is an exponent
    // without digits.
    const std::pair<const char*, std::optional<double>> reals[] = {
        {" 1.5 ", 1.5},        {" -12.5 ", -12.5},     {"-2", -2},              {"+.5", 0.5},
        {"3.", 3},             {"\t7.\n", 7},          {"1e3", 1000},           {"2e3", 2000},
        {"2.5E-1\n", 0.25},    {"1,5", std::nullopt},  {"5 4", std::nullopt},   {"54abc", std::nullopt},
        {"0x10", std::nullopt}, {"inf", std::nullopt},  {"nan", std::nullopt},   {"", std::nullopt},
        {" ", std::nullopt},   {"  ", std::nullopt},   {".", std::nullopt},     {"1e", std::nullopt},
        {"1e999", std::nullopt}, {"- 1", std::nullopt}};
    for (const auto& [text, expected] : reals) {
        double value = 9;
        EXPECT_EQ(probing::read_whole_decimal(text, value), expected.has_value()) << text;
        EXPECT_DOUBLE_EQ(value, expected.value_or(9)) << text;
    }
    // A fraction is accepted when it holds nothing but zeros: "54.00" gives 54, "54.01" fails.
    // There must be a digit before the point, and an exponent is refused even where the result, as
    // in "5.4e1", is whole.
    const std::pair<const char*, std::optional<std::int32_t>> integers[] = {
        {" 54 ", 54}, {"-7", -7}, {"54.1", std::nullopt}, {"54abc", std::nullopt}, {"5 4", std::nullopt},
        {"", std::nullopt}, {"2147483648", std::nullopt}, {"54.0", 54}, {" 54.00 ", 54}, {"54.", 54},
        {"-7.0", -7}, {"54.5", std::nullopt}, {"54.01", std::nullopt}, {"54.0abc", std::nullopt},
        {".0", std::nullopt}, {"54.0.0", std::nullopt}, {"5.4e1", std::nullopt}};
    for (const auto& [text, expected] : integers) {
        std::int32_t value = 9;
        EXPECT_EQ(probing::read_whole_decimal(text, value), expected.has_value()) << text;
        EXPECT_EQ(value, expected.value_or(9)) << text;
    }
}

TEST(TextLists, JoinAndSplitAtLineBreaks)
{
    EXPECT_EQ(utility::join({L"a", L"", L"b"}, L","), L"a,,b");
    EXPECT_EQ(utility::join({}, L","), L"");
    using list = std::vector<std::wstring>;
    // Only a carriage return followed by a line feed splits. A break at the very end opens no
    // further line, an empty line in the middle is kept, and a lone line feed stays inside its
    // text.
    EXPECT_EQ(probing::split_at_line_breaks(L"A\r\nB\r\n"), (list{L"A", L"B"}));
    EXPECT_EQ(probing::split_at_line_breaks(L"A\r\n\r\nB"), (list{L"A", L"", L"B"}));
    EXPECT_EQ(probing::split_at_line_breaks(L"\r\nA\nB"), (list{L"", L"A\nB"}));
    EXPECT_EQ(probing::split_at_line_breaks(L""), list{});
}

}  // namespace decimal_text_test
