/*
 * Checks the one-axis and at-angle point cycles from their parameter lists to the NC text. A test
 * makes a cycle by key, fills its parameters or hands it a picked geometry, and compares lists,
 * values, moves or output lines. Where the output plane is turned, the cycle has to be prepared
 * before its text is taken, because preparing rewrites its parameters. A plain touch gives
 * position, descent, touch and retract, so index 2 is the touch and index 4 the first line after
 * the motion. Message boxes pile up across calls within a test, so they are cleared before a later
 * check that none appeared.
 */
#include "renishaw_cycle_fixture.h"

#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/geometry/point.h"
#include "probing/geometry/surface_point.h"
#include "probing/output/toolpath.h"
#include "probing/extensions/renishaw/cycles/measure_point.h"

#include <cmath>

namespace renishaw_point_test {

using namespace renishaw_test;
using probing::third_party::renishaw::cycles::measure_point;
using point_ptr = std::shared_ptr<measure_point>;

// All expected coordinates below follow from the one set of values in `at`: a touch towards +X
// starts at X43 (50 - 7), one towards -X at X57, and the descent ends at Z-8 (-5 - 3).
class RenishawPoint : public RenishawCycleFixture {
protected:
    // X 50, Y 20, measuring height -5, clearance 25, safety 4 (H 7 with the probe radius 3).
    point_ptr at(const std::wstring& key, int axis, int direction, const std::wstring& control = L"fanuc_renishaw")
    {
        auto cycle = make<measure_point>(key, control);
        set(cycle->x_axis, 50.0);
        set(cycle->y_axis, 20.0);
        set(cycle->meas_height, -5.0);
        set(cycle->clearance_height, 25.0);
        set(cycle->safety_distance, 4.0);
        set(cycle->meas_axis, axis);
        set(cycle->meas_direction, direction);
        // The key decides whether the cycle has a work offset, and the pointer is null where it
        // has none. Where it exists, the 1 shows up as the word S1. in the datum touch.
        if (cycle->work_offset)
            set(cycle->work_offset, 1);
        return cycle;
    }

    // The rotation has to be stored before on_prepare_output, which reads it and turns the
    // parameters, and output_of then writes the turned values. The cycle stays turned afterwards,
    // so each angle tested needs a freshly made cycle.
    lines prepared_output(measure_point& cycle, double rotation)
    {
        cycle.tool_plane_rotation = rotation;
        // EXPECT and not ASSERT, since a fatal gtest assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(cycle.on_prepare_output());
        return output_of(cycle);
    }
};

// The key alone settles the list length, the result ids and the section shown. A detection cycle
// hides its results section but still carries the same ids as the inspection and datum cycles.
TEST_F(RenishawPoint, ListLengthsResultsAndSections)
{
    // An at-angle key has one parameter more than its plain partner: 9 against 8, 30 against 29
    // and 29 against 28.
    const struct {
        const wchar_t* key;
        std::size_t parameters;
        bool at_angle;
        bool detection;
    } rows[] = {{L"renishaw_point_detection", 8, false, true},     {L"renishaw_point_at_angle_detection", 9, true, true},
                {L"renishaw_point_inspection", 29, false, false},  {L"renishaw_point_at_angle_inspection", 30, true, false},
                {L"renishaw_point_datum", 28, false, false},       {L"renishaw_point_at_angle_datum", 29, true, false}};
    // The vectors are compared element by element, so the order of ids counts as much as their
    // presence. Both lists end in the same seven ids; at an angle, six ids take the place of 0, 1
    // and 2.
    const std::vector<int> one_axis = {0, 1, 2, 43, 41, 42, 44, 45, 46, 47};
    const std::vector<int> angled = {76, 79, 77, 80, 78, 81, 43, 41, 42, 44, 45, 46, 47};
    // These fourteen ids follow whichever list applies, giving 24 results for a one-axis cycle and
    // 27 at an angle.
    const std::vector<int> f2f = {56, 61, 57, 62, 58, 63, 59, 64, 60, 65, 66, 67, 68, 69};
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key));
        auto cycle = make<measure_point>(row.key);
        // Stops here on a null cycle, which the next line would dereference.
        ASSERT_TRUE(cycle);
        EXPECT_EQ(cycle->parameters.size(), row.parameters);
        std::vector<int> results = row.at_angle ? angled : one_axis;
        results.insert(results.end(), f2f.begin(), f2f.end());
        EXPECT_EQ(result_ids(*cycle), results);
        EXPECT_EQ(cycle->detection_shown, row.detection);
        EXPECT_EQ(cycle->results_shown, !row.detection);
        EXPECT_EQ(cycle->strategy().second, L"point_one_axis");
    }
}

