/*
 * Checks the two cycles that measure a bore or a boss, one touching four points and the other
 * three, from their parameter lists down to the NC lines they write. Most tests make a cycle from
 * its key, fill in its parameters, call one hook and compare the outcome with literal values or
 * with a reference toolpath. A key carries the class, the side (inside or outside) and the
 * category (datum or inspection), and table rows vary these. Preparation rewrites the parameters
 * that output reads later, so a test that needs turned angles must prepare first. Some switches
 * live outside the cycle, such as the units and the silent flag, and are put back after use.
 */
#include "tests/probing/blum/blum_fixture.h"

#include "probing/geometry/circle.h"
#include "probing/extensions/blum/cycles/measure_circle_segment.h"
#include "probing/extensions/blum/cycles/measure_diameter.h"

#include <gtest/gtest.h>
#include <torvane/document.h>

namespace blum_test {
namespace {

using probing::third_party::blum::cycles::measure_circle_segment;
using probing::third_party::blum::cycles::measure_diameter;

// Holds the two sets of input values that the tests share, so the expected numbers further down
// can be traced back to them.
class BlumDiameter : public BlumFanucCycleFixture {
protected:
    // Centre (30, 40, -2), diameter 18 + 2, an arc of `sweep` degrees from `start`.
    static std::shared_ptr<probing::geometry::circle> circle(double start = 0.0, double sweep = 360.0)
    {
        auto c = std::make_shared<probing::geometry::circle>();
        c->center.actual = {30, 40, -2};
        // The diameter is split into 18 and 2 so that a test can tell which part a later write
        // reaches: entering 21 must leave the 18 alone and turn the 2 into 3.
        c->diameter_actual = 18.0;
        c->diameter_relative = 2.0;
        c->start_angle_actual = start;
        c->sweep_angle_actual = sweep;
        return c;
    }

