/*
 * Tests the angle cycle 420 and the rectangle cycles 423 (inside) and 424 (outside): identity,
 * parameter lists, links between parameters and geometry, probing moves and result texts. The
 * rectangle cycles share one parameter list and one set of results, so many checks run over both
 * in a loop. A pick fills the parameters, entered values go back into the relative part of the
 * picked shape, and the generated moves are compared with a reference path built from explicit
 * numbers. Parameters have to be built before values are set or read.
 */
#include "tests/probing/heidenhain/heidenhain_measure_fixture.h"

#include "app/app_fixture.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_420.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_423.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_424.h"
#include "probing/geometry/line.h"
#include "probing/geometry/rectangle.h"

namespace heidenhain_measure_angle_rectangle_test {

using namespace heidenhain_measure_test;
using probing::cnc_definition::heidenhain;
using utility::variant;

// The wrapper gives the differently typed make functions one common type. The loops below need
// this, because a braced list of makers compiles only if its elements have the same type.
constexpr auto make_420 = &as_maker<&heidenhain::make_cycle_tch_probe_420>;
constexpr auto make_423 = &as_maker<&heidenhain::make_cycle_tch_probe_423>;
constexpr auto make_424 = &as_maker<&heidenhain::make_cycle_tch_probe_424>;

// Sets just the actual values. Entered values later land in the relative parts, so a test can tell
// the picked size from the changed one.
std::shared_ptr<probing::geometry::rectangle> picked_rectangle(double x, double y, double z, double width,
                                                               double height)
{
    auto picked = std::make_shared<probing::geometry::rectangle>();
    picked->center.set_actual({x, y, z});
    picked->width_actual = width;
    picked->height_actual = height;
    return picked;
}

// The one list of 17 parameters that both rectangle cycles must show, in this order. The maximum
// of each side comes before its minimum.
const std::vector<std::pair<int, std::wstring>> rectangle_list = {
    {273, L"generic_center_x_text"},          {274, L"generic_center_y_text"},
    {282, L"generic_width_text"},             {283, L"generic_height_text"},
    {261, L"generic_measuring_height_text"},  {320, L"generic_safety_distance_text"},
    {260, L"generic_clearance_height_text"},  {301, L"generic_setup_clearance_text"},
    {284, L"generic_width_max_limit_text"},   {285, L"generic_width_min_limit_text"},
    {286, L"generic_height_max_limit_text"},  {287, L"generic_height_min_limit_text"},
    {279, L"generic_center_tolerance_x_text"}, {280, L"generic_center_tolerance_y_text"},
    {281, L"generic_meas_log_text"},          {309, L"generic_pmg_stop_text"},
    {330, L"generic_tool_number_text"}};

TEST(HeidenhainMeasureAngle, IdentityListMembersAndOneResult)
{
    // The last argument is the number of parameters the cycle is made with; it agrees with the
    // eleven members listed below.
    expect_identity({make_420, 420, L"MEASURE ANGLE", CycleCategory::inspection().key.c_str(),
                     probing::measure_type::edge_one_axis, L"edge_one_axis", 2011, L"generic_420_MEASURE_ANGLE"},
                    11);
    const auto cycle = built(heidenhain::make_cycle_tch_probe_420(11, false));
    expect_list(*cycle, {{263, L"generic_point_x1_text"},
                         {264, L"generic_point_y1_text"},
                         {265, L"generic_point_x2_text"},
                         {266, L"generic_point_y2_text"},
                         {272, L"generic_measuring_axis_text"},
                         {267, L"generic_measuring_direction_text"},
                         {261, L"generic_measuring_height_text"},
                         {320, L"generic_safety_distance_text"},
                         {260, L"generic_clearance_height_text"},
                         {301, L"generic_setup_clearance_text"},
                         {281, L"generic_meas_log_text"}});
    // Index 4 is the measuring axis, 272, which follows the four point coordinates and offers a
    // choice of three.
    EXPECT_EQ(cycle->parameters[4]->options.size(), 3u);
    const auto& e = cycle->edge;
    expect_bound(*cycle, {{263, e.point_1_x}, {264, e.point_1_y}, {265, e.point_2_x}, {266, e.point_2_y},
                          {272, e.measuring_axis}, {267, e.direction}, {261, e.measuring_height},
                          {320, e.setup_clearance}, {260, e.clearance_height}, {301, e.rise_between}});
    expect_sections(*cycle, false, true);
    // Stops the test here if the list is empty, since front() on an empty vector is undefined.
    ASSERT_EQ(cycle->measurement_results.size(), 1u);
    const auto& result = *cycle->measurement_results.front();
    EXPECT_EQ(result.result_id, 0);
    EXPECT_EQ(result.key, L"angle_actual");
    EXPECT_EQ(result.label, L"Actual: Angle");
    // Results are off until they are chosen, so a new cycle writes no result line by itself.
    EXPECT_FALSE(result.enabled);
}

TEST(HeidenhainMeasureAngle, TheShiftMovesBothPointsAndBothHeights)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_420(11, false));
    // The points move in X and Y, while the measuring height and the clearance height both follow
    // Z. Moving only one of the two heights would change the gap between them.
    expect_shift(*cycle, {{263, 0}, {264, 1}, {265, 0}, {266, 1}, {261, 2}, {260, 2}});

    const auto raised = built(heidenhain::make_cycle_tch_probe_420(11, false));
    // Taken before on_prepare_output, which changes the parameters in place.
    const auto before = values_of(*raised);
    // An offset along Z alone: the two heights must rise by 5, and the other parameters must keep
    // their values, including the setup clearance.
    raised->tool_plane_offset = {0, 0, 5};
    EXPECT_TRUE(raised->on_prepare_output());
    for (const auto& [id, v] : values_of(*raised))
        EXPECT_EQ(v.to_double(), before.at(id).to_double() + (id == 261 || id == 260 ? 5 : 0)) << id;
}

