/*
 * These tests drive the two corner datum cycles, 414 (outside) and 415 (inside), in both
 * directions between parameters and picked geometry, and then through toolpath and block output. A
 * pick is put in geometry_ and read with on_geometry_updated, while on_parameter_input and
 * on_parameters_updated push parameter values back into the same corner. The toolpath tests build
 * the expected moves with direct measure_corner and measure_point calls, so they pin the arguments
 * a cycle derives from its parameters. Cycles must have their parameters built before a value is
 * set, which is why the tests go through built() or initialise first.
 */
#include "tests/probing/heidenhain/heidenhain_datum_values.h"
#include "tests/probing/heidenhain/output_fixture.h"

#include "app/settings.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_414.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_415.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/geometry/corner.h"

#include <win32_standin.h>

#include <cmath>
#include <functional>

namespace heidenhain_datum_corner_test {

using namespace heidenhain_datum_test;
using probing::cnc_definition::heidenhain;
using probing::geometry::corner;
using utility::vector_3d;
using utility::variant;

// A corner point with line 1 from a1 to a2 and line 2 from b1 to b2.
std::shared_ptr<corner> picked_corner(vector_3d at, vector_3d a1, vector_3d a2, vector_3d b1, vector_3d b2)
{
    // The points are stored as actual positions. Tests that edit parameters later can therefore
    // tell the picked place from the shift laid over it.
    auto picked = std::make_shared<corner>();
    picked->intersection.set_actual(at);
    picked->line_1.point_1.set_actual(a1);
    picked->line_1.point_2.set_actual(a2);
    picked->line_2.point_1.set_actual(b1);
    picked->line_2.point_2.set_actual(b2);
    return picked;
}

// The count passed to a maker decides how much of the parameter list is built. Short lists stop
// before the top-probing parameters, so the members for those must be empty and the cycle must not
// ask for top geometry.
TEST(HeidenhainDatumCorner, IdentityListsAndMembersForEveryCount)
{
    expect_identity({heidenhain::make_cycle_tch_probe_414, 414, L"DATUM OUTSIDE CORNER", L"datum",
                     probing::measure_type::corner_od, L"corner_od", 2001, L"generic_414_DATUM_OUTSIDE_CORNER"},
                    20);
    expect_identity({heidenhain::make_cycle_tch_probe_415, 415, L"DATUM INSIDE CORNER", L"datum",
                     probing::measure_type::corner_id, L"corner_id", 1999, L"generic_415_DATUM_INSIDE_CORNER"},
                    13);
    // Eleven entries belong to 414 itself and with_datum_output appends nine more, which gives the
    // full length of 20. For 415 it is ten plus nine, hence 19. The order matters, because a
    // shorter count is checked as a prefix of this list.
    const auto list_414 = with_datum_output({{263, L"generic_point_x1_text"},
                                             {264, L"generic_point_y1_text"},
                                             {326, L"generic_corner_spacing_x1_text"},
                                             {296, L"generic_point_x2_text"},
                                             {297, L"generic_point_y2_text"},
                                             {327, L"generic_corner_spacing_y1_text"},
                                             {261, L"generic_measuring_height_text"},
                                             {320, L"generic_safety_distance_text"},
                                             {260, L"generic_clearance_height_text"},
                                             {301, L"generic_do_retract_text"},
                                             {304, L"generic_preset_basic_rotation_text"}});
    const auto list_415 = with_datum_output({{263, L"generic_point_x1_text"},
                                             {264, L"generic_point_y1_text"},
                                             {326, L"generic_corner_spacing_x1_text"},
                                             {327, L"generic_corner_spacing_y1_text"},
                                             {308, L"generic_corner_corners_text"},
                                             {261, L"generic_measuring_height_text"},
                                             {320, L"generic_safety_distance_text"},
                                             {260, L"generic_clearance_height_text"},
                                             {301, L"generic_do_retract_text"},
                                             {304, L"generic_preset_basic_rotation_text"}});
    expect_full_list(heidenhain::make_cycle_tch_probe_414, 20, list_414);
    expect_full_list(heidenhain::make_cycle_tch_probe_415, 19, list_415);

    // With 14 the list ends three entries into the datum output part, and 20 is the complete list.
    // The last id is compared with entry count - 1, so a list cut at the wrong place fails even
    // when its size is right.
    for (const std::uint64_t count : {14u, 20u}) {
        SCOPED_TRACE(count);
        const auto c = built(heidenhain::make_cycle_tch_probe_414(count, false));
        ASSERT_EQ(c->parameters.size(), count);
        EXPECT_EQ(c->parameters.back()->id, list_414[count - 1].first);
        // The members for 381 to 384 are empty at a count of 14. They are still listed, because
        // expect_bound compares them with a lookup that finds nothing either.
        expect_bound(*c, {{263, c->first_edge_x}, {264, c->first_edge_y}, {326, c->first_spacing},
                          {296, c->second_edge_x}, {297, c->second_edge_y}, {327, c->second_spacing},
                          {261, c->measuring_height}, {320, c->setup_clearance}, {260, c->clearance_height},
                          {301, c->rise_between}, {381, c->top.probe_in_tool_axis}, {382, c->top.first},
                          {383, c->top.second}, {384, c->top.third}});
        EXPECT_EQ(static_cast<bool>(c->top.probe_in_tool_axis), count == 20);
        EXPECT_EQ(c->uses_top_geometry, count == 20);
    }
    // The table's 20 for 415 keeps its whole list of 19.
    for (const std::uint64_t count : {13u, 19u, 20u}) {
        SCOPED_TRACE(count);
        const auto c = built(heidenhain::make_cycle_tch_probe_415(count, false));
        // A count above the list length is capped, so 20 gives 19 parameters. The next line
        // indexes by the real size for the same reason: list_415[19] would be out of range.
        ASSERT_EQ(c->parameters.size(), std::min<std::uint64_t>(count, 19));
        EXPECT_EQ(c->parameters.back()->id, list_415[c->parameters.size() - 1].first);
        expect_bound(*c, {{263, c->start.center_x}, {264, c->start.center_y}, {326, c->spacing_x},
                          {327, c->spacing_y}, {308, c->corner_number}, {261, c->start.measuring_height},
                          {320, c->setup_clearance}, {260, c->start.clearance_height}, {301, c->rise_between},
                          {381, c->start.top.probe_in_tool_axis}, {382, c->start.top.first},
                          {383, c->start.top.second}, {384, c->start.top.third}});
        EXPECT_EQ(static_cast<bool>(c->start.top.third), count >= 19);
        EXPECT_EQ(c->uses_top_geometry, count >= 19);
    }
}

// Q263 and Q264 come from the start of the edge along X, Q296 and Q297 from the start of the edge
// along Y. The spacings are the distances between the two touches on one edge.
TEST(HeidenhainDatumCorner, The414PickReadsTheTouchPositionsOfBothEdges)
{
    const struct {
        bool corner_flipped, line_flipped;
        double q263, q326, q297, q327;
    } rows[] = {
        {false, false, 70, 20, 40, 20},
        {true, false, 70, 20, 40, 20},   // the lines built the other way round
        {false, true, 90, 20, 40, 20},   // line 1 starts at its second point
    };
    for (const auto& row : rows) {
        // The trace number encodes the two flags: 0, 10 and 1 for the three rows.
        SCOPED_TRACE(row.corner_flipped * 10 + row.line_flipped);
        const auto cycle = built(heidenhain::make_cycle_tch_probe_414(14, false));
        // These heights are set before the pick so that the clearance has a distance of 25 - 5 =
        // 20 to keep.
        cycle->measuring_height->set_value(5.0);
        cycle->clearance_height->set_value(25.0);
        const auto picked = row.corner_flipped
                                ? picked_corner({50, 30, 0}, {50, 40, 0}, {50, 60, 0}, {70, 30, 0}, {90, 30, 0})
                                : picked_corner({50, 30, 0}, {70, 30, 0}, {90, 30, 0}, {50, 40, 0}, {50, 60, 0});
        picked->flipped = row.corner_flipped;
        picked->line_1.flipped = row.line_flipped;
        cycle->geometry_ = picked;
        cycle->on_geometry_updated(true);
        EXPECT_EQ(value(cycle->first_edge_x), row.q263);
        EXPECT_EQ(value(cycle->first_edge_y), 30.0);
        EXPECT_EQ(value(cycle->first_spacing), row.q326);
        EXPECT_EQ(value(cycle->second_edge_x), 50.0);
        EXPECT_EQ(value(cycle->second_edge_y), row.q297);
        EXPECT_EQ(value(cycle->second_spacing), row.q327);
        // The measuring height takes the corner's Z of 0, and the clearance height follows it down
        // by 5, from 25 to 20.
        EXPECT_EQ(value(cycle->measuring_height), 0.0);
        EXPECT_EQ(value(cycle->clearance_height), 20.0);
    }
}

// The corner number depends on which way the two edges run from the intersection. A refresh of an
// existing pick must leave a number the user has chosen, and the bool given to on_geometry_updated
// tells the two cases apart.
TEST(HeidenhainDatumCorner, The415PickDerivesTheCornerNumberOnlyOnANewPick)
{
    const struct {
        vector_3d a_end, b_end;
        int corner_number;
    } rows[] = {
        {{90, 30, 0}, {50, 60, 0}, 1},
        {{10, 30, 0}, {50, 60, 0}, 2},
        {{10, 30, 0}, {50, 0, 0}, 3},
        {{90, 30, 0}, {50, 0, 0}, 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.corner_number);
        const auto cycle = built(heidenhain::make_cycle_tch_probe_415(13, false));
        cycle->start.clearance_height->set_value(10.0);
        const vector_3d a_start{row.a_end.x() > 50 ? 60.0 : 40.0, 30, -2};
        const vector_3d b_start{50, row.b_end.y() > 30 ? 35.0 : 25.0, -2};
        const auto picked = picked_corner({50, 30, -2}, a_start, row.a_end, b_start, row.b_end);
        cycle->geometry_ = picked;
        cycle->on_geometry_updated(true);
        EXPECT_EQ(cycle->corner_number->value, variant(row.corner_number));
        EXPECT_EQ(value(cycle->start.center_x), a_start.x());
        EXPECT_EQ(value(cycle->start.center_y), b_start.y());
        EXPECT_EQ(value(cycle->spacing_x), 30.0);
        EXPECT_EQ(value(cycle->spacing_y), std::fabs(row.b_end.y() - b_start.y()));
        EXPECT_EQ(value(cycle->start.measuring_height), -2.0);
        // The clearance keeps its height above the measuring height: 10 goes down by 2 together
        // with the pick's Z of -2.
        EXPECT_EQ(value(cycle->start.clearance_height), 8.0);

        // This picks a number that differs from the derived one and stays within 1 to 4: 1 becomes
        // 2, and 4 wraps round to 1. If the refresh derived the number again, the check below
        // would fail.
        const int chosen = row.corner_number % 4 + 1;
        cycle->corner_number->set_value(chosen);
        cycle->on_geometry_updated(false);
        EXPECT_EQ(cycle->corner_number->value, variant(chosen));
    }
}

// Edits are tested one parameter at a time first, then as one update of the whole set. Both ways
// must leave the corner in the same place.
TEST(HeidenhainDatumCorner, The414CornerFollowsItsTouchPositions)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_414(20, false));
    const auto picked = picked_corner({50, 30, 0}, {70, 30, 0}, {90, 30, 0}, {50, 40, 0}, {50, 60, 0});
    const auto top = picked_point({0, 0, 0});
    cycle->geometry_ = picked;
    cycle->meas_top_geometry = top;
    for (const auto& [id, v] : std::vector<std::pair<int, variant>>{
             {263, 71.0}, {264, 31.0}, {326, 25.0}, {296, 51.0}, {297, 41.0}, {327, 15.0}, {261, -1.0}, {382, 1.0},
             {383, 2.0}, {384, 3.0}})
        set(*cycle, id, v);
    // The corner's X comes from Q296 on the Y edge and its Y from Q264 on the X edge. Q263 and
    // Q297 set only where the touches start along the edges.
    const struct {
        int id;
        std::function<double()> read;
        double expected;
    } rows[] = {
        {263, [&] { return picked->line_1.start_x(); }, 71},  {264, [&] { return picked->y(); }, 31},
        {326, [&] { return picked->line_1.end_x(); }, 96},    {296, [&] { return picked->x(); }, 51},
        {297, [&] { return picked->line_2.start_y(); }, 41},  {327, [&] { return picked->line_2.end_y(); }, 56},
        {261, [&] { return picked->z(); }, -1},               {382, [&] { return top->x(); }, 1},
        {383, [&] { return top->y(); }, 2},                   {384, [&] { return top->z(); }, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        cycle->on_parameter_input(row.id, L"");
        EXPECT_DOUBLE_EQ(row.read(), row.expected);
    }
    // The edit is kept apart from the pick: start_x() gives 71 while the actual coordinate is
    // still the picked 70.
    EXPECT_EQ(picked->line_1.point_1.actual_x(), 70.0);

    // The list of 14 has no top parameters, and this cycle gets no top geometry. The full update
    // has to work without either.
    const auto again = built(heidenhain::make_cycle_tch_probe_414(14, false));
    const auto other = picked_corner({50, 30, 0}, {70, 30, 0}, {90, 30, 0}, {50, 40, 0}, {50, 60, 0});
    again->geometry_ = other;
    for (const auto& [id, v] : std::vector<std::pair<int, variant>>{
             {263, 71.0}, {264, 31.0}, {326, 25.0}, {296, 51.0}, {297, 41.0}, {327, 15.0}, {261, -1.0}})
        set(*again, id, v);
    again->on_parameters_updated();
    EXPECT_TRUE(other->intersection.position() == (vector_3d{51, 31, -1}));
    EXPECT_EQ(other->line_1.start_x(), 71.0);
    EXPECT_EQ(other->line_1.end_x(), 96.0);
    EXPECT_EQ(other->line_2.start_y(), 41.0);
    EXPECT_EQ(other->line_2.end_y(), 56.0);
}

