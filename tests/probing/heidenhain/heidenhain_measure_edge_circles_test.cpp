/*
 * Checks two Heidenhain probing cycles, 1410 on an edge and 1411 on two circles, from their
 * parameter lists to the posted block. Values pass both ways between a cycle and its picked
 * geometry: on_geometry_updated() fills the parameters, while on_parameter_input() and
 * on_parameters_updated() write edits back. The toolpath tests set the parameters directly and
 * compare the generated moves with a reference toolpath that is given the expected arguments. The
 * path and the writer belong to the fixtures and are shared by several cycles in one test, so
 * clear() or SetUp() has to run before the next cycle is judged.
 */
#include "tests/probing/heidenhain/heidenhain_datum_values.h"
#include "tests/probing/heidenhain/output_fixture.h"

#include "app/settings.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_1410.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_1411.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/geometry/circle_pair.h"
#include "probing/geometry/line.h"

namespace heidenhain_measure_edge_circles_test {

using namespace heidenhain_datum_test;
using probing::cnc_definition::heidenhain;
using utility::variant;
using utility::vector_3d;

// Sets just the actual positions, as a pick does. Later edits change what position() returns and
// leave actual as it was, so the tests can tell the picked value from the edited one.
std::shared_ptr<probing::geometry::line> picked_line(const vector_3d& first, const vector_3d& second)
{
    auto line = std::make_shared<probing::geometry::line>();
    line->point_1.set_actual(first);
    line->point_2.set_actual(second);
    return line;
}

// The centres go through set_actual(), the diameters straight into diameter_actual. diameter()
// returns the edited size, which may differ from diameter_actual once a diameter has been typed
// in.
std::shared_ptr<probing::geometry::circle_pair> picked_pair(const vector_3d& first, double first_diameter,
                                                            const vector_3d& second, double second_diameter)
{
    auto pair = std::make_shared<probing::geometry::circle_pair>();
    pair->circle_1.center.set_actual(first);
    pair->circle_1.diameter_actual = first_diameter;
    pair->circle_2.center.set_actual(second);
    pair->circle_2.diameter_actual = second_diameter;
    return pair;
}

// Keeps the list order, because the result lines and the output texts are compared in that same
// order.
std::vector<int> result_ids(const probing::probe_cycle& cycle)
{
    std::vector<int> ids;
    for (const auto& result : cycle.measurement_results)
        ids.push_back(result->result_id);
    return ids;
}

// Both lists are in output order, not sorted by id. The circles have the 17 ids of the edge plus
// four of their own: 42 and 43 after 48, and 58 and 59 before the closing 62. The output test
// below cuts the edge's texts out of the circles' texts by these places, so a change of order here
// must be made there too.
const std::vector<int> edge_result_ids = {33, 34, 35, 36, 37, 38, 47, 48, 49, 50, 51, 52, 53, 54, 60, 61, 62};
const std::vector<int> circles_result_ids = {33, 34, 35, 36, 37, 38, 47, 48, 42, 43, 49,
                                             50, 51, 52, 53, 54, 60, 61, 58, 59, 62};

TEST(HeidenhainEdgeCircles, IdentityListsSectionsResultsAndMembers)
{
    // The last argument is the number of parameters: 7 of the edge's own plus the 7 shared ones
    // make 14. For cycle 1411 it is 12 + 7 = 19.
    expect_identity({heidenhain::make_cycle_tch_probe_1410, 1410, L"PROBING ON EDGE", L"alignment",
                     probing::measure_type::edge_one_axis, L"edge_one_axis", 6259, L"generic_1410_PROBING_ON_EDGE"},
                    14);
    expect_identity({heidenhain::make_cycle_tch_probe_1411, 1411, L"PROBING TWO CIRCLES", L"alignment",
                     probing::measure_type::circle_pair_id, L"circle_pair_id", 6260,
                     L"generic_1411_PROBING_TWO_CIRCLES"},
                    19);
    // Both cycles end with these seven parameters in this order, so they are written once and
    // appended to each cycle's own entries.
    const std::vector<std::pair<int, std::wstring>> tail = {
        {320, L"generic_safety_distance_text"},     {260, L"generic_clearance_height_text"},
        {1125, L"generic_travel_type_text"},        {309, L"generic_pmg_stop_text"},
        {1126, L"generic_align_rotary_axis_text"},  {1120, L"generic_meas_value_transfer_text"},
        {1121, L"generic_confirm_rotation_text"}};
    std::vector<std::pair<int, std::wstring>> edge = {
        {1100, L"generic_point_x1_text"}, {1101, L"generic_point_y1_text"}, {1102, L"generic_point_z1_text"},
        {1103, L"generic_point_x2_text"}, {1104, L"generic_point_y2_text"}, {1105, L"generic_point_z2_text"},
        {372, L"generic_measuring_axis_text"}};
    edge.insert(edge.end(), tail.begin(), tail.end());
    expect_full_list(heidenhain::make_cycle_tch_probe_1410, 14, edge);
    // The ids follow the list, not the numbers: each diameter (1116, 1117) comes right after the
    // centre it belongs to. Both diameters share one text key, so the id alone tells them apart.
    std::vector<std::pair<int, std::wstring>> circles = {
        {1100, L"generic_center_x1_text"},  {1101, L"generic_center_y1_text"},
        {1102, L"generic_center_z1_text"},  {1116, L"generic_diameter_text"},
        {1103, L"generic_center_x2_text"},  {1104, L"generic_center_y2_text"},
        {1105, L"generic_center_z2_text"},  {1117, L"generic_diameter_text"},
        {1115, L"generic_geometry_type_text"}, {423, L"generic_measurement_points_text"},
        {325, L"generic_starting_angle_text"}, {1119, L"generic_incremental_angle_text"}};
    circles.insert(circles.end(), tail.begin(), tail.end());
    expect_full_list(heidenhain::make_cycle_tch_probe_1411, 19, circles);

    // One cycle is made in each output form, since what follows must not depend on the iso flag.
    const auto c1410 = built(heidenhain::make_cycle_tch_probe_1410(14, false));
    const auto c1411 = built(heidenhain::make_cycle_tch_probe_1411(19, true));
    for (const probing::probe_cycle* cycle : std::vector<const probing::probe_cycle*>{c1410.get(), c1411.get()}) {
        EXPECT_TRUE(cycle->results_shown);
        EXPECT_FALSE(cycle->tool_list_shown);
        EXPECT_FALSE(cycle->validation_shown);
        // Results start switched off, so a new cycle writes no result line until one is enabled.
        for (const auto& result : cycle->measurement_results) {
            EXPECT_TRUE(result->optional);
            EXPECT_FALSE(result->enabled);
        }
    }
    EXPECT_EQ(result_ids(*c1410), edge_result_ids);
    EXPECT_EQ(result_ids(*c1411), circles_result_ids);
    const std::vector<std::pair<std::wstring, std::wstring>> own_results = {
        {L"diameter_1", L"Measured first diameter"},
        {L"diameter_2", L"Measured second diameter"},
        {L"diameter_1_error", L"Measurement error of the first diameter"},
        {L"diameter_2_error", L"Measurement error of the second diameter"}};
    // The four diameter results exist in cycle 1411 alone. A lookup by key in cycle 1410 has to
    // come back empty instead of finding a neighbour.
    for (const auto& [key, label] : own_results) {
        // ASSERT rather than EXPECT: the next line goes through the pointer, and a missing result
        // would otherwise crash the run.
        ASSERT_TRUE(c1411->find_measurement_result(key));
        EXPECT_EQ(c1411->find_measurement_result(key)->label, label);
        EXPECT_FALSE(c1410->find_measurement_result(key));
    }

    const auto& e = *c1410;
    // Each id is paired with the member through which the cycle reaches that parameter. A member
    // tied to the wrong id would post one value and probe with another.
    expect_bound(e, {{1100, e.positions.first_x}, {1101, e.positions.first_y}, {1102, e.positions.first_z},
                     {1103, e.positions.second_x}, {1104, e.positions.second_y}, {1105, e.positions.second_z},
                     {372, e.probing_direction}, {260, e.clearance_height}, {320, e.setup_clearance},
                     {1125, e.clearance_mode}, {309, e.error_reaction}, {1126, e.align_rotary_axis},
                     {1120, e.transfer_position}, {1121, e.confirm_rotation}});
    const auto& c = *c1411;
    // Of the six centre coordinates the first and the last are checked here. The remaining ones
    // are covered by the test that follows the picked circles.
    expect_bound(c, {{1100, c.centers.first_x}, {1105, c.centers.second_z}, {1116, c.first_diameter},
                     {1117, c.second_diameter}, {1115, c.geometry_type}, {423, c.touch_count},
                     {325, c.start_angle}, {1119, c.angular_length}, {260, c.clearance_height},
                     {320, c.setup_clearance}, {1125, c.clearance_mode}, {309, c.error_reaction},
                     {1126, c.align_rotary_axis}, {1120, c.transfer_position}, {1121, c.confirm_rotation}});
    EXPECT_TRUE(c.error_reaction && c.confirm_rotation);
}

// The axis with the larger difference between the points decides, and X wins a tie. If the
// coordinate on that axis falls from point 1 to point 2, the line is flipped. From (0, 30) to (5,
// 10), dx is 5 and dy is -20, so Y decides and the line flips. Z falls by 1 in each row and has no
// say.
TEST(HeidenhainEdgeCircles, ANewPickOrientsTheLineOnItsLongerAxis)
{
    const struct {
        vector_3d first, second;
        bool new_pick, flipped;
    } rows[] = {
        {{30, 0, -2}, {10, 5, -3}, true, true},     // right to left
        {{10, 0, -2}, {30, 5, -3}, true, false},
        {{0, 30, -2}, {5, 10, -3}, true, true},     // down along Y
        {{5, 10, -2}, {0, 30, -3}, true, false},    // up along Y despite x falling
        {{20, 10, -2}, {10, 20, -3}, true, true},   // |dy| = |dx|: judged on X
        {{30, 0, -2}, {10, 5, -3}, false, false},   // a regeneration never flips
    };
    for (const auto& row : rows) {
        // The flag is part of the trace because the first and the last row use the same points:
        // 3001 is the new pick, 3000 the regeneration.
        SCOPED_TRACE(row.first.x() * 100 + row.first.y() * 10 + row.new_pick);
        const auto cycle = built(heidenhain::make_cycle_tch_probe_1410(14, false));
        const auto line = picked_line(row.first, row.second);
        cycle->geometry_ = line;
        // The flip is decided in this call, before the positions are read from the line, so the
        // checks below see the points in their final order.
        cycle->on_geometry_updated(row.new_pick);
        EXPECT_EQ(line->flipped, row.flipped);
        // The points of the line stay where they are. The flag alone makes the cycle read point 2
        // as the start, so the first row gives (10, 5, -3) as its first position.
        const vector_3d& start = row.flipped ? row.second : row.first;
        const vector_3d& end = row.flipped ? row.first : row.second;
        const auto& m = cycle->positions;
        EXPECT_EQ((vector_3d{value(m.first_x), value(m.first_y), value(m.first_z)}), start);
        EXPECT_EQ((vector_3d{value(m.second_x), value(m.second_y), value(m.second_z)}), end);
    }

    // A flipped line stays flipped on the next pick.
    const auto cycle = built(heidenhain::make_cycle_tch_probe_1410(14, false));
    const auto line = picked_line({30, 0, 0}, {10, 0, 0});
    cycle->geometry_ = line;
    cycle->on_geometry_updated(true);
    // The line now runs from 0 to 10 along X, a direction that would not flip a fresh line. The
    // flag is kept all the same, so the start does not jump to the other end when a point is
    // picked again.
    line->point_1.set_actual({0, 0, 0});
    cycle->on_geometry_updated(true);
    EXPECT_TRUE(line->flipped);
}

// Follows edits from the parameters back to the geometry, one id at a time and all together. The
// picked actual values must survive both ways.
TEST(HeidenhainEdgeCircles, TheLineAndTheCirclesFollowThePositions)
{
    const auto edge = built(heidenhain::make_cycle_tch_probe_1410(14, false));
    const auto line = picked_line({30, 0, 0}, {10, 0, 0});
    edge->geometry_ = line;
    // Needed before the edits: the flag set here decides which point an id writes to. Ids 1100 to
    // 1102 now go to point 2, and 1103 to 1105 to point 1.
    edge->on_geometry_updated(true);  // flipped: the start is point 2
    const std::pair<int, variant> entries[] = {{1100, 11.0}, {1101, 1.0}, {1102, -1.0},
                                               {1103, 29.0}, {1104, 2.0}, {1105, -2.0}};
    for (const auto& [id, v] : entries) {
        set(*edge, id, v);
        // set() changes the parameter, and this call carries the change to the line. Both steps
        // are needed for a single typed value.
        edge->on_parameter_input(id, L"");
    }
    set(*edge, 260, 40.0);
    // The clearance height has no counterpart on the line, so entering it must leave both points
    // alone.
    edge->on_parameter_input(260, L"");
    EXPECT_EQ(line->point_2.position(), (vector_3d{11, 1, -1}));
    EXPECT_EQ(line->point_1.position(), (vector_3d{29, 2, -2}));
    // The edit moved position() to (29, 2, -2), while the picked point is still (30, 0, 0).
    EXPECT_EQ(line->point_1.actual, (vector_3d{30, 0, 0}));
    set(*edge, 1100, 12.0);
    set(*edge, 1105, -5.0);
    // Writes both positions at once without being told an id. Here 1100 reaches point 2 and 1105
    // reaches point 1, so the flip is respected on this path too.
    edge->on_parameters_updated();
    EXPECT_EQ(line->point_2.position(), (vector_3d{12, 1, -1}));
    EXPECT_EQ(line->point_1.position(), (vector_3d{29, 2, -5}));

    const auto circles = built(heidenhain::make_cycle_tch_probe_1411(19, false));
    const auto pair = picked_pair({1, 2, -3}, 10, {40, 5, -6}, 12);
    circles->geometry_ = pair;
    // Even without a new pick the parameters are filled from the pair. The flag matters for
    // turning a line, not for reading values.
    circles->on_geometry_updated(false);
    const std::map<int, double> picked = {{1100, 1}, {1101, 2}, {1102, -3}, {1116, 10},
                                          {1103, 40}, {1104, 5}, {1105, -6}, {1117, 12}};
    for (const auto& [id, expected] : picked)
        EXPECT_EQ(circles->parameter_value(id).to_double(), expected) << id;

    for (const auto& [id, v] : std::vector<std::pair<int, variant>>{
             {1100, 2.0}, {1101, 3.0}, {1102, -4.0}, {1103, 41.0}, {1104, 6.0}, {1105, -7.0}, {1116, 9.0}, {1117, 14.0}})
        set(*circles, id, v);
    // Diameters 9 and 14 are already in the parameters at this point, yet circle 1 still reports
    // 10. They reach the pair through on_parameter_input() with their own ids, as the next calls
    // show.
    circles->on_parameters_updated();  // the centres, not the diameters
    EXPECT_EQ(pair->circle_1.center.position(), (vector_3d{2, 3, -4}));
    EXPECT_EQ(pair->circle_2.center.position(), (vector_3d{41, 6, -7}));
    EXPECT_EQ(pair->circle_1.diameter(), 10.0);
    circles->on_parameter_input(1116, L"");
    circles->on_parameter_input(1117, L"");
    EXPECT_EQ(pair->circle_1.diameter(), 9.0);
    EXPECT_EQ(pair->circle_2.diameter(), 14.0);
    EXPECT_EQ(pair->circle_2.diameter_actual, 12.0);
    set(*circles, 1104, 8.0);
    // After a single entry the centre's y is 8, while actual_y() keeps the picked 5 and not the 6
    // of the edit in between.
    circles->on_parameter_input(1104, L"");
    EXPECT_EQ(pair->circle_2.center.y(), 8.0);
    EXPECT_EQ(pair->circle_2.center.actual_y(), 5.0);
}

// Builds cycles that are ready for a toolpath, with the two positions at different heights, -2 and
// -3. The clearance height must clear the higher one, and a swap of the two shows in the moves.
class HeidenhainEdgeCirclesTouches : public DatumTouches {
protected:
    // No geometry is attached, so the toolpath must come from the parameters and the tool alone.
    std::shared_ptr<heidenhain::Cycle_TCH_PROBE_1410> edge_with(int direction, int mode)
    {
        auto cycle = built(heidenhain::make_cycle_tch_probe_1410(14, false));
        for (const auto& [id, v] : std::vector<std::pair<int, variant>>{{1100, 10.0}, {1101, 20.0}, {1102, -2.0},
                                                                          {1103, 50.0}, {1104, 25.0}, {1105, -3.0},
                                                                          {372, direction}, {320, 2.0},
                                                                          {260, 30.0}, {1125, mode}})
            set(*cycle, id, v);
        // The probe starts at the setup clearance plus this radius from the surface: 2.0 + 1.5 =
        // 3.5, the distance in the reference calls.
        cycle->operation_tool.corner_radius = 1.5;
        return cycle;
    }
    // The parameters hold the centres (10, 20, -2) and (50, 25, -3), while the pair supplies the
    // diameters 10 and 16.
    std::shared_ptr<heidenhain::Cycle_TCH_PROBE_1411> circles_with(int type, int mode, int touches, double length)
    {
        auto cycle = built(heidenhain::make_cycle_tch_probe_1411(19, false));
        for (const auto& [id, v] : std::vector<std::pair<int, variant>>{
                 {1100, 10.0}, {1101, 20.0}, {1102, -2.0}, {1103, 50.0}, {1104, 25.0}, {1105, -3.0}, {1115, type},
                 {423, touches}, {325, 0.0}, {1119, length}, {320, 2.0}, {260, 30.0}, {1125, mode}})
            set(*cycle, id, v);
        cycle->operation_tool.corner_radius = 1.0;
        // The picked centres are at zero on purpose and differ from the parameters. A toolpath
        // that read its centres from the pair would miss the reference.
        cycle->geometry_ = picked_pair({0, 0, 0}, 10, {0, 0, 0}, 16);
        return cycle;
    }
};

// The size of Q372 selects the axis and its sign the touching direction. A negative value also
// swaps the two positions: -1 gives axis 0, the negative direction and the second point first. For
// Q1125, -1 drops the clearance moves and 2 is the one mode in which the probe does not stay low
// between the points.
TEST_F(HeidenhainEdgeCirclesTouches, TheEdgeFollowsQ372AndTheClearanceModeOfQ1125)
{
    const struct {
        int direction, mode;
        int axis;
        bool positive, reversed, stay_low, clearance;
    } rows[] = {
        {1, 2, 0, true, false, false, true},  {-1, 2, 0, false, true, false, true},
        {2, -1, 1, true, false, true, false}, {-2, 0, 1, false, true, true, true},
        {3, 1, 2, true, false, true, true},   {-3, 2, 2, false, true, false, true},
    };
    const vector_3d first{10, 20, -2};
    const vector_3d second{50, 25, -3};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.direction * 10 + row.mode);
        const auto cycle = edge_with(row.direction, row.mode);
        clear();
        ASSERT_TRUE(cycle->on_generate_toolpath(path));
        expect_moves_of([&](toolpath& reference) {
            // The clearance flag is passed twice, for the moves before and after. For an edge both
            // ends are switched together.
            return reference.measure_edge_with_options(row.reversed ? second : first, row.reversed ? first : second,
                                                       row.axis, row.positive, 3.5, 30, row.stay_low, false, false,
                                                       row.clearance, row.clearance);
        });
    }

    // Q1125 = 0 and 1 give the same edge.
    const auto mode_0 = edge_with(-2, 0);
    clear();
    ASSERT_TRUE(mode_0->on_generate_toolpath(path));
    // A copy, because the next clear() empties the path this section comes from.
    const toolpath::section with_0 = moves();
    const auto mode_1 = edge_with(-2, 1);
    clear();
    ASSERT_TRUE(mode_1->on_generate_toolpath(path));
    expect_same_moves(moves(), with_0);

    // Q372 = -2: along -Y, the second position first.
    using namespace toolpath_testing;
    const auto stay = edge_with(-2, -1);
    clear();
    ASSERT_TRUE(stay->on_generate_toolpath(path));
    // Worked out by hand, so a fault shared with the reference builder would show. Along -Y the
    // probe starts above the target: 25 + 3.5 = 28.5 for the second point, then 20 + 3.5 = 23.5
    // for the first. Mode -1 adds no clearance move, so six moves remain.
    expect_moves(moves(), {F(50, 28.5, -3), T(50, 25, -3, 0, -1, 0), F(50, 28.5, -3), F(10, 23.5, -2),
                           T(10, 20, -2, 0, -1, 0), F(10, 23.5, -2)});
}

