/*
 * Tests the corner cycles in two and three axes, as inspection and as datum variants, on a Fanuc
 * control and for one case on Brother and Okuma. The corner parameters hold a point outside the
 * material, one safety distance away from the real corner in X and Y, and the corner choice gives
 * the signs between the two. Picks and edits convert between that point and the picked corner,
 * while toolpath and output add the stylus radius of 3 to the safety distance. Preparation for a
 * tool plane rewrites the same parameters before output.
 */
#include "tests/probing/blum/blum_fixture.h"

#include "probing/geometry/corner.h"
#include "probing/extensions/blum/cycles/measure_corner_2d.h"
#include "probing/extensions/blum/cycles/measure_corner_3d.h"

#include <gtest/gtest.h>

namespace blum_test {
namespace {

using probing::third_party::blum::cycles::measure_corner_2d;
using probing::third_party::blum::cycles::measure_corner_3d;

// Adds a corner to pick to the Fanuc fixture. The tests create their cycles by key, so one body
// can run over several variants.
class BlumCorner : public BlumFanucCycleFixture {
protected:
    // The corner point (10, 20, 0) with line A running off it by (ax, 0) and line B by (0, by);
    // with `swapped` line A is the corner's second line.
    static std::shared_ptr<probing::geometry::corner> corner(double ax, double by, bool swapped = false)
    {
        // Both edges start at the corner point, so their directions tell which way the material
        // lies. With ax 30 and by -30, line A ends at (40, 20) and line B at (10, -10), which
        // makes the point an upper left corner.
        const auto edge = [](double dx, double dy) {
            probing::geometry::point a, b;
            a.actual = {10, 20, 0};
            b.actual = {10 + dx, 20 + dy, 0};
            return probing::geometry::line(a, b);
        };
        auto c = std::make_shared<probing::geometry::corner>();
        c->intersection.actual = {10, 20, 0};
        c->line_1 = swapped ? edge(0, by) : edge(ax, 0);
        c->line_2 = swapped ? edge(ax, 0) : edge(0, by);
        // The flag has to agree with the order of the lines, since it is what tells that line A is
        // stored second.
        c->flipped = swapped;
        return c;
    }
};

TEST_F(BlumCorner, ParametersResultsAndFlagsByCategoryAndAxes)
{
    const std::vector<std::string> common = {
        "x_axis_corner|generic_corner_outside_x1_image|generic_point_x_text",
        "y_axis_corner|generic_corner_outside_y1_image|generic_point_y_text",
        "z_axis_corner|generic_measuring_height_generic_image|generic_measuring_height_text",
        "corner|generic_corner_outside_corners_image|generic_corner_corners_text",
        "safety_distance|generic_safety_distance_generic_image|generic_safety_distance_text",
        "clearance_height|generic_clearance_height_generic_image|generic_clearance_height_text"};
    const std::vector<std::string> inspection = {"position_tolerance|generic_tolerance_image|generic_tolerance_text"};
    const std::vector<std::string> datum = {
        "work_offset|generic_workoffset_generic_image|generic_workoffset_text",
        "datum_setpoint_x|generic_datum_setpoint_x_generic_image|generic_datum_setpoint_x_text",
        "datum_setpoint_y|generic_datum_setpoint_y_generic_image|generic_datum_setpoint_y_text"};
    const std::string z_datum = "datum_setpoint_z|generic_datum_setpoint_z_generic_image|generic_datum_setpoint_z_text";
    // The leading numbers run through one axis at a time, 3 to 5 for X and 6 to 8 for Y, but the
    // list is grouped by nominal, actual and deviation. The comparison covers both the numbers and
    // the order.
    const std::vector<std::string> results_2d = {
        "3 center_x_setpoint Nominal: Center X-Axis", "6 center_y_setpoint Nominal: Center Y-Axis",
        "4 center_x_actual Actual: Center X-Axis",    "7 center_y_actual Actual: Center Y-Axis",
        "5 center_x_deviation Deviation: Center X-Axis", "8 center_y_deviation Deviation: Center Y-Axis"};
    const std::vector<std::string> results_3d = {
        "3 center_x_setpoint Nominal: Center X-Axis",    "6 center_y_setpoint Nominal: Center Y-Axis",
        "9 center_z_setpoint Nominal: Center Z-Axis",    "4 center_x_actual Actual: Center X-Axis",
        "7 center_y_actual Actual: Center Y-Axis",       "10 center_z_actual Actual: Center Z-Axis",
        "5 center_x_deviation Deviation: Center X-Axis", "8 center_y_deviation Deviation: Center Y-Axis",
        "11 center_z_deviation Deviation: Center Z-Axis"};
    const struct {
        const wchar_t* key;
        bool three_d, inspection;
        int number;
        const wchar_t* full_name;
    } rows[] = {{L"blum_corner_inspection", false, true, 10014, L"Measurement: Corner in 2 axes"},
                {L"blum_corner_datum", false, false, 10003, L"Work offset: Corner in 2 axes"},
                {L"blum_corner_3d_inspection", true, true, 10015, L"Measurement: Corner in 3 axes"},
                {L"blum_corner_3d_datum", true, false, 10004, L"Work offset: Corner in 3 axes"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key));
        const auto cycle = make(row.key);
        ASSERT_TRUE(cycle);
        // The cast has to fail for the two-axis keys, so this catches a key that is registered
        // with the wrong class.
        EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<measure_corner_3d>(cycle)), row.three_d);
        std::vector<std::string> expected = common;
        const auto& tail = row.inspection ? inspection : datum;
        expected.insert(expected.end(), tail.begin(), tail.end());
        // The Z setpoint exists just for the datum cycle in three axes and comes last, behind the
        // X and Y setpoints.
        if (row.three_d && !row.inspection)
            expected.push_back(z_datum);
        EXPECT_EQ(keys_and_help(*cycle), expected);
        // Datum cycles offer no results, so their list must be empty rather than merely hidden.
        EXPECT_EQ(result_rows(*cycle),
                  row.inspection ? (row.three_d ? results_3d : results_2d) : std::vector<std::string>{});
        for (const auto& result : cycle->measurement_results)
            EXPECT_FALSE(result->enabled);
        EXPECT_EQ(cycle->id, row.key);
        EXPECT_EQ(cycle->number, row.number);
        EXPECT_EQ(cycle->full_name(), row.full_name);
        EXPECT_EQ(cycle->strategy().first, probing::measure_type::corner_od);
        EXPECT_EQ(cycle->strategy().second, L"corner_od");
        EXPECT_TRUE(cycle->uses_plane && cycle->output_after_coordinates);
        EXPECT_EQ(cycle->results_shown, row.inspection);
        EXPECT_FALSE(cycle->validation_shown);
        EXPECT_TRUE(cycle->find_parameter(L"safety_distance")->enabled);
        // The inspection variants have no work offset parameter, so the lookup is limited to the
        // datum ones.
        if (!row.inspection) {
            EXPECT_EQ(cycle->find_parameter(L"work_offset")->value, variant(1));  // G54
        }
        // A new instance has to keep the id and the category, because one class serves both the
        // inspection and the datum key.
        const auto copy = cycle->create_instance();
        EXPECT_EQ(copy->id, row.key);
        EXPECT_EQ(copy->category.key, cycle->category.key);
    }
}

