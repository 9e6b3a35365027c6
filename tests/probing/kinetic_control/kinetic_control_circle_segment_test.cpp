/*
 * Takes a cycle that touches a circle at three angles through its stages: the parameters it
 * offers, the angles it draws from a picked circle or arc, the toolpath, the turn with the tool
 * plane and the lines it writes. Most tests get their cycle from on_arc, which picks the geometry
 * first and then sets the heights. They then change a parameter and run a single stage. The arc
 * used unless a test says otherwise starts at 30 degrees and sweeps 120, so the touches are
 * expected at 30, 90 and 150.
 */
#include "tests/probing/kinetic_control/kinetic_control_fixture.h"

#include "probing/cnc_definition/kinetic_control/measure_circle_segment.h"

#include <win32_standin.h>

namespace kinetic_control_circle_segment_test {

using namespace kinetic_control_test;
using segment_cycle = KineticControl::cycles::measure_circle_segment;

// Adds to the shared fixture a cycle that already has geometry, and a short way to compare its
// three angles at once.
class KineticControlCircleSegment : public fixture {
protected:
    // The cycle on an arc of the circle, safety 2, clearance 20, r = 3.
    std::shared_ptr<segment_cycle> on_arc(const std::wstring& key, double start = 30.0, double sweep = 120.0)
    {
        auto c = cycle<segment_cycle>(key, 3.0);
        c->set_geometry(picked_circle(start, sweep));
        // The true marks a new pick, which fills the angles and the diameter from the geometry and
        // overwrites what they held. With false the typed angles stay.
        c->on_geometry_updated(true);
        set(c->slots.safety_distance, 2.0);
        set(c->slots.clearance_height, 20.0);
        return c;
    }

