/*
 * Exercises the touch probe calibration cycles 461 (length), 462 (inside a ring) and 463 (around a
 * pin). A picked point or circle fills their parameters, edits flow back into the geometry, and
 * toolpath and output are then produced from the parameters. Many parameters serve the path and
 * the positioning lines without being printed in the block, so the tests keep apart what is shown
 * and what is written. The ring and the pin share their parameter layout and differ in the rise
 * between touches, the height of approach and the first positioning line.
 */
#include "tests/probing/heidenhain/heidenhain_datum_values.h"
#include "tests/probing/heidenhain/output_fixture.h"

#include "app/app_fixture.h"
#include "app/settings.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_461.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_462.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_463.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/geometry/circle.h"
#include "probing/geometry/line.h"

#include <win32_standin.h>

namespace heidenhain_calibration_test {

using namespace heidenhain_datum_test;
using probing::cnc_definition::heidenhain;
using utility::variant;
using utility::vector_3d;

// Fills the actual values alone, as a pick would. Tests can then change parameters and check that
// these values stay put while the effective ones move.
std::shared_ptr<probing::geometry::circle> picked_ring(const vector_3d& center, double diameter, double start,
                                                       double sweep = 360)
{
    auto ring = std::make_shared<probing::geometry::circle>();
    ring->center.set_actual(center);
    ring->diameter_actual = diameter;
    ring->start_angle_actual = start;
    ring->sweep_angle_actual = sweep;
    return ring;
}

// The ring and pin cycles should react alike to picks, shifts and clearance limits, so those tests
// run over both makers.
const maker ring_makers[] = {heidenhain::make_cycle_tch_probe_462, heidenhain::make_cycle_tch_probe_463};

// Values are addressed by Q number, not by position, so a test does not depend on the order of the
// parameter list.
void set_all(const probing::probe_cycle& cycle, const std::vector<std::pair<int, variant>>& values)
{
    for (const auto& [id, v] : values)
        set(cycle, id, v);
}

TEST(HeidenhainCalibration, IdentitySectionsAndNoResults)
{
    const struct {
        maker make;
        int number;
        const wchar_t* title;
        probing::measure_type type;
        const wchar_t* type_key;
        const wchar_t* picture;
        int picture_id;
        const wchar_t* text_key;
    } rows[] = {
        {heidenhain::make_cycle_tch_probe_461, 461, L"CALIBRATE TS LENGTH", probing::measure_type::point_one_axis,
         L"point_one_axis", L"generic_calibration_length_display_image", 1993, L"generic_461_CALIBRATE_TS_LENGTH"},
        {heidenhain::make_cycle_tch_probe_462, 462, L"CALIBRATE TS RADIUS INSIDE", probing::measure_type::circle_id,
         L"circle_id", L"generic_calibration_circle_inside_display_image", 2002,
         L"generic_462_CALIBRATE_TS_RADIUS_INSIDE"},
        {heidenhain::make_cycle_tch_probe_463, 463, L"CALIBRATE TS RADIUS OUTSIDE", probing::measure_type::circle_od,
         L"circle_od", L"generic_calibration_circle_outside_display_image", 2004,
         L"generic_463_CALIBRATE_TS_RADIUS_OUTSIDE"},
    };
    for (const auto& row : rows) {
        for (const bool iso : {false, true}) {
            const std::wstring n = std::to_wstring(row.number);
            SCOPED_TRACE(n + (iso ? L" iso" : L""));
            // The full lists have eight parameters for 461 and nine for the other two.
            const auto cycle = row.make(row.number == 461 ? 8 : 9, iso);
            // The ISO flag changes the visible name, for example G461 instead of TCH PROBE 461,
            // while the id keeps the TCH_PROBE_ form in both cases.
            const std::wstring name = (iso ? L"G" + n : L"TCH PROBE " + n) + L" " + row.title;
            EXPECT_EQ(cycle->number, row.number);
            EXPECT_EQ(cycle->id, L"TCH_PROBE_" + n);
            EXPECT_EQ(cycle->display_name(), name);
            EXPECT_EQ(cycle->full_name(), name);
            EXPECT_EQ(cycle->category.key, L"tool_calibration");
            EXPECT_EQ(cycle->category.text, L"Tool Calibration");
            EXPECT_EQ(cycle->strategy().first, row.type);
            EXPECT_EQ(cycle->strategy().second, row.type_key);
            EXPECT_EQ(cycle->help_image, row.picture);
            EXPECT_EQ(cycle->picture_id(), row.picture_id);
            EXPECT_EQ(cycle->help_text, row.text_key);
            // A leftover result and raised flags are planted first, because a freshly made cycle
            // might pass the checks below without the build having cleared anything.
            cycle->measurement_results.push_back(probing::make_measurement_result(1, L"stale", L"Stale", true));
            cycle->tool_list_shown = cycle->results_shown = cycle->validation_shown = true;
            EXPECT_TRUE(cycle->build_parameters({}, {}, 0));
            EXPECT_TRUE(cycle->uses_plane && cycle->output_after_coordinates);
            EXPECT_FALSE(cycle->tool_list_shown || cycle->results_shown || cycle->validation_shown);
            EXPECT_TRUE(cycle->measurement_results.empty());
            // A new instance takes over the identity but not the parameters, so it has to be built
            // before its values can be used.
            const auto copy = cycle->create_instance();
            EXPECT_EQ(copy->display_name(), name);
            EXPECT_TRUE(copy->parameters.empty());
        }
    }
}

// The expected handling of one parameter. Written and shown are independent: the centre of a ring
// is shown but not written, since it serves the positioning, while the hidden ones here are
// neither.
struct treatment {
    int q;
    const wchar_t* text;
    const wchar_t* label;
    bool written, shown;
};

void expect_list(const probing::probe_cycle& cycle, const std::vector<treatment>& list)
{
    // Stops on a length mismatch, because the loop below indexes both lists with the same counter.
    ASSERT_EQ(cycle.parameters.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& p = *cycle.parameters[i];
        SCOPED_TRACE(p.id);
        EXPECT_EQ(p.id, list[i].q);
        EXPECT_EQ(p.help_text, list[i].text);
        EXPECT_TRUE(p.help_image.empty());
        EXPECT_EQ(p.label, list[i].label);
        // The parameter stores the exclusion, the table the inclusion, hence the negation.
        EXPECT_EQ(p.excluded_from_cycle_lines, !list[i].written);
        EXPECT_EQ(p.visible, list[i].shown);
    }
}

TEST(HeidenhainCalibration, AuxiliaryParametersStayOutOfTheBlockAndHiddenOnesOutOfSight)
{
    const auto c461 = built(heidenhain::make_cycle_tch_probe_461(8, false));
    // Labels go with the written flag: a parameter printed in the block carries its number in the
    // label, as in Q434 ;Preset for length, and the others have the plain text. For the length
    // cycle the preset is the single printed line.
    expect_list(*c461, {{263, L"generic_point_x1_text", L"1ST POINT 1ST AXIS", false, true},
                        {264, L"generic_point_y1_text", L"1ST POINT 2ND AXIS", false, true},
                        {261, L"generic_measuring_height_text", L"MEASURING HEIGHT", false, true},
                        {320, L"generic_safety_distance_text", L"SET-UP CLEARANCE", false, false},
                        {272, L"generic_measuring_axis_text", L"MEASURING AXIS", false, false},
                        {267, L"generic_measuring_direction_text", L"TRAVERSE DIRECTION", false, false},
                        {260, L"generic_clearance_height_text", L"CLEARANCE HEIGHT", false, true},
                        {434, L"generic_preset_for_length_text", L"Q434 ;Preset for length", true, true}});
    // The measuring axis is hidden from the user, so the build has to supply it.
    EXPECT_EQ(c461->point.measuring_axis->value, variant(3));
    const auto& p = c461->point;
    // The named fields must refer to the same parameters as the list, because the path and the
    // geometry code work through the fields while the tests and the block go by number.
    expect_bound(*c461, {{263, p.point_x}, {264, p.point_y}, {261, p.height}, {320, p.setup_clearance},
                         {260, p.clearance_height}, {272, p.measuring_axis}, {267, p.traverse_direction}});

    const auto c462 = built(heidenhain::make_cycle_tch_probe_462(9, false));
    const auto c463 = built(heidenhain::make_cycle_tch_probe_463(9, true));
    const std::vector<treatment> ring_list = {
        {273, L"generic_center_x_text", L"CENTER IN 1ST AXIS", false, true},
        {274, L"generic_center_y_text", L"CENTER IN 2ND AXIS", false, true},
        {407, L"generic_ring_radius_text", L"Q407 ;RING RADIUS", true, true},
        {261, L"generic_measuring_height_text", L"MEASURING HEIGHT", false, true},
        {320, L"generic_setup_clearance_text", L"Q320 ;SET-UP CLEARANCE", true, true},
        {260, L"generic_clearance_height_text", L"CLEARANCE HEIGHT", false, true},
        {301, L"generic_do_retract_text", L"MOVE TO CLEARANCE", false, false},
        {423, L"generic_measurement_points_text", L"Q423 ;NO. OF PROBE POINTS", true, true},
        {380, L"generic_reference_angle_text", L"Q380 ;REFERENCE ANGLE", true, true}};
    expect_list(*c462, ring_list);
    std::vector<treatment> pin_list = ring_list;
    // Entry 6 is Q301, the one difference between the two lists: the pin cycle prints it and lets
    // the user change it, the ring cycle keeps it hidden.
    pin_list[6] = {301, L"generic_do_retract_text", L"Q301 ;MOVE TO CLEARANCE", true, true};
    expect_list(*c463, pin_list);
    // The defaults follow from the shape: inside a ring the probe can stay down between touches,
    // while around a pin it rises by default.
    EXPECT_EQ(c462->ring.rise_between->value, variant(0));
    EXPECT_EQ(c463->ring.rise_between->value, variant(1));
    const auto expect_ring_bound = [](const auto& cycle) {
        const auto& r = cycle.ring;
        expect_bound(cycle, {{273, r.center_x}, {274, r.center_y}, {407, r.radius}, {380, r.reference_angle},
                             {423, r.touch_count}, {261, r.measuring_height}, {320, r.setup_clearance},
                             {260, r.clearance_height}, {301, r.rise_between}});
    };
    expect_ring_bound(*c462);
    expect_ring_bound(*c463);

    // A shorter list skips the numbers it lacks.
    const auto short_461 = built(heidenhain::make_cycle_tch_probe_461(3, false));
    // A count of 3 keeps the first three entries. The field for Q320 then stays null, so code that
    // uses these fields has to allow for a missing parameter.
    ASSERT_EQ(short_461->parameters.size(), 3u);
    EXPECT_EQ(short_461->parameters.back()->label, L"MEASURING HEIGHT");
    EXPECT_FALSE(short_461->point.setup_clearance);
}

TEST(HeidenhainCalibration, ToolListAndValidationHooksDoNothing)
{
    const std::shared_ptr<probing::probe_cycle> cycles[] = {built(heidenhain::make_cycle_tch_probe_461(8, false)),
                                                            built(heidenhain::make_cycle_tch_probe_462(9, false)),
                                                            built(heidenhain::make_cycle_tch_probe_463(9, false))};
    for (const auto& cycle : cycles) {
        SCOPED_TRACE(cycle->number);
        // The values are recorded first, so that a hook that changed a parameter would show up,
        // and not just one that printed something.
        std::vector<variant> before;
        for (const auto& p : cycle->parameters)
            before.push_back(p->value);
        // A tool number and a validation action are put in place so that the hooks have something
        // they could act on.
        cycle->tool_list_tool.tool_number = 12;
        // Drops earlier messages, so that the output checked below can come from the two hooks
        // alone.
        win32::clear_debug_output();
        cycle->on_tool_list_tool_selected(1);
        cycle->validation.entries[1].action = 3;
        cycle->on_validation_changed(1, 3);
        EXPECT_TRUE(win32::debug_output().empty());
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(cycle->parameters[i]->value, before[i]);
            EXPECT_FALSE(cycle->parameters[i]->automatic);
        }
    }
}

