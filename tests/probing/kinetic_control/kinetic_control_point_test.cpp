/*
 * Tests the measure_point cycle from its parameter list to the NC lines it writes. The fixture
 * puts a cycle on a picked point with fixed distances, and each test then changes the axis,
 * direction, plane or tolerance and looks at one stage: geometry exchange, toolpath, plane
 * adaptation or record output. Expected numbers follow from the point (50, 20, -3), the safety
 * distance 2, the clearance height 20 and a corner radius of 1. Output collects in one record file
 * per test, so a test that writes more than once has to call fresh_file in between.
 */
#include "tests/probing/kinetic_control/kinetic_control_fixture.h"

#include "app/translator.h"
#include "probing/cnc_definition/kinetic_control/measure_point.h"
#include "probing/geometry/point.h"

#include <win32_standin.h>

#include <cmath>

namespace kinetic_control_point_test {

using namespace kinetic_control_test;
using point_cycle = KineticControl::cycles::measure_point;

// Supplies the cycle that the geometry, toolpath, plane and output tests share. By default it
// touches in -Z, the axis 3 with direction -1.
class KineticControlPoint : public fixture {
protected:
    // The cycle on a point at (50, 20, -3), safety 2, clearance 20, r = 1.
    std::shared_ptr<point_cycle> on_point(const std::wstring& key = L"kinetic_control_point_datum", int axis = 3,
                                          int direction = -1)
    {
        // The corner radius 1 enters the expected numbers: the approach is 2 + 1 = 3, the
        // toolpath's clearance 20 + 1 = 21 and the depth for a side touch -3 - 1 = -4.
        auto c = cycle<point_cycle>(key, 1.0);
        auto point = std::make_shared<probing::geometry::point>();
        point->set_actual({50, 20, -3});
        c->set_geometry(point);
        set(c->clearance_height, 10.0);
        // Fills x_axis, y_axis and meas_height from the point. The final clearance height is set
        // after this call, so nothing the update does to that height can reach the tests.
        c->on_geometry_updated(true);
        set(c->safety_distance, 2.0);
        set(c->clearance_height, 20.0);
        set(c->meas_axis_3d, axis);
        set(c->meas_direction, direction);
        return c;
    }
};

// Compares the datum and inspection variants of the cycle. The lists are compared in order, so
// moving a parameter fails the test just as removing one does.
TEST_F(KineticControlPoint, ParametersAndResultsByCategory)
{
    const auto datum = cycle<point_cycle>(L"kinetic_control_point_datum");
    EXPECT_EQ(datum->strategy().first, probing::measure_type::point_one_axis);
    EXPECT_EQ(datum->strategy().second, L"point_one_axis");
    // Each entry is key, help image and help text name; print_data has neither, hence its two bars
    // at the end.
    const std::vector<std::wstring> common = {
        L"x_axis|IDB_TCH_O9811_x_axis|O9811-x-axis",
        L"y_axis|IDB_TCH_O9811_y_axis|O9811-y-axis",
        L"meas_axis_3d|IDB_TCH_measuring_axis_generic|measuring-axis-generic",
        L"meas_direction|IDB_TCH_measuring_direction_generic|measuring-direction-generic",
        L"meas_height|IDB_TCH_measuring_height_generic|measuring-height-generic",
        L"safety_distance|IDB_TCH_safety_distance_generic|safety-distance-generic",
        L"clearance_height|IDB_TCH_clearance_height_generic|clearance-height-generic",
        L"probe_overtravel|IDB_TCH_probe_overtravel_distance_generic|probe-overtravel-distance-generic",
        L"print_data||"};
    std::vector<std::wstring> with_offset = common;
    with_offset.push_back(L"work_offset|IDB_TCH_workoffset_generic|workoffset-generic");
    with_offset.push_back(L"datum_setpoint|IDB_TCH_datum_setpoint_1_axis_generic|datum-setpoint-generic");
    with_offset.push_back(L"tool_tolerance_zone_value||");
    EXPECT_EQ(keys_and_help(*datum), with_offset);
    // Inspection corrects no offset, so it lacks work_offset and datum_setpoint but keeps the
    // tolerance.
    std::vector<std::wstring> without = common;
    without.push_back(L"tool_tolerance_zone_value||");
    const auto inspection = cycle<point_cycle>(L"kinetic_control_point_inspection");
    EXPECT_EQ(keys_and_help(*inspection), without);
    // The number in front is the result id. The ids do not ascend, as 36 comes before 34, so
    // sorting by id would break the expected order.
    EXPECT_EQ(result_keys(*datum),
              (std::vector<std::wstring>{L"0 coordinate_setpoint", L"1 coordinate_actual", L"2 coordinate_deviation",
                                         L"36 size", L"34 size_error", L"35 position_error", L"37 metal_condition",
                                         L"38 direction_indicator", L"39 out_of_tolerance", L"40 probe_error"}));
    EXPECT_EQ(datum->find_measurement_result(L"direction_indicator")->label, L"Direction indicator");
    EXPECT_TRUE(datum->find_measurement_result(L"size")->optional);
    EXPECT_FALSE(datum->safety_distance->optional);
    EXPECT_FALSE(datum->results_shown);
}

// Follows the values both ways, from the point into the parameters and from edited parameters back
// into the point.
TEST_F(KineticControlPoint, GeometryHooks)
{
    auto c = on_point();
    EXPECT_EQ(c->x_axis->value, variant(50.0));
    EXPECT_EQ(c->y_axis->value, variant(20.0));
    EXPECT_EQ(c->meas_height->value, variant(-3.0));
    set(c->clearance_height, 7.0);
    // With no geometry the update must do no harm: the clearance height stays at the 7 just
    // entered.
    c->set_geometry(nullptr);
    c->on_geometry_updated(false);
    EXPECT_EQ(c->clearance_height->value, variant(7.0));
    auto point = std::make_shared<probing::geometry::point>();
    // A fresh point, so the coordinates read below can only have come from the parameters.
    c->set_geometry(point);
    set(c->x_axis, 51.0);
    // The hook for a single input gets the id and key of the edited parameter, here 18 and x_axis,
    // and must carry that value to the geometry at once.
    c->on_parameter_input(18, L"x_axis");
    EXPECT_DOUBLE_EQ(point->x(), 51.0);
    set(c->meas_height, -4.0);
    c->on_parameter_input(10, L"meas_height");
    EXPECT_DOUBLE_EQ(point->z(), -4.0);
    set(c->y_axis, 22.0);
    // No single parameter is named here; the hook for a whole update has to bring over the changed
    // Y by itself.
    c->on_parameters_updated();
    EXPECT_DOUBLE_EQ(point->y(), 22.0);
}

// Runs through the touches in both directions of X and Y and the one in -Z, and compares the moves
// with those the builder makes from a plain vector.
TEST_F(KineticControlPoint, TheToolpathTouchesAlongTheAxis)
{
    const struct {
        int axis;
        int direction;
        utility::vector_3d vector;
    } rows[] = {{1, 1, {1, 0, 0}}, {1, -1, {-1, 0, 0}}, {2, 1, {0, 1, 0}}, {2, -1, {0, -1, 0}}, {3, -1, {0, 0, -1}}};
    for (const auto& row : rows) {
        // The product tells the rows apart: 1, -1, 2, -2 and -3.
        SCOPED_TRACE(row.axis * row.direction);
        auto c = on_point(L"kinetic_control_point_datum", row.axis, row.direction);
        toolpath path = builder();
        EXPECT_TRUE(c->on_generate_toolpath(path));
        heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([&](toolpath& p) {
                                               utility::vector_3d direction = row.vector;
                                               // The approach is safety 2 plus corner radius 1, and
                                               // the clearance 20 is raised by the same radius to
                                               // 21.
                                               return p.measure_point({50, 20, -3}, direction, 3.0, 21.0);
                                           }));
    }
    auto flat = on_point();
    set(flat->clearance_height, -3.0);
    toolpath path = builder();
    // The clearance height now equals the measuring height of -3, which leaves no room to
    // approach; the cycle must refuse and leave the section empty.
    EXPECT_FALSE(flat->on_generate_toolpath(path));
    EXPECT_TRUE(path.sections.back().entities.empty());
}

