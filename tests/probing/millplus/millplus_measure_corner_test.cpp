// G622 Corner Outside Measurement and G623 Corner Inside Measurement.
#include "tests/probing/millplus/millplus_fixture.h"
#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/cnc_definition/millplus/measure_corner.h"
#include "probing/geometry/corner.h"

namespace millplus_measure_corner_test {

using millplus_test::expected_records;
using millplus_test::records;
using millplus_test::value;
using probing::cnc_definition::millplus;
using utility::variant;
using measure_corner = millplus::cycles::measure_corner;

// A corner at `point` whose leg A (line 1, or line 2 when flipped) starts at `a_start` and whose
// leg B starts at `b_start`; each leg ends at the corner point.
std::shared_ptr<probing::geometry::corner> picked_corner(utility::vector_3d point, utility::vector_3d a_start,
                                                         utility::vector_3d b_start, bool flipped = false)
{
    auto corner = std::make_shared<probing::geometry::corner>();
    corner->intersection.set_actual(point);
    corner->flipped = flipped;
    // References, not copies: the writes below must land in the returned corner. The flip only
    // changes which stored line plays leg A, while the intersection is stored on its own and not
    // computed from the legs.
    probing::geometry::line& a = flipped ? corner->line_2 : corner->line_1;
    probing::geometry::line& b = flipped ? corner->line_1 : corner->line_2;
    a.point_1.set_actual(a_start);
    a.point_2.set_actual(point);
    b.point_1.set_actual(b_start);
    b.point_2.set_actual(point);
    return corner;
}

TEST(MillPlusMeasureCorner, ParametersResultsAndFlagsByCategoryAndVariant)
{
    const millplus_test::parameter_list common = {
        {L"x_axis_1st", L"millplus_generic_starting_point_x"},
        {L"y_axis_1st", L"millplus_generic_starting_point_y"},
        {L"meas_height", L"millplus_generic_starting_point_z"},
        {L"corner_number", L"millplus_generic_corner_number"},
        {L"distance_to_corner", L"millplus_generic_distance_to_corner"},
        {L"safety_distance", L"millplus_generic_measuring_distance"},
        {L"clearance_height", L"millplus_generic_safety_distance"},
        {L"probe_overtravel", L"millplus_generic_overtravel"},
        {L"retract_to_clearance", L"millplus_generic_retract"},
        {L"measuring_feed", L"millplus_generic_feed_rate"},
        {L"target_setpoint_1", L"millplus_622_623_target_x1"},
        {L"target_setpoint_2", L"millplus_622_623_target_y1"},
        {L"target_setpoint_3", L"millplus_622_623_target_z1"},
        {L"measured_value_1", L"millplus_622_623_measured_position_o1_main"},
        {L"measured_value_2", L"millplus_622_623_measured_position_o2_minor"},
    };
    // Coordinate and width results alternate, and the loop below compares by position, so the
    // order here counts as much as the ids.
    const std::vector<std::pair<int, std::wstring>> results = {{0, L"coordinate_setpoint"}, {15, L"width_setpoint"},
                                                               {1, L"coordinate_actual"},   {16, L"width_actual"},
                                                               {2, L"coordinate_deviation"}, {17, L"width_deviation"}};
    for (const auto& row : millplus_test::lists_by_category(common, {}, millplus_test::linear_offset_rows,
                                                            millplus_test::tolerance_rows))
        for (const bool outside : {true, false}) {
            SCOPED_TRACE(row.category.key + (outside ? L" outside" : L" inside"));
            const auto cycle = millplus_test::built_cycle<measure_corner>(row.category, outside);
            millplus_test::expect_parameter_list(*cycle, row.parameters);
            EXPECT_EQ(cycle->id, (outside ? L"millplus_corner_outside_" : L"millplus_corner_inside_") + row.category.key);
            EXPECT_EQ(cycle->strategy().second, outside ? L"corner_od" : L"corner_id");
            ASSERT_EQ(cycle->measurement_results.size(), results.size());
            for (std::size_t i = 0; i < results.size(); ++i) {
                EXPECT_EQ(cycle->measurement_results[i]->result_id, results[i].first) << i;
                EXPECT_EQ(cycle->measurement_results[i]->key, results[i].second) << i;
                EXPECT_TRUE(cycle->measurement_results[i]->optional) << i;
                EXPECT_FALSE(cycle->measurement_results[i]->enabled) << i;
            }
            EXPECT_EQ(cycle->measurement_results[0]->label, L"Setpoint: Measured coordinate");
            EXPECT_FALSE(cycle->results_shown);
            EXPECT_EQ(cycle->validation_shown, row.inspection());
            EXPECT_EQ(cycle->tool_list_shown, row.inspection());
            // A new instance must keep the outside flag. Both variants run through here, so an
            // instance that fell back to one fixed variant would fail in the other.
            EXPECT_EQ(cycle->create_instance()->strategy(), cycle->strategy());
        }
}

TEST(MillPlusMeasureCorner, APickTakesTheCornerNumberFromWhereTheLegsStart)
{
    // Two comparisons pick the number: whether leg A starts at a greater X than the corner, and
    // whether leg B starts at a greater Y. Both greater gives 1, just B gives 2, neither gives 3,
    // just A gives 4. Legs starting at (-30, 0) and (0, 30) about a corner at the origin therefore
    // give 2.
    const struct {
        utility::vector_3d a_start, b_start;
        bool flipped;
        int number;
    } rows[] = {
        {{30, 0, -5}, {0, 30, -5}, false, 1},  {{-30, 0, -5}, {0, 30, -5}, false, 2},
        {{-30, 0, -5}, {0, -30, -5}, false, 3}, {{30, 0, -5}, {0, -30, -5}, false, 4},
        {{0, 0, -5}, {0, 0, -5}, false, 3},    // a leg starting at the corner point counts as not greater
        {{30, 0, -5}, {0, 30, -5}, true, 1},   // flipped: leg A is the second line
        {{-30, 0, -5}, {0, -30, -5}, true, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number * 10 + row.flipped);
        const auto cycle = millplus_test::built_cycle<measure_corner>(CycleCategory::datum(), true);
        // Set before the pick, while the measuring height still has its default of 0. The pick
        // lowers that height to -5, and the clearance goes down with it from 20 to 15.
        cycle->clearance_height->set_value(20.0);
        cycle->geometry_ = picked_corner({0, 0, -5}, row.a_start, row.b_start, row.flipped);
        cycle->on_geometry_updated(true);
        EXPECT_EQ(cycle->corner_number->value, variant(row.number));
        EXPECT_EQ(value(cycle->x_axis_1st), 0.0);
        EXPECT_EQ(value(cycle->meas_height), -5.0);
        EXPECT_EQ(value(cycle->clearance_height), 15.0);
    }

    // A refresh without a pick keeps the number, whatever the legs say now.
    const auto cycle = millplus_test::built_cycle<measure_corner>(CycleCategory::datum(), true);
    // The legs are judged against the corner point: 30 is greater than 5 in X and greater than 6
    // in Y, which gives 1.
    const auto corner = picked_corner({5, 6, -2}, {30, 6, -2}, {5, 30, -2});
    cycle->geometry_ = corner;
    cycle->on_geometry_updated(true);
    EXPECT_EQ(cycle->corner_number->value, variant(1));
    // With leg A now starting at X -30, below the corner's 5, a pick would answer 2. The refresh
    // must still bring in the coordinates, as the last two checks show.
    corner->line_1.point_1.set_actual({-30, 6, -2});
    cycle->on_geometry_updated(false);
    EXPECT_EQ(cycle->corner_number->value, variant(1));
    EXPECT_EQ(value(cycle->x_axis_1st), 5.0);
    EXPECT_EQ(value(cycle->y_axis_1st), 6.0);
}

TEST(MillPlusMeasureCorner, TheCornerFollowsEditsAndTheDistanceMovesTheLegs)
{
    const auto cycle = millplus_test::built_cycle<measure_corner>(CycleCategory::datum(), true);
    const auto corner = picked_corner({0, 0, 0}, {30, 0, 0}, {0, 30, 0});
    cycle->geometry_ = corner;
    cycle->x_axis_1st->set_value(2.0);
    cycle->y_axis_1st->set_value(3.0);
    cycle->meas_height->set_value(-4.0);
    cycle->distance_to_corner->set_value(10.0);
    // The other values are pending too, yet id 2 may move just X: the corner's Y stays 0 until its
    // own id 3 arrives.
    cycle->on_parameter_input(2, L"x_axis_1st");
    EXPECT_EQ(corner->x(), 2.0);
    EXPECT_EQ(corner->y(), 0.0);
    cycle->on_parameter_input(3, L"y_axis_1st");
    cycle->on_parameter_input(17, L"meas_height");
    EXPECT_EQ(corner->y(), 3.0);
    EXPECT_EQ(corner->z(), -4.0);
    // Leg A's start x and leg B's end y: the corner point plus the distance.
    cycle->on_parameter_input(49, L"distance_to_corner");
    // The corner stands at (2, 3) by now, so the ends read 2 + 10 and 3 + 10. The X and Y edits
    // have to come first for these sums to hold.
    EXPECT_EQ(corner->line_1.start_x(), 12.0);
    EXPECT_EQ(corner->line_2.end_y(), 13.0);
    EXPECT_EQ(corner->line_1.point_1.actual_x(), 30.0);

    cycle->x_axis_1st->set_value(-1.0);
    cycle->on_parameters_updated();
    EXPECT_EQ(corner->x(), -1.0);
    EXPECT_EQ(corner->z(), -4.0);
}

class MillPlusCornerTouches : public toolpath_testing::ToolpathFixture {};

TEST_F(MillPlusCornerTouches, TheWallAnglesByCornerNumberAndTheSignOfTheDistance)
{
    // Numbers 1 and 4 have the first angle at 0 and 2 and 3 at 180; numbers 1 and 2 have the
    // second at 90 and 3 and 4 at -90. A negative distance turns both by half a circle, so number
    // 2 goes from 180 and 90 to 0 and -90. At distance 0 the number no longer matters and 0 and 90
    // apply.
    const struct {
        int number;
        double distance;
        double primary, secondary;
    } rows[] = {
        {1, 10, 0, 90},   {1, -10, 180, -90}, {2, 10, 180, 90}, {2, -10, 0, -90}, {3, 10, 180, -90},
        {3, -10, 0, 90},  {4, 10, 0, -90},    {4, -10, 180, 90}, {1, 0, 0, 90},    {2, 0, 0, 90},
        {3, 0, 0, 90},    {4, 0, 0, 90},
    };
    for (const bool outside : {true, false})
        for (const auto& row : rows) {
            SCOPED_TRACE(std::to_string(row.number) + " " + std::to_string(row.distance) + (outside ? " G622" : " G623"));
            const auto cycle = millplus_test::built_cycle<measure_corner>(CycleCategory::datum(), outside);
            // Half of this diameter, 2, plus the safety distance of 3 makes the 5.0 in the
            // expected call.
            cycle->operation_tool.diameter = 4.0;
            cycle->x_axis_1st->set_value(10.0);
            cycle->y_axis_1st->set_value(20.0);
            cycle->meas_height->set_value(-5.0);
            cycle->clearance_height->set_value(30.0);
            cycle->safety_distance->set_value(3.0);
            cycle->corner_number->set_value(row.number);
            cycle->distance_to_corner->value = row.distance;  // the check refuses a negative distance
            // Retract is tied to the variant, which is why the expected call takes outside for two
            // flags: the variant itself and staying down between touches.
            cycle->retract_to_clearance->set_value(outside ? 0 : 1);
            path.sections.back().entities.clear();
            EXPECT_TRUE(cycle->on_generate_toolpath(path));
            // The sign is spent on the wall angles, so the builder gets the bare amount: -10 and
            // 10 both arrive as 10.
            const double offset = std::abs(row.distance);
            heidenhain_test::expect_same_moves(moves(), heidenhain_test::expected_moves([&](toolpath& expected) {
                                                   return expected.measure_corner({10, 20, -5}, row.primary,
                                                                                  row.secondary, {offset}, {offset},
                                                                                  5.0, 30.0, outside, outside, false);
                                               }));
        }

    const auto cycle = millplus_test::built_cycle<measure_corner>(CycleCategory::datum(), true);
    // The last pass left its moves behind; without this the check for an empty path would fail
    // whatever the call did.
    path.sections.back().entities.clear();
    EXPECT_FALSE(cycle->on_generate_toolpath(path));  // clearance 0 at the measuring height 0
    EXPECT_TRUE(moves().entities.empty());
}

TEST(MillPlusMeasureCorner, TheOriginShiftMovesTheCornerBothHeightsAndTheTarget)
{
    const auto cycle = millplus_test::built_cycle<measure_corner>(CycleCategory::inspection(), false);
    // The target setpoint shifts with X just as the corner point does, whereas the distance to the
    // corner is a length and stays out, marked -1.
    millplus_test::expect_origin_shift(*cycle, {{cycle->x_axis_1st, 10, 0},
                                                {cycle->y_axis_1st, 20, 1},
                                                {cycle->meas_height, -5, 2},
                                                {cycle->clearance_height, 50, 2},
                                                {cycle->target_setpoint_1, 4, 0},
                                                {cycle->distance_to_corner, 6, -1}});
}

class MillPlusCornerOutput : public millplus_test::MillPlusFixture {
protected:
    std::shared_ptr<measure_corner> cycle_for(const CycleCategory& category, bool outside, int number)
    {
        const auto cycle = built(std::make_shared<measure_corner>(category, outside));
        cycle->operation_id_ = 3;
        cycle->x_axis_1st->set_value(10.0);
        cycle->y_axis_1st->set_value(20.0);
        cycle->meas_height->set_value(-5.0);
        cycle->clearance_height->set_value(50.0);
        cycle->safety_distance->set_value(5.0);
        // B3 repeats this 8. C1 also reads 8 in the expected block but comes from the safety
        // distance 5 plus the overtravel, so a change here moves B3 alone.
        cycle->distance_to_corner->set_value(8.0);
        cycle->corner_number->set_value(number);
        cycle->measuring_feed->set_value(250.0);
        return cycle;
    }
};

TEST_F(MillPlusCornerOutput, TheStartLiesOnTheSideOfTheCornerNumber)
{
    // With the corner at X 10 and a safety distance of 5, numbers 1 and 2 expect a start at 15 and
    // numbers 3 and 4 at 5; Y stays on the corner. I5 is 1 for the datum category and 0 for the
    // other two.
    const struct {
        bool outside;
        int number;
        CycleCategory category;
        std::string g_word, start_x, i4, i5;
    } rows[] = {
        {true, 1, CycleCategory::datum(), "G622", "15.000", "I4=1", "I5=1"},
        {true, 2, CycleCategory::datum(), "G622", "15.000", "I4=2", "I5=1"},
        {false, 3, CycleCategory::inspection(), "G623", "5.000", "I4=3", "I5=0"},
        {false, 4, CycleCategory::alignment(), "G623", "5.000", "I4=4", "I5=0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.i4);
        SetUp();
        const auto cycle = cycle_for(row.category, row.outside, row.number);
        open_writer();
        EXPECT_TRUE(cycle->on_output_after_coordinates(writer, false, false));
        // L2 is the height difference, 50 - (-5). Number formats and the closing block belong to
        // this cycle: F2 has six decimals and the lift starts with G0, where the G620 tests expect
        // F2=250. and a bare Z word, so expected strings cannot be copied between cycles.
        EXPECT_EQ(written_records(),
                  expected_records{}
                      .line({"X" + row.start_x, "Y20.000", "Z50.000"})
                      .line({row.g_word, row.i4, "X" + row.start_x, "Y20.000", "Z-5.000", "B3=8.000", "C1=8.000",
                             "L2=55.000", "I2=0", "I3=1", row.i5, "X1=0.000", "Y1=0.000", "Z1=0.000", "O1=0.000",
                             "O2=0.000", "F2=250.000000"})
                      .line({"G0", "Z50.000"})
                      .list);
    }
}

TEST_F(MillPlusCornerOutput, TheBranchJoinsBothAxes)
{
    const auto cycle = cycle_for(CycleCategory::inspection(), true, 1);
    // Different numbers show which E parameter belongs to which axis: E10 is held against the
    // first setpoint, E11 against the second.
    cycle->measured_value_1->set_value(10);
    cycle->measured_value_2->set_value(11);
    // The limits are setpoint plus upper and setpoint minus lower tolerance: 50.1 and 49.8 for the
    // first axis, 20.1 and 19.8 for the second. One axis out of range is enough, hence the joining
    // with ||.
    cycle->target_setpoint_1->set_value(50.0);
    cycle->target_setpoint_2->set_value(20.0);
    cycle->upper_tolerance->set_value(0.1);
    cycle->lower_tolerance->set_value(0.2);
    cycle->validation = millplus_test::stop_on_scrap();
    open_writer();
    cycle->on_output_after_coordinates(writer, false, false);
    const records written = written_records();
    const records branch =
        millplus_test::stop_on_scrap_branch("3", "1999000", "E10 > 50.1 || E11 > 20.1", "E10 < 49.8 || E11 < 19.8");
    // Strictly greater, because at least one record must precede the branch: with equal sizes the
    // unsigned index two lines down would wrap around.
    ASSERT_GT(written.size(), branch.size());
    EXPECT_EQ(records(written.end() - static_cast<std::ptrdiff_t>(branch.size()), written.end()), branch);
    EXPECT_EQ(written[written.size() - branch.size() - 1], "9204 output_end_line|");

    // The second run leaves validation at its default, so the output has to end with the cycle's
    // own blocks and no branch.
    SetUp();
    const auto all_continue = cycle_for(CycleCategory::inspection(), true, 1);
    open_writer();
    all_continue->on_output_after_coordinates(writer, false, false);
    EXPECT_EQ(written_records().back(), "9204 output_end_line|");
}

}  // namespace millplus_measure_corner_test
