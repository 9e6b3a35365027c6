// G626 Outside Rectangle and G627 Inside Rectangle.
#include "tests/probing/millplus/millplus_fixture.h"
#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/cnc_definition/millplus/measure_rectangle.h"
#include "probing/geometry/rectangle.h"

namespace millplus_measure_rectangle_test {

using millplus_test::expected_records;
using millplus_test::records;
using millplus_test::value;
using probing::cnc_definition::millplus;
using measure_rectangle = millplus::cycles::measure_rectangle;

// Builds the cycle in each category and in both variants, boss and pocket, and checks what a
// dialog and a results page would read from it: parameter keys with their labels, id, strategy,
// result keys and display flags. Nothing is measured or written here, so a failure points at the
// cycle's definition and not at its toolpath or output.
TEST(MillPlusMeasureRectangle, ParametersResultsAndFlagsByCategoryAndVariant)
{
    // Pairs a parameter's key with the key of its label. The two do not follow one another by
    // name: safety_distance carries the measuring distance label, while clearance_height carries
    // the generic safety distance label. The measured values go 1, 2, 4, 5 with no 3, matching the
    // O1, O2, O4 and O5 words in the output tests below, so renumbering them would break both
    // places.
    const millplus_test::parameter_list common = {
        {L"x_axis", L"millplus_generic_starting_point_x"},
        {L"y_axis", L"millplus_generic_starting_point_y"},
        {L"meas_height", L"millplus_generic_starting_point_z"},
        {L"width", L"millplus_626_627_side_lenght_b1"},
        {L"height", L"millplus_626_627_side_lenght_b2"},
        {L"distance_to_corner", L"millplus_generic_distance_to_corner"},
        {L"safety_distance", L"millplus_generic_measuring_distance"},
        {L"clearance_height", L"millplus_generic_safety_distance"},
        {L"probe_overtravel", L"millplus_generic_overtravel"},
        {L"retract_to_clearance", L"millplus_generic_retract"},
        {L"measuring_feed", L"millplus_generic_feed_rate"},
        {L"target_setpoint_1", L"millplus_626_627_target_x1"},
        {L"target_setpoint_2", L"millplus_626_627_target_y1"},
        {L"target_setpoint_3", L"millplus_626_627_target_z1"},
        {L"measured_value_1", L"millplus_626_627_measured_position_o1"},
        {L"measured_value_2", L"millplus_626_627_measured_position_o2"},
        {L"measured_value_4", L"millplus_626_627_measured_position_o4"},
        {L"measured_value_5", L"millplus_626_627_measured_position_o5"},
    };
    // These parameters are handed over once and combined with the rows for linear offsets and for
    // tolerances, so a category's own additions are not repeated in this test.
    for (const auto& row : millplus_test::lists_by_category(common, {}, millplus_test::linear_offset_rows,
                                                            millplus_test::tolerance_rows))
        for (const bool outside : {true, false}) {
            SCOPED_TRACE(row.category.key + (outside ? L" outside" : L" inside"));
            const auto cycle = millplus_test::built_cycle<measure_rectangle>(row.category, outside);
            millplus_test::expect_parameter_list(*cycle, row.parameters);
            // The id is the variant's prefix followed by the category's key. Both parts are needed
            // to tell apart the cycles built by this double loop.
            EXPECT_EQ(cycle->id,
                      (outside ? L"millplus_rectangle_outside_" : L"millplus_rectangle_inside_") + row.category.key);
            EXPECT_EQ(cycle->strategy().second, outside ? L"rectangle_od" : L"rectangle_id");
            std::vector<std::wstring> keys;
            // The vectors are compared element by element, so the order counts as well as the
            // content: setpoints, then actuals, then deviations, with the coordinate ahead of the
            // width in each pair.
            for (const auto& result : cycle->measurement_results)
                keys.push_back(result->key);
            EXPECT_EQ(keys, (std::vector<std::wstring>{L"coordinate_setpoint", L"width_setpoint", L"coordinate_actual",
                                                       L"width_actual", L"coordinate_deviation", L"width_deviation"}));
            // Results stay hidden in either variant, whereas the validation block depends on the
            // category and shows just for an inspection row.
            EXPECT_FALSE(cycle->results_shown);
            EXPECT_EQ(cycle->validation_shown, row.inspection());
            // A fresh instance has to carry the outside flag along. If create_instance fell back
            // to one fixed variant, the other pass of the inner loop would fail here.
            EXPECT_EQ(cycle->create_instance()->strategy(), cycle->strategy());
        }
}

// Follows data in both directions between a picked rectangle and the cycle: first geometry to
// parameters, then single edits back to the geometry, and last several edits in one update. The
// steps share one cycle and one rectangle, so later expectations build on earlier edits.
TEST(MillPlusMeasureRectangle, APickGivesCentreAndSidesButNotTheDistanceToCorner)
{
    const auto cycle = millplus_test::built_cycle<measure_rectangle>(CycleCategory::datum(), true);
    auto rectangle = std::make_shared<probing::geometry::rectangle>();
    rectangle->center.set_actual({10, 20, -5});
    rectangle->width_actual = 80;
    rectangle->height_actual = 60;
    cycle->geometry_ = rectangle;
    // Both values are set before the pick to show what it does to them. The clearance of 10 ends
    // at 5, which is 10 plus the picked centre height of -5. The distance to corner has no
    // counterpart in the rectangle and keeps its 7.
    cycle->clearance_height->set_value(10.0);
    cycle->distance_to_corner->set_value(7.0);
    cycle->on_geometry_updated(true);
    EXPECT_EQ(value(cycle->x_axis), 10.0);
    EXPECT_EQ(value(cycle->y_axis), 20.0);
    EXPECT_EQ(value(cycle->meas_height), -5.0);
    EXPECT_EQ(value(cycle->clearance_height), 5.0);
    EXPECT_EQ(value(cycle->width), 80.0);
    EXPECT_EQ(value(cycle->height), 60.0);
    EXPECT_EQ(value(cycle->distance_to_corner), 7.0);

    // Edits change the relative parts only.
    cycle->width->set_value(82.0);
    // A new parameter value reaches the rectangle through this call, which names the edited
    // parameter by its key. Afterwards width() gives 82 while width_actual keeps the picked 80, so
    // the difference of 2 is held apart from the pick.
    cycle->on_parameter_input(40, L"width");
    EXPECT_EQ(rectangle->width(), 82.0);
    EXPECT_EQ(rectangle->width_actual, 80.0);
    cycle->height->set_value(58.0);
    cycle->on_parameter_input(41, L"height");
    EXPECT_EQ(rectangle->height(), 58.0);
    cycle->x_axis->set_value(11.0);
    cycle->on_parameter_input(0, L"x_axis");
    EXPECT_EQ(rectangle->center.x(), 11.0);
    // An edit of a parameter that the rectangle does not hold must leave it alone: the width is
    // still the 82 from the earlier edit, not the picked 80.
    cycle->on_parameter_input(49, L"distance_to_corner");
    EXPECT_EQ(rectangle->width(), 82.0);

    cycle->y_axis->set_value(-3.0);
    cycle->meas_height->set_value(-6.0);
    cycle->width->set_value(70.0);
    // Takes over several changed parameters at once, without a key. The width of 70 lies below the
    // picked 80, so the relative part may be negative too.
    cycle->on_parameters_updated();
    EXPECT_EQ(rectangle->center.y(), -3.0);
    EXPECT_EQ(rectangle->center.z(), -6.0);
    EXPECT_EQ(rectangle->width(), 70.0);
}

// Supplies the cycle for the move tests. The path it fills and the helpers that read back moves
// and trace output come from the base fixture.
class MillPlusRectangleTouches : public toolpath_testing::ToolpathFixture {
protected:
    std::shared_ptr<measure_rectangle> cycle_for(bool outside, double distance_to_corner)
    {
        const auto cycle = millplus_test::built_cycle<measure_rectangle>(CycleCategory::datum(), outside);
        cycle->operation_tool.diameter = 2.0;  // radius 1
        cycle->x_axis->set_value(10.0);
        cycle->y_axis->set_value(20.0);
        cycle->meas_height->set_value(-5.0);
        cycle->clearance_height->set_value(30.0);
        cycle->width->set_value(80.0);
        cycle->height->set_value(60.0);
        // The approach distance in the moves is this 4 plus the probe radius of 1, so 5. That sum
        // is also the limit the distance to corner is held against for a pocket, which is why the
        // rows below sit at 5.0 and 5.01.
        cycle->safety_distance->set_value(4.0);
        cycle->distance_to_corner->set_value(distance_to_corner);
        return cycle;
    }
};

TEST_F(MillPlusRectangleTouches, FourTouchesFromTheCornersWithTheBuildersRefusalForAPocket)
{
    // The rows straddle the limit of 5. A pocket needs a distance to corner strictly greater than
    // it, so 5.0 is refused and 5.01 is built. A boss is built at exactly 5.0.
    const struct {
        bool outside;
        double distance;
        bool built;
    } rows[] = {{false, 5.0, false}, {false, 5.01, true}, {true, 5.0, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.distance) + (row.outside ? " G626" : " G627"));
        const auto cycle = cycle_for(row.outside, row.distance);
        // Path and debug output outlive a row. Without clearing both, a refused row could show the
        // moves of an earlier one, and the trace comparison would see older text.
        path.sections.back().entities.clear();
        win32::clear_debug_output();
        EXPECT_EQ(cycle->on_generate_toolpath(path), row.built);
        if (!row.built) {
            // A refusal must leave no partial moves behind, and its trace is matched to the
            // letter, including the closing number and the line break.
            EXPECT_TRUE(moves().entities.empty());
            EXPECT_EQ(traces(), L"toolpath::measure_rectangle() - Distance to corner must be greater than saftey "
                                L"distance 0\n");
            continue;
        }
        // The reference moves come from calling the toolpath builder directly with plain numbers:
        // 5.0 is the safety distance with the radius added, and 30.0 is the clearance height. The
        // test thus checks which values the cycle passes on, not the shape of the moves
        // themselves.
        heidenhain_test::expect_same_moves(moves(), heidenhain_test::expected_moves([&](toolpath& expected) {
                                               return expected.measure_rectangle_from_corner(
                                                   {10, 20, -5}, 0, 0, 80, 60, 5.0, 30.0, false, row.outside,
                                                   row.distance);
                                           }));
    }
    // The distance of 10 would be accepted, so the clearance height alone causes this refusal: at
    // -5 it equals the measuring height and leaves no room above it.
    const auto low = cycle_for(true, 10.0);
    low->clearance_height->set_value(-5.0);
    path.sections.back().entities.clear();
    EXPECT_FALSE(low->on_generate_toolpath(path));
    EXPECT_TRUE(moves().entities.empty());
}