// Turning the working plane has to turn the measuring axis too. Quarter turns land on another
// machine axis, Z is untouched by a turn about itself, and any other turn of X or Y is reported to
// the user.
TEST_F(KineticControlPoint, PlaneAdaptation)
{
    // Message boxes are collected globally, so those of earlier tests must go before the counts
    // below mean anything.
    win32::clear_message_boxes();
    auto along_x = on_point(L"kinetic_control_point_datum", 1, 1);
    EXPECT_TRUE(prepare(*along_x, 90.0));
    // +X turned by 90 degrees points along +Y, so the axis changes and the direction stays.
    EXPECT_EQ(along_x->meas_axis_3d->value, variant(2));
    EXPECT_EQ(along_x->meas_direction->value, variant(1));
    auto along_y = on_point(L"kinetic_control_point_datum", 2, 1);
    EXPECT_TRUE(prepare(*along_y, 90.0));
    // +Y turned by 90 degrees points along -X, so here both axis and direction change.
    EXPECT_EQ(along_y->meas_axis_3d->value, variant(1));
    EXPECT_EQ(along_y->meas_direction->value, variant(-1));
    EXPECT_TRUE(win32::message_boxes().empty());

    auto along_z = on_point();
    EXPECT_TRUE(prepare(*along_z, 30.0, {1, 0, 0}));
    EXPECT_TRUE(win32::message_boxes().empty());
    // The shift comes before the turn: (50 + 1) * cos 30 - 20 * sin 30 = 44.167 - 10 = 34.167.
    EXPECT_NEAR(along_z->x_axis->value.to_double(), 51.0 * std::sqrt(3.0) / 2 - 10.0, 1e-9);

    auto turned = on_point(L"kinetic_control_point_datum", 1, 1);
    // The cycle is still accepted at 30 degrees. It shows one message and leaves axis and
    // direction as entered, unlike the rectangle, which is refused.
    EXPECT_TRUE(prepare(*turned, 30.0));
    // An assertion, because the next line reads the first box and must not run on an empty list.
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].text, probing::translate(L"CyclePlaneAlignment"));
    EXPECT_EQ(turned->meas_axis_3d->value, variant(1));
    EXPECT_EQ(turned->meas_direction->value, variant(1));
}

