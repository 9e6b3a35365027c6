/*
 * These tests cover two datum cycles that find a point from several holes: 416 from three holes on
 * a bolt circle, 418 from four hole centres. They follow values from a picked feature into the
 * parameters, edits back into the feature, and the parameters on into touches and the written
 * block. For the touches, positions come from the parameters while hole diameters come from the
 * picked feature, so a cycle needs both to give the expected moves. Expected paths are built with
 * direct measure_circle and measure_point calls on a fresh toolpath.
 */
#include "tests/probing/heidenhain/heidenhain_datum_values.h"
#include "tests/probing/heidenhain/output_fixture.h"

#include "app/settings.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_416.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_418.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/geometry/bolt_hole.h"
#include "probing/geometry/circle_centers_intersection.h"

#include <cmath>
#include <functional>

namespace heidenhain_datum_holes_pattern_test {

using namespace heidenhain_datum_test;
using probing::cnc_definition::heidenhain;
using utility::vector_3d;
using utility::variant;

// The three hole diameters and angles all differ, so a value read from the wrong hole shows up in
// a check. The relative parts are left alone here, and tests set them when they need an offset
// from the pick.
std::shared_ptr<probing::geometry::bolt_hole> picked_bolt_hole()
{
    auto picked = std::make_shared<probing::geometry::bolt_hole>();
    picked->center.set_actual({5, 6, -12});
    picked->diameter_actual = 80;
    picked->circle_1_angle_actual = 10;
    picked->circle_2_angle_actual = 130;
    picked->circle_3_angle_actual = 250;
    picked->circle_1.diameter_actual = 10;
    picked->circle_2.diameter_actual = 12;
    picked->circle_3.diameter_actual = 14;
    return picked;
}

// Holes 1 and 2 are the ends of one diagonal and holes 3 and 4 of the other, and the diagonals
// cross at (20, 20). The order is therefore not the order round the square.
std::shared_ptr<probing::geometry::circle_centers_intersection> picked_four_holes()
{
    auto picked = std::make_shared<probing::geometry::circle_centers_intersection>();
    const vector_3d centers[] = {{0, 0, -3}, {40, 40, -3}, {40, 0, -3}, {0, 40, -3}};
    probing::geometry::circle* holes[] = {&picked->circle_1, &picked->circle_2, &picked->circle_3, &picked->circle_4};
    for (int k = 0; k < 4; ++k) {
        holes[k]->center.set_actual(centers[k]);
        // The diameters become 6, 7, 8 and 9, one per hole, so that swapped holes give different
        // moves.
        holes[k]->diameter_actual = 6 + k;
    }
    // The intersection has a Z of -4 while the holes are at -3. This shows which of them the
    // measuring height is read from.
    picked->intersection.set_actual({20, 20, -4});
    return picked;
}

// Each list is checked at full length first and then at its shorter counts, where the parameters
// must be a prefix of the full list and the members past the cut must be empty.
TEST(HeidenhainDatumHolesPattern, IdentityListsAndMembersForEveryCount)
{
    expect_identity({heidenhain::make_cycle_tch_probe_416, 416, L"DATUM CIRCLE CENTER", L"datum",
                     probing::measure_type::bolt_hole_3_circles_id, L"bolt_hole_3_circles_id", 1981,
                     L"generic_416_DATUM_CIRCLE_CENTER"},
                    18);
    expect_identity({heidenhain::make_cycle_tch_probe_418, 418, L"DATUM FROM 4 HOLES", L"datum",
                     probing::measure_type::intersection_4_circles_id, L"intersection_4_circles_id", 1983,
                     L"generic_418_DATUM_FROM_4_HOLES"},
                    13);
    // Q320 is passed separately because it follows the datum output part instead of coming before
    // it. Eight entries, nine appended and this one make 18, so a list of 17 lacks only Q320.
    const auto list_416 = with_datum_output({{273, L"generic_center_x_text"},
                                             {274, L"generic_center_y_text"},
                                             {262, L"generic_diameter_text"},
                                             {291, L"generic_angle_1st_text"},
                                             {292, L"generic_angle_2nd_text"},
                                             {293, L"generic_angle_3rd_text"},
                                             {261, L"generic_measuring_height_text"},
                                             {260, L"generic_clearance_height_text"}},
                                            {{320, L"generic_setup_clearance_text"}});
    const auto list_418 = with_datum_output({{268, L"generic_center_x1_text"},
                                             {269, L"generic_center_y1_text"},
                                             {270, L"generic_center_x2_text"},
                                             {271, L"generic_center_y2_text"},
                                             {316, L"generic_center_x3_text"},
                                             {317, L"generic_center_y3_text"},
                                             {318, L"generic_center_x4_text"},
                                             {319, L"generic_center_y4_text"},
                                             {261, L"generic_measuring_height_text"},
                                             {260, L"generic_clearance_height_text"}});
    expect_full_list(heidenhain::make_cycle_tch_probe_416, 18, list_416);
    expect_full_list(heidenhain::make_cycle_tch_probe_418, 19, list_418);

    // At 11 the list ends before the top parameters, at 17 it holds them, and at 18 it adds Q320.
    // The top members must therefore be present from 17 on.
    for (const std::uint64_t count : {11u, 17u, 18u}) {
        SCOPED_TRACE(count);
        const auto c = built(heidenhain::make_cycle_tch_probe_416(count, false));
        ASSERT_EQ(c->parameters.size(), count);
        EXPECT_EQ(c->parameters.back()->id, list_416[count - 1].first);
        expect_bound(*c, {{273, c->datum.center_x}, {274, c->datum.center_y}, {262, c->circle_diameter},
                          {291, c->angle_1}, {292, c->angle_2}, {293, c->angle_3}, {261, c->datum.measuring_height},
                          {260, c->datum.clearance_height}, {381, c->datum.top.probe_in_tool_axis},
                          {382, c->datum.top.first}, {383, c->datum.top.second}, {384, c->datum.top.third}});
        EXPECT_EQ(static_cast<bool>(c->datum.top.probe_in_tool_axis), count >= 17);
        EXPECT_EQ(c->uses_top_geometry, count >= 17);
    }
    for (const std::uint64_t count : {13u, 19u}) {
        SCOPED_TRACE(count);
        const auto c = built(heidenhain::make_cycle_tch_probe_418(count, false));
        ASSERT_EQ(c->parameters.size(), count);
        EXPECT_EQ(c->parameters.back()->id, list_418[count - 1].first);
        std::vector<std::pair<int, probing::cycle::parameter_ptr>> members;
        // The first eight entries of the list are the X and Y values of the holes in turn, so
        // hole_centers[2 * k] is the X of hole k counted from 0. The toolpath and edit checks
        // below use the same layout.
        for (int i = 0; i < 8; ++i)
            members.push_back({list_418[i].first, c->hole_centers[i]});
        members.insert(members.end(), {{261, c->measuring_height}, {260, c->clearance_height},
                                       {381, c->top.probe_in_tool_axis}, {382, c->top.first},
                                       {383, c->top.second}, {384, c->top.third}});
        expect_bound(*c, members);
        EXPECT_EQ(static_cast<bool>(c->top.third), count == 19);
        EXPECT_EQ(c->uses_top_geometry, count == 19);
    }
}

// Values are checked from the pick to the parameters, then back as a full update, then one
// parameter at a time on a new pick.
TEST(HeidenhainDatumHolesPattern, PicksFillTheParametersAndTheFeaturesFollow)
{
    const auto c416 = built(heidenhain::make_cycle_tch_probe_416(17, false));
    // The clearance is set before the pick because the pick moves it together with the measuring
    // height: 50 - 12 = 38.
    c416->datum.clearance_height->set_value(50.0);
    const auto bolt = picked_bolt_hole();
    // The diameter is the sum of both parts, so 80 + 2 must arrive in Q262 as 82.
    bolt->diameter_relative = 2;
    c416->geometry_ = bolt;
    c416->on_geometry_updated(true);
    for (const auto& [id, expected] : std::vector<std::pair<int, double>>{
             {273, 5}, {274, 6}, {261, -12}, {260, 38}, {262, 82}, {291, 10}, {292, 130}, {293, 250}})
        EXPECT_EQ(c416->parameter_value(id).to_double(), expected) << id;

    for (const auto& [id, v] : std::vector<std::pair<int, variant>>{
             {273, 1.0}, {274, 2.0}, {261, -3.0}, {262, 90.0}, {291, 20.0}, {292, 140.0}, {293, 260.0}})
        set(*c416, id, v);
    // The update writes to the relative parts. Q262 = 90 leaves the actual 80 and makes the sum
    // 90, and the centre moves to X = 1 while its actual X is still 5.
    c416->on_parameters_updated();
    EXPECT_TRUE(bolt->center.position() == (vector_3d{1, 2, -3}));
    EXPECT_EQ(bolt->diameter_actual + bolt->diameter_relative, 90.0);
    EXPECT_EQ(bolt->circle_1_angle_actual + bolt->circle_1_angle_relative, 20.0);
    EXPECT_EQ(bolt->circle_3_angle_actual + bolt->circle_3_angle_relative, 260.0);
    EXPECT_EQ(bolt->center.actual_x(), 5.0);

    // The cycle keeps the values set above, and the new feature starts from the picked ones. A row
    // can then show that its own call moved its own value.
    const auto fresh = picked_bolt_hole();
    c416->geometry_ = fresh;
    const struct {
        int id;
        std::function<double()> read;
        double expected;
    } rows_416[] = {
        {268, [&] { return fresh->center.x(); }, 5},
        {273, [&] { return fresh->center.x(); }, 1},
        {274, [&] { return fresh->center.y(); }, 2},
        {261, [&] { return fresh->center.z(); }, -3},
        {262, [&] { return fresh->diameter_actual + fresh->diameter_relative; }, 90},
        {291, [&] { return fresh->circle_1_angle_actual + fresh->circle_1_angle_relative; }, 20},
        {292, [&] { return fresh->circle_2_angle_actual + fresh->circle_2_angle_relative; }, 140},
        {293, [&] { return fresh->circle_3_angle_actual + fresh->circle_3_angle_relative; }, 260},
    };
    for (const auto& row : rows_416) {
        SCOPED_TRACE(row.id);
        c416->on_parameter_input(row.id, L"");
        EXPECT_DOUBLE_EQ(row.read(), row.expected);
    }

    const auto c418 = built(heidenhain::make_cycle_tch_probe_418(13, false));
    // With the intersection at Z = -4, the clearance goes from 10 to 6.
    c418->clearance_height->set_value(10.0);
    const auto four = picked_four_holes();
    c418->geometry_ = four;
    c418->on_geometry_updated(true);
    EXPECT_EQ(ids_of(*c418).size(), 13u);
    const double expected_418[] = {0, 0, 40, 40, 40, 0, 0, 40};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(value(c418->hole_centers[i]), expected_418[i]) << i;
    EXPECT_EQ(value(c418->measuring_height), -4.0);
    EXPECT_EQ(value(c418->clearance_height), 6.0);

    // The parameters get the distinct values 100 to 107, none of which occurs in the pick. The
    // feature is expected to follow later, one call at a time.
    for (int i = 0; i < 8; ++i)
        c418->hole_centers[i]->set_value(100.0 + i);
    c418->measuring_height->set_value(-9.0);
    const std::pair<int, std::function<double()>> rows_418[] = {
        {268, [&] { return four->circle_1.center_x(); }}, {269, [&] { return four->circle_1.center_y(); }},
        {270, [&] { return four->circle_2.center_x(); }}, {271, [&] { return four->circle_2.center_y(); }},
        {316, [&] { return four->circle_3.center_x(); }}, {317, [&] { return four->circle_3.center_y(); }},
        {318, [&] { return four->circle_4.center_x(); }}, {319, [&] { return four->circle_4.center_y(); }},
    };
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(rows_418[i].first);
        c418->on_parameter_input(rows_418[i].first, L"");
        EXPECT_EQ(rows_418[i].second(), 100.0 + i);
        // The next coordinate must still differ from its new value, which proves that a call
        // updates one coordinate and not the whole set. The last row has no next one to look at.
        if (i < 7) {
            EXPECT_NE(rows_418[i + 1].second(), 100.0 + i + 1);
        }
    }
    // Q261 drives the Z of the intersection. It does not reach the holes, as the next check shows
    // with a hole still at -3.
    c418->on_parameter_input(261, L"");
    EXPECT_EQ(four->intersection.z(), -9.0);

