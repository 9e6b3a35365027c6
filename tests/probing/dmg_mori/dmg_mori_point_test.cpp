/*
 * Exercises the single-point touch cycle from its parameters to the ISO blocks it writes, the
 * geometry it updates and the toolpath it generates. A typical test builds a cycle for a category,
 * fills it by key with set_values, runs on_prepare_output where the tool plane is turned or
 * shifted, then on_output_after_coordinates, and compares the recorded blocks word by word.
 * Optional parameters have an enabled switch apart from their value, so tests set both. Recorded
 * blocks and message boxes outlive one cycle, so loops clear whichever they compare before the
 * next pass.
 */
#include "dmg_mori_fixture.h"

#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/geometry/point.h"
#include "probing/geometry/surface_point.h"
#include "probing/extensions/dmg_mori/iso_cycles/measure_point.h"

#include <gtest/gtest.h>

namespace dmg_mori_point_test {

using namespace dmg_mori_test;
using probing::third_party::dmg_mori::iso_cycles::measure_point;

// Both helpers use strategy 0, the point along one axis; the surface point tests call make with 1.
// The radius shapes many expected numbers: it is added to the safety distance for the start
// position and E, and subtracted from the measuring height for the depth of an X or Y touch.
class DmgMoriPoint : public DmgMoriCycleFixture {
protected:
    std::shared_ptr<measure_point> datum(double radius = 3.0)
    {
        return make<measure_point>(0, radius, CycleCategory::datum());
    }
    std::shared_ptr<measure_point> inspection(double radius = 3.0)
    {
        return make<measure_point>(0, radius, CycleCategory::inspection());
    }
};

// The two categories share their first nine keys and differ after that: a datum ends with work
// offset and setpoint, an inspection with tolerances and tool offset. The lists are compared as
// vectors, so the order of the parameters counts too.
TEST_F(DmgMoriPoint, IdentityAndParametersByCategory)
{
    const auto d = datum();
    EXPECT_EQ(d->id, L"dmg_mori_point_datum");
    EXPECT_EQ(d->number, 10010);
    EXPECT_EQ(d->display_name(), L"Point One Axis");
    EXPECT_EQ(d->full_name(), L"Work offset: Point One Axis");
    EXPECT_EQ(d->picture_id(), 1972);
    EXPECT_EQ(d->strategy().second, L"point_one_axis");
    EXPECT_EQ(keys_of(*d), (std::vector<std::wstring>{L"x_axis", L"y_axis", L"meas_axis_3d", L"meas_direction",
                                                      L"meas_height", L"safety_distance", L"clearance_height",
                                                      L"measurement_strategy", L"measurements", L"work_offset",
                                                      L"datum_setpoint"}));
    EXPECT_EQ(d->find_parameter(L"work_offset")->options.size(), 708u);
    // The preset work offset comes from the controller, so it is read from there and not written
    // as a number.
    EXPECT_EQ(d->find_parameter(L"work_offset")->value, controller->default_work_offset);
    EXPECT_FALSE(d->tool_list_shown);
    EXPECT_FALSE(d->validation_shown);
    EXPECT_TRUE(d->measurement_results.empty());

    const auto i = inspection();
    EXPECT_EQ(i->id, L"dmg_mori_point_inspection");
    EXPECT_EQ(i->number, 10020);
    EXPECT_EQ(i->full_name(), L"Measurement: Point One Axis");
    EXPECT_EQ(keys_of(*i), (std::vector<std::wstring>{L"x_axis", L"y_axis", L"meas_axis_3d", L"meas_direction",
                                                      L"meas_height", L"safety_distance", L"clearance_height",
                                                      L"measurement_strategy", L"measurements",
                                                      L"position_tolerance", L"validation_upper_tolerance",
                                                      L"validation_lower_tolerance", L"tool_adjust_offset_number",
                                                      L"tool_adjust_feedback"}));
    EXPECT_TRUE(i->tool_list_shown);
    EXPECT_TRUE(i->validation_shown);

    const auto surface = make<measure_point>(1, 3.0, CycleCategory::inspection());
    EXPECT_EQ(surface->strategy().second, L"surface_point");

    // create_instance returns a base pointer, and the cast shows that the concrete type survives.
    // The new object keeps the category but starts without parameters; the ASSERT stops the test
    // before a null pointer is dereferenced.
    const auto instance = std::dynamic_pointer_cast<measure_point>(i->create_instance());
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->category.key, L"inspection");
    EXPECT_TRUE(instance->parameters.empty());
}

