// The parameter lists, help keys, results and section flags of the Siemens edge angle, plane
// angle, circle segment and contour cycles, as the registry clones them from the catalogue,
// row for row against the numbered tables of the cycles.
#include "tests/probing/siemens/siemens_cycle_fixture.h"

#include "probing/measurement_result.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace siemens_angle_segment_lists_test {

using namespace siemens_test;

// Key, help text key, and the help image keys of the outside and the inside feature.
struct row {
    std::wstring key;
    std::wstring text;
    // Also the image that counts for cycles without sides, because the test runs those once, as
    // outside.
    std::wstring outside_image;
    std::wstring inside_image;
};

// For rows whose picture does not depend on the side. Both image fields are filled, so the
// comparison can pick one by side without asking whether the row has two.
row same(const wchar_t* key, const wchar_t* text, const wchar_t* image) { return {key, text, image, image}; }

// One image key for many rows: it serves the correction parameters and also positioning.
const wchar_t* const corrections = L"generic_corrections_image";

// One registry key (with "outside_"/"inside_" put in front of `suffix` for a class with both
// sides) at a version, and the numbers of its rows.
struct list_case {
    const wchar_t* suffix;
    const wchar_t* version;
    // Numbers count from 1 and index the rows of the table, in the order in which the cycle must
    // offer its parameters. A row put into the middle of a table shifts all later ones, so every
    // list that uses the table has to be renumbered with it.
    std::vector<int> numbers;
};

// The expectations fill this by position, so changing the order of the members would silently
// change what each row of the flags test means.
struct flags {
    bool results, validation, detection, goto_option, suppress_probe;
};

// Everything expected of one cycle. The rows are the full stock from which each list picks by
// number, so a parameter used by several categories is described once.
struct cycle_table {
    // Ends in an underscore, so that a side or a suffix can follow directly.
    const wchar_t* stem;
    // True where the registry holds separate outside and inside keys, which doubles the number of
    // prototypes checked for each list.
    bool sided;
    std::vector<row> rows;
    std::vector<list_case> lists;
    // Applies to all lists of the table, whatever the category or version.
    std::vector<int> result_ids;
};

std::vector<row> edge_rows()
{
    // Row 14, the angle setpoint, is left to inspection, while rows 12, 13 and 16, the work offset
    // and its correction, are left to alignment. The distance from the start position shares its
    // image with meas_path but has a text of its own.
    return {
        same(L"x_axis_1st", L"generic_point_x1_text", L"generic_line_x1_image"),
        same(L"y_axis_1st", L"generic_point_y1_text", L"generic_line_y1_image"),
        same(L"x_axis_2nd", L"generic_point_x2_text", L"generic_line_x2_image"),
        same(L"y_axis_2nd", L"generic_point_y2_text", L"generic_line_y2_image"),
        same(L"meas_axis_3d", L"generic_measuring_axis_text", L"generic_measuring_axis_generic_image"),
        same(L"meas_direction", L"generic_measuring_direction_text", L"generic_measuring_direction_generic_image"),
        same(L"meas_height", L"generic_measuring_height_text", L"generic_measuring_height_generic_image"),
        same(L"meas_path", L"generic_safety_distance_text", L"generic_safety_distance_generic_image"),
        same(L"clearance_height", L"generic_clearance_height_text", L"generic_clearance_height_generic_image"),
        same(L"protection_zone", L"generic_protection_zone_text", L"generic_protection_zone_image"),
        same(L"distance_from_start_position", L"generic_distance_from_start_position_text",
             L"generic_safety_distance_generic_image"),
        same(L"work_offset", L"generic_workoffset_text", L"generic_workoffset_generic_image"),
        same(L"correction_target", L"generic_correction_target_text", corrections),
        same(L"angle_setpoint", L"generic_angle_setpoint_text", L"generic_align_edge_image"),
        same(L"angle_tolerance", L"generic_angle_tolerance_text", L"generic_angle_tolerance_generic_image"),
        same(L"correction_type", L"generic_correction_type_text", corrections),
        same(L"probe_number", L"generic_probe_number_text", L"generic_probe_number_image"),
        same(L"spindle_reversal", L"generic_spindle_reversal_text", L"generic_spindle_reversal_image"),
        same(L"number_of_measurements_at_location", L"generic_measurements_at_position_text",
             L"generic_measurements_at_position_image"),
        same(L"positioning", L"generic_positioning_text", corrections),
    };
}