// The clearance height must be clearly above the higher point, here -2. Being equal is refused,
// and so is a lead of 1e-10. The last row raises the second point to the clearance height of 30
// instead.
TEST_F(HeidenhainEdgeCirclesTouches, TheEdgeRefusesAClearanceHeightNotAboveBothPointsAndAnUnknownMode)
{
    const struct {
        int id;
        variant v;
    } rows[] = {{260, -2.0}, {260, -2.0 + 1e-10}, {260, -3.0}, {1105, 30.0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        const auto cycle = edge_with(1, 2);
        set(*cycle, row.id, row.v);
        clear();
        EXPECT_FALSE(cycle->on_generate_toolpath(path));
        // A refusal must come before the first move, or half an edge would be left in the path.
        EXPECT_TRUE(moves().entities.empty());
    }
    const auto cycle = edge_with(1, 2);
    cycle->clearance_mode->value = 5;  // only stored data can hold it
    clear();
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(moves().entities.empty());
}

// Q1115 gives the kind of each circle: 0 two holes, 1 two studs, 2 hole then stud, 3 stud then
// hole. Q1125 gives the clearance moves: 0 adds them at the outer ends, 1 and 2 also between the
// circles, and 2 no longer stays low.
TEST_F(HeidenhainEdgeCirclesTouches, TheTwoCirclesTakeTheirFlagsFromQ1115AndQ1125)
{
    const struct {
        int type, mode;
        bool stud_1, stud_2, stay_low, before, after;
    } rows[] = {
        {0, -1, false, false, true, false, false}, {1, 0, true, true, true, true, false},
        {2, 1, false, true, true, true, true},     {3, 2, true, false, false, true, true},
    };
    const std::vector<double> angles = {0, 90, 180, 270};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type * 10 + row.mode);
        const auto cycle = circles_with(row.type, row.mode, 4, 360);
        clear();
        ASSERT_TRUE(cycle->on_generate_toolpath(path));
        expect_moves_of([&](toolpath& reference) {
            // A stud is approached from the setup clearance of 2. In a hole the distance is 0.499
            // of the diameter, just under the radius: 4.99 of 5 for the first circle and 7.984 of
            // 8 for the second. The probe thus starts a hair off the centre.
            const double safety_1 = row.stud_1 ? 2.0 : 4.99;
            const double safety_2 = row.stud_2 ? 2.0 : 0.499 * 16;
            // The flags change places for the second circle. Its approach is the move between the
            // circles, and its retract is the outer end.
            return reference.measure_circle_hole_pattern({10, 20, -2}, 10, angles, safety_1, 30, row.stay_low,
                                                         row.stud_1, false, false, row.before, row.after) &&
                   reference.measure_circle_hole_pattern({50, 25, -3}, 16, angles, safety_2, 30, row.stay_low,
                                                         row.stud_2, false, false, row.after, row.before);
        });
    }

    // Q1125 = 0 and 1 differ for two circles: with 0 the probe stays low between them.
    const auto mode_0 = circles_with(0, 0, 4, 360);
    clear();
    ASSERT_TRUE(mode_0->on_generate_toolpath(path));
    const std::size_t moves_0 = moves().entities.size();
    const auto mode_1 = circles_with(0, 1, 4, 360);
    clear();
    ASSERT_TRUE(mode_1->on_generate_toolpath(path));
    // Mode 1 turns on the retract after the first circle and the approach before the second, which
    // adds one move each.
    EXPECT_EQ(moves().entities.size(), moves_0 + 2);
}

