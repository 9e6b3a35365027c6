// The parameter lists, help keys, results and section flags of the Siemens hole and spigot,
// groove and rib, and rectangle cycles, as the registry clones them from the catalogue.
#include "tests/probing/siemens/siemens_cycle_fixture.h"

#include "probing/cnc_definition/siemens/cycles/measure_circle.h"
#include "probing/cnc_definition/siemens/cycles/measure_rectangle.h"
#include "probing/cnc_definition/siemens/cycles/measure_ridge.h"
#include "probing/measurement_result.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace siemens_feature_lists_test {

using namespace siemens_test;
using utility::variant;

// One numbered row of a cycle's parameter table: key, help text key, and the help image keys
// of the outside and the inside feature.
struct row {
    // Compared with the `key` of the parameter at the matching place. The keys `x_axis_center` and
    // `y_axis_center` serve all three tables, although their help texts differ between circle and
    // flank.
    std::wstring key;
    std::wstring text;
    // Empty where no outside list names the row, as for `protection_zone`, `groove_width` and
    // `pocket_width`.
    std::wstring outside_image;
    // Empty for `rib_width` and `rib_height`, which no inside list names.
    std::wstring inside_image;
};

// For rows whose help image does not depend on the variant. The pointers are copied into strings,
// so passing `corrections.c_str()` leaves no tie to that buffer.
row same(const wchar_t* key, const wchar_t* text, const wchar_t* image) { return {key, text, image, image}; }

const std::wstring corrections = L"generic_corrections_image";

// The rows from the measuring height to the end, as the three tables number them after the
// feature's own rows; `alarm` only where the table has it.
std::vector<row> common_rows(bool with_alarm, const wchar_t* outside_angle_image, const wchar_t* inside_angle_image)
{
    // The order here is the numbering. A row's number is its place in this list plus the length of
    // the head put before it, so with the three circle rows in front `meas_height` is 4,
    // `protection_zone` 7 and `work_offset` 8. Inserting or moving a row shifts every number after
    // it in the lists of `tables()`.
    std::vector<row> rows = {
        same(L"meas_height", L"generic_measuring_height_text", L"generic_measuring_height_generic_image"),
        same(L"meas_path", L"generic_safety_distance_text", L"generic_safety_distance_generic_image"),
        same(L"clearance_height", L"generic_clearance_height_text", L"generic_clearance_height_generic_image"),
        {L"protection_zone", L"generic_protection_zone_text", L"", L"generic_protection_zone_image"},
        same(L"work_offset", L"generic_workoffset_text", L"generic_workoffset_generic_image"),
        {L"start_angle", L"generic_starting_angle_text", outside_angle_image, inside_angle_image},
        same(L"safe_area", L"generic_probe_overtravel_text", L"generic_probe_overtravel_generic_image"),
        same(L"upper_tolerance", L"generic_tolerance_upper_text", L"generic_tolerance_upper_image"),
        same(L"lower_tolerance", L"generic_tolerance_lower_text", L"generic_tolerance_lower_image"),
        same(L"correction_tool_number", L"generic_correction_name_text", corrections.c_str()),
        same(L"correction_tool_offset", L"generic_correction_offset_text", corrections.c_str()),
        same(L"correction_tool_d_number", L"generic_correction_d_number_text", corrections.c_str()),
        same(L"correction_tool_type", L"generic_correction_type_text", corrections.c_str()),
        same(L"correction_tool_inverted", L"generic_correction_inverted_text", corrections.c_str()),
        same(L"correction_type", L"generic_correction_type_text", corrections.c_str()),
    };
    // The alarm row pushes the rows behind it up by one. With a head of four, `probe_number` is 21
    // in the width table, which has the alarm, and 20 in the rectangle table, which has not.
    if (with_alarm)
        rows.push_back(same(L"alarm", L"", L""));
    rows.insert(rows.end(),
                {same(L"probe_number", L"generic_probe_number_text", L"generic_probe_number_image"),
                 same(L"spindle_reversal_align", L"generic_spindle_reversal_text", L"generic_spindle_reversal_image"),
                 same(L"number_of_measurements_at_location", L"generic_measurements_at_position_text",
                      L"generic_measurements_at_position_image"),
                 same(L"work_offset_range", L"generic_dimensional_difference_text", corrections.c_str()),
                 same(L"dimension_difference_check", L"generic_dimension_difference_check_text",
                      corrections.c_str())});
    return rows;
}

