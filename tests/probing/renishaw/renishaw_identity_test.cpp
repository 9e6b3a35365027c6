/*
 * Checks how cycles are named and numbered: a stem and a category join into a key, the key maps to
 * a number, and display texts combine a translated name with a program number or a category
 * prefix. Some name tests change or delete the global translator; the fixture's SetUp ensures one
 * and loads its built-in table before each test. The rounding test at the end needs no translator
 * and so uses no fixture.
 */
#include "renishaw_fixture.h"
#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/significant_digits.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace renishaw_identity_test {

using namespace probing::third_party::renishaw;

class RenishawIdentity : public RenishawFixture {};

// The numbers run from 20001 to 20070 without a gap, but a range does not give the category: after
// the calibration block the surface point cycles mix datum, inspection and alignment. Keys are
// matched exactly, the capital PK included.
const std::pair<int, const wchar_t*> numbered_keys[] = {
    {20001, L"renishaw_angle_alignment"},
    {20002, L"renishaw_angle_PK_alignment"},
    {20003, L"renishaw_4th_axis_x_alignment"},
    {20004, L"renishaw_4th_axis_y_alignment"},
    {20005, L"renishaw_two_points_alignment"},
    {20006, L"renishaw_width_inside_datum"},
    {20007, L"renishaw_width_outside_datum"},
    {20008, L"renishaw_angled_width_inside_datum"},
    {20009, L"renishaw_angled_width_outside_datum"},
    {20010, L"renishaw_rectangle_inside_datum"},
    {20011, L"renishaw_rectangle_outside_datum"},
    {20012, L"renishaw_rectangle_5_point_inside_datum"},
    {20013, L"renishaw_rectangle_5_point_outside_datum"},
    {20014, L"renishaw_diameter_inside_datum"},
    {20015, L"renishaw_diameter_outside_datum"},
    {20016, L"renishaw_circle_segment_inside_datum"},
    {20017, L"renishaw_circle_segment_outside_datum"},
    {20018, L"renishaw_corner_inside_datum"},
    {20019, L"renishaw_corner_outside_datum"},
    {20020, L"renishaw_point_datum"},
    {20021, L"renishaw_point_at_angle_datum"},
    {20022, L"renishaw_pcd_inside_datum"},
    {20023, L"renishaw_pcd_outside_datum"},
    {20024, L"renishaw_angle_inspection"},
    {20025, L"renishaw_angle_PK_inspection"},
    {20026, L"renishaw_4th_axis_x_inspection"},
    {20027, L"renishaw_4th_axis_y_inspection"},
    {20028, L"renishaw_width_inside_inspection"},
    {20029, L"renishaw_width_outside_inspection"},
    {20030, L"renishaw_rectangle_inside_inspection"},
    {20031, L"renishaw_rectangle_outside_inspection"},
    {20032, L"renishaw_rectangle_5_point_inside_inspection"},
    {20033, L"renishaw_rectangle_5_point_outside_inspection"},
    {20034, L"renishaw_diameter_inside_inspection"},
    {20035, L"renishaw_diameter_outside_inspection"},
    {20036, L"renishaw_circle_segment_inside_inspection"},
    {20037, L"renishaw_circle_segment_outside_inspection"},
    {20038, L"renishaw_corner_inside_inspection"},
    {20039, L"renishaw_corner_outside_inspection"},
    {20040, L"renishaw_point_inspection"},
    {20041, L"renishaw_point_at_angle_inspection"},
    {20042, L"renishaw_two_points_inspection"},
    {20043, L"renishaw_pcd_inside_inspection"},
    {20044, L"renishaw_pcd_outside_inspection"},
    {20045, L"renishaw_contour_detection"},
    {20046, L"renishaw_width_inside_detection"},
    {20047, L"renishaw_width_outside_detection"},
    {20048, L"renishaw_angled_width_inside_detection"},
    {20049, L"renishaw_angled_width_outside_detection"},
    {20050, L"renishaw_circle_segment_inside_detection"},
    {20051, L"renishaw_circle_segment_outside_detection"},
    {20052, L"renishaw_point_detection"},
    {20053, L"renishaw_point_at_angle_detection"},
    {20054, L"renishaw_diameter_inside_detection"},
    {20055, L"renishaw_diameter_outside_detection"},
    {20056, L"renishaw_diameter_offset_outside_calibration"},
    {20057, L"renishaw_diameter_offset_inside_calibration"},
    {20058, L"renishaw_diameter_radius_outside_calibration"},
    {20059, L"renishaw_diameter_radius_inside_calibration"},
    {20060, L"renishaw_diameter_vector_outside_calibration"},
    {20061, L"renishaw_diameter_vector_inside_calibration"},
    {20062, L"renishaw_surface_point_datum"},
    {20063, L"renishaw_surface_point_inspection"},
    {20064, L"renishaw_angled_surface_point_inspection"},
    {20065, L"renishaw_angled_surface_point_datum"},
    {20066, L"renishaw_angled_surface_point_alignment"},
    {20067, L"renishaw_tool_setting"},
    {20068, L"renishaw_tool_breakage"},
    {20069, L"renishaw_tool_extended_setting"},
    {20070, L"renishaw_tool_extended_breakage"},
};

