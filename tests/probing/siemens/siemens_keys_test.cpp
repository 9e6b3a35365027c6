/*
 * Checks how Siemens cycle keys are put together and how a finished key is mapped to its number,
 * and in addition which values count as one. Building a key is plain joining and accepts any
 * parts, whereas the lookup knows a fixed set and answers -1 for the rest. The ids run without a
 * gap through the category blocks, so the position of a feature within its block decides its id.
 * That makes the order of the lists in the tests part of what is checked.
 */
#include "probing/cnc_definition/siemens.h"

#include "probing/cycle_category.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace siemens_keys_test {

using probing::cnc_definition::siemens;
using utility::variant;

// The parts are joined by underscores with no check or change: a negative number and a blank in
// the feature pass through. With an empty feature and the category `none`, whose key is empty,
// both separators remain and the result is `siemens_7__`.
TEST(SiemensCycleKeys, NumberFeatureAndCategoryKeyJoined)
{
    const struct {
        int number;
        const wchar_t* feature;
        CycleCategory category;
        const wchar_t* key;
    } rows[] = {
        {977, L"circle_outside", CycleCategory::inspection(), L"siemens_977_circle_outside_inspection"},
        {0, L"contour", CycleCategory::detection(), L"siemens_0_contour_detection"},
        {976, L"radius_and_length_on_sphere", CycleCategory::calibration(),
         L"siemens_976_radius_and_length_on_sphere_calibration"},
        {-12, L"Any Text", CycleCategory::datum(), L"siemens_-12_Any Text_datum"},
        {7, L"", CycleCategory::none(), L"siemens_7__"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(siemens::cycle_type_key(row.number, row.feature, row.category), row.key);
}

// The features of one category block, in id order, and the id of the first.
struct key_block {
    const wchar_t* category;
    std::vector<std::wstring> features;
    // Written out as well as counted, so an entry added to or lost from an earlier block is
    // reported at the block where the numbers part.
    int first_id;
};

// Puts the features that a block has in addition before the shared ones, since they take its
// lowest ids.
std::vector<std::wstring> with(std::vector<std::wstring> head, const std::vector<std::wstring>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(SiemensCycleKeys, EveryKnownKeyHasItsIdInBlockOrder)
{
    // Shared by three blocks in this order. Its 17 entries take 50003 to 50019 for datum, and with
    // two more in front 50020 to 50038 for inspection.
    const std::vector<std::wstring> features = {L"977_width_inside",
                                                L"977_width_outside",
                                                L"977_width_angled_inside",
                                                L"977_width_angled_outside",
                                                L"977_rectangle_inside",
                                                L"977_rectangle_outside",
                                                L"977_rectangle_at_angle_inside",
                                                L"977_rectangle_at_angle_outside",
                                                L"977_circle_inside",
                                                L"977_circle_outside",
                                                L"979_circle_segment_inside",
                                                L"979_circle_segment_outside",
                                                L"978_point",
                                                L"961_corner_inside",
                                                L"961_corner_outside",
                                                L"961_corner_4_points_inside",
                                                L"961_corner_4_points_outside"};
    const std::vector<key_block> blocks = {
        {L"alignment", {L"998_angle", L"998_plane"}, 50001},
        {L"datum", features, 50003},
        {L"inspection", with({L"998_angle", L"998_plane"}, features), 50020},
        {L"detection", with({L"0_contour", L"998_angle", L"998_plane"}, features), 50039},
        {L"calibration",
         {L"973_length", L"973_radius_on_surface", L"973_groove", L"976_length_on_surface", L"976_radius_in_ring",
          L"976_radius_and_length_on_sphere", L"976_radius_on_edge"},
         50059},
    };
    // Runs on across the blocks, which is what shows that no id is skipped or used twice.
    int next = 50001;
    for (const key_block& block : blocks) {
        EXPECT_EQ(block.first_id, next) << block.category;
        for (const std::wstring& feature : block.features) {
            const std::wstring key = L"siemens_" + feature + L"_" + block.category;
            EXPECT_EQ(siemens::cycle_type_id(key), next) << key;
            ++next;
        }
    }
    // One past the last id, so 65 keys were looked up.
    EXPECT_EQ(next, 50066);
}

// Unlike the version text, a key is compared with regard to case, and blanks at either end are not
// trimmed. A feature is known just in the categories that list it: `976_length_on_surface` exists
// for calibration but not for datum.
TEST(SiemensCycleKeys, ExamplesAndUnknownKeys)
{
    const std::vector<std::pair<std::wstring, int>> rows = {
        {L"siemens_977_circle_inside_datum", 50011},
        {L"siemens_978_point_detection", 50054},
        {L"siemens_976_radius_and_length_on_sphere_calibration", 50064},
        {L"siemens_976_radius_on_edge_calibration", 50065},
        {L"siemens_977_width_inside_datum", 50003},
        {L"siemens_977_circle_outside_inspection", 50031},
        {L"SIEMENS_977_CIRCLE_INSIDE_DATUM", -1},
        {L"Siemens_977_circle_inside_datum", -1},
        {L"siemens_977_circle_inside_datum ", -1},
        {L" siemens_977_circle_inside_datum", -1},
        {L"siemens_976_length_on_surface_datum", -1},
        {L"", -1},
    };
    for (const auto& [key, id] : rows)
        EXPECT_EQ(siemens::cycle_type_id(key), id) << key;
}

// The value is cut to an integer before the comparison, so 1.7 and the text "1.5" count as one
// while 0.99 becomes 0 and does not. Null, empty text and text that is not a number give false.
TEST(SiemensValueIsOne, NotNullAndReadsAsTheIntegerOne)
{
    const std::vector<std::pair<variant, bool>> rows = {
        {variant(), false}, {1, true},     {1.0, true},   {1.7, true},    {0, false},      {L"1", true}, {2, false},
        {-1, false},        {0.99, false}, {L" 1", true}, {L"1.5", true}, {L"yes", false}, {L"", false}, {-1.2, false},
    };
    for (const auto& [value, expected] : rows)
        EXPECT_EQ(siemens::value_is_one(value), expected) << value.to_wstring();
}

}  // namespace siemens_keys_test