    // The typical values: centre (10, 20), diameter 20, height -5, clearance 20, safety
    // distance 2 (switched off).
    static void typical(probing::probe_cycle& cycle)
    {
        // The three angles are not set here, so a three-point cycle keeps its defaults of 0, 120
        // and 240, which the expected paths and NC lines rely on. The enabled flag of the safety
        // distance is set separately by the tests.
        set_values(cycle, {{L"x_axis", 10.0}, {L"y_axis", 20.0}, {L"diameter", 20.0}, {L"meas_height", -5.0},
                           {L"safety_distance", 2.0}, {L"clearance_height", 20.0}});
    }
};

TEST_F(BlumDiameter, ParametersResultsAndFlagsByClassVariantAndCategory)
{
    // Each entry reads key|image|text. The lists are compared as whole vectors, so the order of
    // the parameters counts as much as their content.
    const std::vector<std::string> inspection_tail = {
        "diameter_tolerance|generic_tolerance_type_image|generic_tolerance_type_text",
        "measurement_tolerance|generic_tolerance_image|generic_tolerance_text",
        "tool_adjust_offset_number|generic_tool_number_image|generic_tool_number_text",
        "validation_upper_tolerance|generic_tolerance_upper_image|generic_tolerance_upper_text",
        "validation_lower_tolerance|generic_tolerance_lower_image|generic_tolerance_lower_text"};
    const std::vector<std::string> datum_tail = {
        "work_offset|generic_workoffset_generic_image|generic_workoffset_text",
        "datum_setpoint_x|generic_datum_setpoint_x_generic_image|generic_datum_setpoint_x_text",
        "datum_setpoint_y|generic_datum_setpoint_y_generic_image|generic_datum_setpoint_y_text"};
    // Number, key and display name of each result. They are grouped as nominal, actual and
    // deviation values, so the numbers do not rise from one entry to the next.
    const std::vector<std::string> results = {
        "3 center_x_setpoint Nominal: Center X-Axis",    "6 center_y_setpoint Nominal: Center Y-Axis",
        "12 diameter_setpoint Nominal: Diameter",         "4 center_x_actual Actual: Center X-Axis",
        "7 center_y_actual Actual: Center Y-Axis",       "13 diameter_actual Actual: Diameter",
        "5 center_x_deviation Deviation: Center X-Axis", "8 center_y_deviation Deviation: Center Y-Axis",
        "14 diameter_deviation Deviation: Diameter"};
    // Four of the eight combinations of class, side and category, picked so that either class
    // appears with both sides and both categories.
    const struct {
        const wchar_t* key;
        bool three, outside, inspection;
        int number, picture;
        const wchar_t* full_name;
        // Spelled out per row because it follows no single pattern: the outside four-point cycle
        // has a diameter image where the other three have a display image.
        const wchar_t* display_image;
    } rows[] = {
        {L"blum_diameter_outside_inspection", false, true, true, 10021, 2005, L"Measurement: Diameter Outside",
         L"generic_boss_4_points_diameter_image"},
        {L"blum_diameter_inside_datum", false, false, false, 10009, 2003, L"Work offset: Diameter Inside",
         L"generic_bore_4_points_display_image"},
        {L"blum_circle_segment_outside_datum", true, true, false, 10012, 2004,
         L"Work offset: Diameter 3-Points Outside", L"generic_boss_3_points_display_image"},
        {L"blum_circle_segment_inside_inspection", true, false, true, 10022, 2002,
         L"Measurement: Diameter 3-Points Inside", L"generic_bore_3_points_display_image"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key));
        const auto cycle = make(row.key);
        ASSERT_TRUE(cycle);
        // The cast gives null for the four-point cycle, so this also shows that the four-point
        // class does not derive from the three-point one.
        EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<measure_circle_segment>(cycle)), row.three);
        // Side and point count choose the pictures: outside with three points gives
        // generic_boss_3_points_, so the first entry becomes
        // x_axis|generic_boss_3_points_x1_image|generic_center_x1_text.
        const std::string pictures =
            std::string(row.outside ? "generic_boss_" : "generic_bore_") + (row.three ? "3_points_" : "4_points_");
        std::vector<std::string> expected = {"x_axis|" + pictures + "x1_image|generic_center_x1_text",
                                             "y_axis|" + pictures + "y1_image|generic_center_y1_text",
                                             "diameter|" + pictures + "diameter_image|generic_diameter_text"};
        // The angles belong between the diameter and the measuring height, so they have to be
        // added at this point. Only the first pair names its type; that is enough for the list
        // type to be deduced, and the other two convert to it.
        if (row.three)
            for (const auto& [letter, text] : {std::pair{"a1", "1st"}, {"b1", "2nd"}, {"c1", "3rd"}})
                expected.push_back("angle_" + std::string(text) + "|" + pictures + letter + "_image|generic_angle_" +
                                   text + "_text");
        for (const char* common :
             {"meas_height|generic_measuring_height_generic_image|generic_measuring_height_text",
              "safety_distance|generic_safety_distance_generic_image|generic_safety_distance_text",
              "clearance_height|generic_clearance_height_generic_image|generic_clearance_height_text"})
            expected.push_back(common);
        const auto& tail = row.inspection ? inspection_tail : datum_tail;
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(keys_and_help(*cycle), expected);
        // A datum cycle offers no results at all, hence the empty list.
        EXPECT_EQ(result_rows(*cycle), row.inspection ? results : std::vector<std::string>{});
        // Results start switched off; a test that wants one written has to tick it first.
        for (const auto& result : cycle->measurement_results)
            EXPECT_FALSE(result->enabled);
        EXPECT_EQ(cycle->id, row.key);
        EXPECT_EQ(cycle->number, row.number);
        EXPECT_EQ(cycle->picture_id_, row.picture);
        EXPECT_EQ(cycle->full_name(), row.full_name);
        EXPECT_EQ(cycle->help_image, row.display_image);
        // The kind of measurement follows from the side alone; three or four points make no
        // difference to it.
        EXPECT_EQ(cycle->strategy().first,
                  row.outside ? probing::measure_type::circle_od : probing::measure_type::circle_id);
        EXPECT_TRUE(cycle->uses_plane && cycle->output_after_coordinates);
        EXPECT_EQ(cycle->results_shown, row.inspection);
        EXPECT_EQ(cycle->validation_shown, row.inspection);
        const auto safety = cycle->find_parameter(L"safety_distance");
        EXPECT_TRUE(safety->optional);
        EXPECT_FALSE(safety->enabled);
        // The copy comes from the cycle itself, not from its key. An equal strategy shows that the
        // inside or outside variant was carried over, since the strategy depends on it.
        const auto copy = cycle->create_instance();
        EXPECT_EQ(copy->id, row.key);
        EXPECT_EQ(copy->strategy().first, cycle->strategy().first);
    }
}

