/*
 * Pins the result makers, the help keys of the Siemens definition and the texts built into the
 * module. The makers and key functions are walked through tables of function pointers, each row
 * holding the expected values beside the function. The keys then serve to look up texts, first in
 * the raw built-in table and then through the translator, which gives back the key when it has no
 * text. The first two tests run without an application; the text tests use an application fixture,
 * since they read the module's resources.
 */
#include "probing/cnc_definition/siemens.h"

#include "app/translator.h"
#include "probing/measurement_result.h"
#include "tests/probing/siemens/siemens_fixture.h"

#include <afx_standin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace siemens_results_keys_test {

using probing::cnc_definition::siemens;
using utility::variant;

// A maker returns a result in its starting state: optional, disabled, with the value -1 and no
// source text. A cycle later fills in the source and a user enables the result, so two cycles must
// never receive the same object.
TEST(SiemensResults, EveryMakerGivesANewOptionalDisabledResult)
{
    // The ids are spelled out because they have gaps, for instance 18 is followed by 20, so an id
    // cannot be worked out from the position of its row. The labels follow no rule either: the
    // trigger points of the 1st and 2nd axis are worded differently from those of the 3rd. A new
    // maker is covered only once it has a row here.
    const struct {
        // A plain function pointer is enough, because the makers are static members and need no
        // siemens object.
        std::shared_ptr<probing::measurement_result> (*make)();
        int id;
        const wchar_t* key;
        const wchar_t* label;
    } rows[] = {
        {&siemens::make_result_corner_x_actual, 12, L"corner_x_actual", L"Actual: Corner X-Axis"},
        {&siemens::make_result_corner_y_actual, 13, L"corner_y_actual", L"Actual: Corner Y-Axis"},
        {&siemens::make_result_mcs_corner_x_actual, 14, L"mcs_corner_x_actual",
         L"Actual: Corner X-Axis (Machine coordinate system)"},
        {&siemens::make_result_mcs_corner_y_actual, 15, L"mcs_corner_y_actual",
         L"Actual: Corner Y-Axis (Machine coordinate system)"},
        {&siemens::make_result_mcs_angle_actual, 16, L"mcs_angle_actual", L"Actual: Angle (Machine coordinate system)"},
        {&siemens::make_result_diameter_setpoint, 17, L"diameter_setpoint", L"Nominal: Diameter"},
        {&siemens::make_result_diameter_actual, 18, L"diameter_actual", L"Actual: Diameter"},
        {&siemens::make_result_width_setpoint, 20, L"width_setpoint", L"Nominal: Width"},
        {&siemens::make_result_width_actual, 21, L"width_actual", L"Actual: Width"},
        {&siemens::make_result_width_deviation, 22, L"width_deviation", L"Deviation: Width"},
        {&siemens::make_result_angle_actual, 27, L"angle_actual", L"Actual: Angle"},
        {&siemens::make_result_angle_offset_value, 35, L"angle_offset_value", L"Angle offset value"},
        {&siemens::make_result_safe_area, 39, L"safe_area", L"Safe area"},
        {&siemens::make_result_empirical_value, 40, L"empirical_value", L"Empirical value"},
        {&siemens::make_result_d_or_wo_number, 41, L"d_or_wo_number", L"D number or WO number"},
        {&siemens::make_result_measuring_cycle_number, 43, L"measuring_cycle_number", L"Measuring cycle number"},
        {&siemens::make_result_measuring_version, 44, L"measuring_version", L"Measuring version"},
        {&siemens::make_result_tool_name, 45, L"tool_name", L"Toolname"},
        {&siemens::make_result_trigger_point_minus_1st_axis_actual, 46, L"trigger_point_minus_1st_axis_actual",
         L"Trigger point minus 1st axis actual"},
        {&siemens::make_result_trigger_point_plus_1st_axis_actual, 47, L"trigger_point_plus_1st_axis_actual",
         L"Trigger point plus 1st axis actual"},
        {&siemens::make_result_trigger_point_minus_2nd_axis_actual, 48, L"trigger_point_minus_2nd_axis_actual",
         L"Trigger point minus 2nd axis actual"},
        {&siemens::make_result_trigger_point_plus_2nd_axis_actual, 49, L"trigger_point_plus_2nd_axis_actual",
         L"Trigger point plus 2nd axis actual"},
        {&siemens::make_result_trigger_point_minus_1st_axis_deviation, 50, L"trigger_point_minus_1st_axis_deviation",
         L"Trigger point minus 1st axis deviation"},
        {&siemens::make_result_trigger_point_plus_1st_axis_deviation, 51, L"trigger_point_plus_1st_axis_deviation",
         L"Trigger point plus 1st axis deviation"},
        {&siemens::make_result_trigger_point_minus_2nd_axis_deviation, 52, L"trigger_point_minus_2nd_axis_deviation",
         L"Trigger point minus 2nd axis deviation"},
        {&siemens::make_result_trigger_point_plus_2nd_axis_deviation, 53, L"trigger_point_plus_2nd_axis_deviation",
         L"Trigger point plus 2nd axis deviation"},
        {&siemens::make_result_wo_range, 56, L"wo_range", L"Work offset range"},
        {&siemens::make_result_probe_number, 57, L"probe_number", L"Probe number"},
        {&siemens::make_result_alarm_number, 58, L"alarm_number", L"Alarm number"},
        {&siemens::make_result_trigger_point_minus_3rd_axis_actual, 59, L"trigger_point_minus_3rd_axis_actual",
         L"Trigger point in minus direction, actual value of 3rd axis of the plane"},
        {&siemens::make_result_trigger_point_plus_3rd_axis_actual, 60, L"trigger_point_plus_3rd_axis_actual",
         L"Trigger point in plus direction, actual value of 3rd axis of the plane"},
        {&siemens::make_result_trigger_point_minus_3rd_axis_deviation, 61, L"trigger_point_minus_3rd_axis_deviation",
         L"Trigger point in minus direction, difference of 3rd axis of the plane"},
        {&siemens::make_result_trigger_point_plus_3rd_axis_deviation, 62, L"trigger_point_plus_3rd_axis_deviation",
         L"Trigger point in plus direction, difference of 3rd axis of the plane"},
        {&siemens::make_result_probe_length, 63, L"probe_length", L"Probe length of the workpiece probe"},
        {&siemens::make_result_trigger_angle, 64, L"trigger_angle",
         L"Angle at which the trigger points were determined"},
        {&siemens::make_result_zero_offset_area, 65, L"zero_offset_area", L"Zero offset area"},
    };
    for (const auto& row : rows) {
        // Adds the key to a failure message. Without it a wrong flag or value would not tell which
        // of the many rows it belongs to.
        SCOPED_TRACE(row.key);
        const auto result = row.make();
        // The result is dereferenced in the following checks, so a null pointer has to end the
        // test here. The remaining rows are then not run.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->result_id, row.id);
        EXPECT_EQ(result->key, row.key);
        EXPECT_EQ(result->label, row.label);
        // Optional and disabled go together at the start: the result is offered, but writes no
        // line until it is enabled.
        EXPECT_TRUE(result->optional);
        EXPECT_FALSE(result->enabled);
        // The value is the number -1 and not an empty variant. When a result is to be written, it
        // is replaced by the name of the receiving parameter, such as R30 in the point cycle's
        // test.
        EXPECT_EQ(result->value, variant(-1));
        // The source text depends on the cycle, so a new result has none. The rectangle cycle, for
        // example, assigns _OVR[5] to its actual height.
        EXPECT_EQ(result->output, L"");
        // Made before the first result is changed. If it were made afterwards, a maker that hands
        // out copies of a changed original would not be told apart from one that resets its
        // object.
        const auto second = row.make();
        // Compares the two pointers, not the contents, so it fails when a maker keeps one object
        // and returns it again.
        EXPECT_NE(second, result);
        // Changes the first result and then looks at the second one. This goes further than
        // comparing the pointers: it would also notice two objects that share their state
        // underneath.
        result->enabled = true;
        result->set_output(L"_OVR[4]");
        EXPECT_FALSE(second->enabled);
        EXPECT_EQ(second->output, L"");
    }
}