class HeidenhainMeasureAngleTouches : public DatumTouches {};

TEST_F(HeidenhainMeasureAngleTouches, AZAxisTouchesAlongZAtBothPoints)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_420(11, false));
    auto picked = std::make_shared<probing::geometry::line>();
    // The two points differ only in Y and lie at the same depth, so the line itself runs at a
    // right angle to the probing axis set below.
    picked->point_1.set_actual({10, 20, -5});
    picked->point_2.set_actual({10, 50, -5});
    cycle->geometry_ = picked;
    cycle->edge.clearance_height->set_value(20.0);
    cycle->on_geometry_updated(true);
    // Set after the pick, so the update cannot replace it before the path is generated.
    cycle->edge.measuring_axis->set_value(3);
    cycle->edge.setup_clearance->set_value(2.0);
    cycle->operation_tool.corner_radius = 1.0;
    ASSERT_TRUE(cycle->on_generate_toolpath(path));
    expect_moves_of([&](toolpath& reference) {
        // The direction, the clearance height and the rise setting are read back from the cycle,
        // so the reference follows whatever the pick left in them. A rise value of 0 is passed on
        // as true, meaning that the probe stays down between the points.
        return reference.measure_edge({10, 20, -5}, {10, 50, -5}, 2, cycle->edge.direction->value.to_int() == 1, 3,
                                      cycle->edge.clearance_height->value.to_double(),
                                      cycle->edge.rise_between->value.to_int() == 0, false, false);
    });
}

class HeidenhainMeasureAngleOutput : public MeasureOutput {};

TEST_F(HeidenhainMeasureAngleOutput, TheResultGetsQ150EnabledOrNot)
{
    // The cycle has one result of its own, so the second text belongs to an added one that it does
    // not know. Such a result gets ERROR, and both get their texts without being enabled.
    const auto quiet = heidenhain::make_cycle_tch_probe_420(11, false);
    EXPECT_TRUE(result_lines(*quiet, {}).empty());
    EXPECT_EQ(result_outputs(*quiet), (std::vector<std::wstring>{L"Q150", L"ERROR"}));

    // Called by hand to start the second cycle from the fixture state that a separate test would
    // have.
    SetUp();
    const auto cycle = heidenhain::make_cycle_tch_probe_420(11, false);
    // Variables are numbered in the order of the given keys, so odd gets Q100 and angle_actual
    // gets Q101. The lines follow the result list instead, and the angle comes first.
    EXPECT_EQ(result_lines(*cycle, {L"odd", L"angle_actual"}),
              (std::vector<std::string>{"Q101,=,Q150,; Actual: Angle", "Q100,=,ERROR,; Odd"}));
}

