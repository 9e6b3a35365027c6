/*
 * Runs the width measuring cycle from picked geometry to written control lines. Tests get a cycle
 * by a key that selects outside or inside and datum or inspection, mostly through on_ridge, which
 * also loads a ridge and two distances. From there they edit parameters, ask for the toolpath,
 * turn the tool plane, or write the output and compare the recorded lines as exact text. Lines
 * pile up in one record during a test, so loops that index into it start a fresh file before each
 * case. The expected numbers rest on the shared ridge: center 120, 30, height -5 and width 20.
 */
#include "tests/probing/kinetic_control/kinetic_control_fixture.h"

#include "app/translator.h"
#include "probing/cnc_definition/kinetic_control/measure_width.h"
#include "probing/geometry/ridge.h"

#include <win32_standin.h>

#include <cmath>

namespace kinetic_control_width_test {

using namespace kinetic_control_test;
using width_cycle = KineticControl::cycles::measure_width;

using cycle_test::picked_ridge;

class KineticControlWidth : public fixture {
protected:
    // The cycle on a ridge along Y (measured across X), safety 2, clearance 20, r = 3.
    std::shared_ptr<width_cycle> on_ridge(const std::wstring& key, bool along_y = true)
    {
        auto c = cycle<width_cycle>(key);
        c->set_geometry(picked_ridge(along_y));
        set(c->clearance_height, 10.0);
        // Passing true treats the ridge as a new pick, so the measuring axis is chosen again from
        // its direction. The safety distance and the final clearance are set only after this call,
        // so 2 and 20 hold whatever the update does to the parameters. Setting safety_distance
        // gives it a value but does not switch it on: for the inside keys a test must set enabled
        // itself.
        c->on_geometry_updated(true);
        set(c->safety_distance, 2.0);
        set(c->clearance_height, 20.0);
        return c;
    }
};

TEST_F(KineticControlWidth, ParametersAndResultsByCategoryAndVariant)
{
    const auto outside = cycle<width_cycle>(L"kinetic_control_width_outside_datum");
    // Each string joins the parameter key with its two help entries, so print_data and the
    // tolerances, which have none, end in two bars. The order is compared too. A datum key lists
    // 13 parameters; the inspection key below lists 11, because work_offset and datum_setpoint are
    // left out.
    EXPECT_EQ(keys_and_help(*outside),
              (std::vector<std::wstring>{
                  L"x_axis|IDB_TCH_O9812_outside_x_axis|O9812-outside-x-axis",
                  L"y_axis|IDB_TCH_O9812_outside_y_axis|O9812-outside-y-axis",
                  L"meas_axis_2d|IDB_TCH_measuring_axis_xy_generic|measuring-axis-generic",
                  L"width|IDB_TCH_O9812_outside_width|O9812-outside-width",
                  L"meas_height|IDB_TCH_measuring_height_generic|measuring-height-generic",
                  L"safety_distance|IDB_TCH_safety_distance_generic|safety-distance-generic",
                  L"clearance_height|IDB_TCH_clearance_height_generic|clearance-height-generic",
                  L"probe_overtravel|IDB_TCH_probe_overtravel_distance_generic|probe-overtravel-distance-generic",
                  L"print_data||",
                  L"work_offset|IDB_TCH_workoffset_generic|workoffset-generic",
                  L"datum_setpoint|IDB_TCH_datum_setpoint_XY_axis_generic|datum-setpoint-generic",
                  L"tool_tolerance_zone_value||",
                  L"width_tolerance||"}));
    EXPECT_FALSE(outside->safety_distance->optional);
    EXPECT_EQ(outside->work_offset->options.size(), 9u);
    EXPECT_EQ(outside->work_offset->value, variant(1));

    const auto inside = cycle<width_cycle>(L"kinetic_control_width_inside_inspection");
    EXPECT_EQ(keys_and_help(*inside),
              (std::vector<std::wstring>{
                  L"x_axis|IDB_TCH_O9812_inside_x_axis|O9812-inside-x-axis",
                  L"y_axis|IDB_TCH_O9812_inside_y_axis|O9812-inside-y-axis",
                  L"meas_axis_2d|IDB_TCH_measuring_axis_xy_generic|measuring-axis-generic",
                  L"width|IDB_TCH_O9812_inside_width|O9812-inside-width",
                  L"meas_height|IDB_TCH_measuring_height_generic|measuring-height-generic",
                  L"safety_distance|IDB_TCH_safety_distance_generic|safety-distance-generic",
                  L"clearance_height|IDB_TCH_clearance_height_generic|clearance-height-generic",
                  L"probe_overtravel|IDB_TCH_probe_overtravel_distance_generic|probe-overtravel-distance-generic",
                  L"print_data||",
                  L"tool_tolerance_zone_value||",
                  L"width_tolerance||"}));
    // Inside, the safety distance may be left off and starts off, while outside it is mandatory.
    // This switch decides whether the inside cycle lowers into the slot first or measures with an
    // island call.
    EXPECT_TRUE(inside->safety_distance->optional);
    EXPECT_FALSE(inside->safety_distance->enabled);
    // The leading number is the result id, which picks the control variable when results are
    // written: 24, width_deviation, is read from #143. Both keys offer the same list in the same
    // order.
    const std::vector<std::wstring> results = {
        L"0 coordinate_setpoint", L"22 width_setpoint", L"1 coordinate_actual", L"23 width_actual",
        L"2 coordinate_deviation", L"24 width_deviation", L"35 position_error", L"37 metal_condition",
        L"39 out_of_tolerance", L"40 probe_error"};
    for (const auto& c : {outside, inside}) {
        EXPECT_EQ(result_keys(*c), results);
        EXPECT_TRUE(c->offers_suppress_probe);
        EXPECT_TRUE(c->uses_plane);
        EXPECT_TRUE(c->output_after_coordinates);
        EXPECT_FALSE(c->tool_list_shown);
        EXPECT_FALSE(c->results_shown);
        EXPECT_FALSE(c->validation_shown);
        utility::vector_3d position;
        EXPECT_FALSE(c->on_enabled_feature_to_feature(&position));
    }
}

TEST_F(KineticControlWidth, ANewPickMeasuresAcrossTheRidgeAndARefreshKeepsTheAxis)
{
    auto c = on_ridge(L"kinetic_control_width_outside_datum");
    EXPECT_EQ(c->meas_axis_2d->value, variant(1));
    EXPECT_EQ(c->x_axis->value, variant(120.0));
    EXPECT_EQ(c->y_axis->value, variant(30.0));
    EXPECT_EQ(c->meas_height->value, variant(-5.0));
    EXPECT_EQ(c->width->value, variant(20.0));
    set(c->clearance_height, 10.0);
    c->set_geometry(picked_ridge(false));
    // With false the update is a mere refresh: although the new ridge runs along X, the axis stays
    // 1 and the typed clearance of 10 survives. Only the call with true switches the axis to 2.
    c->on_geometry_updated(false);
    EXPECT_EQ(c->meas_axis_2d->value, variant(1));
    EXPECT_EQ(c->clearance_height->value, variant(10.0));
    c->on_geometry_updated(true);
    EXPECT_EQ(c->meas_axis_2d->value, variant(2));

    // The ridge is fetched once and read after each edit, so the edits have to reach this same
    // object. Width is held as a change against the picked size: 21 typed over 20 gives
    // width_relative 1.0. Width and height go through on_parameter_input, the x coordinate through
    // on_parameters_updated.
    const auto ridge = probing::geometry::as_ridge(c->geometry());
    set(c->width, 21.0);
    c->on_parameter_input(25, L"width");
    EXPECT_DOUBLE_EQ(ridge->width_relative, 1.0);
    set(c->meas_height, -6.0);
    c->on_parameter_input(10, L"meas_height");
    EXPECT_DOUBLE_EQ(ridge->center.mid_z(), -6.0);
    set(c->x_axis, 125.0);
    c->on_parameters_updated();
    EXPECT_DOUBLE_EQ(ridge->center.mid_x(), 125.0);
}

TEST_F(KineticControlWidth, TheToolpathMeasuresTheRidgeAlongTheAxis)
{
    // A ridge along Y is measured at angle 0, one along X at 90. With safety on, the approach is
    // 5, the safety distance 2 plus r = 3. With it off, the inside cycle uses 4.5 instead, and
    // stay_down is true only for that row.
    const struct {
        const wchar_t* key;
        bool along_y;
        bool safety_on;
        double angle;
        double approach;
        bool stay_down;
        bool outside;
    } rows[] = {
        {L"kinetic_control_width_outside_datum", true, true, 0.0, 5.0, false, true},
        {L"kinetic_control_width_outside_datum", false, true, 90.0, 5.0, false, true},
        {L"kinetic_control_width_inside_datum", true, false, 0.0, 4.5, true, false},
        {L"kinetic_control_width_inside_inspection", true, true, 0.0, 5.0, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key));
        auto c = on_ridge(row.key, row.along_y);
        c->safety_distance->enabled = row.safety_on;
        expect_toolpath(*c, [&](toolpath& p) {
            return p.measure_ridge({120, 30, -5}, row.angle, 20.0, 0.0,
                row.approach, 23.0, row.stay_down, row.outside,
                true);
        });
    }
    auto flat = on_ridge(L"kinetic_control_width_outside_datum");
    expect_no_toolpath(*flat, flat->clearance_height, flat->meas_height);
}