// The key strings are the link to the text table and the images. A mistyped key would still
// compile and would show up only as a missing text, so each one is compared with its full
// spelling.
TEST(SiemensHelpKeys, EveryConstantReturnsItsKey)
{
    // The spelling cannot be derived from the function name. Some image keys end in
    // _generic_image, such as the work offset, and others in plain _image, such as the tolerances,
    // so a new row has to be copied from the definition with care. The corner and pocket images
    // have separate keys for each shape, while the text keys are shared between inside and
    // outside.
    const struct {
        // The functions return the string by value and take no argument, so one pointer type fits
        // the text keys and the image keys alike.
        std::wstring (*key)();
        const wchar_t* expected;
    } rows[] = {
        {&siemens::text_key_point_x, L"generic_point_x_text"},
        {&siemens::text_key_point_y, L"generic_point_y_text"},
        {&siemens::text_key_point_x1, L"generic_point_x1_text"},
        {&siemens::text_key_point_y1, L"generic_point_y1_text"},
        {&siemens::text_key_center_x, L"generic_center_x_text"},
        {&siemens::text_key_center_y, L"generic_center_y_text"},
        {&siemens::text_key_angle_tolerance, L"generic_angle_tolerance_text"},
        {&siemens::text_key_clearance_height, L"generic_clearance_height_text"},
        {&siemens::text_key_measuring_axis, L"generic_measuring_axis_text"},
        {&siemens::text_key_measuring_axis_xy, L"generic_measuring_axis_xy_text"},
        {&siemens::text_key_measuring_direction, L"generic_measuring_direction_text"},
        {&siemens::text_key_measuring_height, L"generic_measuring_height_text"},
        {&siemens::text_key_probe_overtravel, L"generic_probe_overtravel_text"},
        {&siemens::text_key_safety_distance, L"generic_safety_distance_text"},
        {&siemens::text_key_datum_setpoint_x, L"generic_datum_setpoint_x_text"},
        {&siemens::text_key_datum_setpoint_y, L"generic_datum_setpoint_y_text"},
        {&siemens::text_key_workoffset, L"generic_workoffset_text"},
        {&siemens::text_key_tolerance_upper, L"generic_tolerance_upper_text"},
        {&siemens::text_key_tolerance_lower, L"generic_tolerance_lower_text"},
        {&siemens::text_key_width, L"generic_width_text"},
        {&siemens::text_key_height, L"generic_height_text"},
        {&siemens::text_key_diameter, L"generic_diameter_text"},
        {&siemens::text_key_angle_setpoint_x, L"generic_angle_setpoint_x_text"},
        {&siemens::text_key_angle_setpoint_y, L"generic_angle_setpoint_y_text"},
        {&siemens::text_key_starting_angle, L"generic_starting_angle_text"},
        {&siemens::text_key_incremental_angle, L"generic_incremental_angle_text"},
        {&siemens::text_key_measurement_points, L"generic_measurement_points_text"},
        {&siemens::text_key_corner_corners, L"generic_corner_corners_text"},
        {&siemens::text_key_corner_spacing_x1, L"generic_corner_spacing_x1_text"},
        {&siemens::text_key_corner_spacing_x2, L"generic_corner_spacing_x2_text"},
        {&siemens::text_key_corner_spacing_y1, L"generic_corner_spacing_y1_text"},
        {&siemens::text_key_corner_spacing_y2, L"generic_corner_spacing_y2_text"},
        {&siemens::text_key_corner_edge_angle, L"generic_corner_edge_angle_text"},
        {&siemens::text_key_corner_opening_angle, L"generic_corner_opening_angle_text"},
        {&siemens::text_key_plane_x_p1_p2_spacing, L"generic_plane_x_p1_p2_spacing_text"},
        {&siemens::text_key_plane_x_p1_p3_spacing, L"generic_plane_x_p1_p3_spacing_text"},
        {&siemens::text_key_plane_y_p1_p3_spacing, L"generic_plane_y_p1_p3_spacing_text"},
        {&siemens::text_key_protection_zone, L"generic_protection_zone_text"},
        {&siemens::text_key_distance_from_start_position, L"generic_distance_from_start_position_text"},
        {&siemens::text_key_probe_number, L"generic_probe_number_text"},
        {&siemens::text_key_spindle_reversal, L"generic_spindle_reversal_text"},
        {&siemens::text_key_measurements_at_position, L"generic_measurements_at_position_text"},
        {&siemens::text_key_positioning, L"generic_positioning_text"},
        {&siemens::text_key_correction_name, L"generic_correction_name_text"},
        {&siemens::text_key_correction_offset, L"generic_correction_offset_text"},
        {&siemens::text_key_correction_d_number, L"generic_correction_d_number_text"},
        {&siemens::text_key_correction_inverted, L"generic_correction_inverted_text"},
        {&siemens::text_key_correction_target, L"generic_correction_target_text"},
        {&siemens::text_key_correction_type, L"generic_correction_type_text"},
        {&siemens::text_key_use_dimensional_tolerance, L"generic_use_dimensional_tolerance_text"},
        {&siemens::image_key_angle_tolerance, L"generic_angle_tolerance_generic_image"},
        {&siemens::image_key_clearance_height, L"generic_clearance_height_generic_image"},
        {&siemens::image_key_measuring_axis, L"generic_measuring_axis_generic_image"},
        {&siemens::image_key_measuring_axis_xy, L"generic_measuring_axis_xy_generic_image"},
        {&siemens::image_key_measuring_direction, L"generic_measuring_direction_generic_image"},
        {&siemens::image_key_measuring_height, L"generic_measuring_height_generic_image"},
        {&siemens::image_key_probe_overtravel, L"generic_probe_overtravel_generic_image"},
        {&siemens::image_key_safety_distance, L"generic_safety_distance_generic_image"},
        {&siemens::image_key_datum_setpoint_x, L"generic_datum_setpoint_x_generic_image"},
        {&siemens::image_key_datum_setpoint_y, L"generic_datum_setpoint_y_generic_image"},
        {&siemens::image_key_workoffset, L"generic_workoffset_generic_image"},
        {&siemens::image_key_tolerance_upper, L"generic_tolerance_upper_image"},
        {&siemens::image_key_tolerance_lower, L"generic_tolerance_lower_image"},
        {&siemens::image_key_corrections, L"generic_corrections_image"},
        {&siemens::image_key_protection_zone, L"generic_protection_zone_image"},
        {&siemens::image_key_probe_number, L"generic_probe_number_image"},
        {&siemens::image_key_spindle_reversal, L"generic_spindle_reversal_image"},
        {&siemens::image_key_measurements_at_position, L"generic_measurements_at_position_image"},
        {&siemens::image_key_angle_setpoint_x, L"generic_angle_setpoint_x_image"},
        {&siemens::image_key_angle_setpoint_y, L"generic_angle_setpoint_y_image"},
        {&siemens::image_key_corner_inside_x1, L"generic_corner_inside_x1_image"},
        {&siemens::image_key_corner_inside_y1, L"generic_corner_inside_y1_image"},
        {&siemens::image_key_corner_inside_corners, L"generic_corner_inside_corners_image"},
        {&siemens::image_key_corner_inside_spacing_x1, L"generic_corner_inside_spacing_x1_image"},
        {&siemens::image_key_corner_inside_spacing_x2, L"generic_corner_inside_spacing_x2_image"},
        {&siemens::image_key_corner_inside_spacing_y1, L"generic_corner_inside_spacing_y1_image"},
        {&siemens::image_key_corner_inside_spacing_y2, L"generic_corner_inside_spacing_y2_image"},
        {&siemens::image_key_corner_inside_edge_angle, L"generic_corner_inside_edge_angle_image"},
        {&siemens::image_key_corner_inside_opening_angle, L"generic_corner_inside_opening_angle_image"},
        {&siemens::image_key_corner_outside_x1, L"generic_corner_outside_x1_image"},
        {&siemens::image_key_corner_outside_y1, L"generic_corner_outside_y1_image"},
        {&siemens::image_key_corner_outside_corners, L"generic_corner_outside_corners_image"},
        {&siemens::image_key_corner_outside_spacing_x1, L"generic_corner_outside_spacing_x1_image"},
        {&siemens::image_key_corner_outside_spacing_x2, L"generic_corner_outside_spacing_x2_image"},
        {&siemens::image_key_corner_outside_spacing_y1, L"generic_corner_outside_spacing_y1_image"},
        {&siemens::image_key_corner_outside_spacing_y2, L"generic_corner_outside_spacing_y2_image"},
        {&siemens::image_key_corner_outside_edge_angle, L"generic_corner_outside_edge_angle_image"},
        {&siemens::image_key_corner_outside_opening_angle, L"generic_corner_outside_opening_angle_image"},
        {&siemens::image_key_web_x1, L"generic_web_x1_image"},
        {&siemens::image_key_web_y1, L"generic_web_y1_image"},
        {&siemens::image_key_web_width, L"generic_web_width_image"},
        {&siemens::image_key_web_height, L"generic_web_height_image"},
        {&siemens::image_key_web_angle_angle, L"generic_web_angle_angle_image"},
        {&siemens::image_key_pocket_x1, L"generic_pocket_x1_image"},
        {&siemens::image_key_pocket_y1, L"generic_pocket_y1_image"},
        {&siemens::image_key_pocket_width, L"generic_pocket_width_image"},
        {&siemens::image_key_pocket_height, L"generic_pocket_height_image"},
        {&siemens::image_key_pocket_angle_angle, L"generic_pocket_angle_angle_image"},
        {&siemens::image_key_bore_4_points_x1, L"generic_bore_4_points_x1_image"},
        {&siemens::image_key_bore_4_points_y1, L"generic_bore_4_points_y1_image"},
        {&siemens::image_key_bore_4_points_diameter, L"generic_bore_4_points_diameter_image"},
        {&siemens::image_key_bore_starting_angle, L"generic_bore_starting_angle_image"},
        {&siemens::image_key_bore_incremental_angle, L"generic_bore_incremental_angle_image"},
        {&siemens::image_key_bore_measurement_points, L"generic_bore_measurement_points_image"},
        {&siemens::image_key_boss_4_points_x1, L"generic_boss_4_points_x1_image"},
        {&siemens::image_key_boss_4_points_y1, L"generic_boss_4_points_y1_image"},
        {&siemens::image_key_boss_4_points_diameter, L"generic_boss_4_points_diameter_image"},
        {&siemens::image_key_boss_starting_angle, L"generic_boss_starting_angle_image"},
        {&siemens::image_key_boss_incremental_angle, L"generic_boss_incremental_angle_image"},
        {&siemens::image_key_boss_measurement_points, L"generic_boss_measurement_points_image"},
        {&siemens::image_key_point_x1, L"generic_point_x1_image"},
        {&siemens::image_key_point_y1, L"generic_point_y1_image"},
        {&siemens::image_key_plane_x1, L"generic_plane_x1_image"},
        {&siemens::image_key_plane_y1, L"generic_plane_y1_image"},
        {&siemens::image_key_plane_x_p1_p2_spacing, L"generic_plane_x_p1_p2_spacing_image"},
        {&siemens::image_key_plane_x_p1_p3_spacing, L"generic_plane_x_p1_p3_spacing_image"},
        {&siemens::image_key_plane_y_p1_p3_spacing, L"generic_plane_y_p1_p3_spacing_image"},
    };
    // No trace is needed in this loop: a failure prints both strings, and the expected one already
    // names the row.
    for (const auto& row : rows)
        EXPECT_EQ(row.key(), row.expected);
    // The general axis key and the one for X and Y carry the same words in the built-in table, but
    // they must stay two keys, so that one can be reworded without the other.
    EXPECT_NE(siemens::text_key_measuring_axis(), siemens::text_key_measuring_axis_xy());
}