// For 415 the corner is not a parameter. It lies Q320 away from the start point on both axes, on
// the side that the corner number gives, so this test follows which of the two moves when one
// value changes.
TEST(HeidenhainDatumCorner, The415CornerLiesDiagonallyFromTheStartPoint)
{
    // Corner number 3 (upper right): both signs +1.
    const auto cycle = built(heidenhain::make_cycle_tch_probe_415(19, false));
    // The corner starts with all its points at the origin, so the positions checked below come
    // from the parameters alone.
    const auto picked = picked_corner({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    cycle->geometry_ = picked;
    for (const auto& [id, v] : std::vector<std::pair<int, variant>>{
             {263, 10.0}, {264, 20.0}, {326, 5.0}, {327, 6.0}, {308, 3}, {261, -2.0}, {320, 2.0}})
        set(*cycle, id, v);
    cycle->on_parameters_updated();
    // The corner is (10 + 2, 20 + 2). The second touches lie away from it: X at 10 - 5 = 5 and Y
    // at 20 - 6 = 14.
    EXPECT_TRUE(picked->intersection.position() == (vector_3d{12, 22, -2}));
    EXPECT_EQ(picked->line_1.start_x(), 10.0);
    EXPECT_EQ(picked->line_1.end_x(), 5.0);
    EXPECT_EQ(picked->line_2.start_y(), 20.0);
    EXPECT_EQ(picked->line_2.end_y(), 14.0);

    set(*cycle, 320, 3.0);  // the corner stays, the start point moves
    // With Q320 at 3 the start point is worked back from the fixed corner: 12 - 3 = 9 and 22 - 3 =
    // 19.
    cycle->on_parameter_input(320, L"");
    EXPECT_TRUE(picked->intersection.position() == (vector_3d{12, 22, -2}));
    EXPECT_EQ(picked->line_1.start_x(), 9.0);
    EXPECT_EQ(picked->line_2.start_y(), 19.0);

    set(*cycle, 308, 1);  // lower left: both signs -1
    // The corner stays at (12, 22) again, but the start point changes sides: 12 + 3 = 15 and 22 +
    // 3 = 25.
    cycle->on_parameter_input(308, L"");
    EXPECT_EQ(picked->line_1.start_x(), 15.0);
    EXPECT_EQ(picked->line_2.start_y(), 25.0);
    // The second touches now lie on the positive side, so Q326 gives 15 + 5 = 20 and Q327 gives 25
    // + 6 = 31.
    cycle->on_parameter_input(326, L"");
    EXPECT_EQ(picked->line_1.end_x(), 20.0);
    cycle->on_parameter_input(327, L"");
    EXPECT_EQ(picked->line_2.end_y(), 31.0);

    set(*cycle, 263, 30.0);
    // Editing the start point works the other way round from Q320 and Q308: it carries the corner
    // along, to 30 - 3 = 27. Q264 does the same in Y with 40 - 3 = 37.
    cycle->on_parameter_input(263, L"");
    EXPECT_EQ(picked->x(), 27.0);
    EXPECT_EQ(picked->line_1.start_x(), 30.0);
    set(*cycle, 264, 40.0);
    cycle->on_parameter_input(264, L"");
    EXPECT_EQ(picked->y(), 37.0);
    EXPECT_EQ(picked->line_2.start_y(), 40.0);
    set(*cycle, 261, -6.0);
    cycle->on_parameter_input(261, L"");
    EXPECT_EQ(picked->z(), -6.0);
    // Q296 belongs to 414 and is absent from this cycle's list, so the call must leave the corner
    // as it is.
    cycle->on_parameter_input(296, L"");
    EXPECT_TRUE(picked->intersection.position() == (vector_3d{27, 37, -6}));
}

class HeidenhainDatumCornerTouches : public DatumTouches {};

// The corner is made of X from Q296, Y from Q264 and Z from Q261. The touches are given to
// measure_corner as distances from that point along two angles.
TEST_F(HeidenhainDatumCornerTouches, The414TouchesBothEdgesFromTheCorner)
{
    // In the first row X runs from 50 to 70, so the angle is 0 and the distances are 20 and 20 +
    // 20 = 40. Y runs from 30 to 40, which gives 90 degrees with 10 and 10 + 20 = 30. The second
    // row lies on the negative sides and turns the angles to 180 and -90, with the same distances.
    const struct {
        double q263, q264, q296, q297;
        vector_3d corner;
        double first_angle, second_angle;
        std::vector<double> primary, secondary;
        int rise, top;
        std::uint64_t count;
    } rows[] = {
        {70, 30, 50, 40, {50, 30, -5}, 0, 90, {20, 40}, {10, 30}, 1, 0, 20},
        {30, 30, 50, 20, {50, 30, -5}, 180, -90, {20, 40}, {10, 30}, 0, 1, 20},
        {70, 30, 50, 40, {50, 30, -5}, 0, 90, {20, 40}, {10, 30}, 1, 1, 14},  // no top touch
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first_angle + row.count);
        const auto cycle = built(heidenhain::make_cycle_tch_probe_414(row.count, false));
        for (const auto& [id, v] : std::vector<std::pair<int, variant>>{
                 {263, row.q263}, {264, row.q264}, {326, 20.0}, {296, row.q296}, {297, row.q297}, {327, 20.0},
                 {261, -5.0}, {320, 2.0}, {260, 20.0}, {301, row.rise}, {381, row.top}, {382, 60.0}, {383, 40.0},
                 {384, 0.0}})
            set(*cycle, id, v);
        // The radius is added to Q320 for this outside corner, so the expected calls use 2 + 1 =
        // 3.
        cycle->operation_tool.corner_radius = 1.0;
        clear();
        ASSERT_TRUE(cycle->on_generate_toolpath(path));
        toolpath expected = reference_path();
        ASSERT_TRUE(expected.measure_corner(row.corner, row.first_angle, row.second_angle, row.primary, row.secondary,
                                            3.0, 20.0, row.rise == 0, true, false));
        // Both conditions are needed: Q381 has to ask for the touch, and the list must be long
        // enough to hold it. The third row asks for it with only 14 parameters and gets none.
        if (row.top && row.count == 20) {
            vector_3d down{0, 0, -1};
            ASSERT_TRUE(expected.measure_point({60, 40, 0}, down, 3.0, 20.0));
        }
        expect_same_moves(moves(), expected.sections.back());
    }

    // The refusals differ in what they leave behind. Q327 is set here so that the missing spacing
    // on the first edge is the one fault.
    const auto cycle = built(heidenhain::make_cycle_tch_probe_414(14, false));
    set(*cycle, 260, 20.0);
    set(*cycle, 327, 20.0);
    win32::clear_debug_output();
    clear();
    EXPECT_FALSE(cycle->on_generate_toolpath(path));  // Q326 is 0
    EXPECT_TRUE(moves().entities.empty());
    EXPECT_EQ(traces(), L"Cycle_TCH_PROBE_414::on_generate_toolpath() - No intersection\n");

    set(*cycle, 326, 20.0);
    set(*cycle, 260, 0.0);
    // The trace is cleared so that the earlier message cannot count here. A clearance height of 0
    // is refused without any message and without adding moves.
    win32::clear_debug_output();
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(moves().entities.empty());
    EXPECT_TRUE(traces().empty());
}

// The corner number decides the signs on both axes. From the start point (10, 10) with Q320 = 2,
// number 1 puts the corner at (8, 8) and number 3 at (12, 12).
TEST_F(HeidenhainDatumCornerTouches, The415TouchesInsideWithoutTheProbeRadius)
{
    // The angles point from the corner back to the start point, so they are opposite to the signs:
    // a corner on the +X side is measured at 180, one on the +Y side at -90.
    const struct {
        int corner_number;
        vector_3d corner;
        double first_angle, second_angle;
        std::uint64_t count;
    } rows[] = {
        {1, {8, 8, -3}, 0, 90, 19},   {2, {12, 8, -3}, 180, 90, 13}, {3, {12, 12, -3}, 180, -90, 19},
        {4, {8, 12, -3}, 0, -90, 13},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.corner_number);
        const auto cycle = built(heidenhain::make_cycle_tch_probe_415(row.count, false));
        for (const auto& [id, v] : std::vector<std::pair<int, variant>>{
                 {263, 10.0}, {264, 10.0}, {326, 15.0}, {327, 25.0}, {308, row.corner_number}, {261, -3.0},
                 {320, 2.0}, {260, 30.0}, {301, 1}, {381, 1}, {382, 1.0}, {383, 2.0}, {384, 4.0}})
            set(*cycle, id, v);
        cycle->operation_tool.corner_radius = 1.0;
        clear();
        ASSERT_TRUE(cycle->on_generate_toolpath(path));
        toolpath expected = reference_path();
        // The first touch is at Q320 = 2 on both edges and the second one spacing further: 2 + 15
        // = 17 and 2 + 25 = 27. The tool radius of 1 set above does not enter, unlike in 414.
        ASSERT_TRUE(expected.measure_corner(row.corner, row.first_angle, row.second_angle, {2, 17}, {2, 27}, 2.0,
                                            30.0, false, false, false));
        if (row.count == 19) {
            vector_3d down{0, 0, -1};
            ASSERT_TRUE(expected.measure_point({1, 2, 4}, down, 2.0, 30.0));
        }
        expect_same_moves(moves(), expected.sections.back());
    }
}