TEST_F(KineticControlWidth, PlaneAdaptation)
{
    auto c = on_ridge(L"kinetic_control_width_outside_datum");
    win32::clear_message_boxes();
    // Moving the plane origin by 5 in Z adds 5 to both heights: the measuring height goes from -5
    // to 0 and the clearance from 20 to 25. X and Y stay as they are.
    EXPECT_TRUE(prepare(*c, 0.0, {0, 0, 5}));
    EXPECT_EQ(c->x_axis->value, variant(120.0));
    EXPECT_EQ(c->meas_height->value, variant(0.0));
    EXPECT_EQ(c->clearance_height->value, variant(25.0));
    // An angle as small as 1e-10 counts as no rotation, so x is expected to be exactly 120 and not
    // merely close to it.
    EXPECT_TRUE(prepare(*c, 1e-10));
    EXPECT_EQ(c->x_axis->value, variant(120.0));
    // The same cycle is reused, so the turn acts on the values left by the calls above. A quarter
    // turn maps (120, 30) to (-30, 120), and the measuring axis changes from 1 to 2 because it
    // still lines up with an axis. That is why no message appears.
    EXPECT_TRUE(prepare(*c, 90.0));
    EXPECT_NEAR(c->x_axis->value.to_double(), -30.0, 1e-9);
    EXPECT_NEAR(c->y_axis->value.to_double(), 120.0, 1e-9);
    EXPECT_EQ(c->meas_axis_2d->value, variant(2));
    EXPECT_TRUE(win32::message_boxes().empty());

    auto turned = on_ridge(L"kinetic_control_width_outside_datum");
    // At 30 degrees the measuring direction matches neither axis, so an error box is shown, yet
    // prepare still returns true and the center is turned: x becomes about 88.92 and y about
    // 85.98. The axis number stays 1. The box list was empty just before, so the single entry
    // comes from this call.
    EXPECT_TRUE(prepare(*turned, 30.0));
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
    EXPECT_EQ(win32::message_boxes()[0].text, probing::translate(L"CyclePlaneAlignment"));
    EXPECT_EQ(win32::message_boxes()[0].style, static_cast<UINT>(MB_ICONERROR));
    EXPECT_NEAR(turned->x_axis->value.to_double(), 120.0 * std::sqrt(3.0) / 2 - 30.0 * 0.5, 1e-9);
    EXPECT_NEAR(turned->y_axis->value.to_double(), 120.0 * 0.5 + 30.0 * std::sqrt(3.0) / 2, 1e-9);
    EXPECT_EQ(turned->meas_axis_2d->value, variant(1));
}