// Data flows both ways here: on_geometry_updated fills the parameters from the picked circle,
// while on_parameter_input writes a single parameter back to it and on_parameters_updated writes
// them together.
TEST_F(BlumDiameter, PickedCircleSetsCentreHeightsAndDiameterBothWays)
{
    for (const wchar_t* key : {L"blum_diameter_inside_datum", L"blum_circle_segment_outside_inspection"}) {
        SCOPED_TRACE(utility::to_utf8(key));
        const auto cycle = make(key);
        // The clearance starts 55 above the measuring height. The pick moves the height to the
        // circle's -2 and the clearance follows to 53, so the gap of 55 is kept.
        set_values(*cycle, {{L"meas_height", -5.0}, {L"clearance_height", 50.0}});
        const auto picked = circle();
        cycle->set_geometry(picked);
        cycle->on_geometry_updated(true);
        EXPECT_DOUBLE_EQ(value_of(*cycle, L"x_axis"), 30.0);
        EXPECT_DOUBLE_EQ(value_of(*cycle, L"y_axis"), 40.0);
        EXPECT_DOUBLE_EQ(value_of(*cycle, L"meas_height"), -2.0);
        EXPECT_DOUBLE_EQ(value_of(*cycle, L"clearance_height"), 53.0);
        // The parameter takes the sum of both parts of the picked diameter, 18 + 2.
        EXPECT_DOUBLE_EQ(value_of(*cycle, L"diameter"), 20.0);

        // Setting values does not touch the circle by itself; the hooks called below carry them
        // over one at a time.
        set_values(*cycle, {{L"x_axis", 31.0}, {L"y_axis", 41.0}, {L"meas_height", -3.0}, {L"diameter", 21.0}});
        // The clearance has no counterpart on the circle, so this input must not push the waiting
        // x value of 31 across: the centre stays at 30.
        cycle->on_parameter_input(16, L"clearance_height");
        EXPECT_DOUBLE_EQ(picked->center_x(), 30.0);
        cycle->on_parameter_input(4, L"x_axis");
        cycle->on_parameter_input(5, L"y_axis");
        EXPECT_DOUBLE_EQ(picked->center_x(), 31.0);
        EXPECT_DOUBLE_EQ(picked->center_y(), 41.0);
        // The inputs for x and y leave z alone although a new height of -3 is already waiting. It
        // arrives with its own input.
        EXPECT_DOUBLE_EQ(picked->center_z(), -2.0);
        cycle->on_parameter_input(14, L"meas_height");
        EXPECT_DOUBLE_EQ(picked->center_z(), -3.0);
        // The actual diameter belongs to the picked geometry and is kept, so the entered 21 is
        // stored as 21 - 18 = 3 in the relative part.
        cycle->on_parameter_input(21, L"diameter");
        EXPECT_DOUBLE_EQ(picked->diameter_actual, 18.0);
        EXPECT_DOUBLE_EQ(picked->diameter_relative, 3.0);

        set_values(*cycle, {{L"x_axis", 1.0}, {L"y_axis", 2.0}, {L"meas_height", 3.0}, {L"diameter", 4.0}});
        // One call carries over centre, height and diameter together, without an input event for
        // each. For the diameter just the total of 4 is checked, not how it is split.
        cycle->on_parameters_updated();
        EXPECT_DOUBLE_EQ(picked->center_x(), 1.0);
        EXPECT_DOUBLE_EQ(picked->center_y(), 2.0);
        EXPECT_DOUBLE_EQ(picked->center_z(), 3.0);
        EXPECT_DOUBLE_EQ(picked->diameter(), 4.0);
    }
}