std::vector<row> plane_rows()
{
    // Row 4, the X spacing of the third point, is the one that depends on the version: the lists
    // for v2_7 and v4_7 have it, those for v2_6 and v1_5 skip from 3 to 5. Rows 11 and 15 appear
    // only for alignment.
    return {
        same(L"x_axis_1st", L"generic_point_x1_text", L"generic_plane_x1_image"),
        same(L"y_axis_1st", L"generic_point_y1_text", L"generic_plane_y1_image"),
        same(L"x_axis_spacing_p2", L"generic_plane_x_p1_p2_spacing_text", L"generic_plane_x_p1_p2_spacing_image"),
        same(L"x_axis_spacing_p3", L"generic_plane_x_p1_p3_spacing_text", L"generic_plane_x_p1_p3_spacing_image"),
        same(L"y_axis_spacing_p3", L"generic_plane_y_p1_p3_spacing_text", L"generic_plane_y_p1_p3_spacing_image"),
        same(L"meas_height", L"generic_measuring_height_text", L"generic_measuring_height_generic_image"),
        same(L"meas_path", L"generic_safety_distance_text", L"generic_safety_distance_generic_image"),
        same(L"clearance_height", L"generic_clearance_height_text", L"generic_clearance_height_generic_image"),
        same(L"protection_zone", L"generic_protection_zone_text", L"generic_protection_zone_image"),
        same(L"distance_from_start_position", L"generic_distance_from_start_position_text",
             L"generic_safety_distance_generic_image"),
        same(L"work_offset", L"generic_workoffset_text", L"generic_workoffset_generic_image"),
        same(L"angle_1st_setpoint", L"generic_angle_setpoint_x_text", L"generic_angle_setpoint_x_image"),
        same(L"angle_2nd_setpoint", L"generic_angle_setpoint_y_text", L"generic_angle_setpoint_y_image"),
        same(L"safe_area", L"generic_probe_overtravel_text", L"generic_probe_overtravel_generic_image"),
        same(L"correction_type", L"generic_correction_type_text", corrections),
        same(L"probe_number", L"generic_probe_number_text", L"generic_probe_number_image"),
        same(L"spindle_reversal", L"generic_spindle_reversal_text", L"generic_spindle_reversal_image"),
        same(L"number_of_measurements_at_location", L"generic_measurements_at_position_text",
             L"generic_measurements_at_position_image"),
        same(L"positioning", L"generic_positioning_text", corrections),
    };
}

