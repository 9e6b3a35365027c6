#include "tests/probing/makino/makino_fixture.h"

#include "probing/cnc_definition/makino/measure_4th_axis.h"
#include "probing/cnc_definition/makino/measure_angle.h"
#include "probing/geometry/line.h"

#include <win32_standin.h>

namespace makino_angle_test {

using namespace makino_test;
using angle_cycle = makino::cycles::measure_angle;
using fourth_axis = makino::cycles::measure_4th_axis;

probing::geometry::point at(double x, double y, double z)
{
    probing::geometry::point p;
    p.set_actual({x, y, z});
    return p;
}

std::shared_ptr<probing::geometry::line> picked_line(utility::vector_3d a, utility::vector_3d b)
{
    return std::make_shared<probing::geometry::line>(at(a.x(), a.y(), a.z()), at(b.x(), b.y(), b.z()));
}

class MakinoAngle : public fixture {
protected:
    template <class Cycle>
    std::shared_ptr<Cycle> on_line(const std::wstring& key, utility::vector_3d a = {90, 60, -5},
                                   utility::vector_3d b = {10, 60, -5})
    {
        auto c = cycle<Cycle>(key);
        c->set_geometry(picked_line(a, b));
        c->on_geometry_updated(true);
        set(c->safety_distance, 2.0);
        set(c->clearance_height, 20.0);
        return c;
    }
};

TEST_F(MakinoAngle, ParametersOfTheAngleAndTheTwoFourthAxisSets)
{
    const auto alignment = cycle<angle_cycle>(L"makino_angle_alignment");
    EXPECT_EQ(keys_and_help(*alignment),
              (std::vector<std::wstring>{
                  L"x_axis_1st|generic_line_x1_image|generic_point_x1_text",
                  L"y_axis_1st|generic_line_y1_image|generic_point_y1_text",
                  L"x_axis_2nd|generic_line_x2_image|generic_point_x2_text",
                  L"y_axis_2nd|generic_line_y2_image|generic_point_y2_text",
                  L"meas_axis_2d|generic_measuring_axis_xy_generic_image|generic_measuring_axis_xy_text",
                  L"meas_direction|generic_measuring_direction_generic_image|generic_measuring_direction_text",
                  L"meas_height|generic_measuring_height_generic_image|generic_measuring_height_text",
                  L"safety_distance|generic_safety_distance_generic_image|generic_safety_distance_text",
                  L"clearance_height|generic_clearance_height_generic_image|generic_clearance_height_text",
                  L"work_offset|generic_workoffset_generic_image|generic_workoffset_text"}));
    const auto inspection = cycle<angle_cycle>(L"makino_angle_inspection");
    EXPECT_EQ(inspection->parameters.size(), 9u);
    EXPECT_FALSE(inspection->work_offset);
    EXPECT_EQ(inspection->number, 30013);
    for (const auto& c : {alignment, inspection}) {
        EXPECT_EQ(c->strategy().second, L"edge_one_axis");
        EXPECT_EQ(result_ids(*c), (std::vector<int>{25}));
        EXPECT_EQ(c->picture_id(), 2011);
        EXPECT_EQ(c->help_text, L"generic_line_display_text");
    }
    const auto x = cycle<fourth_axis>(L"makino_4th_axis_x_alignment");
    EXPECT_EQ(keys_and_help(*x),
              (std::vector<std::wstring>{
                  L"y_axis|generic_line_y1_image|generic_point_y_text",
                  L"x_axis_1st|generic_line_x1_image|generic_point_x1_text",
                  L"x_axis_2nd|generic_line_x2_image|generic_point_x2_text",
                  L"meas_height|generic_measuring_height_generic_image|generic_measuring_height_text",
                  L"safety_distance|generic_safety_distance_generic_image|generic_safety_distance_text",
                  L"clearance_height|generic_clearance_height_generic_image|generic_clearance_height_text",
                  L"work_offset|generic_workoffset_generic_image|generic_workoffset_text"}));
    const auto y = cycle<fourth_axis>(L"makino_4th_axis_y_alignment");
    std::vector<std::wstring> keys;
    for (const auto& p : y->parameters)
        keys.push_back(p->key + L"|" + p->help_image + L"|" + p->help_text);
    EXPECT_EQ(keys[0], L"x_axis|generic_line_x1_image|generic_point_x_text");
    EXPECT_EQ(keys[1], L"y_axis_1st|generic_line_y1_image|generic_point_y1_text");
    EXPECT_EQ(keys[2], L"y_axis_2nd|generic_line_y2_image|generic_point_y2_text");
    EXPECT_EQ(x->picture_id(), 2009);
    EXPECT_EQ(y->picture_id(), 2010);
    EXPECT_EQ(y->display_name(), L"4th axis Y measurement");
}

TEST_F(MakinoAngle, ANewPickChoosesTheAxisAndFlipsARightToLeftLine)
{
    const struct {
        utility::vector_3d a, b;
        int axis;
        bool flipped;
    } cases[] = {{{90, 60, -5}, {10, 60, -5}, 2, true},
                 {{10, 60, -5}, {90, 60, -5}, 2, false},
                 {{10, 10, -5}, {12, 80, -5}, 1, false},
                 {{10, 80, -5}, {12, 10, -5}, 1, true},
                 {{0, 0, -5}, {10, 10, -5}, 2, false}};
    for (const auto& c : cases) {
        auto a = on_line<angle_cycle>(L"makino_angle_alignment", c.a, c.b);
        EXPECT_EQ(a->measuring_axis->value, variant(c.axis));
        const auto line = probing::geometry::as_line(a->geometry());
        EXPECT_EQ(line->flipped, c.flipped);
        EXPECT_EQ(a->x_1st->value.to_double(), line->start_x());
        EXPECT_LE(c.axis == 2 ? a->x_1st->value.to_double() : a->y_1st->value.to_double(),
                  c.axis == 2 ? a->x_2nd->value.to_double() : a->y_2nd->value.to_double());
        // A refresh changes neither.
        set(a->measuring_axis, c.axis == 1 ? 2 : 1);
        a->on_geometry_updated(false);
        EXPECT_NE(a->measuring_axis->value, variant(c.axis));
        EXPECT_EQ(line->flipped, c.flipped);
    }
    auto kept = cycle<angle_cycle>(L"makino_angle_alignment");
    set(kept->clearance_height, 15.0);
    kept->set_geometry(picked_line({10, 60, -5}, {90, 60, -7}));
    kept->on_geometry_updated(true);
    EXPECT_EQ(kept->measuring_height->value, variant(-7.0));
    EXPECT_EQ(kept->clearance_height->value, variant(8.0));
}

TEST_F(MakinoAngle, EditsMoveTheLinesEnds)
{
    auto a = on_line<angle_cycle>(L"makino_angle_alignment", {10, 60, -5}, {90, 60, -5});
    const auto line = probing::geometry::as_line(a->geometry());
    set(a->x_1st, 12.0);
    a->on_parameter_input(2, L"x_axis_1st");
    EXPECT_DOUBLE_EQ(line->start_x(), 12.0);
    set(a->y_2nd, 61.0);
    set(a->measuring_height, -6.0);
    a->on_parameters_updated();
    EXPECT_DOUBLE_EQ(line->end_y(), 61.0);
    EXPECT_DOUBLE_EQ(line->mid_z(), -6.0);
    EXPECT_DOUBLE_EQ(line->start_y(), 60.0);
}

TEST_F(MakinoAngle, TheAngleToolpathTouchesTheEdgeFromTheChosenSide)
{
    auto a = on_line<angle_cycle>(L"makino_angle_alignment", {10, 60, -5}, {90, 60, -5});
    set(a->measuring_direction, 1);
    toolpath path = builder();
    ASSERT_TRUE(a->on_generate_toolpath(path));
    heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
        return t.measure_edge({10, 60, -5}, {90, 60, -5}, 1, true, 5, 23, true, false, true);
    }));
    set(a->clearance_height, -5.0);
    toolpath refused = builder();
    EXPECT_FALSE(a->on_generate_toolpath(refused));
    EXPECT_TRUE(refused.sections.back().entities.empty());
}