TEST(HeidenhainCalibration, TheLengthPresetStartsAtAPickedSurfaceOnly)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_461(8, false));
    // The heights start 50 apart. The pick at Z 5 sets the measuring height to 5, lifts the
    // clearance height to 55 and starts the length preset at the same 5.
    set_all(*cycle, {{261, 0.0}, {260, 50.0}});
    cycle->geometry_ = picked_point({10, 20, 5});
    cycle->on_geometry_updated(true);
    EXPECT_EQ(values_of(*cycle), (std::map<int, variant>{{263, 10.0}, {264, 20.0}, {261, 5.0}, {320, 0.0},
                                                         {272, 3}, {267, -1}, {260, 55.0}, {434, 5.0}}));
    set(*cycle, 434, 7.0);
    cycle->on_geometry_updated(false);  // a regeneration keeps a typed preset
    EXPECT_EQ(cycle->parameter_value(434), variant(7.0));

    // Another kind of geometry moves nothing, but a new pick still takes the height.
    set(*cycle, 261, 2.0);
    // A line cannot give a point, so the position and the clearance height stay. The preset is
    // taken from the height parameter, now 2, and not from the geometry.
    cycle->geometry_ = std::make_shared<probing::geometry::line>();
    cycle->on_geometry_updated(true);
    EXPECT_EQ(cycle->parameter_value(263), variant(10.0));
    EXPECT_EQ(cycle->parameter_value(260), variant(55.0));
    EXPECT_EQ(cycle->parameter_value(434), variant(2.0));

    // The point follows the point parameters; Q434 moves nothing.
    const auto point = picked_point({10, 20, 5});
    cycle->geometry_ = point;
    // The height parameter still holds 2 while the new point lies at Z 5. Input of Q263 moves X
    // alone, so Z stays at 5 until the general update brings the height over.
    set_all(*cycle, {{263, 12.0}, {434, -1.0}});
    cycle->on_parameter_input(263, L"");
    cycle->on_parameter_input(434, L"");
    EXPECT_EQ(point->position(), (vector_3d{12, 20, 5}));
    cycle->on_parameters_updated();
    EXPECT_EQ(point->position(), (vector_3d{12, 20, 2}));
    // X and Z were moved by the relative part; the picked coordinates are as they were.
    EXPECT_EQ(point->actual, (vector_3d{10, 20, 5}));
}

