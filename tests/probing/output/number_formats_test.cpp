/*
 * Covers the table that turns number texts into output texts by format id. A format text is parsed
 * into the fields of one table entry, and formatting then reads those fields, so whatever an
 * earlier parse left in an entry shapes later output. The tests follow both halves: the results
 * for many pairs of number and format, and the fields after full, partial and failed parses. They
 * also cover what is passed through or refused, and that the process locale has no influence.
 */
#include "probing/output/number_formats.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace number_formats_test {

using probing::number_format;
using probing::number_formats;

// Uses a new table per call so that flags from one format text can't reach the next. The check is
// an EXPECT because ASSERT can't be used in a function that returns a value.
std::wstring format_with(const std::wstring& format_text, const std::wstring& number)
{
    number_formats table;
    EXPECT_TRUE(table.parse(format_text, 4)) << ::testing::PrintToString(format_text);
    return table.format(number, 4);
}

TEST(NumberFormats, FormatsEachNumberByItsFormatText)
{
    struct Case {
        const wchar_t* number;
        const wchar_t* format;
        const wchar_t* result;
    };
    // The digit after the decimal count selects the rounding: "1.49" cuts 2.99999 to 2.9999, while
    // "1.42" turns 2.5 into "3.". A value that rounds to zero loses its minus, so -0.00001 gives
    // "0.". The point stays after a whole number with ".", but "^" drops it. Malformed numbers
    // such as "1..2" give an empty text, whereas words such as "#100" come back trimmed but
    // otherwise unchanged.
    const Case cases[] = {
        {L"12.3456789", L"1.4", L"12.3457"},
        {L"12", L"1.4", L"12."},
        {L"0", L"1.4", L"0."},
        {L"-0.00001", L"1.4", L"0."},
        {L"0.125", L"1.2", L"0.13"},
        {L"-0.125", L"1.2", L"-0.13"},
        {L"-2.75", L"1 0", L"-2"},
        {L"2.7", L"1 0", L"2"},
        {L"5", L"+1.0", L"+5."},
        {L"0.5", L"+0.4", L"+.5"},
        {L"5", L"s1.4", L" 5."},
        {L"+5", L"s1.4", L" +5."},
        {L"-5", L"s1.4", L" -5."},
        {L"7", L"3.2l", L"007."},
        {L"1.5", L"1.4t", L"1.5000"},
        {L"0", L"0.4t", L".0000"},
        {L"3", L"1.4z", L"3.0"},
        {L"3", L"1^4", L"3"},
        {L"3.25", L"1^4", L"3.25"},
        {L"3.25", L"1%4", L"3,25"},
        {L"2.99999", L"1.49", L"2.9999"},
        {L"2.5", L"1.42", L"3."},
        {L" 1.23 ", L"1.4", L"1.23"},
        {L"1..2", L"1.4", L""},
        {L"#100", L"1.4", L"#100"},
        // Beyond the table.
        {L"-2.5", L"1.42", L"-3."},
        {L"2.5", L"1.45", L"3."},
        {L"-2.5", L"1.45", L"-3."},
        {L"-2.99999", L"1.49", L"-2.9999"},
        {L"2.7", L"1 09", L"2"},
        {L"-0.00001", L"+1.4", L"+0."},
        {L"-0.00001", L"s1.4", L" 0."},
        {L"0", L"0.4", L"0."},
        {L"-1.5", L"1,3", L"-1,5"},
        {L"1,5", L"1.4", L"1."},
        {L"12.5", L"1 2", L"125"},
        {L"0.25", L"3.2lt", L"000.25"},
        {L"4", L"2.4ltz", L"04.0000"},
        {L"1+", L"1.4", L"1."},
        {L"+-1", L"1.4", L""},
        {L"1.2,", L"1.4", L""},
        {L"   ", L"1.4", L""},
        {L"-", L"1.4", L""},
        {L".", L"1.4", L""},
        {L"+,", L"1.4", L""},
        {L" #1 ", L"1.4", L"#1"},
        {L"1e3", L"1.4", L"1e3"},
        {L"3000000000", L"1.0", L"3000000000."},
        {L"-98765432109.5", L"1 0", L"-98765432109"},
        {L"12.000000", L"1.4", L"12."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format_with(c.format, c.number), c.result) << ::testing::PrintToString(c.number) << " in "
                                                            << ::testing::PrintToString(c.format);
}

// With an unknown id even the surrounding blanks survive, where a known format would trim them.
// Parsing into id 6 fails without adding an entry, so the table keeps its five.
TEST(NumberFormats, UnknownIdOrEmptyTextComesBackUnchanged)
{
    number_formats table;
    EXPECT_EQ(table.format(L" 1.23 ", 6), L" 1.23 ");
    EXPECT_EQ(table.format(L" 1.23 ", 0), L" 1.23 ");
    EXPECT_EQ(table.format(L"", 2), L"");
    EXPECT_FALSE(table.parse(L"1.4", 6));
    EXPECT_EQ(table.formats.size(), 5u);
}

TEST(NumberFormats, ANonFiniteNumberIsNeverWrittenAndIsReported)
{
    // The texts a non-finite value's text form gives, in every format and an unknown id.
    const std::wstring texts[] = {L"nan", L"-nan", L"inf", L"-inf", L" +Infinity ", L"NaN", L"nan(0x1)",
                                  L"1" + std::wstring(400, L'0')};
    for (const std::wstring& text : texts) {
        // A digit text is only read as a number in a known format.
        for (int id : {1, 2, 3, 4, 5, 6}) {
            // Id 6 has no format, so the digit text would be passed through unread and not
            // refused.
            if (id == 6 && text[0] == L'1')
                continue;
            // The refusal flag needs a new table each time, or one refusal could hide a missing
            // one later.
            number_formats table;
            EXPECT_EQ(table.format(text, id), L"") << testing::PrintToString(text) << " in " << id;
            EXPECT_TRUE(table.refused_non_finite) << testing::PrintToString(text) << " in " << id;
        }
    }
    // Words that only hold such letters are no numbers and pass as before.
    number_formats table;
    EXPECT_EQ(table.format(L"#100", 2), L"#100");
    EXPECT_EQ(table.format(L"info", 2), L"info");
    EXPECT_EQ(table.format(L"12.5", 2), L"12.5");
    EXPECT_FALSE(table.refused_non_finite);
}

// A new table is usable without any parse. Id 1 cuts to whole numbers, 2.7 giving "2", and ids 2
// to 5 differ only in decimals, with 8 for id 5 and 4 for the others.
TEST(NumberFormats, NewTableHoldsTheFiveDefaultFormats)
{
    const number_formats table;
    ASSERT_EQ(table.formats.size(), 5u);
    const number_format& integer = table.formats.at(1);
    EXPECT_EQ(integer.sign, 0);
    EXPECT_EQ(integer.digits, 1);
    EXPECT_EQ(integer.separator, 2);
    EXPECT_EQ(integer.decimals, 0);
    for (int id = 2; id <= 5; ++id) {
        const number_format& f = table.formats.at(id);
        EXPECT_EQ(f.sign, 0) << id;
        EXPECT_EQ(f.digits, 1) << id;
        EXPECT_EQ(f.separator, 0) << id;
        EXPECT_EQ(f.decimals, id == 5 ? 8 : 4) << id;
        EXPECT_EQ(f.rounding, 0) << id;
        EXPECT_FALSE(f.leading_zeros || f.trailing_zeros || f.zero_decimal) << id;
    }
    EXPECT_EQ(table.format(L"2.7", 1), L"2");
    EXPECT_EQ(table.format(L"1.123456789", 5), L"1.12345679");
    EXPECT_EQ(table.format(L"1.123456789", 3), L"1.1235");
}

TEST(NumberFormats, ParseReadsEveryFieldOfAFullText)
{
    number_formats table;
    // Read from left to right: "s" is sign 2, then 3 digits, "%" is separator 4, then 6 decimals,
    // and "9" is rounding 3. The closing letters set their flags in whatever order they come.
    ASSERT_TRUE(table.parse(L"s3%69zlt", 2));
    const number_format& f = table.formats.at(2);
    EXPECT_EQ(f.sign, 2);
    EXPECT_EQ(f.digits, 3);
    EXPECT_EQ(f.separator, 4);
    EXPECT_EQ(f.decimals, 6);
    EXPECT_EQ(f.rounding, 3);
    EXPECT_TRUE(f.zero_decimal);
    EXPECT_TRUE(f.leading_zeros);
    EXPECT_TRUE(f.trailing_zeros);
}

// Fields are stored one at a time with no way back, so a failed parse leaves a mix of new and old
// values. The sign is the exception to keeping old values: even an empty text sets it to 0. "1#4"
// stores sign 0 and digits 1, then fails at the separator and leaves the rest.
TEST(NumberFormats, ParseFailuresKeepWhatWasSetBefore)
{
    struct Case {
        const wchar_t* text;
        bool result;
        number_format expected;  // starting from sign 1, digits 5, separator 1, decimals 7, rounding 3, "t"
    };
    // These values differ from the defaults, so a field that is reset by mistake shows up. The
    // three flags at the end stand for leading zeros, trailing zeros and zero decimal, in that
    // order.
    const number_format start{1, 5, 1, 7, 3, false, true, false};
    // An absent rounding digit, or one such as the 3 in "1.43", keeps the old rounding of 3, while
    // 2 and 5 store 1 and 2. Unknown closing letters are skipped, and a repeated "l" does no harm.
    const Case cases[] = {
        {L"x.4", false, {0, 5, 1, 7, 3, false, true, false}},
        {L"", false, {0, 5, 1, 7, 3, false, true, false}},
        {L"+", false, {1, 5, 1, 7, 3, false, true, false}},
        {L"+.4", false, {1, 5, 1, 7, 3, false, true, false}},
        {L"2", false, {0, 2, 1, 7, 3, false, true, false}},
        {L"1.", false, {0, 1, 0, 7, 3, false, true, false}},
        {L"1#4", false, {0, 1, 1, 7, 3, false, true, false}},
        {L"s2^x", false, {2, 2, 3, 7, 3, false, true, false}},
        {L"1.4", true, {0, 1, 0, 4, 3, false, true, false}},
        {L"1.43", true, {0, 1, 0, 4, 3, false, true, false}},
        {L"1.42", true, {0, 1, 0, 4, 1, false, true, false}},
        {L"1.4z", true, {0, 1, 0, 4, 3, false, true, true}},
        {L"1.45lx", true, {0, 1, 0, 4, 2, true, true, false}},
        {L"1.4tllz", true, {0, 1, 0, 4, 3, true, true, false}},
    };
    for (const Case& c : cases) {
        number_formats table;
        // Replacing the entry directly is what gives each case the same start, since parsing could
        // not switch the trailing zeros off.
        table.formats[3] = start;
        EXPECT_EQ(table.parse(c.text, 3), c.result) << ::testing::PrintToString(c.text);
        const number_format& f = table.formats.at(3);
        const number_format& e = c.expected;
        EXPECT_EQ(f.sign, e.sign) << ::testing::PrintToString(c.text);
        EXPECT_EQ(f.digits, e.digits) << ::testing::PrintToString(c.text);
        EXPECT_EQ(f.separator, e.separator) << ::testing::PrintToString(c.text);
        EXPECT_EQ(f.decimals, e.decimals) << ::testing::PrintToString(c.text);
        EXPECT_EQ(f.rounding, e.rounding) << ::testing::PrintToString(c.text);
        EXPECT_EQ(f.leading_zeros, e.leading_zeros) << ::testing::PrintToString(c.text);
        EXPECT_EQ(f.trailing_zeros, e.trailing_zeros) << ::testing::PrintToString(c.text);
        EXPECT_EQ(f.zero_decimal, e.zero_decimal) << ::testing::PrintToString(c.text);
    }
}

// Parsing turns flags on but not off, so "1.4" after "1.4t" still pads 1.5 to "1.5000". Code that
// needs a clean format must start from a new entry.
TEST(NumberFormats, AFlagOnceSetStaysOn)
{
    number_formats table;
    ASSERT_TRUE(table.parse(L"1.4t", 2));
    ASSERT_TRUE(table.parse(L"1.4", 2));
    EXPECT_TRUE(table.formats.at(2).trailing_zeros);
    EXPECT_EQ(table.format(L"1.5", 2), L"1.5000");
}

TEST(NumberFormats, ReadingIgnoresTheProcessLocale)
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The name is copied because a later setlocale call may overwrite the text that the pointer
    // refers to.
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma";
    // Under a decimal comma, a reader that follows the locale would stop at the point in
    // 12.3456789 and take "1,5" as one and a half. Both results are taken before the locale is
    // restored and checked after it, so a failing check can't leave the locale changed for other
    // tests.
    const std::wstring coordinate = format_with(L"1.4", L"12.3456789");
    const std::wstring comma = format_with(L"1.4", L"1,5");
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(coordinate, L"12.3457");
    EXPECT_EQ(comma, L"1.");
}

}  // namespace number_formats_test