// A full circle starts and ends in the same direction, so it is divided into thirds, while an arc
// gives its start, middle and end. For start 200 and sweep 90 that is 200 - 360 = -160, then 200 +
// 45 = 245, then 290.
TEST_F(BlumDiameter, ThreePointAnglesFromAFullCircleOrAnArcOnlyWhenNewlyPicked)
{
    const struct {
        double start, sweep;
        double first, second, third;
    } rows[] = {{10, 360, 10, 130, 250},     // thirds of the full circle
                {0, 180, 0, 90, 180},        // start, middle, end
                {200, 90, -160, 245, 290},   // the first folded into (-180, 180]
                {-90, 120, -90, 330, 30},    // the others into [0, 360)
                {340, 30, -20, 120, 10}};    // a middle at 355 is refused: the old 120 stays
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.start) + " " + std::to_string(row.sweep));
        // A new cycle for each row matters for the last one: the refused middle must leave the
        // default 120 behind, not the 330 of the row before. The start, 340 - 360 = -20, and the
        // end, 370 - 360 = 10, are still taken.
        const auto cycle = make(L"blum_circle_segment_inside_datum");
        cycle->set_geometry(circle(row.start, row.sweep));
        cycle->on_geometry_updated(true);
        EXPECT_NEAR(value_of(*cycle, L"angle_1st"), row.first, 1e-9);
        EXPECT_NEAR(value_of(*cycle, L"angle_2nd"), row.second, 1e-9);
        EXPECT_NEAR(value_of(*cycle, L"angle_3rd"), row.third, 1e-9);
    }

    const auto cycle = make(L"blum_circle_segment_inside_datum");
    cycle->set_geometry(circle(0, 180));
    // With false the circle does not count as newly picked and the angles stay as they were. The
    // same arc would otherwise give 0, 90 and 180, so the second and third angle are the ones that
    // prove it.
    cycle->on_geometry_updated(false);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"angle_1st"), 0.0);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"angle_2nd"), 120.0);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"angle_3rd"), 240.0);
}

// Both classes must react in the same way to a tool chosen from the list and to a change of the
// validation settings, so the whole sequence runs once for each.
TEST_F(BlumDiameter, ToolListAndValidationHooksOfBothClasses)
{
    for (const wchar_t* key : {L"blum_diameter_outside_inspection", L"blum_circle_segment_inside_inspection"}) {
        SCOPED_TRACE(utility::to_utf8(key));
        const auto cycle = make(key);
        const auto tool = cycle->find_parameter(L"tool_adjust_offset_number");
        // The chosen tool travels through tool_list_tool: the number is placed there first, then
        // the hook copies it into the parameter.
        cycle->tool_list_tool.tool_number = 7;
        cycle->on_tool_list_tool_selected(0);
        EXPECT_EQ(tool->value, variant(7));
        // An entry in the parameter itself drops the choice made from the list, so the stored
        // number is no longer 7 although the parameter still holds 7.
        cycle->on_parameter_input(36, L"tool_adjust_offset_number");
        EXPECT_NE(cycle->tool_list_tool.tool_number, 7);

        // The block and the expanded flag are set before the hook is called, as both are changed
        // again below to reverse its effect. With the goto group action in an expanded validation,
        // both limits are switched on and the tool number becomes automatic.
        cycle->validation = iso_test::block_with({{1, probing::cycle::goto_group_action}});
        cycle->validation_expanded = true;
        cycle->on_validation_changed(1, probing::cycle::goto_group_action);
        EXPECT_TRUE(cycle->find_parameter(L"validation_upper_tolerance")->enabled);
        EXPECT_TRUE(cycle->find_parameter(L"validation_lower_tolerance")->enabled);
        EXPECT_TRUE(tool->automatic);
        // Collapsing the validation and taking another action must undo the earlier step;
        // otherwise the tool number would stay automatic and the upper limit switched on.
        cycle->validation_expanded = false;
        cycle->validation = iso_test::block_with({{1, 1}});
        cycle->on_validation_changed(1, 1);
        EXPECT_FALSE(tool->automatic);
        EXPECT_FALSE(cycle->find_parameter(L"validation_upper_tolerance")->enabled);
    }
}

