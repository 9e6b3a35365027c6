/*
 * Follows the Heidenhain cycles 400, 403 and 404 from a picked line to the written block. A pick
 * fills the edge parameters of 400 and 403, and parameter changes flow back into the line as
 * relative values, leaving the picked coordinates alone. From the same parameters the cycles
 * generate two touches, and before output they shift positions and heights by the tool plane
 * offset. The output tests compare the block text and the datum and rotary axis records that go
 * with it.
 */
#include "tests/probing/heidenhain/output_fixture.h"
#include "tests/probing/heidenhain/touch_moves.h"

#include "app/settings.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_400.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_403.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_404.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/geometry/line.h"

namespace heidenhain_basic_rotation_test {

using probing::cnc_definition::heidenhain;
using probing::geometry::line;
using utility::variant;

// Sets the actual coordinates, so a test can tell the picked values from what parameter changes
// later add on top of them.
std::shared_ptr<line> picked_line(utility::vector_3d first, utility::vector_3d second)
{
    auto picked = std::make_shared<line>();
    picked->point_1.set_actual(first);
    picked->point_2.set_actual(second);
    return picked;
}

// Returns the concrete cycle type, because the tests reach into its edge group. The parameters
// behind that group have to be built before a value can be set through it.
template <class Cycle>
std::shared_ptr<Cycle> built(std::shared_ptr<Cycle> cycle)
{
    cycle->build_parameters({}, {}, 0);
    return cycle;
}

double value(const probing::cycle::parameter_ptr& p) { return p->value.to_double(); }

TEST(HeidenhainBasicRotation, FirstPickChoosesTheAxisAndFlipsARepeatedPickDoesNot)
{
    // The line's main direction decides the measuring axis: a line along Y is measured in X (1),
    // one along X is measured in Y (2). A fresh pick is also turned so that point 1 has the lower
    // coordinate along the line. In the first row Y falls from 50 to 20, so the line is flipped
    // and 20 becomes point 1.
    const struct {
        utility::vector_3d first, second;
        int axis;
        bool flipped;
        double x1, y1, x2, y2;
    } rows[] = {
        {{10, 50, -5}, {10, 20, -5}, 1, true, 10, 20, 10, 50},
        {{10, 20, -5}, {10, 50, -5}, 1, false, 10, 20, 10, 50},
        {{40, 0, -5}, {10, 0, -5}, 2, true, 10, 0, 40, 0},
        {{0, 0, -5}, {-5, 5, -5}, 2, true, -5, 5, 0, 0},  // |dx| = |dy| counts as along X
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.x1 * 1000 + row.y1);
        const auto cycle = built(heidenhain::make_cycle_tch_probe_400(12, false));
        const auto& e = cycle->edge;
        // The heights start out 50 apart. The pick at Z -5 sets the measuring height and moves the
        // clearance height by the same amount, 50 - 5 = 45, so the gap is kept.
        e.measuring_height->set_value(0.0);
        e.clearance_height->set_value(50.0);
        const auto picked = picked_line(row.first, row.second);
        cycle->geometry_ = picked;
        // The argument is true for a new pick. It lets the cycle choose the axis and flip the
        // line; the call with false below does neither.
        cycle->on_geometry_updated(true);
        EXPECT_EQ(e.measuring_axis->value, variant(row.axis));
        EXPECT_EQ(picked->flipped, row.flipped);
        EXPECT_EQ(value(e.point_1_x), row.x1);
        EXPECT_EQ(value(e.point_1_y), row.y1);
        EXPECT_EQ(value(e.point_2_x), row.x2);
        EXPECT_EQ(value(e.point_2_y), row.y2);
        EXPECT_EQ(value(e.measuring_height), -5.0);
        EXPECT_EQ(value(e.clearance_height), 45.0);
    }

    const auto cycle = built(heidenhain::make_cycle_tch_probe_400(12, false));
    const auto picked = picked_line({10, 20, -5}, {10, 50, -5});
    cycle->geometry_ = picked;
    // Axis 2 contradicts the line, which runs along Y, so a cycle that chose again would put back
    // 1.
    cycle->edge.measuring_axis->set_value(2);
    picked->point_1.set_actual({10, 60, -5});  // now the end lies below the start
    // The coordinates still follow the changed line, 60 and 50, but in the order they have:
    // flipping here would swap the user's two points on a plain regeneration.
    cycle->on_geometry_updated(false);
    EXPECT_EQ(cycle->edge.measuring_axis->value, variant(2));
    EXPECT_FALSE(picked->flipped);
    EXPECT_EQ(value(cycle->edge.point_1_y), 60.0);
    EXPECT_EQ(value(cycle->edge.point_2_y), 50.0);
}

