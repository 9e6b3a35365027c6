/*
 * Tests the angle cycle, which touches an edge at two points, from its parameters to the records
 * it writes. A picked line fills the two points, the axis and the height, and edits of those
 * parameters move the line in turn, so cycle and test share one line object. From the parameters
 * the cycle then builds a toolpath, adapts itself to the tool plane and writes the control's
 * calls. Expected positions rest on a stylus radius of 3, which is added to the safety distance to
 * give the stand-off from the edge.
 */
#include "tests/probing/blum/blum_fixture.h"

#include "probing/geometry/line.h"
#include "probing/extensions/blum/cycles/measure_angle.h"

#include <gtest/gtest.h>

namespace blum_test {
namespace {

using probing::third_party::blum::cycles::measure_angle;

// Gives a test its own angle cycle on a Fanuc control. Tests that need geometry call pick; the
// others set the parameters directly.
class BlumAngle : public BlumCycleFixture {
protected:
    void SetUp() override
    {
        BlumCycleFixture::SetUp();
        controller = attach(L"fanuc_blum");
        cycle = working<measure_angle>(controller, L"blum_angle_alignment");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to use a
        // null cycle.
        ASSERT_TRUE(cycle);
    }

    // A picked line from (x1, y1) to (x2, y2) at height z, as the dialog gives it.
    std::shared_ptr<probing::geometry::line> pick(double x1, double y1, double x2, double y2, double z = 0.0)
    {
        auto line = std::make_shared<probing::geometry::line>();
        line->point_1.set_actual({x1, y1, z});
        line->point_2.set_actual({x2, y2, z});
        cycle->set_geometry(line);
        // True marks a first pick, which lets the cycle choose its axis and flip the line; false
        // stands for a later update. The returned line is the one the cycle works on, so tests
        // read flips and moves from it.
        cycle->on_geometry_updated(true);
        return line;
    }

    iso_test::controller_ptr controller;
    std::shared_ptr<measure_angle> cycle;
};

TEST_F(BlumAngle, ParametersFlagsAndNoResults)
{
    EXPECT_EQ(keys_and_help(*cycle),
              (std::vector<std::string>{
                  "x_axis_1st|generic_line_x1_image|generic_point_x1_text",
                  "y_axis_1st|generic_line_y1_image|generic_point_y1_text",
                  "x_axis_2nd|generic_line_x2_image|generic_point_x2_text",
                  "y_axis_2nd|generic_line_y2_image|generic_point_y2_text",
                  "meas_axis_2d|generic_measuring_axis_xy_generic_image|generic_measuring_axis_text",
                  "meas_direction|generic_measuring_direction_generic_image|generic_measuring_direction_text",
                  "meas_height|generic_measuring_height_generic_image|generic_measuring_height_text",
                  "safety_distance|generic_safety_distance_generic_image|generic_safety_distance_text",
                  "clearance_height|generic_clearance_height_generic_image|generic_clearance_height_text",
                  "work_offset|generic_workoffset_generic_image|generic_workoffset_text"}));
    // The named members and the list hold the same objects, so moving an entry in the list breaks
    // these checks as well as the key order above.
    EXPECT_EQ(cycle->x1, cycle->parameters[0]);
    EXPECT_EQ(cycle->work_offset, cycle->parameters[9]);
    EXPECT_TRUE(cycle->safety_distance->enabled);
    EXPECT_FALSE(cycle->safety_distance->optional);
    EXPECT_EQ(cycle->work_offset->options.size(), controller->work_offsets.size());
    EXPECT_EQ(cycle->work_offset->value, controller->default_work_offset);
    EXPECT_EQ(cycle->strategy().first, probing::measure_type::edge_one_axis);
    EXPECT_EQ(cycle->strategy().second, L"edge_one_axis");
    EXPECT_TRUE(cycle->uses_plane);
    EXPECT_TRUE(cycle->output_after_coordinates);
    EXPECT_FALSE(cycle->results_shown);
    EXPECT_FALSE(cycle->validation_shown);
    EXPECT_FALSE(cycle->output_before_tool_change || cycle->output_after_tool_change || cycle->output_after_operation);
    EXPECT_TRUE(cycle->measurement_results.empty());
    EXPECT_EQ(cycle->full_name(), L"Alignment: Angle measurement");
    EXPECT_EQ(cycle->number, 10001);
}

TEST_F(BlumAngle, FirstPickChoosesTheAxisAcrossTheLongerExtentAndFlipsBackwardLines)
{
    // Axis 1 is X and 2 is Y. The line from (0, 0) to (2, 10) extends 10 in Y against 2 in X, so
    // it is measured along X. Equal extents give Y. A line is flipped when it runs backward along
    // its longer extent: (0, 10) to (2, 0) is, while (0, 0) to (10, -2) is not, since its fall is
    // in the shorter one.
    const struct {
        double x1, y1, x2, y2;
        int axis;
        bool flipped;
    } rows[] = {
        {0, 0, 2, 10, 1, false}, {0, 10, 2, 0, 1, true}, {0, 0, 10, 10, 2, false},
        {10, 0, 0, 0, 2, true},  {0, 0, 10, -2, 2, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.x1) + "," + std::to_string(row.y1));
        const auto line = pick(row.x1, row.y1, row.x2, row.y2);
        EXPECT_EQ(cycle->measuring_axis->value, variant(row.axis));
        EXPECT_EQ(line->flipped, row.flipped);
    }