// X positive, datum setpoint 0.5, tolerance 0.02 switched on with a Stop on scrap, two results.
TEST_F(KineticControlPoint, AlongXWithShiftBranchAndResults)
{
    // The start is X 50 - 3 = 47 and the depth -3 - 1 = -4. Both probe flags are on, which brings
    // in the probe-on and probe-off calls.
    auto c = on_point(L"kinetic_control_point_datum", 1, 1);
    switch_on(c->datum_setpoint, 0.5);
    switch_on(c->tool_tolerance_zone_value, 0.02);
    // Action 1 on the first entry puts the M00 into the scrap branch; the other two branches just
    // jump to the common end label.
    c->validation.entries[0].action = 1;
    // The ticked results take consecutive variables from #700, in the order shown at the end of
    // the expected lines.
    tick(*c, {L"coordinate_deviation", L"size"});
    write_output(*c, true, true);
    EXPECT_EQ(record_lines(),
              (lines{"<9750> N o<probe-on> call",
                     "<9751> N o<protected-move> call [47.] [20.] [20.] [2000.]",
                     "N o<protected-move> call [47.] [20.] [-4.] [2000.]",
                     "N o<probing-x> call [50.] [0.] [1.] [0.02] [1.] [1.] <9500|1.> <9504|1> [0.]",
                     "N o<protected-move> call [47.] [20.] [20.] [2000.]",
                     "<9752> N o<probe-off> call",
                     "<9753> N G10 L2 P1 X0.5",
                     "<8000> N IF [#140 GT 0.02] GOTO 1999000",
                     "N IF [#140 LT -0.02] GOTO 1999001",
                     "N GOTO 1999002",
                     "N1999000 (SCRAP)",
                     "<8002> <8007> N M00",
                     "N GOTO 1999003",
                     "N1999001 (RE-MACHINING)",
                     "<8003> <8006> N GOTO 1999003",
                     "N1999002 (WITHIN TOLERANCE)",
                     "<8004> <8006> N GOTO 1999003",
                     "N1999003 (CONTINUE)",
                     "<8005> <8001> N #700 = #140 (DEVIATION: MEASURED COORDINATE)",
                     "N #701 = #138 (SIZE)"}));
}

