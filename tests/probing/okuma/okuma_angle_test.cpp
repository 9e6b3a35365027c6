/*
 * Checks the angle cycle from the picked line to the written program lines. A test builds a line,
 * hands it to the cycle, reports the geometry change and then sets the distances. From these
 * parameters the cycle derives its measuring axis, its simulated toolpath and its output, and the
 * tests compare all three with values worked out by hand. The last test sends the same parameters
 * through shifts and rotations and looks at what they have become.
 */
#include "tests/probing/okuma/okuma_fixture.h"

#include "probing/cnc_definition/okuma/measure_angle.h"
#include "probing/geometry/line.h"
#include "probing/measurement_result.h"
#include "probing/output/toolpath.h"

#include <win32_standin.h>

#include <cmath>

namespace okuma_angle_test {

using namespace okuma_test;
using angle_cycle = okuma::cycles::measure_angle;

// Both points get the same z, so one argument raises or lowers the whole line.
std::shared_ptr<probing::geometry::line> picked_line(double x1, double y1, double x2, double y2, double z = 0.0)
{
    auto line = std::make_shared<probing::geometry::line>();
    line->point_1.set_actual({x1, y1, z});
    line->point_2.set_actual({x2, y2, z});
    return line;
}

class OkumaAngle : public fixture {
protected:
    // A worked example: the line (10, 0) to (10, 50) measured along X, S 5, C 20, r 2.
    std::shared_ptr<angle_cycle> on_line(int direction = -1)
    {
        // The pick comes before set_values because a geometry update writes the axis and can move
        // the heights. Values set earlier could be changed again by the pick.
        auto c = cycle<angle_cycle>(L"okuma_angle_alignment");
        c->set_geometry(picked_line(10, 0, 10, 50));
        c->on_geometry_updated(true);
        set_values(*c, {{L"safety_distance", 5.0}, {L"clearance_height", 20.0}, {L"meas_direction", direction}});
        return c;
    }
};

TEST_F(OkumaAngle, ParametersResultsAndNames)
{
    const auto c = cycle<angle_cycle>(L"okuma_angle_alignment");
    EXPECT_EQ(keys_and_help(*c),
              (std::vector<std::wstring>{
                  L"x_axis_1st|generic_line_x1_image|generic_point_x1_text",
                  L"y_axis_1st|generic_line_y1_image|generic_point_y1_text",
                  L"x_axis_2nd|generic_line_x2_image|generic_point_x2_text",
                  L"y_axis_2nd|generic_line_y2_image|generic_point_y2_text",
                  L"meas_axis_2d|generic_measuring_axis_xy_generic_image|generic_measuring_axis_xy_text",
                  L"meas_direction|generic_measuring_direction_generic_image|generic_measuring_direction_text",
                  L"meas_height|generic_measuring_height_generic_image|generic_measuring_height_text",
                  L"safety_distance|generic_safety_distance_generic_image|generic_safety_distance_text",
                  L"clearance_height|generic_clearance_height_generic_image|generic_clearance_height_text",
                  L"work_offset|generic_workoffset_generic_image|generic_workoffset_text",
                  L"angle_setpoint|generic_corrections_image|generic_angle_setpoint_text"}));
    EXPECT_EQ(result_keys(*c), (std::vector<std::wstring>{L"4|coordinate_1_actual|Actual: 1st measured coordinate",
                                                          L"7|coordinate_2_actual|Actual: 2nd measured coordinate",
                                                          L"28|angle_actual|Actual: Angle"}));
    for (const auto& result : c->measurement_results) {
        EXPECT_FALSE(result->optional);
        EXPECT_TRUE(result->is_selected());
    }
    EXPECT_EQ(c->full_name(), probing::category_cycle_name(L"Angle measurement", CycleCategory::alignment()));
    EXPECT_EQ(c->strategy().second, L"edge_one_axis");
    EXPECT_FALSE(c->overtravel);
    // The setpoint is limited in size: -45 is still accepted, 45.5 is refused.
    EXPECT_FALSE(c->angle_setpoint->is_allowed(45.5));
    EXPECT_TRUE(c->angle_setpoint->is_allowed(-45.0));
}

TEST_F(OkumaAngle, APickChoosesTheAxisAndFlipsTheLine)
{
    // The longer extent decides the axis, and the shorter one is measured: 100 by 10 runs along X
    // and gives axis 2, 5 by 100 runs along Y and gives axis 1. Equal extents (rows 3 and 4) give
    // axis 2. The line is flipped when it starts at the greater coordinate along its run, so (0,
    // 100) to (5, 0) begins at (5, 0).
    const struct {
        double x1, y1, x2, y2;
        int axis;
        bool flipped;
        double first_x, first_y;
    } cases[] = {{0, 0, 100, 10, 2, false, 0, 0},
                 {0, 100, 5, 0, 1, true, 5, 0},
                 {10, 0, 0, 10, 2, true, 0, 10},
                 {0, 0, 10, 10, 2, false, 0, 0}};
    for (const auto& row : cases) {
        auto c = cycle<angle_cycle>(L"okuma_angle_alignment");
        // The test keeps its own pointer because the cycle flips the picked line object itself,
        // and the flag is read from there afterwards.
        auto line = picked_line(row.x1, row.y1, row.x2, row.y2);
        c->set_geometry(line);
        c->on_geometry_updated(true);
        EXPECT_EQ(c->measuring_axis->value, variant(row.axis)) << row.x1 << "," << row.y1;
        EXPECT_EQ(line->flipped, row.flipped);
        EXPECT_EQ(c->x1->value, variant(row.first_x));
        EXPECT_EQ(c->y1->value, variant(row.first_y));
    }
    // Regenerating keeps the user's axis; a line 10 higher moves both heights.
    auto c = on_line();
    set(c->measuring_axis, 2);
    // This line runs along Y, so a first pick would choose axis 1. Passing false below is what
    // leaves the 2 in place. The heights move by the change in z: 0 to 10 and 20 to 30.
    c->set_geometry(picked_line(10, 0, 10, 50, 10));
    c->on_geometry_updated(false);
    EXPECT_EQ(c->measuring_axis->value, variant(2));
    EXPECT_EQ(c->measuring_height->value, variant(10.0));
    EXPECT_EQ(c->clearance_height->value, variant(30.0));
    set(c->x2, 12.0);
    // An edited parameter flows back into the geometry, so the line's end follows the new
    // x_axis_2nd.
    c->on_parameter_input(6, L"x_axis_2nd");
    EXPECT_EQ(probing::geometry::as_line(c->geometry())->end_x(), 12.0);
}

TEST_F(OkumaAngle, ToolpathIsOneEdgeMeasurement)
{
    auto c = on_line(1);
    toolpath path = builder();
    ASSERT_TRUE(c->on_generate_toolpath(path));
    // The 7 is safety distance 5 plus stylus radius 2, and the 22 is clearance height 20 plus the
    // same radius.
    heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
        return t.measure_edge({10, 0, 0}, {10, 50, 0}, 0, true, 7.0, 22.0, true, false, false);
    }));
    set(c->clearance_height, 0.0);
    // A clearance height equal to the measuring height, here 0, leaves no room to move above the
    // edge, so no toolpath is made.
    toolpath none = builder();
    EXPECT_FALSE(c->on_generate_toolpath(none));
}