// X point, direction +1, safety 2, radius 3: start at x - 5, X+5 and E5, the datum setpoint as
// A and as the shift of G54 (L2 P1).
TEST_F(DmgMoriPoint, DatumXPointWithSetpoint)
{
    // The depth is the measuring height less the radius, -5 - 3 = -8, and E is safety plus radius,
    // 2 + 3 = 5. X5. appears twice with different meanings: first the start position 10 - 5, then
    // the travel from there to the nominal point.
    const auto cycle = datum();
    set_values(*cycle, {{L"x_axis", 10.0}, {L"y_axis", 20.0}, {L"meas_axis_3d", 1}, {L"meas_direction", 1},
                        {L"meas_height", -5.0}, {L"safety_distance", 2.0}, {L"clearance_height", 10.0},
                        {L"work_offset", 54}, {L"datum_setpoint", 1.5}});
    // A value alone does not write the setpoint; its switch must be on as well.
    cycle->datum_setpoint->enabled = true;
    ASSERT_TRUE(cycle->on_prepare_output());
    // With both flags true the block is framed by the probe on and probe off lines; tests that
    // pass false, false expect neither.
    ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), true, true));
    // The shift follows the probe off line and is written under G91, so the closing G90 is needed
    // to return to absolute coordinates.
    EXPECT_EQ(records(), joined({probe_on(), line({"G01", "X5.", "Y20.", "Z10.", "F500."}),
                                 line({"G01", "Z-8.", "F500."}), line({"G320", "X5.", "A1.5", "E5.", "W54.", "R1."}),
                                 line({"G01", "Z10.", "F500."}), probe_off(),
                                 line({"G91", "G10", "L2", "P1", "X1.5"}), line({"G90"})}));
}

// Covers the two ways to have no setpoint: switched on with 0, and switched off with 4. In both,
// the A or B word and the G10 shift are missing while W55. stays.
TEST_F(DmgMoriPoint, SetpointZeroOrOffWritesNoDatum)
{
    for (const bool enabled : {true, false}) {
        // Without this the second pass would be compared against the blocks of the first as well.
        restart();
        const auto cycle = datum();
        set_values(*cycle, {{L"meas_axis_3d", 2}, {L"clearance_height", 10.0}, {L"work_offset", 55},
                            {L"datum_setpoint", enabled ? 0.0 : 4.0}});
        cycle->datum_setpoint->enabled = enabled;
        ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
        // Direction -1 along Y: start at y + 3, Y-3.
        EXPECT_EQ(records(), joined({line({"G01", "X0.", "Y3.", "Z10.", "F500."}), line({"G01", "Z-3.", "F500."}),
                                     line({"G320", "Y-3.", "E3.", "W55.", "R1."}), line({"G01", "Z10.", "F500."})}))
            << enabled;
    }
}