TEST(HeidenhainMeasureRectangle, IdentityListMembersAndResultsOfBothTwins)
{
    expect_identity({make_423, 423, L"MEAS. RECTAN. INSIDE", CycleCategory::inspection().key.c_str(),
                     probing::measure_type::rectangle_id, L"rectangle_id", 2013,
                     L"generic_423_MEASURE_RECTANGLE_INSIDE"},
                    17);
    expect_identity({make_424, 424, L"MEAS. RECTAN. OUTSIDE", CycleCategory::inspection().key.c_str(),
                     probing::measure_type::rectangle_od, L"rectangle_od", 2014,
                     L"generic_424_MEASURE_RECTANGLE_OUTSIDE"},
                    17);
    // Makes both cycles through the common maker type and builds their parameters with empty
    // settings, then expects the same list, sections and result ids from each.
    for (const auto& make : {make_423, make_424}) {
        const auto cycle = make(17, false);
        cycle->build_parameters({}, {}, 0);
        SCOPED_TRACE(cycle->number);
        expect_list(*cycle, rectangle_list);
        expect_sections(*cycle, true, true);
        EXPECT_EQ(result_ids(*cycle),
                  (std::vector<int>{3, 4, 6, 7, 10, 11, 13, 14, 17, 18, 20, 21, 30, 31, 32}));
    }
    const auto cycle = built(heidenhain::make_cycle_tch_probe_424(17, false));
    const auto& r = cycle->rectangle;
    // The limits are checked by name because they are easily swapped: 284 and 286 are the maxima,
    // 285 and 287 the minima.
    expect_bound(*cycle, {{273, r.center_x}, {274, r.center_y}, {282, r.width}, {283, r.height},
                          {261, r.measuring_height}, {320, r.setup_clearance}, {260, r.clearance_height},
                          {301, r.rise_between}, {285, r.width_minimum}, {284, r.width_maximum},
                          {287, r.height_minimum}, {286, r.height_maximum}, {330, r.tool}});
}

TEST(HeidenhainMeasureRectangle, ThePickFillsTheValuesAndTheLimitsFollowTheSides)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_423(17, false));
    const auto& r = cycle->rectangle;
    // The two heights are set before the pick to show that the clearance height moves along: the
    // measuring height goes from 0 to -5, so the clearance height goes from 50 to 45.
    r.measuring_height->set_value(0.0);
    r.clearance_height->set_value(50.0);
    const auto picked = picked_rectangle(10, 20, -5, 40, 30);
    cycle->geometry_ = picked;
    cycle->on_geometry_updated(true);
    // After the pick both limits of a side equal the side itself, so the tolerance starts at zero.
    const std::map<int, double> expected = {{273, 10}, {274, 20}, {261, -5}, {260, 45}, {282, 40},
                                            {283, 30}, {284, 40}, {285, 40}, {286, 30}, {287, 30}};
    for (const auto& [id, v] : expected)
        EXPECT_EQ(cycle->parameter_value(id).to_double(), v) << id;

    // The limits move by the change of the side: 40 to 42 adds 2 to both. The rectangle takes the
    // change in its relative part and keeps the actual width of 40.
    r.width->set_value(42.0);
    cycle->on_parameter_input(282, L"");
    EXPECT_EQ(value(r.width_maximum), 42.0);
    EXPECT_EQ(value(r.width_minimum), 42.0);
    EXPECT_EQ(picked->width(), 42.0);
    EXPECT_EQ(picked->width_actual, 40.0);

    // Repeated on purpose: updating from an unchanged rectangle must not add the difference of 2
    // to the limits a second time.
    cycle->on_geometry_updated(false);
    cycle->on_geometry_updated(false);
    EXPECT_EQ(value(r.width_maximum), 42.0);
    EXPECT_EQ(value(r.height_minimum), 30.0);

    // Without a rectangle the limits still move, and one that would fall below 0 stays.
    const auto bare = built(heidenhain::make_cycle_tch_probe_424(17, false));
    const auto& b = bare->rectangle;
    b.width->set_value(10.0);
    b.width_minimum->set_value(1.0);
    b.width_maximum->set_value(12.0);
    // The change from 10 to 5 is -5. The maximum goes from 12 to 7, but the minimum would become 1
    // - 5 = -4, so it keeps 1.
    b.width->set_value(5.0);
    bare->on_parameter_input(282, L"");
    EXPECT_EQ(value(b.width_maximum), 7.0);
    EXPECT_EQ(value(b.width_minimum), 1.0);
    // The other side follows its own limits in the same way, and both end at the new height of 3.
    b.height->set_value(3.0);
    bare->on_parameter_input(283, L"");
    EXPECT_EQ(value(b.height_maximum), 3.0);
    EXPECT_EQ(value(b.height_minimum), 3.0);
}