TEST_F(MakinoAngle, TheAngleCallAndTheOffsetAlignment)
{
    // Along X (axis 2 Y): the approach beside the first point in Y, D 3 or 4, H the mean y.
    auto a = on_line<angle_cycle>(L"makino_angle_alignment", {10, 60, -5}, {90, 60, -5});
    tick(*a, {L"angle_actual"});
    EXPECT_EQ(output_of(*a),
              joined({probe_on,
                      {"G0,X10.,Y65.,Z20.", "G1,Z-8.,F2000.", "G65,P9730,D4.,H60.,X80.,S5.", "G65,P9750,A0.,T3.",
                       "G0,Z20."},
                      probe_off, {"#700,=,#127,; Actual: Angle"}}));
    EXPECT_EQ(records_starting("950"), (lines{"9502 output_set_rotary_axis_updated|", "9500 output_set_datum_updated|1",
                                             "9504 output_set_work_offset_updated|1"}));
    // Along Y (axis 1 X), positive, G54.1 P01, without the tool-tip flag.
    settings_.post.tooltip_center = 1;
    SetUp();
    a = on_line<angle_cycle>(L"makino_angle_alignment", {30, 10, -5}, {31, 70, -5});
    set(a->measuring_direction, 1);
    set(a->work_offset, 7);
    EXPECT_EQ(output_of(*a), joined({probe_on,
                                     {"G0,X25.,Y10.,Z23.", "G1,Z-5.,F2000.", "G65,P9730,D1.,H30.5,Y60.,S5.",
                                      "G65,P9750,V1.,T3.", "G0,Z23."},
                                     probe_off}));
    // Mended: Automatic and External name no offset to align.
    for (int offset : {-1, 0}) {
        SetUp();
        a = on_line<angle_cycle>(L"makino_angle_alignment", {10, 60, -5}, {90, 60, -5});
        set(a->work_offset, offset);
        const lines all = output_of(*a);
        EXPECT_EQ(std::count(all.begin(), all.end(), "G65,P9750,A0.,T3."), 0);
        EXPECT_EQ(all.size(), 6u) << offset;
        EXPECT_TRUE(records_starting("950").empty()) << offset;
    }
    SetUp();
    auto inspection = on_line<angle_cycle>(L"makino_angle_inspection", {10, 60, -5}, {90, 60, -5});
    EXPECT_EQ(output_of(*inspection).size(), 6u);
}