TEST_F(BlumCorner, APickedCornerGivesTheChoiceFromItsLinesAndThePointOutsideIt)
{
    // Corners count from 1 at lower left through lower right and upper right to 4 at upper left.
    // The point is (10, 20) moved 5 away from the material: lines running to plus X and plus Y
    // give (5, 15), and lines running to minus X and minus Y give (15, 25). The swapped rows must
    // match their unswapped twins.
    const struct {
        double ax, by;
        bool swapped;
        int corner;
        double x, y;
    } rows[] = {{30, 30, false, 1, 5, 15},  {-30, -30, false, 3, 15, 25}, {30, -30, false, 4, 5, 25},
                {-30, 30, false, 2, 15, 15}, {-30, 30, true, 2, 15, 15},   {30, -30, true, 4, 5, 25}};
    for (const wchar_t* key : {L"blum_corner_datum", L"blum_corner_3d_inspection"}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(utility::to_utf8(key) + " corner " + std::to_string(row.corner) + (row.swapped ? " swapped" : ""));
            const auto cycle = make(key);
            // The height is taken from the picked corner, Z 0, and the clearance keeps its
            // distance above it: 30 - (-4) = 34, so 0 + 34. The stylus radius has no part in these
            // parameters.
            set_values(*cycle, {{L"safety_distance", 5.0}, {L"z_axis_corner", -4.0}, {L"clearance_height", 30.0}});
            cycle->set_geometry(corner(row.ax, row.by, row.swapped));
            cycle->on_geometry_updated(true);
            EXPECT_EQ(cycle->find_parameter(L"corner")->value, variant(row.corner));
            EXPECT_DOUBLE_EQ(value_of(*cycle, L"x_axis_corner"), row.x);
            EXPECT_DOUBLE_EQ(value_of(*cycle, L"y_axis_corner"), row.y);
            EXPECT_DOUBLE_EQ(value_of(*cycle, L"z_axis_corner"), 0.0);
            EXPECT_DOUBLE_EQ(value_of(*cycle, L"clearance_height"), 34.0);
        }
    }

    // A later update keeps the user's choice and puts the point outside that corner.
    const auto cycle = make(L"blum_corner_datum");
    set_values(*cycle, {{L"safety_distance", 5.0}});
    cycle->set_geometry(corner(30, 30));
    cycle->on_geometry_updated(true);
    // The picked lines still describe corner 1. Only the choice changes, and with it the signs: 10
    // + 5 = 15 and 20 + 5 = 25.
    set_values(*cycle, {{L"corner", 3}});
    cycle->on_geometry_updated(false);
    EXPECT_EQ(cycle->find_parameter(L"corner")->value, variant(3));
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"x_axis_corner"), 15.0);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"y_axis_corner"), 25.0);

    // Not a corner: nothing changes.
    const auto plain = make(L"blum_corner_datum");
    // A point is valid geometry of another kind, so both update directions have to check the type
    // before using it.
    plain->set_geometry(std::make_shared<probing::geometry::point>());
    plain->on_geometry_updated(true);
    plain->on_parameters_updated();
    EXPECT_DOUBLE_EQ(value_of(*plain, L"x_axis_corner"), 0.0);
}

