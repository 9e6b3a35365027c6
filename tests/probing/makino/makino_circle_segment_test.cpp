#include "tests/probing/makino/makino_fixture.h"

#include "probing/cnc_definition/makino/measure_circle_segment.h"
#include "probing/geometry/circle.h"

#include <win32_standin.h>

#include <cmath>

namespace makino_circle_segment_test {

using namespace makino_test;
using segment = makino::cycles::measure_circle_segment;

std::shared_ptr<probing::geometry::circle> picked_arc(double start, double sweep)
{
    auto circle = std::make_shared<probing::geometry::circle>();
    circle->center.set_actual({50.0, 30.0, -10.0});
    circle->diameter_actual = 40.0;
    circle->start_angle_actual = start;
    circle->sweep_angle_actual = sweep;
    return circle;
}

class MakinoCircleSegment : public fixture {
protected:
    std::shared_ptr<segment> on_arc(const std::wstring& key, double start = 30.0, double sweep = 120.0)
    {
        auto c = cycle<segment>(key);
        c->set_geometry(picked_arc(start, sweep));
        c->on_geometry_updated(true);
        set(c->slots.safety_distance, 2.0);
        set(c->slots.clearance_height, 20.0);
        return c;
    }
};

TEST_F(MakinoCircleSegment, ParametersHaveTheThreeAnglesAndNoChecks)
{
    const auto bore = cycle<segment>(L"makino_circle_segment_inside_datum");
    EXPECT_EQ(keys_and_help(*bore),
              (std::vector<std::wstring>{
                  L"x_axis|generic_bore_3_points_x1_image|generic_center_x1_text",
                  L"y_axis|generic_bore_3_points_y1_image|generic_center_y1_text",
                  L"diameter|generic_bore_3_points_diameter_image|generic_diameter_text",
                  L"angle_1st|generic_bore_3_points_a1_image|generic_angle_1st_text",
                  L"angle_2nd|generic_bore_3_points_b1_image|generic_angle_2nd_text",
                  L"angle_3rd|generic_bore_3_points_c1_image|generic_angle_3rd_text",
                  L"meas_height|generic_measuring_height_generic_image|generic_measuring_height_text",
                  L"safety_distance|generic_safety_distance_generic_image|generic_safety_distance_text",
                  L"keep_down||",
                  L"clearance_height|generic_clearance_height_generic_image|generic_clearance_height_text",
                  L"work_offset|generic_workoffset_generic_image|generic_workoffset_text",
                  L"datum_setpoint_x|generic_datum_setpoint_x_generic_image|generic_angle_setpoint_x_text",
                  L"datum_setpoint_y|generic_datum_setpoint_y_generic_image|generic_angle_setpoint_y_text"}));
    const auto boss = cycle<segment>(L"makino_circle_segment_outside_inspection");
    std::vector<std::wstring> keys;
    for (const auto& p : boss->parameters)
        keys.push_back(p->key);
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"x_axis", L"y_axis", L"diameter", L"angle_1st", L"angle_2nd",
                                               L"angle_3rd", L"meas_height", L"safety_distance", L"clearance_height",
                                               L"upper_tolerance", L"lower_tolerance", L"tool_adjust_offset_number"}));
    EXPECT_EQ(boss->parameters[0]->help_image, L"generic_boss_3_points_x1_image");
    EXPECT_EQ(result_ids(*boss), (std::vector<int>{4, 8, 5, 9, 6, 10, 15, 33, 34, 35, 36, 7, 11, 29, 30, 31, 32}));
    EXPECT_EQ(bore->picture_id(), 2002);
    EXPECT_EQ(boss->picture_id(), 2004);
    EXPECT_EQ(boss->display_name(), L"Diameter Outside 3-Points");
}

TEST_F(MakinoCircleSegment, ANewPickSpreadsTheAnglesOverTheCircleOrArc)
{
    const struct {
        double start, sweep;
        double a1, a2, a3;
    } cases[] = {{0, 360, 0, 120, -120}, {30, 120, 30, 90, 150}, {150, 90, 150, -165, -120}};
    for (const auto& c : cases) {
        auto s = on_arc(L"makino_circle_segment_inside_datum", c.start, c.sweep);
        EXPECT_NEAR(s->angle_1st->value.to_double(), c.a1, 1e-9) << c.start;
        EXPECT_NEAR(s->angle_2nd->value.to_double(), c.a2, 1e-9) << c.start;
        EXPECT_NEAR(s->angle_3rd->value.to_double(), c.a3, 1e-9) << c.start;
        EXPECT_EQ(s->slots.diameter->value, variant(40.0));
    }
    auto s = on_arc(L"makino_circle_segment_inside_datum");
    set(s->angle_1st, 10.0);
    s->on_geometry_updated(false);  // a refresh keeps the user's angles
    EXPECT_EQ(s->angle_1st->value, variant(10.0));
}