TEST(HeidenhainMeasureRectangle, EnteredValuesMoveTheRectangleThroughItsRelativeParts)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_423(17, false));
    const auto& r = cycle->rectangle;
    // The picked values differ from all the values entered below, so a parameter that is not
    // passed on shows up as an unchanged number.
    const auto picked = picked_rectangle(1, 2, 3, 10, 20);
    cycle->geometry_ = picked;
    r.center_x->set_value(5.0);
    r.center_y->set_value(6.0);
    r.measuring_height->set_value(-7.0);
    r.height->set_value(24.0);
    // Each call passes on the value of its own parameter, which is why the four changed ones are
    // gone through one by one.
    for (const int id : {273, 274, 261, 283})
        cycle->on_parameter_input(id, L"");
    EXPECT_EQ(picked->center.x(), 5.0);
    EXPECT_EQ(picked->center.y(), 6.0);
    EXPECT_EQ(picked->center.z(), -7.0);
    EXPECT_EQ(picked->height(), 24.0);
    // The centre now reads 5 although its actual X is still 1; the other 4 are held in the
    // relative part.
    EXPECT_EQ(picked->center.actual_x(), 1.0);

    r.width->set_value(11.0);
    r.center_x->set_value(8.0);
    // Passes on all values at once, without naming a parameter. The width of 11 against the picked
    // 10 leaves a relative width of 1.
    cycle->on_parameters_updated();
    EXPECT_EQ(picked->center.x(), 8.0);
    EXPECT_EQ(picked->width(), 11.0);
    EXPECT_EQ(picked->width_relative, 1.0);
}

// Needs a running application, because the simulation value is read from the application's
// settings and not from the cycle.
class HeidenhainMeasureRectangleApp : public AppFixture {
protected:
    void SetUp() override
    {
        // The base class has to set itself up first; the machine and the application below build
        // on it.
        AppFixture::SetUp();
        use_machine_with_post(post_with_section("2.1", "fanuc"));
        ASSERT_TRUE(acquire_application(false));
    }
};

class HeidenhainMeasureRectangleTouches : public DatumTouches {
protected:
    // Generates the path and compares it with the reference for the fixed rectangle that
    // prepared() sets. A template, because the cycles have different classes. The ASSERT_TRUE
    // leaves just this helper, not the calling test.
    template <class Cycle>
    void expect_touches(const std::shared_ptr<Cycle>& cycle, double distance, bool keep_down, bool outside)
    {
        clear();
        ASSERT_TRUE(cycle->on_generate_toolpath(path));
        expect_moves_of([&](toolpath& reference) {
            return reference.measure_rectangle_with_options({10, 20, -5}, 0, 0, 40, 30, distance, 25, keep_down,
                                                            outside);
        });
    }
    // Gives both cycles the same rectangle of 40 by 30 round (10, 20) at depth -5. The tool
    // diameter of 6 gives a radius of 3, and with the setup clearance of 2 the expected probing
    // distance is 5.
    template <class Cycle>
    std::shared_ptr<Cycle> prepared(std::shared_ptr<Cycle> cycle, int rise)
    {
        built(cycle);
        const auto& r = cycle->rectangle;
        r.center_x->set_value(10.0);
        r.center_y->set_value(20.0);
        r.width->set_value(40.0);
        r.height->set_value(30.0);
        r.measuring_height->set_value(-5.0);
        r.clearance_height->set_value(25.0);
        r.setup_clearance->set_value(2.0);
        r.rise_between->set_value(rise);
        cycle->operation_tool.diameter = 6.0;
        return cycle;
    }
};