// Outside, datum setpoint 1.5 switched on, tolerance 0.05 with a Stop on scrap, two results ticked.
TEST_F(KineticControlWidth, OutsideDatumWithShiftBranchAndResults)
{
    auto c = on_ridge(L"kinetic_control_width_outside_datum");
    switch_on(c->datum_setpoint, 1.5);
    switch_on(c->tool_tolerance_zone_value, 0.05);
    c->validation.entries[0].action = 1;
    tick(*c, {L"coordinate_actual", L"width_deviation"});
    // The two true arguments bring in the probe-on and probe-off blocks, which are absent from the
    // outputs written without them.
    write_output(*c, true, true);
    // In the wall line, -8 is the measuring height -5 lowered by r = 3, and the 5 after the
    // overtravel is safety 2 plus 3. The tolerance 0.05 fills the first switched pair and the
    // width tolerance, which is off, leaves the second at zero. P1 is the work offset, and X is
    // used because the ridge is measured across X.
    lines expected = {"<9750> N o<probe-on> call",
                      "<9751> N o<protected-move> call [120.] [30.] [20.] [2000.]",
                      "N o<probing-x-wall> call [20.] [-8.] [0.] [5.] [1] [0.05] [0] [0.0] [1.] [1.] <9500|1.> "
                      "<9504|1> [0.] [2000.]",
                      "<9752> N o<probe-off> call",
                      "<9753> N G10 L2 P1 X1.5"};
    // The limits apply to the width deviation #143. Outside, the first condition is the undersize,
    // below -0.05; the inside tests expect the pair the other way round, with the oversize first.
    for (const std::string& line : scrap_stop_branch("[#143 LT -0.05]", "[#143 GT 0.05]"))
        expected.push_back(line);
    expected.push_back("<8005> <8001> N #700 = #135 (ACTUAL: MEASURED COORDINATE)");
    expected.push_back("N #701 = #143 (DEVIATION: WIDTH)");
    EXPECT_EQ(record_lines(), expected);
}