TEST_F(BlumDiameter, ToolpathApproachBySafetyDistanceVariantAndUnits)
{
    // With the safety distance of 2 the approach is 5, which is 3 more, just as the clearance of
    // 20 ends up at 23. Without it the outside approach is 10 mm, or 10 / 25.4 = 0.3937 inch, and
    // the inside one is 9.8, just short of the radius of 10. Only that last case sets the down
    // flag.
    const struct {
        bool outside, safety, metric;
        double approach;
        bool down;
    } rows[] = {{true, true, true, 5.0, false},   {false, true, true, 5.0, false}, {true, false, true, 10.0, false},
                {true, false, false, 0.3937, false}, {false, false, true, 9.8, true}};
    for (const auto& row : rows) {
        for (const bool three : {false, true}) {
            // Builds, for example, blum_circle_segment_outside_datum. Both classes are held to the
            // same approach, clearance and down flag, so one row serves the two of them.
            const std::wstring key = std::wstring(three ? L"blum_circle_segment_" : L"blum_diameter_") +
                                     (row.outside ? L"outside" : L"inside") + L"_datum";
            SCOPED_TRACE(utility::to_utf8(key) + (row.safety ? " safety" : "") + (row.metric ? " mm" : " inch"));
            // The units are a setting of the host and not of the cycle, so they are chosen before
            // the cycle is made and set back to metric after the loop.
            host::settings().metric = row.metric;
            const auto cycle = make(key.c_str());
            typical(*cycle);
            cycle->find_parameter(L"safety_distance")->enabled = row.safety;
            toolpath path = builder();
            ASSERT_TRUE(cycle->on_generate_toolpath(path));
            toolpath expected = builder();
            // The touch directions in degrees, in the order of probing: three spaced by 120, or
            // two opposite pairs, first along x and then along y. Another order would give other
            // moves.
            const std::vector<double> angles =
                three ? std::vector<double>{0, 120, 240} : std::vector<double>{0, 180, 90, -90};
            // The reference path is drawn by the same builder function with plain numbers, so what
            // is tested is the arguments the cycle works out, not the drawing itself.
            ASSERT_TRUE(expected.measure_circle({10, 20, -5}, 20.0, angles, row.approach, 23.0, row.down, row.outside,
                                                true, false));
            expect_same_moves(path, expected);
        }
    }
    host::settings().metric = true;

    // With the clearance level with the measuring height, generation returns false and must not
    // leave a half-built path behind.
    const auto cycle = make(L"blum_diameter_outside_datum");
    set_values(*cycle, {{L"meas_height", 4.0}, {L"clearance_height", 4.0}});
    toolpath path = builder();
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(path.sections.back().entities.empty());
}