    // Gives the angles in touch order, not sorted, so a swapped pair shows up as a difference.
    static std::vector<double> angles(const segment_cycle& c)
    {
        return {c.angle_1st->value.to_double(), c.angle_2nd->value.to_double(), c.angle_3rd->value.to_double()};
    }
};

TEST_F(KineticControlCircleSegment, ParametersHaveTheThreeAnglesAfterTheDiameter)
{
    const auto boss = cycle<segment_cycle>(L"kinetic_control_circle_segment_outside_datum");
    // Each line is a key followed by its help entries; a parameter without help has just its key
    // and two bars. The order is checked too.
    EXPECT_EQ(keys_and_help(*boss),
              (std::vector<std::wstring>{
                  L"x_axis|IDB_TCH_O9823_outside_x_axis|O9823-outside-x-axis",
                  L"y_axis|IDB_TCH_O9823_outside_y_axis|O9823-outside-y-axis",
                  L"diameter|IDB_TCH_O9823_outside_diameter|O9823-outside-diameter",
                  L"angle_1st|IDB_TCH_O9823_outside_angles|O9823-outside-angles",
                  L"angle_2nd|IDB_TCH_O9823_outside_angles|O9823-outside-angles",
                  L"angle_3rd|IDB_TCH_O9823_outside_angles|O9823-outside-angles",
                  L"meas_height|IDB_TCH_measuring_height_generic|measuring-height-generic",
                  L"safety_distance|IDB_TCH_safety_distance_generic|safety-distance-generic",
                  L"clearance_height|IDB_TCH_clearance_height_generic|clearance-height-generic",
                  L"probe_overtravel|IDB_TCH_probe_overtravel_distance_generic|probe-overtravel-distance-generic",
                  L"print_data||",
                  L"work_offset|IDB_TCH_workoffset_generic|workoffset-generic",
                  L"datum_setpoint_x|IDB_TCH_datum_setpoint_x_generic|datum-setpoint-x-generic",
                  L"datum_setpoint_y|IDB_TCH_datum_setpoint_y_generic|datum-setpoint-y-generic",
                  L"tool_tolerance_zone_value||",
                  L"width_tolerance||"}));
    // No geometry has been picked here, so these are the starting values: three touches spread
    // evenly over a full circle.
    EXPECT_EQ(angles(*boss), (std::vector<double>{0.0, 120.0, -120.0}));
    const auto bore = cycle<segment_cycle>(L"kinetic_control_circle_segment_inside_inspection");
    // The inspection cycle has three parameters fewer than the sixteen of the datum cycle above,
    // yet both give the same results.
    EXPECT_EQ(bore->parameters.size(), 13u);
    EXPECT_EQ(bore->angle_3rd->help_image, L"IDB_TCH_O9823_inside_angles");
    EXPECT_TRUE(bore->slots.safety_distance->optional);
    EXPECT_EQ(result_keys(*bore), result_keys(*boss));
    EXPECT_EQ(bore->measurement_results.size(), 13u);
}

TEST_F(KineticControlCircleSegment, ANewPickSpreadsTheAnglesOverTheCircleOrArc)
{
    // A full turn is cut in thirds, so that the last touch does not fall on the first: from 90 the
    // touches are 90, 210 and 330, kept as 90, -150 and -30. A shorter arc is touched at its
    // start, middle and end: 170 over 40 gives 170, 190 and 210, kept as 170, -170 and -150.
    // Angles stay above -180 and go up to 180, so a start of -180 becomes 180. A negative sweep
    // runs the other way round.
    const struct {
        double start;
        double sweep;
        std::vector<double> expected;
    } rows[] = {
        {0.0, 360.0, {0.0, 120.0, -120.0}},   {90.0, 360.0, {90.0, -150.0, -30.0}},
        {-60.0, -360.0, {-60.0, 180.0, 60.0}}, {30.0, 90.0, {30.0, 75.0, 120.0}},
        {170.0, 40.0, {170.0, -170.0, -150.0}}, {-180.0, 90.0, {180.0, -135.0, -90.0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.start) + " over " + std::to_string(row.sweep));
        auto c = on_arc(L"kinetic_control_circle_segment_outside_datum", row.start, row.sweep);
        EXPECT_EQ(angles(*c), row.expected);
        EXPECT_EQ(c->slots.diameter->value, variant(40.0));
    }
    auto edited = on_arc(L"kinetic_control_circle_segment_outside_datum");
    set(edited->angle_2nd, -180.0);
    // An update that is not a new pick keeps the typed -180 as it stands, without even turning it
    // into 180.
    edited->on_geometry_updated(false);
    EXPECT_EQ(angles(*edited), (std::vector<double>{30.0, -180.0, 150.0}));
    const auto circle = probing::geometry::as_circle(edited->geometry());
    // An angle typed into the cycle moves a touch, not the picked arc, whose start remains at 30.
    edited->on_parameter_input(29, L"angle_2nd");
    EXPECT_DOUBLE_EQ(circle->start_angle(), 30.0);
    set(edited->slots.diameter, 41.0);
    // The picked circle takes the new diameter as a difference from its own: 41 - 40 = 1.
    edited->on_parameter_input(27, L"diameter");
    EXPECT_DOUBLE_EQ(circle->diameter_relative, 1.0);
}

TEST_F(KineticControlCircleSegment, TheToolpathTouchesAtTheThreeAngles)
{
    // With the safety distance on, the approach is 2 + 3 = 5, the safety distance plus r. Switched
    // off, the inside cycle stays down between the touches and uses an approach that does not
    // depend on that distance.
    const struct {
        const wchar_t* key;
        bool safety_on;
        double approach;
        bool stay_down;
        bool outside;
    } rows[] = {
        {L"kinetic_control_circle_segment_outside_datum", true, 5.0, false, true},
        {L"kinetic_control_circle_segment_inside_datum", false, 19.6, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key));
        auto c = on_arc(row.key);
        c->slots.safety_distance->enabled = row.safety_on;
        expect_toolpath(*c, [&](toolpath& p) {
            return p.measure_circle({50, 30, -10}, 40.0, {30, 90, 150},
                row.approach, 23.0, row.stay_down,
                row.outside, true, false);
        });
    }
    auto flat = on_arc(L"kinetic_control_circle_segment_outside_datum");
    expect_no_toolpath(*flat, flat->slots.clearance_height, flat->slots.meas_height);
}

