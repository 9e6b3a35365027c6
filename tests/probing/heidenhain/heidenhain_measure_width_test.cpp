/*
 * Checks the width measuring cycles 425 (slot) and 426 (ridge): their parameter lists, how a
 * picked ridge fills them, how entered values flow back, and which probing moves and result lines
 * come out. Data runs both ways: on_geometry_updated copies the ridge into the parameters, while
 * on_parameter_input and on_parameters_updated carry parameters to the ridge, so a test sets
 * values first and then calls the matching hook. Parameters are addressed by number, such as 311
 * for the width and 272 for the measuring axis, where 1 measures along X and 2 along Y.
 */
#include "tests/probing/heidenhain/heidenhain_measure_fixture.h"

#include "probing/cnc_definition/heidenhain/cycle_tch_probe_425.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_426.h"
#include "probing/geometry/ridge.h"

namespace heidenhain_measure_width_test {

using namespace heidenhain_measure_test;
using probing::cnc_definition::heidenhain;
using utility::variant;

// Wrapping both factory functions gives them one common type, which lets a loop run the same
// checks over {make_425, make_426}. Tests that need a cycle's own members, such as start_x or
// point_1_x, call the heidenhain factory directly instead.
constexpr auto make_425 = &as_maker<&heidenhain::make_cycle_tch_probe_425>;
constexpr auto make_426 = &as_maker<&heidenhain::make_cycle_tch_probe_426>;

probing::geometry::line side(utility::vector_3d a, utility::vector_3d b)
{
    probing::geometry::point first, second;
    first.set_actual(a);
    second.set_actual(b);
    return probing::geometry::line(first, second);
}

// A ridge of the given width about the centre line from `a` to `b` (in the XY plane).
std::shared_ptr<probing::geometry::ridge> picked_ridge(utility::vector_3d a, utility::vector_3d b, double width)
{
    // The length divides below, so `a` and `b` must differ in X or Y. Z plays no part in the
    // direction.
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double length = std::sqrt(dx * dx + dy * dy);
    // Turns the unit direction a quarter turn to the left and scales it to half the width. For a
    // line from (0, -10) to (0, 10) and width 8 this gives (-4, 0, 0), so the sides lie at x = -4
    // and x = 4 with the centre line halfway between.
    const utility::vector_3d across{-dy / length * width / 2, dx / length * width / 2, 0};
    return std::make_shared<probing::geometry::ridge>(side(a + across, b + across), side(a - across, b - across),
                                                      false);
}

// Both cycles must offer the same results in the same order.
const std::vector<int> width_result_ids = {9, 13, 20, 30, 31, 32};

TEST(HeidenhainMeasureWidth, IdentityListsMembersAndResults)
{
    expect_identity({make_425, 425, L"MEASURE INSIDE WIDTH", CycleCategory::inspection().key.c_str(),
                     probing::measure_type::ridge_id, L"ridge_id", 2024, L"generic_425_MEASURE_INSIDE_WIDTH"},
                    14);
    expect_identity({make_426, 426, L"MEASURE RIDGE WIDTH", CycleCategory::inspection().key.c_str(),
                     probing::measure_type::ridge_od, L"ridge_od", 2026, L"generic_426_MEASURE_RIDGE_WIDTH"},
                    14);
    const std::vector<std::pair<int, std::wstring>> list_425 = {
        {328, L"generic_center_x_text"},         {329, L"generic_center_y_text"},
        {310, L"generic_offset_text"},           {272, L"generic_measuring_axis_xy_text"},
        {261, L"generic_measuring_height_text"}, {260, L"generic_clearance_height_text"},
        {311, L"generic_width_text"},            {288, L"generic_maximum_dimension_text"},
        {289, L"generic_minimum_dimension_text"}, {281, L"generic_meas_log_text"},
        {309, L"generic_pmg_stop_text"},         {330, L"generic_tool_number_text"},
        {320, L"generic_safety_distance_text"},  {301, L"generic_setup_clearance_text"}};
    // The cycle can be built with 12 or 14 parameters. The shorter form is the same list without
    // its last two entries, 320 and 301, which is why one table serves both counts. New entries
    // placed before those two would break the 12-parameter form.
    for (const std::uint64_t count : {12u, 14u}) {
        SCOPED_TRACE(count);
        const auto slot = built(heidenhain::make_cycle_tch_probe_425(count, false));
        expect_list(*slot, {list_425.begin(), list_425.begin() + count});
        expect_sections(*slot, true, true);
        EXPECT_EQ(result_ids(*slot), width_result_ids);
        expect_bound(*slot, {{328, slot->start_x}, {329, slot->start_y}, {310, slot->offset}, {311, slot->width},
                             {272, slot->measuring_axis}, {261, slot->measuring_height},
                             {320, slot->setup_clearance}, {260, slot->clearance_height}, {301, slot->rise_between},
                             {289, slot->minimum}, {288, slot->maximum}, {330, slot->tool}});
        // The 12-parameter form leaves this pointer null, so code that reads it has to test it
        // first.
        EXPECT_EQ(static_cast<bool>(slot->rise_between), count == 14);
    }
    // Unlike in cycle 425, parameter 320 sits in the middle of this list, right after the
    // measuring height. The two tables therefore cannot share a common tail.
    const auto ridge = built(heidenhain::make_cycle_tch_probe_426(14, false));
    expect_list(*ridge, {{263, L"generic_point_x1_text"},
                         {264, L"generic_point_y1_text"},
                         {265, L"generic_point_x2_text"},
                         {266, L"generic_point_y2_text"},
                         {272, L"generic_measuring_axis_xy_text"},
                         {261, L"generic_measuring_height_text"},
                         {320, L"generic_safety_distance_text"},
                         {260, L"generic_clearance_height_text"},
                         {311, L"generic_width_text"},
                         {288, L"generic_maximum_dimension_text"},
                         {289, L"generic_minimum_dimension_text"},
                         {281, L"generic_meas_log_text"},
                         {309, L"generic_pmg_stop_text"},
                         {330, L"generic_tool_number_text"}});
    EXPECT_EQ(result_ids(*ridge), width_result_ids);
    expect_bound(*ridge, {{263, ridge->point_1_x}, {264, ridge->point_1_y}, {265, ridge->point_2_x},
                          {266, ridge->point_2_y}, {311, ridge->width}, {272, ridge->measuring_axis},
                          {261, ridge->measuring_height}, {320, ridge->setup_clearance},
                          {260, ridge->clearance_height}, {289, ridge->minimum}, {288, ridge->maximum},
                          {330, ridge->tool}});
}

TEST(HeidenhainMeasureWidth, TheSlotPickFillsTheStartTheWidthAndTheAxisOnce)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_425(14, false));
    // These start values show that the pick moves the clearance height along with the measuring
    // height. The height goes from 0 to -5, and the clearance drops by the same 5, from 50 to 45,
    // keeping the distance between them.
    cycle->measuring_height->set_value(0.0);
    cycle->clearance_height->set_value(50.0);
    cycle->geometry_ = picked_ridge({0, -10, -5}, {0, 10, -5}, 8);
    cycle->on_geometry_updated(true);
    // The centre line runs along Y, so the width is measured along X and the axis becomes 1. Both
    // limits start at the picked width of 8, with no tolerance band added.
    const std::map<int, variant> expected = {{272, variant(1)}, {328, variant(0.0)}, {329, variant(0.0)},
                                             {261, variant(-5.0)}, {260, variant(45.0)}, {311, variant(8.0)},
                                             {288, variant(8.0)}, {289, variant(8.0)}};
    for (const auto& [id, v] : expected)
        EXPECT_EQ(cycle->parameter_value(id), v) << id;
    // With true the pick chose axis 1 from the line's direction. A later update with false must
    // keep the operator's 2, although the ridge still runs along Y.
    cycle->measuring_axis->set_value(2);
    cycle->on_geometry_updated(false);
    EXPECT_EQ(cycle->measuring_axis->value, variant(2));
    EXPECT_EQ(value(cycle->maximum), 8.0);

    // At exactly 45 degrees the line does not run along Y.
    for (const auto& make : {make_425, make_426}) {
        // The shared maker does not go through built(), so the parameters have to be created here
        // before the pick can fill them.
        const auto diagonal = make(14, false);
        diagonal->build_parameters({}, {}, 0);
        diagonal->geometry_ = picked_ridge({0, 0, 0}, {10, 10, 0}, 4);
        diagonal->on_geometry_updated(true);
        EXPECT_EQ(diagonal->parameter_value(272), variant(2)) << diagonal->number;
    }
}

