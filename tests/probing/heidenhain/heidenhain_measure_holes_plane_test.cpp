/*
 * Checks the measuring cycles for a bolt hole circle (430) and for a plane through three points
 * (431 and 1420), along with the tool parameter, the result lines and the post messages they share
 * with related cycles. Picks and typed values are followed between the parameters and the
 * geometry, and limits and clearance heights must move along where a cycle asks for it. Toolpaths
 * are compared with reference calls that carry the expected distances, order and clearance flags.
 * The output tests go through result_lines() of the shared fixture, which posts a cycle and
 * returns what follows its block.
 */
#include "tests/probing/heidenhain/heidenhain_measure_fixture.h"

#include "probing/cnc_definition/heidenhain/cycle_tch_probe_1411.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_1420.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_420.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_423.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_424.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_425.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_426.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_427.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_430.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_431.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_444.h"
#include "probing/geometry/bolt_hole.h"
#include "probing/geometry/plane_points.h"

#include <functional>

namespace heidenhain_measure_holes_plane_test {

using namespace heidenhain_measure_test;
using probing::cnc_definition::heidenhain;
using utility::variant;

// Each maker returns its own cycle type. as_maker() brings them to one signature with the base
// type, so the identity check can take them and 431 and 1420 can stand in the same loop.
constexpr auto make_430 = &as_maker<&heidenhain::make_cycle_tch_probe_430>;
constexpr auto make_431 = &as_maker<&heidenhain::make_cycle_tch_probe_431>;
constexpr auto make_1420 = &as_maker<&heidenhain::make_cycle_tch_probe_1420>;

// Sets the actual positions alone. An edit later moves position() and leaves these values as the
// record of the pick.
std::shared_ptr<probing::geometry::plane_points> picked_plane(utility::vector_3d a, utility::vector_3d b,
                                                              utility::vector_3d c)
{
    auto plane = std::make_shared<probing::geometry::plane_points>();
    plane->point_1.set_actual(a);
    plane->point_2.set_actual(b);
    plane->point_3.set_actual(c);
    return plane;
}

// The cycles with a tool parameter: the tool-list pick, a typed value, the rework action and
// the rework tool asked for before output.
TEST(HeidenhainMeasureTool, EveryCycleWithQ330FollowsTheToolListAndTheReworkAction)
{
    // The first argument of each maker is the length of its parameter list, which is why it
    // differs from cycle to cycle.
    const std::vector<std::shared_ptr<probing::probe_cycle>> cycles = {
        built(heidenhain::make_cycle_tch_probe_423(17, false)), built(heidenhain::make_cycle_tch_probe_424(17, false)),
        built(heidenhain::make_cycle_tch_probe_425(12, false)), built(heidenhain::make_cycle_tch_probe_426(14, false)),
        built(heidenhain::make_cycle_tch_probe_430(15, false))};
    for (const auto& cycle : cycles) {
        SCOPED_TRACE(cycle->number);
        const auto tool = cycle->find_parameter(L"Q330");
        // Ends the test if a cycle has no Q330, since the checks below go through this pointer.
        ASSERT_TRUE(tool);
        cycle->tool_list_tool.tool_number = 12;
        // Copies the number of the tool chosen in the list into the parameter.
        cycle->on_tool_list_tool_selected(1);
        EXPECT_EQ(tool->value, variant(12));
        cycle->tool_list_tool.id = Hvn::Tool::TlID{};
        cycle->tool_list_tool.name = L"T12";
        // A typed number replaces the pick, so the id and the name of the chosen tool have to go.
        // Otherwise the cycle would still point to tool T12 while the parameter says something
        // else.
        cycle->on_parameter_input(330, L"");
        EXPECT_TRUE(cycle->tool_list_tool.id == Hvn::Tool::TlID::EmptyID);
        EXPECT_TRUE(cycle->tool_list_tool.name.empty());

        // The same action is given to both entries in turn. On entry 0 it leaves the tool
        // parameter as it was; on entry 1, the rework entry, it makes the parameter automatic.
        cycle->validation.entries[0].action = 3;
        cycle->on_validation_changed(0, 3);
        EXPECT_FALSE(tool->automatic);
        cycle->validation.entries[1].action = 3;
        cycle->on_validation_changed(1, 3);
        EXPECT_TRUE(tool->automatic);
        // No operation to jump to without an application: the tool parameter is switched off.
        EXPECT_TRUE(tool->enabled);
        // Returns true although no rework operation is found, so the output goes on with the tool
        // parameter switched off.
        EXPECT_TRUE(cycle->on_prepare_output());
        EXPECT_FALSE(tool->enabled);
    }
}

TEST(HeidenhainMeasureBoltHoles, IdentityListMembersAndResults)
{
    // The count of 15 at the end must agree with the list below.
    expect_identity({make_430, 430, L"MEAS. BOLT HOLE CIRCLE", CycleCategory::inspection().key.c_str(),
                     probing::measure_type::bolt_hole_3_circles_id, L"bolt_hole_3_circles_id", 1978,
                     L"generic_430_MEASURE_BOLT_HOLE_CIRCLE"},
                    15);
    const auto cycle = built(heidenhain::make_cycle_tch_probe_430(15, false));
    // The maximum (288) comes before the minimum (289), and the three angles come before the
    // measuring height although their ids are higher. The order is that of the posted block, so
    // sorting by id would change the output.
    expect_list(*cycle, {{273, L"generic_center_x_text"},
                         {274, L"generic_center_y_text"},
                         {262, L"generic_diameter_text"},
                         {291, L"generic_angle_1st_text"},
                         {292, L"generic_angle_2nd_text"},
                         {293, L"generic_angle_3rd_text"},
                         {261, L"generic_measuring_height_text"},
                         {260, L"generic_clearance_height_text"},
                         {288, L"generic_maximum_dimension_text"},
                         {289, L"generic_minimum_dimension_text"},
                         {279, L"generic_center_tolerance_x_text"},
                         {280, L"generic_center_tolerance_y_text"},
                         {281, L"generic_meas_log_text"},
                         {309, L"generic_pmg_stop_text"},
                         {330, L"generic_tool_number_text"}});
    expect_sections(*cycle, true, true);
    // Three groups of three come first, then three ids from 30 on. The output test shows the first
    // group as differences, such as Q151 - Q161.
    EXPECT_EQ(result_ids(*cycle), (std::vector<int>{3, 4, 5, 10, 11, 12, 17, 18, 19, 30, 31, 32}));
    expect_bound(*cycle, {{273, cycle->center_x}, {274, cycle->center_y}, {262, cycle->diameter},
                          {291, cycle->angle_1}, {292, cycle->angle_2}, {293, cycle->angle_3},
                          {261, cycle->measuring_height}, {260, cycle->clearance_height}, {289, cycle->minimum},
                          {288, cycle->maximum}, {330, cycle->tool}});
}

// A change of the diameter takes both limits along, and a change of the measuring height takes the
// clearance height along. The tolerance and the gap above the holes are thus kept through a pick.
TEST(HeidenhainMeasureBoltHoles, PickAndEntriesKeepTheBoltCircleAndTheLimitsInStep)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_430(15, false));
    // These values are the starting point for the pick: limits 0.1 above and below the diameter
    // and a clearance height 20 above the measuring height. The update moves them by the
    // difference between the old and the new value.
    cycle->diameter->set_value(100.0);
    cycle->maximum->set_value(100.1);
    cycle->minimum->set_value(99.9);
    cycle->measuring_height->set_value(0.0);
    cycle->clearance_height->set_value(20.0);
    auto holes = std::make_shared<probing::geometry::bolt_hole>();
    holes->center.set_actual({1, 2, -3});
    holes->diameter_actual = 101;
    holes->circle_1_angle_actual = 10;
    holes->circle_2_angle_actual = 130;
    holes->circle_3_angle_actual = 250;
    cycle->geometry_ = holes;
    cycle->on_geometry_updated(true);
    // The diameter goes from 100 to 101, so the limits become 101.1 and 100.9. The height goes
    // from 0 to -3, so the clearance height becomes 17 and the gap of 20 stays.
    const std::map<int, double> expected = {{273, 1},   {274, 2},   {261, -3},      {260, 17},     {262, 101},
                                            {291, 10},  {292, 130}, {293, 250},     {288, 101.1}, {289, 100.9}};
    for (const auto& [id, v] : expected)
        EXPECT_DOUBLE_EQ(cycle->parameter_value(id).to_double(), v) << id;

    // Each row names an id, the value typed in and a way to read the edited value from the
    // geometry. For the diameter and the angles that value is the sum of the actual and the
    // relative part.
    const struct {
        int id;
        double entered;
        std::function<double()> read;
    } rows[] = {
        {273, 5, [&] { return holes->center.x(); }},
        {274, 6, [&] { return holes->center.y(); }},
        {261, -7, [&] { return holes->center.z(); }},
        {262, 102, [&] { return holes->diameter_actual + holes->diameter_relative; }},
        {291, 15, [&] { return holes->circle_1_angle_actual + holes->circle_1_angle_relative; }},
        {292, 135, [&] { return holes->circle_2_angle_actual + holes->circle_2_angle_relative; }},
        {293, 255, [&] { return holes->circle_3_angle_actual + holes->circle_3_angle_relative; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        set(*cycle, row.id, row.entered);
        // The lambdas hold a reference to the holes and are called after this line, so they read
        // the state the input has left.
        cycle->on_parameter_input(row.id, L"");
        EXPECT_DOUBLE_EQ(row.read(), row.entered);
    }
    // Typing 102 over 101 moved the maximum on from 101.1 by the same 1.
    EXPECT_DOUBLE_EQ(value(cycle->maximum), 102.1);
    // The centre was typed in as 5, but the picked x is still 1.
    EXPECT_EQ(holes->center.actual_x(), 1.0);

    set(*cycle, 273, 9.0);
    set(*cycle, 292, 140.0);
    // Carries all values to the geometry in one go, without an id. One coordinate and one angle
    // stand for the two kinds of value.
    cycle->on_parameters_updated();
    EXPECT_DOUBLE_EQ(holes->center.x(), 9.0);
    EXPECT_DOUBLE_EQ(holes->circle_2_angle_actual + holes->circle_2_angle_relative, 140.0);

    // Without a picked circle the limits must still follow a typed diameter: 100 to 101 shifts
    // both by 1.
    const auto bare = built(heidenhain::make_cycle_tch_probe_430(15, false));
    bare->diameter->set_value(100.0);
    bare->maximum->set_value(100.1);
    bare->minimum->set_value(99.9);
    bare->diameter->set_value(101.0);
    bare->on_parameter_input(262, L"");
    EXPECT_DOUBLE_EQ(value(bare->maximum), 101.1);
    EXPECT_DOUBLE_EQ(value(bare->minimum), 100.9);
}

class HeidenhainMeasureBoltHoleTouches : public DatumTouches {};

// The hole centres come from the bolt circle and the three angles, and each hole is then touched
// on four sides.
TEST_F(HeidenhainMeasureBoltHoleTouches, EachHoleIsTouchedFromJustOffItsCentre)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_430(15, false));
    set(*cycle, 262, 100.0);
    set(*cycle, 291, 0.0);
    set(*cycle, 292, 120.0);
    set(*cycle, 293, 240.0);
    set(*cycle, 261, -5.0);
    set(*cycle, 260, 10.0);
    // Without a pick the holes have no known size, and four probe radii are used: 4 * 2 = 8.
    cycle->operation_tool.corner_radius = 2.0;
    // A bolt circle of 100 has a radius of 50. Angle 0 gives (50, 0), and 120 degrees gives 50 *
    // cos = -25 and 50 * sin = 43.30. The third hole mirrors the second one below the X axis.
    const std::vector<utility::vector_3d> centres = {
        {50, 0, -5}, {-25, 43.30127018922193, -5}, {-25, -43.30127018922193, -5}};
    const auto expect_holes = [&](double diameter, double distance) {
        expect_moves_of([&](toolpath& reference) {
            // Opposite sides are touched in pairs, 0 and 180 and then 90 and 270. The loop stops
            // at the first hole the builder refuses.
            for (const auto& centre : centres)
                if (!reference.measure_circle(centre, diameter, {0, 180, 90, 270}, distance, 10, true, false, true,
                                              false))
                    return false;
            return true;
        });
    };
    ASSERT_TRUE(cycle->on_generate_toolpath(path));
    // The distance is 0.499 of the diameter: 3.992 for 8, against a radius of 4. With the picked
    // holes of 10 below it becomes 4.99.
    expect_holes(8, 3.992);

    // Just the sizes of the three holes are filled in. The expected centres stay the same, which
    // shows that the toolpath takes the sizes from the geometry and the places from the
    // parameters.
    auto holes = std::make_shared<probing::geometry::bolt_hole>();
    for (auto* hole : {&holes->circle_1, &holes->circle_2, &holes->circle_3})
        hole->diameter_actual = 10;
    cycle->geometry_ = holes;
    clear();
    ASSERT_TRUE(cycle->on_generate_toolpath(path));
    expect_holes(10, 4.99);

    set(*cycle, 260, -5.0);
    clear();
    // The clearance height now equals the measuring height of -5. It has to lie above it, so the
    // cycle refuses before it adds a move.
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(moves().entities.empty());
}