// An inspection's targets move with the centre; a datum's stay as typed.
TEST(MillPlusMeasureRectangle, TheOriginShiftMovesTheCentreBothHeightsAndAnInspectionsTargets)
{
    for (const bool inspection : {false, true}) {
        SCOPED_TRACE(inspection ? "inspection" : "datum");
        const auto cycle = millplus_test::built_cycle<measure_rectangle>(
            inspection ? CycleCategory::inspection() : CycleCategory::datum(), true);
        // The last number of a row is the axis whose shift the value follows, with -1 for a value
        // that stays. Both heights follow Z, and the width stays because it is a length, not a
        // position.
        millplus_test::expect_origin_shift(*cycle, {{cycle->x_axis, 10, 0},
                                                    {cycle->y_axis, 20, 1},
                                                    {cycle->meas_height, -5, 2},
                                                    {cycle->clearance_height, 50, 2},
                                                    {cycle->width, 80, -1},
                                                    {cycle->target_setpoint_1, 4, inspection ? 0 : -1},
                                                    {cycle->target_setpoint_2, 3, inspection ? 1 : -1}});
    }
}

// Compares written blocks with the expected text. The example cycle and the expected blocks
// describe the same numbers, so a change to one has to be carried into the other.
class MillPlusRectangleOutput : public millplus_test::MillPlusFixture {
protected:
    // The worked example: centre (10, 20, -5), clearance 50, safety distance 5, 80 by 60,
    // distance to corner 10, no retract, O1 11, O2 12, O4 14, O5 15, feed 250.
    std::shared_ptr<measure_rectangle> example(const CycleCategory& category, bool outside)
    {
        const auto cycle = built(std::make_shared<measure_rectangle>(category, outside));
        cycle->operation_id_ = 9;
        cycle->x_axis->set_value(10.0);
        cycle->y_axis->set_value(20.0);
        cycle->meas_height->set_value(-5.0);
        cycle->clearance_height->set_value(50.0);
        cycle->safety_distance->set_value(5.0);
        cycle->width->set_value(80.0);
        cycle->height->set_value(60.0);
        cycle->distance_to_corner->set_value(10.0);
        cycle->retract_to_clearance->set_value(0);
        // These numbers name the variables that receive the results. 11 is written as O1=11.000 in
        // the cycle block and comes back as E11 in the tolerance branch.
        cycle->measured_value_1->set_value(11);
        cycle->measured_value_2->set_value(12);
        cycle->measured_value_4->set_value(14);
        cycle->measured_value_5->set_value(15);
        cycle->measuring_feed->set_value(250.0);
        return cycle;
    }