    // Flipping swaps the ends that the parameters see: the line was picked from X 10 to X 0, yet
    // the first point reads 0 and the second 10.
    const auto line = pick(10, 0, 0, 0);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"x_axis_1st"), 0.0);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"x_axis_2nd"), 10.0);
    cycle->on_geometry_updated(false);
    EXPECT_TRUE(line->flipped);
    cycle->on_geometry_updated(true);  // the start now lies left of the end: the flag stays
    EXPECT_TRUE(line->flipped);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"x_axis_1st"), 0.0);

    // A first pick of this line would choose axis 2, as it runs along X, so a value of 1 can
    // survive only if the update leaves the axis alone.
    set_values(*cycle, {{L"meas_axis_2d", 1}});
    cycle->on_geometry_updated(false);  // a later update keeps the user's axis
    EXPECT_EQ(cycle->measuring_axis->value, variant(1));
}

TEST_F(BlumAngle, ParameterEditsMoveTheLineAndGeometryUpdatesKeepTheClearanceDistance)
{
    const auto line = pick(0, 0, 10, 2, 3.0);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"meas_height"), 3.0);
    // Editing one parameter takes two steps here: store the value, then report the input with its
    // number and key. The report is what moves the line.
    set_values(*cycle, {{L"meas_height", 8.0}});
    cycle->on_parameter_input(14, L"meas_height");
    EXPECT_DOUBLE_EQ(line->mid_z(), 8.0);

    set_values(*cycle, {{L"x_axis_1st", -1.0}, {L"y_axis_1st", 1.5}, {L"x_axis_2nd", 12.0}, {L"y_axis_2nd", 4.0},
                        {L"meas_height", 6.0}});
    cycle->on_parameters_updated();
    EXPECT_DOUBLE_EQ(line->start_x(), -1.0);
    EXPECT_DOUBLE_EQ(line->start_y(), 1.5);
    EXPECT_DOUBLE_EQ(line->end_x(), 12.0);
    EXPECT_DOUBLE_EQ(line->end_y(), 4.0);
    EXPECT_DOUBLE_EQ(line->mid_z(), 6.0);
    // The stored X is 5, but the reported input is the work offset, which has no part in the
    // geometry, so the line's start stays at -1.
    set_values(*cycle, {{L"x_axis_1st", 5.0}});
    cycle->on_parameter_input(17, L"work_offset");
    EXPECT_DOUBLE_EQ(line->start_x(), -1.0);

    // The clearance lies 15 above the measuring height. When the line moves to Z 8 the height
    // follows it and the clearance becomes 8 + 15 = 23.
    set_values(*cycle, {{L"meas_height", 5.0}, {L"clearance_height", 20.0}});
    line->set_mid_z(8.0);
    cycle->on_geometry_updated(false);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"meas_height"), 8.0);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"clearance_height"), 23.0);

    cycle->set_geometry(nullptr);
    set_values(*cycle, {{L"meas_height", 1.0}});
    cycle->on_parameters_updated();  // no line: nothing happens
    cycle->on_geometry_updated(true);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"meas_height"), 1.0);
}

