// G621 Position measurement.
#include "tests/probing/millplus/millplus_fixture.h"
#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/cnc_definition/millplus/measure_point.h"
#include "probing/geometry/line.h"
#include "probing/geometry/point.h"

namespace millplus_measure_point_test {

using millplus_test::expected_records;
using millplus_test::records;
using millplus_test::value;
using probing::cnc_definition::millplus;
using utility::variant;
using measure_point = millplus::cycles::measure_point;

std::shared_ptr<measure_point> built_point(const CycleCategory& category)
{
    return millplus_test::built_cycle<measure_point>(category);
}

TEST(MillPlusMeasurePoint, ParametersAndFlagsByCategory)
{
    const millplus_test::parameter_list common = {
        {L"x_axis_1st", L"millplus_generic_starting_point_x"},
        {L"y_axis_1st", L"millplus_generic_starting_point_y"},
        {L"meas_height", L"millplus_generic_starting_point_z"},
        {L"meas_axis_3d", L"millplus_generic_measuring_direction_3d"},
        {L"meas_direction", L"millplus_generic_measuring_direction"},
        {L"safety_distance", L"millplus_generic_measuring_distance"},
        {L"clearance_height", L"millplus_generic_safety_distance"},
        {L"probe_overtravel", L"millplus_generic_overtravel"},
        {L"measuring_feed", L"millplus_generic_feed_rate"},
        {L"target_setpoint", L"millplus_621_target_b1"},
        {L"measured_value_1", L"millplus_621_measured_position_o1"},
    };
    // The target offset list stays empty and linear_offset_rows is passed in the place after it,
    // as for the four hole cycle.
    for (const auto& row : millplus_test::lists_by_category(common, {}, millplus_test::linear_offset_rows,
                                                            millplus_test::tolerance_rows)) {
        SCOPED_TRACE(row.category.key);
        const auto cycle = built_point(row.category);
        millplus_test::expect_parameter_list(*cycle, row.parameters);
        // The id is built from the category key, so renaming a key changes the id of the cycle as
        // well.
        EXPECT_EQ(cycle->id, L"millplus_point_" + row.category.key);
        EXPECT_EQ(cycle->strategy().first, probing::measure_type::point_one_axis);
        EXPECT_TRUE(cycle->measurement_results.empty());
        EXPECT_TRUE(cycle->uses_plane);
        EXPECT_TRUE(cycle->output_after_coordinates);
        EXPECT_EQ(cycle->tool_list_shown, row.inspection());
        EXPECT_EQ(cycle->validation_shown, row.inspection());
    }
}

TEST(MillPlusMeasurePoint, ThePointFillsThePositionAndMovesWithTheParameters)
{
    const auto cycle = built_point(CycleCategory::datum());
    auto point = std::make_shared<probing::geometry::point>();
    point->set_actual({10, 20, -5});
    cycle->geometry_ = point;
    // Set before the pick on purpose of the sum below: loading a point at depth -5 turns 30 into
    // 30 + (-5) = 25, so the clearance keeps its distance from the point.
    cycle->clearance_height->set_value(30.0);
    cycle->on_geometry_updated(true);
    EXPECT_EQ(value(cycle->x_axis_1st), 10.0);
    EXPECT_EQ(value(cycle->y_axis_1st), 20.0);
    EXPECT_EQ(value(cycle->meas_height), -5.0);
    EXPECT_EQ(value(cycle->clearance_height), 25.0);

    // Moving the picked point up by 10 raises both heights by 10.
    point->set_actual({10, 20, 5});
    cycle->on_geometry_updated(false);
    EXPECT_EQ(value(cycle->meas_height), 5.0);
    EXPECT_EQ(value(cycle->clearance_height), 35.0);

    cycle->x_axis_1st->set_value(11.0);
    cycle->y_axis_1st->set_value(21.0);
    cycle->meas_height->set_value(4.0);
    // The x, y and height parameters have all changed by now, but a notice for the clearance
    // height writes nothing to the point, so x is still 10. The clearance has no counterpart in
    // the picked geometry.
    cycle->on_parameter_input(19, L"clearance_height");
    EXPECT_EQ(point->x(), 10.0);
    // Writes back x alone; y stays at 20 until its own notice. Once the height has been sent too,
    // z is 4 while actual_z() keeps the picked 5.
    cycle->on_parameter_input(2, L"x_axis_1st");
    EXPECT_EQ(point->x(), 11.0);
    EXPECT_EQ(point->y(), 20.0);
    cycle->on_parameter_input(3, L"y_axis_1st");
    cycle->on_parameter_input(17, L"meas_height");
    EXPECT_EQ(point->y(), 21.0);
    EXPECT_EQ(point->z(), 4.0);
    EXPECT_EQ(point->actual_z(), 5.0);

    cycle->x_axis_1st->set_value(-3.0);
    cycle->meas_height->set_value(-8.0);
    // Sends the edits without naming a parameter, so x and z change in one call.
    cycle->on_parameters_updated();
    EXPECT_EQ(point->x(), -3.0);
    EXPECT_EQ(point->z(), -8.0);

    // Another geometry leaves both sides alone.
    cycle->geometry_ = std::make_shared<probing::geometry::line>();
    cycle->on_geometry_updated(true);
    EXPECT_EQ(value(cycle->x_axis_1st), -3.0);
}

class MillPlusPointTouch : public toolpath_testing::ToolpathFixture {};

TEST_F(MillPlusPointTouch, OneTouchAlongTheSignedAxis)
{
    const auto cycle = built_point(CycleCategory::datum());
    cycle->operation_tool.diameter = 6.0;
    cycle->x_axis_1st->set_value(10.0);
    cycle->y_axis_1st->set_value(20.0);
    cycle->meas_height->set_value(-5.0);
    cycle->clearance_height->set_value(50.0);
    cycle->safety_distance->set_value(5.0);
    // Axis 1, 2 or 3 selects X, Y or Z and the direction gives the sign, so 2 with -1 must touch
    // along (0, -1, 0). The rows cover all six combinations.
    const struct {
        int axis, direction;
        utility::vector_3d expected;
    } rows[] = {{1, -1, {-1, 0, 0}}, {1, 1, {1, 0, 0}}, {2, 1, {0, 1, 0}},
                {2, -1, {0, -1, 0}}, {3, 1, {0, 0, 1}}, {3, -1, {0, 0, -1}}};
    for (const auto& row : rows) {
        // Folds axis and direction into one number for the failure message. The six results
        // differ: 1 with -1 gives 9, 1 with 1 gives 11, and 2 with -1 gives 19.
        SCOPED_TRACE(row.axis * 10 + row.direction);
        path.sections.back().entities.clear();
        cycle->meas_axis_3d->set_value(row.axis);
        cycle->meas_direction->set_value(row.direction);
        EXPECT_TRUE(cycle->on_generate_toolpath(path));
        heidenhain_test::expect_same_moves(moves(), heidenhain_test::expected_moves([&](toolpath& expected) {
                                               utility::vector_3d direction = row.expected;
                                               return expected.measure_point({10, 20, -5}, direction, 8.0, 50.0);
                                           }));
    }
    path.sections.back().entities.clear();
    // The clearance now equals the measuring height of -5, which leaves no room for an approach.
    // The cycle must report false and add no moves.
    cycle->clearance_height->set_value(-5.0);
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(moves().entities.empty());
}

// An inspection's target moves with the point; a datum's is the value its zero gives the point
// and stays as typed.
TEST(MillPlusMeasurePoint, TheOriginShiftMovesThePointBothHeightsAndAnInspectionsTarget)
{
    for (const bool inspection : {false, true}) {
        SCOPED_TRACE(inspection ? "inspection" : "datum");
        const auto cycle = built_point(inspection ? CycleCategory::inspection() : CycleCategory::datum());
        // No measuring axis has been chosen yet, and the target of an inspection follows Z, index
        // 2. The target of a datum carries -1 and must not move.
        millplus_test::expect_origin_shift(*cycle, {{cycle->x_axis_1st, 10, 0},
                                                    {cycle->y_axis_1st, 0, 1},
                                                    {cycle->meas_height, 0, 2},
                                                    {cycle->clearance_height, 50, 2},
                                                    {cycle->target_setpoint, 4, inspection ? 2 : -1}});
        // The target lies on the measuring axis.
        cycle->meas_axis_3d->set_value(1);
        // Repeats the check on the same cycle after the axis became X. The inspection target now
        // follows index 0, so the axis is looked up when the shift happens and not fixed when the
        // cycle is built.
        millplus_test::expect_origin_shift(*cycle,
                                           {{cycle->x_axis_1st, 10, 0}, {cycle->target_setpoint, 4, inspection ? 0 : -1}});
    }
}

class MillPlusPointOutput : public millplus_test::MillPlusFixture {
protected:
    // The worked example: X axis negative at (10, 20, -5), clearance 50, safety distance 5,
    // overtravel 2, target 10, feed 250.
    std::shared_ptr<measure_point> example(const CycleCategory& category)
    {
        const auto cycle = built(std::make_shared<measure_point>(category));
        // The operation id comes back as the "7" passed to stop_on_scrap_branch in the inspection
        // test, so both have to change together.
        cycle->operation_id_ = 7;
        cycle->meas_axis_3d->set_value(1);
        cycle->meas_direction->set_value(-1);
        cycle->x_axis_1st->set_value(10.0);
        cycle->y_axis_1st->set_value(20.0);
        cycle->meas_height->set_value(-5.0);
        cycle->clearance_height->set_value(50.0);
        cycle->safety_distance->set_value(5.0);
        cycle->probe_overtravel->set_value(2.0);
        cycle->target_setpoint->set_value(10.0);
        cycle->measuring_feed->set_value(250.0);
        return cycle;
    }
};

TEST_F(MillPlusPointOutput, TheWorkedExampleWithProbeOnAndOffLines)
{
    ProbingAppSettings& settings = probing_app()->settings;
    // The flag and the list of lines are set for probe on and again for probe off. M27 must come
    // before the first positioning move and M28 after the retract, each between its own pair of
    // code records.
    settings.has_probe_on = true;
    settings.probe_on = {L"M27"};
    settings.has_probe_off = true;
    settings.probe_off = {L"M28"};
    const auto cycle = example(CycleCategory::datum());
    open_writer();
    EXPECT_TRUE(cycle->on_output_after_coordinates(writer, false, false));
    // I1 is the axis times the direction, 1 * -1 = -1. The start lies the safety distance from the
    // point, 10 - 5 = 5 in X. C1 adds the overtravel to the safety distance, 5 + 2 = 7, and L2 is
    // 50 - (-5) = 55.
    EXPECT_EQ(written_records(),
              expected_records{}
                  .code("9750 unknown")
                  .line({"M27"})
                  .code("9751 unknown")
                  .line({"X5.000", "Y20.000", "Z50.000"})
                  .line({"G621", "I1=-1", "X=5.000", "Y=20.000", "Z=-5.000", "C1=7.000", "L2=55.000", "B1=10.000",
                         "O1=0.000", "I5=1", "F2=250.000000"})
                  .line({"G0", "Z50.000"})
                  .code("9752 unknown")
                  .line({"M28"})
                  .code("9753 unknown")
                  .list);
}

TEST_F(MillPlusPointOutput, TheStartBySignedAxisOppositeOnZ)
{
    const struct {
        int axis, direction;
        std::string i1, x, y, z;
    } rows[] = {
        {3, 1, "I1=3", "X=10.000", "Y=20.000", "Z=-10.000"},
        {3, -1, "I1=-3", "X=10.000", "Y=20.000", "Z=0.000"},
        {2, 1, "I1=2", "X=10.000", "Y=25.000", "Z=-5.000"},
        {1, 1, "I1=1", "X=15.000", "Y=20.000", "Z=-5.000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.i1);
        SetUp();
        const auto cycle = example(CycleCategory::alignment());
        cycle->meas_axis_3d->set_value(row.axis);
        cycle->meas_direction->set_value(row.direction);
        open_writer();
        cycle->on_output_after_coordinates(writer, false, false);
        // Drops the two characters "X=" or "Y=", because the positioning block writes the same
        // coordinates without the equals sign. Its Z is the clearance height and not the start
        // height of the row.
        const std::string x = row.x.substr(2), y = row.y.substr(2);
        EXPECT_EQ(written_records(), expected_records{}
                                         .line({"X" + x, "Y" + y, "Z50.000"})
                                         .line({"G621", row.i1, row.x, row.y, row.z, "C1=7.000", "L2=55.000",
                                                "B1=10.000", "O1=0.000", "I5=0", "F2=250.000000"})
                                         .line({"G0", "Z50.000"})
                                         .list);
    }
}

TEST_F(MillPlusPointOutput, InspectionBranchesAboutTheTarget)
{
    const auto cycle = example(CycleCategory::inspection());
    cycle->measured_value_1->set_value(10);
    cycle->upper_tolerance->set_value(0.1);
    cycle->lower_tolerance->set_value(0.2);
    cycle->validation = millplus_test::stop_on_scrap();
    // A clearance at the measuring height builds no toolpath but posts the same blocks.
    cycle->clearance_height->set_value(-5.0);
    open_writer();
    EXPECT_TRUE(cycle->on_output_after_coordinates(writer, false, false));
    // With the clearance at the measuring height, L2 comes to -5 - (-5) = 0 and both the approach
    // and the retract stay at Z-5.000.
    records expected = expected_records{}
                           .line({"X5.000", "Y20.000", "Z-5.000"})
                           .line({"G621", "I1=-1", "X=5.000", "Y=20.000", "Z=-5.000", "C1=7.000", "L2=0.000",
                                  "B1=10.000", "O1=10.000", "I5=0", "F2=250.000000"})
                           .line({"G0", "Z-5.000"})
                           .list;
    // The target 10 gives the limits 10 + 0.1 = 10.1 and 10 - 0.2 = 9.8. The E10 is the output
    // number posted as O1=10.000, not the target, which happens to have the same value.
    const records branch = millplus_test::stop_on_scrap_branch("7", "1999000", "E10 > 10.1", "E10 < 9.8");
    expected.insert(expected.end(), branch.begin(), branch.end());
    EXPECT_EQ(written_records(), expected);

    SetUp();
    const auto unticked = example(CycleCategory::inspection());
    unticked->validation = millplus_test::stop_on_scrap();
    // The validation keeps its settings but is switched off, so no branch may follow the retract.
    // Looking at the last record is enough for that: it must be the end of an ordinary line.
    unticked->validation.active = false;
    open_writer();
    unticked->on_output_after_coordinates(writer, false, false);
    EXPECT_EQ(written_records().back(), "9204 output_end_line|");
}

}  // namespace millplus_measure_point_test