TEST(HeidenhainMeasureBoltHoles, TheShiftMovesTheCentreAndBothHeights)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_430(15, false));
    // The numbers are axes: 0 is X, 1 is Y, 2 is Z. Both heights are listed under Z, so the gap
    // between them survives the shift.
    expect_shift(*cycle, {{273, 0}, {274, 1}, {261, 2}, {260, 2}});
}

// Cycles 431 and 1420 probe the same kind of geometry but differ in category, ids and the sections
// they show.
TEST(HeidenhainMeasurePlane, IdentitiesListsMembersAndResults)
{
    expect_identity({make_431, 431, L"MEASURE PLANE", CycleCategory::inspection().key.c_str(),
                     probing::measure_type::plane_3_points, L"plane_3_points", 1970, L"generic_431_MEASURE_PLAN"},
                    12);
    expect_identity({make_1420, 1420, L"PROBING IN PLANE", CycleCategory::alignment().key.c_str(),
                     probing::measure_type::plane_3_points, L"plane_3_points", 6261,
                     L"generic_1420_PROBING_IN_PLANE"},
                    17);
    const auto plane = built(heidenhain::make_cycle_tch_probe_431(12, false));
    // The ids do not run along with the coordinates. The heights of the three points are 294, 295
    // and 298, while 296 and 297 are x and y of the third point, so an axis cannot be worked out
    // from the id.
    expect_list(*plane, {{263, L"generic_point_x1_text"},
                         {264, L"generic_point_y1_text"},
                         {294, L"generic_point_z1_text"},
                         {265, L"generic_point_x2_text"},
                         {266, L"generic_point_y2_text"},
                         {295, L"generic_point_z2_text"},
                         {296, L"generic_point_x3_text"},
                         {297, L"generic_point_y3_text"},
                         {298, L"generic_point_z3_text"},
                         {320, L"generic_safety_distance_text"},
                         {260, L"generic_clearance_height_text"},
                         {281, L"generic_meas_log_text"}});
    // Cycle 431 shows the validation section but no tool list. Cycle 1420 below shows neither.
    expect_sections(*plane, false, true);
    EXPECT_EQ(result_ids(*plane), (std::vector<int>{22, 23, 24, 25, 26, 27, 28, 29}));
    // Index 5 is the result with id 27, the first of the three measured heights at the end of the
    // list.
    EXPECT_EQ(plane->measurement_results[5]->label, L"1. Measured value in touch probe axis");
    // The nine coordinates lie in one row, x, y and z of each point in turn, so the index is 3 *
    // point + axis. The height of the second point is c[5].
    const auto& c = plane->plane.coordinates;
    expect_bound(*plane, {{263, c[0]}, {264, c[1]}, {294, c[2]}, {265, c[3]}, {266, c[4]}, {295, c[5]},
                          {296, c[6]}, {297, c[7]}, {298, c[8]}, {320, plane->setup_clearance},
                          {260, plane->plane.clearance_height}});

    const auto probing = built(heidenhain::make_cycle_tch_probe_1420(17, false));
    // Unlike in 431, the ids run through 1100 to 1108 in the order of the coordinates.
    expect_list(*probing, {{1100, L"generic_point_x1_text"},
                           {1101, L"generic_point_y1_text"},
                           {1102, L"generic_point_z1_text"},
                           {1103, L"generic_point_x2_text"},
                           {1104, L"generic_point_y2_text"},
                           {1105, L"generic_point_z2_text"},
                           {1106, L"generic_point_x3_text"},
                           {1107, L"generic_point_y3_text"},
                           {1108, L"generic_point_z3_text"},
                           {372, L"generic_measuring_axis_text"},
                           {320, L"generic_safety_distance_text"},
                           {260, L"generic_clearance_height_text"},
                           {1125, L"generic_travel_type_text"},
                           {309, L"generic_pmg_stop_text"},
                           {1126, L"generic_align_rotary_axis_text"},
                           {1120, L"generic_meas_value_transfer_text"},
                           {1121, L"generic_confirm_rotation_text"}});
    expect_sections(*probing, false, false);
    EXPECT_EQ(result_ids(*probing), (std::vector<int>{33, 34, 35, 36, 37, 38, 39, 40, 41, 44, 45, 46, 49, 50, 51,
                                                      52, 53, 54, 55, 56, 57, 62}));
    // Index 11 is id 46, the last of the three spatial angles.
    EXPECT_EQ(probing->measurement_results[11]->label, L"Measured spatial angle SPC in the WP-CS");
    // The first and the last of the nine coordinates are checked here, along with the members the
    // toolpath needs.
    expect_bound(*probing, {{1100, probing->plane.coordinates[0]}, {1108, probing->plane.coordinates[8]},
                            {372, probing->direction}, {320, probing->setup_clearance},
                            {260, probing->plane.clearance_height}, {1125, probing->clearance_mode}});
}

