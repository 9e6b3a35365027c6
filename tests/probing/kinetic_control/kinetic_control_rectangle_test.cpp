/*
 * Tests the measure_rectangle cycle in its outside and inside forms, each for datum and
 * inspection. A picked rectangle fills the parameters, and the tests follow these back into the
 * geometry, into the toolpath, through a shift or turn of the plane and into the NC records.
 * Whether the safety distance is switched on matters inside: it decides between a probe that
 * descends first and a call that takes a depth and approach of its own. Expected numbers rest on
 * the centre (10, 20, -5), the sides 40 and 30 and a probe radius of 3. Output tests that write
 * repeatedly empty the record file in between.
 */
#include "tests/probing/kinetic_control/kinetic_control_fixture.h"

#include "app/translator.h"
#include "probing/cnc_definition/kinetic_control/measure_rectangle.h"
#include "probing/geometry/rectangle.h"

#include <win32_standin.h>

namespace kinetic_control_rectangle_test {

using namespace kinetic_control_test;
using rectangle_cycle = KineticControl::cycles::measure_rectangle;

// A rectangle 40 by 30 centred at (10, 20, -5).
std::shared_ptr<probing::geometry::rectangle> picked_rectangle()
{
    // Sets only the actual parts. Each call returns a new object, so a test can change its
    // rectangle without affecting another.
    auto rectangle = std::make_shared<probing::geometry::rectangle>();
    rectangle->center.set_actual({10, 20, -5});
    rectangle->width_actual = 40.0;
    rectangle->height_actual = 30.0;
    return rectangle;
}

// Supplies a cycle whose distances are already set, for the toolpath, plane and output tests.
class KineticControlRectangle : public fixture {
protected:
    // The cycle on the rectangle, safety 2, clearance 20, r = 3.
    std::shared_ptr<rectangle_cycle> on_rectangle(const std::wstring& key)
    {
        // No corner radius is given, so it is 0 and half the probe diameter of 6 counts instead,
        // which gives the r = 3 in the expected numbers.
        auto c = cycle<rectangle_cycle>(key);
        c->set_geometry(picked_rectangle());
        set(c->clearance_height, 10.0);
        // The update with true also moves the clearance height by the rectangle's Z, here from 10
        // to 5, so the final 20 has to be set after it.
        c->on_geometry_updated(true);
        set(c->safety_distance, 2.0);
        set(c->clearance_height, 20.0);
        return c;
    }
};

// Compares what the variants offer. Outside and inside differ in their help images and in whether
// the safety distance is optional; datum adds the work offset and the two setpoints.
TEST_F(KineticControlRectangle, ParametersAndResultsByCategoryAndVariant)
{
    const auto outside = cycle<rectangle_cycle>(L"kinetic_control_rectangle_outside_datum");
    EXPECT_EQ(keys_and_help(*outside),
              (std::vector<std::wstring>{
                  L"x_axis|IDB_TCH_O9812_outside_x_axis|O9812-outside-x-axis",
                  L"y_axis|IDB_TCH_O9812_outside_y_axis|O9812-outside-y-axis",
                  L"width|IDB_TCH_O9812_outside_width|O9812-outside-width",
                  L"height|IDB_TCH_O9812_outside_height|O9812-outside-height",
                  L"meas_height|IDB_TCH_measuring_height_generic|measuring-height-generic",
                  L"safety_distance|IDB_TCH_safety_distance_generic|safety-distance-generic",
                  L"clearance_height|IDB_TCH_clearance_height_generic|clearance-height-generic",
                  L"probe_overtravel|IDB_TCH_probe_overtravel_distance_generic|probe-overtravel-distance-generic",
                  L"print_data||",
                  L"work_offset|IDB_TCH_workoffset_generic|workoffset-generic",
                  L"datum_setpoint_x|IDB_TCH_datum_setpoint_x_generic|datum-setpoint-x-generic",
                  L"datum_setpoint_y|IDB_TCH_datum_setpoint_y_generic|datum-setpoint-y-generic",
                  L"height_tolerance||",
                  L"width_tolerance||"}));
    // Outside the safety distance is mandatory. Inside it is optional and starts switched off, as
    // checked further down.
    EXPECT_FALSE(outside->safety_distance->optional);
    EXPECT_TRUE(outside->datum_setpoint_x->optional);
    EXPECT_FALSE(outside->datum_setpoint_x->enabled);
    // The label does not follow the key: height_tolerance is shown as the position tolerance, so
    // the two must not be matched up by name.
    EXPECT_EQ(outside->height_tolerance->label, L"Position tolerance");
    EXPECT_EQ(outside->work_offset->value, variant(1));

    const auto inside = cycle<rectangle_cycle>(L"kinetic_control_rectangle_inside_inspection");
    EXPECT_EQ(keys_and_help(*inside),
              (std::vector<std::wstring>{
                  L"x_axis|IDB_TCH_O9812_inside_x_axis|O9812-inside-x-axis",
                  L"y_axis|IDB_TCH_O9812_inside_y_axis|O9812-inside-y-axis",
                  L"width|IDB_TCH_O9812_inside_width|O9812-inside-width",
                  L"height|IDB_TCH_O9812_inside_height|O9812-inside-height",
                  L"meas_height|IDB_TCH_measuring_height_generic|measuring-height-generic",
                  L"safety_distance|IDB_TCH_safety_distance_generic|safety-distance-generic",
                  L"clearance_height|IDB_TCH_clearance_height_generic|clearance-height-generic",
                  L"probe_overtravel|IDB_TCH_probe_overtravel_distance_generic|probe-overtravel-distance-generic",
                  L"print_data||",
                  L"height_tolerance||",
                  L"width_tolerance||"}));
    EXPECT_TRUE(inside->safety_distance->optional);
    EXPECT_FALSE(inside->safety_distance->enabled);
    // In an inspection cycle the work offset is a null pointer, not a disabled parameter, so code
    // that handles both categories has to test it before use.
    EXPECT_FALSE(inside->work_offset);
    // The order is by group, setpoints first, then actual values, deviations and the error
    // results; the ids in front do not ascend.
    const std::vector<std::wstring> results = {
        L"3 center_x_setpoint",        L"6 center_y_setpoint",         L"22 width_setpoint",
        L"25 height_setpoint",         L"4 center_x_actual",           L"7 center_y_actual",
        L"23 width_actual",            L"26 height_actual",            L"5 center_x_deviation",
        L"8 center_y_deviation",       L"24 width_deviation",          L"27 height_deviation",
        L"41 width_position_error",    L"42 width_metal_condition",    L"43 width_out_of_tolerance",
        L"44 width_probe_error",       L"45 height_position_error",    L"46 height_metal_condition",
        L"47 height_out_of_tolerance", L"48 height_probe_error"};
    // Both variants must give the same results and flags, although their parameters differ.
    for (const auto& c : {outside, inside}) {
        EXPECT_EQ(result_keys(*c), results);
        for (const auto& result : c->measurement_results) {
            // Results are there from the start but switched off; the output tests tick the ones
            // they want.
            EXPECT_TRUE(result->optional);
            EXPECT_FALSE(result->enabled);
        }
        EXPECT_TRUE(c->offers_suppress_probe);
        EXPECT_TRUE(c->uses_plane);
        EXPECT_TRUE(c->output_after_coordinates);
        // One expectation for three flags: it fails as soon as any of them is set.
        EXPECT_FALSE(c->tool_list_shown || c->results_shown || c->validation_shown);
        utility::vector_3d position;
        EXPECT_FALSE(c->on_enabled_feature_to_feature(&position));
    }
    EXPECT_EQ(outside->find_measurement_result(L"height_probe_error")->label, L"Height probe error flag");
}

// The geometry keeps a picked actual part and a relative correction. Reading adds the two, and
// writing a parameter back must change only the relative part, so that the picked value is kept.
TEST_F(KineticControlRectangle, TheGeometryHooksWriteTheRelativeParts)
{
    auto c = cycle<rectangle_cycle>(L"kinetic_control_rectangle_outside_datum");
    auto rectangle = picked_rectangle();
    rectangle->center.relative = {1, 2, 0};
    rectangle->width_relative = 0.5;
    c->set_geometry(rectangle);
    set(c->clearance_height, 10.0);
    c->on_geometry_updated(true);
    // Actual plus relative: 10 + 1 = 11 for X, and likewise 20 + 2 = 22 for Y and 40 + 0.5 = 40.5
    // for the width.
    EXPECT_EQ(c->x_axis->value, variant(11.0));
    EXPECT_EQ(c->y_axis->value, variant(22.0));
    EXPECT_EQ(c->meas_height->value, variant(-5.0));
    // The clearance height of 10 is moved by the centre's Z of -5.
    EXPECT_EQ(c->clearance_height->value, variant(5.0));
    EXPECT_EQ(c->width->value, variant(40.5));
    EXPECT_EQ(c->height->value, variant(30.0));

    set(c->height, 31.0);
    c->on_parameter_input(26, L"height");
    // The entered 31 less the actual 30 leaves a correction of 1; the width of 39 gives 39 - 40 =
    // -1 in the same way.
    EXPECT_DOUBLE_EQ(rectangle->height_relative, 1.0);
    set(c->width, 39.0);
    c->on_parameter_input(25, L"width");
    EXPECT_DOUBLE_EQ(rectangle->width_relative, -1.0);
    set(c->x_axis, 15.0);
    c->on_parameter_input(18, L"x_axis");
    // The earlier correction of 1 is replaced, not added to: 15 - 10 = 5.
    EXPECT_DOUBLE_EQ(rectangle->center.relative.x(), 5.0);
    set(c->y_axis, 25.0);
    set(c->meas_height, -7.0);
    // An id and key that match no geometry parameter must write nothing, so Y stays at 22 although
    // the parameter already holds 25.
    c->on_parameter_input(5, L"unknown");
    EXPECT_DOUBLE_EQ(rectangle->center.y(), 22.0);
    // The whole update takes over everything still pending, here Y and the measuring height.
    c->on_parameters_updated();
    EXPECT_DOUBLE_EQ(rectangle->center.y(), 25.0);
    EXPECT_DOUBLE_EQ(rectangle->center.z(), -7.0);
    // The centre now reads -7 through a correction of -2, while the picked Z is still -5.
    EXPECT_DOUBLE_EQ(rectangle->center.actual_z(), -5.0);
}

// Compares the moves of an outside cycle and of an inside cycle with the safety distance off and
// on. With it on the approach is 2 + 3 = 5; with it off the inside cycle uses 4.5 and stays down
// between the touches.
TEST_F(KineticControlRectangle, TheToolpathTouchesXThenY)
{
    const struct {
        const wchar_t* key;
        bool safety_on;
        double approach;
        bool stay_down;
        bool outside;
    } rows[] = {
        {L"kinetic_control_rectangle_outside_datum", true, 5.0, false, true},
        {L"kinetic_control_rectangle_inside_datum", false, 4.5, true, false},
        {L"kinetic_control_rectangle_inside_inspection", true, 5.0, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key));
        auto c = on_rectangle(row.key);
        // Set in both directions, because the inside cycles start with it off and the third row
        // needs it on.
        c->safety_distance->enabled = row.safety_on;
        expect_toolpath(*c, [&](toolpath& p) {
            // The touch order 0, 2, 1, 3 is passed on to the builder, and the clearance is 20 + 3
            // = 23.
            return p.measure_rectangle({10, 20, -5}, {0, 2, 1, 3}, 40.0, 30.0,
                row.approach, 23.0, row.stay_down,
                row.outside);
        });
    }
    auto flat = on_rectangle(L"kinetic_control_rectangle_outside_datum");
    // Raises the measuring height's value into the clearance height, which must make the cycle
    // refuse without adding a move.
    expect_no_toolpath(*flat, flat->clearance_height, flat->meas_height);
}