// Joins a feature's own rows to the common ones. `head` is taken by value because it is extended
// and returned, while `tail` stays untouched and can serve several variants.
std::vector<row> with_head(std::vector<row> head, const std::vector<row>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The lists by the numbers of the tables; the outside and the inside list of each category.
struct category_lists {
    // The last part of the cycle key, and also what the test derives the expected section flags
    // from.
    const wchar_t* category;
    // Row numbers counted from 1, in the order in which the cycle must offer its parameters.
    std::vector<int> outside;
    std::vector<int> inside;
};

// The expectations for one stem. The row tables are split by variant because a number can mean a
// different key there: number 3 of the width table is `rib_width` outside and `groove_width`
// inside.
struct cycle_table {
    // Ends with an underscore, so that the variant and the category can be appended directly.
    const wchar_t* stem;
    std::vector<row> outside_rows;  // the outside feature's keys in the rows that differ by variant
    std::vector<row> inside_rows;
    std::vector<category_lists> lists;
    // The ids of the measurement results in order, shared by both variants and by each category
    // the table lists.
    std::vector<int> result_ids;
};

// The numbers from `first` to `last`, both included, followed by `then` as given. `span(1, 6, {9,
// 10, 19, 20})` yields ten numbers, and calls can be nested to join two runs with a gap between
// them. With `first` above `last` just `then` is left.
std::vector<int> span(int first, int last, std::vector<int> then = {})
{
    std::vector<int> out;
    for (int i = first; i <= last; ++i)
        out.push_back(i);
    out.insert(out.end(), then.begin(), then.end());
    return out;
}

// Builds the expected tables for the three stems. The numbers depend on the head length and on the
// alarm row, so heads, tails and number lists have to be changed together.
std::vector<cycle_table> tables()
{
    // Three head rows plus the alarm put `alarm` at 19 and `dimension_difference_check` at 24, the
    // highest number the circle lists use.
    const auto circle_tail = common_rows(true, L"generic_boss_starting_angle_image", L"generic_bore_starting_angle_image");
    const std::vector<row> circle_head = {
        {L"x_axis_center", L"generic_center_x_text", L"generic_boss_4_points_x1_image", L"generic_bore_4_points_x1_image"},
        {L"y_axis_center", L"generic_center_y_text", L"generic_boss_4_points_y1_image", L"generic_bore_4_points_y1_image"},
        {L"hole_diameter", L"generic_diameter_text", L"generic_boss_4_points_diameter_image",
         L"generic_bore_4_points_diameter_image"}};
    const auto flank_tail = common_rows(true, L"generic_web_angle_angle_image", L"generic_pocket_angle_angle_image");
    // Shared by the width and the rectangle tables, which both start from the same two point rows.
    const row x1{L"x_axis_center", L"generic_point_x1_text", L"generic_web_x1_image", L"generic_pocket_x1_image"};
    const row y1{L"y_axis_center", L"generic_point_y1_text", L"generic_web_y1_image", L"generic_pocket_y1_image"};
    const row axis = same(L"meas_axis_2d", L"generic_measuring_axis_xy_text", L"generic_measuring_axis_xy_generic_image");
    // Without the alarm the rectangle numbers end at 24, although its head has four rows like that
    // of the width table, which ends at 25.
    const auto box_tail = common_rows(false, L"generic_web_angle_angle_image", L"generic_pocket_angle_angle_image");
    // One table is enough for both circle variants, since their keys agree and each row carries
    // both images.
    const std::vector<row> circle = with_head(circle_head, circle_tail);
    // The outside lists leave out the protection zone, number 7 for the circle and 8 for the other
    // two. The rectangle has no detection entry, so no such key is asked for.
    return {
        {L"siemens_977_circle_",
         circle,
         circle,
         {{L"datum", {1, 2, 3, 4, 5, 6, 8, 9, 10, 18, 20, 21, 22}, span(1, 10, {18, 20, 21, 22})},
          {L"inspection", span(1, 6, span(9, 17, {20, 21, 22, 23, 24})), span(1, 7, span(9, 17, {20, 21, 22, 23, 24}))},
          {L"detection", span(1, 6, {9, 10, 19, 20}), span(1, 7, {9, 10, 19, 20})}},
         {3, 6, 17, 4, 7, 18, 5, 8, 19, 41, 43, 44, 45}},
        {L"siemens_977_width_angled_",
         with_head({x1, y1, {L"rib_width", L"generic_width_text", L"generic_web_width_image", L""}, axis}, flank_tail),
         with_head({x1, y1, {L"groove_width", L"generic_width_text", L"", L"generic_pocket_width_image"}, axis},
                   flank_tail),
         {{L"datum", span(1, 7, {9, 10, 11, 19, 21, 22, 23}), span(1, 11, {19, 21, 22, 23})},
          {L"inspection", span(1, 7, span(10, 18, {21, 22, 23, 24, 25})), span(1, 8, span(10, 18, {21, 22, 23, 24, 25}))},
          {L"detection", span(1, 7, {10, 11, 20, 21}), span(1, 8, {10, 11, 20, 21})}},
         {3, 6, 20, 4, 7, 21, 5, 8, 22, 41, 43, 44, 45}},
        {L"siemens_977_rectangle_at_angle_",
         with_head({x1, y1, {L"rib_width", L"generic_width_text", L"generic_web_width_image", L""},
                    {L"rib_height", L"generic_height_text", L"generic_web_height_image", L""}},
                   box_tail),
         with_head({x1, y1, {L"pocket_width", L"generic_width_text", L"", L"generic_pocket_width_image"},
                    {L"pocket_height", L"generic_height_text", L"", L"generic_pocket_height_image"}},
                   box_tail),
         {{L"datum", span(1, 7, {9, 10, 11, 19, 20, 21, 22}), span(1, 11, {19, 20, 21, 22})},
          {L"inspection", span(1, 7, span(10, 18, {20, 21, 22, 23, 24})), span(1, 8, span(10, 18, {20, 21, 22, 23, 24}))}},
         {3, 6, 20, 23, 4, 7, 21, 24, 5, 8, 22, 25, 41, 43, 44, 45}},
    };
}

class SiemensFeatureLists : public SiemensCycle {};

// Walks each table, category and variant, fetches the cycle by its key and compares it with the
// numbered rows. A failing ASSERT returns from the whole test body, so the combinations after it
// are not checked in that run.
TEST_F(SiemensFeatureLists, EveryPrototypeOffersTheListOfItsCategoryAndVariant)
{
    for (const cycle_table& table : tables()) {
        for (const category_lists& lists : table.lists) {
            for (const bool outside : {true, false}) {
                // For the circle this gives, for example, `siemens_977_circle_outside_datum`.
                const std::wstring key =
                    std::wstring(table.stem) + (outside ? L"outside_" : L"inside_") + std::wstring(lists.category);
                SCOPED_TRACE(utility::to_utf8(key));
                const auto c = cycle<probing::probe_cycle>(L"v4_7", key);
                ASSERT_TRUE(c);
                const std::vector<row>& rows = outside ? table.outside_rows : table.inside_rows;
                const std::vector<int>& numbers = outside ? lists.outside : lists.inside;
                // Fatal because the loop below indexes `c->parameters` by the length of `numbers`.
                ASSERT_EQ(c->parameters.size(), numbers.size());
                for (std::size_t i = 0; i < numbers.size(); ++i) {
                    // The numbers count from 1 and the vector from 0.
                    const row& want = rows[numbers[i] - 1];
                    const auto& got = c->parameters[i];
                    EXPECT_EQ(got->key, want.key) << i;
                    EXPECT_EQ(got->help_text, want.text) << utility::to_utf8(want.key);
                    EXPECT_EQ(got->help_image, outside ? want.outside_image : want.inside_image)
                        << utility::to_utf8(want.key);
                }

                // Collected first and compared as a whole, so a missing, extra or misplaced result
                // shows in one message.
                std::vector<int> ids;
                for (const auto& result : c->measurement_results) {
                    ids.push_back(result->result_id);
                    EXPECT_FALSE(result->enabled);
                    EXPECT_TRUE(result->optional);
                }
                EXPECT_EQ(ids, table.result_ids);

                // Held as a string so that the comparisons below look at the text and not at the
                // pointer.
                const std::wstring category = lists.category;
                const bool detection = category == L"detection";
                EXPECT_TRUE(c->uses_plane);
                EXPECT_TRUE(c->output_after_coordinates);
                EXPECT_EQ(c->results_shown, !detection);
                EXPECT_EQ(c->validation_shown, category == L"inspection");
                EXPECT_EQ(c->detection_shown, detection);
                EXPECT_FALSE(c->tool_list_shown);
            }
        }
    }
}

// Looks at the parameters through the typed members of the cycles instead of by position. A member
// whose parameter is absent from the list of its category is expected to be null.
TEST_F(SiemensFeatureLists, DefaultsRangesAndTheControllerArguments)
{
    // This version has index 5, the first with probe numbers 0 to 40, hence 41 options.
    const auto hole = cycle<siemens::cycles::measure_circle>(L"v4_5_sp2", L"siemens_977_circle_inside_datum");
    ASSERT_TRUE(hole);
    EXPECT_EQ(hole->probe_number->options.size(), 41u);
    EXPECT_EQ(hole->work_offset->options.size(), controller_->work_offsets.size());
    EXPECT_EQ(hole->work_offset->value, controller_->default_work_offset);
    EXPECT_EQ(hole->number_of_measurements_at_location->value, variant(2));
    EXPECT_EQ(hole->protection_zone->value, variant(0));
    // The limits of 45 degrees either way are inclusive: -45.0 is taken, while 45.5 lies outside,
    // is refused without an error and leaves the earlier value in place.
    hole->start_angle->set_value(-45.0);
    hole->start_angle->set_value(45.5);
    EXPECT_EQ(hole->start_angle->value, variant(-45.0));
    EXPECT_FALSE(hole->correction_tool);  // a datum cycle holds no tool roles
    EXPECT_FALSE(hole->alarm);

    // Index 4 is still below the switch, so the probe numbers run from 0 to 12.
    const auto spigot = cycle<siemens::cycles::measure_circle>(L"v4_5", L"siemens_977_circle_outside_inspection");
    ASSERT_TRUE(spigot);
    EXPECT_EQ(spigot->probe_number->options.size(), 13u);
    EXPECT_FALSE(spigot->protection_zone);
    EXPECT_FALSE(spigot->work_offset);
    // Both factories store 0.0 in the parameter, yet `active_value` has to give null as long as an
    // optional parameter is not enabled.
    for (const auto& optional : {spigot->work_offset_range, spigot->dimension_difference_check}) {
        EXPECT_TRUE(optional->optional);
        EXPECT_FALSE(optional->enabled);
        EXPECT_TRUE(probing::cycle::active_value(optional).is_null());
    }

    const auto rib = cycle<siemens::cycles::measure_ridge>(L"v4_7", L"siemens_977_width_angled_outside_detection");
    ASSERT_TRUE(rib);
    EXPECT_EQ(rib->alarm->value, variant(1));
    EXPECT_EQ(rib->meas_axis_2d->value, variant(1));
    // Id 21 is that of `rib_width`; a groove would hold `groove_width` with id 20 in the same
    // member.
    EXPECT_EQ(rib->size->id, 21);

    const struct {
        int style;
        const wchar_t* key;
    } styles[] = {{1, L"correction_tool_name"}, {2, L"correction_tool_name"}, {0, L"correction_tool_number"}};
    for (const auto& s : styles) {
        // Has to be set before the cycle is fetched, because the form of its correction tool
        // depends on this setting.
        settings().post.tool_call_type = s.style;
        const auto pocket =
            cycle<siemens::cycles::measure_rectangle>(L"v4_7", L"siemens_977_rectangle_at_angle_inside_inspection");
        ASSERT_TRUE(pocket);
        EXPECT_EQ(pocket->correction_tool->key, s.key) << s.style;
        // Index 12 is the thirteenth entry of the inside inspection list 1 to 8, 10 to 18, 20 to
        // 24. The first eight numbers fill indexes 0 to 7, so 10 sits at 8 and 14, the correction
        // tool, at 12.
        EXPECT_EQ(pocket->parameters[12], pocket->correction_tool) << s.style;
        EXPECT_EQ(pocket->size->key, L"pocket_width");
        EXPECT_EQ(pocket->length->key, L"pocket_height");
    }
}

TEST_F(SiemensFeatureLists, WithoutAControllerTheListsHaveNoWorkOffsetChoices)
{
    // Constructed directly, without registry or controller; `false` selects the inside variant, as
    // the count of 15 below shows.
    siemens::cycles::measure_ridge groove(CycleCategory::datum(), false);
    EXPECT_TRUE(groove.build_parameters({}, {}, 0));
    EXPECT_TRUE(groove.work_offset->options.empty());
    EXPECT_EQ(groove.probe_number->options.size(), 13u);  // index -1
    // The inside datum list of the width table: numbers 1 to 11, then 19, 21, 22 and 23. The
    // outside list would give 14.
    EXPECT_EQ(groove.parameters.size(), 15u);
}

}  // namespace siemens_feature_lists_test