// The maps pair a Q number with the axis that shifts it: 0 for X, 1 for Y and 2 for Z. Spacings,
// Q320 and the corner number are left out, because moving the part does not change them.
TEST(HeidenhainDatumCorner, TheShiftMovesPositionsHeightsAndTopPointOnly)
{
    const auto c414 = built(heidenhain::make_cycle_tch_probe_414(20, false));
    expect_shift(*c414, {{263, 0}, {296, 0}, {264, 1}, {297, 1}, {261, 2}, {260, 2}, {382, 0}, {383, 1}, {384, 2}});
    const auto short_414 = built(heidenhain::make_cycle_tch_probe_414(14, false));
    expect_shift(*short_414, {{263, 0}, {296, 0}, {264, 1}, {297, 1}, {261, 2}, {260, 2}});
    const auto c415 = built(heidenhain::make_cycle_tch_probe_415(19, false));
    expect_shift(*c415, {{263, 0}, {264, 1}, {261, 2}, {260, 2}, {382, 0}, {383, 1}, {384, 2}});
    const auto short_415 = built(heidenhain::make_cycle_tch_probe_415(13, false));
    expect_shift(*short_415, {{263, 0}, {264, 1}, {261, 2}, {260, 2}});
}

class HeidenhainDatumCornerOutput : public heidenhain_test::output_fixture {};