TEST_F(HeidenhainMeasureRectangleTouches, InsideOrOutsideAndNoPathWithoutClearance)
{
    // The rise value works in reverse to the reference argument: 1 expects keep_down false and 0
    // expects it true. The last argument separates the inside cycle 423 from the outside cycle
    // 424.
    expect_touches(prepared(heidenhain::make_cycle_tch_probe_423(17, false), 1), 5.0, false, false);
    expect_touches(prepared(heidenhain::make_cycle_tch_probe_424(17, false), 1), 5.0, false, true);
    expect_touches(prepared(heidenhain::make_cycle_tch_probe_423(17, false), 0), 5.0, true, false);
    expect_touches(prepared(heidenhain::make_cycle_tch_probe_424(17, false), 0), 5.0, true, true);

    const auto cycle = prepared(heidenhain::make_cycle_tch_probe_424(17, false), 1);
    // The clearance must be above the measuring height of -5. A difference of 1e-10 is still
    // refused, so this comparison has a tolerance, unlike the strict one of cycle 444.
    for (const double clearance : {-5.0, -5.0 + 1e-10}) {
        clear();
        cycle->rectangle.clearance_height->set_value(clearance);
        EXPECT_FALSE(cycle->on_generate_toolpath(path));
        EXPECT_TRUE(moves().entities.empty());
    }
}

TEST_F(HeidenhainMeasureRectangleApp, TheSimulationValueJoinsTheSafetyDistance)
{
    // Added to the probing distance: setup clearance 2, tool radius 3 and 0.5 make the 5.5 used in
    // the reference below. The centre and the measuring height are not set, and the reference
    // expects them at 0.
    probing_app()->settings.simulation_value = 0.5;
    const auto cycle = built(heidenhain::make_cycle_tch_probe_423(17, false));
    const auto& r = cycle->rectangle;
    r.width->set_value(40.0);
    r.height->set_value(30.0);
    r.clearance_height->set_value(25.0);
    r.setup_clearance->set_value(2.0);
    cycle->operation_tool.diameter = 6.0;
    toolpath path = reference_path();
    ASSERT_TRUE(cycle->on_generate_toolpath(path));
    toolpath reference = reference_path();
    ASSERT_TRUE(reference.measure_rectangle_with_options({0, 0, 0}, 0, 0, 40, 30, 5.5, 25, false, false));
    // Compares the last section of each path, the one that the call has just filled.
    expect_same_moves(path.sections.back(), reference.sections.back());
}

TEST(HeidenhainMeasureRectangle, TheShiftMovesTheCentreAndBothHeights)
{
    for (const auto& make : {make_423, make_424}) {
        const auto cycle = make(17, false);
        cycle->build_parameters({}, {}, 0);
        // The centre follows X and Y and both heights follow Z. Sides, limits, tolerances and
        // clearances are lengths and stay as they are.
        expect_shift(*cycle, {{273, 0}, {274, 1}, {261, 2}, {260, 2}});
    }
}

class HeidenhainMeasureRectangleOutput : public MeasureOutput {};

TEST_F(HeidenhainMeasureRectangleOutput, EveryResultGetsItsTextAndEnabledOnesWriteInListOrder)
{
    const auto cycle = heidenhain::make_cycle_tch_probe_424(17, false);
    // Scrap is named first and gets Q100, but the setpoint stands earlier in the result list and
    // is written first.
    EXPECT_EQ(result_lines(*cycle, {L"scrap", L"x_axis_setpoint"}),
              (std::vector<std::string>{"Q101,=,(Q151 - Q161),; Nominal: Center X-Axis", "Q100,=,Q182,; Scrap"}));
    // The first four texts are nominal values, written as a difference of two variables instead of
    // one variable, for example Q151 - Q161 for the centre in X. The last entry is again the added
    // result unknown to the cycle, so there are 16 texts for 15 result ids.
    EXPECT_EQ(result_outputs(*cycle),
              (std::vector<std::wstring>{L"(Q151 - Q161)", L"(Q152 - Q162)", L"(Q154 - Q164)", L"(Q155 - Q165)",
                                         L"Q151", L"Q152", L"Q154", L"Q155", L"Q161", L"Q162", L"Q164", L"Q165",
                                         L"Q180", L"Q181", L"Q182", L"ERROR"}));
}

}  // namespace heidenhain_measure_angle_rectangle_test