TEST(HeidenhainMeasurePlane, A431PickLiftsTheClearanceHeightBy1420NeverTouchesIt)
{
    // The two vectors are not positions: x, y and z hold the heights of the first, second and
    // third point. In each row the clearance height changes by as much as the first point does: 10
    // to 15 turns 50 into 55, and 10 to 5 turns it into 45.
    const struct {
        utility::vector_3d z_before, z_after;
        double clearance;
    } rows[] = {{{10, 20, 30}, {15, 20, 30}, 55}, {{10, 20, 30}, {5, 15, 25}, 45}, {{10, 20, 30}, {10, 20, 30}, 50}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.clearance);
        const auto cycle = built(heidenhain::make_cycle_tch_probe_431(12, false));
        set(*cycle, 294, row.z_before.x());
        set(*cycle, 295, row.z_before.y());
        set(*cycle, 298, row.z_before.z());
        set(*cycle, 260, 50.0);
        // X and Y get the numbers 1 to 6, all different, so a mixed-up coordinate shows in the
        // comparison below.
        cycle->geometry_ = picked_plane({1, 2, row.z_after.x()}, {3, 4, row.z_after.y()}, {5, 6, row.z_after.z()});
        cycle->on_geometry_updated(true);
        EXPECT_EQ(value(cycle->plane.clearance_height), row.clearance);
        std::vector<double> values;
        for (const auto& p : cycle->plane.coordinates)
            values.push_back(value(p));
        EXPECT_EQ(values, (std::vector<double>{1, 2, row.z_after.x(), 3, 4, row.z_after.y(), 5, 6, row.z_after.z()}));
    }
    // Cycle 1420 keeps its clearance height even if the pick lies above it. With points at 70 to
    // 90 and a height of 50, the user has to raise it, since a toolpath needs it above the highest
    // point.
    const auto cycle = built(heidenhain::make_cycle_tch_probe_1420(17, false));
    set(*cycle, 260, 50.0);
    cycle->geometry_ = picked_plane({1, 2, 70}, {3, 4, 80}, {5, 6, 90});
    cycle->on_geometry_updated(true);
    EXPECT_EQ(value(cycle->plane.clearance_height), 50.0);
    EXPECT_EQ(value(cycle->plane.coordinates[8]), 90.0);
}