TEST_F(RenishawPoint, ParameterListsOfDatumAndInspection)
{
    // The ten rows that close both long lists. With the nineteen rows put ahead of them in each
    // case they make up the 29 parameters counted in the test above.
    const std::vector<std::wstring> tail = {
        L"f2f_angle_tolerance|||o-a",          L"experience_value|||o-a",    L"f2f_tool_adjust_feedback|||o-a",
        L"f2f_dimension_tolerance|||o-a",      L"f2f_center_tolerance|||o-a", L"f2f_work_offset|||o-a",
        L"f2f_tool_adjust_offset_number|||o-a", L"f2f_upper_tolerance|||o-a",  L"f2f_tool_tolerance_zone|||o-a",
        L"f2f_print_data|||o-a"};
    // The measuring axis is listed here as meas_axis_2d and in the inspection list as
    // meas_axis_3d, though the tests set both through the one member meas_axis. The key in the
    // list is the one that on_parameter_input has to be given.
    std::vector<std::wstring> datum = {
        L"x_axis|IDB_TCH_O9821_x_axis|O9821-x-axis|me",
        L"y_axis|IDB_TCH_O9821_y_axis|O9821-y-axis|me",
        L"meas_axis_2d|IDB_TCH_measuring_axis_generic|measuring-axis-generic|me",
        L"meas_direction|IDB_TCH_measuring_direction_generic|measuring-direction-generic|me",
        L"meas_angle|IDB_TCH_O9821_direction_angle|O9821-direction-angle|me",
        L"meas_height|IDB_TCH_measuring_height_generic|measuring-height-generic|me",
        L"safety_distance|IDB_TCH_safety_distance_generic|safety-distance-generic|me",
        L"clearance_height|IDB_TCH_clearance_height_generic|clearance-height-generic|me",
        L"probe_overtravel|IDB_TCH_probe_overtravel_distance_generic|probe-overtravel-distance-generic|o-",
        L"print_data|IDB_TCH_print_data_generic|print-data-generic|me",
        L"work_offset|IDB_TCH_workoffset_generic|workoffset-generic|me",
        L"datum_setpoint|IDB_TCH_datum_setpoint_XY_axis_generic|datum-setpoint-generic|o-",
        L"feature_to_feature_mode|IDB_TCH_feature_to_feature_mode_generic|feature-to-feature-mode-generic|me",
        L"upper_tolerance|IDB_TCH_width_upper_tolerance_limit_generic|upper-tolerance-limit-generic|o-a",
        L"tool_adjust_feedback|IDB_TCH_tool_adjustment_feedback_percent_generic|tool-adjustment-feedback-percent-generic|o-a",
        L"tool_tolerance_zone|IDB_TCH_tool_adjustment_tolerance_zone_generic|tool-adjustment-tolerance-zone-generic|o-a",
        L"dimension_tolerance|IDB_TCH_width_dimension_tolerance_generic|width-dimension-tolerance-generic|o-a",
        L"center_tolerance|IDB_TCH_true_position_tolerance_generic|true-position-tolerance-generic|o-a",
        L"tool_adjust_offset_number|IDB_TCH_tool_offset_number_to_be_updated_generic|tool-offset-number-to-be-updated-generic|o-a"};
    datum.insert(datum.end(), tail.begin(), tail.end());
    EXPECT_EQ(list_of(*make<measure_point>(L"renishaw_point_at_angle_datum")), datum);

    // Without an angle, the X and Y rows refer to O9811 instead of O9821. The tolerances stand
    // before the feature-to-feature mode and carry o-, while the datum list has them after it with
    // o-a. The zone value and the two custom rows are found in this list only.
    std::vector<std::wstring> inspection = {
        L"x_axis|IDB_TCH_O9811_x_axis|O9811-x-axis|me",
        L"y_axis|IDB_TCH_O9811_y_axis|O9811-y-axis|me",
        L"meas_axis_3d|IDB_TCH_measuring_axis_generic|measuring-axis-generic|me",
        L"meas_direction|IDB_TCH_measuring_direction_generic|measuring-direction-generic|me",
        L"meas_height|IDB_TCH_measuring_height_generic|measuring-height-generic|me",
        L"safety_distance|IDB_TCH_safety_distance_generic|safety-distance-generic|me",
        L"clearance_height|IDB_TCH_clearance_height_generic|clearance-height-generic|me",
        L"probe_overtravel|IDB_TCH_probe_overtravel_distance_generic|probe-overtravel-distance-generic|o-",
        L"print_data|IDB_TCH_print_data_generic|print-data-generic|me",
        L"upper_tolerance|IDB_TCH_width_upper_tolerance_limit_generic|upper-tolerance-limit-generic|o-",
        L"tool_adjust_feedback|IDB_TCH_tool_adjustment_feedback_percent_generic|tool-adjustment-feedback-percent-generic|o-",
        L"tool_tolerance_zone|IDB_TCH_tool_adjustment_tolerance_zone_generic|tool-adjustment-tolerance-zone-generic|o-",
        L"tool_tolerance_zone_value|IDB_TCH_tool_adjustment_tolerance_zone_generic|tool-adjustment-tolerance-zone-generic-value|o-",
        L"dimension_tolerance|IDB_TCH_width_dimension_tolerance_generic|width-dimension-tolerance-generic|o-",
        L"center_tolerance|IDB_TCH_true_position_tolerance_generic|true-position-tolerance-generic|o-",
        L"tool_adjust_offset_number|IDB_TCH_tool_offset_number_to_be_updated_generic|tool-offset-number-to-be-updated-generic|o-",
        L"feature_to_feature_mode|IDB_TCH_feature_to_feature_mode_generic|feature-to-feature-mode-generic|me",
        L"custom_tool_number|||o-a",
        L"custom_if_then_variable|||o-a"};
    inspection.insert(inspection.end(), tail.begin(), tail.end());
    EXPECT_EQ(list_of(*make<measure_point>(L"renishaw_point_inspection")), inspection);

    // Detection takes over the first seven inspection rows, up to the clearance height, and adds
    // the alarm, which makes its 8 parameters. A change to one of those seven rows therefore shows
    // up in both comparisons.
    EXPECT_EQ(list_of(*make<measure_point>(L"renishaw_point_detection", L"haas_renishaw")),
              (std::vector<std::wstring>{inspection[0], inspection[1], inspection[2], inspection[3], inspection[4],
                                         inspection[5], inspection[6], L"alarm|||me"}));
    EXPECT_EQ(make<measure_point>(L"renishaw_point_detection", L"haas_renishaw")->alarm->options.size(), 2u);
    // The setpoint's help image depends on the key: the plain datum cycle has the one-axis image,
    // the at-angle one above the XY image.
    EXPECT_EQ(make<measure_point>(L"renishaw_point_datum")->datum_setpoint->help_image,
              L"IDB_TCH_datum_setpoint_1_axis_generic");
}