    // A new feature takes the full update in one step. Hole 4 gets the last pair, (106, 107). The
    // intersection keeps its picked X and Y of 20 although all the holes have moved, and takes
    // only the Z of -9.
    const auto other = picked_four_holes();
    c418->geometry_ = other;
    c418->on_parameters_updated();
    EXPECT_TRUE(other->circle_4.center.position() == (vector_3d{106, 107, -3}));
    EXPECT_TRUE(other->intersection.position() == (vector_3d{20, 20, -9}));
}

// The top point works in both directions when the list has Q381 to Q384. With a short list,
// neither the pick nor an update may touch it.
TEST(HeidenhainDatumHolesPattern, TheTopPointFollowsOnlyWithItsMembers)
{
    const auto c418 = built(heidenhain::make_cycle_tch_probe_418(19, false));
    const auto top = picked_point({1, 2, 3});
    c418->meas_top_geometry = top;
    // Picking a top point also switches its probing on: Q381 becomes 1 without being set by hand.
    c418->on_meas_top_geometry_updated(true);
    EXPECT_EQ(c418->parameter_value(381), variant(1));
    EXPECT_EQ(c418->parameter_value(383).to_double(), 2.0);
    set(*c418, 384, 9.0);
    c418->on_parameter_input(384, L"");
    EXPECT_EQ(top->z(), 9.0);

    // At 11 parameters there is nowhere to store the point. The list must not grow, and the
    // point's relative part must stay zero after both calls.
    const auto c416 = built(heidenhain::make_cycle_tch_probe_416(11, false));
    const auto untouched = picked_point({1, 2, 3});
    c416->meas_top_geometry = untouched;
    c416->on_meas_top_geometry_updated(true);
    c416->on_parameters_updated();
    EXPECT_EQ(ids_of(*c416).size(), 11u);
    EXPECT_TRUE(untouched->relative == (vector_3d{0, 0, 0}));
}