TEST(HeidenhainBasicRotation, Cycle403LowersTheLineToItsLowerEnd)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_403(15, false));
    const auto& e = cycle->edge;
    e.measuring_height->set_value(0.0);
    e.clearance_height->set_value(20.0);
    // The ends differ in height, and Y falls from 50 to 10. Cycle 403 keeps the pick order even
    // for a new pick, where 400 would flip the line.
    const auto picked = picked_line({0, 50, -2}, {5, 10, -8});
    cycle->geometry_ = picked;
    cycle->on_geometry_updated(true);
    EXPECT_FALSE(picked->flipped);
    EXPECT_EQ(value(e.point_1_y), 50.0);
    EXPECT_EQ(value(e.point_2_y), 10.0);
    // The measuring height is the lower of -2 and -8, and the clearance height follows it down: 20
    // - 8 = 12.
    EXPECT_EQ(value(e.measuring_height), -8.0);
    EXPECT_EQ(value(e.clearance_height), 12.0);
    // A middle at -8 rather than the average -5 shows that the higher end was brought down to the
    // lower one.
    EXPECT_DOUBLE_EQ(picked->mid_z(), -8.0);
    EXPECT_EQ(picked->point_1.actual_z(), -2.0);  // only the relative parts move
    // The line covers 40 in Y and 5 in X, so it counts as running along Y and is measured in X.
    EXPECT_EQ(e.measuring_axis->value, variant(1));

    // Axis 3 is never the result of a pick in these tests; it is a user's choice and has to
    // survive the regeneration.
    e.measuring_axis->set_value(3);
    cycle->on_geometry_updated(false);
    EXPECT_EQ(e.measuring_axis->value, variant(3));
}

TEST(HeidenhainBasicRotation, TheLineFollowsUpdatesAndInputsByRole)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_400(11, false));
    const auto& e = cycle->edge;
    const auto picked = picked_line({0, 0, 0}, {0, 30, 0});
    cycle->geometry_ = picked;
    // The values are set before the cycle is told about them, so the line still lies where it was
    // picked. Each input call can then be seen to carry over the value its id stands for.
    e.point_1_x->set_value(1.0);
    e.point_1_y->set_value(2.0);
    e.point_2_x->set_value(3.0);
    e.point_2_y->set_value(4.0);
    e.measuring_height->set_value(-6.0);
    // Q301 has no counterpart on the line, so its input must not push the waiting coordinates
    // either.
    cycle->on_parameter_input(301, L"");
    EXPECT_EQ(picked->start_x(), 0.0);
    const struct {
        int id;
        std::function<double()> read;
        double expected;
    } rows[] = {
        {263, [&] { return picked->start_x(); }, 1.0}, {264, [&] { return picked->start_y(); }, 2.0},
        {265, [&] { return picked->end_x(); }, 3.0},   {266, [&] { return picked->end_y(); }, 4.0},
        {261, [&] { return picked->mid_z(); }, -6.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        cycle->on_parameter_input(row.id, L"");
        EXPECT_DOUBLE_EQ(row.read(), row.expected);
    }
    // The end now reads 4, yet the picked Y is still 30: the difference is held in the relative
    // part.
    EXPECT_EQ(picked->point_2.actual_y(), 30.0);

    const auto other = built(heidenhain::make_cycle_tch_probe_403(11, false));
    const auto second = picked_line({0, 0, 0}, {0, 30, 0});
    other->geometry_ = second;
    other->edge.point_2_y->set_value(25.0);
    other->edge.measuring_height->set_value(-1.0);
    // The general update needs no id and carries the end point and the height over in one call.
    other->on_parameters_updated();
    EXPECT_DOUBLE_EQ(second->end_y(), 25.0);
    EXPECT_DOUBLE_EQ(second->mid_z(), -1.0);
}

class HeidenhainEdgeTouches : public toolpath_testing::ToolpathFixture {};

