/*
 * Checks the lookup tables that tie measure types to their text keys and picture numbers, and the
 * test that reserves the names of the built-in controls. One case table drives the first test,
 * which walks the lookups from value to key and from key back to value and picture. The other
 * tests cover keys that are not found, the order of the control names and the name search.
 */
#include "probing/measure_type.h"

#include <gtest/gtest.h>

namespace measure_type_test {

using probing::measure_type;

// One measure type with the key and picture expected for it.
struct measure_type_case {
    int value;
    const wchar_t* key;
    int picture;  // 0: not in the key tables
};

// The 29 rows run from 0 to 28 without a gap. Two have no picture, which leaves the 27 entries
// expected in both key tables. Pictures repeat, 1983 for example three times, so a picture does
// not identify a type.
const measure_type_case measure_type_cases[] = {
    {0, L"undefined", 1976},
    {1, L"point_tool_axis", 2023},
    {2, L"point_one_axis", 1972},
    {3, L"point_at_angle", 2031},
    {4, L"edge_one_axis", 1994},
    {5, L"ridge_id", 2024},
    {6, L"ridge_od", 2025},
    {7, L"ridge_id_at_angle", 2032},
    {8, L"ridge_od_at_angle", 2034},
    {9, L"corner_id", 1999},
    {10, L"corner_od", 2001},
    {11, L"rectangle_id", 2013},
    {12, L"rectangle_od", 2014},
    {13, L"rectangle_id_at_angle", 0},
    {14, L"rectangle_od_at_angle", 0},
    {15, L"circle_id", 2003},
    {16, L"circle_od", 2005},
    {17, L"bolt_hole_3_circles_id", 1978},
    {18, L"intersection_4_circles_id", 1983},
    {19, L"circle_pair_id", 2019},
    {20, L"circle_pair_od", 2020},
    {21, L"plane_3_points", 1970},
    {22, L"select_3_points", 1970},
    {23, L"surface_point", 1993},
    {24, L"pcd_id", 1983},
    {25, L"pcd_od", 1983},
    {26, L"contour", 26},
    {27, L"point_3d", 1972},
    {28, L"custom_geometry", 1972},
};

TEST(MeasureTypeTables, EveryValueHasItsKeyAndPicture)
{
    static_assert(sizeof(measure_type) == 4 && std::is_signed_v<std::underlying_type_t<measure_type>>);
    // This has to stop the test on failure, because the loop indexes the list up to 28 and would
    // read past the end of a shorter one.
    ASSERT_EQ(probing::measure_type_keys().size(), 29u);
    EXPECT_EQ(probing::measure_type_by_key().size(), 27u);
    EXPECT_EQ(probing::measure_type_image_by_key().size(), 27u);
    for (const auto& row : measure_type_cases) {
        SCOPED_TRACE(row.key);
        // The list is indexed by the numeric value, so an entry's position must equal its enum
        // value.
        const auto& entry = probing::measure_type_keys()[row.value];
        EXPECT_EQ(static_cast<int>(entry.first), row.value);
        EXPECT_EQ(entry.second, row.key);
        EXPECT_EQ(probing::measure_type_key(static_cast<measure_type>(row.value)), row.key);
        if (row.picture == 0) {
            EXPECT_EQ(probing::measure_type_by_key().count(row.key), 0u);
            EXPECT_FALSE(probing::measure_type_image_of_key(row.key).has_value());
        } else {
            EXPECT_EQ(static_cast<int>(probing::measure_type_of_key(row.key)), row.value);
            EXPECT_EQ(probing::measure_type_image_of_key(row.key), row.picture);
        }
    }
}

TEST(MeasureTypeTables, LookupsAreExactAndFallBackToUndefined)
{
    // A type missing from the key tables still has a key, but that key does not lead back to it.
    EXPECT_EQ(probing::measure_type_key(measure_type::rectangle_id_at_angle), L"rectangle_id_at_angle");
    EXPECT_EQ(probing::measure_type_of_key(L"rectangle_id_at_angle"), measure_type::undefined);
    EXPECT_EQ(probing::measure_type_of_key(L"rectangle_od_at_angle"), measure_type::undefined);
    EXPECT_EQ(probing::measure_type_of_key(L"CIRCLE_ID"), measure_type::undefined);
    EXPECT_EQ(probing::measure_type_of_key(L"Circle_id"), measure_type::undefined);
    EXPECT_EQ(probing::measure_type_of_key(L"circle_id "), measure_type::undefined);
    EXPECT_EQ(probing::measure_type_of_key(L""), measure_type::undefined);
    EXPECT_EQ(probing::measure_type_of_key(L"circle_id"), measure_type::circle_id);

    // Unlike the type lookup, the picture lookup has no fallback: a key in the wrong case returns
    // an empty optional, so the preset number survives.
    int picture = 1234;
    if (const auto found = probing::measure_type_image_of_key(L"Circle_id"))
        picture = *found;
    EXPECT_EQ(picture, 1234);
}

TEST(MeasureTypeTables, BuiltinControlNamesInOrder)
{
    const std::vector<std::string> expected = {
        "brother", "fanuc",      "hurco", "milltronics", "giddingslewis", "heidenhain", "haas",     "makino",
        "mazak",   "millplus",   "mitsubishi", "okuma",  "siemens",       "doosan",     "matsuura", "kineticcontrol",
    };
    EXPECT_EQ(probing::builtin_control_names(), expected);
}

TEST(MeasureTypeTables, RestrictedNamesContainABuiltinKey)
{
    // The search ignores case and finds a key anywhere in the name, as in xKineticControl.
    EXPECT_TRUE(probing::is_restricted_control_name("My Fanuc Mill"));
    EXPECT_TRUE(probing::is_restricted_control_name("Mazak2"));
    EXPECT_TRUE(probing::is_restricted_control_name("makino test"));
    EXPECT_TRUE(probing::is_restricted_control_name("xKineticControl"));
    EXPECT_FALSE(probing::is_restricted_control_name("roeders_copy"));
    EXPECT_FALSE(probing::is_restricted_control_name("my mill"));
    // Blanks become underscores before the search, so a key split by a blank is no match.
    EXPECT_FALSE(probing::is_restricted_control_name("mill plus"));
    EXPECT_FALSE(probing::is_restricted_control_name(""));
}

}  // namespace measure_type_test