// Runs through both plane cycles, first with single entries and then with one update of all
// values. A point that was not edited has to stay where it was picked.
TEST(HeidenhainMeasurePlane, EditedCoordinatesMoveOnlyTheirPoint)
{
    for (const auto& make : {make_431, make_1420}) {
        const auto cycle = make(17, false);
        cycle->build_parameters({}, {}, 0);
        SCOPED_TRACE(cycle->number);
        const auto plane = picked_plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
        cycle->geometry_ = plane;
        cycle->on_geometry_updated(true);
        const int first = cycle->number == 431 ? 263 : 1100;
        // The id of Z is given for each cycle. In 431 it is 294 and not the number after Y, while
        // in 1420 it simply follows as 1102.
        const int ids[] = {first, first + 1, cycle->number == 431 ? 294 : 1102};
        for (std::size_t i = 0; i < 3; ++i) {
            set(*cycle, ids[i], 7.0 + static_cast<double>(i));
            // Reports each coordinate on its own, so after the loop the first point has taken over
            // 7, 8 and 9 one by one.
            cycle->on_parameter_input(ids[i], L"");
        }
        EXPECT_TRUE(plane->point_1.position() == (utility::vector_3d{7, 8, 9}));
        EXPECT_TRUE(plane->point_2.position() == (utility::vector_3d{10, 0, 0}));
        set(*cycle, cycle->number == 431 ? 298 : 1108, -4.0);
        set(*cycle, 260, 60.0);
        // Edits without an id reach the third point as well. Its edited height is -4, while the
        // picked height below is still 0.
        cycle->on_parameters_updated();
        EXPECT_TRUE(plane->point_3.position() == (utility::vector_3d{0, 10, -4}));
        EXPECT_EQ(plane->point_3.actual_z(), 0.0);
    }

    // The clearance height does not follow an edited height: the next update finds the point
    // where the edit put it, and a point lifted to the clearance height leaves no toolpath.
    const auto cycle = built(heidenhain::make_cycle_tch_probe_431(12, false));
    set(*cycle, 294, 10.0);
    set(*cycle, 295, 20.0);
    set(*cycle, 298, 30.0);
    set(*cycle, 260, 50.0);
    cycle->geometry_ = picked_plane({0, 0, 10}, {10, 0, 20}, {0, 10, 30});
    // The picked heights equal the values already set, so there is no difference to pass on, and
    // the clearance height starts at 50.
    cycle->on_geometry_updated(true);
    ASSERT_EQ(value(cycle->plane.clearance_height), 50.0);
    // The first height stays below the clearance height, the second one reaches it.
    for (const double z : {40.0, 50.0}) {
        SCOPED_TRACE(z);
        set(*cycle, 294, z);
        cycle->on_parameter_input(294, L"");
        // The entry has already moved the point, so this update reads back the same height and
        // finds no change. If the entry did not reach the geometry, the update would put the old
        // height back.
        cycle->on_geometry_updated(false);
        EXPECT_EQ(value(cycle->plane.clearance_height), 50.0);
        EXPECT_EQ(value(cycle->plane.coordinates[2]), z);
    }
    toolpath path = reference_path();
    // The first point is now at 50, level with the clearance height, so the toolpath is refused
    // and the section stays empty.
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(path.sections.back().entities.empty());
}