// The segment's rows in the order its parameters table gives them (the factory table).
std::vector<row> segment_rows()
{
    // Six rows have two images, a boss picture for the outside and a bore picture for the inside:
    // both centre coordinates, the diameter, the start angle, the increment and the number of
    // points. Rows 13 to 20, the tolerances and the tool correction, and rows 25 and 26 are used
    // by inspection alone. Row 7, the work offset, and row 21 belong to datum, row 12 to
    // detection.
    return {
        {L"x_axis_center", L"generic_center_x_text", L"generic_boss_4_points_x1_image",
         L"generic_bore_4_points_x1_image"},
        {L"y_axis_center", L"generic_center_y_text", L"generic_boss_4_points_y1_image",
         L"generic_bore_4_points_y1_image"},
        {L"hole_diameter", L"generic_diameter_text", L"generic_boss_4_points_diameter_image",
         L"generic_bore_4_points_diameter_image"},
        same(L"meas_height", L"generic_measuring_height_text", L"generic_measuring_height_generic_image"),
        same(L"meas_path", L"generic_safety_distance_text", L"generic_safety_distance_generic_image"),
        same(L"clearance_height", L"generic_clearance_height_text", L"generic_clearance_height_generic_image"),
        same(L"work_offset", L"generic_workoffset_text", L"generic_workoffset_generic_image"),
        {L"start_angle", L"generic_starting_angle_text", L"generic_boss_starting_angle_image",
         L"generic_bore_starting_angle_image"},
        {L"increment_angle", L"generic_incremental_angle_text", L"generic_boss_incremental_angle_image",
         L"generic_bore_incremental_angle_image"},
        {L"number_of_measurements_points", L"generic_measurement_points_text",
         L"generic_boss_measurement_points_image", L"generic_bore_measurement_points_image"},
        same(L"safe_area", L"generic_probe_overtravel_text", L"generic_probe_overtravel_generic_image"),
        same(L"alarm", L"", L""),
        same(L"use_dimensional_tolerance_for_tool_offset", L"generic_use_dimensional_tolerance_text", corrections),
        same(L"upper_tolerance", L"generic_tolerance_upper_text", L"generic_tolerance_upper_image"),
        same(L"lower_tolerance", L"generic_tolerance_lower_text", L"generic_tolerance_lower_image"),
        same(L"correction_tool_number", L"generic_correction_name_text", corrections),
        same(L"correction_tool_offset", L"generic_correction_offset_text", corrections),
        same(L"correction_tool_d_number", L"generic_correction_d_number_text", corrections),
        same(L"correction_tool_type", L"generic_correction_type_text", corrections),
        same(L"correction_tool_inverted", L"generic_correction_inverted_text", corrections),
        same(L"correction_type", L"generic_correction_type_text", corrections),
        same(L"probe_number", L"generic_probe_number_text", L"generic_probe_number_image"),
        same(L"spindle_reversal_align", L"generic_spindle_reversal_text", L"generic_spindle_reversal_image"),
        same(L"number_of_measurements_at_location", L"generic_measurements_at_position_text",
             L"generic_measurements_at_position_image"),
        same(L"work_offset_range", L"generic_dimensional_difference_text", corrections),
        same(L"dimension_difference_check", L"generic_dimension_difference_check_text", corrections),
    };
}

std::vector<row> contour_rows()
{
    // The key safe_area carries the safety distance text here, while in the plane and segment
    // tables the same key carries the probe overtravel text. "Retracting mode" is a key like the
    // others, and lookups must spell it with its capital and its blank.
    return {
        same(L"x_axis", L"generic_point_x_text", L"generic_point_x1_image"),
        same(L"y_axis", L"generic_point_y_text", L"generic_point_y1_image"),
        same(L"meas_axis_3d", L"generic_measuring_axis_text", L"generic_measuring_axis_generic_image"),
        same(L"meas_direction", L"generic_measuring_direction_text", L"generic_measuring_direction_generic_image"),
        same(L"meas_height", L"generic_measuring_height_text", L"generic_measuring_height_generic_image"),
        same(L"safe_area", L"generic_safety_distance_text", L"generic_safety_distance_generic_image"),
        same(L"clearance_height", L"generic_clearance_height_text", L"generic_clearance_height_generic_image"),
        same(L"alarm", L"", L""),
        same(L"Retracting mode", L"", L""),
        same(L"probe_number", L"generic_probe_number_text", L"generic_probe_number_image"),
    };
}

const std::vector<int> edge_result_ids = {26, 27, 28, 35, 39, 40, 41, 43, 44, 45};
// The order is part of the expectation and is not ascending: 32 stands between 29 and 30. Sorting
// these ids would break the comparison.
const std::vector<int> plane_result_ids = {29, 32, 30, 33, 31, 34, 35, 36, 37, 38, 39, 40, 41, 43, 44, 45};
// Runs in groups of three, such as 3, 6, 17 and then 4, 7, 18, followed by the four ids 41, 43, 44
// and 45 that also end the edge and plane lists.
const std::vector<int> circle_result_ids = {3, 6, 17, 4, 7, 18, 5, 8, 19, 41, 43, 44, 45};