// The cycle is taken straight from the maker and not through built(), so initialise has to fill
// the parameter list before Q303 can be set.
TEST_F(HeidenhainDatumCornerOutput, The415BlockWithTheTablesCountOf20)
{
    // The settings are declared first and so outlive the scope that refers to them; both must last
    // until the block is written.
    ProbingAppSettings settings;
    const probing::cnc_definition::settings_scope scope(settings);
    const auto cycle = heidenhain::make_cycle_tch_probe_415(20, false);
    ASSERT_TRUE(cycle->initialise(controller_, {}, 0));
    cycle->validation.active = false;
    set(*cycle, 303, 1);
    EXPECT_TRUE(cycle->on_output_after_coordinates(writer_, false, false));
    const std::vector<std::string> lines = strings_by_line();
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], "TCH PROBE 415 DATUM INSIDE CORNER ~");
    EXPECT_EQ(lines[5], "Q308, =,pad 7,+1.,;CORNER,~");
    EXPECT_EQ(lines[19], "Q333, =,pad 7,+0.,;DATUM");
    // No datum number, but the preset table: the messages still come.
    EXPECT_EQ(records_starting("95"),
              (std::vector<std::string>{"9500 output_set_datum_updated|0", "9504 output_set_work_offset_updated|0"}));
}

}  // namespace heidenhain_datum_corner_test