TEST_F(KineticControlWidth, InsideWithoutSafetyLowersIntoTheSlot)
{
    auto c = on_ridge(L"kinetic_control_width_inside_datum", false);
    set(c->probe_overtravel, 4.0);
    switch_on(c->width_tolerance, 0.1);
    c->validation.entries[0].action = 1;  // the tolerance parameter is off: compared with its 0
    write_output(*c);
    // With the safety distance off, the cycle moves over the center at clearance 20, goes down to
    // -8 there, measures and comes back up to 20. The probe is already at depth, so the channel
    // call carries neither a depth nor a feed. The width tolerance 0.1 lands in the second
    // switched pair.
    lines expected = {"N o<protected-move> call [120.] [30.] [20.] [2000.]",
                      "N o<protected-move> call [120.] [30.] [-8.] [2000.]",
                      "N o<probing-y-channel> call [20.] [4.] [0] [0.0] [1] [0.1] [1.] [1.] <9500|1.> <9504|1> [0.]",
                      "N o<protected-move> call [120.] [30.] [20.] [2000.]"};
    for (const std::string& line : scrap_stop_branch("[#143 GT 0.]", "[#143 LT 0.]"))
        expected.push_back(line);
    // The two closing markers are written even when no result is ticked; with results they stand
    // in front of the first result line.
    expected.push_back("<8005> <8001>");
    EXPECT_EQ(record_lines(), expected);
}