TEST(HeidenhainMeasureWidth, EnteredValuesMoveTheSlotAndTheLimits)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_425(14, false));
    // The limits follow the change in width, not the width itself. Going from 10 to 9.9 is a step
    // of -0.1, so the maximum goes from 10.1 to 10.0. The minimum would go from 0.05 to -0.05, and
    // in that case it keeps its old value instead of being cut to 0.
    cycle->width->set_value(10.0);
    cycle->maximum->set_value(10.1);
    cycle->minimum->set_value(0.05);
    cycle->width->set_value(9.9);
    cycle->on_parameter_input(311, L"");  // no ridge: the limits still move, the minimum not below 0
    EXPECT_DOUBLE_EQ(value(cycle->maximum), 10.0);
    EXPECT_EQ(value(cycle->minimum), 0.05);

    // From here on a ridge is attached, and each single input has to reach it: the start point
    // moves its centre, the measuring height its Z and the width its sides.
    const auto ridge = picked_ridge({0, -10, -5}, {0, 10, -5}, 8);
    cycle->geometry_ = ridge;
    cycle->start_x->set_value(3.0);
    cycle->on_parameter_input(328, L"");
    EXPECT_DOUBLE_EQ(ridge->center_x(), 3.0);
    cycle->start_y->set_value(4.0);
    cycle->on_parameter_input(329, L"");
    EXPECT_DOUBLE_EQ(ridge->center_y(), 4.0);
    cycle->measuring_height->set_value(-9.0);
    cycle->on_parameter_input(261, L"");
    EXPECT_DOUBLE_EQ(ridge->center_z(), -9.0);
    cycle->width->set_value(8.5);
    cycle->on_parameter_input(311, L"");
    EXPECT_DOUBLE_EQ(ridge->width(), 8.5);

    // Two values change before one call, since on_parameters_updated pushes the whole set to the
    // ridge and needs no parameter number.
    cycle->start_x->set_value(0.0);
    cycle->width->set_value(7.0);
    cycle->on_parameters_updated();
    EXPECT_DOUBLE_EQ(ridge->center_x(), 0.0);
    EXPECT_DOUBLE_EQ(ridge->width(), 7.0);
}

