/*
 * Pins the macro program number for every kind of control from 0 to 9 and the -1 returned outside
 * that range. Most families follow one rule, kept in base_rule, and the rows written out in full
 * are the exceptions to it. Some calibration families fold into a single program on certain kinds,
 * and calibration_k_word must then supply the mode, so these two tables have to change together.
 */
#include "probing/extensions/renishaw/program_numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace renishaw_program_numbers_test {

using namespace probing::third_party::renishaw;

// Kinds -1 and 0 to 10.
using by_kind = std::array<int, 12>;
// The position in this list, and in by_kind, is the kind plus one. Both ends lie just outside the
// valid range.
constexpr int kinds[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Kind 0 gets 8800, kinds 1 to 8 get 9800 and kind 9 gets 9500, each plus nn. For nn 10 that is
// 8810, 9810 and 9510.
by_kind base_rule(int nn)
{
    by_kind numbers{};
    numbers[0] = -1;
    numbers[1] = 8800 + nn;
    for (int i = 2; i <= 9; ++i)
        numbers[i] = 9800 + nn;
    numbers[10] = 9500 + nn;
    numbers[11] = -1;
    return numbers;
}

TEST(RenishawProgramNumbers, EveryFamilyByKind)
{
    //                          -1     0     1     2     3     4     5     6     7     8     9    10
    const struct {
        // 9857 and 9858 leave the rule at kind 5 only, where both give 9853. 9802, 9803 and 9804
        // all become the 01 program on kinds 0, 1, 4, 6 and 9.
        const char* name;
        int (*program)(int);
        by_kind expected;
    } rows[] = {
        {"9810", program_number_9810, base_rule(10)},
        {"9811", program_number_9811, base_rule(11)},
        {"9814", program_number_9814, base_rule(14)},
        {"9815", program_number_9815, base_rule(15)},
        {"9816", program_number_9816, base_rule(16)},
        {"9819", program_number_9819, base_rule(19)},
        {"9821", program_number_9821, base_rule(21)},
        {"9823", program_number_9823, base_rule(23)},
        {"9801", program_number_9801, base_rule(1)},
        {"9857", program_number_9857, {-1, 8857, 9857, 9857, 9857, 9857, 9853, 9857, 9857, 9857, 9557, -1}},
        {"9858", program_number_9858, {-1, 8858, 9858, 9858, 9858, 9858, 9853, 9858, 9858, 9858, 9558, -1}},
        {"9802", program_number_9802, {-1, 8801, 9801, 9802, 9802, 9801, 9802, 9801, 9802, 9802, 9501, -1}},
        {"9803", program_number_9803, {-1, 8801, 9801, 9803, 9803, 9801, 9803, 9801, 9803, 9803, 9501, -1}},
        {"9804", program_number_9804, {-1, 8801, 9801, 9804, 9804, 9801, 9804, 9801, 9804, 9804, 9501, -1}},
    };
    for (const auto& row : rows)
        for (std::size_t i = 0; i < std::size(kinds); ++i)
            EXPECT_EQ(row.program(kinds[i]), row.expected[i]) << row.name << " kind " << kinds[i];
    // Kinds far outside the range must give -1 too, as they would if a kind were never used as an
    // index unchecked.
    EXPECT_EQ(program_number_9810(-7), -1);
    EXPECT_EQ(program_number_9810(100), -1);
}

// The flag matters on kinds 2, 3, 5 and 8 alone, where true gives 9817. Kind 7 stays at 9818
// either way.
TEST(RenishawProgramNumbers, FourthAxisProgramByKindAndAxis)
{
    const by_kind x_axis = {-1, 8818, 9818, 9817, 9817, 9818, 9817, 9818, 9818, 9817, 9518, -1};
    const by_kind y_axis = {-1, 8818, 9818, 9818, 9818, 9818, 9818, 9818, 9818, 9818, 9518, -1};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        EXPECT_EQ(program_number_9818(kinds[i], true), x_axis[i]) << kinds[i];
        EXPECT_EQ(program_number_9818(kinds[i], false), y_axis[i]) << kinds[i];
    }
}

// The same rule reached by a family code, with the kind as first argument.
TEST(RenishawProgramNumbers, FamiliesByCode)
{
    const struct {
        int family;
        int brother;
        int fanuc;
        int matsuura;
    } rows[] = {{family_protected_move, 8810, 9810, 9510},     {family_width, 8812, 9812, 9512},
                {family_5_point_rectangle, 8817, 9817, 9517},  {family_angled_width, 8822, 9822, 9522},
                {family_probe_on, 8832, 9832, 9532},           {family_probe_off, 8833, 9833, 9533},
                {family_feature_to_feature, 8834, 9834, 9534}, {family_angle, 8843, 9843, 9543}};
    for (const auto& row : rows) {
        EXPECT_EQ(program_number(0, row.family), row.brother);
        for (int kind = 1; kind <= 8; ++kind)
            EXPECT_EQ(program_number(kind, row.family), row.fanuc) << kind;
        EXPECT_EQ(program_number(9, row.family), row.matsuura);
        EXPECT_EQ(program_number(-1, row.family), -1);
        EXPECT_EQ(program_number(10, row.family), -1);
    }
}

// The K word appears on exactly the kinds that fold 9802 to 9804 into one program: there the mode
// can no longer be told from the number.
TEST(RenishawProgramNumbers, CalibrationKWordOnTheFoldingKindsOnly)
{
    const std::array<const wchar_t*, 12> mode_2 = {L"", L"K=2", L"K=2", L"", L"",    L"K=2",
                                                   L"", L"K=2", L"",    L"", L"K=2", L""};
    for (std::size_t i = 0; i < std::size(kinds); ++i)
        EXPECT_EQ(calibration_k_word(kinds[i], 2), mode_2[i]) << kinds[i];
    for (int mode = 1; mode <= 4; ++mode) {
        EXPECT_EQ(calibration_k_word(0, mode), L"K=" + std::to_wstring(mode));
        EXPECT_EQ(calibration_k_word(9, mode), L"K=" + std::to_wstring(mode));
        EXPECT_EQ(calibration_k_word(8, mode), L"");
    }
    // The mode is passed through without a range check.
    EXPECT_EQ(calibration_k_word(1, -3), L"K=-3");
    EXPECT_EQ(calibration_k_word(-5, 1), L"");
}

}  // namespace renishaw_program_numbers_test