// No axis is set, so this also pins the default to Z, which uses G370. The probe stops above the
// surface by the safety distance alone, -4 + 1.5 = -2.5, without the radius. Strategy 0 writes the
// target as Z-4.; strategy 1 writes K-5.5, which is -4 - 1.5.
TEST_F(DmgMoriPoint, ZPointAbsoluteAndIncremental)
{
    for (const int strategy : {0, 1}) {
        restart();
        const auto cycle = inspection(2.0);
        set_values(*cycle, {{L"x_axis", 1.0}, {L"y_axis", 2.0}, {L"meas_height", -4.0}, {L"safety_distance", 1.5},
                            {L"clearance_height", 20.0}, {L"measurement_strategy", strategy}, {L"measurements", 3}});
        ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
        EXPECT_EQ(records(), joined({line({"G01", "X1.", "Y2.", "Z20.", "F500."}), line({"G01", "Z-2.5", "F500."}),
                                     line({"G370", strategy == 0 ? "Z-4." : "K-5.5", "R3."}),
                                     line({"G01", "Z20.", "F500."})}))
            << strategy;
    }
}

// Inspection along X in the negative direction: the tool offset update with the nominal first,
// and the branch with "LT" on the lower bound for scrap.
TEST_F(DmgMoriPoint, InspectionToolOffsetAndToleranceBranch)
{
    // Moving in the negative direction puts the start on the far side: 30 + (3 + 2) = 35, then
    // X-5. back to the nominal. The feedback of 50 is a percentage and becomes the factor 0.5 in
    // the G10 line.
    const auto cycle = inspection(2.0);
    set_values(*cycle, {{L"x_axis", 30.0}, {L"meas_axis_3d", 1}, {L"meas_direction", -1}, {L"meas_height", -5.0},
                        {L"safety_distance", 3.0}, {L"clearance_height", 5.0}, {L"tool_adjust_offset_number", 12},
                        {L"tool_adjust_feedback", 50.0}, {L"validation_upper_tolerance", 0.05},
                        {L"validation_lower_tolerance", -0.05}, {L"position_tolerance", 0.2}});
    cycle->tool_offset->enabled = true;
    // This switch brings the Q0.2 word into the G320 block.
    cycle->position_tolerance->enabled = true;
    cycle->validation = iso_test::block_with({{0, 1}});
    ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
    const std::vector<std::string> all = record_lines();
    // Guards the iterator arithmetic below, which would run past the end if fewer lines were
    // written.
    ASSERT_GE(all.size(), 9u);
    // Only the first nine lines are compared. With #107 at 30.1 the difference 30 - 30.1 = -0.1 is
    // below -0.05 and jumps to 1999000; at 29.9 it is 0.1 and jumps to 1999001; within the bounds
    // the plain GOTO 1999002 is reached.
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 9),
              (std::vector<std::string>{"N G01 X35. Y0. Z5. F500.", "N G01 Z-7. F500.",
                                        "N G320 X-5. E5. Q0.2 R1.", "N G01 Z5. F500.",
                                        "N G10 G91 L12 P12 R[[30.-#107]*0.5]", "N G90",
                                        "N IF [[30.-#107] LT -0.05] GOTO 1999000",
                                        "N IF [[30.-#107] GT 0.05] GOTO 1999001", "N GOTO 1999002"}));
}

// The axis decides which number of the picked tool is taken over: length offset 7 for Z, the
// default here, and diameter offset 21 for Y. The tool has to be selected again after the axis
// changes for the value to follow.
TEST_F(DmgMoriPoint, ZToolOffsetUsesTheLengthOffset)
{
    const auto cycle = inspection(2.0);
    cycle->tool_list_tool.diameter_offset_number = 21;
    cycle->tool_list_tool.length_offset_number = 7;
    cycle->on_tool_list_tool_selected(0);
    EXPECT_EQ(cycle->tool_offset->value, variant(7));
    set_values(*cycle, {{L"meas_axis_3d", 2}});
    cycle->on_tool_list_tool_selected(0);
    EXPECT_EQ(cycle->tool_offset->value, variant(21));

    set_values(*cycle, {{L"meas_axis_3d", 3}, {L"meas_direction", 1}, {L"meas_height", -5.0},
                        {L"clearance_height", 5.0}, {L"tool_adjust_offset_number", 7}});
    cycle->tool_offset->enabled = true;
    ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
    const std::vector<std::string> all = record_lines();
    // Four lines for the touch, then the G10 update and G90. No validation block is set, so no
    // branch follows.
    ASSERT_EQ(all.size(), 6u);
    // Z writes L10, where X and Y write L12, and puts the measured value first. The nominal is the
    // height less the radius, -5 - 2 = -7, so the subtraction and the sign of the number give two
    // minus signs in a row.
    EXPECT_EQ(all[4], "N G10 G91 L10 P7 R[[#129--7.]*1.]");
}