TEST_F(BlumDiameter, PreparationRotatesCentreAndOffsetsAndTurnsTheThreeAngles)
{
    // A turn by 30 degrees takes the centre (10, 20) to x = 8.660 - 10 = -1.340 and y = 5 + 17.321
    // = 22.321. The datum setpoints (1, 0.5) turn in the same way, to 0.616 and 0.933.
    const struct {
        const wchar_t* key;
        double rotation;
        double x, y, ix, jy;
        // A message is expected just for four points at 30 degrees. A turn by 90 maps the four
        // touch directions onto each other, 1e-10 counts as no turn, and the three-point cycle
        // turns its own angles instead.
        bool box;
    } rows[] = {{L"blum_diameter_outside_datum", 90, -20, 10, -0.5, 1, false},
                {L"blum_diameter_outside_datum", 30, -1.339745962155614, 22.32050807568877, 0.6160254037844386,
                 0.9330127018922193, true},
                {L"blum_diameter_outside_datum", 1e-10, 10, 20, 1, 0.5, false},
                {L"blum_circle_segment_inside_datum", 30, -1.339745962155614, 22.32050807568877,
                 0.6160254037844386, 0.9330127018922193, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + " " + std::to_string(row.rotation));
        // The recorded messages pile up from row to row, so they are cleared before each count.
        win32::clear_message_boxes();
        const auto cycle = make(row.key);
        typical(*cycle);
        set_values(*cycle, {{L"datum_setpoint_x", 1.0}, {L"datum_setpoint_y", 0.5}});
        // The offset is zeroed so that the rotation alone explains the new values.
        cycle->tool_plane_offset = {};
        cycle->tool_plane_rotation = row.rotation;
        EXPECT_TRUE(cycle->on_prepare_output());
        EXPECT_NEAR(value_of(*cycle, L"x_axis"), row.x, 1e-9);
        EXPECT_NEAR(value_of(*cycle, L"y_axis"), row.y, 1e-9);
        EXPECT_NEAR(value_of(*cycle, L"datum_setpoint_x"), row.ix, 1e-9);
        EXPECT_NEAR(value_of(*cycle, L"datum_setpoint_y"), row.jy, 1e-9);
        // An assertion and not an expectation, because the first message is indexed right after
        // it.
        ASSERT_EQ(win32::message_boxes().size(), row.box ? 1u : 0u);
        if (row.box) {
            EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
            EXPECT_EQ(win32::message_boxes()[0].text,
                      L"Probe cycle movements were modified due to tool plane alignment.");
        }
    }

    // The 3-point angles turn with the plane and fold back into their ranges.
    const struct {
        // Starting from 0, 120 and 240, a turn by 200 gives 200, 320 and 440. The first angle
        // folds to 200 - 360 = -160 because it runs from -180 to 180, the third to 440 - 360 = 80
        // because it runs from 0 to 360.
        double rotation, first, second, third;
    } turns[] = {{30, 30, 150, 270}, {200, -160, 320, 80}, {-90, -90, 30, 150}};
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.rotation);
        const auto cycle = make(L"blum_circle_segment_outside_inspection");
        cycle->tool_plane_rotation = turn.rotation;
        EXPECT_TRUE(cycle->on_prepare_output());
        EXPECT_NEAR(value_of(*cycle, L"angle_1st"), turn.first, 1e-9);
        EXPECT_NEAR(value_of(*cycle, L"angle_2nd"), turn.second, 1e-9);
        EXPECT_NEAR(value_of(*cycle, L"angle_3rd"), turn.third, 1e-9);
    }

    win32::clear_message_boxes();
    // The same four-point turn by 30 degrees that shows a message above must show none in silent
    // mode, yet still succeed. The flag sits on the application object, so it is cleared again
    // straight after the call.
    probing_app()->silent = true;
    const auto silent = make(L"blum_diameter_inside_inspection");
    silent->tool_plane_rotation = 30.0;
    EXPECT_TRUE(silent->on_prepare_output());
    probing_app()->silent = false;
    EXPECT_TRUE(win32::message_boxes().empty());

    const auto shifted = make(L"blum_circle_segment_outside_datum");
    typical(*shifted);
    // The offset is added to the centre and to both heights: 10 + 1, 20 + 2, -5 - 3 and 20 - 3.
    // Moving both heights keeps the clearance 25 above the measuring height.
    shifted->tool_plane_offset = {1.0, 2.0, -3.0};
    EXPECT_TRUE(shifted->on_prepare_output());
    EXPECT_DOUBLE_EQ(value_of(*shifted, L"x_axis"), 11.0);
    EXPECT_DOUBLE_EQ(value_of(*shifted, L"y_axis"), 22.0);
    EXPECT_DOUBLE_EQ(value_of(*shifted, L"meas_height"), -8.0);
    EXPECT_DOUBLE_EQ(value_of(*shifted, L"clearance_height"), 17.0);
}

