/*
 * Checks the two Siemens corner cycles, with three and with four measuring points, from their
 * parameter lists to the CYCLE961 calls they write. A synthetic corner is picked, which fills the
 * corner number, the spacings and the heights; tests then change parameters and compare the
 * geometry, the toolpath or the output. Control version v4_7 gives a call with positional
 * arguments, v2_7 one with named variables set before it. Expected numbers come from the
 * measurement path 5 and the probe's corner radius 3, which together make the 8 seen in many
 * positions.
 */
#include "tests/probing/siemens/siemens_cycle_fixture.h"

#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/cnc_definition/siemens/cycles/measure_corner.h"
#include "probing/cnc_definition/siemens/cycles/measure_corner_4_points.h"
#include "probing/geometry/corner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace siemens_corner_test {

using namespace siemens_test;
using right_corner = siemens::cycles::measure_corner;
using four_corner = siemens::cycles::measure_corner_4_points;
using utility::variant;

// Builds corners from signed edge ends, so the signs alone decide which of the four corners the
// cycle sees, while the spacings stay positive.
class SiemensCorner : public SiemensCycle {
protected:
    // The corner (0, 0, -5); the X edge from x = ex1 to ex2, the Y edge from y = ey1 to ey2.
    static std::shared_ptr<probing::geometry::corner> corner_geometry(double ex1, double ex2, double ey1, double ey2)
    {
        // The first point of each edge is the one nearer the corner in the data used here, and the
        // spacings are later checked against that order.
        auto g = std::make_shared<probing::geometry::corner>();
        g->intersection.set_actual({0.0, 0.0, -5.0});
        g->line_1.point_1.set_actual({ex1, 0.0, -5.0});
        g->line_1.point_2.set_actual({ex2, 0.0, -5.0});
        g->line_2.point_1.set_actual({0.0, ey1, -5.0});
        g->line_2.point_2.set_actual({0.0, ey2, -5.0});
        return g;
    }

    // Picked on the lower-left corner with the edges 10 to 40 and 5 to 30 away, measurement path 5,
    // clearance 20 and work offset 1 where it has one.
    template <class Cycle>
    std::shared_ptr<Cycle> picked(const std::wstring& version, const std::wstring& key)
    {
        auto c = SiemensCycle::cycle<Cycle>(version, key);
        if (!c)
            return nullptr;
        c->set_geometry(corner_geometry(10.0, 40.0, 5.0, 30.0));
        // Announces a new geometry, which picks the corner number and moves the heights. The
        // values below have to come after it: a clearance of 20 set earlier would be shifted by
        // the pick.
        c->on_geometry_updated(true);
        c->meas_path->set_value(5.0);
        c->clearance_height->set_value(20.0);
        // Inspection variants have no such parameter and the pointer is then null, so the test for
        // it lets one helper serve both categories.
        if (c->work_offset)
            c->work_offset->set_value(1);
        return c;
    }
};

// The keys are compared in order as well as by presence. The four-point cycle adds three keys
// after the shared head, and the datum category adds four before the last two.
TEST_F(SiemensCorner, TheListsOfBothCornersByCategory)
{
    const std::vector<std::wstring> datum_tail = {L"work_offset", L"correction_type", L"x_axis_setpoint",
                                                  L"y_axis_setpoint"};
    const std::vector<std::wstring> head = {L"x_axis_corner", L"y_axis_corner", L"x_axis_spacing_p1",
                                            L"x_axis_spacing_p2", L"y_axis_spacing_p3"};
    const std::vector<std::wstring> middle = {L"corner",           L"meas_height",     L"meas_path",
                                              L"clearance_height", L"protection_zone", L"safe_area"};
    const auto list = [&](bool four, bool datum) {
        std::vector<std::wstring> all = head;
        if (four)
            all.insert(all.end(), {L"y_axis_spacing_p4", L"edge_angle", L"opening_angle"});
        all.insert(all.end(), middle.begin(), middle.end());
        if (datum)
            all.insert(all.end(), datum_tail.begin(), datum_tail.end());
        all.insert(all.end(), {L"probe_number", L"number_of_measurements_at_location"});
        return all;
    };
    const auto r_datum = cycle<right_corner>(L"v4_7", L"siemens_961_corner_outside_datum");
    const auto r_inspection = cycle<right_corner>(L"v4_7", L"siemens_961_corner_inside_inspection");
    const auto f_datum = cycle<four_corner>(L"v4_7", L"siemens_961_corner_4_points_inside_datum");
    const auto f_inspection = cycle<four_corner>(L"v4_7", L"siemens_961_corner_4_points_outside_inspection");
    EXPECT_EQ(keys(*r_datum), list(false, true));
    EXPECT_EQ(keys(*r_inspection), list(false, false));
    EXPECT_EQ(keys(*f_datum), list(true, true));
    EXPECT_EQ(keys(*f_inspection), list(true, false));
    // 5 head, 6 middle, 4 datum and 2 closing keys make 17; the four-point inspection has 5 + 3 +
    // 6 + 2 = 16.
    EXPECT_EQ(r_datum->parameters.size(), 17u);
    EXPECT_EQ(f_inspection->parameters.size(), 16u);
    EXPECT_TRUE(r_inspection->validation_shown);
    EXPECT_FALSE(r_datum->validation_shown);
    EXPECT_EQ(r_datum->corner->help_image, L"generic_corner_outside_corners_image");
    EXPECT_EQ(f_datum->corner->help_image, L"generic_corner_inside_corners_image");
    EXPECT_EQ(r_datum->measurement_results.size(), 10u);
    EXPECT_EQ(r_datum->measurement_results[2]->key, L"angle_actual");
    // The opening angle stops short of 180.
    f_datum->opening_angle->set_value(180.0);
    // The upper limit is exclusive: 180 is not taken and the value reads 0, not the nearest
    // permitted angle, while 179.999 goes through unchanged.
    EXPECT_EQ(f_datum->opening_angle->value, variant(0.0));
    f_datum->opening_angle->set_value(179.999);
    EXPECT_EQ(f_datum->opening_angle->value, variant(179.999));
}