TEST_F(OkumaAngle, TheExampleAlongXWithTheAngleBlock)
{
    // Direction -1 approaches from the plus side: X17 is 10 + 5 + 2. Z-2 is the measuring height 0
    // less the radius 2. Both touches are read from VS29, so the first value must be stored in
    // VC50 before the second call replaces it. The angle is then taken from the two stored values
    // and the Y distance between the points.
    auto c = on_line();
    tick(*c, {L"coordinate_1_actual", L"coordinate_2_actual", L"angle_actual"});
    EXPECT_EQ(output_of(*c), joined({probe_on,
                                     {"G0,X17.,Y0.,Z20.", "G31,Z-2.,F2000.", "CALL,OO10,PMOD=1,PEI=10.,PUDT=7.",
                                      "VC50,=,VS29,(ACTUAL: 1ST MEASURED COORDINATE)", "G31,X17.,Y50.",
                                      "CALL,OO10,PMOD=1,PEI=10.,PUDT=7.", "G0,Z20."},
                                     probe_off,
                                     {"VC51,=,VS29,(ACTUAL: 2ND MEASURED COORDINATE)",
                                      "VC52,=,ATAN2[VC50-VC51,,0.,-,50.,],(ACTUAL: ANGLE)"}}));
    // The angle result is filtered out of both assignment calls, so keeps its output text.
    EXPECT_EQ(c->measurement_results[0]->output, L"VS29");
    EXPECT_EQ(c->measurement_results[2]->output, L"");
}