TEST(HeidenhainCalibration, TheShiftMovesPositionsHeightsAndTheLengthPresetButNotTheRadius)
{
    // The second number of a pair is the offset component that is added: 0 for X, 1 for Y, 2 for
    // Z. The length preset is a height, so it moves with Z like the other two heights.
    expect_shift(*built(heidenhain::make_cycle_tch_probe_461(8, false)), {{263, 0}, {264, 1}, {261, 2}, {260, 2}, {434, 2}});
    for (const maker& make : ring_makers) {
        const auto cycle = make(9, false);
            cycle->build_parameters({}, {}, 0);
        // Radius and set-up clearance are missing from the list on purpose: they are distances,
        // which a shift of the plane leaves alone.
        expect_shift(*cycle, {{273, 0}, {274, 1}, {261, 2}, {260, 2}});
    }
}

TEST(HeidenhainCalibration, TheRingFollowsThePickAndTheParameters)
{
    for (const maker& make : ring_makers) {
        const auto cycle = make(9, false);
            cycle->build_parameters({}, {}, 0);
        SCOPED_TRACE(cycle->number);
        set_all(*cycle, {{261, 0.0}, {260, 50.0}, {423, 3}});
        // The circle has a diameter, the cycle a radius, so 20 arrives as 10. Its start angle 30
        // becomes the reference angle, and the clearance height follows the pick down from 50 to
        // 45.
        const auto ring = picked_ring({0, 0, -5}, 20, 30);
        cycle->geometry_ = ring;
        cycle->on_geometry_updated(true);
        const auto values = values_of(*cycle);
        EXPECT_EQ(values.at(407), variant(10.0));
        EXPECT_EQ(values.at(273), variant(0.0));
        EXPECT_EQ(values.at(274), variant(0.0));
        EXPECT_EQ(values.at(261), variant(-5.0));
        EXPECT_EQ(values.at(260), variant(45.0));
        EXPECT_EQ(values.at(380), variant(30.0));
        EXPECT_EQ(ring->sweep_angle(), 360.0);  // Q423 waits for the next update

        // Even direct input of the touch count leaves the circle alone. The general update then
        // sets the sweep to the step between touches, 360 / 3 = 120.
        cycle->on_parameter_input(423, L"");
        EXPECT_EQ(ring->sweep_angle(), 360.0);
        cycle->on_parameters_updated();
        EXPECT_DOUBLE_EQ(ring->sweep_angle(), 120.0);

        // These parameters act on the circle as soon as they are input. Each row reads back the
        // property that its number controls.
        const struct {
            int id;
            variant v;
            std::function<double()> read;
        } inputs[] = {
            {273, 4.0, [&] { return ring->center_x(); }}, {274, 5.0, [&] { return ring->center_y(); }},
            {261, -6.0, [&] { return ring->center_z(); }}, {407, 12.0, [&] { return ring->diameter(); }},
            {380, 45.0, [&] { return ring->start_angle(); }},
        };
        for (const auto& input : inputs) {
            SCOPED_TRACE(input.id);
            set(*cycle, input.id, input.v);
            cycle->on_parameter_input(input.id, L"");
            // Q407 is a radius, so an input of 12 has to read back as a diameter of 24.
            EXPECT_DOUBLE_EQ(input.read(), input.id == 407 ? 24.0 : input.v.to_double());
        }
        // After five edits the picked circle itself is unchanged; the new values live in the
        // relative parts.
        EXPECT_EQ(ring->diameter_actual, 20.0);
        EXPECT_EQ(ring->center.actual, (vector_3d{0, 0, -5}));
    }
}