// Joins rows, lists and result ids for each cycle. To cover a further version or category, add a
// list to the cycle's entry; the test loop needs no change.
std::vector<cycle_table> tables()
{
    // Two versions stand side by side where the list changes, as v2_7 and v2_6 do for the plane
    // alignment. The contour has a single list and no results at all.
    return {
        {L"siemens_998_angle_",
         false,
         edge_rows(),
         {{L"alignment", L"v4_7", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20}},
          {L"inspection", L"v4_7", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 17, 18, 19, 20}}},
         edge_result_ids},
        {L"siemens_998_plane_",
         false,
         plane_rows(),
         {{L"alignment", L"v2_7", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
          {L"alignment", L"v2_6", {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
          {L"inspection", L"v4_7", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 16, 17, 18, 19}},
          {L"inspection", L"v1_5", {1, 2, 3, 5, 6, 7, 8, 9, 10, 12, 13, 14, 16, 17, 18, 19}}},
         plane_result_ids},
        {L"siemens_979_circle_segment_",
         true,
         segment_rows(),
         {{L"datum", L"v4_7", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 21, 22, 23, 24}},
          {L"inspection", L"v4_7",
           {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26}},
          {L"detection", L"v4_7", {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 22}}},
         circle_result_ids},
        {L"siemens_0_contour_", false, contour_rows(), {{L"detection", L"v4_7", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}}, {}},
    };
}

// Adds nothing to the fixture and only gives these tests a suite name of their own, while cycle()
// and controller_ are inherited.
class SiemensAngleSegmentLists : public SiemensCycle {};

TEST_F(SiemensAngleSegmentLists, EveryPrototypeOffersTheListOfItsCategoryAndVersion)
{
    for (const cycle_table& table : tables()) {
        for (const list_case& list : table.lists) {
            for (const bool outside : {true, false}) {
                // A cycle without sides has one key, so the second pass would only repeat the
                // first.
                if (!table.sided && !outside)
                    continue;
                // Kept as a std::wstring because the key below is joined from it and two plain
                // pointers, which could not be added to each other.
                const std::wstring side = table.sided ? (outside ? L"outside_" : L"inside_") : L"";
                // For the datum list of the circle segment on its inside pass this gives
                // siemens_979_circle_segment_inside_datum.
                const std::wstring key = table.stem + side + list.suffix;
                SCOPED_TRACE(utility::to_utf8(key) + " " + utility::to_utf8(list.version));
                // Asking for the common base class lets one loop handle all cycle classes, as only
                // base members are read.
                const auto c = cycle<probing::probe_cycle>(list.version, key);
                // The lines below dereference the cycle, so the test has to stop here if there is
                // none. An ASSERT ends the whole test, so the tables after it are then not checked
                // either.
                ASSERT_TRUE(c);
                // Must hold before the loop, which indexes the cycle's parameters by the length of
                // the expected list.
                ASSERT_EQ(c->parameters.size(), list.numbers.size());
                for (std::size_t i = 0; i < list.numbers.size(); ++i) {
                    // Turns the number counted from 1 into an index. In the plane's v2_6 list, i =
                    // 3 holds number 5 and so reads rows[4], the Y spacing of the third point.
                    const row& want = table.rows[list.numbers[i] - 1];
                    const auto& got = c->parameters[i];
                    // Reports the position, since a wrong key usually means a shifted list. The
                    // text and image checks name the expected key instead.
                    EXPECT_EQ(got->key, want.key) << i;
                    EXPECT_EQ(got->help_text, want.text) << utility::to_utf8(want.key);
                    EXPECT_EQ(got->help_image, outside ? want.outside_image : want.inside_image)
                        << utility::to_utf8(want.key);
                }
                // The ids are gathered first and compared as one list, so a lost, extra or
                // misplaced result fails alike.
                std::vector<int> ids;
                for (const auto& result : c->measurement_results) {
                    ids.push_back(result->result_id);
                    // Results start switched off, and being optional is a separate flag that must
                    // be set. For the contour this loop has nothing to visit.
                    EXPECT_FALSE(result->enabled);
                    EXPECT_TRUE(result->optional);
                }
                EXPECT_EQ(ids, table.result_ids);
            }
        }
    }
}