TEST_F(OkumaAngle, AlongYPositiveStartsBelowAndKeepsTheFirstPosition)
{
    // Direction 1 starts below the edge: 30 - 5 - 2 gives Y23, and 40 - 7 gives Y33 at the second
    // point. PEI stays at 30 in both calls, although the second point lies at 40.
    auto c = cycle<angle_cycle>(L"okuma_angle_alignment");
    c->set_geometry(picked_line(0, 30, 100, 40));
    c->on_geometry_updated(true);
    set_values(*c, {{L"safety_distance", 5.0}, {L"clearance_height", 20.0}, {L"meas_direction", 1}});
    tick(*c, {L"coordinate_1_actual", L"coordinate_2_actual", L"angle_actual"});
    const lines out = output_of(*c);
    ASSERT_EQ(out.size(), 13u);
    EXPECT_EQ(out[2], "G0,X0.,Y23.,Z20.");
    EXPECT_EQ(out[4], "CALL,OO10,PMOD=2,PEI=30.,PUDT=7.");
    EXPECT_EQ(out[5], "VC50,=,VS28,(ACTUAL: 1ST MEASURED COORDINATE)");
    EXPECT_EQ(out[6], "G31,X100.,Y33.");
    EXPECT_EQ(out[7], "CALL,OO10,PMOD=2,PEI=30.,PUDT=7.");
    EXPECT_EQ(out[12], "VC52,=,ATAN2[VC51-VC50,,100.,-,0.,],(ACTUAL: ANGLE)");

    c->measuring_axis->value = 3;  // outside the choices: nothing is written
    // The fixture is set up anew so that lines from the first run can't be taken for output of the
    // second.
    SetUp();
    EXPECT_TRUE(output_of(*c, false).empty());
}

TEST_F(OkumaAngle, ShiftAndRotation)
{
    auto shifted = on_line();
    // A shift in Z raises the measuring height and the clearance height together, while X and Y
    // stay as they are.
    EXPECT_TRUE(prepare(*shifted, 0.0, {0, 0, 5}));
    EXPECT_EQ(shifted->x1->value, variant(10.0));
    EXPECT_EQ(shifted->measuring_height->value, variant(5.0));
    EXPECT_EQ(shifted->clearance_height->value, variant(25.0));
    auto moved = on_line();
    EXPECT_TRUE(prepare(*moved, 0.0, {1, 2, 0}));
    EXPECT_EQ(moved->x1->value, variant(11.0));
    EXPECT_EQ(moved->y2->value, variant(52.0));

    auto quarter = on_line();
    // The message counts below are absolute, so the list must start empty: none after the quarter
    // turn, one after the skew.
    win32::clear_message_boxes();
    EXPECT_TRUE(prepare(*quarter, 90.0));
    EXPECT_TRUE(win32::message_boxes().empty());
    // A quarter turn maps (x, y) to (-y, x), so the edge measured along X is now measured along Y.
    // The second point (10, 50) becomes (-50, 10). The coordinates are compared with a tolerance
    // because the sine and cosine of the turn are rounded.
    EXPECT_EQ(quarter->measuring_axis->value, variant(2));
    EXPECT_EQ(quarter->direction->value, variant(-1));
    EXPECT_NEAR(quarter->x2->value.to_double(), -50.0, 1e-9);
    EXPECT_NEAR(quarter->y2->value.to_double(), 10.0, 1e-9);

    // At 30 degrees the edge is parallel to neither axis. The cycle warns once, keeps axis 1 and
    // still turns the points: x1 becomes 10 times the cosine of 30 degrees, about 8.66.
    auto skew = on_line();
    EXPECT_TRUE(prepare(*skew, 30.0));
    EXPECT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(skew->measuring_axis->value, variant(1));
    EXPECT_NEAR(skew->x1->value.to_double(), 10 * std::sqrt(3.0) / 2, 1e-9);
}

}  // namespace okuma_angle_test
