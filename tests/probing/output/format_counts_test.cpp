// The counts of a number format text: what a text holds, and the text with one count replaced.
#include "probing/output/format_counts.h"
#include "probing/output/number_formats.h"

#include <gtest/gtest.h>

#include <cwchar>

namespace {

// One format text with the counts expected from it and the two texts expected after a replacement.
// An empty optional means that the text holds no such count.
struct format_counts_case {
    const wchar_t* text;
    std::optional<int> digits, decimals;
    const wchar_t* new_digits;    // the digit count set to 7 (plain form "7<sep>5" when missing)
    const wchar_t* new_decimals;  // the decimal count set to 3 (plain form "2<sep>3" when missing)
};

TEST(FormatCounts, ReadAndReplaceKeepEveryOtherCharacter)
{
    // A replacement touches one character and keeps sign, separator and trailing letters:
    // "+4.39ltz" becomes "+7.39ltz". When the count is missing, the whole text gives way to the
    // plain form, so "+" loses its sign and becomes "7.5". "14" has a digit count but no
    // separator, so setting digits gives "74" while setting decimals falls back to "2.3".
    const format_counts_case cases[] = {
        {L"+1.0", 1, 0, L"+7.0", L"+1.3"},
        {L"s2.4", 2, 4, L"s7.4", L"s2.3"},
        {L"1.3t", 1, 3, L"7.3t", L"1.3t"},
        {L"+4.39ltz", 4, 3, L"+7.39ltz", L"+4.39ltz"},
        {L"3,2", 3, 2, L"7,2", L"3,3"},
        {L"5 0", 5, 0, L"7 0", L"5 3"},
        {L"1^4", 1, 4, L"7^4", L"1^3"},
        {L"1%4", 1, 4, L"7%4", L"1%3"},
        {L"2.", 2, std::nullopt, L"7.", L"2.3"},
        {L"14", 1, std::nullopt, L"74", L"2.3"},
        {L"+", std::nullopt, std::nullopt, L"7.5", L"2.3"},
        {L"", std::nullopt, std::nullopt, L"7.5", L"2.3"},
        {L"x1.4", std::nullopt, std::nullopt, L"7.5", L"2.3"},
        {L"S1.4", std::nullopt, std::nullopt, L"7.5", L"2.3"},
        {L"-1.4", std::nullopt, std::nullopt, L"7.5", L"2.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << std::string(c.text, c.text + std::wcslen(c.text)) << '"');
        const probing::format_counts counts = probing::read_format_counts(c.text);
        EXPECT_EQ(counts.digits, c.digits);
        EXPECT_EQ(counts.decimals, c.decimals);
        // The flag picks the count to set, false for digits and true for decimals. The 2 and 5 are
        // the digits and decimals used by the plain form, which is why "7.5" takes its 5 from here
        // and "2.3" its 2.
        EXPECT_EQ(probing::replace_format_count(c.text, false, 7, 2, 5, L'.'), c.new_digits);
        EXPECT_EQ(probing::replace_format_count(c.text, true, 3, 2, 5, L'.'), c.new_decimals);
    }
    EXPECT_EQ(probing::replace_format_count(L"", false, 1, 0, 0, L' '), L"1 0") << "the Integer separator";
    // A count takes a single character, so 12 is held to 9.
    EXPECT_EQ(probing::replace_format_count(L"1.4", true, 12, 0, 0, L'.'), L"1.9") << "one digit per count";
}

// The parser reads the counts where the count reader finds them.
TEST(FormatCounts, TheParserReadsTheSameCounts)
{
    for (const wchar_t* text : {L"+1.0", L"s2.4", L"1.3t", L"+4.39ltz", L"3,2", L"5 0", L"1^4", L"1%4"}) {
        probing::number_formats formats;
        ASSERT_TRUE(formats.parse(text, 2)) << static_cast<int>(text[0]);
        const probing::format_counts counts = probing::read_format_counts(text);
        // The optionals can be dereferenced because each text in this list holds both counts.
        EXPECT_EQ(formats.formats[2].digits, *counts.digits);
        EXPECT_EQ(formats.formats[2].decimals, *counts.decimals);
    }
    probing::number_formats formats;
    // The digit count is stored before the missing decimals make the parse fail, so it is 2
    // instead of the default 1, while decimals stay at their default of 4.
    EXPECT_FALSE(formats.parse(L"2.", 2));
    EXPECT_EQ(formats.formats[2].digits, 2) << "the steps before the failure keep their values";
    EXPECT_EQ(formats.formats[2].decimals, 4);
}

}  // namespace