TEST_F(RenishawIdentity, TheSeventyKeysAndTheirNumbers)
{
    std::set<int> numbers;
    for (const auto& [number, key] : numbered_keys) {
        EXPECT_EQ(cycle_type_id(key), number) << key;
        numbers.insert(number);
    }
    // Seventy distinct numbers between 20001 and 20070 fill the range completely, so neither a
    // duplicate nor a gap can pass. The loop alone would accept two rows that share a number.
    EXPECT_EQ(numbers.size(), 70u);
    EXPECT_EQ(*numbers.begin(), 20001);
    EXPECT_EQ(*numbers.rbegin(), 20070);
    // Near misses that must not resolve: another letter case, a trailing blank, and stems paired
    // with a category they do not have. An angled width, for example, has datum and detection keys
    // but no inspection key.
    for (const wchar_t* key :
         {L"renishaw_angle_pk_alignment", L"RENISHAW_ANGLE_ALIGNMENT", L"renishaw_angle_alignment ",
          L"renishaw_angled_width_inside_inspection", L"renishaw_angled_width_outside_inspection",
          L"renishaw_point_calibration", L"renishaw_surface_point_alignment", L""})
        EXPECT_EQ(cycle_type_id(key), -1) << key;
}

TEST_F(RenishawIdentity, KeysJoinStemAndCategory)
{
    // The key is renishaw_, the stem, an underscore and the category's key. Looking up the same
    // text next shows that the joined key is one that has a number, 20049 here.
    EXPECT_EQ(cycle_type_key(L"angled_width_outside", CycleCategory::detection()),
              L"renishaw_angled_width_outside_detection");
    EXPECT_EQ(cycle_type_id(L"renishaw_angled_width_outside_detection"), 20049);
    EXPECT_EQ(cycle_type_key(L"tool", tool_breakage_category()), L"renishaw_tool_breakage");
    EXPECT_EQ(cycle_type_id(L"renishaw_tool_breakage"), 20068);
    EXPECT_EQ(cycle_type_key(L"tool_extended", tool_setting_category()), L"renishaw_tool_extended_setting");
    EXPECT_EQ(cycle_type_id(L"renishaw_tool_extended_setting"), 20069);
    EXPECT_EQ(cycle_type_key(L"diameter_outside", CycleCategory::datum()), L"renishaw_diameter_outside_datum");
}

TEST_F(RenishawIdentity, ToolSetterCategories)
{
    // The category key becomes the last part of the cycle key, so setting and breakage must stay
    // as they are for renishaw_tool_setting and renishaw_tool_breakage to resolve. The two
    // categories share their other three values.
    for (const auto& [category, key, text] : {std::tuple{tool_setting_category(), L"setting", L"Tool Setting"},
                                              std::tuple{tool_breakage_category(), L"breakage", L"Tool Breakage"}}) {
        EXPECT_EQ(category.key, key);
        EXPECT_EQ(category.text, text);
        EXPECT_EQ(category.picture, 2029);
        EXPECT_EQ(category.orientation_text, L"");
        EXPECT_EQ(category.orientation, 2);
    }
}