// The probing calls measure along the machine's axes, so the sides must stay parallel to them. The
// prepare calls on one cycle build on each other: each starts from the values the last one left.
TEST_F(KineticControlRectangle, OnlyQuarterTurnsArePosted)
{
    auto c = on_rectangle(L"kinetic_control_rectangle_outside_datum");
    win32::clear_message_boxes();
    EXPECT_TRUE(prepare(*c, 0.0, {1, 0, 5}));
    EXPECT_EQ(c->x_axis->value, variant(11.0));
    // The shift of 5 in Z acts on both heights: -5 + 5 = 0 here and 20 + 5 = 25 for the clearance.
    EXPECT_EQ(c->meas_height->value, variant(0.0));
    EXPECT_EQ(c->clearance_height->value, variant(25.0));
    EXPECT_TRUE(prepare(*c, 90.0));
    // Turning the shifted centre (11, 20) by 90 degrees gives (-20, 11).
    EXPECT_NEAR(c->x_axis->value.to_double(), -20.0, 1e-9);
    EXPECT_NEAR(c->y_axis->value.to_double(), 11.0, 1e-9);
    // The side 40 along X now lies along Y: the sizes trade places, and so do their tolerances.
    EXPECT_EQ(c->width->value, variant(30.0));
    EXPECT_EQ(c->height->value, variant(40.0));
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_TRUE(prepare(*c, 180.0));
    // A half turn leaves the sides on their axes, so the sizes do not trade places again.
    EXPECT_EQ(c->width->value, variant(30.0));

    auto turned = on_rectangle(L"kinetic_control_rectangle_outside_datum");
    // At 30 degrees prepare returns false and leaves the reason in frame_refusal instead of
    // showing a message box.
    EXPECT_FALSE(prepare(*turned, 30.0, {0, 0, 5}));
    EXPECT_EQ(turned->frame_refusal, L"the plane's turn of 30 degrees takes its sides off the machine's axes");
    EXPECT_TRUE(win32::message_boxes().empty());
    // The refusal has to come before any change. Had the shift of 5 been applied first, the
    // measuring height would now be 0.
    EXPECT_EQ(turned->x_axis->value, variant(10.0));  // neither shifted nor turned
    EXPECT_EQ(turned->meas_height->value, variant(-5.0));
}