TEST_F(BlumCorner, EditsMoveThePickedCornerPointBySignsAndSafetyDistance)
{
    const auto cycle = make(L"blum_corner_datum");
    set_values(*cycle, {{L"safety_distance", 5.0}});
    const auto picked = corner(30, 30);
    cycle->set_geometry(picked);
    cycle->on_geometry_updated(true);

    // A new safety distance leaves the parameters and moves the corner point by it.
    set_values(*cycle, {{L"safety_distance", 8.0}});
    // The parameters stay at (5, 15), so the corner point is worked out again as 5 + 8 = 13 and 15
    // + 8 = 23.
    cycle->on_parameter_input(15, L"safety_distance");
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"x_axis_corner"), 5.0);
    EXPECT_DOUBLE_EQ(picked->x(), 13.0);
    EXPECT_DOUBLE_EQ(picked->y(), 23.0);

    // Upper right: the signs are negative.
    set_values(*cycle, {{L"corner", 3}, {L"x_axis_corner", 40.0}, {L"y_axis_corner", 50.0}, {L"z_axis_corner", -2.0},
                        {L"clearance_height", 9.0}});
    // These two inputs move nothing, although the stored X, Y and Z already differ from the picked
    // point. A new choice of corner takes effect with the next coordinate input.
    for (const auto& [id, key] : {std::pair{4, L"corner"}, {16, L"clearance_height"}})
        cycle->on_parameter_input(id, key);
    EXPECT_DOUBLE_EQ(picked->x(), 13.0);
    // A coordinate input moves its own axis alone: X becomes 40 - 8 = 32 while Y stays at 23 until
    // its own input turns it into 50 - 8 = 42. Z is taken over without the safety distance.
    cycle->on_parameter_input(6, L"x_axis_corner");
    EXPECT_DOUBLE_EQ(picked->x(), 32.0);
    EXPECT_DOUBLE_EQ(picked->y(), 23.0);
    cycle->on_parameter_input(7, L"y_axis_corner");
    EXPECT_DOUBLE_EQ(picked->y(), 42.0);
    EXPECT_DOUBLE_EQ(picked->z(), 0.0);
    cycle->on_parameter_input(8, L"z_axis_corner");
    EXPECT_DOUBLE_EQ(picked->z(), -2.0);

    set_values(*cycle, {{L"corner", 1}, {L"x_axis_corner", 0.0}, {L"y_axis_corner", 0.0}, {L"z_axis_corner", 1.0}});
    // The full update moves all three coordinates at once, with the signs of corner 1 again: 0 + 8
    // = 8 in X and Y.
    cycle->on_parameters_updated();
    EXPECT_DOUBLE_EQ(picked->x(), 8.0);
    EXPECT_DOUBLE_EQ(picked->y(), 8.0);
    EXPECT_DOUBLE_EQ(picked->z(), 1.0);
}

