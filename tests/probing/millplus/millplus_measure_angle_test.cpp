// G620 Angle Measurement.
#include "tests/probing/millplus/millplus_fixture.h"
#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/cnc_definition/millplus/measure_angle.h"
#include "probing/geometry/line.h"

namespace millplus_measure_angle_test {

using millplus_test::expected_records;
using millplus_test::records;
using millplus_test::value;
using probing::cnc_definition::millplus;
using utility::variant;
using measure_angle = millplus::cycles::measure_angle;

// Checks the G620 angle cycle from its parameter list to the records it writes. A picked line
// fills the cycle's parameters through on_geometry_updated; on_parameter_input and
// on_parameters_updated carry edited values back to that line. The toolpath tests compare the
// generated touches with a measure_edge call, and the output tests compare the written records
// with literal words. The order matters throughout: values are set first and the handler is called
// afterwards, since setting a value alone leaves the line as it was.
std::shared_ptr<measure_angle> built_angle(const CycleCategory& category)
{
    return millplus_test::built_cycle<measure_angle>(category);
}

// Only the actual coordinates are set here. Later edits through the cycle change what start_x or
// end_y report but not the actual values, so tests can tell the two apart.
std::shared_ptr<probing::geometry::line> picked_line(utility::vector_3d first, utility::vector_3d second)
{
    auto picked = std::make_shared<probing::geometry::line>();
    picked->point_1.set_actual(first);
    picked->point_2.set_actual(second);
    return picked;
}

// Two names cross over: safety_distance goes with the measuring_distance name, and
// clearance_height goes with the safety_distance name. Pair rows by key, not by similar wording.
const millplus_test::parameter_list common_parameters = {
    {L"x_axis_1st", L"millplus_generic_starting_point_x"},
    {L"y_axis_1st", L"millplus_generic_starting_point_y"},
    {L"x_axis_2nd", L"millplus_generic_point_2_x"},
    {L"y_axis_2nd", L"millplus_generic_point_2_y"},
    {L"meas_height", L"millplus_generic_starting_point_z"},
    {L"meas_axis_2d", L"millplus_generic_measuring_direction_2d"},
    {L"meas_direction", L"millplus_generic_measuring_direction"},
    {L"safety_distance", L"millplus_generic_measuring_distance"},
    {L"clearance_height", L"millplus_generic_safety_distance"},
    {L"probe_overtravel", L"millplus_generic_overtravel"},
    {L"retract_to_clearance", L"millplus_generic_retract"},
    {L"measuring_feed", L"millplus_generic_feed_rate"},
    {L"angle_setpoint", L"millplus_620_target_a1"},
    {L"measured_value_3", L"millplus_621_measured_position_o1"},
};

TEST(MillPlusMeasureAngle, ParametersResultAndFlagsByCategory)
{
    for (const auto& row : millplus_test::lists_by_category(common_parameters, millplus_test::target_offset_rows, {},
                                                            millplus_test::tolerance_rows)) {
        SCOPED_TRACE(row.category.key);
        const auto cycle = built_angle(row.category);
        millplus_test::expect_parameter_list(*cycle, row.parameters);
        EXPECT_EQ(cycle->strategy().first, probing::measure_type::edge_one_axis);
        EXPECT_EQ(cycle->strategy().second, L"edge_one_axis");
        ASSERT_EQ(cycle->measurement_results.size(), 1u);
        const auto& result = *cycle->measurement_results[0];
        EXPECT_EQ(result.result_id, 22);
        EXPECT_EQ(result.key, L"angle_actual");
        EXPECT_EQ(result.label, L"Actual: Angle");
        EXPECT_TRUE(result.optional);
        EXPECT_FALSE(result.enabled);
        EXPECT_TRUE(cycle->uses_plane);
        EXPECT_TRUE(cycle->output_after_coordinates);
        EXPECT_FALSE(cycle->results_shown);
        EXPECT_EQ(cycle->tool_list_shown, row.inspection());
        EXPECT_EQ(cycle->validation_shown, row.inspection());
        // The pointer itself is tested: target_offset is set just for alignment and
        // upper_tolerance just for inspection, so code using either must know the category or it
        // would follow a null pointer.
        EXPECT_EQ(static_cast<bool>(cycle->target_offset), row.category.key == L"alignment");
        EXPECT_EQ(static_cast<bool>(cycle->upper_tolerance), row.inspection());
    }
}

// The flag of on_geometry_updated separates a new pick (true) from a reload (false). A reload
// refreshes coordinates and height but leaves axis and direction as they were.
TEST(MillPlusMeasureAngle, ANewPickChoosesAxisAndDirectionAReloadKeepsThem)
{
    // The touches go across the line. From Y 0 to Y 50 it runs along Y, so the axis is 1 and the
    // direction -1; drawn from 50 down to 0 the direction becomes 1. A line along X gives axis 2,
    // its sign again set by the order of the points.
    const struct {
        utility::vector_3d first, second;
        int axis, direction;
    } rows[] = {
        {{0, 0, -5}, {0, 50, -5}, 1, -1},
        {{0, 50, -5}, {0, 0, -5}, 1, 1},
        {{0, 0, -5}, {50, 0, -5}, 2, -1},
        {{50, 0, -5}, {0, 0, -5}, 2, 1},
        {{0, 0, -5}, {10, 10, -5}, 2, -1},  // equal extents count as running along X
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.second.x() * 100 + row.second.y());
        const auto cycle = built_angle(CycleCategory::alignment());
        // Both heights must be in place before the pick, because the gap between them is what it
        // preserves: the measuring height drops from 0 to -5, so the clearance drops by 5 as well.
        cycle->meas_height->set_value(0.0);
        cycle->clearance_height->set_value(50.0);
        cycle->geometry_ = picked_line(row.first, row.second);
        cycle->on_geometry_updated(true);
        EXPECT_EQ(cycle->meas_axis_2d->value, variant(row.axis));
        EXPECT_EQ(cycle->meas_direction->value, variant(row.direction));
        EXPECT_EQ(value(cycle->x_axis_1st), row.first.x());
        EXPECT_EQ(value(cycle->y_axis_1st), row.first.y());
        EXPECT_EQ(value(cycle->x_axis_2nd), row.second.x());
        EXPECT_EQ(value(cycle->y_axis_2nd), row.second.y());
        EXPECT_EQ(value(cycle->meas_height), -5.0);
        EXPECT_EQ(value(cycle->clearance_height), 45.0);  // kept 50 above
    }