// Outside, datum: the boss call with depth, safety e and feed; the tolerances switched on and a
// Stop on scrap write no branch; the width results, though ticked, get no line.
TEST_F(KineticControlRectangle, OutsideDatumRecordForRecord)
{
    // The call's depth is -5 - 3 = -8 and its approach 2 + 3 = 5. Each tolerance is passed as a
    // flag and a value, the height's 0.1 before the width's 0.2.
    auto c = on_rectangle(L"kinetic_control_rectangle_outside_datum");
    switch_on(c->height_tolerance, 0.1);
    switch_on(c->width_tolerance, 0.2);
    // Only the X setpoint is switched on, so the G10 line has no Y word. The work offset 8 set
    // below appears there as P8 but in the probing call as 159.2.
    switch_on(c->datum_setpoint_x, 2.5);
    set(c->work_offset, 8);
    c->validation.entries[0].action = 1;
    // The two width results are skipped in the output but still use up their variables, which is
    // why the lines that remain are numbered #700, #702 and #704.
    tick(*c, {L"center_x_actual", L"width_actual", L"height_deviation", L"width_probe_error", L"height_probe_error"});
    write_output(*c, true, true);
    EXPECT_EQ(record_lines(),
              (lines{"<9750> N o<probe-on> call",
                     "<9751> N o<protected-move> call [10.] [20.] [20.] [2000.]",
                     "N o<probing-xy-rectangular-boss> call [40.] [30.] [-8.] [0.] [5.] [1.] [0.1] [1.] [0.2] [1.] "
                     "[159.2] <9500|159.2> <9504|8> [0.] [2000.]",
                     "<9752> N o<probe-off> call",
                     "<9753> N G10 L2 P8 X2.5",
                     "N #700 = #135 (ACTUAL: CENTER X-AXIS)",
                     "N #702 = #143 (DEVIATION: HEIGHT)",
                     "N #704 = #149 (HEIGHT PROBE ERROR FLAG)"}));
    // A skipped result must also end with an empty output text, not only without a line.
    EXPECT_EQ(c->find_measurement_result(L"width_actual")->output, L"");
}