TEST_F(SiemensAngleSegmentLists, SectionFlagsByCycleAndCategory)
{
    // The segment shows how the category decides: datum shows results, inspection adds validation,
    // and detection shows its own section instead of both. Inspection alone does not bring
    // validation, as the plane's row has it off. For segment detection the results section is
    // hidden although the list test still expects the full set of results in the cycle.
    const struct {
        const wchar_t* key;
        flags want;
    } rows[] = {
        {L"siemens_998_angle_alignment", {true, false, false, false, false}},
        {L"siemens_998_plane_inspection", {true, false, false, false, false}},
        {L"siemens_979_circle_segment_inside_datum", {true, false, false, false, false}},
        {L"siemens_979_circle_segment_outside_inspection", {true, true, false, false, false}},
        {L"siemens_979_circle_segment_inside_detection", {false, false, true, false, false}},
        {L"siemens_0_contour_detection", {false, false, true, true, true}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(utility::to_utf8(r.key));
        // All rows use one version, as this test varies only the cycle and its category.
        const auto c = cycle<probing::probe_cycle>(L"v4_7", r.key);
        ASSERT_TRUE(c);
        // These three flags do not differ between the rows, so they are checked here and have no
        // column in the table.
        EXPECT_TRUE(c->uses_plane);
        EXPECT_TRUE(c->output_after_coordinates);
        EXPECT_FALSE(c->tool_list_shown);
        EXPECT_EQ(c->results_shown, r.want.results);
        EXPECT_EQ(c->validation_shown, r.want.validation);
        EXPECT_EQ(c->detection_shown, r.want.detection);
        EXPECT_EQ(c->goto_option_shown, r.want.goto_option);
        EXPECT_EQ(c->offers_suppress_probe, r.want.suppress_probe);
    }
}

// The contour's start point and height are shown but not typed; the work offsets and the probe
// numbers come from the controller, and a segment's optional tolerance checks start off.
TEST_F(SiemensAngleSegmentLists, ControllerChoicesAndTheFixedContourStart)
{
    const auto contour = cycle<probing::probe_cycle>(L"v4_7", L"siemens_0_contour_detection");
    for (const wchar_t* key : {L"x_axis", L"y_axis", L"meas_height"})
        EXPECT_FALSE(contour->find_parameter(key)->enabled) << utility::to_utf8(key);
    // The counterpart to the loop above: without it, a contour with all its parameters disabled
    // would pass as well.
    for (const wchar_t* key : {L"meas_axis_3d", L"safe_area", L"clearance_height", L"Retracting mode"})
        EXPECT_TRUE(contour->find_parameter(key)->enabled) << utility::to_utf8(key);

    // The alignment cycle is taken because the inspection list of the edge angle has no work
    // offset.
    const auto edge = cycle<probing::probe_cycle>(L"v4_7", L"siemens_998_angle_alignment");
    // The count is compared with the controller's own list and not with a fixed number, so the
    // check holds for whatever the fixture's controller offers.
    EXPECT_EQ(edge->find_parameter(L"work_offset")->options.size(), controller_->work_offsets.size());
    // The probe numbers depend on the version, so the expected options are asked for with the
    // controller's version index.
    EXPECT_EQ(edge->find_parameter(L"probe_number")->options.size(),
              siemens::options_probe_number(controller_->version_index).size());

    // Inspection is the one segment category whose list contains both of these checks.
    const auto segment = cycle<probing::probe_cycle>(L"v4_7", L"siemens_979_circle_segment_inside_inspection");
    for (const wchar_t* key : {L"work_offset_range", L"dimension_difference_check"})
        EXPECT_FALSE(segment->find_parameter(key)->enabled) << utility::to_utf8(key);
    // A new segment cycle starts with four measuring points, stored as an integer.
    EXPECT_EQ(segment->find_parameter(L"number_of_measurements_points")->value, utility::variant(4));
}

}  // namespace siemens_angle_segment_lists_test