TEST(HeidenhainMeasureWidth, TheRidgePickSpreadsThePointsOnThePositiveSide)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_426(14, false));
    // The centre is (5, 7) and the line runs along X, so the points spread along Y by half the
    // width: point 1 at 7 + 5 = 12 and point 2 at 7 - 5 = 2. Both keep the centre's X of 5.
    cycle->geometry_ = picked_ridge({0, 7, 0}, {10, 7, 0}, 10);
    cycle->on_geometry_updated(true);
    const std::map<int, variant> expected = {{272, variant(2)},     {263, variant(5.0)},  {265, variant(5.0)},
                                             {264, variant(12.0)}, {266, variant(2.0)}, {311, variant(10.0)}};
    for (const auto& [id, v] : expected)
        EXPECT_EQ(cycle->parameter_value(id), v) << id;
}

TEST(HeidenhainMeasureWidth, AnEnteredWidthReSpreadsThePointsUntilTheNextPick)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_426(14, false));
    const auto ridge = picked_ridge({5, -10, 0}, {5, 10, 0}, 10);
    cycle->geometry_ = ridge;
    cycle->on_geometry_updated(true);
    ASSERT_EQ(cycle->measuring_axis->value, variant(1));
    cycle->point_1_x->set_value(10.0);
    cycle->point_2_x->set_value(0.0);
    // The pair keeps its middle and takes half the new width to each side: 5 - 6 = -1 and 5 + 6 =
    // 11. An entered width puts point 1 on the negative side, even though it stood on the positive
    // side before. The maximum follows the step from 10 to 12.
    cycle->width->set_value(12.0);
    cycle->on_parameter_input(311, L"");
    EXPECT_EQ(value(cycle->point_1_x), -1.0);
    EXPECT_EQ(value(cycle->point_2_x), 11.0);
    EXPECT_DOUBLE_EQ(ridge->width(), 12.0);
    EXPECT_DOUBLE_EQ(value(cycle->maximum), 12.0);
    // Refreshing from the ridge applies the pick's own order again, so the two points swap sides
    // while the width stays 12.
    cycle->on_geometry_updated(false);
    EXPECT_EQ(value(cycle->point_1_x), 11.0);
    EXPECT_EQ(value(cycle->point_2_x), -1.0);

    // Along Y, and without a ridge.
    const auto bare = built(heidenhain::make_cycle_tch_probe_426(14, false));
    // No pick has set the axis here, so it is entered by hand. The middle comes from the points
    // themselves: (4 + 0) / 2 = 2, and half of 6 to each side gives -1 and 5.
    bare->measuring_axis->set_value(2);
    bare->point_1_y->set_value(4.0);
    bare->point_2_y->set_value(0.0);
    bare->width->set_value(6.0);
    bare->on_parameter_input(311, L"");
    EXPECT_EQ(value(bare->point_1_y), -1.0);
    EXPECT_EQ(value(bare->point_2_y), 5.0);

    // A point typed along the measuring axis moves the ridge's middle and sets the width to the
    // pair's distance (the limits follow), so that an update spreads the pair back where it was
    // typed; across the axis it moves the middle only.
    cycle->point_1_x->set_value(20.0);
    // The middle becomes (20 + 10) / 2 = 15 and the distance 10. The width thus drops from 12 to
    // 10 and takes the maximum down by 2. Point 1 is the larger value, which matches the pick's
    // order, so the refresh returns both points unchanged.
    cycle->point_2_x->set_value(10.0);
    cycle->on_parameter_input(263, L"");
    EXPECT_DOUBLE_EQ(ridge->center_x(), 15.0);
    EXPECT_DOUBLE_EQ(ridge->width(), 10.0);
    EXPECT_EQ(value(cycle->width), 10.0);
    EXPECT_DOUBLE_EQ(value(cycle->maximum), 10.0);
    cycle->on_geometry_updated(false);
    EXPECT_EQ(value(cycle->point_1_x), 20.0);
    EXPECT_EQ(value(cycle->point_2_x), 10.0);
    // Y lies across measuring axis 1. The middle moves to (2 + 4) / 2 = 3, but the distance of 2
    // between the points must not replace the width of 10.
    cycle->point_1_y->set_value(2.0);
    cycle->point_2_y->set_value(4.0);
    cycle->on_parameter_input(264, L"");
    EXPECT_DOUBLE_EQ(ridge->center_y(), 3.0);
    EXPECT_DOUBLE_EQ(ridge->width(), 10.0);
    // Pushing all parameters again must change nothing, which shows that the points and the width
    // agree with the ridge.
    cycle->on_parameters_updated();
    EXPECT_DOUBLE_EQ(ridge->center_y(), 3.0);
    EXPECT_DOUBLE_EQ(ridge->width(), 10.0);
}