    static records blocks(const std::string& g_word, const std::string& i5)
    {
        // Three steps in order: the move to the start at clearance height, the cycle block, and
        // the return to Z50. L2 is the clearance measured from the probing height, 50 - (-5) = 55.
        // B3 and B4 both repeat the distance to corner of 10. X1, Y1 and Z1 are zero because the
        // example sets no targets. The feed has six decimals where the other values have three.
        return expected_records{}
            .line({"X15.000", "Y20.000", "Z50.000"})
            .line({g_word, "I4=1", "X=15.000", "Y=20.000", "Z=-5.000", "B1=80.000", "B2=60.000", "B3=10.000",
                   "B4=10.000", "C1=8.000", "L2=55.000", "I2=0", "I3=0", i5, "X1=0.000", "Y1=0.000", "Z1=0.000",
                   "O1=11.000", "O2=12.000", "O4=14.000", "O5=15.000", "F2=250.000000"})
            .line({"G0", "Z50.000"})
            .list;
    }
};

TEST_F(MillPlusRectangleOutput, TheWorkedExampleInBothVariants)
{
    const auto boss = example(CycleCategory::datum(), true);
    open_writer();
    EXPECT_TRUE(boss->on_output_after_coordinates(writer, false, false));
    EXPECT_EQ(written_records(), blocks("G626", "I5=1"));

    // Sets the fixture up afresh, since the pocket's records are compared as a whole and must not
    // follow those of the boss.
    SetUp();
    const auto pocket = example(CycleCategory::alignment(), false);
    open_writer();
    EXPECT_TRUE(pocket->on_output_after_coordinates(writer, false, false));
    EXPECT_EQ(written_records(), blocks("G627", "I5=0"));
}