// Inside, the safety distance chooses the call. Switched off, the probe first descends to -8 at
// the centre, and after the call a retract to 20 follows. Switched on, there is no descent; the
// call itself gets the depth -8, the approach as -5 and the feed.
TEST_F(KineticControlRectangle, InsideVariantsRecordForRecord)
{
    auto lowered = on_rectangle(L"kinetic_control_rectangle_inside_datum");
    set(lowered->probe_overtravel, 4.0);
    write_output(*lowered);
    EXPECT_EQ(record_lines(),
              (lines{"N o<protected-move> call [10.] [20.] [20.] [2000.]",
                     "N o<protected-move> call [10.] [20.] [-8.] [2000.]",
                     "N o<probing-xy-rectangular-hole> call [40.] [30.] [4.] [0.] [0.0] [0.] [0.0] [1.] [1.] "
                     "<9500|1.> <9504|1> [0.]",
                     "N o<protected-move> call [10.] [20.] [20.] [2000.]"}));

    fresh_file();
    auto island = on_rectangle(L"kinetic_control_rectangle_inside_inspection");
    // Inside cycles start with this off, so it has to be enabled to get the call with the island;
    // its value of 2 is already set.
    island->safety_distance->enabled = true;
    set(island->print_data, 1);
    write_output(*island);
    EXPECT_EQ(record_lines(), (lines{"N o<protected-move> call [10.] [20.] [20.] [2000.]",
                                     "N o<probing-xy-rectangular-hole-with-island> call [40.] [30.] [-8.] [0.] [-5.] "
                                     "[0.] [0.0] [0.] [0.0] [0.] [0.] [1.] [2000.]"}));
}