class HeidenhainMeasurePlaneTouches : public DatumTouches {
protected:
    // The points have the heights 1, 2 and 3, so their order can be read from the moves, and the
    // clearance height has to beat 3. Setup clearance and probe radius are 1 each, which gives the
    // approach distance of 2 in the reference calls.
    std::shared_ptr<heidenhain::Cycle_TCH_PROBE_1420> probing_cycle(int direction, int mode)
    {
        const auto cycle = built(heidenhain::make_cycle_tch_probe_1420(17, false));
        const double values[] = {0, 0, 1, 10, 0, 2, 0, 10, 3};
        for (std::size_t i = 0; i < 9; ++i)
            cycle->plane.coordinates[i]->set_value(values[i]);
        set(*cycle, 372, direction);
        set(*cycle, 1125, mode);
        set(*cycle, 320, 1.0);
        set(*cycle, 260, 20.0);
        cycle->operation_tool.corner_radius = 1.0;
        return cycle;
    }
};

// Cycle 431 has no direction parameter: the three points are touched in list order along -Z.
TEST_F(HeidenhainMeasurePlaneTouches, A431TouchesThreePointsDownTheToolAxis)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_431(12, false));
    const double values[] = {0, 0, 1, 10, 0, 2, 0, 10, 3};
    for (std::size_t i = 0; i < 9; ++i)
        cycle->plane.coordinates[i]->set_value(values[i]);
    set(*cycle, 320, 1.0);
    set(*cycle, 260, 20.0);
    cycle->operation_tool.corner_radius = 1.0;
    ASSERT_TRUE(cycle->on_generate_toolpath(path));
    expect_moves_of([&](toolpath& reference) {
        for (const utility::vector_3d& point : {utility::vector_3d{0, 0, 1}, {10, 0, 2}, {0, 10, 3}}) {
            // Made anew in each pass, so that each call starts from the same direction.
            utility::vector_3d down{0, 0, -1};
            if (!reference.measure_point(point, down, 2, 20))
                return false;
        }
        return true;
    });
    // The highest point is at 3. Being level with it is refused, and so is a lead of 1e-10,
    // because the comparison allows for rounding.
    for (const double clearance : {3.0, 3.0 + 1e-10}) {
        set(*cycle, 260, clearance);
        clear();
        EXPECT_FALSE(cycle->on_generate_toolpath(path));
        EXPECT_TRUE(moves().entities.empty());
    }
}