class HeidenhainCalibrationTouches : public DatumTouches {};

TEST_F(HeidenhainCalibrationTouches, TheLengthIsOneTouchInTheToolAxis)
{
    for (const int direction : {-1, 1}) {
        SCOPED_TRACE(direction);
        const auto cycle = built(heidenhain::make_cycle_tch_probe_461(8, false));
        set_all(*cycle, {{263, 10.0}, {264, 20.0}, {261, 5.0}, {320, 2.0}, {260, 50.0}, {267, direction}});
        // The approach distance 5.0 expected below is the set-up clearance 2 plus half of this
        // diameter.
        cycle->operation_tool.diameter = 6.0;
        clear();
        ASSERT_TRUE(cycle->on_generate_toolpath(path));
        expect_moves_of([&](toolpath& reference) {
            // The direction parameter is just the sign of the Z component, so 1 probes upwards and
            // -1 downwards at the same point.
            vector_3d along{0, 0, static_cast<double>(direction)};
            return reference.measure_point({10, 20, 5}, along, 5.0, 50.0);
        });
        set(*cycle, 260, 5.0 + 1e-10);
        // The clearance height now lies 1e-10 above the measuring height. That counts as equal, so
        // the cycle refuses and leaves the section empty.
        clear();
        EXPECT_FALSE(cycle->on_generate_toolpath(path));
        EXPECT_TRUE(moves().entities.empty());
    }
}

