/*
 * Tests the diameter measuring cycle on a boss and in a bore, from its parameter lists to the
 * records it writes. on_circle gives a cycle the fixture's circle, centre (50, 30, -10) and
 * diameter 40, runs the geometry hook and then sets the safety distance and clearance height. The
 * key chooses outside or inside and datum or inspection, and for a bore the enabled state of the
 * safety distance also decides which probing call and path result. Tests that write repeatedly
 * call fresh_file in between, so record_lines returns the records of one run.
 */
#include "tests/probing/kinetic_control/kinetic_control_fixture.h"

#include "app/translator.h"
#include "probing/cnc_definition/kinetic_control/measure_diameter.h"

#include <win32_standin.h>

#include <cmath>

namespace kinetic_control_diameter_test {

using namespace kinetic_control_test;
using diameter_cycle = KineticControl::cycles::measure_diameter;

class KineticControlDiameter : public fixture {
protected:
    // The cycle on the circle, safety 2, clearance 20, r = 3.
    std::shared_ptr<diameter_cycle> on_circle(const std::wstring& key)
    {
        auto c = cycle<diameter_cycle>(key);
        c->set_geometry(picked_circle());
        set(c->slots.clearance_height, 0.0);
        // The hook adds the measuring height to the clearance height, so clearance is zeroed
        // before it and given its real value of 20 after it. Set beforehand, 20 would end as 20 +
        // -10 = 10.
        c->on_geometry_updated(true);
        set(c->slots.safety_distance, 2.0);
        set(c->slots.clearance_height, 20.0);
        return c;
    }
};

TEST_F(KineticControlDiameter, ParametersAndResultsByCategoryAndVariant)
{
    const auto boss = cycle<diameter_cycle>(L"kinetic_control_diameter_outside_datum");
    EXPECT_EQ(keys_and_help(*boss),
              (std::vector<std::wstring>{
                  L"x_axis|IDB_TCH_O9814_outside_x_axis|O9814-outside-x-axis",
                  L"y_axis|IDB_TCH_O9814_outside_y_axis|O9814-outside-y-axis",
                  L"diameter|IDB_TCH_O9814_outside_diameter|O9814-outside-diameter",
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
    // A boss always needs the safety distance, while for the bore below it is optional and starts
    // switched off. That switch selects the bore's path and call in the later tests.
    EXPECT_FALSE(boss->slots.safety_distance->optional);

    // Same order as the boss, without work_offset and the two setpoints, which belong to the datum
    // variant.
    const auto bore = cycle<diameter_cycle>(L"kinetic_control_diameter_inside_inspection");
    EXPECT_EQ(keys_and_help(*bore),
              (std::vector<std::wstring>{
                  L"x_axis|IDB_TCH_O9814_inside_x_axis|O9814-inside-x-axis",
                  L"y_axis|IDB_TCH_O9814_inside_y_axis|O9814-inside-y-axis",
                  L"diameter|IDB_TCH_O9814_inside_diameter|O9814-inside-diameter",
                  L"meas_height|IDB_TCH_measuring_height_generic|measuring-height-generic",
                  L"safety_distance|IDB_TCH_safety_distance_generic|safety-distance-generic",
                  L"clearance_height|IDB_TCH_clearance_height_generic|clearance-height-generic",
                  L"probe_overtravel|IDB_TCH_probe_overtravel_distance_generic|probe-overtravel-distance-generic",
                  L"print_data||",
                  L"tool_tolerance_zone_value||",
                  L"width_tolerance||"}));
    EXPECT_TRUE(bore->slots.safety_distance->optional);
    EXPECT_FALSE(bore->slots.safety_distance->enabled);
    const std::vector<std::wstring> results = {
        L"3 center_x_setpoint",   L"6 center_y_setpoint",   L"15 diameter_setpoint", L"4 center_x_actual",
        L"7 center_y_actual",     L"16 diameter_actual",    L"5 center_x_deviation", L"8 center_y_deviation",
        L"17 diameter_deviation", L"35 position_error",     L"37 metal_condition",   L"39 out_of_tolerance",
        L"40 probe_error"};
    for (const auto& c : {boss, bore}) {
        EXPECT_EQ(result_keys(*c), results);
        EXPECT_TRUE(c->offers_suppress_probe && c->uses_plane && c->output_after_coordinates);
        EXPECT_FALSE(c->tool_list_shown || c->results_shown || c->validation_shown);
        EXPECT_FALSE(c->on_enabled_feature_to_feature());
    }
}

TEST_F(KineticControlDiameter, TheGeometryHooksWriteTheRelativeParts)
{
    auto c = cycle<diameter_cycle>(L"kinetic_control_diameter_outside_datum");
    auto circle = picked_circle();
    // Relative parts are added to the picked values: y 30 - 1 = 29, z -10 + 2 = -8, diameter 40 +
    // 0.5 = 40.5. The clearance height follows the resulting z, 10 - 8 = 2.
    circle->center.relative = {0, -1, 2};
    circle->diameter_relative = 0.5;
    c->set_geometry(circle);
    set(c->slots.clearance_height, 10.0);
    c->on_geometry_updated(false);
    EXPECT_EQ(c->slots.x_axis->value, variant(50.0));
    EXPECT_EQ(c->slots.y_axis->value, variant(29.0));
    EXPECT_EQ(c->slots.meas_height->value, variant(-8.0));
    EXPECT_EQ(c->slots.clearance_height->value, variant(2.0));
    EXPECT_EQ(c->slots.diameter->value, variant(40.5));

    set(c->slots.diameter, 39.0);
    // The edit lands in the relative part and replaces the earlier 0.5: 39 - 40 = -1. The picked
    // diameter of 40 stays as the base.
    c->on_parameter_input(27, L"diameter");
    EXPECT_DOUBLE_EQ(circle->diameter_relative, -1.0);
    set(c->slots.meas_height, -12.0);
    c->on_parameter_input(10, L"meas_height");
    EXPECT_DOUBLE_EQ(circle->center_z(), -12.0);
    set(c->slots.x_axis, 55.0);
    // The hook handles the parameter it is named, so the x_axis value of 55 set just before does
    // not reach the circle here.
    c->on_parameter_input(13, L"clearance_height");
    EXPECT_DOUBLE_EQ(circle->center_x(), 50.0);
    // The full update does carry the pending 55 over, again as a relative part: 55 - 50 = 5.
    c->on_parameters_updated();
    EXPECT_DOUBLE_EQ(circle->center_x(), 55.0);
    EXPECT_DOUBLE_EQ(circle->center.relative.x(), 5.0);
}

TEST_F(KineticControlDiameter, TheToolpathTouchesFourTimes)
{
    // Switching the safety distance off in the bore makes the probe stay down between the touches
    // and changes the approach; with it on, the approach is radius 3 plus safety 2 = 5, the same
    // as on the boss.
    const struct {
        const wchar_t* key;
        bool safety_on;
        double approach;
        bool stay_down;
        bool outside;
    } rows[] = {
        {L"kinetic_control_diameter_outside_datum", true, 5.0, false, true},
        {L"kinetic_control_diameter_inside_datum", false, 19.6, true, false},
        {L"kinetic_control_diameter_inside_inspection", true, 5.0, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key));
        auto c = on_circle(row.key);
        c->slots.safety_distance->enabled = row.safety_on;
        // The four angles are the touches in order, +X, -X, +Y and -Y, round the centre at the
        // measuring height. 23 is the clearance height 20 plus the radius 3.
        expect_toolpath(*c, [&](toolpath& p) {
            return p.measure_circle({50, 30, -10}, 40.0, {0, 180, 90, -90},
                row.approach, 23.0, row.stay_down,
                row.outside, true, false);
        });
    }
    auto flat = on_circle(L"kinetic_control_diameter_outside_datum");
    expect_no_toolpath(*flat, flat->slots.clearance_height, flat->slots.meas_height);
}

TEST_F(KineticControlDiameter, PlaneAdaptationWarnsAfterTurning)
{
    auto c = on_circle(L"kinetic_control_diameter_outside_datum");
    win32::clear_message_boxes();
    // A quarter turn takes (50, 30) to (-30, 50), and the Z shift lifts the measuring height from
    // -10 to -5. No message is due at a quarter turn.
    EXPECT_TRUE(prepare(*c, 90.0, {0, 0, 5}));
    EXPECT_NEAR(c->slots.x_axis->value.to_double(), -30.0, 1e-9);
    EXPECT_NEAR(c->slots.y_axis->value.to_double(), 50.0, 1e-9);
    EXPECT_EQ(c->slots.meas_height->value, variant(-5.0));
    EXPECT_TRUE(win32::message_boxes().empty());

    // The boxes are not cleared again, so the count of one below relies on the first case having
    // raised none.
    auto turned = on_circle(L"kinetic_control_diameter_outside_datum");
    EXPECT_TRUE(prepare(*turned, 30.0));
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].text, probing::translate(L"CyclePlaneAlignment"));
    // A free angle raises the message, but the centre is still turned by the full 30 degrees and
    // not by a rounded angle: x = 50 cos 30 - 30 sin 30, about 28.3, and y = 50 sin 30 + 30 cos
    // 30, about 50.98.
    EXPECT_NEAR(turned->slots.x_axis->value.to_double(), 50.0 * std::sqrt(3.0) / 2 - 15.0, 1e-9);
    EXPECT_NEAR(turned->slots.y_axis->value.to_double(), 25.0 + 30.0 * std::sqrt(3.0) / 2, 1e-9);
}

// The boss: depth, the safety distance alone and the feed; both tolerances switched on, the
// datum shift of both setpoints, the branch on #143 and two ticked results.
TEST_F(KineticControlDiameter, OutsideDatumRecordForRecord)
{
    auto c = on_circle(L"kinetic_control_diameter_outside_datum");
    switch_on(c->slots.tool_tolerance_zone_value, 0.05);
    switch_on(c->slots.width_tolerance, 0.1);
    switch_on(c->slots.datum_setpoint_x, 1.5);
    switch_on(c->slots.datum_setpoint_y, -2.0);
    c->validation.entries[0].action = 1;
    tick(*c, {L"diameter_actual", L"center_y_deviation"});
    write_output(*c);
    // The boss has no separate descent or retract record. The depth goes into the call instead,
    // -10 - 3 = -13, followed by the overtravel 0 and the safety distance 2; unlike the approach
    // in the toolpath, that 2 does not include the radius. Each tolerance is a switch and then its
    // value.
    lines expected = {"N o<protected-move> call [50.] [30.] [20.] [2000.]",
                      "N o<probing-xy-circular-boss> call [40.] [-13.] [0.] [2.] [1.] [0.05] [1.] [0.1] [1.] [1.] "
                      "<9500|1.> <9504|1> [0.] [2000.]",
                      "N G10 L2 P1 X1.5 Y-2."};
    // Both limits come from tool_tolerance_zone_value, 0.05, taken with either sign;
    // width_tolerance plays no part in them.
    for (const std::string& line : scrap_stop_branch("[#143 LT -0.05]", "[#143 GT 0.05]"))
        expected.push_back(line);
    // The markers that close the branch share a record with whatever comes next, here the first
    // ticked result. Results are numbered from #700 upwards.
    expected.push_back("<8005> <8001> N #700 = #138 (ACTUAL: DIAMETER)");
    expected.push_back("N #701 = #141 (DEVIATION: CENTER Y-AXIS)");
    EXPECT_EQ(record_lines(), expected);
}

TEST_F(KineticControlDiameter, InsideVariantsRecordForRecord)
{
    // The safety distance is left switched off, so the cycle moves down into the bore before
    // probing and up again afterwards.
    auto lowered = on_circle(L"kinetic_control_diameter_inside_datum");
    set(lowered->slots.probe_overtravel, 4.0);
    write_output(*lowered, true, true);
    // Because the probe is already at -13, the call carries neither a depth nor a safety distance:
    // the diameter 40 is followed directly by the overtravel 4. Without setpoints there is no
    // shift either, so the last marker stands in a record of its own.
    EXPECT_EQ(record_lines(),
              (lines{"<9750> N o<probe-on> call",
                     "<9751> N o<protected-move> call [50.] [30.] [20.] [2000.]",
                     "N o<protected-move> call [50.] [30.] [-13.] [2000.]",
                     "N o<probing-xy-circular-hole> call [40.] [4.] [0.] [0.0] [0.] [0.0] [1.] [1.] <9500|1.> "
                     "<9504|1> [0.]",
                     "N o<protected-move> call [50.] [30.] [20.] [2000.]",
                     "<9752> N o<probe-off> call",
                     "<9753>"}));

    fresh_file();
    auto island = on_circle(L"kinetic_control_diameter_inside_inspection");
    // Enabling the safety distance selects the call for a hole with an island, which takes the
    // depth itself and stays at clearance height before it.
    island->slots.safety_distance->enabled = true;
    set(island->slots.tool_tolerance_zone_value, 0.05);  // switched off: "[0.]" "[0.0]", but read by the branch
    island->validation.entries[1].action = 1;
    write_output(*island);
    // The safety distance is written as -2 here, where the boss has +2.
    lines expected = {"N o<protected-move> call [50.] [30.] [20.] [2000.]",
                      "N o<probing-xy-circular-hole-with-island> call [40.] [-13.] [0.] [-2.] [0.] [0.0] [0.] "
                      "[0.0] [0.] [0.] [0.] [2000.]"};
    // The two comparisons are passed in the opposite order to the boss test, with the oversize
    // limit first.
    for (const std::string& line : remachining_stop_branch("[#143 GT 0.05]", "[#143 LT -0.05]"))
        expected.push_back(line);
    // No result is ticked, so the closing markers have no record to join and are written alone.
    expected.push_back("<8005> <8001>");
    EXPECT_EQ(record_lines(), expected);
}

TEST_F(KineticControlDiameter, DatumShiftBySetpointsAndPlane)
{
    // A setpoint that is switched off counts as 0 and the pair is then turned by the plane
    // rotation: (1, 0) by 90 degrees gives Y1, and (0, 2) by -90 degrees gives X2. Parts that come
    // out as zero are dropped, and when both are zero the whole record is.
    const struct {
        variant x;  // null: switched off
        variant y;
        double rotation;
        const char* shift;  // "" for none
    } rows[] = {
        {1.0, variant(), 90.0, "N G10 L2 P1 Y1."},
        {1.0, 2.0, 0.0, "N G10 L2 P1 X1. Y2."},
        {variant(), 2.0, -90.0, "N G10 L2 P1 X2."},
        {0.0, 0.0, 0.0, ""},
        {variant(), variant(), 0.0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shift);
        fresh_file();
        auto c = on_circle(L"kinetic_control_diameter_outside_datum");
        if (!row.x.is_null())
            switch_on(c->slots.datum_setpoint_x, row.x);
        if (!row.y.is_null())
            switch_on(c->slots.datum_setpoint_y, row.y);
        c->tool_plane_rotation = row.rotation;
        write_output(*c);
        const lines got = record_lines();
        // An assertion that stops the test, because got[2] below exists only when a shift was
        // written.
        ASSERT_EQ(got.size(), row.shift[0] ? 3u : 2u);
        if (row.shift[0]) {
            EXPECT_EQ(got[2], row.shift);
        }
    }
    fresh_file();
    write_output(*on_circle(L"kinetic_control_diameter_outside_inspection"));
    const lines inspection = record_lines();
    ASSERT_EQ(inspection.size(), 2u);
    // For an inspection the two values after the tolerances are 0, where the datum variant has 1
    // and 1 followed by its work offset markers. The size check above confirms that no G10 record
    // follows.
    EXPECT_NE(inspection[1].find("[0.0] [0.] [0.] [0.] [2000.]"), std::string::npos) << inspection[1];
}

}  // namespace kinetic_control_diameter_test