// Adds access to the built-in table to the application fixture. The table is loaded on request, so
// a test that goes through the translator does not pay for it.
class SiemensHelpTexts : public AppFixture {
protected:
    // Loads the table with the resource handle set only for the duration of the call. The table is
    // returned by value and stays usable after the handle has been cleared.
    probing::text_table builtin()
    {
        // MFC looks up resources in the module set here. It must come before the load, which
        // otherwise would search whatever module was current.
        AfxSetResourceHandle(module_handle());
        probing::text_table table = probing::load_builtin_translations();
        // The handle is global to the process's MFC state, so it is cleared again before returning
        // and does not reach the next test.
        AfxSetResourceHandle(nullptr);
        return table;
    }
};

// Compares the texts character by character, so any change to a built-in text has to be repeated
// here. Rows may be in any order, since each is looked up by its key.
TEST_F(SiemensHelpTexts, TheBuiltInTableHoldsEveryTextExactly)
{
    // Spaces count. The corner and plane spacing texts and the edge angle end in a blank, and one
    // of the long texts has two blanks in a row; trimming them here breaks the comparison. Not all
    // keys follow the generic_..._text pattern: the coordinate rotation and the plane alignment
    // message have keys of their own. Some texts occur under two keys, such as the one for the
    // probe number and the field number. Long texts are split into adjacent literals, which the
    // compiler joins.
    const std::vector<std::pair<std::wstring, std::wstring>> rows = {
        {L"generic_point_x_text", L"X-axis position of point"},
        {L"generic_point_y_text", L"Y-axis position of point"},
        {L"generic_point_x1_text", L"X1-axis position of point"},
        {L"generic_point_y1_text", L"Y1-axis position of point"},
        {L"generic_center_x_text", L"Center point of feature in the X-axis"},
        {L"generic_center_y_text", L"Center point of feature in the Y-axis"},
        {L"generic_angle_tolerance_text", L"Angle tolerance"},
        {L"generic_clearance_height_text",
         L"Sets the absolute Z position at which the probe moves to and from the part or between cycles"},
        {L"generic_measuring_axis_text", L"Axis of which the probe will measure"},
        {L"generic_measuring_axis_xy_text", L"Axis of which the probe will measure"},
        {L"generic_measuring_direction_text", L"Direction of which the probe will measure"},
        {L"generic_measuring_height_text", L"Nominal Height of the feature"},
        {L"generic_probe_overtravel_text",
         L"Distance in which the probe will travel beyond the expected position before alarming out"},
        {L"generic_safety_distance_text",
         L"Radial stand-off distance in which the probe will be positioned from nominal target location"},
        {L"generic_datum_setpoint_x_text", L"Distance to shift the work offset along the X-axis"},
        {L"generic_datum_setpoint_y_text", L"Distance to shift the work offset along the Y-axis"},
        {L"generic_workoffset_text", L"The work offset number that will be set after probing the feature"},
        {L"generic_tolerance_upper_text", L"Upper tolerance limit"},
        {L"generic_tolerance_lower_text", L"Lower tolerance limit"},
        {L"generic_width_text", L"Nominal Width of the feature"},
        {L"generic_height_text", L"Nominal Height of the feature"},
        {L"generic_diameter_text", L"Nominal diameter of the feature"},
        {L"generic_angle_setpoint_x_text", L"Angle setpoint x axis"},
        {L"generic_angle_setpoint_y_text", L"Angle setpoint y axis"},
        {L"generic_starting_angle_text", L"Starting angle"},
        {L"generic_incremental_angle_text", L"Incremental angle"},
        {L"generic_measurement_points_text", L"Measurement points"},
        {L"generic_corner_spacing_x1_text", L"Spacing between corner and first point in x-axis "},
        {L"generic_corner_spacing_x2_text", L"Spacing between corner and second point in x-axis "},
        {L"generic_corner_spacing_y1_text", L"Spacing between corner and first point in y-axis "},
        {L"generic_corner_spacing_y2_text", L"Spacing between corner and second point in y-axis "},
        {L"generic_corner_edge_angle_text", L"Edge angle "},
        {L"generic_corner_opening_angle_text", L"Opening angle"},
        {L"generic_plane_x_p1_p2_spacing_text", L"Spacing between P1 and P2 in x-axis "},
        {L"generic_plane_x_p1_p3_spacing_text", L"Spacing between P1 and P3 in x-axis "},
        {L"generic_plane_y_p1_p3_spacing_text", L"Spacing between P1 and P3 in y-axis "},
        {L"generic_protection_zone_text", L"Safety zone on workpiece"},
        {L"generic_distance_from_start_position_text",
         L"The probe is positioned in the measuring axis as a maximum the distance from the measuring path DFA and the "
         L"absolute value"},
        {L"generic_probe_number_text", L"Number of the field of the probe parameters (not probe number)"},
        {L"generic_spindle_reversal_text",
         L"Probe using spindle reversal. With the \"3D probe with spindle reversal\" measuring method, measurement is "
         L"performed in the axes of the plane as differential measurement. Two measurements are automatically carried "
         L"out one after the other, one with a spindle position of 180 degrees, and one with 0 degrees."},
        {L"generic_measurements_at_position_text",
         L"Number of measurements at the same point. The actual/set difference is determined arithmetically."},
        {L"generic_positioning_text", L"Axial positioning"},
        {L"generic_correction_name_text", L"Tool name when using tool manager"},
        {L"generic_correction_offset_text", L"Correction in tool offset"},
        {L"generic_correction_d_number_text", L"Correction tool number"},
        {L"generic_correction_inverted_text", L"Correction tool inverted"},
        {L"generic_correction_target_text", L"Correction in tool target"},
        {L"generic_correction_type_text", L"Correction in tool type"},
        {L"generic_use_dimensional_tolerance_text", L"Alternative mode for dimensional tolerance"},
        {L"generic_adapt_probe_length_text", L"Adapt the probe length and trigger point"},
        {L"generic_angle_setpoint_text", L"Angle setpoint"},
        {L"generic_calibration_in_axis_text",
         L"Yes: calibrate probe in the plane and infeed axis. No: calibrate probe in the plane only"},
        {L"generic_determine_pos_deviation_text", L"Determine position deviation of the probe"},
        {L"generic_dimension_difference_check_text",
         L"DIF is active only for workpiece measurement with automatic tool offset and for tool measurement. This "
         L"limit has no effect on generation of the compensation value either. When it is reached, the tool is "
         L"probably worn and needs to be replaced."},
        {L"generic_dimensional_difference_text",
         L"This tolerance range corresponds to the absolute value of maximum  random dimensional deviations. If the "
         L"absolute value of the actual/set difference is less than the work offset range, the offset is not applied."},
        {L"generic_field_number_text", L"Number of the field of the probe parameters (not probe number)"},
        {L"generic_measurement_path_text", L"Measurement path"},
        {L"generic_point_x2_text", L"X2-axis position of point"},
        {L"generic_point_y2_text", L"Y2-axis position of point"},
        {L"generic_point_z_text", L"Z-axis position of point"},
        {L"generic_positioning_type_text",
         L"Travel around sphere: parallel to the axis or moving around on a circular path"},
        {L"generic_start_at_center_text", L"Starting point at the center of the ring. Yes: adapt calibration "
                                          L"directions and measuring direction. No: determine position deviation"},
        {L"Coord. Rotation", L"Coordinate Rotation"},
        {L"CyclePlaneAlignment", L"Probe cycle movements were modified due to tool plane alignment."},
        {L"generic_contour_detection_display_text", L"Runs detection for each contour point"},
    };
    // Loaded once and used for all rows and for the two checks after the loop.
    const probing::text_table table = builtin();
    for (const auto& [key, text] : rows) {
        // Uses find, so a missing key shows up as the end iterator and the table is left as it was
        // loaded.
        const auto found = table.find(key);
        // Stops before the iterator is dereferenced in the next line. The key is added to the
        // message, as the iterators themselves say nothing useful.
        ASSERT_NE(found, table.end()) << key;
        EXPECT_EQ(found->second, text) << key;
    }
    // The one text key from the constants' test that has no row above. The key exists and the
    // table has no entry for it, which is the case the next test builds on. Adding a text for it
    // means changing both tests.
    EXPECT_EQ(table.count(siemens::text_key_corner_corners()), 0u);
    // Two separate entries with equal words. at() throws for an absent key, so this line also
    // fails if either entry is removed.
    EXPECT_EQ(table.at(siemens::text_key_measuring_axis()), table.at(siemens::text_key_measuring_axis_xy()));
}

// A missing text must not give an empty label: the translator returns the key itself, which stays
// readable and points to the gap.
TEST_F(SiemensHelpTexts, AKeyWithoutATextTranslatesToItself)
{
    // Has to run before the first translate call, which answers from what is loaded here.
    probing::load_translator();
    // Relies on the key having no built-in text, as checked in the test before.
    EXPECT_EQ(probing::translate(siemens::text_key_corner_corners()), L"generic_corner_corners_text");
    // Proves that the texts were really loaded. With an empty translator the check above would
    // pass as well, because then every key would come back unchanged.
    EXPECT_EQ(probing::translate(siemens::text_key_measuring_height()), L"Nominal Height of the feature");
}

}  // namespace siemens_results_keys_test