TEST_F(BlumCorner, ToolpathsOfBothCornersAndTheirRefusal)
{
    // The angles are the directions of the two edges as seen from the corner, and sx and sy point
    // into the material. Corner 3, at upper right, has edges toward 180 and -90 degrees and both
    // signs negative.
    const struct {
        int corner;
        double first, second, sx, sy;
    } rows[] = {{1, 0, 90, 1, 1}, {2, 180, 90, -1, 1}, {3, 180, -90, -1, -1}, {4, 0, -90, 1, -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.corner);
        const auto flat = make(L"blum_corner_inspection");
        const auto solid = make(L"blum_corner_3d_datum");
        for (const auto& cycle : {flat, solid})
            set_values(*cycle, {{L"corner", row.corner}, {L"x_axis_corner", 5.0}, {L"y_axis_corner", 15.0},
                                {L"z_axis_corner", -1.0}, {L"safety_distance", 2.0}, {L"clearance_height", 20.0}});
        // d = 2 + 3, the clearance 20 + 3.
        toolpath path = builder();
        ASSERT_TRUE(flat->on_generate_toolpath(path));
        toolpath expected = builder();
        ASSERT_TRUE(expected.measure_corner({5, 15, -1}, row.first, row.second, {5.0}, {5.0}, 5.0, 23.0, true, true,
                                            true));
        expect_same_moves(path, expected);

        path = builder();
        ASSERT_TRUE(solid->on_generate_toolpath(path));
        expected = builder();
        // For corner 1 this is (0, 10) at the clearance height, diagonally outside the entered
        // point (5, 15).
        const utility::vector_3d outside{5 - row.sx * 5, 15 - row.sy * 5, 23};
        utility::vector_3d down{0, 0, -1};
        expected.add_rapid(outside);
        // The top face is touched first, 5 inward from the entered point. For corner 1 that is
        // (10, 20), which is 3 past the real corner at (7, 17), so the stylus is over material.
        ASSERT_TRUE(expected.measure_point({5 + row.sx * 5, 15 + row.sy * 5, -1}, down, 5.0, 23.0));
        expected.add_rapid(outside);
        // The sides are measured lower than the top face, at -1 - 5 = -6, where the cycle in two
        // axes stays at the entered -1.
        ASSERT_TRUE(expected.measure_corner({5, 15, -6}, row.first, row.second, {5.0}, {5.0}, 5.0, 23.0, true, true,
                                            true));
        expect_same_moves(path, expected);
    }

    for (const wchar_t* key : {L"blum_corner_datum", L"blum_corner_3d_inspection"}) {
        const auto cycle = make(key);
        // A clearance equal to the corner height leaves no room above the part. Both classes must
        // refuse before adding a move.
        set_values(*cycle, {{L"z_axis_corner", 20.0}, {L"clearance_height", 20.0}});
        toolpath path = builder();
        EXPECT_FALSE(cycle->on_generate_toolpath(path));
        EXPECT_TRUE(path.sections.back().entities.empty());
    }
}