class HeidenhainMeasureWidthTouches : public DatumTouches {};

TEST_F(HeidenhainMeasureWidthTouches, TheSlotStartsHalfTheOffsetAcrossTheAxis)
{
    // The start is (10, 20, -5) with an offset of 4, and half of it is added across the measuring
    // axis: y = 22 for axis 1, x = 12 for axis 2. The distance is the set-up clearance 2 plus the
    // corner radius 3. With 12 parameters only the radius counts, giving 3, and the probe stays
    // down as it does when parameter 301 is 0.
    const struct {
        std::uint64_t count;
        int axis, rise;
        utility::vector_3d start;
        double angle, distance;
        bool keep_down;
    } rows[] = {
        {14, 1, 1, {10, 22, -5}, 0, 5, false},
        {14, 2, 0, {12, 20, -5}, 90, 5, true},
        {12, 1, 1, {10, 22, -5}, 0, 3, true},
    };
    for (const auto& row : rows) {
        // Joins count and axis into one number, such as 142 for 14 parameters and axis 2, so that
        // a failure names its row.
        SCOPED_TRACE(row.count * 10 + row.axis);
        const auto cycle = built(heidenhain::make_cycle_tch_probe_425(row.count, false));
        set(*cycle, 328, 10.0);
        set(*cycle, 329, 20.0);
        set(*cycle, 310, 4.0);
        set(*cycle, 272, row.axis);
        set(*cycle, 261, -5.0);
        set(*cycle, 260, 30.0);
        set(*cycle, 311, 16.0);
        set(*cycle, 320, 2.0);
        set(*cycle, 301, row.rise);
        cycle->operation_tool.corner_radius = 3.0;
        // The path is shared by the rows, so moves left from the previous one would spoil the
        // comparison.
        clear();
        ASSERT_TRUE(cycle->on_generate_toolpath(path));
        expect_moves_of([&](toolpath& reference) {
            return reference.measure_ridge(row.start, row.angle, 16, 4, row.distance, 30, row.keep_down, false, false);
        });
    }
}