// Values travel both ways. on_geometry_updated fills the parameters from the point;
// on_parameter_input carries a single edit back, and on_parameters_updated carries back edits that
// were not reported one by one.
TEST_F(RenishawPoint, PickedPointAndEditsGoingBack)
{
    auto cycle = make<measure_point>(L"renishaw_point_at_angle_inspection");
    set(cycle->clearance_height, 10.0);
    set(cycle->meas_height, -5.0);
    auto point = std::make_shared<probing::geometry::point>();
    point->set_actual({10.0, 5.0, -3.0});
    cycle->set_geometry(point);
    cycle->on_geometry_updated(true);
    EXPECT_EQ(cycle->x_axis->value, variant(10.0));
    EXPECT_EQ(cycle->y_axis->value, variant(5.0));
    EXPECT_EQ(cycle->meas_height->value, variant(-3.0));
    // The clearance keeps its distance from the measuring height. It stood 15 above it (10 over
    // -5), so when the pick raises that height to -3 the clearance becomes 12. Both heights must
    // be set before the update for this to hold.
    EXPECT_EQ(cycle->clearance_height->value, variant(12.0));

    set(cycle->x_axis, 11.0);
    cycle->on_parameter_input(30, L"x_axis");
    set(cycle->meas_angle, 30.0);
    cycle->on_parameter_input(91, L"meas_angle");
    EXPECT_DOUBLE_EQ(point->x(), 11.0);
    EXPECT_DOUBLE_EQ(point->angle, 30.0);
    set(cycle->meas_height, -4.0);
    // The new height was set without an on_parameter_input call, so this is the call that brings
    // it to the point. The edit moves z() to -4 while actual_z() keeps the picked -3.
    cycle->on_parameters_updated();
    EXPECT_DOUBLE_EQ(point->z(), -4.0);
    EXPECT_DOUBLE_EQ(point->actual_z(), -3.0);
}