class HeidenhainDatumHolesTouches : public DatumTouches {
protected:
    // Each hole touched at 0, 180, 90, 270 from 0.499 of its diameter, down and up at its centre.
    static void add_holes(toolpath& expected, const std::vector<vector_3d>& centers,
                          const std::vector<double>& diameters, double clearance)
    {
        // ASSERT_TRUE returns from this helper only, and the calling test goes on with what has
        // been added so far. The comparison of the moves after it then also fails.
        for (std::size_t i = 0; i < centers.size(); ++i)
            ASSERT_TRUE(expected.measure_circle(centers[i], diameters[i], {0, 180, 90, 270}, diameters[i] * 0.499,
                                                clearance, true, false, true, false));
    }
};

// The hole centres are worked out from the circle's centre, its diameter and the three angles. The
// test then runs through the sources of the hole diameter and the ways in which the cycle refuses.
TEST_F(HeidenhainDatumHolesTouches, The416HolesLieOnTheBoltCircle)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_416(18, false));
    for (const auto& [id, v] : std::vector<std::pair<int, variant>>{
             {273, 0.0}, {274, 0.0}, {262, 100.0}, {291, 90.0}, {292, 210.0}, {293, 330.0}, {261, -5.0}, {260, 10.0},
             {320, 7.0}})
        set(*cycle, id, v);
    cycle->operation_tool.corner_radius = 1.5;
    // acos(-1) is pi, so c is 50 * cos(30 degrees), about 43.3. Angle 90 puts a hole at (0, 50),
    // 210 at (-43.3, -25) and 330 at (43.3, -25).
    const double c = 50 * std::cos(30 * std::acos(-1.0) / 180);
    const std::vector<vector_3d> centers = {{0, 50, -5}, {-c, -25, -5}, {c, -25, -5}};

    // No feature: four times the effective radius.
    ASSERT_TRUE(cycle->on_generate_toolpath(path));
    toolpath expected = reference_path();
    add_holes(expected, centers, {6, 6, 6}, 10);
    expect_same_moves(moves(), expected.sections.back());
    using namespace toolpath_testing;
    // The size is asserted before the first move is indexed, since an empty section would
    // otherwise be read out of range.
    ASSERT_GE(moves().entities.size(), 4u);
    expect_vector(moves().entities[0]->position, {0, 50, 10}, "above the first hole");

    // Without Q320 the moves are the same.
    const auto short_list = built(heidenhain::make_cycle_tch_probe_416(17, false));
    // Values can be copied by index because the list of 17 is the list of 18 without its last
    // entry.
    for (std::size_t i = 0; i < short_list->parameters.size(); ++i)
        short_list->parameters[i]->set_value(cycle->parameters[i]->value);
    short_list->operation_tool.corner_radius = 1.5;
    clear();
    ASSERT_TRUE(short_list->on_generate_toolpath(path));
    expect_same_moves(moves(), expected.sections.back());

    // The pick supplies only the hole diameters 10, 12 and 14. Its own centre (5, 6) and its
    // circle of 80 differ from the parameters on purpose, and the expected centres stay those of
    // the parameters.
    const auto bolt = picked_bolt_hole();
    cycle->geometry_ = bolt;
    set(*cycle, 381, 1);
    set(*cycle, 382, 1.0);
    set(*cycle, 383, 2.0);
    set(*cycle, 384, 3.0);
    clear();
    ASSERT_TRUE(cycle->on_generate_toolpath(path));
    toolpath with_top = reference_path();
    add_holes(with_top, centers, {10, 12, 14}, 10);
    vector_3d down{0, 0, -1};
    // The top touch comes after the holes and is given the bare tool radius of 1.5. Q320 = 7 plays
    // no part in it.
    ASSERT_TRUE(with_top.measure_point({1, 2, 3}, down, 1.5, 10));
    expect_same_moves(moves(), with_top.sections.back());
    // A hole of 10 is touched from 0.01 beside its centre.
    expect_vector(moves().entities[2]->position, {0.01, 50, -5}, "first approach");

    // A diameter of 0 on the second hole stops the cycle there. It returns false but leaves the
    // moves of the first hole in the path, so a caller cannot take a false result to mean that
    // nothing was added.
    bolt->circle_2.diameter_actual = 0;
    clear();
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    toolpath first_only = reference_path();
    add_holes(first_only, {centers[0]}, {10}, 10);
    expect_same_moves(moves(), first_only.sections.back());

    set(*cycle, 260, -5.0);
    // A clearance equal to the measuring height of -5 is refused before the first hole, so this
    // time the section stays empty.
    clear();
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(moves().entities.empty());
}