TEST_F(MakinoAngle, TheAngleRotatesWithItsPointsAndAxisAndTheFourthAxisRefuses)
{
    auto a = on_line<angle_cycle>(L"makino_angle_alignment", {10, 60, -5}, {90, 60, -5});
    win32::clear_message_boxes();
    EXPECT_TRUE(prepare(*a, 0.0, {}));
    EXPECT_EQ(a->x_1st->value, variant(10.0));
    EXPECT_TRUE(prepare(*a, 90.0, {1.0, 2.0, 3.0}));
    EXPECT_NEAR(a->x_1st->value.to_double(), -62.0, 1e-9);
    EXPECT_NEAR(a->y_1st->value.to_double(), 11.0, 1e-9);
    EXPECT_EQ(a->measuring_height->value, variant(-2.0));
    EXPECT_EQ(a->measuring_axis->value, variant(1));
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_TRUE(prepare(*a, 30.0));
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].text, probing::translate(L"CyclePlaneAlignment"));

    auto x = on_line<fourth_axis>(L"makino_4th_axis_x_alignment", {10, 60, -5}, {90, 60, -5});
    win32::clear_message_boxes();
    EXPECT_TRUE(prepare(*x, 0.0, {1.0, 2.0, 3.0}));
    EXPECT_EQ(x->first_x->value, variant(11.0));
    EXPECT_EQ(x->second_x->value, variant(91.0));
    EXPECT_EQ(x->first_y->value, variant(62.0));
    EXPECT_EQ(x->clearance_height->value, variant(23.0));
    EXPECT_FALSE(prepare(*x, 90.0));
    EXPECT_EQ(x->first_x->value, variant(11.0));  // not rotated
    EXPECT_EQ(x->frame_refusal, L"the plane's turn of 90 degrees takes the touches of its rotary axis alignment out of "
                                L"the plane they were set in");
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(MakinoAngle, TheFourthAxisEditsAndWritesItsSet)
{
    auto x = on_line<fourth_axis>(L"makino_4th_axis_x_alignment", {10, 60, -5}, {90, 62, -5});
    EXPECT_EQ(x->first_y->value, variant(60.0));
    const auto line = probing::geometry::as_line(x->geometry());
    set(x->first_y, 58.0);
    x->on_parameter_input(1, L"y_axis");
    EXPECT_DOUBLE_EQ(line->start_y(), 58.0);
    EXPECT_DOUBLE_EQ(line->end_y(), 58.0);
    set(x->first_y, 57.0);
    x->on_parameters_updated();
    EXPECT_DOUBLE_EQ(line->start_y(), 57.0);
    EXPECT_DOUBLE_EQ(line->end_y(), 58.0);
    set(x->work_offset, 2);
    tick(*x, {L"angle_actual"});
    EXPECT_EQ(output_of(*x), joined({probe_on,
                                     {"G0,X10.,Y57.,Z20.", "G1,Z-3.,F2000.", "G65,P9730,D5.,H-5.,X80.,S2.",
                                      "G65,P9750,B0.,T2.", "G0,Z20."},
                                     probe_off, {"#700,=,#127,; Actual: Angle"}}));
    SetUp();
    auto y = on_line<fourth_axis>(L"makino_4th_axis_y_alignment", {20, 10, -5}, {20, 70, -5});
    EXPECT_EQ(output_of(*y), joined({probe_on,
                                     {"G0,X20.,Y10.,Z20.", "G1,Z-3.,F2000.", "G65,P9730,D5.,H-5.,Y60.,S2.",
                                      "G65,P9750,A0.,T1.", "G0,Z20."},
                                     probe_off}));
}

TEST_F(MakinoAngle, TheFourthAxisTouchesDownTwiceAndReportsARefusal)
{
    auto x = on_line<fourth_axis>(L"makino_4th_axis_x_alignment", {10, 60, -5}, {90, 60, -5});
    toolpath path = builder();
    ASSERT_TRUE(x->on_generate_toolpath(path));
    heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
        utility::vector_3d down(0, 0, -1);
        return t.add_rapid({10, 60, 23}) && t.measure_point({10, 60, -5}, down, 5, 23) &&
               t.measure_point({90, 60, -5}, down, 5, 23) && t.add_rapid({90, 60, 23});
    }));
    // Mended: a refused touch (safety distance and probe radius 0) fails the regeneration,
    // keeping the two rapids.
    set(x->safety_distance, 0.0);
    x->operation_tool.diameter = 0.0;
    toolpath refused = builder();
    EXPECT_FALSE(x->on_generate_toolpath(refused));
    EXPECT_EQ(refused.sections.back().entities.size(), 2u);
    set(x->clearance_height, -5.0);
    toolpath none = builder();
    EXPECT_FALSE(x->on_generate_toolpath(none));
    EXPECT_TRUE(none.sections.back().entities.empty());
}

}  // namespace makino_angle_test