TEST_F(BlumAngle, ToolpathIsTheBuildersEdgeWithTheStylusRadiusAdded)
{
    set_values(*cycle, {{L"x_axis_1st", 10.0}, {L"y_axis_1st", 20.0}, {L"x_axis_2nd", 40.0}, {L"y_axis_2nd", 22.0},
                        {L"meas_axis_2d", 2}, {L"meas_direction", 1}, {L"meas_height", -5.0},
                        {L"safety_distance", 2.0}, {L"clearance_height", 20.0}});
    toolpath path = builder();
    ASSERT_TRUE(cycle->on_generate_toolpath(path));
    toolpath expected = builder();
    // The stand-off is 2 + 3 = 5 and the clearance 20 + 3 = 23. Axis value 2 becomes the builder's
    // index 1, and direction 1 becomes true.
    ASSERT_TRUE(expected.measure_edge({10, 20, -5}, {40, 22, -5}, 1, true, 5.0, 23.0, true, false, false));
    expect_same_moves(path, expected);

    // The other parameters keep their values, so just the axis index and the sense change in the
    // expected call.
    set_values(*cycle, {{L"meas_axis_2d", 1}, {L"meas_direction", -1}});
    path = builder();
    ASSERT_TRUE(cycle->on_generate_toolpath(path));
    expected = builder();
    ASSERT_TRUE(expected.measure_edge({10, 20, -5}, {40, 22, -5}, 0, false, 5.0, 23.0, true, false, false));
    expect_same_moves(path, expected);

    // The clearance now equals the measuring height of -5. The cycle refuses and must leave no
    // partial moves in the section.
    set_values(*cycle, {{L"clearance_height", -5.0}});
    path = builder();
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(path.sections.back().entities.empty());
}

TEST_F(BlumAngle, PreparationShiftsRotatesAndWarnsButAlwaysPosts)
{
    set_values(*cycle, {{L"x_axis_1st", 10.0}, {L"y_axis_1st", 0.0}, {L"x_axis_2nd", 20.0}, {L"y_axis_2nd", 0.0},
                        {L"meas_axis_2d", 2}, {L"meas_direction", 1}, {L"meas_height", -5.0},
                        {L"clearance_height", 20.0}});
    // The offset is added to both points, the height and the clearance: X 10 + 1 = 11, Z -5 + 3 =
    // -2, clearance 20 + 3 = 23.
    cycle->tool_plane_offset = {1.0, 2.0, 3.0};
    EXPECT_TRUE(cycle->on_prepare_output());
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"x_axis_1st"), 11.0);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"x_axis_2nd"), 21.0);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"y_axis_2nd"), 2.0);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"meas_height"), -2.0);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"clearance_height"), 23.0);

    // Preparation writes its results back into the parameters, so this turn starts from the
    // shifted point (11, 2) and takes it to (-2, 11). The offset is cleared first, or it would be
    // added a second time.
    cycle->tool_plane_offset = {};
    cycle->tool_plane_rotation = 90.0;
    EXPECT_TRUE(cycle->on_prepare_output());
    EXPECT_NEAR(value_of(*cycle, L"x_axis_1st"), -2.0, 1e-9);
    EXPECT_NEAR(value_of(*cycle, L"y_axis_1st"), 11.0, 1e-9);
    EXPECT_EQ(cycle->measuring_axis->value, variant(1));  // Y+ turned a quarter: X-
    EXPECT_EQ(cycle->measuring_direction->value, variant(-1));
    EXPECT_TRUE(win32::message_boxes().empty());

    // 30 degrees is no whole quarter turn, so the axis cannot follow exactly. The user is told,
    // but the result is still true and output goes on.
    cycle->tool_plane_rotation = 30.0;
    EXPECT_TRUE(cycle->on_prepare_output());
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
    EXPECT_EQ(win32::message_boxes()[0].text, L"Probe cycle movements were modified due to tool plane alignment.");
    EXPECT_EQ(win32::message_boxes()[0].style & MB_ICONERROR, static_cast<UINT>(MB_ICONERROR));

    // The count stays at 1, from the call before, because silent mode suppresses the second box.
    probing_app()->silent = true;
    EXPECT_TRUE(cycle->on_prepare_output());
    probing_app()->silent = false;
    EXPECT_EQ(win32::message_boxes().size(), 1u);
}

