// G628 Circle Measurement Outside and G629 Circle Measurement Inside.
#include "tests/probing/millplus/millplus_fixture.h"
#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/cnc_definition/millplus/measure_diameter.h"
#include "probing/cycle_json.h"
#include "probing/geometry/circle.h"

#include <json/json.h>

namespace millplus_measure_diameter_test {

using millplus_test::expected_records;
using millplus_test::records;
using millplus_test::value;
using probing::cnc_definition::millplus;
using utility::variant;
using measure_diameter = millplus::cycles::measure_diameter;

// Checks the circle cycle behind G628 and G629, with the outside flag choosing between the two. A
// picked circle fills centre, radius, start and step angle through on_geometry_updated, and edited
// values go back to the circle by on_parameter_input or on_parameters_updated. The same parameters
// then drive four touches on a toolpath and, in the output tests, the written blocks and the
// tolerance branch. A JSON round trip covers the E parameter numbers.
std::shared_ptr<measure_diameter> built_diameter(const CycleCategory& category, bool outside = true)
{
    return millplus_test::built_cycle<measure_diameter>(category, outside);
}

// Takes a diameter, while the cycle works with a radius. Angles are in degrees, and a sweep of 360
// makes a full circle. Only actual values are filled, so edits can be told from the pick.
std::shared_ptr<probing::geometry::circle> picked_circle(utility::vector_3d centre, double diameter, double start,
                                                          double sweep)
{
    auto circle = std::make_shared<probing::geometry::circle>();
    circle->center.set_actual(centre);
    circle->diameter_actual = diameter;
    circle->start_angle_actual = start;
    circle->sweep_angle_actual = sweep;
    return circle;
}

TEST(MillPlusMeasureDiameter, ParametersResultsAndFlagsByCategory)
{
    const millplus_test::parameter_list common = {
        {L"x_axis", L"millplus_generic_starting_point_x"},
        {L"y_axis", L"millplus_generic_starting_point_y"},
        {L"meas_height", L"millplus_generic_starting_point_z"},
        {L"radius", L"millplus_628_629_radius"},
        {L"start_angle", L"millplus_628_629_starting_angle"},
        {L"step_angle", L"millplus_628_629_second_angle"},
        {L"safety_distance", L"millplus_generic_measuring_distance"},
        {L"clearance_height", L"millplus_generic_safety_distance"},
        {L"retract_to_clearance", L"millplus_generic_retract"},
        {L"measuring_feed", L"millplus_generic_feed_rate"},
        {L"probe_overtravel", L"millplus_generic_overtravel"},
        {L"target_setpoint_1", L"millplus_628_629_target_x1"},
        {L"target_setpoint_2", L"millplus_628_629_target_y1"},
        {L"target_setpoint_3", L"millplus_628_629_target_z1"},
        {L"measured_value_1", L"millplus_628_629_measured_position_o1"},
        {L"measured_value_2", L"millplus_628_629_measured_position_o2"},
        {L"measured_value_6", L"millplus_628_629_measured_position_o6"},
        {L"measured_value_7", L"millplus_628_629_measured_position_o7"},
    };
    // Compared by position: setpoints, then actuals, then deviations, each for centre X, centre Y
    // and diameter. The ids do not rise in this order, so the list must not be sorted by id.
    const std::vector<std::tuple<int, std::wstring, std::wstring>> results = {
        {3, L"center_x_setpoint", L"Setpoint: Center X-Axis"},   {6, L"center_y_setpoint", L"Setpoint: Center Y-Axis"},
        {12, L"diameter_setpoint", L"Setpoint: Diameter"},       {4, L"center_x_actual", L"Actual: Center X-Axis"},
        {7, L"center_y_actual", L"Actual: Center Y-Axis"},       {13, L"diameter_actual", L"Actual: Diameter"},
        {5, L"center_x_deviation", L"Deviation: Center X-Axis"}, {8, L"center_y_deviation", L"Deviation: Center Y-Axis"},
        {14, L"diameter_deviation", L"Deviation: Diameter"}};
    for (const auto& row : millplus_test::lists_by_category(common, {}, millplus_test::linear_offset_rows,
                                                            millplus_test::tolerance_rows))
        for (const bool outside : {true, false}) {
            SCOPED_TRACE(row.category.key + (outside ? L" outside" : L" inside"));
            const auto cycle = built_diameter(row.category, outside);
            millplus_test::expect_parameter_list(*cycle, row.parameters);
            EXPECT_EQ(cycle->id, (outside ? L"millplus_diameter_outside_" : L"millplus_diameter_inside_") +
                                     row.category.key);
            EXPECT_EQ(cycle->strategy().second, outside ? L"circle_od" : L"circle_id");
            EXPECT_EQ(cycle->outside(), outside);
            ASSERT_EQ(cycle->measurement_results.size(), results.size());
            for (std::size_t i = 0; i < results.size(); ++i) {
                const auto& result = *cycle->measurement_results[i];
                EXPECT_EQ(result.result_id, std::get<0>(results[i])) << i;
                EXPECT_EQ(result.key, std::get<1>(results[i])) << i;
                EXPECT_EQ(result.label, std::get<2>(results[i])) << i;
                EXPECT_TRUE(result.optional);
                EXPECT_FALSE(result.enabled);
            }
            EXPECT_FALSE(cycle->results_shown);
            EXPECT_EQ(cycle->tool_list_shown, row.inspection());
            EXPECT_EQ(cycle->validation_shown, row.inspection());
            // Variant and category must both survive, as the strategy depends on the first and the
            // parameter list on the second.
            const auto copy = cycle->create_instance();
            EXPECT_EQ(copy->strategy(), cycle->strategy());
            EXPECT_EQ(copy->category.key, row.category.key);
        }
}

TEST(MillPlusMeasureDiameter, APickGivesRadiusStartAndStepAndTheCircleFollowsBack)
{
    const auto cycle = built_diameter(CycleCategory::datum());
    cycle->clearance_height->set_value(20.0);
    // A full circle is cut in four, 360 / 4 = 90, so that the fourth touch does not fall on the
    // first. Going back, a step of 90 has to give 360 again and not three steps, 270.
    const auto full = picked_circle({10, 20, -5}, 40, 30, 360);
    cycle->geometry_ = full;
    cycle->on_geometry_updated(true);
    EXPECT_EQ(value(cycle->x_axis), 10.0);
    EXPECT_EQ(value(cycle->y_axis), 20.0);
    EXPECT_EQ(value(cycle->meas_height), -5.0);
    EXPECT_EQ(value(cycle->clearance_height), 15.0);
    EXPECT_EQ(value(cycle->radius), 20.0);
    EXPECT_EQ(value(cycle->start_angle), 30.0);
    EXPECT_EQ(value(cycle->step_angle), 90.0);
    cycle->on_parameters_updated();
    EXPECT_DOUBLE_EQ(full->sweep_angle(), 360.0);

    // An open arc is cut in three, since four touches span three steps: 180 / 3 = 60, and back
    // again 3 x 60 = 180.
    const auto arc = picked_circle({0, 0, 0}, 40, 0, 180);
    cycle->geometry_ = arc;
    cycle->on_geometry_updated(true);
    EXPECT_EQ(value(cycle->step_angle), 60.0);
    cycle->on_parameters_updated();
    EXPECT_DOUBLE_EQ(arc->sweep_angle(), 180.0);

    // Steps outside 5 to 90 are refused: the step stays.
    for (const double sweep : {300.0, 12.0}) {
        cycle->geometry_ = picked_circle({0, 0, 0}, 40, 0, sweep);
        cycle->on_geometry_updated(true);
        EXPECT_EQ(value(cycle->step_angle), 60.0) << sweep;
    }

    // The loop left another circle in geometry_. The arc must be put back, or the edits below
    // would go to a circle that the checks do not read.
    cycle->geometry_ = arc;
    // The circle reports a diameter, so radius 22 becomes 44 there, while the picked 40 stays
    // untouched.
    cycle->radius->set_value(22.0);
    cycle->on_parameter_input(43, L"radius");
    EXPECT_DOUBLE_EQ(arc->diameter(), 44.0);
    EXPECT_EQ(arc->diameter_actual, 40.0);
    // A row sets one parameter and then reports its id; the report is what carries the value to
    // the arc. The last row turns step 50 into a sweep of 150, three steps again.
    const struct {
        int id;
        probing::cycle::parameter_ptr parameter;
        variant value;
        std::function<double()> read;
        double expected;
    } rows[] = {
        {0, cycle->x_axis, 3.0, [&] { return arc->center_x(); }, 3.0},
        {1, cycle->y_axis, 4.0, [&] { return arc->center_y(); }, 4.0},
        {17, cycle->meas_height, -2.0, [&] { return arc->center_z(); }, -2.0},
        {44, cycle->start_angle, 15.0, [&] { return arc->start_angle(); }, 15.0},
        {45, cycle->step_angle, 50.0, [&] { return arc->sweep_angle(); }, 150.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        row.parameter->set_value(row.value);
        cycle->on_parameter_input(row.id, row.parameter->key);
        EXPECT_DOUBLE_EQ(row.read(), row.expected);
    }

    // Moving the picked circle up by 10 raises both heights.
    const auto moved = picked_circle({10, 20, -5}, 40, 30, 360);
    cycle->geometry_ = moved;
    // Gives the comparison its baseline. The measuring height still holds -2 from the rows above,
    // and this first refresh takes it to -5, so the clearance may be read only afterwards.
    cycle->on_geometry_updated(false);
    const double clearance = value(cycle->clearance_height);
    moved->center.set_actual({10, 20, 5});
    cycle->on_geometry_updated(false);
    EXPECT_EQ(value(cycle->meas_height), 5.0);
    EXPECT_EQ(value(cycle->clearance_height), clearance + 10.0);
}

class MillPlusDiameterTouches : public toolpath_testing::ToolpathFixture {};

TEST_F(MillPlusDiameterTouches, FourTouchesWithCircularTransitionsFromEitherSide)
{
    for (const bool outside : {true, false}) {
        SCOPED_TRACE(outside);
        const auto cycle = built_diameter(CycleCategory::datum(), outside);
        cycle->operation_tool.diameter = 6.0;
        cycle->x_axis->set_value(10.0);
        cycle->y_axis->set_value(20.0);
        cycle->meas_height->set_value(-5.0);
        cycle->clearance_height->set_value(50.0);
        cycle->radius->set_value(25.0);
        // The touch angles are the start plus multiples of the step: 10, 90, 170 and 250. The
        // radius of 25 goes to the builder as diameter 50, and 8.0 is safety distance 5 plus half
        // the tool diameter of 6.
        cycle->start_angle->set_value(10.0);
        cycle->step_angle->set_value(80.0);
        cycle->safety_distance->set_value(5.0);
        // Retract runs opposite to the corner test, so staying down is expected for the inside
        // variant, which explains the !outside beside outside in the expected call.
        cycle->retract_to_clearance->set_value(outside ? 1 : 0);
        path.sections.back().entities.clear();
        EXPECT_TRUE(cycle->on_generate_toolpath(path));
        heidenhain_test::expect_same_moves(moves(), heidenhain_test::expected_moves([&](toolpath& expected) {
                                               return expected.measure_circle({10, 20, -5}, 50.0, {10, 90, 170, 250},
                                                                              8.0, 50.0, !outside, outside, false, true);
                                           }));
        path.sections.back().entities.clear();
        // Equal to the measuring height, so there is no room above the touches. Both variants must
        // refuse with false and an empty path.
        cycle->clearance_height->set_value(-5.0);
        EXPECT_FALSE(cycle->on_generate_toolpath(path));
        EXPECT_TRUE(moves().entities.empty());
    }
}

TEST(MillPlusMeasureDiameter, TheOriginShiftMovesTheCentreBothHeightsAndTheTarget)
{
    const auto cycle = built_diameter(CycleCategory::inspection());
    // Y and the measuring height start at 0, so the shift is also tried on zero values. The radius
    // is a length and has no axis, hence -1.
    millplus_test::expect_origin_shift(*cycle, {{cycle->x_axis, 10, 0},
                                                {cycle->y_axis, 0, 1},
                                                {cycle->meas_height, 0, 2},
                                                {cycle->clearance_height, 50, 2},
                                                {cycle->radius, 12, -1},
                                                {cycle->target_setpoint_1, 4, 0}});
}

TEST(MillPlusMeasureDiameter, TheEParameterNumbersSurviveSavingAndLoading)
{
    const auto cycle = built_diameter(CycleCategory::datum());
    // The two numbers differ from each other, so swapped fields would show after loading.
    cycle->measured_value_6->set_value(16);
    cycle->measured_value_7->set_value(17);
    Json::Value stored;
    probing::write_cycle_json(stored, *cycle);
    // Loading fills an existing cycle, so one of the same category is built first. It is never
    // given these numbers here, so the checks can find them only if they came through the JSON.
    const auto loaded = built_diameter(CycleCategory::datum());
    probing::read_cycle_json(stored, loaded.get());
    EXPECT_EQ(loaded->measured_value_6->value, variant(16));
    EXPECT_EQ(loaded->measured_value_7->value, variant(17));
}

class MillPlusDiameterOutput : public millplus_test::MillPlusFixture {
protected:
    // The worked example: centre (10, 20, -5), clearance 50, safety distance 5, radius 25,
    // start 0, step 90, overtravel 3, O1 11, O2 12, O6 16, feed 250.
    std::shared_ptr<measure_diameter> example(const CycleCategory& category, bool outside)
    {
        const auto cycle = built(std::make_shared<measure_diameter>(category, outside));
        cycle->operation_id_ = 4;
        cycle->x_axis->set_value(10.0);
        cycle->y_axis->set_value(20.0);
        cycle->meas_height->set_value(-5.0);
        cycle->clearance_height->set_value(50.0);
        cycle->safety_distance->set_value(5.0);
        cycle->radius->set_value(25.0);
        cycle->start_angle->set_value(0.0);
        cycle->step_angle->set_value(90.0);
        cycle->measured_value_1->set_value(11);
        cycle->measured_value_2->set_value(12);
        cycle->measured_value_6->set_value(16);
        // The blocks below contain no word with 17, so this value stays out of the written line
        // even when it is set.
        cycle->measured_value_7->set_value(17);
        cycle->measuring_feed->set_value(250.0);
        return cycle;
    }

    static records blocks(const std::string& g_word, const std::string& i5)
    {
        // The first block goes to the centre at clearance height, with no sideways offset as in
        // the corner cycle. R is the radius, C1 is safety distance 5 plus overtravel 3, and L2 is
        // 50 - (-5). Just the G word and I5 vary between the callers.
        return expected_records{}
            .line({"X10.000", "Y20.000", "Z50.000"})
            .line({g_word, "X10.000", "Y20.000", "Z-5.000", "R=25.000", "D1=0.000", "D2=90.000", "C1=8.000",
                   "L2=55.000", "I2=0", "I3=1", i5, "X1=0.000", "Y1=0.000", "Z1=0.000", "O1=11.000", "O2=12.000",
                   "O6=16.000", "F2=250.000000"})
            .line({"G0", "Z50.000"})
            .list;
    }
};

TEST_F(MillPlusDiameterOutput, TheWorkedExampleInBothVariants)
{
    const auto datum = example(CycleCategory::datum(), true);
    open_writer();
    EXPECT_TRUE(datum->on_output_after_coordinates(writer, false, false));
    EXPECT_EQ(written_records(), blocks("G628", "I5=1"));

    SetUp();
    const auto inside = example(CycleCategory::inspection(), false);
    open_writer();
    EXPECT_TRUE(inside->on_output_after_coordinates(writer, false, false));
    EXPECT_EQ(written_records(), blocks("G629", "I5=0"));  // no branch: every action continues
}

TEST_F(MillPlusDiameterOutput, TheBandLiesAboutTheNominalDiameter)
{
    // E[O6] receives the measured diameter, so the limits are 2R + upper and 2R - lower.
    const auto cycle = example(CycleCategory::inspection(), true);
    // Twice this radius is the nominal 20, so the branch tests E6 against 20 + 0.1 and 20 - 0.2.
    // Comparing with the radius would put the band around 10.
    cycle->radius->set_value(10.0);
    cycle->measured_value_6->set_value(6);
    cycle->upper_tolerance->set_value(0.1);
    cycle->lower_tolerance->set_value(0.2);
    // With the default actions, which all continue, no branch would be written, as the inside
    // variant in the test above shows.
    cycle->validation = millplus_test::stop_on_scrap();
    open_writer();
    EXPECT_TRUE(cycle->on_output_after_coordinates(writer, false, false));
    const records written = written_records();
    const records branch = millplus_test::stop_on_scrap_branch("4", "1999000", "E6 > 20.1", "E6 < 19.8");
    ASSERT_GE(written.size(), branch.size());
    // Only the tail is compared: the branch follows the output blocks, and the check after it
    // makes sure that nothing stands between the two.
    EXPECT_EQ(records(written.end() - static_cast<std::ptrdiff_t>(branch.size()), written.end()), branch);
    EXPECT_EQ(written[written.size() - branch.size() - 1], "9204 output_end_line|");
}

}  // namespace millplus_measure_diameter_test