// A surface point supplies the axis and direction of the touch as well as its position, and takes
// edits of all of them back.
TEST_F(RenishawPoint, SurfacePointBranches)
{
    const controller_ptr controller = renishaw_controller(L"fanuc_renishaw");
    std::shared_ptr<probing::probe_cycle> made;
    // Calls the factory directly, because the cycle is needed with app_type 1, which is what the
    // last argument sets.
    probing::create_cycle(controller, made, L"renishaw", L"renishaw_point_inspection", 1);
    auto cycle = std::dynamic_pointer_cast<measure_point>(made);
    ASSERT_TRUE(cycle);
    ASSERT_EQ(cycle->app_type, 1);
    auto surface = std::make_shared<probing::geometry::surface_point>();
    surface->position = utility::vector_3d(1.0, 2.0, 3.0);
    surface->axis = 2;
    // A surface point counts directions as 1 and 2 where the cycle uses 1 and -1. Direction 2
    // becomes -1 on the way in, and an edit to -1 comes back as 2; the axis number passes
    // unchanged.
    surface->axis_direction = 2;
    cycle->set_geometry(surface);
    set(cycle->clearance_height, 10.0);
    set(cycle->meas_height, 0.0);
    cycle->on_geometry_updated(true);
    EXPECT_EQ(cycle->x_axis->value, variant(1.0));
    EXPECT_EQ(cycle->meas_height->value, variant(3.0));
    // The distance of 10 over the old height 0 is kept over the picked height 3.
    EXPECT_EQ(cycle->clearance_height->value, variant(13.0));
    EXPECT_EQ(cycle->meas_axis->value, variant(2));
    EXPECT_EQ(cycle->meas_direction->value, variant(-1));

    set(cycle->meas_axis, 1);
    cycle->on_parameter_input(7, L"meas_axis_3d");
    set(cycle->meas_direction, 1);
    cycle->on_parameter_input(11, L"meas_direction");
    set(cycle->y_axis, 7.0);
    cycle->on_parameter_input(31, L"y_axis");
    EXPECT_EQ(surface->axis, 1);
    EXPECT_EQ(surface->axis_direction, 1);
    EXPECT_DOUBLE_EQ(surface->y(), 7.0);
    set(cycle->meas_direction, -1);
    cycle->on_parameter_input(11, L"meas_direction");
    EXPECT_EQ(surface->axis_direction, 2);
    set(cycle->x_axis, 4.0);
    cycle->on_parameters_updated();
    // The three coordinates arrive by different ways: X 4 from the update just made, Y 7 from the
    // single edit before it, and Z 3 is still the picked height.
    EXPECT_TRUE(surface->position == utility::vector_3d(4.0, 7.0, 3.0));
}

// The axis of the touch decides which offset number is taken from the selected tool. A Z touch
// takes the length offset 7, a touch along X the diameter offset 12; the two differ so that a
// mix-up can't pass.
TEST_F(RenishawPoint, ToolListToolByTheTouch)
{
    const struct {
        const wchar_t* key;
        int axis;
        int t;
    } rows[] = {{L"renishaw_point_inspection", 3, 7}, {L"renishaw_point_inspection", 1, 12},
                {L"renishaw_point_at_angle_inspection", 1, 12}};
    for (const auto& row : rows) {
        auto cycle = at(row.key, row.axis, 1);
        cycle->tool_list_tool.diameter_offset_number = 12;
        cycle->tool_list_tool.length_offset_number = 7;
        cycle->on_tool_list_tool_selected(0);
        EXPECT_EQ(cycle->tool_adjust_offset_number->value, variant(row.t)) << row.axis;
    }
}