// The corner number follows the signs of the X and Y edges counterclockwise: (+, +) is 1, (-, +)
// is 2, (-, -) is 3 and (+, -) is 4. A later regeneration must not undo a number the user chose.
TEST_F(SiemensCorner, ANewGeometryChoosesTheCornerAndARegenerationKeepsIt)
{
    const struct {
        double ex1, ex2, ey1, ey2;
        int corner;
    } rows[] = {{10, 40, 5, 30, 1}, {-10, -40, 5, 30, 2}, {-10, -40, -5, -30, 3}, {10, 40, -5, -30, 4}};
    for (const auto& row : rows) {
        const auto c = cycle<right_corner>(L"v4_7", L"siemens_961_corner_outside_datum");
        // Fixes the height the pick starts from: going from 0 to -5 takes the clearance from 50
        // down to 45, so the distance between the two is kept.
        c->meas_height->set_value(0.0);
        c->clearance_height->set_value(50.0);
        c->set_geometry(corner_geometry(row.ex1, row.ex2, row.ey1, row.ey2));
        c->on_geometry_updated(true);
        EXPECT_EQ(c->corner->value, variant(row.corner)) << row.corner;
        // Spacings are distances without sign, so the four rows expect the same numbers. P1 is the
        // far point of the X edge and P2 the near one; the single Y point P3 takes the far end.
        EXPECT_EQ(c->x_axis_spacing_p1->value, variant(40.0));
        EXPECT_EQ(c->x_axis_spacing_p2->value, variant(10.0));
        EXPECT_EQ(c->y_axis_spacing_p3->value, variant(30.0));
        EXPECT_EQ(c->meas_height->value, variant(-5.0));
        EXPECT_EQ(c->clearance_height->value, variant(45.0));
    }
    const auto c = cycle<right_corner>(L"v4_7", L"siemens_961_corner_outside_datum");
    c->set_geometry(corner_geometry(10, 40, 5, 30));
    // The edges would give corner 1, so 3 can only remain if the update with false leaves the
    // number alone. The spacings are still read from the geometry.
    c->corner->set_value(3);
    c->on_geometry_updated(false);
    EXPECT_EQ(c->corner->value, variant(3));
    EXPECT_EQ(c->x_axis_spacing_p1->value, variant(40.0));
}