TEST_F(HeidenhainMeasureWidthTouches, TheRidgeIsTouchedFromOutsideAboutThePairsMiddle)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_426(14, false));
    set(*cycle, 263, 6.0);
    set(*cycle, 264, 3.0);
    set(*cycle, 265, -6.0);
    set(*cycle, 266, 1.0);
    set(*cycle, 272, 1);
    set(*cycle, 261, 0.0);
    set(*cycle, 260, 20.0);
    set(*cycle, 311, 12.0);
    set(*cycle, 320, 1.0);
    // The points (6, 3) and (-6, 1) have their middle at (0, 2). Measuring along X, they lie 3 - 1
    // = 2 apart across the axis, which becomes the offset, and the distance is clearance 1 plus
    // radius 2.
    cycle->operation_tool.corner_radius = 2.0;
    ASSERT_TRUE(cycle->on_generate_toolpath(path));
    expect_moves_of(
        [&](toolpath& reference) { return reference.measure_ridge({0, 2, 0}, 0, 12, 2, 3, 20, false, true, false); });

    set(*cycle, 272, 2);
    // Along Y the same points are 6 - (-6) = 12 apart across the axis, so the offset grows to 12.
    // The width still comes from parameter 311 and not from the points.
    clear();
    ASSERT_TRUE(cycle->on_generate_toolpath(path));
    expect_moves_of(
        [&](toolpath& reference) { return reference.measure_ridge({0, 2, 0}, 90, 12, 12, 3, 20, false, true, false); });

    for (const auto& make : {make_425, make_426}) {
        // A clearance height equal to the measuring height is already refused. Generation then
        // returns false and leaves no partial moves in the path.
        const auto low = make(14, false);
        low->build_parameters({}, {}, 0);
        set(*low, 311, 12.0);
        set(*low, 261, 5.0);
        set(*low, 260, 5.0);
        clear();
        EXPECT_FALSE(low->on_generate_toolpath(path));
        EXPECT_TRUE(moves().entities.empty());
    }
}

TEST(HeidenhainMeasureWidth, TheShiftMovesPositionsAndHeightsOnly)
{
    const auto slot = built(heidenhain::make_cycle_tch_probe_425(14, false));
    // Each pair names a parameter and the coordinate of the shift it follows: 0 for X, 1 for Y, 2
    // for Z. Widths, limits, the offset and the set-up clearance are lengths, so they must stay
    // out of this list.
    expect_shift(*slot, {{328, 0}, {329, 1}, {261, 2}, {260, 2}});
    const auto ridge = built(heidenhain::make_cycle_tch_probe_426(14, false));
    expect_shift(*ridge, {{263, 0}, {264, 1}, {265, 0}, {266, 1}, {261, 2}, {260, 2}});
}

class HeidenhainMeasureWidthOutput : public MeasureOutput {};

TEST_F(HeidenhainMeasureWidthOutput, EveryResultGetsItsTextAndEnabledOnesWriteInListOrder)
{
    for (const auto& make : {make_425, make_426}) {
        // Runs the fixture's set-up again so that the second cycle does not start with the first
        // one's output.
        SetUp();
        const auto cycle = make(14, false);
        SCOPED_TRACE(cycle->number);
        // The results are enabled with the deviation first, yet the centre is written first. The
        // order comes from the cycle's result list and not from the order of enabling.
        EXPECT_EQ(result_lines(*cycle, {L"width_deviation", L"center_actual"}),
                  (std::vector<std::string>{"Q101,=,Q157,; Actual: Center", "Q100,=,Q166,; Deviation: Width"}));
        EXPECT_EQ(result_outputs(*cycle), (std::vector<std::wstring>{L"Q157", L"Q156", L"Q166", L"Q180", L"Q181",
                                                                     L"Q182", L"ERROR"}));
    }
}

}  // namespace heidenhain_measure_width_test
