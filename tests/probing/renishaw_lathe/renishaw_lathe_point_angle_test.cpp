/*
 * Checks the cycle that touches one point along an angle in the plane, from its parameters through
 * the drawn path to the posted program lines. Each test first selects a control with on<>(), then
 * builds a cycle for a category and compares exact results. Apart from the parameter test, the
 * cycles come from placed(), which puts the point at (50, 10, -5), so expected coordinates can be
 * worked out by hand.
 */
#include "renishaw_lathe_cycle_fixture.h"

#include "probing/geometry/point.h"
#include "probing/extensions/renishaw_lathe/cycles/point_angle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace renishaw_lathe_point_angle_test {

using namespace renishaw_lathe_test;
using lines = std::vector<std::string>;

// Gives the tests a ready-to-post angle cycle, so that a table row only has to name what differs:
// category, axis, direction and offset.
class RenishawLathePointAngle : public RenishawLatheCycleFixture {
protected:
    // Placed as `place_point` puts it (the touch level -5 + 3), measured along the angle.
    std::shared_ptr<rl::cycles::point_angle> placed(const CycleCategory& category, int axis, int direction,
                                                    double offset)
    {
        // The shared position goes in first and the measuring values after it, so the row's own
        // values are the last ones written. Axis 1 is X and 2 is Y, the direction is 1 or -1, and
        // the offset is in degrees.
        auto cycle = made<rl::cycles::point_angle>(category);
        place_point(*cycle);
        value(*cycle, L"meas_axis_2d", axis);
        value(*cycle, L"meas_direction", direction);
        value(*cycle, L"meas_angle", offset);
        return cycle;
    }
};

TEST_F(RenishawLathePointAngle, ParametersHelpKeysAndAngleSync)
{
    on<probing::cnc_definition::fanuc>();
    const auto cycle = made<rl::cycles::point_angle>(CycleCategory::lathe_inspection(0));
    const key_list keys_of = keys(*cycle);
    // This has to end the test, not just record a failure: the range of ten built next would run
    // past the end of a shorter list. Keys after the tenth are not compared.
    ASSERT_GE(keys_of.size(), 10u);
    EXPECT_EQ(key_list(keys_of.begin(), keys_of.begin() + 10),
              (key_list{L"x_axis_1st", L"y_axis_1st", L"meas_axis_2d", L"meas_direction", L"meas_angle",
                        L"meas_height", L"safety_distance", L"clearance_height", L"overtravel", L"print_data"}));
    EXPECT_EQ(cycle->find_parameter(L"meas_axis_2d")->help_text, L"point_horizontal_meas_axis_text");
    EXPECT_EQ(cycle->find_parameter(L"meas_direction")->help_text, L"point_horizontal_meas_text");
    EXPECT_EQ(made<rl::cycles::point_angle>(CycleCategory::lathe_datum(1))->find_parameter(L"meas_height")->help_text,
              L"point_angle_vertical_z1_image");
    EXPECT_EQ(cycle->display_name(), L"Point At Angle (O9821)");

    auto picked = std::make_shared<probing::geometry::point>();
    cycle->set_geometry(picked);
    // The typed angle must reach the picked point, because the geometry update below reads the
    // point back into the cycle. X then becomes 4 while the angle stays at 30.
    value(*cycle, L"meas_angle", 30.0);
    cycle->on_parameter_input(16, L"meas_angle");
    EXPECT_DOUBLE_EQ(picked->angle, 30.0);
    picked->set_x(4.0);
    cycle->on_geometry_updated(true);
    EXPECT_DOUBLE_EQ(cycle->find_parameter(L"x_axis_1st")->value.to_double(), 4.0);
    EXPECT_DOUBLE_EQ(cycle->find_parameter(L"meas_angle")->value.to_double(), 30.0);
}

TEST_F(RenishawLathePointAngle, ToolpathTouchesAlongTheAngle)
{
    on<probing::cnc_definition::fanuc>();
    const struct {
        int axis, direction;
        double offset;
        double degrees;
    } rows[] = {{2, 1, 0.0, 90.0}, {1, -1, 30.0, 210.0}, {1, 1, 0.0, 0.0}};
    // Second row: X gives 0, the offset 30 and the negative direction 180, together 210. No
    // folding is needed here, since 210 and -150 have the same cosine and sine.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.degrees);
        const auto cycle = placed(CycleCategory::lathe_datum(0), row.axis, row.direction, row.offset);
        heidenhain_test::expect_same_moves(drawn(*cycle).sections.back(),
                                           heidenhain_test::expected_moves([&](toolpath& t) {
                                               const double a = row.degrees * M_PI / 180.0;
                                               utility::vector_3d direction(std::cos(a), std::sin(a), 0);
                                               return t.measure_point({50, 10, -5}, direction, 3, 4);
                                           }));
    }
}