// The direction of an at-angle touch is the axis direction plus the angle. Axis 2 with direction
// -1 points to 270 degrees, and 30 more give the 300 used in the first row.
TEST_F(RenishawPoint, ToolpathDirectionsAndDetectionRecords)
{
    const struct {
        const wchar_t* key;
        int axis;
        int direction;
        double angle;
        utility::vector_3d expected;
    } rows[] = {
        {L"renishaw_point_at_angle_inspection", 2, -1, 30.0,
         {std::cos(300.0 * M_PI / 180.0), std::sin(300.0 * M_PI / 180.0), 0.0}},
        {L"renishaw_point_inspection", 3, -1, 0.0, {0, 0, -1}},
        {L"renishaw_point_inspection", 1, 1, 0.0, {1, 0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.axis);
        auto cycle = at(row.key, row.axis, row.direction);
        // Only the at-angle key has this parameter; for the other rows the pointer is null and
        // their angle of 0 goes unused.
        if (cycle->meas_angle)
            set(cycle->meas_angle, row.angle);
        // Starts from a path whose builder adds no moves, so that on_generate_toolpath has
        // something to append to. The cycle's own moves are then the last section.
        toolpath path = heidenhain_test::expected_moves([](toolpath&) { return true; });
        EXPECT_TRUE(cycle->on_generate_toolpath(path));
        heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([&](toolpath& t) {
                                               utility::vector_3d d = row.expected;
                                               // The touch point itself is not shifted by the probe
                                               // radius. The radius is in the distances: 7 is 4 + 3
                                               // and 28 is 25 + 3.
                                               return t.measure_point({50, 20, -5}, d, 7, 28);
                                           }));
    }

    auto detection = at(L"renishaw_point_detection", 3, -1);
    auto point = std::make_shared<probing::geometry::point>();
    detection->set_geometry(point);
    toolpath path = heidenhain_test::expected_moves([](toolpath&) { return true; });
    EXPECT_TRUE(detection->on_generate_toolpath(path));
    // For a detection cycle, generating the path also stores the touch in the geometry, as one
    // point with the flag 0. The ASSERT guards the indexing that follows.
    ASSERT_EQ(point->detection_points().size(), 1u);
    EXPECT_EQ(point->detection_points()[0].second, 0);
    EXPECT_TRUE(point->detection_points()[0].first == utility::vector_3d(50, 20, -5));

    set(detection->clearance_height, -5.0);
    point->set_detection_points({});
    // With the clearance down at the measuring height of -5 there is no room to approach.
    // Generation fails and must leave the emptied list of detection points empty.
    EXPECT_FALSE(detection->on_generate_toolpath(path));
    EXPECT_TRUE(point->detection_points().empty());
}

// The start lies 7 back from the target, against the direction of the touch, and only on the
// touched axis. Towards +X that is 43, towards -X 57, towards -Y 27.
TEST_F(RenishawPoint, OneAxisStartPositionsAndTheZTouch)
{
    EXPECT_EQ(output_of(*at(L"renishaw_point_datum", 1, 1)),
              (lines{"N G65 P9810 X43. Y20. Z25. F2000.", "N G65 P9810 Z-8.", "N G65 P9811 X50. S1.",
                     "N G65 P9810 Z25."}));
    EXPECT_EQ(output_of(*at(L"renishaw_point_datum", 1, -1))[0], "N G65 P9810 X57. Y20. Z25. F2000.");
    EXPECT_EQ(output_of(*at(L"renishaw_point_inspection", 2, -1))[0], "N G65 P9810 X50. Y27. Z25. F2000.");
    auto z = at(L"renishaw_point_inspection", 3, -1);
    set(z->meas_height, 0.0);
    // A touch in Z starts above the point, at 0 + 7, and keeps X and Y on it. The descent stops at
    // that start height and not at the measuring height less the radius, as it does for a side
    // touch.
    EXPECT_EQ(output_of(*z), (lines{"N G65 P9810 X50. Y20. Z25. F2000.", "N G65 P9810 Z7.", "N G65 P9811 Z0.",
                                    "N G65 P9810 Z25."}));
}

// Axis 2 with direction 1 is 90 degrees, so the angle 30 gives A120. The start is 7 back along it:
// X 50 + 3.5 = 53.5 and Y 20 - 6.0622 = 13.9378. The call has no target coordinate; D repeats the
// 7 from the start to the point.
TEST_F(RenishawPoint, AtAngleCallCarriesAAndD)
{
    auto cycle = at(L"renishaw_point_at_angle_inspection", 2, 1);
    set(cycle->meas_angle, 30.0);
    EXPECT_EQ(output_of(*cycle), (lines{"N G65 P9810 X53.5 Y13.9378 Z25. F2000.", "N G65 P9810 Z-8.",
                                        "N G65 P9821 A120. D7.", "N G65 P9810 Z25."}));
}