TEST_F(KineticControlWidth, InsideWithSafetyAndInspection)
{
    auto c = on_ridge(L"kinetic_control_width_inside_inspection");
    c->safety_distance->enabled = true;
    set(c->tool_tolerance_zone_value, 0.05);  // switched off: "[0]" "[0.0]", but read by the branch
    c->validation.entries[1].action = 1;
    tick(*c, {L"coordinate_setpoint"});
    write_output(*c);
    // With the safety distance on there is no separate lowering move: the island call takes the
    // depth -8, the feed and the island value -5, the negative of 2 plus 3. Inspection has no work
    // offset, so that pair is written as zeros.
    lines expected = {"N o<protected-move> call [120.] [30.] [20.] [2000.]",
                      "N o<probing-x-channel-with-island> call [20.] [-8.] [0.] [-5.] [0] [0.0] [0] [0.0] [0.] [0.] "
                      "[0.] [2000.]"};
    for (const std::string& line : remachining_stop_branch("[#143 GT 0.05]", "[#143 LT -0.05]"))
        expected.push_back(line);
    expected.push_back("<8005> <8001> N #700 = [#135-#140] (NOMINAL: MEASURED COORDINATE)");
    EXPECT_EQ(record_lines(), expected);
}

TEST_F(KineticControlWidth, DatumShiftByAxisAndPlane)
{
    // At multiples of 90 degrees the wall keeps its axis name and the setpoint goes to that axis
    // unchanged. At other angles the setpoint is split along the measuring direction: 2 at 30
    // degrees gives X 1.7321 and Y 1. A ridge along X adds 90, so the direction is 120 and the
    // shift is X -1, Y 1.7321. A setpoint of 1e-10 counts as zero and writes no shift line.
    const struct {
        bool along_y;  // the ridge; along Y measures X
        double rotation;
        double setpoint;
        const char* head;   // of the measuring line
        const char* shift;  // "" for none
    } rows[] = {
        {true, 0.0, 1.5, "N o<probing-x-wall> call [20.]", "N G10 L2 P1 X1.5"},
        {false, 0.0, -2.0, "N o<probing-y-wall> call [20.]", "N G10 L2 P1 Y-2."},
        {true, 90.0, 1.5, "N o<probing-x-wall> call [20.]", "N G10 L2 P1 X1.5"},
        {true, 30.0, 2.0, "N o<probing-angled-wall> call [30.] [20.]", "N G10 L2 P1 X1.7321 Y1."},
        {false, 30.0, 2.0, "N o<probing-angled-wall> call [120.] [20.]", "N G10 L2 P1 X-1. Y1.7321"},
        {false, 180.0, 2.0, "N o<probing-y-wall> call [20.]", "N G10 L2 P1 Y2."},
        {true, 0.0, 1e-10, "N o<probing-x-wall> call [20.]", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.head) + " at " + std::to_string(row.rotation));
        fresh_file();
        auto c = on_ridge(L"kinetic_control_width_outside_datum", row.along_y);
        switch_on(c->datum_setpoint, row.setpoint);
        c->tool_plane_rotation = row.rotation;
        write_output(*c);
        const lines got = record_lines();
        // The record holds the protected move, the measuring line and, if there is one, the shift,
        // so the size must be asserted before got[1] and got[2] are read.
        ASSERT_EQ(got.size(), row.shift[0] ? 3u : 2u);
        EXPECT_TRUE(got[1].starts_with(row.head)) << got[1];
        if (row.shift[0]) {
            EXPECT_EQ(got[2], row.shift);
        }
    }
    fresh_file();
    // An inspection key has no datum setpoint, so just the move and the measuring line remain.
    auto inspection = on_ridge(L"kinetic_control_width_outside_inspection");
    write_output(*inspection);
    EXPECT_EQ(record_lines().size(), 2u);
}

}  // namespace kinetic_control_width_test