// The size of Q372 selects the direction, +X, +Y or -Z. The sign changes nothing but the order of
// the points: -1 still probes along +X but starts with the third point. In the edge cycle 1410, by
// contrast, the sign also turns the touching direction.
TEST_F(HeidenhainMeasurePlaneTouches, A1420TakesItsDirectionAndOrderFromQ372)
{
    const struct {
        int direction;
        utility::vector_3d along;
        std::vector<std::size_t> order;
    } rows[] = {
        {1, {1, 0, 0}, {0, 1, 2}},  {-1, {1, 0, 0}, {2, 1, 0}}, {2, {0, 1, 0}, {0, 1, 2}},
        {-2, {0, 1, 0}, {2, 1, 0}}, {3, {0, 0, -1}, {0, 1, 2}}, {-3, {0, 0, -1}, {2, 1, 0}},
    };
    const std::vector<utility::vector_3d> points = {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.direction);
        // Mode 1 makes the clearance moves around each point, so both flags in the reference call
        // are true.
        const auto cycle = probing_cycle(row.direction, 1);
        clear();
        ASSERT_TRUE(cycle->on_generate_toolpath(path));
        expect_moves_of([&](toolpath& reference) {
            for (const std::size_t p : row.order) {
                // The row is const, so the call gets a copy of its own to work on.
                utility::vector_3d along = row.along;
                if (!reference.measure_point_with_options(points[p], along, 2, 20, true, true))
                    return false;
            }
            return true;
        });
    }
}

