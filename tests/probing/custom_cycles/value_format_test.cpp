/*
 * Runs a table of patterns, values and kind numbers through two static formatters of custom_cycle
 * and expects the same text from both, or an empty text where the pattern is refused. The fitting
 * rows print whole numbers for kind 1, reals for kind 2 and text for kind 6. A second test pins
 * the length of the longest real that a fitting pattern can give.
 */
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"

#include <gtest/gtest.h>

#include <string>

using probing::cnc_definition::custom_cycles::cycles::custom_cycle;

namespace {

struct format_case {
    const wchar_t* pattern;
    utility::variant value;
    int kind;
    const char* expected;  // "" when the pattern does not fit
};

}  // namespace

TEST(CustomValueFormat, PrintsOneConversionOfTheKindsForm)
{
    // The value is converted to the kind before it is printed: 7.9 under %03d is cut to 7 and
    // padded to "007", L"12abc" gives its leading 12, and an empty variant counts as zero. L"0x10"
    // and L"inf" print as 0, so text is read as plain decimal digits, while a real that has
    // overflowed still prints as inf.
    const format_case cases[] = {
        // integers
        {L"%03d", 7.9, 1, "007"},
        {L"%03d", L"12abc", 1, "012"},
        {L"%d", -7.9, 1, "-7"},
        {L"%d", 42, 1, "42"},
        {L"%5d", 42, 1, "   42"},
        {L"%05d", -42, 1, "-0042"},
        {L"%0d", 3, 1, "3"},
        {L"%d", L"abc", 1, "0"},
        {L"%d", L" 12.9", 1, "12"},
        {L"%d", utility::variant(), 1, "0"},
        {L"X=%d mm", 12, 1, "X=12 mm"},
        {L"%d%%", 50, 1, "50%"},
        {L"\u00d8%d", 5, 1, "\xc3\x98" "5"},
        // reals
        {L"%f", 2.5, 2, "2.500000"},
        {L"%f", 3, 2, "3.000000"},
        {L"%.3f", 1.23456, 2, "1.235"},
        {L"%8.3f", -1.5, 2, "  -1.500"},
        {L"%08.3f", -1.5, 2, "-001.500"},
        {L"%6f", 0.5, 2, "0.500000"},
        {L"%.0f", 2.5, 2, "2"},
        {L"%.2f", L"3.14159abc", 2, "3.14"},
        {L"%.2f", L"0x10", 2, "0.00"},
        {L"%f", utility::variant(), 2, "0.000000"},
        {L"%f", L"inf", 2, "0.000000"},
        {L"Z%.1f", 1e300 * 1e10, 2, "Zinf"},
        // texts
        {L"Tool %s", L"T1", 6, "Tool T1"},
        {L"%s", 2.5, 6, "2.500000"},
        {L"100%% %s", L"x", 6, "100% x"},
        // does not fit
        {L"%d %d", 1, 1, ""},
        {L"%d%s", 1, 1, ""},
        {L"%n", 1, 1, ""},
        {L"%*d", 1, 1, ""},
        {L"%ld", 1, 1, ""},
        {L"%-3d", 1, 1, ""},
        {L"%+d", 1, 1, ""},
        {L"% d", 1, 1, ""},
        {L"%x", 1, 1, ""},
        {L"%", 1, 1, ""},
        {L"abc%", 1, 1, ""},
        {L"%123d", 1, 1, ""},
        {L"%3.1d", 1, 1, ""},
        {L"%s", 1, 1, ""},
        {L"%d", 1, 2, ""},
        {L"%.f", 1.0, 2, ""},
        {L"%100f", 1.0, 2, ""},
        {L"%.100f", 1.0, 2, ""},
        {L"%f%f", 1.0, 2, ""},
        {L"%e", 1.0, 2, ""},
        {L"%5s", L"x", 6, ""},
        {L"%d", L"x", 6, ""},
        {L"%%", 1, 1, ""},
        {L"plain", 1, 1, ""},
        {L"", 1, 1, ""},
        {L"%f", 1.0, 5, ""},
        {L"%d", 1, 4, ""},
    };
    for (const format_case& c : cases) {
        EXPECT_EQ(custom_cycle::apply_output_format(c.pattern, c.value, c.kind), c.expected)
            << ::testing::PrintToString(std::wstring(c.pattern)) << " kind " << c.kind;
        EXPECT_EQ(custom_cycle::apply_value_format(c.pattern, c.value, c.kind), c.expected);
    }
}

TEST(CustomValueFormat, TheLongestFittingPatternStaysBounded)
{
    const std::string text = custom_cycle::apply_output_format(L"%99.99f", 1.7e308, 2);
    // 1.7e308 has 309 digits before the point; with the point and 99 decimals that makes 409
    // characters. The width of 99 is a minimum and cuts nothing off, so a buffer sized from the
    // width would be too small.
    EXPECT_EQ(text.size(), 309u + 1u + 99u);
    EXPECT_EQ(text.substr(0, 4), "1699");  // the nearest double below 1.7e308
}