// The holes are touched in feature order, with X and Y from the parameters and Z from Q261. That
// height, -4, differs from the -3 of the picked holes, so the expected centres show which one is
// used.
TEST_F(HeidenhainDatumHolesTouches, The418TouchesItsFourHolesInOrder)
{
    for (const std::uint64_t count : {13u, 19u}) {
        SCOPED_TRACE(count);
        const auto cycle = built(heidenhain::make_cycle_tch_probe_418(count, false));
        const double xy[] = {0, 0, 40, 40, 40, 0, 0, 40};
        for (int i = 0; i < 8; ++i)
            cycle->hole_centers[i]->set_value(xy[i]);
        for (const auto& [id, v] : std::vector<std::pair<int, variant>>{
                 {261, -4.0}, {260, 6.0}, {381, 1}, {382, 20.0}, {383, 20.0}, {384, 0.0}})
            set(*cycle, id, v);
        // The radius used for the top touch comes from the diameter here: 2 / 2 = 1, the third
        // argument of measure_point below. The tests for 416 set corner_radius instead.
        cycle->operation_tool.diameter = 2.0;
        cycle->geometry_ = picked_four_holes();
        clear();
        ASSERT_TRUE(cycle->on_generate_toolpath(path));
        toolpath expected = reference_path();
        add_holes(expected, {{0, 0, -4}, {40, 40, -4}, {40, 0, -4}, {0, 40, -4}}, {6, 7, 8, 9}, 6);
        // Q381 is 1 for both counts, but a list of 13 has no top parameters and so no touch after
        // the fourth hole.
        if (count == 19) {
            vector_3d down{0, 0, -1};
            ASSERT_TRUE(expected.measure_point({20, 20, 0}, down, 1.0, 6));
        }
        expect_same_moves(moves(), expected.sections.back());
    }
}