// Calls the hooks directly, in place of the dialog, to check which other parameters each one
// switches.
TEST_F(DmgMoriPoint, HooksOfValidationAndToolOffsetSwitch)
{
    const auto cycle = inspection();
    EXPECT_FALSE(cycle->upper_tolerance->enabled);
    cycle->validation = iso_test::block_with({{1, 3}});
    // Validation with actions turns on both tolerances and marks the tool offset as automatic; the
    // call with an empty block further down takes this back.
    cycle->on_validation_changed(1, 3);
    EXPECT_TRUE(cycle->upper_tolerance->enabled);
    EXPECT_TRUE(cycle->lower_tolerance->enabled);
    EXPECT_TRUE(cycle->tool_offset->automatic);
    cycle->validation = iso_test::block_with({});
    cycle->on_validation_changed(1, 0);
    EXPECT_FALSE(cycle->upper_tolerance->enabled);
    EXPECT_FALSE(cycle->tool_offset->automatic);

    EXPECT_TRUE(cycle->on_parameter_enabled(32, L"tool_adjust_offset_number", true));
    EXPECT_TRUE(cycle->feedback->enabled);
    EXPECT_TRUE(cycle->on_parameter_enabled(32, L"tool_adjust_offset_number", false));
    EXPECT_FALSE(cycle->feedback->enabled);

    // Entering an offset number by hand clears the number held by the picked tool, here from 4 to
    // 0.
    cycle->tool_list_tool = probing_cam_tool();
    cycle->tool_list_tool.diameter_offset_number = 4;
    cycle->on_parameter_input(32, L"tool_adjust_offset_number");
    EXPECT_EQ(cycle->tool_list_tool.diameter_offset_number, 0);
}

TEST_F(DmgMoriPoint, RotationsTurnPositionsAndAxis)
{
    // The point (10, 0) is turned about the origin together with its axis. At 90 degrees X becomes
    // Y with the sign kept; at 180 the axis stays X and the direction flips to -1.
    const struct {
        double degrees;
        double x, y;
        int axis;
        int direction;
    } rows[] = {{0.0, 10.0, 0.0, 1, 1}, {90.0, 0.0, 10.0, 2, 1}, {180.0, -10.0, 0.0, 1, -1}};
    for (const auto& row : rows) {
        win32::clear_message_boxes();
        const auto cycle = datum();
        set_values(*cycle, {{L"x_axis", 10.0}, {L"meas_axis_3d", 1}, {L"meas_direction", 1}});
        cycle->tool_plane_rotation = row.degrees;
        ASSERT_TRUE(cycle->on_prepare_output());
        // A tolerance is used because sine and cosine of a quarter turn leave tiny remainders;
        // axis and direction are whole numbers and must match exactly.
        EXPECT_NEAR(cycle->x->value.to_double(), row.x, 1e-4) << row.degrees;
        EXPECT_NEAR(cycle->y->value.to_double(), row.y, 1e-4) << row.degrees;
        EXPECT_EQ(cycle->measuring_axis->value, variant(row.axis)) << row.degrees;
        EXPECT_EQ(cycle->measuring_direction->value, variant(row.direction)) << row.degrees;
        EXPECT_TRUE(win32::message_boxes().empty()) << row.degrees;
    }
    // G320 touches along the machine's axis: off the quarter turns the cycle is refused by name.
    const auto cycle = datum();
    set_values(*cycle, {{L"x_axis", 10.0}, {L"meas_axis_3d", 1}, {L"meas_direction", 1}});
    cycle->tool_plane_rotation = 30.0;
    EXPECT_FALSE(cycle->on_prepare_output());
    EXPECT_EQ(cycle->frame_refusal, L"the plane's turn of 30 degrees takes its measuring axis X off the machine's axes");
    EXPECT_TRUE(win32::message_boxes().empty());
}