// The step is the angular length divided by the number of touches, so the end angle itself is not
// touched: 180 over 4 gives 45, and the last touch is at 135. A negative length turns the other
// way, and the angles are not brought back into 0 to 360: 30, -90, -210.
TEST_F(HeidenhainEdgeCirclesTouches, AnglesStepByTheAngularLengthOverTheCount)
{
    const struct {
        int touches;
        double start, length;
        std::vector<double> angles;
    } rows[] = {
        {4, 0, 360, {0, 90, 180, 270}},
        {4, 0, 180, {0, 45, 90, 135}},
        {3, 30, -360, {30, -90, -210}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.touches * 1000 + row.length);
        const auto cycle = circles_with(1, -1, row.touches, row.length);
        set(*cycle, 325, row.start);
        clear();
        ASSERT_TRUE(cycle->on_generate_toolpath(path));
        expect_moves_of([&](toolpath& reference) {
            return reference.measure_circle_hole_pattern({10, 20, -2}, 10, row.angles, 2, 30, true, true, false,
                                                         false, false, false) &&
                   reference.measure_circle_hole_pattern({50, 25, -3}, 16, row.angles, 2, 30, true, true, false,
                                                         false, false, false);
        });
    }
}

TEST_F(HeidenhainEdgeCirclesTouches, TheCirclesWithoutAPairRefusalsAndTheFirstCircleKept)
{
    // Not a circle pair: both diameters are four probe radii.
    const auto plain = circles_with(1, -1, 3, 360);
    // A picked point has no diameters, so the probe radius of 1 gives 4 for both circles.
    plain->geometry_ = picked_point({0, 0, 0});
    clear();
    ASSERT_TRUE(plain->on_generate_toolpath(path));
    expect_moves_of([](toolpath& reference) {
        return reference.measure_circle_hole_pattern({10, 20, -2}, 4, {0, 120, 240}, 2, 30, true, true, false,
                                                     false, false, false) &&
               reference.measure_circle_hole_pattern({50, 25, -3}, 4, {0, 120, 240}, 2, 30, true, true, false,
                                                     false, false, false);
    });

    // Each entry spoils one value of an otherwise valid cycle. The heights are set to equal
    // values, -2 against the first centre and 30 against the clearance height. The type and the
    // mode lie just past their last valid number, and a count of 0 leaves nothing to divide the
    // angular length by.
    const std::function<void(heidenhain::Cycle_TCH_PROBE_1411&)> refusals[] = {
        [](auto& c) { c.clearance_height->set_value(-2.0); },
        [](auto& c) { c.centers.second_z->set_value(30.0); },
        [](auto& c) { c.geometry_type->value = 4; },
        [](auto& c) { c.clearance_mode->value = 3; },
        [](auto& c) { c.touch_count->value = 0; },
    };
    for (const auto& refuse : refusals) {
        // A new cycle for each refusal, so that an earlier spoilt value cannot cause the failure.
        const auto cycle = circles_with(0, 2, 4, 360);
        refuse(*cycle);
        clear();
        EXPECT_FALSE(cycle->on_generate_toolpath(path));
        EXPECT_TRUE(moves().entities.empty());
    }

    // The builder refuses the second circle (a diameter of 0): the first circle's moves stay.
    const auto half = circles_with(1, -1, 4, 360);
    half->geometry_ = picked_pair({0, 0, 0}, 10, {0, 0, 0}, 0);
    clear();
    // False does not mean an untouched path here. The cycle adds circle after circle, so a caller
    // that gets false must reckon with the moves of the first one.
    EXPECT_FALSE(half->on_generate_toolpath(path));
    expect_moves_of([](toolpath& reference) {
        return reference.measure_circle_hole_pattern({10, 20, -2}, 10, {0, 90, 180, 270}, 2, 30, true, true, false,
                                                     false, false, false);
    });
}