TEST_F(HeidenhainCalibrationTouches, TheRingIsTouchedThroughItsCentre)
{
    const struct {
        int touches;
        double reference;
        // The touches divide the full turn evenly, starting at the reference angle: three from 30
        // are 120 apart (30, 150, 270), and eight from 10 are 45 apart.
        std::vector<double> angles;
    } rows[] = {{4, 0, {0, 90, 180, 270}}, {3, 30, {30, 150, 270}}, {8, 10, {10, 55, 100, 145, 190, 235, 280, 325}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.touches);
        const auto cycle = built(heidenhain::make_cycle_tch_probe_462(9, false));
        set_all(*cycle, {{273, 1.0}, {274, 2.0}, {407, 10.0}, {261, -5.0}, {320, 2.0}, {260, 20.0},
                         {423, row.touches}, {380, row.reference}});
        cycle->operation_tool.corner_radius = 1.0;
        clear();
        ASSERT_TRUE(cycle->on_generate_toolpath(path));
        expect_moves_of([&](toolpath& reference) {
            // The builder wants a diameter, 2 * 10 = 20, and an approach distance of 3, which is
            // the set-up clearance 2 plus the corner radius 1.
            return reference.measure_circle({1, 2, -5}, 20, row.angles, 3.0, 20, true, false, true, false);
        });
    }
    // With both heights at 0 there is no room above the ring, so the path is refused without a
    // move.
    const auto cycle = built(heidenhain::make_cycle_tch_probe_462(9, false));
    set_all(*cycle, {{407, 10.0}, {261, 0.0}, {260, 0.0}});
    clear();
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(moves().entities.empty());
}