// The Z part of the offset moves both heights, so their distance stays 7: -3 and 4 become 27 and
// 34.
TEST_F(DmgMoriPoint, PlaneOffsetMovesPositionsAndHeights)
{
    const auto cycle = datum();
    set_values(*cycle, {{L"x_axis", 1.0}, {L"y_axis", 2.0}, {L"meas_height", -3.0}, {L"clearance_height", 4.0}});
    cycle->tool_plane_offset = {10.0, 20.0, 30.0};
    ASSERT_TRUE(cycle->on_prepare_output());
    EXPECT_EQ(cycle->x->value, variant(11.0));
    EXPECT_EQ(cycle->y->value, variant(22.0));
    EXPECT_EQ(cycle->measuring_height->value, variant(27.0));
    EXPECT_EQ(cycle->clearance_height->value, variant(34.0));
}

TEST_F(DmgMoriPoint, PickedPointAndToolpath)
{
    const auto cycle = datum(2.0);
    set_values(*cycle, {{L"clearance_height", 8.0}, {L"meas_height", 3.0}});
    auto point = std::make_shared<probing::geometry::point>();
    point->set_x(4.0);
    point->set_y(5.0);
    point->set_z(-1.0);
    cycle->set_geometry(point);
    // The point's Z replaces the measuring height, and the clearance height keeps its distance: it
    // was 8 - 3 = 5 above, so it becomes -1 + 5 = 4.
    cycle->on_geometry_updated(true);
    EXPECT_EQ(cycle->x->value, variant(4.0));
    EXPECT_EQ(cycle->measuring_height->value, variant(-1.0));
    EXPECT_EQ(cycle->clearance_height->value, variant(4.0));
    set_values(*cycle, {{L"y_axis", 6.0}});
    // The other direction: an entered value is written back to the picked point through this hook.
    cycle->on_parameter_input(1, L"y_axis");
    EXPECT_DOUBLE_EQ(point->y(), 6.0);

    set_values(*cycle, {{L"meas_axis_3d", 2}, {L"meas_direction", -1}, {L"safety_distance", 1.0}});
    toolpath path;
    open(path);
    ASSERT_TRUE(cycle->on_generate_toolpath(path));
    // The reference move is built from plain numbers: 3 is safety 1 plus radius 2, and 6 is
    // clearance height 4 plus radius 2.
    heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([](toolpath& expected) {
        utility::vector_3d direction{0, -1, 0};
        return expected.measure_point({4, 6, -1}, direction, 3.0, 6.0);
    }));
    // A clearance height level with the measuring height leaves no room to retract, and generation
    // returns false.
    set_values(*cycle, {{L"clearance_height", -1.0}});
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
}

TEST_F(DmgMoriPoint, SurfacePointTakesAxisAndDirection)
{
    const auto cycle = make<measure_point>(1, 2.0, CycleCategory::inspection());
    auto surface = std::make_shared<probing::geometry::surface_point>();
    cycle->set_geometry(surface);
    set_values(*cycle, {{L"meas_axis_3d", 2}, {L"meas_direction", -1}});
    cycle->on_parameter_input(9, L"meas_axis_3d");
    cycle->on_parameter_input(10, L"meas_direction");
    EXPECT_EQ(surface->axis, 2);
    // The geometry holds the direction in its own coding: the cycle's -1 arrives as 2.
    EXPECT_EQ(surface->axis_direction, 2);
}

}  // namespace dmg_mori_point_test