TEST_F(HeidenhainEdgeTouches, TwoTouchesAlongTheMeasuringAxis)
{
    using namespace toolpath_testing;
    // The probe stops 2 short of the edge, which is the set-up clearance 1 plus the corner radius
    // 1. With direction -1 it comes from the positive side, so it starts at X 10 + 2 = 12 and
    // moves towards 10.
    const auto cycle = built(heidenhain::make_cycle_tch_probe_400(12, false));
    const auto& e = cycle->edge;
    e.point_1_x->set_value(10.0);
    e.point_1_y->set_value(0.0);
    e.point_2_x->set_value(10.0);
    e.point_2_y->set_value(20.0);
    e.measuring_axis->set_value(1);
    e.direction->set_value(-1);
    e.measuring_height->set_value(-5.0);
    e.setup_clearance->set_value(1.0);
    e.clearance_height->set_value(50.0);
    // With the rise on, the path goes back up to 50 between the two touches; with it off, further
    // down, it crosses from Y 0 to Y 20 at the measuring height.
    e.rise_between->set_value(1);
    cycle->operation_tool.corner_radius = 1.0;
    ASSERT_TRUE(cycle->on_generate_toolpath(path));
    expect_moves(moves(), {R(12, 0, 50), R(12, 0, 50), F(12, 0, -5), T(10, 0, -5, -1, 0, 0), F(12, 0, -5),
                           R(12, 0, 50), R(12, 20, 50), F(12, 20, -5), T(10, 20, -5, -1, 0, 0), F(12, 20, -5),
                           R(12, 20, 50)});

    // The first path is removed so that the second can be compared on its own.
    path.sections.back().entities.clear();
    e.rise_between->set_value(0);
    ASSERT_TRUE(cycle->on_generate_toolpath(path));
    expect_moves(moves(), {R(12, 0, 50), F(12, 0, -5), T(10, 0, -5, -1, 0, 0), F(12, 0, -5), F(12, 20, -5),
                           T(10, 20, -5, -1, 0, 0), F(12, 20, -5), R(12, 20, 50)});

    path.sections.back().entities.clear();
    // A clearance height equal to the measuring height leaves no room to approach. The cycle must
    // refuse before it adds a move, so the section stays empty.
    e.clearance_height->set_value(-5.0);
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(moves().entities.empty());
}

// Q272 picks the axis (2 Y, 3 Z, else X) and Q267 the direction; the rest as in 400.
TEST_F(HeidenhainEdgeTouches, Cycle403TouchesAlongTheAxisOfQ272)
{
    // The last column is the zero-based index handed to the toolpath builder: Q272 values 1, 2 and
    // 3 become 0, 1 and 2.
    const struct {
        int axis_value, direction, axis;
    } rows[] = {{1, 1, 0}, {2, -1, 1}, {2, 1, 1}, {3, -1, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.axis_value * 10 + row.direction);
        const auto cycle = built(heidenhain::make_cycle_tch_probe_403(15, false));
        const auto& e = cycle->edge;
        e.point_1_x->set_value(5.0);
        e.point_1_y->set_value(-3.0);
        e.point_2_x->set_value(25.0);
        e.point_2_y->set_value(7.0);
        e.measuring_axis->set_value(row.axis_value);
        e.direction->set_value(row.direction);
        e.measuring_height->set_value(-2.0);
        e.setup_clearance->set_value(2.5);
        e.clearance_height->set_value(30.0);
        e.rise_between->set_value(0);
        // The approach distance expected below, 4.5, is the set-up clearance 2.5 plus half of this
        // diameter.
        cycle->operation_tool.diameter = 4.0;
        path.sections.back().entities.clear();
        ASSERT_TRUE(cycle->on_generate_toolpath(path));

        heidenhain_test::expect_same_moves(moves(), heidenhain_test::expected_moves([&](toolpath& expected) {
            return expected.measure_edge({5, -3, -2}, {25, 7, -2}, row.axis, row.direction == 1, 4.5, 30, true,
                                         false, false);
        }));
    }
}

TEST(HeidenhainBasicRotation, TheShiftMovesOnlyTheSixValues)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_403(15, false));
    // Filling the numeric parameters with the same 1.0 makes a shift readable from the result. The
    // ids left out keep what the build gave them and still take part in the comparison.
    for (const auto& p : cycle->parameters)
        if (p->id != 272 && p->id != 267 && p->id != 301 && p->id != 312 && p->id != 337 && p->id != 303 &&
            p->id != 305)
            p->set_value(1.0);
    std::vector<variant> before;
    for (const auto& p : cycle->parameters)
        before.push_back(p->value);
    // A zero offset must change nothing, which also shows that preparing the output has no other
    // effect on these values.
    EXPECT_TRUE(cycle->on_prepare_output());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(cycle->parameters[i]->value, before[i]);

    cycle->tool_plane_offset = {1, 2, 3};
    EXPECT_TRUE(cycle->on_prepare_output());
    // X positions become 1 + 1 = 2, Y positions 1 + 2 = 3 and the two heights 1 + 3 = 4. Q320 also
    // holds 1 but is a distance, so it stays.
    std::map<int, double> expected = {{263, 2}, {265, 2}, {264, 3}, {266, 3}, {261, 4}, {260, 4}};
    for (std::size_t i = 0; i < before.size(); ++i) {
        const auto& p = cycle->parameters[i];
        SCOPED_TRACE(p->id);
        if (expected.count(p->id))
            EXPECT_EQ(p->value.to_double(), expected[p->id]);
        else
            EXPECT_EQ(p->value, before[i]);
    }
}