// Goes from the parameters back to the geometry: the sign comes from the corner number and the
// length from the spacing, so corner 2 with P1 at 30 puts the X edge's end at -30.
TEST_F(SiemensCorner, TheLineEndsFollowTheSpacingsBySign)
{
    const auto c = picked<right_corner>(L"v4_7", L"siemens_961_corner_outside_datum");
    const auto g = probing::geometry::as_corner(c->geometry());
    c->corner->set_value(2);
    c->x_axis_spacing_p1->set_value(30.0);
    c->on_parameter_input(10, L"x_axis_spacing_p1");
    EXPECT_DOUBLE_EQ(g->x_edge().end_x(), -30.0);
    // The full update also places the near end, 10 from P2 and negative for corner 2. The Y edge
    // keeps its positive side.
    c->on_parameters_updated();
    EXPECT_DOUBLE_EQ(g->x_edge().start_x(), -10.0);
    EXPECT_DOUBLE_EQ(g->y_edge().end_y(), 30.0);

    const auto f = picked<four_corner>(L"v4_7", L"siemens_961_corner_4_points_outside_datum");
    const auto h = probing::geometry::as_corner(f->geometry());
    // With four points P3 is the near point of the Y edge and P4 the far one, whereas the
    // three-point cycle uses P3 for the far end.
    EXPECT_EQ(f->y_axis_spacing_p3->value, variant(5.0));
    EXPECT_EQ(f->y_axis_spacing_p4->value, variant(30.0));
    f->y_axis_spacing_p3->set_value(8.0);
    f->on_parameter_input(13, L"y_axis_spacing_p3");
    // An input moves just the end that belongs to it: P3 shifts the start to 8 and leaves the end
    // at 30.
    EXPECT_DOUBLE_EQ(h->y_edge().start_y(), 8.0);
    EXPECT_DOUBLE_EQ(h->y_edge().end_y(), 30.0);
    f->y_axis_spacing_p4->set_value(25.0);
    f->on_parameter_input(14, L"y_axis_spacing_p4");
    EXPECT_DOUBLE_EQ(h->y_edge().end_y(), 25.0);
    f->edge_angle->set_value(30.0);
    f->on_parameter_input(60, L"edge_angle");
    // The edge angle does not turn the drawn line; the end stays where P4 put it.
    EXPECT_DOUBLE_EQ(h->y_edge().end_y(), 25.0);
}

// Compares the moves with a direct call of the corner primitive. The edge directions come from the
// corner number, 0 and 90 degrees for corner 1 and 180 and -90 for corner 3. The distance 8 is the
// path 5 plus the radius 3, and the height 23 is the clearance 20 plus the same radius.
TEST_F(SiemensCorner, TheToolpathStaysDownByTheRuleOfEachCorner)
{
    const auto c = picked<right_corner>(L"v4_7", L"siemens_961_corner_outside_datum");
    c->protection_zone->set_value(1);
    toolpath path = heidenhain_test::expected_moves([](toolpath&) { return true; });
    // A new empty section makes back() hold the moves of this cycle and nothing from before.
    path.sections.emplace_back();
    ASSERT_TRUE(c->on_generate_toolpath(path));
    heidenhain_test::expect_same_moves(
        path.sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
            return t.measure_corner({0, 0, -5}, 0, 90, {40, 10}, {30}, 8, 23, false, true, true);
        }));
    const auto f = picked<four_corner>(L"v4_7", L"siemens_961_corner_4_points_inside_datum");
    f->corner->set_value(3);
    toolpath four = heidenhain_test::expected_moves([](toolpath&) { return true; });
    four.sections.emplace_back();
    ASSERT_TRUE(f->on_generate_toolpath(four));
    heidenhain_test::expect_same_moves(
        four.sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
            return t.measure_corner({0, 0, -5}, 180, -90, {40, 10}, {5, 30}, 8, 23, true, false, true);
        }));
    // The clearance now equals the measuring height, which leaves no room to travel above the
    // part, so generation must fail.
    f->clearance_height->set_value(-5.0);
    EXPECT_FALSE(f->on_generate_toolpath(four));
}

// Outside corners add the measurement path to the spacings and inside corners subtract it: 40, 10
// and 30 become 45, 15 and 35 outside, but 35, 5 and 25 inside. The start lies 8 from the corner
// on both axes, negative for outside and positive for inside.
TEST_F(SiemensCorner, ThePositionalCallsOfBothCorners)
{
    const auto outside = picked<right_corner>(L"v4_7", L"siemens_961_corner_outside_datum");
    EXPECT_EQ(output_of(*outside),
              (strings{"N G0 X-8.000 Y-8.000 Z20.000", "#9500 1", "#9504 1", "#9502",
                       "N CYCLE961(10106,1,1,45.0,15.0,35.0,,-8.0,-8.0,,,0.,0.,0.,90.0,-28.0,5.0,0.0001,2,,,)",
                       "N G0 Z20.000"}));
    rewind();
    // Here the probe goes down before the call, to -5 - 3 = -8, and the depth argument stays
    // empty. The outside three-point call above stays at Z20 and passes the depth instead, -8 - 20
    // = -28.
    const auto inside = picked<right_corner>(L"v4_7", L"siemens_961_corner_inside_inspection");
    EXPECT_EQ(output_of(*inside),
              (strings{"N G0 X8.000 Y8.000 Z20.000", "N G0 Z-8.000",
                       "N CYCLE961(10005,,1,35.0,5.0,25.0,,8.0,8.0,,,,,0.,90.0,,5.0,0.0001,2,,,)", "N G0 Z20.000"}));
    rewind();
    const auto four = picked<four_corner>(L"v4_7", L"siemens_961_corner_4_points_outside_datum");
    EXPECT_EQ(output_of(*four),
              (strings{"N G0 X-8.000 Y-8.000 Z20.000", "N G0 Z-8.000", "#9500 1", "#9504 1", "#9502",
                       "N CYCLE961(10118,1,1,45.0,15.0,10.0,35.0,-8.0,-8.0,,,0.,0.,0.,0.,,5.0,0.0001,2,,,)",
                       "N G0 Z20.000"}));
    rewind();
    // With the protection zone the probe stays at the clearance, so the call has to carry the
    // depth -28, and its first argument changes from 10118 to 11118.
    four->protection_zone->set_value(1);
    const strings protected_four = output_of(*four);
    EXPECT_EQ(protected_four[0], "N G0 X-8.000 Y-8.000 Z20.000");
    EXPECT_EQ(protected_four[4],
              "N CYCLE961(11118,1,1,45.0,15.0,10.0,35.0,-8.0,-8.0,,,0.,0.,0.,0.,-28.0,5.0,0.0001,2,,,)");
}

