// The ISO 286 hole tolerance table and its lookup by class and nominal size.
#include "report/iso_tolerance_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <limits>
#include <map>
#include <stdexcept>

namespace iso_tolerance_table_test {

using probing::iso_tolerance_deviations;
using probing::standard_iso_tolerances;
using deviations = std::pair<double, double>;

TEST(IsoToleranceTable, HoldsTheHoleClassesInOrderWithTheSameTwentySizeLimits)
{
    // The order is not that of sorted text, which would put E11 before E6, so the table has to
    // keep its own order.
    const std::vector<std::wstring> expected{L"E6",  L"E7",  L"E11", L"E12", L"E13", L"F6", L"F7", L"F8",
                                             L"G6",  L"G7",  L"G8",  L"H6",  L"H7",  L"H8", L"H9", L"H10",
                                             L"H11", L"J6",  L"J7",  L"J8",  L"JS6", L"JS7", L"JS8", L"K6",
                                             L"K7",  L"K8",  L"M6",  L"M7",  L"M8",  L"N6", L"N7", L"N8",
                                             L"P6",  L"P7",  L"P8",  L"R6",  L"R7"};
    // Upper limits in millimetres, rising strictly; the lookup depends on that order to stop at
    // the right row.
    const std::vector<int> limits{6,   10,  18,  30,  40,  50,  65,  80,  100, 120,
                                  140, 160, 180, 200, 225, 250, 280, 315, 355, 400};
    std::vector<std::wstring> names;
    for (const auto& [name, rows] : standard_iso_tolerances()) {
        names.push_back(name);
        std::vector<int> found;
        for (const auto& row : rows)
            found.push_back(row.size_limit);
        EXPECT_EQ(found, limits) << std::string(name.begin(), name.end());
    }
    EXPECT_EQ(names, expected);
}

// The expected pair holds the upper deviation first, then the lower, both in micrometres.
struct lookup_case {
    const wchar_t* grade;
    double size;
    deviations expected;
};

TEST(IsoToleranceTable, LookupTakesTheFirstRowNotBelowTheSize)
{
    // The expected last row means the search must test size <= limit, which is false for NaN in
    // each row; the reverse test, limit < size, would stop at the first row.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // For H7, size 6 still belongs to the row with limit 6 and gives 12, while 6.001 moves on to
    // limit 10 and gives 15. The deviations are whole or half numbers, which doubles hold exactly,
    // so comparing them with EXPECT_EQ is sound.
    const lookup_case cases[] = {
        // Telling rows of the standard.
        {L"H7", 25, {21, 0}},
        {L"J6", 5, {5, -3}},
        {L"JS7", 25, {10.5, -10.5}},
        {L"K6", 4, {2, -6}},
        {L"M6", 300, {-9, -41}},
        {L"M7", 35, {0, -25}},
        {L"N8", 35, {-3, -42}},
        {L"P7", 4, {-8, -20}},
        {L"R7", 60, {-30, -60}},
        {L"R7", 70, {-32, -62}},
        {L"E13", 380, {1015, 125}},
        // Limits are inclusive; the first row serves every smaller size.
        {L"H7", 6, {12, 0}},
        {L"H7", 6.001, {15, 0}},
        {L"H7", 2, {12, 0}},
        {L"H7", 0, {12, 0}},
        {L"H7", -5, {12, 0}},
        {L"R7", 40, {-25, -50}},
        {L"R7", 50, {-25, -50}},
        {L"R7", 65, {-30, -60}},
        {L"R7", 65.5, {-32, -62}},
        // Beyond the table, and a size that is no number: the last row.
        {L"H11", 400, {360, 0}},
        {L"H11", 1000, {360, 0}},
        {L"H11", nan, {360, 0}},
        {L"JS6", 100, {11, -11}},
        {L"P7", 25, {-14, -35}},
    };
    for (const lookup_case& c : cases)
        EXPECT_EQ(iso_tolerance_deviations(c.size, c.grade, standard_iso_tolerances()), c.expected)
            << std::string(c.grade, c.grade + std::wcslen(c.grade)) << " at " << c.size;
}

TEST(IsoToleranceTable, UnknownClassesRaiseInvalidGrade)
{
    // Class names must match exactly: a small letter, a grade the table lacks, empty text and a
    // trailing space are all refused.
    for (const wchar_t* grade : {L"h7", L"E8", L"", L"H7 "}) {
        try {
            iso_tolerance_deviations(25, grade, standard_iso_tolerances());
            ADD_FAILURE() << "no error for a class the table does not hold";
        } catch (const std::invalid_argument& error) {
            // The message is fixed as well as the type; an exception of another type is not caught
            // here and fails the test.
            EXPECT_STREQ(error.what(), "Invalid grade or size");
        }
    }
}

// The standard tolerances IT6 to IT13 (micrometres) of the main ranges 3-6, 6-10, 10-18, 18-30,
// 30-50, 50-80, 80-120, 120-180, 180-250, 250-315 and 315-400 mm.
const std::map<int, std::vector<double>> standard_tolerances{
    {6, {8, 9, 11, 13, 16, 19, 22, 25, 29, 32, 36}},
    {7, {12, 15, 18, 21, 25, 30, 35, 40, 46, 52, 57}},
    {8, {18, 22, 27, 33, 39, 46, 54, 63, 72, 81, 89}},
    {9, {30, 36, 43, 52, 62, 74, 87, 100, 115, 130, 140}},
    {10, {48, 58, 70, 84, 100, 120, 140, 160, 185, 210, 230}},
    {11, {75, 90, 110, 130, 160, 190, 220, 250, 290, 320, 360}},
    {12, {120, 150, 180, 210, 250, 300, 350, 400, 460, 520, 570}},
    {13, {180, 220, 270, 330, 390, 460, 540, 630, 720, 810, 890}},
};
// The main range of each of the table's twenty rows.
const std::vector<int> main_range_of{0, 1, 2, 3, 4, 4, 5, 5, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 10, 10};

// Checks the table against rules between its numbers, so a mistyped deviation shows up even in
// rows the lookup cases don't touch. Each row is tied to the tolerance of its grade, to the row
// before it and, for E to H, to the other grades of its letter.
TEST(IsoToleranceTable, EveryClassFollowsTheStandardsGeneralRules)
{
    std::map<char, std::vector<double>> lower_by_letter;
    for (const auto& [name, rows] : standard_iso_tolerances()) {
        const std::string text(name.begin(), name.end());
        // Splits the name at its first digit: JS7 gives the letters JS and the grade 7.
        const std::size_t digits = text.find_first_of("0123456789");
        const std::string letters = text.substr(0, digits);
        const int grade = std::stoi(text.substr(digits));
        // Stops the test before the loop, because main_range_of has just twenty entries to index.
        ASSERT_EQ(rows.size(), 20u) << text;
        std::vector<double> lowers;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(text + " row " + std::to_string(rows[i].size_limit));
            // For H7 with limit 30 the index is 3, the main range 18-30, and the tolerance 21,
            // which must equal upper minus lower.
            const double tolerance = standard_tolerances.at(grade)[main_range_of[i]];
            EXPECT_GT(rows[i].upper, rows[i].lower);
            EXPECT_DOUBLE_EQ(rows[i].upper - rows[i].lower, tolerance);
            if (letters == "H") {
                EXPECT_EQ(rows[i].lower, 0);
            }
            // JS lies evenly around zero, so an odd tolerance such as 21 gives halves, 10.5 and
            // -10.5; that is why the check for whole numbers leaves it out.
            if (letters == "JS") {
                EXPECT_EQ(rows[i].upper, -rows[i].lower);
            } else {
                EXPECT_EQ(rows[i].upper, std::floor(rows[i].upper)) << "whole micrometres";
                EXPECT_EQ(rows[i].lower, std::floor(rows[i].lower)) << "whole micrometres";
            }
            // The table cuts some main ranges into two or three rows; limits 40 and 50 both belong
            // to 30-50.
            const bool same_range = i > 0 && main_range_of[i] == main_range_of[i - 1];
            // From the main range 50-80 upwards, R has its own deviations for each intermediate
            // row: R7 gives -30 and -60 up to 65, but -32 and -62 up to 80. Below that its rows
            // agree, as with -25 and -50 for both 40 and 50.
            const bool splits = (text == "R6" || text == "R7") && main_range_of[i] >= 5;
            if (same_range && !splits) {
                EXPECT_EQ(rows[i].upper, rows[i - 1].upper);
                EXPECT_EQ(rows[i].lower, rows[i - 1].lower);
            }
            if (same_range && splits) {
                // Larger holes get a deeper deviation. The lower one needs no check of its own,
                // since the tolerance is the same in both rows.
                EXPECT_LT(rows[i].upper, rows[i - 1].upper) << "the intermediate ranges differ";
            }
            lowers.push_back(rows[i].lower);
        }
        // For these letters the lower deviation depends on the size alone and the grade only moves
        // the upper one.
        if (letters.size() == 1 && std::string("EFGH").find(letters[0]) != std::string::npos) {
            // The first class of a letter stores its lower deviations, and each later one is
            // compared with them.
            const auto [known, fresh] = lower_by_letter.try_emplace(letters[0], lowers);
            if (!fresh) {
                EXPECT_EQ(lowers, known->second) << text << " shares its lower deviation";
            }
        }
    }
    // Proves that the comparison above met all four letters and was not skipped for one.
    EXPECT_EQ(lower_by_letter.size(), 4u);
}

}  // namespace iso_tolerance_table_test