TEST_F(RenishawPoint, OutputPlaneTurns)
{
    // 45 degrees: the one-axis touch becomes an angled one along the turned direction.
    auto plus = at(L"renishaw_point_inspection", 1, 1);
    const lines turned = prepared_output(*plus, 45.0);
    EXPECT_EQ(turned[2], "N G65 P9821 A45. D7.");
    // The switch from a one-axis call to an angled one is reported once, since the operator's
    // chosen movement no longer appears in the program as entered.
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].text, L"Probe cycle movements were modified due to tool plane alignment.");
    // The -X touch points to 180 degrees, and 45 more give 225, written as -135.
    EXPECT_EQ(prepared_output(*at(L"renishaw_point_inspection", 1, -1), 45.0)[2], "N G65 P9821 A-135. D7.");

    // 90 degrees: a 9811 call on the turned axis, no box.
    win32::clear_message_boxes();
    // The turn takes the point (50, 20) to (-20, 50), and the touch from +X to +Y. The start is
    // therefore Y 50 - 7 = 43 and the target Y50. The axis parameter itself has changed to 2
    // afterwards.
    auto quarter = at(L"renishaw_point_inspection", 1, 1);
    EXPECT_EQ(prepared_output(*quarter, 90.0),
              (lines{"N G65 P9810 X-20. Y43. Z25. F2000.", "N G65 P9810 Z-8.", "N G65 P9811 Y50.",
                     "N G65 P9810 Z25."}));
    EXPECT_EQ(quarter->meas_axis->value, variant(2));
    EXPECT_TRUE(win32::message_boxes().empty());

    // A Z touch never shows the box.
    auto z = at(L"renishaw_point_inspection", 3, -1);
    EXPECT_EQ(prepared_output(*z, 45.0)[2], "N G65 P9811 Z-5.");
    EXPECT_TRUE(win32::message_boxes().empty());

    // At angle on a plane turned by 45 degrees the touch turns with it.
    auto angled = at(L"renishaw_point_at_angle_inspection", 1, 1);
    set(angled->meas_angle, 30.0);
    // The angles add up: 30 from the cycle and 45 from the plane.
    EXPECT_EQ(prepared_output(*angled, 45.0)[2], "N G65 P9821 A75. D7.");
}

// A setpoint adds two lines after the four of the touch: an incremental shift of the work offset,
// then G90 to return to absolute coordinates, without which later moves would be read as
// distances.
TEST_F(RenishawPoint, DatumShiftLists)
{
    auto angled = at(L"renishaw_point_at_angle_datum", 1, 1);
    switch_on(angled->datum_setpoint, 10.0);
    const lines a = output_of(*angled);
    ASSERT_EQ(a.size(), 6u);
    // The at-angle shift names both axes, even with a share of 0 on Y.
    EXPECT_EQ(a[4], "N G91 G10 L2 P1 X10. Y0.");
    EXPECT_EQ(a[5], "N G90");

    auto y = at(L"renishaw_point_datum", 2, 1);
    switch_on(y->datum_setpoint, 2.5);
    EXPECT_EQ(output_of(*y)[4], "N G91 G10 L2 P1 Y2.5");
    set(y->datum_setpoint, 0.0);
    // The setpoint is still switched on, but a shift of 0 writes neither the G10 line nor the G90.
    EXPECT_EQ(output_of(*y).size(), 4u);
}

// The sign that means scrap follows the direction of the touch. Towards plus, a deviation above
// 0.05 is scrap and one below -0.05 can be remachined; towards minus the two swap. The control
// changes only the variable, #140 or #192.
TEST_F(RenishawPoint, ToleranceBranchByDirection)
{
    const struct {
        int axis;
        int direction;
        const wchar_t* control;
        const char* scrap;
        const char* remachining;
    } rows[] = {{1, 1, L"fanuc_renishaw", "[#140 GT 0.05]", "[#140 LT -0.05]"},
                {1, -1, L"fanuc_renishaw", "[#140 LT -0.05]", "[#140 GT 0.05]"},
                {3, 1, L"haas_renishaw", "[#192 GT 0.05]", "[#192 LT -0.05]"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.direction);
        auto cycle = at(L"renishaw_point_inspection", row.axis, row.direction, row.control);
        set(cycle->tool_tolerance_zone_value, 0.05);
        // The branch is written only when an action is chosen for this validation entry. Its two
        // jumps come straight after the four motion lines, at index 4 and 5.
        cycle->validation.entries[2].action = 1;
        const lines out = output_of(*cycle);
        ASSERT_GE(out.size(), 6u);
        EXPECT_EQ(out[4], "N IF " + std::string(row.scrap) + " GOTO 1999000");
        EXPECT_EQ(out[5], "N IF " + std::string(row.remachining) + " GOTO 1999001");
    }
}