// Covers how axis, direction and plane turn change the start position, the probing call and the
// G10 shift. The turn is set directly and prepare is not called, so axis and direction reach the
// output as given. For +X at 30 degrees the start is 50 - 3 * cos 30 = 47.4019 and 20 - 3 * sin 30
// = 18.5, and setpoint 2 shifts by X1.7321 Y1. At 180 degrees -X still starts at 50 + 3 = 53. A
// setpoint of 1e-10 writes no shift there, while the angled call writes one even for 0.
TEST_F(KineticControlPoint, StartLineAndShiftByAxisDirectionAndPlane)
{
    const struct {
        const char* name;
        int axis;
        int direction;
        double rotation;
        double setpoint;
        lines expected;
    } rows[] = {
        {"Y negative", 2, -1, 0.0, -1.0,
         {"N o<protected-move> call [50.] [23.] [20.] [2000.]", "N o<protected-move> call [50.] [23.] [-4.] [2000.]",
          "N o<probing-y> call [20.] [0.] [0.] [0.0] [1.] [1.] <9500|1.> <9504|1> [0.]",
          "N o<protected-move> call [50.] [23.] [20.] [2000.]", "N G10 L2 P1 Y-1."}},
        {"Z negative at 30 degrees", 3, -1, 30.0, 0.25,
         {"N o<protected-move> call [50.] [20.] [20.] [2000.]", "N o<protected-move> call [50.] [20.] [0.] [2000.]",
          "N o<probing-z> call [-3.] [0.] [0.] [0.0] [1.] [1.] <9500|1.> <9504|1> [0.]",
          "N o<protected-move> call [50.] [20.] [20.] [2000.]", "N G10 L2 P1 Z0.25"}},
        {"X negative at 180 degrees", 1, -1, 180.0, 1e-10,
         {"N o<protected-move> call [53.] [20.] [20.] [2000.]", "N o<protected-move> call [53.] [20.] [-4.] [2000.]",
          "N o<probing-x> call [50.] [0.] [0.] [0.0] [1.] [1.] <9500|1.> <9504|1> [0.]",
          "N o<protected-move> call [53.] [20.] [20.] [2000.]"}},
        {"X positive at 30 degrees", 1, 1, 30.0, 2.0,
         {"N o<protected-move> call [47.4019] [18.5] [20.] [2000.]",
          "N o<protected-move> call [47.4019] [18.5] [-4.] [2000.]",
          "N o<probing-angled-point> call [30.] [3.] [0.] [0.] [0.0] [1.] [1.] <9500|1.> <9504|1> [0.]",
          "N o<protected-move> call [47.4019] [18.5] [20.] [2000.]", "N G10 L2 P1 X1.7321 Y1."}},
        {"Y negative at 30 degrees", 2, -1, 30.0, 2.0,
         {"N o<protected-move> call [48.5] [22.5981] [20.] [2000.]",
          "N o<protected-move> call [48.5] [22.5981] [-4.] [2000.]",
          "N o<probing-angled-point> call [-60.] [3.] [0.] [0.] [0.0] [1.] [1.] <9500|1.> <9504|1> [0.]",
          "N o<protected-move> call [48.5] [22.5981] [20.] [2000.]", "N G10 L2 P1 X-1. Y1.7321"}},
        {"X positive at 30 degrees, setpoint 0", 1, 1, 30.0, 0.0,
         {"N o<protected-move> call [47.4019] [18.5] [20.] [2000.]",
          "N o<protected-move> call [47.4019] [18.5] [-4.] [2000.]",
          "N o<probing-angled-point> call [30.] [3.] [0.] [0.] [0.0] [1.] [1.] <9500|1.> <9504|1> [0.]",
          "N o<protected-move> call [47.4019] [18.5] [20.] [2000.]", "N G10 L2 P1 X0. Y0."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one writer, so without an empty file record_lines would also return the
        // lines of the rows before.
        fresh_file();
        auto c = on_point(L"kinetic_control_point_datum", row.axis, row.direction);
        switch_on(c->datum_setpoint, row.setpoint);
        // Takes the tolerance branch out of the output, leaving the moves, the call and the shift
        // to compare.
        c->validation.active = false;
        c->tool_plane_rotation = row.rotation;
        write_output(*c);
        lines got = record_lines();
        EXPECT_EQ(got, row.expected);
    }
}

// The tolerance gets a value but stays switched off. The call therefore passes 0.0, yet the branch
// compares with 0.1.
TEST_F(KineticControlPoint, InspectionWritesNoOffsetAndTheBranchReadsAnOffTolerance)
{
    auto c = on_point(L"kinetic_control_point_inspection", 3, -1);
    set(c->tool_tolerance_zone_value, 0.1);
    // One entry with an action other than zero is enough for the branch to be written.
    c->validation.entries[2].action = 4;
    write_output(*c);
    const lines got = record_lines();
    // Guards the indexed reads below, up to the sixth line.
    ASSERT_GE(got.size(), 6u);
    EXPECT_EQ(got[2], "N o<probing-z> call [-3.] [0.] [0.] [0.0] [0.] [0.] [0.]");
    // For this touch in -Z scrap lies below the negative tolerance and re-machining above the
    // positive one, the reverse of the +X touch in AlongXWithShiftBranchAndResults.
    EXPECT_EQ(got[4], "<8000> N IF [#142 LT -0.1] GOTO 1999000");
    EXPECT_EQ(got[5], "N IF [#142 GT 0.1] GOTO 1999001");
    fresh_file();
    c->validation.entries[2].action = 0;
    write_output(*c);
    // With the action back at 0 only the approach, the descent, the call and the retract remain.
    EXPECT_EQ(record_lines().size(), 4u);
}

}  // namespace kinetic_control_point_test