// Centre (10, 20), diameter 20, height -5 measured 3 lower with the tip reference (stylus
// radius 3), clearance 20.
TEST_F(BlumDiameter, OutputByVariantSafetyDistanceAndCategory)
{
    // Approach and retract are the same in each row; what varies is the lines between them. The
    // clearance stays at 20 even where the measuring height is shifted.
    const std::string position = "N G65 P9703 X10. Y20. Z20. M1.";
    const std::string retract = "N G65 P9703 Z20. M2.";
    // Inside without a safety distance, the height gets a move of its own and is left out of the
    // measuring call. Otherwise it stands in the measuring call, with the safety distance as R,
    // positive outside and negative inside. Height -5 becomes Z-8 with the tip reference and stays
    // Z-5 without it.
    const struct {
        const wchar_t* key;
        bool safety, tolerance, tip;
        std::vector<std::string> lines;
    } rows[] = {
        {L"blum_diameter_inside_datum", false, false, true,
         {position, "N G65 P9703 Z-8. M3.", "N G65 P9700 A1. S20. W54. J0.5 M3.", retract}},
        {L"blum_diameter_outside_datum", false, false, true, {position, "N G65 P9700 A1. S20. Z-8. W54. J0.5 M3.", retract}},
        {L"blum_diameter_outside_datum", true, false, true,
         {position, "N G65 P9700 A1. S20. Z-8. R2. W54. J0.5 M3.", retract}},
        {L"blum_diameter_inside_datum", true, false, false,
         {position, "N G65 P9700 A1. S20. Z-5. R-2. W54. J0.5 M3.", retract}},
        {L"blum_diameter_inside_inspection", false, true, false,
         {position, "N G65 P9703 Z-5. M3.", "N G65 P9700 A1. S20. T0.1 E12. M3.", retract}},
        {L"blum_diameter_outside_inspection", false, true, true, {position, "N G65 P9700 A1. S20. Z-8. T0.1 E12. M3.", retract}},
        {L"blum_circle_segment_outside_inspection", true, true, true,
         {position, "N G65 P9700 A1. S20. H0. U120. V240. Z-8. R2. T0.1 E12. M3.", retract}},
        {L"blum_circle_segment_inside_datum", false, false, true,
         {position, "N G65 P9703 Z-8. M3.", "N G65 P9700 A1. S20. H0. U120. V240. W54. J0.5 M3.", retract}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + (row.safety ? " safety" : "") + (row.tip ? " tip" : " centre"));
        controller->shift_by_stylus_radius = row.tip;
        const auto cycle = make(row.key);
        typical(*cycle);
        cycle->find_parameter(L"safety_distance")->enabled = row.safety;
        if (row.tolerance) {
            // The tolerance comes out as T0.1 and the tool number as E12. Each has its own enabled
            // flag; the runs further down switch on just the tolerance, and no tool number appears
            // there.
            set_values(*cycle, {{L"measurement_tolerance", 0.1}, {L"tool_adjust_offset_number", 12}});
            cycle->find_parameter(L"measurement_tolerance")->enabled = true;
            cycle->find_parameter(L"tool_adjust_offset_number")->enabled = true;
        } else {
            // A setpoint of zero leaves no word in the line, so of the two just the 0.5 shows up,
            // as J0.5.
            set_values(*cycle, {{L"datum_setpoint_x", 0.0}, {L"datum_setpoint_y", 0.5}});
        }
        // Starts the record afresh, so that the lines compared below come from this cycle alone.
        restart();
        ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
        EXPECT_EQ(record_lines(), row.lines);
    }

    // The brother programs and the okuma words, with the 3 angles after a turn of 30 degrees.
    const struct {
        const wchar_t* control;
        std::vector<std::string> lines;
    } kinds[] = {{L"brother_blum",
                  {"N G65 P8703 X10. Y20. Z20. M1.", "N G65 P8700 A1. S20. H30. U150. V270. Z-8. T-0.1 M3.",
                   "N G65 P8703 Z20. M2."}},
                 {L"okuma_blum",
                  {"N CALL O9703 PX=10. PY=20. PZ=20. PM=1", "N CALL O9700 PA=1 PS=20. PH=30. PU=150. PV=270. PZ=-8. PT=-0.1 PM=3",
                   "N CALL O9703 PZ=20. PM=2"}}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(utility::to_utf8(kind.control));
        // Asking for the concrete class gives access to its own members, such as
        // measurement_tolerance below, without a lookup by key.
        const auto cycle = working<measure_circle_segment>(attach(kind.control), L"blum_circle_segment_outside_inspection");
        typical(*cycle);
        set_values(*cycle, {{L"diameter_tolerance", -1}, {L"measurement_tolerance", 0.1}});
        cycle->measurement_tolerance->enabled = true;
        cycle->tool_plane_rotation = 30.0;
        cycle->tool_plane_offset = {};
        // Preparation has to run before output, because it is the step that writes the turned
        // angles into the parameters.
        ASSERT_TRUE(cycle->on_prepare_output());
        // Turned about the origin: the centre moves too.
        set_values(*cycle, {{L"x_axis", 10.0}, {L"y_axis", 20.0}});
        restart();
        ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
        EXPECT_EQ(record_lines(), kind.lines);
    }
}