// Mode -1 has no clearance moves, 0 has them at the start and the end, and 1 and 2 have them
// between the points too.
TEST_F(HeidenhainMeasurePlaneTouches, Q1125SwitchesTheClearanceMovesAtTheEndsAndBetween)
{
    const std::vector<utility::vector_3d> points = {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}};
    const struct {
        int mode;
        bool ends, between;
    } rows[] = {{-1, false, false}, {0, true, false}, {1, true, true}, {2, true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        const auto cycle = probing_cycle(3, row.mode);
        clear();
        ASSERT_TRUE(cycle->on_generate_toolpath(path));
        expect_moves_of([&](toolpath& reference) {
            // The approach of the first point and the retract of the last are the ends. The four
            // flags in between belong to the two passages from point to point and switch together.
            const bool approach[] = {row.ends, row.between, row.between};
            const bool retract[] = {row.between, row.between, row.ends};
            for (std::size_t p = 0; p < 3; ++p) {
                utility::vector_3d down{0, 0, -1};
                if (!reference.measure_point_with_options(points[p], down, 2, 20, approach[p], retract[p]))
                    return false;
            }
            return true;
        });
    }
    // The path still holds the last row, mode 2, because clear() runs at the start of a pass.
    // Three points with an approach and a retract each give six rapid moves at height 20.
    std::size_t rapids_at_clearance = 0;
    for (const auto& entity : moves().entities)
        rapids_at_clearance += entity->type == 1 && entity->position.z() == 20.0;
    EXPECT_EQ(rapids_at_clearance, 6u);

    const auto odd = probing_cycle(3, 1);
    // Assigned to the value directly. A mode outside -1 to 2 must end in a refusal and not be
    // treated like a neighbouring one.
    odd->clearance_mode->value = variant(5);
    clear();
    EXPECT_FALSE(odd->on_generate_toolpath(path));
    EXPECT_TRUE(moves().entities.empty());
    // A height of 2 lies above the first point but below the third one at 3. The highest point
    // decides, not the first.
    const auto low = probing_cycle(3, 1);
    set(*low, 260, 2.0);
    clear();
    EXPECT_FALSE(low->on_generate_toolpath(path));
    EXPECT_TRUE(moves().entities.empty());
}

TEST(HeidenhainMeasurePlane, TheShiftMovesTheNineCoordinatesAndTheClearanceHeight)
{
    const auto plane = built(heidenhain::make_cycle_tch_probe_431(12, false));
    // Checks the axis of each coordinate by id, which matters for 431 because its ids are not in
    // axis order. The clearance height moves with Z.
    expect_shift(*plane, {{263, 0}, {264, 1}, {294, 2}, {265, 0}, {266, 1}, {295, 2}, {296, 0}, {297, 1}, {298, 2},
                          {260, 2}});
    const auto probing = built(heidenhain::make_cycle_tch_probe_1420(17, false));
    expect_shift(*probing, {{1100, 0}, {1101, 1}, {1102, 2}, {1103, 0}, {1104, 1}, {1105, 2}, {1106, 0}, {1107, 1},
                            {1108, 2}, {260, 2}});
}

class HeidenhainMeasureHolesPlaneOutput : public MeasureOutput {};

TEST_F(HeidenhainMeasureHolesPlaneOutput, EveryResultGetsItsTextAndEnabledOnesWriteInListOrder)
{
    const auto holes = heidenhain::make_cycle_tch_probe_430(15, false);
    // The fixture numbers the variables from Q100 in the order of the keys passed in.
    EXPECT_EQ(result_lines(*holes, {L"diameter_deviation"}),
              (std::vector<std::string>{"Q100,=,Q163,; Deviation: Diameter"}));
    // Deviations are written as differences of two parameters. The closing ERROR belongs to the
    // unknown result 77, which result_lines() appends to each cycle.
    EXPECT_EQ(result_outputs(*holes),
              (std::vector<std::wstring>{L"(Q151 - Q161)", L"(Q152 - Q162)", L"(Q153 - Q163)", L"Q151", L"Q152",
                                         L"Q153", L"Q161", L"Q162", L"Q163", L"Q180", L"Q181", L"Q182", L"ERROR"}));

    SetUp();
    const auto plane = heidenhain::make_cycle_tch_probe_431(12, false);
    // The keys are numbered in this order, so the angle gets Q102. The lines follow the result
    // list instead, where the angle comes first: Q102, Q100, Q101.
    EXPECT_EQ(result_lines(*plane, {L"meas_coordinate_3", L"odd", L"projection_angle_a"}),
              (std::vector<std::string>{"Q102,=,Q158,; Projection angle (A axis)",
                                        "Q100,=,Q175,; 3. Measured value in touch probe axis", "Q101,=,ERROR,; Odd"}));
    EXPECT_EQ(result_outputs(*plane), (std::vector<std::wstring>{L"Q158", L"Q159", L"Q170", L"Q171", L"Q172", L"Q173",
                                                                 L"Q174", L"Q175", L"ERROR"}));

    SetUp();
    // SetUp() has run again just before, so the lines of the previous cycle do not count here.
    const auto probing = heidenhain::make_cycle_tch_probe_1420(17, false);
    // The status is named first and gets Q100, but it stands near the end of the list and is
    // written after the position error.
    EXPECT_EQ(result_lines(*probing, {L"workpiece_status", L"position_3_tool_error"}),
              (std::vector<std::string>{"Q101,=,Q988,; Measurement error 3 of the tool axes",
                                        "Q100,=,Q183,; Workpiece status (-1=not defined / 0 = OK / 1 = Rework / "
                                        "2 = Scrap)"}));
    EXPECT_EQ(result_outputs(*probing),
              (std::vector<std::wstring>{L"Q950", L"Q951", L"Q952", L"Q953", L"Q954", L"Q955", L"Q956", L"Q957",
                                         L"Q958", L"Q961", L"Q962", L"Q963", L"Q980", L"Q981", L"Q982", L"Q983",
                                         L"Q984", L"Q985", L"Q986", L"Q987", L"Q988", L"Q183", L"ERROR"}));
}