TEST_F(BlumCorner, PreparationShiftsAndTurnsTheCornerByWholeQuarterTurns)
{
    // The point turns by the exact angle, but the corner choice can only step by whole quarters:
    // 90 degrees takes upper left (4) to lower left (1). At 45 degrees the choice stays, at 60 it
    // steps on by one, and both raise the box because the angle is no multiple of 90.
    const struct {
        double angle;
        int corner_before, corner_after;
        double x, y;
        bool box;
    } rows[] = {{90, 4, 1, 0, 10, false},
                {-90, 1, 4, 0, -10, false},
                {180, 2, 4, -10, 0, false},
                {45, 4, 4, 7.0710678118654755, 7.0710678118654755, true},
                {60, 4, 1, 5, 8.660254037844387, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.angle);
        // Boxes pile up across rows, so they are cleared to let the count below speak for one row.
        win32::clear_message_boxes();
        const auto cycle = make(L"blum_corner_3d_datum");
        set_values(*cycle, {{L"corner", row.corner_before}, {L"x_axis_corner", 10.0}, {L"y_axis_corner", 0.0}});
        cycle->tool_plane_offset = {};
        cycle->tool_plane_rotation = row.angle;
        EXPECT_TRUE(cycle->on_prepare_output());
        EXPECT_EQ(cycle->find_parameter(L"corner")->value, variant(row.corner_after));
        EXPECT_NEAR(value_of(*cycle, L"x_axis_corner"), row.x, 1e-9);
        EXPECT_NEAR(value_of(*cycle, L"y_axis_corner"), row.y, 1e-9);
        ASSERT_EQ(win32::message_boxes().size(), row.box ? 1u : 0u);
        if (row.box) {
            EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
            EXPECT_EQ(win32::message_boxes()[0].text,
                      L"Probe cycle movements were modified due to tool plane alignment.");
            EXPECT_EQ(win32::message_boxes()[0].style & MB_ICONERROR, static_cast<UINT>(MB_ICONERROR));
        }
    }

    // Silent: turned, no box.
    win32::clear_message_boxes();
    probing_app()->silent = true;
    const auto silent = make(L"blum_corner_datum");
    silent->tool_plane_rotation = 30.0;
    EXPECT_TRUE(silent->on_prepare_output());
    // The flag belongs to the application and not to the cycle, so it is switched back before the
    // next cycle is prepared.
    probing_app()->silent = false;
    EXPECT_TRUE(win32::message_boxes().empty());

    const auto shifted = make(L"blum_corner_datum");
    set_values(*shifted, {{L"x_axis_corner", 5.0}, {L"y_axis_corner", 15.0}, {L"z_axis_corner", -1.0},
                          {L"clearance_height", 20.0}});
    // With no rotation the offset is simply added: 5 + 10 = 15, 15 - 5 = 10, -1 + 2 = 1, and the
    // clearance moves with Z to 20 + 2 = 22.
    shifted->tool_plane_offset = {10.0, -5.0, 2.0};
    shifted->tool_plane_rotation = 0.0;
    EXPECT_TRUE(shifted->on_prepare_output());
    EXPECT_DOUBLE_EQ(value_of(*shifted, L"x_axis_corner"), 15.0);
    EXPECT_DOUBLE_EQ(value_of(*shifted, L"y_axis_corner"), 10.0);
    EXPECT_DOUBLE_EQ(value_of(*shifted, L"z_axis_corner"), 1.0);
    EXPECT_DOUBLE_EQ(value_of(*shifted, L"clearance_height"), 22.0);
}

// Lower left at X 5, Y 15 (the corner (10, 20) less the safety distance 5), Z -1, clearance
// 20, stylus radius 3: d = 8, so the positioning goes to (-3, 7) and the touches aim at
// (13, 23), the corner point 3 inside the material. With the tip reference the height is
// measured 3 lower; the 3-D call carries Z -1 - 5 - 3 (- 3). No J for the setpoint 0, and no
// branch even with the validation in use.
TEST_F(BlumCorner, DatumOutputOfBothCornersWithTheirZWordsAndSetpoints)
{
    use_probe_lines();
    const record_list position = line({"G65", "P9703", "X-3.", "Y7.", "Z20.", "M1."});
    const record_list retract = line({"G65", "P9703", "Z20.", "M2."});
    const record_list flat_call = line({"G65", "P9700", "A1.", "X13.", "Y23.", "W54.", "I1.5", "M3."});
    const struct {
        const wchar_t* key;
        bool tip;
        // The two-axis rows go down to the measuring height on a line of their own. The three-axis
        // rows have no such line, as the height is part of the call.
        record_list calls;
    } rows[] = {
        {L"blum_corner_datum", true, joined({position, line({"G65", "P9703", "Z-4.", "M3."}), flat_call})},
        {L"blum_corner_datum", false, joined({position, line({"G65", "P9703", "Z-1.", "M3."}), flat_call})},
        {L"blum_corner_3d_datum", true,
         joined({position, line({"G65", "P9700", "A1.", "X13.", "Y23.", "Z-12.", "W54.", "I1.5", "K-0.25", "M3."})})},
        {L"blum_corner_3d_datum", false,
         joined({position, line({"G65", "P9700", "A1.", "X13.", "Y23.", "Z-9.", "W54.", "I1.5", "K-0.25", "M3."})})}};
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + (row.tip ? " tip" : " centre"));
        controller->shift_by_stylus_radius = row.tip;
        const auto cycle = make(row.key);
        set_values(*cycle, {{L"x_axis_corner", 5.0}, {L"y_axis_corner", 15.0}, {L"z_axis_corner", -1.0},
                            {L"safety_distance", 5.0}, {L"clearance_height", 20.0}, {L"datum_setpoint_x", 1.5},
                            {L"datum_setpoint_y", 0.0}});
        // The two-axis cycle has no such parameter, and the lookup then gives null.
        if (const auto z = cycle->find_parameter(L"datum_setpoint_z"))
            z->set_value(-0.25);
        use_validation(*cycle);
        // Starts the record afresh, since the whole output of a row is compared and not just its
        // end.
        restart();
        ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), true, true));
        const std::vector<std::string> out = records();
        const record_list expected = joined({probe_on(), row.calls, retract, probe_off()});
        // The W word's datum marks sit inside the call; compare the lines around them.
        std::vector<std::string> without_marks;
        for (const auto& r : out)
            if (!r.starts_with("9500 ") && !r.starts_with("9504 "))
                without_marks.push_back(r);
        EXPECT_EQ(without_marks, expected);
    }
}