// A part that can still be cut is remachined, any other is scrap. A boss below its lower limit is
// therefore scrap and one above the upper limit can be remachined; for a bore the two swap. A
// diameter_tolerance of 1 tests the diameter deviation, -1 the deviations of the centre.
TEST_F(BlumDiameter, ToleranceConditionsByFormVariantAndMacroVersionThenResults)
{
    // Variable #111 holds the start of the result block, and the number added to it picks the
    // entry: 3 and 4 are the deviations of the centre, 6 is the actual diameter and 7 its
    // deviation. One axis out of limits is enough, hence the OR.
    const char* centre_low = "[[#[#111+3]LT-0.05]OR[#[#111+4]LT-0.05]]";
    const char* centre_high = "[[#[#111+3]GT0.05]OR[#[#111+4]GT0.05]]";
    const struct {
        const wchar_t* key;
        // Macro version 2008 changes where the actual diameter is read, #106 instead of the block
        // entry, while the conditions stay the same.
        int form, version;
        const char* scrap;
        const char* remachining;
        const char* actual;
    } rows[] = {
        {L"blum_diameter_outside_inspection", 1, 0, "[#[#111+7]LT-0.05]", "[#[#111+7]GT0.05]", "#[#111+6]"},
        {L"blum_diameter_inside_inspection", 1, 0, "[#[#111+7]GT0.05]", "[#[#111+7]LT-0.05]", "#[#111+6]"},
        {L"blum_diameter_outside_inspection", -1, 0, centre_low, centre_high, "#[#111+6]"},
        {L"blum_diameter_inside_inspection", -1, 0, centre_high, centre_low, "#[#111+6]"},
        {L"blum_circle_segment_outside_inspection", -1, 2008, centre_low, centre_high, "#106"},
        {L"blum_circle_segment_inside_inspection", 1, 2008, "[#[#111+7]GT0.05]", "[#[#111+7]LT-0.05]", "#106"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + " " + std::to_string(row.form) + " " + std::to_string(row.version));
        // The version is read from the post settings, so it has to be in place before the output
        // is written; zero in the table stands for an empty version.
        settings().post.macro_version = row.version == 2008 ? L"2008" : L"";
        const auto cycle = make(row.key);
        typical(*cycle);
        set_values(*cycle, {{L"diameter_tolerance", row.form}, {L"validation_upper_tolerance", 0.05},
                            {L"validation_lower_tolerance", -0.05}});
        // With the safety distance on, the inside cycles write no separate height move. Every row
        // then has three lines ahead of the branch, which is the position passed to expect_branch.
        cycle->find_parameter(L"safety_distance")->enabled = true;
        use_validation(*cycle);
        // The ticked result is assigned to #602 after the branch, so it is expected as the last
        // line.
        tick_result(*cycle, L"diameter_actual", L"#602");
        restart();
        ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
        const std::vector<std::string> lines = record_lines();
        expect_branch(lines, 3, row.scrap, row.remachining);
        EXPECT_EQ(lines.back(), std::string("N #602 = ") + row.actual + " (ACTUAL: DIAMETER)");

        // Without the validation in use: no branch.
        cycle->validation_expanded = false;
        restart();
        ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
        EXPECT_EQ(record_lines().size(), 4u);
    }
    settings().post.macro_version = L"";

    // Okuma tests and reads the VC variables.
    const auto okuma = working<measure_diameter>(attach(L"okuma_blum"), L"blum_diameter_outside_inspection");
    typical(*okuma);
    set_values(*okuma, {{L"diameter_tolerance", -1}, {L"validation_upper_tolerance", 0.05},
                        {L"validation_lower_tolerance", -0.05}});
    use_validation(*okuma);
    // The nominal value is not read directly but worked out as actual minus deviation, so the
    // expected line subtracts entry 4 from entry 1.
    tick_result(*okuma, L"center_y_setpoint", L"VC50");
    restart();
    ASSERT_TRUE(okuma->on_output_after_coordinates(writer(), false, false));
    // The lines are joined so that the searches do not depend on line positions, and the whole
    // text is printed if one of them fails.
    std::string all;
    for (const auto& l : record_lines())
        all += l + "\n";
    EXPECT_NE(all.find("[[VC[VC111+3]LT-0.05]OR[VC[VC111+4]LT-0.05]]"), std::string::npos) << all;
    EXPECT_NE(all.find("[[VC[VC111+3]GT0.05]OR[VC[VC111+4]GT0.05]]"), std::string::npos) << all;
    EXPECT_NE(all.find("VC50 = [VC[VC111+1]-VC[VC111+4]] (NOMINAL: CENTER Y-AXIS)"), std::string::npos) << all;
}

}  // namespace
}  // namespace blum_test