    const auto cycle = built_angle(CycleCategory::inspection());
    const auto line = picked_line({0, 0, 0}, {0, 50, 0});
    cycle->geometry_ = line;
    // A pick of this line would choose axis 1 and direction -1, as in the first row above. The
    // opposite values are set so that a reload which chose again would show.
    cycle->meas_axis_2d->set_value(2);
    cycle->meas_direction->set_value(1);
    // The ends now lie at Z 0 and Z 10; the expected measuring height of 5 is their middle.
    line->point_2.set_actual({0, 60, 10});
    cycle->on_geometry_updated(false);
    EXPECT_EQ(cycle->meas_axis_2d->value, variant(2));
    EXPECT_EQ(cycle->meas_direction->value, variant(1));
    EXPECT_EQ(value(cycle->y_axis_2nd), 60.0);
    EXPECT_EQ(value(cycle->meas_height), 5.0);
}

TEST(MillPlusMeasureAngle, TheLineFollowsUpdatesAndSingleInputs)
{
    const auto cycle = built_angle(CycleCategory::alignment());
    const auto line = picked_line({0, 0, 0}, {0, 30, 0});
    cycle->geometry_ = line;
    cycle->x_axis_1st->set_value(1.0);
    cycle->y_axis_1st->set_value(2.0);
    cycle->x_axis_2nd->set_value(3.0);
    cycle->y_axis_2nd->set_value(4.0);
    cycle->meas_height->set_value(-6.0);
    // Id 18 belongs to a parameter the line does not depend on. The call must not push pending
    // coordinates along: x_axis_1st already holds 1 while the line still starts at 0.
    cycle->on_parameter_input(18, L"safety_distance");
    EXPECT_EQ(line->start_x(), 0.0);
    const struct {
        int id;
        std::function<double()> read;
        double expected;
    } rows[] = {
        {2, [&] { return line->start_x(); }, 1.0}, {3, [&] { return line->start_y(); }, 2.0},
        {5, [&] { return line->end_x(); }, 3.0},   {6, [&] { return line->end_y(); }, 4.0},
        {17, [&] { return line->mid_z(); }, -6.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        cycle->on_parameter_input(row.id, L"");
        EXPECT_DOUBLE_EQ(row.read(), row.expected);
    }
    EXPECT_EQ(line->point_2.actual_y(), 30.0);  // only the relative parts move

    const auto other = built_angle(CycleCategory::alignment());
    const auto second = picked_line({0, 0, 0}, {0, 30, 0});
    other->geometry_ = second;
    other->x_axis_2nd->set_value(7.0);
    other->y_axis_2nd->set_value(25.0);
    other->meas_height->set_value(-1.0);
    // One call without an id hands over the pending values together, moving the second point from
    // (0, 30) to (7, 25) and the height to -1.
    other->on_parameters_updated();
    EXPECT_DOUBLE_EQ(second->end_x(), 7.0);
    EXPECT_DOUBLE_EQ(second->end_y(), 25.0);
    EXPECT_DOUBLE_EQ(second->mid_z(), -1.0);
}

class MillPlusAngleTouches : public toolpath_testing::ToolpathFixture {};

TEST_F(MillPlusAngleTouches, TwoTouchesAlongTheAxisFromTheSafetyDistancePlusTheStylusRadius)
{
    const auto cycle = built_angle(CycleCategory::alignment());
    // The two sizes differ so that the expected 6.5 shows which one counts: safety distance 4 plus
    // corner radius 2.5. Half the diameter would give 7.
    cycle->operation_tool.diameter = 6.0;
    cycle->operation_tool.corner_radius = 2.5;
    cycle->x_axis_1st->set_value(10.0);
    cycle->y_axis_1st->set_value(0.0);
    cycle->x_axis_2nd->set_value(10.0);
    cycle->y_axis_2nd->set_value(40.0);
    cycle->meas_height->set_value(-5.0);
    cycle->clearance_height->set_value(20.0);
    cycle->safety_distance->set_value(4.0);
    // Cycle axes 1 and 2 become builder axes 0 and 1, direction 1 becomes positive, and retract 0
    // becomes keep_down.
    const struct {
        int axis, direction, retract;
        int builder_axis;
        bool positive, keep_down;
    } rows[] = {{1, -1, 1, 0, false, false}, {2, 1, 0, 1, true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.axis);
        // Moves collect in the shared path, so those of the previous row must go before the
        // comparison.
        path.sections.back().entities.clear();
        cycle->meas_axis_2d->set_value(row.axis);
        cycle->meas_direction->set_value(row.direction);
        cycle->retract_to_clearance->set_value(row.retract);
        EXPECT_TRUE(cycle->on_generate_toolpath(path));
        heidenhain_test::expect_same_moves(moves(), heidenhain_test::expected_moves([&](toolpath& expected) {
                                               return expected.measure_edge({10, 0, -5}, {10, 40, -5}, row.builder_axis,
                                                                            row.positive, 6.5, 20.0, row.keep_down,
                                                                            false, false);
                                           }));
    }

    path.sections.back().entities.clear();
    // A clearance equal to the measuring height of -5 leaves no room above the touches. The cycle
    // must answer false and leave the path without a single move.
    cycle->clearance_height->set_value(-5.0);
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(moves().entities.empty());
}

TEST(MillPlusMeasureAngle, TheOriginShiftMovesBothPointsAndBothHeights)
{
    const auto cycle = built_angle(CycleCategory::alignment());
    // A row holds a parameter, a value and the index of the axis it shifts with: 0 for X, 1 for Y,
    // 2 for Z. The setpoint is an angle and has no axis, hence -1.
    millplus_test::expect_origin_shift(*cycle, {{cycle->x_axis_1st, 10, 0},
                                                {cycle->y_axis_1st, 20, 1},
                                                {cycle->x_axis_2nd, 30, 0},
                                                {cycle->y_axis_2nd, 40, 1},
                                                {cycle->meas_height, -5, 2},
                                                {cycle->clearance_height, 50, 2},
                                                {cycle->angle_setpoint, 15, -1}});
}

class MillPlusAngleOutput : public millplus_test::MillPlusFixture {
protected:
    std::shared_ptr<measure_angle> cycle_for(const CycleCategory& category)
    {
        const auto cycle = built(std::make_shared<measure_angle>(category));
        cycle->operation_id_ = 12;
        cycle->x_axis_1st->set_value(10.0);
        cycle->y_axis_1st->set_value(0.0);
        cycle->x_axis_2nd->set_value(10.0);
        cycle->y_axis_2nd->set_value(40.0);
        cycle->meas_height->set_value(-5.0);
        cycle->clearance_height->set_value(20.0);
        cycle->safety_distance->set_value(5.0);
        return cycle;
    }
};

TEST_F(MillPlusAngleOutput, AlignmentStartsBeforeTheFirstPointAndWritesItsTargetOffset)
{
    // X axis, negative: the start lies 5 before X 10; the default target offset 2.
    const auto cycle = cycle_for(CycleCategory::alignment());
    open_writer();
    EXPECT_TRUE(cycle->on_output_after_coordinates(writer, false, false));
    // I1 is axis times direction, 1 times -1. B1 is 0 although the second X is 10, so B1 and B2
    // count from the first point, not from zero or from the start at X 5. L2 is the height
    // difference, 20 - (-5).
    EXPECT_EQ(written_records(),
              expected_records{}
                  .line({"X5.000", "Y0.000", "Z20.000"})
                  .line({"G620", "I1=-1", "X5.000", "Y0.000", "Z-5.000", "B1=0.000", "B2=40.000", "C1=8.000",
                         "L2=25.000", "I3=1", "I5=2", "A1=0.00", "O3=0", "F2=1000."})
                  .line({"Z20.000"})
                  .list);
}

TEST_F(MillPlusAngleOutput, InspectionOnYWithTheBranchOnTheAngle)
{
    const auto cycle = cycle_for(CycleCategory::inspection());
    cycle->meas_axis_2d->set_value(2);
    cycle->meas_direction->set_value(1);
    cycle->retract_to_clearance->set_value(0);
    cycle->measured_value_3->set_value(12);
    // The setpoint keeps its default, so the limits are 0 + 0.5 and 0 - 0.25. The lower tolerance
    // is entered as a positive amount and subtracted.
    cycle->upper_tolerance->set_value(0.5);
    cycle->lower_tolerance->set_value(0.25);
    cycle->measuring_feed->set_value(250.0);
    cycle->validation = millplus_test::stop_on_scrap();
    open_writer();
    EXPECT_TRUE(cycle->on_output_after_coordinates(writer, false, false));
    records expected = expected_records{}
                           .line({"X10.000", "Y5.000", "Z20.000"})
                           .line({"G620", "I1=2", "X10.000", "Y5.000", "Z-5.000", "B1=0.000", "B2=40.000",
                                  "C1=8.000", "L2=25.000", "I3=0", "I5=0", "A1=0.00", "O3=12", "F2=250."})
                           .line({"Z20.000"})
                           .list;
    // The first argument is the operation id, while the E number comes from measured_value_3; both
    // are 12 here. The branch follows the last output block.
    const records branch = millplus_test::stop_on_scrap_branch("12", "1999000", "E12 > 0.5", "E12 < -0.25");
    expected.insert(expected.end(), branch.begin(), branch.end());
    EXPECT_EQ(written_records(), expected);
}

TEST_F(MillPlusAngleOutput, NoBranchWhenAllContinueOrTheBlockIsNotActive)
{
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active);
        // GoogleTest runs SetUp once before the body, so each pass calls it again to reset the
        // fixture before it writes.
        SetUp();
        const auto cycle = cycle_for(CycleCategory::inspection());
        // The active pass keeps the default validation, whose actions all continue. The other asks
        // to stop on scrap but switches the block off, so either reason alone must suppress the
        // branch.
        if (!active) {
            cycle->validation = millplus_test::stop_on_scrap();
            cycle->validation.active = false;
        }
        open_writer();
        cycle->on_output_after_coordinates(writer, false, false);
        const records written = written_records();
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written.back(), "9204 output_end_line|");
        EXPECT_EQ(std::count(written.begin(), written.end(), "8000 validation_start|"), 0);
    }
}

}  // namespace millplus_measure_angle_test