TEST_F(HeidenhainMeasureHolesPlaneOutput, WithoutAControllerTheBlockFailsAndNoResultLineFollows)
{
    ProbingAppSettings settings;
    const probing::cnc_definition::settings_scope scope(settings);
    // Each maker is wrapped in a lambda, since the cycle types differ and the list needs one
    // common return type.
    const std::vector<std::function<std::shared_ptr<probing::probe_cycle>()>> makers = {
        [] { return heidenhain::make_cycle_tch_probe_420(11, false); },
        [] { return heidenhain::make_cycle_tch_probe_423(17, false); },
        [] { return heidenhain::make_cycle_tch_probe_424(17, false); },
        [] { return heidenhain::make_cycle_tch_probe_425(14, false); },
        [] { return heidenhain::make_cycle_tch_probe_426(14, false); },
        [] { return heidenhain::make_cycle_tch_probe_427(14, false); },
        [] { return heidenhain::make_cycle_tch_probe_430(15, false); },
        [] { return heidenhain::make_cycle_tch_probe_431(12, false); },
        [] { return heidenhain::make_cycle_tch_probe_444(10, false); },
        [] { return heidenhain::make_cycle_tch_probe_1411(19, false); },
        [] { return heidenhain::make_cycle_tch_probe_1420(17, false); },
    };
    for (const auto& make : makers) {
        SetUp();
        const auto cycle = make();
        // Builds the lists without initialise(), so the cycle gets no controller and its block has
        // to fail.
        ASSERT_TRUE(cycle->build_parameters({}, {}, 0));
        SCOPED_TRACE(cycle->number);
        ASSERT_FALSE(cycle->measurement_results.empty());
        for (const auto& result : cycle->measurement_results) {
            // Switches on all results with a variable that is easy to spot, so a single line
            // written by mistake would be found.
            result->enabled = true;
            result->value = L"Q7001";
        }
        EXPECT_FALSE(cycle->on_output_after_coordinates(writer_, false, false));
        const std::vector<std::string> lines = strings_by_line();
        // Part of the block has been written by the time it fails. A return of false therefore
        // does not mean that the output is empty, only that no result may follow.
        ASSERT_FALSE(lines.empty());
        for (const std::string& line : lines)
            EXPECT_FALSE(line.starts_with("Q7001")) << line;
    }
}


class HeidenhainMeasurePostMessages : public MeasureOutput {};

// The cycles with a tool parameter send one message about the tool, and cycle 431 sends one about
// its plane. The last three rows send none, among them 1420, although it also measures a plane.
TEST_F(HeidenhainMeasurePostMessages, ToolCyclesTellTheToolAndThePlaneCycleItsPlane)
{
    const std::string tool = "9501 output_set_tool_updated|";
    const std::vector<std::pair<std::function<std::shared_ptr<probing::probe_cycle>()>, std::vector<std::string>>>
        rows = {
            {[] { return heidenhain::make_cycle_tch_probe_423(17, false); }, {tool}},
            {[] { return heidenhain::make_cycle_tch_probe_424(17, false); }, {tool}},
            {[] { return heidenhain::make_cycle_tch_probe_425(12, false); }, {tool}},
            {[] { return heidenhain::make_cycle_tch_probe_426(14, false); }, {tool}},
            {[] { return heidenhain::make_cycle_tch_probe_430(15, false); }, {tool}},
            {[] { return heidenhain::make_cycle_tch_probe_431(12, false); }, {"9503 output_set_plane_measured|"}},
            {[] { return heidenhain::make_cycle_tch_probe_420(11, false); }, {}},
            {[] { return heidenhain::make_cycle_tch_probe_444(10, false); }, {}},
            {[] { return heidenhain::make_cycle_tch_probe_1420(17, false); }, {}},
        };
    for (const auto& [make, messages] : rows) {
        SetUp();
        const auto cycle = make();
        // Called for its effect on the writer, with no result enabled. It also turns validation
        // off, so the messages expected below do not depend on an active tolerance check.
        result_lines(*cycle, {});
        SCOPED_TRACE(cycle->number);
        // Compares the whole list of records with this prefix, so a message sent twice or an
        // additional one fails as well.
        EXPECT_EQ(records_starting("95"), messages);
    }
}

}  // namespace heidenhain_measure_holes_plane_test
