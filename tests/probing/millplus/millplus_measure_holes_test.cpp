// G633 Angle Measurement Two Holes and G634 Measurement Center 4 Holes.
#include "tests/probing/millplus/millplus_fixture.h"
#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/cnc_definition/millplus/measure_center_4_holes.h"
#include "probing/cnc_definition/millplus/measure_two_holes.h"
#include "probing/geometry/circle_centers_intersection.h"
#include "probing/geometry/circle_pair.h"

namespace millplus_measure_holes_test {

using millplus_test::expected_records;
using millplus_test::records;
using millplus_test::value;
using probing::cnc_definition::millplus;
using utility::variant;
using utility::vector_3d;
using measure_two_holes = millplus::cycles::measure_two_holes;
using measure_center_4_holes = millplus::cycles::measure_center_4_holes;

// Sets the actual centre and the actual diameter, which is all the cycles under test need from a
// pick. Edits made through a cycle later show in center.x(), y() and z(), while the actual values
// keep the pick: after a depth is edited to -9, actual_z() still reads -5.
void pick(probing::geometry::circle& circle, vector_3d centre, double diameter)
{
    circle.center.set_actual(centre);
    circle.diameter_actual = diameter;
}

// The diameters differ, so a toolpath that mixed up the two circles would not match. The 10 is the
// one that tells a picked width from the fallback width, because a stylus of diameter 6 also falls
// back to 12.
std::shared_ptr<probing::geometry::circle_pair> picked_pair(vector_3d first, vector_3d second)
{
    auto pair = std::make_shared<probing::geometry::circle_pair>();
    pick(pair->circle_1, first, 10);
    pick(pair->circle_2, second, 12);
    return pair;
}

// Precondition: centres holds at least four entries, since the loop indexes 0 to 3. Entry 0 goes
// to circle_1 and so on, with diameters 8, 9, 10 and 11, so the toolpath test can tell each hole
// by its width as well as by its place.
std::shared_ptr<probing::geometry::circle_centers_intersection> picked_pattern(const std::vector<vector_3d>& centres)
{
    auto pattern = std::make_shared<probing::geometry::circle_centers_intersection>();
    // The order of this array decides which centre lands in which circle. The pointers refer into
    // the object that pattern owns, so they stay valid for the whole loop.
    probing::geometry::circle* circles[] = {&pattern->circle_1, &pattern->circle_2, &pattern->circle_3,
                                            &pattern->circle_4};
    for (std::size_t i = 0; i < 4; ++i)
        pick(*circles[i], centres[i], 8.0 + static_cast<double>(i));
    return pattern;
}

// Both hole cycles begin with these six rows. They are kept apart from the rest so that each test
// can extend them with its own rows through with().
const millplus_test::parameter_list first_two_centres = {
    {L"x_axis_1st", L"millplus_generic_starting_point_x"}, {L"y_axis_1st", L"millplus_generic_starting_point_y"},
    {L"z_axis_1st", L"millplus_generic_starting_point_z"}, {L"x_axis_2nd", L"millplus_generic_point_2_x"},
    {L"y_axis_2nd", L"millplus_generic_point_2_y"},        {L"z_axis_2nd", L"millplus_generic_point_2_z"},
};

// Takes list by value, so the rows are appended to a copy and the shared constant
// first_two_centres stays as it is for the next test. The rows of more follow those of list in
// their given order.
millplus_test::parameter_list with(millplus_test::parameter_list list,
                                                        const millplus_test::parameter_list& more)
{
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

TEST(MillPlusMeasureTwoHoles, ParametersAndFlagsByCategory)
{
    const auto common = with(first_two_centres, {{L"safety_distance", L"millplus_generic_measuring_distance"},
                                                 {L"clearance_height", L"millplus_generic_safety_distance"},
                                                 {L"measuring_feed", L"millplus_generic_feed_rate"},
                                                 {L"probe_overtravel", L"millplus_generic_overtravel"},
                                                 {L"angle_setpoint", L"millplus_633_target_a1"},
                                                 {L"measured_value_3", L"millplus_633_measured_position_o3"}});
    // The expected number rises by one with each category row: the first row must be 30028, the
    // next 30029. The check therefore also depends on the order in which lists_by_category returns
    // the categories.
    int number = 30028;
    // The angle cycle passes target_offset_rows and leaves the next list empty. The four hole
    // cycle does the reverse, with an empty list followed by linear_offset_rows. Swapping the two
    // arguments would expect the wrong offset parameters.
    for (const auto& row : millplus_test::lists_by_category(common, millplus_test::target_offset_rows, {},
                                                            millplus_test::tolerance_rows)) {
        // Every check in the loop runs for several categories, so the key is attached to failures;
        // without it a failed line would not show which category it came from.
        SCOPED_TRACE(row.category.key);
        const auto cycle = millplus_test::built_cycle<measure_two_holes>(row.category);
        millplus_test::expect_parameter_list(*cycle, row.parameters);
        EXPECT_EQ(cycle->number, number++);
        EXPECT_EQ(cycle->strategy().second, L"circle_pair_id");
        EXPECT_TRUE(cycle->measurement_results.empty());
        EXPECT_EQ(cycle->validation_shown, row.inspection());
    }
}

TEST(MillPlusMeasureTwoHoles, TheCentresInPickOrderAndBack)
{
    const auto cycle = millplus_test::built_cycle<measure_two_holes>(CycleCategory::alignment());
    // Set before the geometry is loaded, so that the later check can prove the load left it alone.
    // This differs from the G621 cycle, where a loaded point shifts the clearance height by the
    // change in depth.
    cycle->clearance_height->set_value(40.0);
    cycle->geometry_ = picked_pair({10, 20, -5}, {110, 20, -6});
    cycle->on_geometry_updated(true);
    EXPECT_EQ(value(cycle->x_axis_1st), 10.0);
    EXPECT_EQ(value(cycle->z_axis_1st), -5.0);
    EXPECT_EQ(value(cycle->x_axis_2nd), 110.0);
    EXPECT_EQ(value(cycle->z_axis_2nd), -6.0);
    EXPECT_EQ(value(cycle->clearance_height), 40.0);  // not touched

    // The other pick order swaps the centres.
    const auto reversed = picked_pair({110, 20, -6}, {10, 20, -5});
    // The local pointer reversed shares ownership with the cycle. That lets the test read the
    // circles directly and see what the cycle writes back into them.
    cycle->geometry_ = reversed;
    cycle->on_geometry_updated(true);
    EXPECT_EQ(value(cycle->x_axis_1st), 110.0);
    EXPECT_EQ(value(cycle->x_axis_2nd), 10.0);

    cycle->y_axis_2nd->set_value(25.0);
    // The input notice carries one parameter name, and just that coordinate is written back:
    // circle_2 takes y 25 while circle_1 keeps y 20. The name decides both the circle and the
    // axis.
    cycle->on_parameter_input(6, L"y_axis_2nd");
    EXPECT_EQ(reversed->circle_2.center.y(), 25.0);
    EXPECT_EQ(reversed->circle_1.center.y(), 20.0);
    cycle->x_axis_1st->set_value(100.0);
    cycle->z_axis_2nd->set_value(-9.0);
    // Unlike on_parameter_input, this call names no parameter, so edits to different circles
    // arrive together: x of circle_1 becomes 100 and z of circle_2 becomes -9. The actual z of
    // circle_2 stays at the picked -5, because an edit must not overwrite what was picked.
    cycle->on_parameters_updated();
    EXPECT_EQ(reversed->circle_1.center.x(), 100.0);
    EXPECT_EQ(reversed->circle_2.center.z(), -9.0);
    EXPECT_EQ(reversed->circle_2.center.actual_z(), -5.0);
}

TEST(MillPlusMeasureCenter4Holes, ParametersAndFlagsByCategory)
{
    const auto common = with(first_two_centres, {{L"x_axis_3rd", L"millplus_generic_point_3_x"},
                                                 {L"y_axis_3rd", L"millplus_generic_point_3_y"},
                                                 {L"z_axis_3rd", L"millplus_generic_point_3_z"},
                                                 {L"x_axis_4th", L"millplus_generic_point_4_x"},
                                                 {L"y_axis_4th", L"millplus_generic_point_4_y"},
                                                 {L"z_axis_4th", L"millplus_generic_point_4_z"},
                                                 {L"safety_distance", L"millplus_generic_measuring_distance"},
                                                 {L"clearance_height", L"millplus_generic_safety_distance"},
                                                 {L"measuring_feed", L"millplus_generic_feed_rate"},
                                                 {L"probe_overtravel", L"millplus_generic_overtravel"},
                                                 {L"target_setpoint_1", L"millplus_634_target_x4"},
                                                 {L"target_setpoint_2", L"millplus_634_target_y4"},
                                                 {L"target_setpoint_3", L"millplus_634_target_z4"},
                                                 {L"measured_value_1", L"millplus_634_measured_position_o1"},
                                                 {L"measured_value_2", L"millplus_634_measured_position_o2"}});
    // Counts on from 30031 in the same way as the two hole test counts from 30028, one number for
    // each category row, so the order of the rows matters here too.
    int number = 30031;
    for (const auto& row : millplus_test::lists_by_category(common, {}, millplus_test::linear_offset_rows,
                                                            millplus_test::tolerance_rows)) {
        SCOPED_TRACE(row.category.key);
        const auto cycle = millplus_test::built_cycle<measure_center_4_holes>(row.category);
        millplus_test::expect_parameter_list(*cycle, row.parameters);
        EXPECT_EQ(cycle->number, number++);
        EXPECT_EQ(cycle->strategy().second, L"intersection_4_circles_id");
        EXPECT_TRUE(cycle->measurement_results.empty());
        EXPECT_EQ(cycle->tool_list_shown, row.inspection());
    }
}

TEST(MillPlusMeasureCenter4Holes, ANewPickSetsTheTargetWhereTheDiagonalsCross)
{
    const auto cycle = millplus_test::built_cycle<measure_center_4_holes>(CycleCategory::datum());
    // The centres go round a rectangle, so circles 1 and 3 form one diagonal and circles 2 and 4
    // the other. From (10, 10) to (90, 60) and from (90, 10) to (10, 60) the lines cross at (50,
    // 35), which is the target expected below. Listing the corners in another order would pair the
    // wrong holes.
    const auto pattern = picked_pattern({{10, 10, -5}, {90, 10, -5}, {90, 60, -5}, {10, 60, -5}});
    cycle->geometry_ = pattern;
    cycle->on_geometry_updated(true);
    EXPECT_EQ(value(cycle->x_axis_3rd), 90.0);
    EXPECT_EQ(value(cycle->y_axis_4th), 60.0);
    // The targets are worked out from the centres, so they are compared with EXPECT_DOUBLE_EQ,
    // which allows a few units of rounding. The centres above are plain values carried over and
    // are compared exactly.
    EXPECT_DOUBLE_EQ(value(cycle->target_setpoint_1), 50.0);
    EXPECT_DOUBLE_EQ(value(cycle->target_setpoint_2), 35.0);
    EXPECT_DOUBLE_EQ(value(cycle->target_setpoint_3), -5.0);

    // Reloading takes the centres only; the targets stay as the user set them.
    cycle->target_setpoint_1->set_value(51.0);
    // With circle_1 at x 12 the diagonals would cross near x 50.5. The typed 51 matches neither
    // that nor the earlier 50, so the check below would notice a target that had been worked out
    // again. Passing false is what marks the update as a reload and not a new pick.
    pattern->circle_1.center.set_actual({12, 10, -5});
    cycle->on_geometry_updated(false);
    EXPECT_EQ(value(cycle->x_axis_1st), 12.0);
    EXPECT_EQ(value(cycle->target_setpoint_1), 51.0);

    // A pattern whose diagonals cross on an axis keeps its targets: nx is 0.
    cycle->geometry_ = picked_pattern({{-40, -25, -5}, {40, -25, -5}, {40, 25, -5}, {-40, 25, -5}});
    // This rectangle is centred on the origin, so its diagonals cross at (0, 0). Even with true,
    // for a new pick, the targets hold their old values: 51 as typed and 35 from the first
    // pattern. The centres are still loaded, as x -40 shows.
    cycle->on_geometry_updated(true);
    EXPECT_EQ(value(cycle->x_axis_1st), -40.0);
    EXPECT_EQ(value(cycle->target_setpoint_1), 51.0);
    EXPECT_DOUBLE_EQ(value(cycle->target_setpoint_2), 35.0);
    EXPECT_DOUBLE_EQ(value(cycle->target_setpoint_3), -5.0);
}

TEST(MillPlusMeasureCenter4Holes, EditsMoveOnlyTheirHole)
{
    const auto cycle = millplus_test::built_cycle<measure_center_4_holes>(CycleCategory::datum());
    const auto pattern = picked_pattern({{10, 10, -5}, {90, 10, -5}, {90, 60, -5}, {10, 60, -5}});
    cycle->geometry_ = pattern;
    cycle->on_geometry_updated(true);
    cycle->x_axis_3rd->set_value(95.0);
    cycle->z_axis_4th->set_value(-7.0);
    // Both parameters have already changed, but the notice names just the x of hole 3. Circle 4
    // must therefore keep z -5 until its own notice arrives a few lines further down.
    cycle->on_parameter_input(8, L"x_axis_3rd");
    EXPECT_EQ(pattern->circle_3.center.x(), 95.0);
    EXPECT_EQ(pattern->circle_4.center.z(), -5.0);
    cycle->on_parameter_input(13, L"z_axis_4th");
    EXPECT_EQ(pattern->circle_4.center.z(), -7.0);
    EXPECT_EQ(pattern->circle_1.center.x(), 10.0);
    EXPECT_EQ(pattern->circle_2.center.x(), 90.0);
    cycle->y_axis_2nd->set_value(12.0);
    // Writes back the current parameters of the pattern. The new y 12 reaches circle_2, and
    // circle_3 keeps x 95 because its parameter still holds the value typed earlier.
    cycle->on_parameters_updated();
    EXPECT_EQ(pattern->circle_2.center.y(), 12.0);
    EXPECT_EQ(pattern->circle_3.center.x(), 95.0);
}

// Compares the moves a cycle generates with moves built directly on a second toolpath. The path
// and moves() come from the base fixture, and holes() builds the expected side.
class MillPlusHoleTouches : public toolpath_testing::ToolpathFixture {
protected:
    // Four touches at 0, 90, 180 and 270 degrees inside each hole.
    static bool holes(toolpath& path, const std::vector<std::pair<vector_3d, double>>& list, double clearance)
    {
        // Adds the holes in list order and stops at the first one refused. The 7.0 is fixed here
        // and fits the stylus diameter 6 and safety distance 4 that both tests set, so changing
        // either value in a test means changing this call as well.
        for (const auto& [centre, diameter] : list)
            if (!path.measure_circle_hole_pattern(centre, diameter, {0, 90, 180, 270}, 7.0, clearance, true, false,
                                                  true, false, true, true))
                return false;
        return true;
    }
};

TEST_F(MillPlusHoleTouches, TwoHolesOfThePickOrFourStylusRadiiWide)
{
    const auto cycle = millplus_test::built_cycle<measure_two_holes>(CycleCategory::alignment());
    // No circles are picked yet, so the hole width comes from the stylus: radius 3 times four
    // gives the 12.0 expected for both holes. The y parameters are not set in this test, and the
    // expected centres have y 0.
    cycle->operation_tool.diameter = 6.0;
    cycle->x_axis_1st->set_value(10.0);
    cycle->z_axis_1st->set_value(-5.0);
    cycle->x_axis_2nd->set_value(110.0);
    cycle->z_axis_2nd->set_value(-6.0);
    cycle->clearance_height->set_value(30.0);
    cycle->safety_distance->set_value(4.0);
    EXPECT_TRUE(cycle->on_generate_toolpath(path));
    heidenhain_test::expect_same_moves(moves(), heidenhain_test::expected_moves([](toolpath& expected) {
                                           return holes(expected, {{{10, 0, -5}, 12.0}, {{110, 0, -6}, 12.0}}, 30.0);
                                       }));

    // The pair is assigned without on_geometry_updated because the parameters already hold the
    // same centres. What changes is the width: the picked 10 and 12 replace the fallback of 12 for
    // both holes.
    cycle->geometry_ = picked_pair({10, 0, -5}, {110, 0, -6});
    // The section is emptied before each new run, so that the comparison sees the moves of that
    // run alone and not those left by the one before.
    path.sections.back().entities.clear();
    EXPECT_TRUE(cycle->on_generate_toolpath(path));
    heidenhain_test::expect_same_moves(moves(), heidenhain_test::expected_moves([](toolpath& expected) {
                                           return holes(expected, {{{10, 0, -5}, 10.0}, {{110, 0, -6}, 12.0}}, 30.0);
                                       }));

    // A clearance at the second hole's depth builds nothing, nor does a first hole refused.
    path.sections.back().entities.clear();
    cycle->clearance_height->set_value(-6.0);
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(moves().entities.empty());
    // The clearance goes back to a height that worked before, so the refusal that follows comes
    // from the zero stylus diameter and zero safety distance. The false result and the empty
    // section are checked separately, because a failed run must not leave part of a path behind.
    cycle->clearance_height->set_value(30.0);
    cycle->operation_tool.diameter = 0.0;
    cycle->safety_distance->set_value(0.0);
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(moves().entities.empty());
}

TEST_F(MillPlusHoleTouches, FourHolesInPickOrder)
{
    const auto cycle = millplus_test::built_cycle<measure_center_4_holes>(CycleCategory::datum());
    cycle->operation_tool.diameter = 6.0;
    cycle->safety_distance->set_value(4.0);
    cycle->clearance_height->set_value(20.0);
    // Depths and widths vary from hole to hole, so the expected moves match only when position,
    // depth and diameter of a hole stay together and the holes follow in pick order.
    cycle->geometry_ = picked_pattern({{10, 10, -5}, {90, 10, -5}, {90, 60, -6}, {10, 60, -7}});
    cycle->on_geometry_updated(true);
    EXPECT_TRUE(cycle->on_generate_toolpath(path));
    heidenhain_test::expect_same_moves(moves(), heidenhain_test::expected_moves([](toolpath& expected) {
                                           return holes(expected,
                                                        {{{10, 10, -5}, 8.0},
                                                         {{90, 10, -5}, 9.0},
                                                         {{90, 60, -6}, 10.0},
                                                         {{10, 60, -7}, 11.0}},
                                                        20.0);
                                       }));

    // Without a pattern the centres still come from the parameters, which kept the values loaded
    // by the pick. The diameters are lost with the circles, so all four holes fall back to 12,
    // four times the stylus radius of 3.
    cycle->geometry_.reset();
    path.sections.back().entities.clear();
    EXPECT_TRUE(cycle->on_generate_toolpath(path));
    heidenhain_test::expect_same_moves(moves(), heidenhain_test::expected_moves([](toolpath& expected) {
                                           return holes(expected,
                                                        {{{10, 10, -5}, 12.0},
                                                         {{90, 10, -5}, 12.0},
                                                         {{90, 60, -6}, 12.0},
                                                         {{10, 60, -7}, 12.0}},
                                                        20.0);
                                       }));

    path.sections.back().entities.clear();
    // Raises just the last hole to the clearance height of 20, leaving no height between the two.
    // The three holes before it are unchanged, yet the section must end up empty: the path is
    // built whole or not at all.
    cycle->z_axis_4th->set_value(20.0);
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(moves().entities.empty());
}

TEST(MillPlusMeasureHoles, TheOriginShiftMovesTheCentresTheClearanceAndTheTargets)
{
    const auto two = millplus_test::built_cycle<measure_two_holes>(CycleCategory::inspection());
    // Each row gives a parameter, its start value and the axis whose shift it follows: 0 for X, 1
    // for Y, 2 for Z, and -1 for a value that must stay. The clearance is a height and follows Z,
    // while an angle does not change when the origin moves.
    millplus_test::expect_origin_shift(*two, {{two->x_axis_1st, 10, 0},
                                              {two->y_axis_1st, 20, 1},
                                              {two->z_axis_1st, -5, 2},
                                              {two->x_axis_2nd, 110, 0},
                                              {two->y_axis_2nd, 20, 1},
                                              {two->z_axis_2nd, -5, 2},
                                              {two->clearance_height, 50, 2},
                                              {two->angle_setpoint, 30, -1}});
    const auto four = millplus_test::built_cycle<measure_center_4_holes>(CycleCategory::datum());
    // The twelve centre values all differ. Here the targets of a datum cycle move with the origin,
    // each on its own axis, because they name a position in the same coordinates as the holes; the
    // target of a G621 datum cycle stays instead.
    millplus_test::expect_origin_shift(*four, {{four->x_axis_1st, 1, 0},   {four->y_axis_1st, 2, 1},
                                               {four->z_axis_1st, 3, 2},   {four->x_axis_2nd, 4, 0},
                                               {four->y_axis_2nd, 5, 1},   {four->z_axis_2nd, 6, 2},
                                               {four->x_axis_3rd, 7, 0},   {four->y_axis_3rd, 8, 1},
                                               {four->z_axis_3rd, 9, 2},   {four->x_axis_4th, 10, 0},
                                               {four->y_axis_4th, 11, 1},  {four->z_axis_4th, 12, 2},
                                               {four->clearance_height, 50, 2},
                                               {four->target_setpoint_1, 50, 0},
                                               {four->target_setpoint_2, 35, 1},
                                               {four->target_setpoint_3, -5, 2}});
}

class MillPlusHolesOutput : public millplus_test::MillPlusFixture {
protected:
    // The G633 example: holes at (10, 20, -5) and (110, 20, -5), clearance 50, safety
    // distance 5, overtravel 3, O3 12, feed 1000.
    std::shared_ptr<measure_two_holes> two_holes(const CycleCategory& category)
    {
        const auto cycle = built(std::make_shared<measure_two_holes>(category));
        // The operation id returns in the expected tolerance branch, where stop_on_scrap_branch
        // receives "5". The two must be changed together.
        cycle->operation_id_ = 5;
        cycle->x_axis_1st->set_value(10.0);
        cycle->y_axis_1st->set_value(20.0);
        cycle->z_axis_1st->set_value(-5.0);
        cycle->x_axis_2nd->set_value(110.0);
        cycle->y_axis_2nd->set_value(20.0);
        cycle->z_axis_2nd->set_value(-5.0);
        cycle->clearance_height->set_value(50.0);
        cycle->safety_distance->set_value(5.0);
        cycle->measured_value_3->set_value(12);
        return cycle;
    }

    // The G634 example: holes at (10, 10), (90, 10), (90, 60), (10, 60), depth -5, clearance 20,
    // safety distance 4, O1 1, O2 2; the pick set the target (50, 35, -5).
    std::shared_ptr<measure_center_4_holes> four_holes(const CycleCategory& category)
    {
        const auto cycle = built(std::make_shared<measure_center_4_holes>(category));
        cycle->operation_id_ = 6;
        cycle->geometry_ = picked_pattern({{10, 10, -5}, {90, 10, -5}, {90, 60, -5}, {10, 60, -5}});
        // The targets are not typed in this example; this call derives (50, 35, -5) from the
        // circles. It has to run after geometry_ is set, and the posted X4, Y4 and Z4 depend on
        // it.
        cycle->on_geometry_updated(true);
        cycle->clearance_height->set_value(20.0);
        cycle->safety_distance->set_value(4.0);
        cycle->measured_value_1->set_value(1);
        cycle->measured_value_2->set_value(2);
        return cycle;
    }

    // The base blocks are taken by value and extended, so a caller can pass a temporary list and
    // get the full sequence back, with the branch after the retract.
    records with_branch(records blocks, const records& branch)
    {
        blocks.insert(blocks.end(), branch.begin(), branch.end());
        return blocks;
    }
};

TEST_F(MillPlusHolesOutput, TwoHolesNeverWriteG0AndFormatTheFeedAsAReal)
{
    const struct {
        CycleCategory category;
        int target_offset;  // 0: the category has none
        std::string i5;
    } rows[] = {{CycleCategory::alignment(), 1, "I5=1"},
                {CycleCategory::alignment(), 0, "I5=2"},  // the default "Rotary axis offset"
                {CycleCategory::inspection(), 0, "I5=0"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.i5);
        // The framework runs SetUp once per test, not once per row. Calling it again gives each
        // row a fresh start, since the expected list holds the blocks of a single cycle.
        SetUp();
        const auto cycle = two_holes(row.category);
        // Zero skips the setter. An inspection has no such parameter to set, and the second
        // alignment row needs the untouched default, which posts as I5=2.
        if (row.target_offset)
            cycle->target_offset->set_value(row.target_offset);
        open_writer();
        EXPECT_TRUE(cycle->on_output_after_coordinates(writer, false, false));
        // C1 is the safety distance plus the overtravel, 5 + 3 = 8, and L2 is the clearance less
        // the hole depth, 50 - (-5) = 55. The retract is a bare Z50.000 and the feed ends in a
        // point, whereas G634 posts G0 and six decimals.
        EXPECT_EQ(written_records(), expected_records{}
                                         .line({"X10.000", "Y20.000", "Z50.000"})
                                         .line({"G633", "X10.000", "Y20.000", "Z-5.000", "X1=110.000", "Y1=20.000",
                                                "Z1=-5.000", "C1=8.000", "L2=55.000", row.i5, "A1=0.00", "O3=12",
                                                "F2=1000."})
                                         .line({"Z50.000"})
                                         .list);
    }
}

TEST_F(MillPlusHolesOutput, TwoHolesBranchOnTheAngle)
{
    const auto cycle = two_holes(CycleCategory::inspection());
    cycle->angle_setpoint->set_value(30.0);
    // Both tolerances are entered as positive amounts. The upper one is added to the setpoint and
    // the lower one subtracted, so 30 gives the limits 30.1 and 29.8. The E12 in the conditions is
    // the number posted as O3=12.
    cycle->upper_tolerance->set_value(0.1);
    cycle->lower_tolerance->set_value(0.2);
    cycle->validation = millplus_test::stop_on_scrap();
    open_writer();
    cycle->on_output_after_coordinates(writer, false, false);
    EXPECT_EQ(written_records(),
              with_branch(expected_records{}
                              .line({"X10.000", "Y20.000", "Z50.000"})
                              .line({"G633", "X10.000", "Y20.000", "Z-5.000", "X1=110.000", "Y1=20.000", "Z1=-5.000",
                                     "C1=8.000", "L2=55.000", "I5=0", "A1=30.00", "O3=12", "F2=1000."})
                              .line({"Z50.000"})
                              .list,
                          millplus_test::stop_on_scrap_branch("5", "1999000", "E12 > 30.1", "E12 < 29.8")));
}

TEST_F(MillPlusHolesOutput, FourHolesTheWorkedExampleAndTheJoinedBranch)
{
    // The blocks are the same for both categories except for I5 and the two output numbers, which
    // are passed in. C1 is 4 + 3 = 7 and L2 is 20 - (-5) = 25.
    const auto blocks = [](const std::string& i5, const std::string& o1, const std::string& o2) {
        return expected_records{}
            .line({"X10.000", "Y10.000", "Z20.000"})
            .line({"G634", "X10.000", "Y10.000", "Z-5.000", "X1=90.000", "Y1=10.000", "Z1=-5.000", "X2=90.000",
                   "Y2=60.000", "Z2=-5.000", "X3=10.000", "Y3=60.000", "Z3=-5.000", "C1=7.000", "L2=25.000", "I2=0",
                   i5, "X4=50.000", "Y4=35.000", "Z4=-5.000", o1, o2, "F2=1000.000000"})
            .line({"G0", "Z20.000"})
            .list;
    };
    const auto datum = four_holes(CycleCategory::datum());
    open_writer();
    EXPECT_TRUE(datum->on_output_after_coordinates(writer, false, false));
    EXPECT_EQ(written_records(), blocks("I5=1", "O1=1.000", "O2=2.000"));

    SetUp();
    const auto inspection = four_holes(CycleCategory::inspection());
    // These numbers reappear as E5 and E6 in the branch. Each limit joins both axes with an or, so
    // one axis out of range is enough: 50 and 35 give 50.1 and 35.1 above, 49.8 and 34.8 below.
    // The Z target takes no part in the conditions.
    inspection->measured_value_1->set_value(5);
    inspection->measured_value_2->set_value(6);
    inspection->upper_tolerance->set_value(0.1);
    inspection->lower_tolerance->set_value(0.2);
    inspection->validation = millplus_test::stop_on_scrap();
    open_writer();
    inspection->on_output_after_coordinates(writer, false, false);
    EXPECT_EQ(written_records(),
              with_branch(blocks("I5=0", "O1=5.000", "O2=6.000"), millplus_test::stop_on_scrap_branch("6", "1999000", "E5 > 50.1 || E6 > 35.1",
                                                                        "E5 < 49.8 || E6 < 34.8")));
}

}  // namespace millplus_measure_holes_test
