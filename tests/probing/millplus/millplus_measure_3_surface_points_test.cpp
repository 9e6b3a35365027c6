// G631 Obliqueness Measurement.
#include "tests/probing/millplus/millplus_fixture.h"
#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/cnc_definition/millplus/measure_3_surface_points.h"
#include "probing/geometry/surface_3_points.h"

namespace millplus_measure_3_surface_points_test {

using millplus_test::expected_records;
using millplus_test::records;
using millplus_test::value;
using probing::cnc_definition::millplus;
using measure_3_surface_points = millplus::cycles::measure_3_surface_points;

// The cycle has no controller, which is enough for parameters, geometry and toolpath. The output
// tests use the fixture's built method instead, which also sets the owner.
std::shared_ptr<measure_3_surface_points> built_surface(const CycleCategory& category = CycleCategory::alignment())
{
    return millplus_test::built_cycle<measure_3_surface_points>(category);
}

// (0, 0, -1), (40, 0, -2) and (0, 30, -3) with clearance 20 and safety distance 5.
void set_points(measure_3_surface_points& cycle)
{
    // Writes all eleven values on each call, so a test that has changed one can call this again to
    // get back to the known state. The tool diameter is not among them.
    cycle.x_axis_1st->set_value(0.0);
    cycle.y_axis_1st->set_value(0.0);
    cycle.z_axis_1st->set_value(-1.0);
    cycle.x_axis_2nd->set_value(40.0);
    cycle.y_axis_2nd->set_value(0.0);
    cycle.z_axis_2nd->set_value(-2.0);
    cycle.x_axis_3rd->set_value(0.0);
    cycle.y_axis_3rd->set_value(30.0);
    cycle.z_axis_3rd->set_value(-3.0);
    cycle.clearance_height->set_value(20.0);
    cycle.safety_distance->set_value(5.0);
}

TEST(MillPlusMeasure3SurfacePoints, TheSameParametersAndFlagsInEveryCategory)
{
    // Order matters, as the list is compared by index. Parameter keys and help keys do not pair up
    // by name: clearance_height shows the safety distance text and safety_distance the measuring
    // distance text.
    const std::vector<std::pair<std::wstring, std::wstring>> expected = {
        {L"x_axis_1st", L"millplus_generic_starting_point_x"},
        {L"y_axis_1st", L"millplus_generic_starting_point_y"},
        {L"z_axis_1st", L"millplus_generic_starting_point_z"},
        {L"x_axis_2nd", L"millplus_generic_point_2_x"},
        {L"y_axis_2nd", L"millplus_generic_point_2_y"},
        {L"z_axis_2nd", L"millplus_generic_point_2_z"},
        {L"x_axis_3rd", L"millplus_generic_point_3_x"},
        {L"y_axis_3rd", L"millplus_generic_point_3_y"},
        {L"z_axis_3rd", L"millplus_generic_point_3_z"},
        {L"meas_axis_3d", L"millplus_generic_measuring_direction_3d"},
        {L"meas_direction", L"millplus_generic_measuring_direction"},
        {L"safety_distance", L"millplus_generic_measuring_distance"},
        {L"clearance_height", L"millplus_generic_safety_distance"},
        {L"retract_to_clearance", L"millplus_generic_retract"},
        {L"measuring_feed", L"millplus_generic_feed_rate"},
        {L"probe_overtravel", L"millplus_generic_overtravel"},
        {L"measured_value_1", L"millplus_631_measured_position_o1"},
        {L"measured_value_2", L"millplus_631_measured_position_o2"},
        {L"measured_value_3", L"millplus_631_measured_position_o3"},
    };
    for (const CycleCategory& category :
         {CycleCategory::alignment(), CycleCategory::datum(), CycleCategory::inspection()}) {
        SCOPED_TRACE(category.key);
        const auto cycle = built_surface(category);
        millplus_test::expect_parameter_list(*cycle, expected);
        EXPECT_EQ(cycle->id, L"millplus_3_surface_points_" + category.key);
        EXPECT_EQ(cycle->strategy().second, L"select_3_points");
        // No results, no tool list and no validation, not even for inspection; the category only
        // shows in the id and in what create_instance passes on.
        EXPECT_TRUE(cycle->measurement_results.empty());
        EXPECT_TRUE(cycle->uses_plane);
        EXPECT_TRUE(cycle->output_after_coordinates);
        EXPECT_FALSE(cycle->tool_list_shown);
        EXPECT_FALSE(cycle->validation_shown);
        EXPECT_EQ(cycle->create_instance()->category.key, category.key);
    }
}

TEST(MillPlusMeasure3SurfacePoints, ThePointsFillTheParametersAndFollowThem)
{
    const auto cycle = built_surface();
    auto surface = std::make_shared<probing::geometry::surface_3_points>();
    // The nine coordinates are 1 to 9 in parameter order, so a swapped axis or point shows up as a
    // wrong number; the fifth parameter, y_axis_2nd, has to receive 5.
    surface->point_1.set_actual({1, 2, 3});
    surface->point_2.set_actual({4, 5, 6});
    surface->point_3.set_actual({7, 8, 9});
    cycle->geometry_ = surface;
    cycle->clearance_height->set_value(30.0);
    cycle->on_geometry_updated(true);
    const probing::cycle::parameter_ptr coordinates[] = {
        cycle->x_axis_1st, cycle->y_axis_1st, cycle->z_axis_1st, cycle->x_axis_2nd, cycle->y_axis_2nd,
        cycle->z_axis_2nd, cycle->x_axis_3rd, cycle->y_axis_3rd, cycle->z_axis_3rd};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(value(coordinates[i]), i + 1.0) << i;
    EXPECT_EQ(value(cycle->clearance_height), 30.0);  // not adjusted by a pick

    // Editing one coordinate moves only that point.
    cycle->y_axis_2nd->set_value(15.0);
    // The third point's parameter is changed before the input for the second one is reported. Its
    // X staying at 7 shows that only the point of the named key is refreshed; it becomes 17 once
    // its own key is reported.
    cycle->x_axis_3rd->set_value(17.0);
    cycle->on_parameter_input(6, L"y_axis_2nd");
    EXPECT_EQ(surface->point_2.y(), 15.0);
    EXPECT_EQ(surface->point_3.x(), 7.0);
    EXPECT_EQ(surface->point_1.y(), 2.0);
    // The edit moves the point's working coordinate to 15, while the actual coordinate keeps the
    // picked 5.
    EXPECT_EQ(surface->point_2.actual_y(), 5.0);
    cycle->on_parameter_input(8, L"x_axis_3rd");
    EXPECT_EQ(surface->point_3.x(), 17.0);

    cycle->z_axis_1st->set_value(-4.0);
    // This call names no key, so the changed Z of the first point must arrive without being
    // pointed out, and the earlier edit of the second point must survive because its parameter
    // still holds 15.
    cycle->on_parameters_updated();
    EXPECT_EQ(surface->point_1.z(), -4.0);
    EXPECT_EQ(surface->point_2.y(), 15.0);
}

class MillPlusSurfaceTouches : public toolpath_testing::ToolpathFixture {};

TEST_F(MillPlusSurfaceTouches, ThreeTouchesRisingBetweenThemOnlyWhenRetracting)
{
    const struct {
        int retract;
        // With retract on, each touch makes its own approach and return. With it off, only the
        // first touch approaches and only the last one returns, so the probe does not rise to the
        // clearance between points.
        bool approach[3], feed_back[3];
    } rows[] = {{1, {true, true, true}, {true, true, true}}, {0, {true, false, false}, {false, false, true}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.retract);
        const auto cycle = built_surface();
        set_points(*cycle);
        cycle->operation_tool.diameter = 6.0;
        cycle->retract_to_clearance->set_value(row.retract);
        // Both rows share the fixture's path, so the moves of the first have to go before the
        // second is generated.
        path.sections.back().entities.clear();
        EXPECT_TRUE(cycle->on_generate_toolpath(path));
        heidenhain_test::expect_same_moves(moves(), heidenhain_test::expected_moves([&](toolpath& expected) {
                                               const utility::vector_3d points[] = {{0, 0, -1}, {40, 0, -2}, {0, 30, -3}};
                                               for (int i = 0; i < 3; ++i) {
                                                   utility::vector_3d down{0, 0, -1};
                                                   // The distance of 8 is the safety distance 5 plus
                                                   // half the tool diameter of 6, and 20 is the
                                                   // clearance height. The direction is down because
                                                   // the cycle's defaults are Z and negative.
                                                   if (!expected.measure_point_with_options(points[i], down, 8.0, 20.0,
                                                                                            row.approach[i],
                                                                                            row.feed_back[i]))
                                                       return false;
                                               }
                                               return true;
                                           }));
    }
}

TEST_F(MillPlusSurfaceTouches, NoTouchBelowAClearanceAtAnyPointAndTheFirstRefusalEnds)
{
    const auto cycle = built_surface();
    set_points(*cycle);
    cycle->operation_tool.diameter = 6.0;
    // The third point now lies exactly at the clearance of 20, and equality already counts as a
    // refusal. The first two points would be fine, so the empty path shows that all heights are
    // checked before the first move is made.
    cycle->z_axis_3rd->set_value(20.0);
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(moves().entities.empty());

    // Without a distance the first touch refuses and the others are not tried.
    set_points(*cycle);
    // Radius 0 plus safety distance 0 leaves a measuring distance of 0. The call before this has
    // put the third point back to -3, so the height check passes and the refusal comes from the
    // touch itself.
    cycle->operation_tool.diameter = 0.0;
    cycle->safety_distance->set_value(0.0);
    win32::clear_debug_output();
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(moves().entities.empty());
    const std::wstring one_refusal = traces();
    // A separate path with the fixture's feeds makes a single refused touch, which supplies the
    // reference text. If the cycle went on to its second point after the refusal, its own trace
    // would be longer.
    toolpath alone;
    alone.feedrate = toolpath_testing::feed;
    alone.meas_feedrate = toolpath_testing::measuring_feed;
    alone.sections.emplace_back();
    // The cycle's trace has already been saved, so it is cleared here to leave only the reference
    // call's text for the comparison.
    win32::clear_debug_output();
    utility::vector_3d down{0, 0, -1};
    alone.measure_point_with_options({0, 0, -1}, down, 0.0, 20.0, true, true);
    EXPECT_EQ(one_refusal, traces());
    // Without this, the comparison above would also pass if neither call had traced anything.
    EXPECT_FALSE(one_refusal.empty());
}

TEST(MillPlusMeasure3SurfacePoints, TheOriginShiftMovesEveryPointAndTheClearance)
{
    const auto cycle = built_surface();
    // Each entry gives a parameter, its start value and the axis whose shift it takes. With the
    // shift (1, 2, 3), x_axis_2nd goes from 4 to 5 and z_axis_3rd from 9 to 12. The clearance is a
    // height and moves with Z from 50 to 53, while the safety distance is a length and stays 5.
    millplus_test::expect_origin_shift(*cycle, {{cycle->x_axis_1st, 1, 0},
                                                {cycle->y_axis_1st, 2, 1},
                                                {cycle->z_axis_1st, 3, 2},
                                                {cycle->x_axis_2nd, 4, 0},
                                                {cycle->y_axis_2nd, 5, 1},
                                                {cycle->z_axis_2nd, 6, 2},
                                                {cycle->x_axis_3rd, 7, 0},
                                                {cycle->y_axis_3rd, 8, 1},
                                                {cycle->z_axis_3rd, 9, 2},
                                                {cycle->clearance_height, 50, 2},
                                                {cycle->safety_distance, 5, -1}});
}

class MillPlusSurfaceOutput : public millplus_test::MillPlusFixture {};

TEST_F(MillPlusSurfaceOutput, EveryStartLiesAboveItsPointThenTheG7Block)
{
    // The defaults Z and Negative: every start lies the safety distance above its point.
    const auto cycle = built(std::make_shared<measure_3_surface_points>(CycleCategory::alignment()));
    set_points(*cycle);
    // Three different numbers show that each result keeps its place: they are written as O1 to O3
    // in the measuring block and come back as E10, E11 and E12 for A5, B5 and C5 in the G7 block.
    cycle->measured_value_1->set_value(10);
    cycle->measured_value_2->set_value(11);
    cycle->measured_value_3->set_value(12);
    cycle->validation = millplus_test::stop_on_scrap();  // no branch in any category
    open_writer();
    EXPECT_TRUE(cycle->on_output_after_coordinates(writer, false, false));
    // The start heights are -1 + 5 = 4, -2 + 5 = 3 and -3 + 5 = 2. I1=-3 joins the negative
    // direction with Z as the third axis. L2=21 agrees with the clearance of 20 less the first
    // point's Z of -1. The O values use the coordinate format, the E numbers the integer one.
    EXPECT_EQ(written_records(),
              expected_records{}
                  .line({"X0.000", "Y0.000", "Z20.000"})
                  .line({"G631", "I1=-3", "X0.000", "Y0.000", "Z4.000", "X1=40.000", "Y1=0.000", "Z1=3.000",
                         "X2=0.000", "Y2=30.000", "Z2=2.000", "O1=10.000", "O2=11.000", "O3=12.000", "C1=8.000",
                         "L2=21.000", "I3=1", "F2=1000.000000"})
                  .line({"G0", "Z20.000"})
                  .line({"G7", "A5=E10", "B5=E11", "C5=E12", "L1=1"})
                  .list);
}

TEST_F(MillPlusSurfaceOutput, OtherAxesAndTheZeroENumbers)
{
    const auto cycle = built(std::make_shared<measure_3_surface_points>(CycleCategory::inspection()));
    set_points(*cycle);
    // Axis 2 applies the safety distance to Y instead of Z: the Y values 0, 0 and 30 become 5, 5
    // and 35, while Z keeps -1, -2 and -3. The opening positioning block already uses the changed
    // Y.
    cycle->meas_axis_3d->set_value(2);
    cycle->meas_direction->set_value(1);
    // Switching retract off changes I3 to 0 but does not remove the final G0 to the clearance
    // height.
    cycle->retract_to_clearance->set_value(0);
    open_writer();
    cycle->on_output_after_coordinates(writer, false, false);
    // The measured values were left at their defaults, so the outputs are 0 and the G7 block
    // refers to E0 three times; the block is written for inspection just as for alignment.
    EXPECT_EQ(written_records(),
              expected_records{}
                  .line({"X0.000", "Y5.000", "Z20.000"})
                  .line({"G631", "I1=2", "X0.000", "Y5.000", "Z-1.000", "X1=40.000", "Y1=5.000", "Z1=-2.000",
                         "X2=0.000", "Y2=35.000", "Z2=-3.000", "O1=0.000", "O2=0.000", "O3=0.000", "C1=8.000",
                         "L2=21.000", "I3=0", "F2=1000.000000"})
                  .line({"G0", "Z20.000"})
                  .line({"G7", "A5=E0", "B5=E0", "C5=E0", "L1=1"})
                  .list);
}

}  // namespace millplus_measure_3_surface_points_test