TEST_F(HeidenhainCalibrationTouches, ThePinIsPassedOverAtTheSafeHeight)
{
    using namespace toolpath_testing;
    // A clearance of exactly 13 reaches the pass height and is accepted, while 12 lies below it
    // and is refused before any move is added.
    const struct {
        double clearance;
        int rise;
        bool touched;
    } rows[] = {{12.0, 1, false}, {13.0, 1, true}, {20.0, 0, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.clearance);
        const auto cycle = built(heidenhain::make_cycle_tch_probe_463(9, false));
        set_all(*cycle, {{273, 1.0}, {274, 2.0}, {407, 10.0}, {261, 0.0}, {320, 2.0}, {260, row.clearance},
                         {301, row.rise}, {423, 4}, {380, 0.0}});
        cycle->operation_tool.corner_radius = 1.0;  // s = 3, pass height 13
        clear();
        EXPECT_EQ(cycle->on_generate_toolpath(path), row.touched);
        if (!row.touched) {
            EXPECT_TRUE(moves().entities.empty());
            continue;
        }
        expect_moves_of([&](toolpath& reference) {
            // The path starts and ends above the centre at the clearance height, but the touches
            // in between are linked at the pass height 13, however high the clearance is.
            reference.add_rapid({1, 2, row.clearance});
            const bool touched =
                reference.measure_circle_by_angles({1, 2, 0}, 20, {0, 90, 180, 270}, 3.0, 13.0, row.rise == 0);
            reference.add_rapid({1, 2, row.clearance});
            return touched;
        });
        EXPECT_EQ(moves().entities.front()->position, (vector_3d{1, 2, row.clearance}));
        EXPECT_EQ(moves().entities.back()->position, (vector_3d{1, 2, row.clearance}));
    }

    // The builder refuses a pin of diameter 0; the two rapids stay.
    const auto cycle = built(heidenhain::make_cycle_tch_probe_463(9, false));
    // The clearance of 20 is high enough, so the failure comes only after the first rapid. A false
    // return from this cycle therefore does not mean that the path is empty, unlike the refused
    // clearance above.
    set_all(*cycle, {{273, 1.0}, {274, 2.0}, {407, 0.0}, {261, 0.0}, {320, 2.0}, {260, 20.0}});
    cycle->operation_tool.corner_radius = 1.0;
    clear();
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    expect_moves(moves(), {R(1, 2, 20), R(1, 2, 20)});
}

class HeidenhainCalibrationApp : public AppFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the machine, then the application. The tests below
        // use the application straight away, so a failure to get it ends the setup.
        AppFixture::SetUp();
        use_machine_with_post(post_with_section("2.1", "fanuc"));
        ASSERT_TRUE(acquire_application(false));
    }
};