TEST_F(SiemensCorner, TheNamedCallsOfBothCorners)
{
    const auto outside = picked<right_corner>(L"v2_7", L"siemens_961_corner_outside_datum");
    // Overrides the fixture's value before the output: 0 positions with a feed move, where 1 in
    // the test above gives a rapid one. The value 3 further down writes no positioning line.
    settings().post.pre_position = 0;
    EXPECT_EQ(output_of(*outside),
              (strings{"N G1 X-8.000 Y-8.000 Z20.000 F2000.0", "#9500 1", "#9504 1", "#9502", "N _CHBIT[21]=0",
                       "N _PRNUM=1 _VMS=0 _NMSP=2",
                       "N _MVAR=106 _FA=5.0 _KNUM=1 _STA1=10.0 _INCA=110.0 _TSA=0.0001 _ID=-28.0 _SETV[0]=45.0 "
                       "_SETV[1]=35.0 _SETV[2]=0. _SETV[3]=0. _SETV[4]=3.0",
                       "N CYCLE961", "N G0 Z20.000"}));
    rewind();
    settings().post.pre_position = 3;
    const auto four = picked<four_corner>(L"v2_7", L"siemens_961_corner_4_points_outside_inspection");
    // Corner 3 makes the spacings negative, -(40 + 5) = -45 for P1, and puts the start on the
    // positive side at 8. Its base direction of 180 degrees plus the edge angle 30 gives
    // _STA1=210.0, and the opening angle is passed as it is.
    four->corner->set_value(3);
    four->edge_angle->set_value(30.0);
    four->opening_angle->set_value(60.0);
    EXPECT_EQ(output_of(*four), (strings{"N _PRNUM=1 _VMS=0 _NMSP=2",
                                         "N _MVAR=118 _FA=5.0 _KNUM=0 _STA1=210.0 _INCA=60.0 _TSA=0.0001 _ID=0. "
                                         "_SETV[0]=-45.0 _SETV[1]=-15.0 _SETV[2]=-10.0 _SETV[3]=-35.0 _SETV[4]=8.0 "
                                         "_SETV[5]=8.0 _SETV[6]=0. _SETV[7]=0.",
                                         "N CYCLE961", "N G0 Z20.000"}));
}

// The offset is added to positions only: the height goes from -5 to -2 and the clearance from 20
// to 23, while the spacing stays 40 because it is a distance from the corner.
TEST_F(SiemensCorner, RotationShiftAndResultLines)
{
    const auto c = picked<right_corner>(L"v4_7", L"siemens_961_corner_outside_inspection");
    c->tool_plane_offset = {1.0, 2.0, 3.0};
    c->on_prepare_output();
    EXPECT_EQ(c->x_axis_corner->value, variant(1.0));
    EXPECT_EQ(c->y_axis_corner->value, variant(2.0));
    EXPECT_EQ(c->meas_height->value, variant(-2.0));
    EXPECT_EQ(c->clearance_height->value, variant(23.0));
    EXPECT_EQ(c->x_axis_spacing_p1->value, variant(40.0));

    // Set after the plane was prepared, so this part looks at the rotation block alone. The
    // contour cycle maps its points instead and writes no such block.
    c->tool_plane_rotation = 90.0;
    c->find_measurement_result(L"corner_x_actual")->enabled = true;
    c->find_measurement_result(L"corner_x_actual")->value = L"R10";
    const strings out = output_of(*c);
    EXPECT_EQ(out.front(), "N ROT RPL=90.000");
    // The rotation is taken back before the result lines, so the transfer to R10 stands outside
    // the turned frame as the last line.
    EXPECT_EQ(out[out.size() - 2], "N ROT RPL=0.000");
    EXPECT_EQ(out.back(), "N R10 = _OVR[5] ; Actual: Corner X-Axis");
    // This result was not enabled and writes no line, yet its source variable has been filled in.
    EXPECT_EQ(c->find_measurement_result(L"mcs_angle_actual")->output, L"_OVR[20]");
}

}  // namespace siemens_corner_test