// The custom text wins while both parameters are switched on. It goes out as entered, T#3, whereas
// the plain number 5 is written with a decimal point.
TEST_F(RenishawPoint, CustomToolNumberReplacesT)
{
    auto cycle = at(L"renishaw_point_inspection", 1, 1);
    switch_on(cycle->tool_adjust_offset_number, 5);
    EXPECT_EQ(output_of(*cycle)[2], "N G65 P9811 X50. T5.");
    switch_on(cycle->custom_tool_number, std::wstring(L"T#3"));
    EXPECT_EQ(output_of(*cycle)[2], "N G65 P9811 X50. T#3");
}

// Detection follows the stored points instead of working out a start from the touch. Position and
// retract are at Z28, the clearance of 25 plus the radius 3.
TEST_F(RenishawPoint, DetectionOnHaasWithAlarmOne)
{
    auto cycle = at(L"renishaw_point_detection", 1, 1, L"haas_renishaw");
    set(cycle->alarm, 1);
    auto point = std::make_shared<probing::geometry::point>();
    // The flag tells the moves apart: 1 is a plain move and 0 the touch, which gets the word M1.
    // The heights are written as stored, with no radius taken off again.
    point->set_detection_points({{{43, 20, -8}, 1}, {{50, 20, -8}, 0}, {{43, 20, -8}, 1}});
    cycle->set_geometry(point);
    // This action puts M00 into the branch for a probe that did not trigger. The triggered branch
    // jumps over it, and both meet at the last label, before the way back.
    cycle->detection_validation.entries[4].action = 1;
    EXPECT_EQ(output_of(*cycle),
              (lines{"N G65 P9810 X43. Y20. Z28. F2000.", "N G65 P9810 X43. Y20. Z-8.", "N G65 P9810 X50. Y20. Z-8. M1.",
                     "N IF [#198 EQ 7] GOTO 1999000", "N IF [#198 EQ 0] GOTO 1999001", "N1999000 (PROBE TRIGGERED)",
                     "N GOTO 1999002", "N1999001 (PROBE NOT TRIGGERED)", "N M00", "N GOTO 1999002",
                     "N1999002 (CONTINUE)", "N G65 P9810 X43. Y20. Z-8.", "N G65 P9810 Z28."}));
    set(cycle->alarm, 0);
    // Without the alarm the eight branch lines go, although the action above is still set.
    // Position, three moves and retract remain.
    EXPECT_EQ(output_of(*cycle).size(), 5u);
}

// Converting must leave no trace: it covers every result whether switched on or not, yet the
// switches stay as they were and no label number is used up.
TEST_F(RenishawPoint, ConvertedResultsKeepTheFlags)
{
    auto cycle = at(L"renishaw_point_at_angle_inspection", 1, 1);
    cycle->set_measurement_result_enabled(L"y_actual", true);
    const auto next = labels().next;
    const auto converted = cycle->get_converted_measurement_results();
    EXPECT_EQ(labels().next, next);
    ASSERT_EQ(converted.size(), cycle->measurement_results.size());
    // The nominal value is not stored in a variable of its own here but written as a difference of
    // two, #135 less #140.
    EXPECT_EQ(converted[0], (std::pair<std::wstring, std::wstring>{L"Nominal: X-Axis", L"[#135-#140] (NOMINAL: X-AXIS)"}));
    EXPECT_EQ(converted[2], (std::pair<std::wstring, std::wstring>{L"Actual: X-Axis", L"#135 (ACTUAL: X-AXIS)"}));
    for (const auto& result : cycle->measurement_results)
        EXPECT_EQ(result->enabled, result->key == L"y_actual") << utility::to_utf8(result->key);
}

}  // namespace renishaw_point_test