TEST_F(KineticControlCircleSegment, TheRotationTurnsTheAnglesWithoutAMessage)
{
    auto c = on_arc(L"kinetic_control_circle_segment_outside_datum", 170.0, 40.0);
    // Boxes shown before this point are dropped, so that the check at the end counts just those of
    // the rotations.
    win32::clear_message_boxes();
    EXPECT_TRUE(prepare(*c, 20.0));
    // Each angle turns by 20 and is brought back into range: 170 becomes 190, kept as -170.
    EXPECT_EQ(angles(*c), (std::vector<double>{-170.0, -150.0, -130.0}));
    // So small an angle counts as no rotation. The comparison is exact, so even adding 1e-10 would
    // show.
    EXPECT_TRUE(prepare(*c, 1e-10));
    EXPECT_EQ(angles(*c), (std::vector<double>{-170.0, -150.0, -130.0}));
    auto quarter = on_arc(L"kinetic_control_circle_segment_outside_datum");
    EXPECT_TRUE(prepare(*quarter, 90.0));
    // 150 + 90 = 240 is kept as -120. The centre turns with the angles, from (50, 30) to (-30,
    // 50), and is compared with a margin because it comes from sines and cosines.
    EXPECT_EQ(angles(*quarter), (std::vector<double>{120.0, 180.0, -120.0}));
    EXPECT_NEAR(quarter->slots.x_axis->value.to_double(), -30.0, 1e-9);
    EXPECT_NEAR(quarter->slots.y_axis->value.to_double(), 50.0, 1e-9);
    EXPECT_TRUE(win32::message_boxes().empty());
}

// The three angle words head the call; the safety word is the safety distance plus r.
TEST_F(KineticControlCircleSegment, CallLinesByVariant)
{
    // The depth word -13 lies r = 3 below the -10 of the toolpath. The safety word is 2 + 3 = 5
    // for the boss and carries a minus sign inside the hole. In the third row, with safety off,
    // the call has no depth word, so a protected move of its own goes down to -13 first and
    // another returns to 20 afterwards.
    const struct {
        const wchar_t* key;
        bool safety_on;
        lines expected;
    } rows[] = {
        {L"kinetic_control_circle_segment_outside_datum", true,
         {"N o<protected-move> call [50.] [30.] [20.] [2000.]",
          "N o<probing-xy-circular-partial-boss> call [30.] [90.] [150.] [40.] [-13.] [0.] [5.] [0.] [0.0] [0.] "
          "[0.0] [1.] [1.] <9500|1.> <9504|1> [0.] [2000.]"}},
        {L"kinetic_control_circle_segment_inside_datum", true,
         {"N o<protected-move> call [50.] [30.] [20.] [2000.]",
          "N o<probing-xy-circular-partial-hole-with-island> call [30.] [90.] [150.] [40.] [-13.] [0.] [-5.] [0.] "
          "[0.0] [0.] [0.0] [1.] [1.] <9500|1.> <9504|1> [0.] [2000.]"}},
        {L"kinetic_control_circle_segment_inside_inspection", false,
         {"N o<protected-move> call [50.] [30.] [20.] [2000.]", "N o<protected-move> call [50.] [30.] [-13.] [2000.]",
          "N o<probing-xy-circular-partial-hole> call [30.] [90.] [150.] [40.] [0.] [0.] [0.0] [0.] [0.0] [0.] [0.] "
          "[0.]",
          "N o<protected-move> call [50.] [30.] [20.] [2000.]"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key));
        // Starts an empty recording, so that each row is compared with its own lines alone.
        fresh_file();
        auto c = on_arc(row.key);
        c->slots.safety_distance->enabled = row.safety_on;
        write_output(*c);
        EXPECT_EQ(record_lines(), row.expected);
    }
}

// The datum shift, the branch and the result lines of the four-point cycle.
TEST_F(KineticControlCircleSegment, ShiftBranchAndResults)
{
    auto c = on_arc(L"kinetic_control_circle_segment_inside_datum");
    switch_on(c->slots.datum_setpoint_y, 0.5);
    switch_on(c->slots.tool_tolerance_zone_value, 0.02);
    c->validation.entries[0].action = 1;
    tick(*c, {L"center_x_setpoint"});
    write_output(*c);
    lines got = record_lines();
    // Guards the fixed positions below, which would otherwise reach past the end of a short
    // output.
    ASSERT_GT(got.size(), 5u);
    // The shift follows the first four lines and names just the axis that was switched on; X stays
    // out.
    EXPECT_EQ(got[4], "N G10 L2 P1 Y0.5");
    // The single tolerance of 0.02 serves as both limits, +0.02 and -0.02. The branch comes after
    // the shift, and the ticked result is written last.
    lines expected = scrap_stop_branch("[#143 GT 0.02]", "[#143 LT -0.02]");
    expected.push_back("<8005> <8001> N #700 = [#135-#140] (NOMINAL: CENTER X-AXIS)");
    EXPECT_EQ(lines(got.begin() + 5, got.end()), expected);
}

}  // namespace kinetic_control_circle_segment_test