TEST(HeidenhainEdgeCircles, TheShiftMovesBothPositionsAndTheClearanceHeight)
{
    // Maps each id to the axis it moves along: 0 is X, 1 is Y, 2 is Z. The clearance height is an
    // absolute height and has to move with Z, or it could end up below the shifted points.
    const std::map<int, int> moved = {{1100, 0}, {1101, 1}, {1102, 2}, {1103, 0}, {1104, 1}, {1105, 2}, {260, 2}};
    expect_shift(*built(heidenhain::make_cycle_tch_probe_1410(14, false)), moved);
    expect_shift(*built(heidenhain::make_cycle_tch_probe_1411(19, false)), moved);
}

class HeidenhainEdgeCirclesOutput : public heidenhain_test::output_fixture {};

TEST_F(HeidenhainEdgeCirclesOutput, EveryResultGetsItsParameterAndEnabledOnesFollowTheBlock)
{
    ProbingAppSettings settings;
    // The scope refers to the settings, which are declared first and so destroyed last.
    const probing::cnc_definition::settings_scope scope(settings);
    // Runs parallel to circles_result_ids: 33 gives Q950, 42 gives Q966 and 62 gives Q183.
    const std::vector<std::wstring> circles_outputs = {
        L"Q950", L"Q951", L"Q952", L"Q953", L"Q954", L"Q955", L"Q964", L"Q965", L"Q966", L"Q967", L"Q980",
        L"Q981", L"Q982", L"Q983", L"Q984", L"Q985", L"Q994", L"Q995", L"Q996", L"Q997", L"Q183"};
    const auto circles = heidenhain::make_cycle_tch_probe_1411(19, false);
    // Gives the cycle the fixture's controller. The cycle at the end of this test goes without one
    // and cannot write its block.
    ASSERT_TRUE(circles->initialise(controller_, {}, 0));
    // Keeps the tolerance branch out of the output, so the line counts below are exact.
    circles->validation.active = false;
    circles->set_measurement_result_enabled(L"diameter_2_error", true);
    circles->set_measurement_result_enabled(L"angle_of_rotation_IPCS", true);
    // The value is the variable that receives the result. The other enabled result keeps its
    // initial value and is written with -1.
    circles->find_measurement_result(L"angle_of_rotation_IPCS")->value = L"Q1001";
    EXPECT_TRUE(circles->on_output_after_coordinates(writer_, false, false));
    std::vector<std::wstring> outputs;
    for (const auto& result : circles->measurement_results)
        outputs.push_back(result->output);
    // The texts are assigned to all results, including those that are switched off.
    EXPECT_EQ(outputs, circles_outputs);
    const std::vector<std::string> lines = strings_by_line();
    // One header line, 19 parameters and two results make 22, which puts the last parameter at
    // index 19.
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "TCH PROBE 1411 PROBING TWO CIRCLES ~");
    EXPECT_EQ(lines[19], "Q1121,=,pad 7,+0.,;CONFIRM ROTATION");
    // The lines follow the list and not the order of enabling: the diameter error was switched on
    // first but comes last.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
              (std::vector<std::string>{"Q1001,=,Q964,; Measured angle of rotation in the IP-CS",
                                        "-1,=,Q997,; Measurement error of the second diameter"}));
    EXPECT_TRUE(records_starting("95").empty());

    // The edge cycle knows neither the diameters nor an odd id.
    SetUp();
    // SetUp() has just given the test a fresh writer, so the line numbers start again at zero.
    const auto edge = heidenhain::make_cycle_tch_probe_1410(14, true);
    ASSERT_TRUE(edge->initialise(controller_, {}, 0));
    edge->validation.active = false;
    // Id 42 has the text Q966 in the circles cycle. Here it must become ERROR, which shows that
    // the texts are looked up per cycle.
    edge->measurement_results.push_back(probing::make_measurement_result(42, L"diameter_1", L"Diameter", true));
    edge->set_measurement_result_enabled(L"diameter_1", true);
    edge->set_measurement_result_enabled(L"workpiece_status", true);
    EXPECT_TRUE(edge->on_output_after_coordinates(writer_, false, false));
    // Takes the circles' texts without the diameter results: places 0 to 7, then 10 to 17. Places
    // 8, 9, 18 and 19 are left out, and Q183 is added by hand before the odd result.
    std::vector<std::wstring> edge_outputs(circles_outputs.begin(), circles_outputs.begin() + 8);
    edge_outputs.insert(edge_outputs.end(), circles_outputs.begin() + 10, circles_outputs.begin() + 18);
    edge_outputs.insert(edge_outputs.end(), {L"Q183", L"ERROR"});
    outputs.clear();
    for (const auto& result : edge->measurement_results)
        outputs.push_back(result->output);
    EXPECT_EQ(outputs, edge_outputs);
    const std::vector<std::string> edge_lines = strings_by_line();
    // One header line, 14 parameters and two results. The header starts with G1410 because this
    // cycle was made with the iso flag.
    ASSERT_EQ(edge_lines.size(), 17u);
    EXPECT_EQ(edge_lines[0], "G1410 PROBING ON EDGE ~");
    // An unknown id does not stop the output; its line is written with ERROR in place of a
    // parameter.
    EXPECT_EQ(std::vector<std::string>(edge_lines.end() - 2, edge_lines.end()),
              (std::vector<std::string>{
                  "-1,=,Q183,; Workpiece status (-1=not defined / 0 = OK / 1 = Rework / 2 = Scrap)",
                  "-1,=,ERROR,; Diameter"}));
    EXPECT_TRUE(records_starting("95").empty());

    // Without a controller the block fails: no result line.
    SetUp();
    const auto orphan = built(heidenhain::make_cycle_tch_probe_1410(14, false));
    orphan->set_measurement_result_enabled(L"workpiece_status", true);
    // The result texts are assigned after the block has been written, so a failed block leaves
    // them empty even for an enabled result.
    EXPECT_FALSE(orphan->on_output_after_coordinates(writer_, false, false));
    EXPECT_TRUE(orphan->measurement_results.back()->output.empty());
    for (const std::string& line : strings_by_line())
        EXPECT_EQ(line.find("Q183"), std::string::npos);
}

}  // namespace heidenhain_measure_edge_circles_test