// The measuring angle L: the offset plus the plane rotation, 90 more for Y, 180 more for the
// negative direction, folded into (-180, 180]; the start lies s before the point along L.
TEST_F(RenishawLathePointAngle, MeasuringAngleStartPointAndWords)
{
    on<probing::cnc_definition::fanuc>();
    // Third row: 30 + 90 + 180 = 300, which folds to -60, so the start is X = 50 - 3 * cos(-60) =
    // 48.5 and Y = 10 - 3 * sin(-60) = 12.5981. In the fourth, 180 + 180 = 360 folds to 0, while
    // the second keeps 180 because the range includes it. Orientation 1 writes the height as X,
    // the plane's X as Z and Y with its sign changed, and calls 96xx programs.
    const struct {
        int orientation, axis, direction;
        double offset, rotation;
        lines expected;
    } rows[] = {
        {0, 1, 1, 0, 0, {"N G65 P9810 X47. Y10. Z3. F500.", "N G65 P9810 Z-2. F500.", "N G65 P9821 A0. D3.", "N G65 P9810 Z3. F500."}},
        {0, 1, -1, 0, 0, {"N G65 P9810 X53. Y10. Z3. F500.", "N G65 P9810 Z-2. F500.", "N G65 P9821 A180. D3.", "N G65 P9810 Z3. F500."}},
        {0, 2, -1, 30, 0, {"N G65 P9810 X48.5 Y12.5981 Z3. F500.", "N G65 P9810 Z-2. F500.", "N G65 P9821 A-60. D3.", "N G65 P9810 Z3. F500."}},
        {0, 1, -1, 180, 0, {"N G65 P9810 X47. Y10. Z3. F500.", "N G65 P9810 Z-2. F500.", "N G65 P9821 A0. D3.", "N G65 P9810 Z3. F500."}},
        {1, 1, 1, 0, 0, {"N G65 P9610 X3. Y-10. Z47. F500.", "N G65 P9610 X-2. F500.", "N G65 P9621 A0. D3.", "N G65 P9610 X3. F500."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.axis) + " " + std::to_string(row.direction) + " " + std::to_string(row.offset));
        const auto cycle = placed(CycleCategory::lathe_inspection(row.orientation), row.axis, row.direction, row.offset);
        cycle->tool_plane_rotation = row.rotation;
        EXPECT_EQ(posted(*cycle), row.expected);
    }

    on<probing::cnc_definition::siemens>();
    settings().post.machine_type = L"Y-Axis - HMI";
    restart();
    text_only();
    const auto hmi = placed(CycleCategory::lathe_inspection(0), 1, 1, 0);
    ASSERT_TRUE(hmi->on_output_after_coordinates(writer(), false, false));
    const auto text = text_lines();
    ASSERT_EQ(text.size(), 4u);
    // The HMI form passes values by position, the angle first and the D value second, so the empty
    // places count too. The narrow copy only makes the wide line printable in a failure message.
    EXPECT_TRUE(text[2].ends_with(L" RSP_9821(0.,3.,,,,,,,,,,,,)")) << std::string(text[2].begin(), text[2].end());
}

TEST_F(RenishawLathePointAngle, DatumShiftAlongTheOffsetAngleAndBranchAboveFirst)
{
    on<probing::cnc_definition::fanuc>();
    // The shift follows the axis but not the direction: the first two rows touch X from opposite
    // sides and both expect X10. Using the full measuring angle of 180 would turn the first into
    // X-10.
    const struct {
        int axis, direction;
        const char* shift;
    } rows[] = {{1, -1, "N G91 G10 L2 P2 X10. Y0."}, {1, 1, "N G91 G10 L2 P2 X10. Y0."}, {2, 1, "N G91 G10 L2 P2 X0. Y10."}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shift);
        const auto datum = placed(CycleCategory::lathe_datum(0), row.axis, row.direction, 0.0);
        value(*datum, L"work_offset", 2);
        value(*datum, L"datum_setpoint", 10.0);
        const auto out = posted(*datum);
        ASSERT_EQ(out.size(), 6u);
        EXPECT_EQ(out[4], row.shift);
    }
    // With a setpoint of zero there is nothing to shift, so the output falls from six lines to
    // four although a work offset is still chosen.
    const auto none = placed(CycleCategory::lathe_datum(0), 1, 1, 0.0);
    value(*none, L"work_offset", 2);
    value(*none, L"datum_setpoint", 0.0);
    EXPECT_EQ(posted(*none).size(), 4u);

    for (const int direction : {1, -1}) {
        const auto inspection = placed(CycleCategory::lathe_inspection(0), 1, direction, 0.0);
        value(*inspection, L"tool_tolerance_zone_value", 0.1);
        inspection->validation = iso_test::block_with({{0, 1}});
        inspection->validation.active = true;
        lines tests;
        // Cutting each test before its GOTO keeps jump targets out of the comparison. The upper
        // limit is tested first for both directions, because the deviation is taken along the
        // measuring angle and not along a fixed axis.
        for (const auto& l : posted(*inspection))
            if (l.starts_with("N IF"))
                tests.push_back(l.substr(0, l.find(" GOTO")));
        EXPECT_EQ(tests, (lines{"N IF [#143 GT 0.1]", "N IF [#143 LT -0.1]"})) << direction;
    }
}

}  // namespace renishaw_lathe_point_angle_test