// Turns the setpoints with the plane and checks which words the G10 line gets. (0, 5) turned by 90
// degrees becomes (-5, 0), so X-5. is written; (3, -4) at 180 degrees becomes (-3, 4). A setpoint
// that is off counts as 0, so 3 in X alone at -90 degrees gives Y-3. A zero component gets no
// word, and when both are zero the line is left out.
TEST_F(KineticControlRectangle, DatumShiftBySetpointsAndPlane)
{
    const struct {
        const wchar_t* key;
        variant x;  // null: switched off
        variant y;
        double rotation;
        const char* shift;  // "" for none
    } rows[] = {
        {L"kinetic_control_rectangle_outside_datum", 0.0, 5.0, 0.0, "N G10 L2 P1 Y5."},
        {L"kinetic_control_rectangle_outside_datum", 0.0, 5.0, 90.0, "N G10 L2 P1 X-5."},
        {L"kinetic_control_rectangle_outside_datum", 3.0, -4.0, 180.0, "N G10 L2 P1 X-3. Y4."},
        {L"kinetic_control_rectangle_outside_datum", 3.0, variant(), -90.0, "N G10 L2 P1 Y-3."},
        {L"kinetic_control_rectangle_outside_datum", 0.0, variant(), 0.0, ""},
        {L"kinetic_control_rectangle_outside_datum", variant(), variant(), 0.0, ""},
        {L"kinetic_control_rectangle_outside_inspection", variant(), variant(), 0.0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shift);
        fresh_file();
        auto c = on_rectangle(row.key);
        // A null also avoids touching the setpoint at all, which matters for the inspection row,
        // as that category works without a datum.
        if (!row.x.is_null())
            switch_on(c->datum_setpoint_x, row.x);
        if (!row.y.is_null())
            switch_on(c->datum_setpoint_y, row.y);
        // Set directly instead of through prepare, so the centre and sizes stay as they were and
        // only the shift shows the turn.
        c->tool_plane_rotation = row.rotation;
        write_output(*c);
        const lines got = record_lines();
        // Two lines are the move to the clearance height and the probing call; a third is the
        // shift. It is an assertion because the third line is read next.
        ASSERT_EQ(got.size(), row.shift[0] ? 3u : 2u);
        if (row.shift[0]) {
            EXPECT_EQ(got[2], row.shift);
        }
    }
}

}  // namespace kinetic_control_rectangle_test