class HeidenhainBasicRotationOutput : public heidenhain_test::output_fixture {};

TEST_F(HeidenhainBasicRotationOutput, BlocksOf400403And404)
{
    // The settings are declared ahead of the scope built on them, so they outlive it.
    ProbingAppSettings settings;
    const probing::cnc_definition::settings_scope scope(settings);
    const auto c400 = heidenhain::make_cycle_tch_probe_400(12, false);
    ASSERT_TRUE(c400->initialise(controller_, {}, 0));
    c400->validation.active = false;
    // These go to the first four parameters by position, Q263 to Q266, in the order in which the
    // block prints them.
    const double values[] = {10, 20, 10, 50};
    for (int i = 0; i < 4; ++i)
        c400->parameters[i]->set_value(values[i]);
    c400->edge.measuring_height->set_value(-5.0);
    c400->edge.setup_clearance->set_value(2.0);
    c400->edge.clearance_height->set_value(50.0);
    // Q305 is given as text, so it is printed as a bare 3 without sign or decimal point. The same
    // number then turns up in the datum and work offset records.
    c400->parameters[11]->set_value(std::wstring(L"3"));
    EXPECT_TRUE(c400->on_output_after_coordinates(writer_, false, false));
    EXPECT_EQ(strings_by_line(), (std::vector<std::string>{
                                     "TCH PROBE 400 BASIC ROTATION ~",
                                     "Q263, =,pad 6,+10.,;1ST POINT 1ST AXIS,~",
                                     "Q264, =,pad 6,+20.,;1ST POINT 2ND AXIS,~",
                                     "Q265, =,pad 6,+10.,;2ND POINT 1ST AXIS,~",
                                     "Q266, =,pad 6,+50.,;2ND POINT 2ND AXIS,~",
                                     "Q272, =,pad 7,+1.,;MEASURING AXIS,~",
                                     "Q267, =,pad 7,-1.,;TRAVERSE DIRECTION,~",
                                     "Q261, =,pad 7,-5.,;MEASURING HEIGHT,~",
                                     "Q320, =,pad 7,+2.,;SET-UP CLEARANCE,~",
                                     "Q260, =,pad 6,+50.,;CLEARANCE HEIGHT,~",
                                     "Q301, =,pad 7,+1.,;MOVE TO CLEARANCE,~",
                                     "Q307, =,pad 7,+0.,;PRESET BASIC ROTATION,~",
                                     "Q305, =,pad 9,3,;NO IN TABLE",
                                 }));
    EXPECT_EQ(records_starting("95"),
              (std::vector<std::string>{"9502 output_set_rotary_axis_updated|", "9500 output_set_datum_updated|3",
                                        "9504 output_set_work_offset_updated|3"}));
    const std::vector<std::string> all = records();
    // There is one padding record for each of the twelve Q lines; the title line has none.
    EXPECT_EQ(std::count(all.begin(), all.end(), "9205 output_seqno_padding|"), 12);

    // The fixture is set up again so that the lists checked next hold the output of one cycle.
    SetUp();
    // Eleven parameters end the list at Q312, and the ISO form swaps the TCH PROBE title for G403.
    // This shorter list leaves no datum or rotary axis record behind.
    const auto c403 = heidenhain::make_cycle_tch_probe_403(11, true);
    ASSERT_TRUE(c403->initialise(controller_, {}, 0));
    c403->validation.active = false;
    EXPECT_TRUE(c403->on_output_after_coordinates(writer_, false, false));
    const std::vector<std::string> lines = strings_by_line();
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines.front(), "G403 ROT IN C-AXIS ~");
    EXPECT_EQ(lines.back().substr(0, 5), "Q312,");
    EXPECT_TRUE(records_starting("95").empty());

    SetUp();
    const auto c404 = heidenhain::make_cycle_tch_probe_404(1, false);
    ASSERT_TRUE(c404->initialise(controller_, {}, 0));
    c404->validation.active = false;
    // Cycle 404 measures nothing: it has no plane and prints just the preset rotation. It still
    // reports datum 0, but without the rotary axis record that 400 writes.
    EXPECT_FALSE(c404->uses_plane);
    EXPECT_TRUE(c404->on_output_after_coordinates(writer_, false, false));
    EXPECT_EQ(strings_by_line(), (std::vector<std::string>{"TCH PROBE 404 BASIC ROTATION ~",
                                                           "Q307, =,pad 7,+0.,;PRESET BASIC ROTATION"}));
    EXPECT_EQ(records_starting("95"),
              (std::vector<std::string>{"9500 output_set_datum_updated|0", "9504 output_set_work_offset_updated|0"}));
}

}  // namespace heidenhain_basic_rotation_test