TEST_F(MillPlusRectangleOutput, TheBranchJoinsBothCentreCoordinates)
{
    const auto cycle = example(CycleCategory::inspection(), false);
    // Targets and tolerances give the branch limits: 10 + 0.1 = 10.1 and 10 - 0.2 = 9.8 for E11,
    // 20.1 and 19.8 for E12. Either coordinate out of range is enough, hence the || in both
    // conditions.
    cycle->target_setpoint_1->set_value(10.0);
    cycle->target_setpoint_2->set_value(20.0);
    cycle->upper_tolerance->set_value(0.1);
    cycle->lower_tolerance->set_value(0.2);
    cycle->validation = millplus_test::stop_on_scrap();
    open_writer();
    cycle->on_output_after_coordinates(writer, false, false);
    const records written = written_records();
    const records branch =
        millplus_test::stop_on_scrap_branch("9", "1999000", "E11 > 10.1 || E12 > 20.1", "E11 < 9.8 || E12 < 19.8");
    // Guards the iterator arithmetic on the next line, which would step before the beginning if
    // fewer records were written than the branch holds. Strictly greater, because the cycle's own
    // blocks come first.
    ASSERT_GT(written.size(), branch.size());
    EXPECT_EQ(records(written.end() - static_cast<std::ptrdiff_t>(branch.size()), written.end()), branch);

    SetUp();
    const auto unticked = example(CycleCategory::inspection(), false);
    unticked->validation = millplus_test::stop_on_scrap();
    // The stop on scrap is still configured but switched off, so the output must end with the end
    // of an ordinary line and no branch after it.
    unticked->validation.active = false;
    open_writer();
    unticked->on_output_after_coordinates(writer, false, false);
    EXPECT_EQ(written_records().back(), "9204 output_end_line|");
}

}  // namespace millplus_measure_rectangle_test