TEST_F(RenishawIdentity, DisplayTitlesNameTheProgram)
{
    EXPECT_EQ(display_name_with_program(L"Point One Axis", L"O9811"), L"Point One Axis (O9811)");
    EXPECT_EQ(display_name_with_program(L"Point One Axis", 9811), L"Point One Axis (O9811)");
    // The number is printed as given behind the O; a negative one is neither rejected nor left
    // out.
    EXPECT_EQ(display_name_with_program(L"Point One Axis", -1), L"Point One Axis (O-1)");
    EXPECT_EQ(program_text(8843), L"O8843");
    // A custom entry replaces the name and leaves the program part alone.
    probing::ensure_global_translator().custom_table[L"Contour"] = L"Kontur";
    EXPECT_EQ(display_name_with_program(L"Contour", 9810), L"Kontur (O9810)");
    // An empty translation still counts as one: the name vanishes with no return to Contour, and
    // the blank before the bracket stays.
    probing::ensure_global_translator().custom_table[L"Contour"] = L"";
    EXPECT_EQ(display_name_with_program(L"Contour", 9810), L" (O9810)");
}

TEST_F(RenishawIdentity, FullNamesByCategory)
{
    // The prefix is the category's display text, which can differ from the word used in keys:
    // datum reads Work offset and inspection reads Measurement.
    const struct {
        CycleCategory category;
        const wchar_t* full_name;
    } rows[] = {{CycleCategory::alignment(), L"Alignment: Contour"},
                {CycleCategory::datum(), L"Work offset: Contour"},
                {CycleCategory::inspection(), L"Measurement: Contour"},
                {CycleCategory::detection(), L"Probe Detection: Contour"},
                {CycleCategory::calibration(), L"Probe Calibration: Contour"},
                {tool_setting_category(), L"Tool Setting: Contour"},
                {tool_breakage_category(), L"Tool Breakage: Contour"}};
    for (const auto& row : rows)
        EXPECT_EQ(category_prefixed_name(L"Contour", row.category), row.full_name) << row.category.key;
    // The prefix is translated on its own, not as part of the joined name, so one entry serves any
    // cycle name in that category.
    probing::ensure_global_translator().custom_table[L"Probe Detection"] = L"Tasterkennung";
    EXPECT_EQ(category_prefixed_name(L"Contour", CycleCategory::detection()), L"Tasterkennung: Contour");
}

TEST_F(RenishawIdentity, NamesAreEmptyPiecesWithoutATranslator)
{
    // With no translator the translated pieces come out empty, and the untranslated text is not
    // used in their place. The fixed parts, the bracketed program and the colon, remain.
    probing::delete_global_translator();
    EXPECT_EQ(display_name_with_program(L"Contour", 9810), L" (O9810)");
    EXPECT_EQ(category_prefixed_name(L"Contour", CycleCategory::detection()), L": ");
}

TEST(RenishawRounding, ThreeSignificantDigitsHalfAwayFromZero)
{
    // Digits count from the first nonzero one, so the rounding step follows the size of the value:
    // 123456 goes to whole thousands and 12.345 to tenths. 0.0009999 carries over into 0.001, and
    // zero, which has no leading digit, stays zero.
    const std::pair<double, double> rows[] = {{0.0, 0.0},    {12.345, 12.3},  {-0.012345, -0.0123}, {1.0, 1.0},
                                              {84.29, 84.3}, {100.26, 100.0}, {-95.71, -95.7},      {100.0, 100.0},
                                              {0.5, 0.5},    {-12.36, -12.4}, {123456.0, 123000.0}, {0.0009999, 0.001}};
    for (const auto& [value, rounded] : rows)
        EXPECT_NEAR(round_to_3_significant_digits(value), rounded, 1e-9) << value;
}

}  // namespace renishaw_identity_test