// As for the corner cycles, the map gives an axis per Q number: 0 for X, 1 for Y, 2 for Z. The
// diameter, the angles and Q320 of 416 are not in it, as they do not depend on where the part
// lies.
TEST(HeidenhainDatumHolesPattern, TheShiftMovesHoleAndHeightParameters)
{
    const auto full_416 = built(heidenhain::make_cycle_tch_probe_416(18, false));
    expect_shift(*full_416, {{273, 0}, {274, 1}, {261, 2}, {260, 2}, {382, 0}, {383, 1}, {384, 2}});
    const auto short_416 = built(heidenhain::make_cycle_tch_probe_416(11, false));
    expect_shift(*short_416, {{273, 0}, {274, 1}, {261, 2}, {260, 2}});
    const std::map<int, int> holes = {{268, 0}, {269, 1}, {270, 0}, {271, 1}, {316, 0},
                                      {317, 1}, {318, 0}, {319, 1}, {261, 2}, {260, 2}};
    const auto short_418 = built(heidenhain::make_cycle_tch_probe_418(13, false));
    expect_shift(*short_418, holes);
    // The full list shifts what the short one does plus the top point, so the expectation starts
    // as a copy of it. No top number is in the map yet, so insert adds all three.
    std::map<int, int> with_top = holes;
    with_top.insert({{382, 0}, {383, 1}, {384, 2}});
    const auto full_418 = built(heidenhain::make_cycle_tch_probe_418(19, false));
    expect_shift(*full_418, with_top);
}