TEST_F(HeidenhainCalibrationApp, ASafetyDistanceBeyondTheRadiusReducesTheClearanceAndTellsTheUser)
{
    // The clearance may be at most the radius less the corner radius 1.5 and the simulation value,
    // and not below zero. Radius 3 leaves 1.5, radius 1 gives -0.5 and so 0, and radius 4 leaves
    // 2.5, which does not touch the 2 that was set. With a simulation value of 1 the last case
    // drops to 1.5.
    const struct {
        double radius, clearance, simulation, expected;
        bool silent;
        std::size_t boxes;
    } rows[] = {{3, 2, 0, 1.5, false, 1}, {1, 2, 0, 0, false, 1}, {3, 2, 0, 1.5, true, 0},
                {4, 2, 0, 2, false, 0},   {4, 2, 1, 1.5, false, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.radius * 100 + row.simulation * 10 + row.silent);
        probing_app()->silent = row.silent;
        probing_app()->settings.simulation_value = row.simulation;
        for (const maker& make : ring_makers) {
            // Cleared for each cycle, so that the count below belongs to one call.
            win32::clear_message_boxes();
            const auto cycle = make(9, false);
            cycle->build_parameters({}, {}, 0);
            cycle->operation_tool.corner_radius = 1.5;
            set_all(*cycle, {{407, row.radius}, {320, row.clearance}});
            // An adjusted clearance is no failure: output goes on with the smaller value, and the
            // radius is left as entered. Silent mode suppresses the message but not the
            // adjustment.
            EXPECT_TRUE(cycle->on_prepare_output());
            EXPECT_EQ(cycle->parameter_value(320).to_double(), row.expected);
            EXPECT_EQ(cycle->parameter_value(407).to_double(), row.radius);
            // The count has to hold before the first box is looked at, since there may be none.
            ASSERT_EQ(win32::message_boxes().size(), row.boxes);
            if (row.boxes) {
                const auto& box = win32::message_boxes().front();
                EXPECT_EQ(box.owner, nullptr);
                EXPECT_EQ(box.text, L"Safety distance value has been adjusted to be consistent with the circle radius");
                EXPECT_EQ(box.caption, L"Torvane Probing");
                EXPECT_EQ(box.style, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
            }
        }
    }
}

// No application means no simulation value to subtract and nobody to tell, but the limit still
// applies: 3 - 1.5 = 1.5.
TEST(HeidenhainCalibration, WithoutAnApplicationTheClearanceIsReducedSilently)
{
    win32::clear_message_boxes();
    const auto cycle = built(heidenhain::make_cycle_tch_probe_462(9, false));
    cycle->operation_tool.corner_radius = 1.5;
    set_all(*cycle, {{407, 3.0}, {320, 2.0}});
    EXPECT_TRUE(cycle->on_prepare_output());
    EXPECT_EQ(cycle->parameter_value(320).to_double(), 1.5);
    EXPECT_TRUE(win32::message_boxes().empty());
}

class HeidenhainCalibrationOutput : public heidenhain_test::output_fixture {};

TEST_F(HeidenhainCalibrationOutput, TheLengthBlockHoldsOnlyThePreset)
{
    ProbingAppSettings settings;
    const probing::cnc_definition::settings_scope scope(settings);
    const auto cycle = heidenhain::make_cycle_tch_probe_461(8, false);
    ASSERT_TRUE(cycle->initialise(controller_, {}, 0));
    cycle->validation.active = false;
    // Position and heights get values other than zero so that they would stand out if they were
    // printed. Q434 is the last line of the block and so has no continuation sign.
    set_all(*cycle, {{263, 10.0}, {261, 5.0}, {260, 55.0}, {434, 5.0}});
    EXPECT_TRUE(cycle->on_output_after_coordinates(writer_, false, false));
    EXPECT_EQ(strings_by_line(), (std::vector<std::string>{"TCH PROBE 461 CALIBRATE TS LENGTH ~",
                                                           "Q434, =,pad 7,+5.,;Preset for length"}));
    // A calibration sets no datum and turns no axis, so none of those records may appear.
    EXPECT_TRUE(records_starting("95").empty());
}

TEST_F(HeidenhainCalibrationOutput, RingAndPinBlocksLieBetweenTwoPositioningLines)
{
    ProbingAppSettings settings;
    const probing::cnc_definition::settings_scope scope(settings);
    // Ring radius and set-up clearance are printed in this format too, which is why they show
    // three decimals while the touch count and the angle do not.
    writer_.number_formats.parse(L"+0.3t", 4);  // F apart from the coordinates
    const auto ring = heidenhain::make_cycle_tch_probe_462(9, false);
    ASSERT_TRUE(ring->initialise(controller_, {}, 0));
    ring->validation.active = false;
    ring->operation_tool.corner_radius = 1.0;
    ring->operation_tool.feedrate_transitioning = 2500;
    // The first positioning line goes to the centre at the measuring height -5, so the probe is
    // inside the ring when the cycle starts. The last one lifts it to the clearance height 30.
    set_all(*ring, {{273, 1.0}, {274, 2.0}, {407, 10.0}, {261, -5.0}, {320, 2.0}, {260, 30.0}});
    EXPECT_TRUE(ring->on_output_after_coordinates(writer_, false, false));
    EXPECT_EQ(strings_by_line(), (std::vector<std::string>{
                                     "L,X+1.,Y+2.,Z-5.,F+2500.000",
                                     "TCH PROBE 462 CALIBRATE TS RADIUS INSIDE ~",
                                     "Q407, =,pad 3,+10.000,;RING RADIUS,~",
                                     "Q320, =,pad 4,+2.000,;SET-UP CLEARANCE,~",
                                     "Q423, =,pad 7,+4.,;NO. OF PROBE POINTS,~",
                                     "Q380, =,pad 7,+0.,;REFERENCE ANGLE",
                                     "L,X+1.,Y+2.,Z+30.,F+2500.000",
                                 }));
    EXPECT_TRUE(records_starting("95").empty());

    SetUp();
    writer_.number_formats.parse(L"+0.3t", 4);
    // Text mode is switched on after the setup, which starts the writer afresh.
    start_text_mode();
    const auto pin = heidenhain::make_cycle_tch_probe_463(9, false);
    ASSERT_TRUE(pin->initialise(controller_, {}, 0));
    pin->validation.active = false;
    pin->operation_tool.corner_radius = 1.0;
    pin->operation_tool.feedrate_transitioning = 2500;
    set_all(*pin, {{273, 1.0}, {274, 2.0}, {407, 10.0}, {261, 0.0}, {320, 2.0}, {260, 30.0}});
    EXPECT_TRUE(pin->on_output_after_coordinates(writer_, false, false));
    const std::vector<std::wstring> lines = text_lines();
    // Two positioning lines, the title and five Q lines: 407, 320, 301, 423 and 380.
    ASSERT_EQ(lines.size(), 8u);
    // The pin stands at the centre, so the first line stops at the pass height 13 above it and not
    // at the measuring height 0.
    EXPECT_EQ(lines.front(), L"N L X+1. Y+2. Z+13. F+2500.000");
    EXPECT_EQ(lines[1], L"N TCH PROBE 463 CALIBRATE TS RADIUS OUTSIDE ~");
    // Q301 sits between the set-up clearance and the touch count here; the ring block has no such
    // line.
    EXPECT_EQ(lines[4], L" Q301  =        +1. ;MOVE TO CLEARANCE ~");
    EXPECT_EQ(lines.back(), L"N L X+1. Y+2. Z+30. F+2500.000");

    // Without a controller the block fails after the first line.
    SetUp();
    // Built but never initialised, so the cycle has no controller. The first positioning line is
    // already out by the time the block fails, and the closing one must not follow it, which
    // leaves a single line starting with L.
    const auto orphan = built(heidenhain::make_cycle_tch_probe_462(9, false));
    EXPECT_FALSE(orphan->on_output_after_coordinates(writer_, false, false));
    const std::vector<std::string> orphan_lines = strings_by_line();
    ASSERT_FALSE(orphan_lines.empty());
    EXPECT_TRUE(orphan_lines.front().starts_with("L,X+0.,Y+0.,Z+0.,F")) << orphan_lines.front();
    EXPECT_EQ(std::count_if(orphan_lines.begin(), orphan_lines.end(),
                            [](const std::string& line) { return line.starts_with("L,"); }),
              1);
}

}  // namespace heidenhain_calibration_test