TEST_F(MakinoCircleSegment, TheToolpathTouchesAtTheThreeAngles)
{
    auto s = on_arc(L"makino_circle_segment_outside_datum");
    toolpath path = builder();
    ASSERT_TRUE(s->on_generate_toolpath(path));
    heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
        return t.measure_circle({50, 30, -10}, 40, {30, 90, 150}, 5, 23, false, true, true, false);
    }));
}

TEST_F(MakinoCircleSegment, TheP9703LineHasItsFixedWordOrder)
{
    // Inside bore, datum, keep-down off: I = D, K = (-10 - 3) - 20, S = 2 + 3.
    auto bore = on_arc(L"makino_circle_segment_inside_datum");
    set(bore->slots.keep_down, 0);
    EXPECT_EQ(output_of(*bore),
              joined({probe_on, {"G0,X50.,Y30.,Z20.", "G65,P9703,I40.,J1.,K-33.,U30.,V90.,W150.,X50.,Y30.,Z-13.,S5.",
                                 "G0,Z20."},
                      probe_off}));
    // Outside boss: I = -D; keep-down does not apply outside.
    SetUp();
    auto boss = on_arc(L"makino_circle_segment_outside_inspection");
    EXPECT_EQ(output_of(*boss),
              joined({probe_on, {"G0,X50.,Y30.,Z20.", "G65,P9703,I-40.,K-33.,U30.,V90.,W150.,X50.,Y30.,Z-13.,S5.",
                                 "G0,Z20."},
                      probe_off}));
    // Keep-down inside, tool-tip flag clear: the Z word and the feed keep Zm, the retract goes to Zc + r.
    settings_.post.tooltip_center = 1;
    SetUp();
    bore = on_arc(L"makino_circle_segment_inside_datum");
    EXPECT_EQ(output_of(*bore),
              joined({probe_on, {"G0,X50.,Y30.,Z23.", "G1,Z-10.,F2000.",
                                 "G65,P9703,I40.,J1.,U30.,V90.,W150.,X50.,Y30.,Z-10.,S5.", "G0,Z23."},
                      probe_off}));
}

TEST_F(MakinoCircleSegment, NoChecksButTheSharedUpdatesBranchAndResults)
{
    auto bore = on_arc(L"makino_circle_segment_inside_inspection");
    set(bore->slots.upper_tolerance, 0.1);
    set(bore->slots.lower_tolerance, -0.1);
    bore->slots.tool_offset->enabled = true;
    set(bore->slots.tool_offset, 3);
    bore->validation.entries[2].action = 1;
    tick(*bore, {L"diameter_y_actual"});
    const lines tail = after_probe_off(output_of(*bore));
    ASSERT_EQ(tail.size(), 14u);
    EXPECT_EQ(tail[0], "G65,P9760,A0.1,B-0.1,X1. D[[#122-[,40.,]]/2.],S1.,T3");
    EXPECT_EQ(tail[2], "IF,[[#122GT40.1]OR[#123GT40.1]],GOTO,1999000");
    EXPECT_EQ(tail[13], "#700,=,#123,(ACTUAL: DIAMETER Y)");
    SetUp();
    auto datum = on_arc(L"makino_circle_segment_outside_datum");
    datum->slots.datum_setpoint_y->enabled = true;
    EXPECT_EQ(after_probe_off(output_of(*datum)), (lines{"G90 G10 L2 P1,X[#124-[,0.,]],Y[#125-[,0.,]]"}));
}

TEST_F(MakinoCircleSegment, PostingAddsTheRotationToTheAnglesWithoutAMessage)
{
    auto s = on_arc(L"makino_circle_segment_outside_datum", 170.0, -120.0);
    EXPECT_NEAR(s->angle_1st->value.to_double(), 170.0, 1e-9);
    win32::clear_message_boxes();
    EXPECT_TRUE(prepare(*s, 30.0));
    EXPECT_NEAR(s->angle_1st->value.to_double(), -160.0, 1e-9);
    EXPECT_NEAR(s->angle_2nd->value.to_double(), 140.0, 1e-9);
    EXPECT_NEAR(s->angle_3rd->value.to_double(), 80.0, 1e-9);
    const double c = std::sqrt(3.0) / 2.0, n = 0.5;
    EXPECT_NEAR(s->slots.x->value.to_double(), 50.0 * c - 30.0 * n, 1e-9);
    EXPECT_NEAR(s->slots.y->value.to_double(), 50.0 * n + 30.0 * c, 1e-9);
    EXPECT_TRUE(win32::message_boxes().empty());
}

}  // namespace makino_circle_segment_test