class HeidenhainDatumHolesOutput : public heidenhain_test::output_fixture {};

// One cycle is written in each dialect: 416 as a TCH PROBE block and 418 as a G block. Only the
// header form changes, and the parameter lines keep the same layout.
TEST_F(HeidenhainDatumHolesOutput, BlocksOf416And418)
{
    ProbingAppSettings settings;
    const probing::cnc_definition::settings_scope scope(settings);
    const auto c416 = heidenhain::make_cycle_tch_probe_416(17, false);
    // The parameters come from initialise here, so Q262 and Q305 can be set only after it.
    ASSERT_TRUE(c416->initialise(controller_, {}, 0));
    c416->validation.active = false;
    set(*c416, 262, 100.0);
    set(*c416, 305, std::wstring(L"2"));
    EXPECT_TRUE(c416->on_output_after_coordinates(writer_, false, false));
    const std::vector<std::string> lines = strings_by_line();
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0], "TCH PROBE 416 DATUM CIRCLE CENTER ~");
    EXPECT_EQ(lines[3], "Q262, =,pad 5,+100.,;NOMINAL DIAMETER,~");
    EXPECT_EQ(lines[17], "Q333, =,pad 7,+0.,;DATUM");
    // Both messages carry the datum number from Q305, which is stored as text.
    EXPECT_EQ(records_starting("95"),
              (std::vector<std::string>{"9500 output_set_datum_updated|2", "9504 output_set_work_offset_updated|2"}));

    // The fixture is set up again so that the second block is read on its own. The 14 lines
    // checked below are one header and the 13 parameters of 418, with nothing left from 416.
    SetUp();
    const auto c418 = heidenhain::make_cycle_tch_probe_418(13, true);
    ASSERT_TRUE(c418->initialise(controller_, {}, 0));
    c418->validation.active = false;
    EXPECT_TRUE(c418->on_output_after_coordinates(writer_, false, false));
    const std::vector<std::string> iso_lines = strings_by_line();
    ASSERT_EQ(iso_lines.size(), 14u);
    EXPECT_EQ(iso_lines[0], "G418 DATUM FROM 4 HOLES ~");
    EXPECT_EQ(iso_lines[5], "Q316, =,pad 7,+0.,;3RD CENTER 1ST AXIS,~");
    // The list of 13 stops at Q332, the third entry of the datum output part, so this is the last
    // line and has no trailing tilde.
    EXPECT_EQ(iso_lines[13], "Q332, =,pad 7,+0.,;DATUM");
}

}  // namespace heidenhain_datum_holes_pattern_test