TEST_F(BlumAngle, OutputOnFanucAndOkumaWithTheTipReference)
{
    use_probe_lines();
    set_values(*cycle, {{L"x_axis_1st", 10.0}, {L"y_axis_1st", 20.0}, {L"x_axis_2nd", 40.0}, {L"y_axis_2nd", 22.0},
                        {L"meas_axis_2d", 2}, {L"meas_direction", -1}, {L"meas_height", -5.0},
                        {L"safety_distance", 2.0}, {L"clearance_height", 20.0}, {L"work_offset", 1}});
    ASSERT_TRUE(controller->shift_by_stylus_radius);
    ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
    // Measuring toward Y- starts on the plus side: 20 + 5 = 25 and 22 + 5 = 27. The tip reference
    // lowers the height by the radius, -5 - 3 = -8. The two marks stand inside the second call,
    // between its W and M words.
    EXPECT_EQ(records(),
              joined({probe_on(), line({"G65", "P9703", "X10.", "Y25.", "Z20.", "M1."}),
                      line({"G65", "P9703", "Z-8.", "M3."}), line({"G65", "P9700", "A1.", "Y20.", "M3."}),
                      line({"G65", "P9703", "X40.", "Y27.", "M3."}),
                      {seq, str("G65"), str("P9700"), str("A1."), str("Y22."), str("D-360."), str("W54."),
                       record(9500, "output_set_datum_updated", "54"),
                       record(9504, "output_set_work_offset_updated", "1"), str("M3."), eol},
                      line({"G65", "P9703", "Z20.", "M2."}), probe_off()}));

    const auto okuma = attach(L"okuma_blum");
    const auto on_okuma = working<measure_angle>(okuma, L"blum_angle_alignment");
    ASSERT_TRUE(on_okuma);
    // Without the tip reference PZ stays at the entered -5. Measuring toward X+ starts on the
    // minus side: 10 - 5 = 5 and 12 - 5 = 7.
    okuma->shift_by_stylus_radius = false;
    settings().has_probe_on = false;
    settings().has_probe_off = false;
    ASSERT_GE(okuma->work_offsets.size(), 2u);
    // The offset value goes into PW as it is, unlike the W54. above for offset 1, and a single
    // mark follows it.
    const variant offset = okuma->work_offsets[1].value;
    const std::string n = std::to_string(offset.to_int());
    set_values(*on_okuma, {{L"x_axis_1st", 10.0}, {L"y_axis_1st", 20.0}, {L"x_axis_2nd", 12.0}, {L"y_axis_2nd", 60.0},
                           {L"meas_axis_2d", 1}, {L"meas_direction", 1}, {L"meas_height", -5.0},
                           {L"safety_distance", 2.0}, {L"clearance_height", 20.0}, {L"work_offset", offset}});
    restart();
    ASSERT_TRUE(on_okuma->on_output_after_coordinates(writer(), true, true));
    EXPECT_EQ(records(), joined({line({"CALL", "O9703", "PX=5.", "PY=20.", "PZ=20.", "PM=1"}),
                                 line({"CALL", "O9703", "PZ=-5.", "PM=3"}),
                                 line({"CALL", "O9700", "PA=1", "PX=10.", "PM=3"}),
                                 line({"CALL", "O9703", "PX=7.", "PY=60.", "PM=3"}),
                                 {seq, str("CALL"), str("O9700"), str("PA=1"), str("PX=12."), str("PD=-360."),
                                  str("PW=" + n), record(9504, "output_set_work_offset_updated", n), str("PM=3"), eol},
                                 line({"CALL", "O9703", "PZ=20.", "PM=2"})}));
}

}  // namespace
}  // namespace blum_test