// An upper right inspection corner at X 45, Y 35 with safety distance 2 and stylus radius 3:
// positioning at (50, 40), the touches aiming at (40, 30). The position tolerance writes T only
// while switched on; the ticked results assign their slots.
TEST_F(BlumCorner, InspectionOutputWithPositionToleranceAndResults)
{
    const auto cycle = make(L"blum_corner_inspection");
    set_values(*cycle, {{L"corner", 3}, {L"x_axis_corner", 45.0}, {L"y_axis_corner", 35.0}, {L"z_axis_corner", -1.0},
                        {L"safety_distance", 2.0}, {L"clearance_height", 20.0}, {L"position_tolerance", 0.1}});
    // The ticks are made in the opposite order to the output: nominal values are written before
    // actual ones, so #601 comes ahead of #600. The nominal value is written as the difference of
    // two slots, the actual one is read from a single slot.
    tick_result(*cycle, L"center_x_actual", L"#600");
    tick_result(*cycle, L"center_y_setpoint", L"#601");
    ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
    // Z-4. is the entered -1 less the radius 3 for the tip reference. The tolerance of 0.1 is set
    // but not switched on, so the call has no T word yet.
    EXPECT_EQ(record_lines(), (std::vector<std::string>{"N G65 P9703 X50. Y40. Z20. M1.", "N G65 P9703 Z-4. M3.",
                                                        "N G65 P9700 A1. X40. Y30. M3.", "N G65 P9703 Z20. M2.",
                                                        "N #601 = [#[#111+1]-#[#111+4]] (NOMINAL: CENTER Y-AXIS)",
                                                        "N #600 = #[#111+0] (ACTUAL: CENTER X-AXIS)"}));

    cycle->find_parameter(L"position_tolerance")->enabled = true;
    restart();
    ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
    // Index 2 is the measuring call, behind the positioning and the move down to the height.
    EXPECT_EQ(record_lines()[2], "N G65 P9700 A1. X40. Y30. T0.1 M3.");

    // Brother and okuma forms of the 3-D inspection corner.
    const struct {
        const wchar_t* control;
        std::vector<std::string> lines;
    } kinds[] = {{L"brother_blum",
                  {"N G65 P8703 X50. Y40. Z20. M1.", "N G65 P8700 A1. X40. Y30. Z-9. T0.1 M3.",
                   "N G65 P8703 Z20. M2."}},
                 {L"okuma_blum",
                  {"N CALL O9703 PX=50. PY=40. PZ=20. PM=1", "N CALL O9700 PA=1 PX=40. PY=30. PZ=-9. PT=0.1 PM=3",
                   "N CALL O9703 PZ=20. PM=2"}}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(utility::to_utf8(kind.control));
        const auto solid = working<measure_corner_3d>(attach(kind.control), L"blum_corner_3d_inspection");
        set_values(*solid, {{L"corner", 3}, {L"x_axis_corner", 45.0}, {L"y_axis_corner", 35.0},
                            {L"z_axis_corner", -1.0}, {L"safety_distance", 2.0}, {L"clearance_height", 20.0},
                            {L"position_tolerance", 0.1}});
        // Switched on again because this is a new cycle; without it the T and PT words would be
        // left out.
        solid->position_tolerance->enabled = true;
        restart();
        ASSERT_TRUE(solid->on_output_after_coordinates(writer(), false, false));
        EXPECT_EQ(record_lines(), kind.lines);
    }
}

}  // namespace
}  // namespace blum_test
