/*
 * Checks the diameter cycle, inside and outside, as datum and as inspection. A test picks a
 * circle, sets the distances and then compares parameters, toolpath or output with worked values.
 * The cycle key decides which variant is built, and with it the help images, the closing
 * parameters and the form of the measuring call. The last test applies a shift and rotations
 * before the output is written.
 */
#include "tests/probing/okuma/okuma_fixture.h"

#include "probing/cnc_definition/okuma/measure_diameter.h"
#include "probing/geometry/circle.h"
#include "probing/measurement_result.h"
#include "probing/output/toolpath.h"

#include <win32_standin.h>

#include <cmath>

namespace okuma_diameter_test {

using namespace okuma_test;
using diameter_cycle = okuma::cycles::measure_diameter;

// A circle of diameter 50 centred at (10, 20, -5).
std::shared_ptr<probing::geometry::circle> picked_circle(double z = -5.0)
{
    // Centre and diameter are both set, since the pick fills the cycle's position, measuring
    // height and diameter from them.
    auto circle = std::make_shared<probing::geometry::circle>();
    circle->center.set_actual({10, 20, z});
    circle->diameter_actual = 50.0;
    return circle;
}

class OkumaDiameter : public fixture {
protected:
    // A worked example: centre (10, 20), H -5, C 20, S 5, r 2, diameter 50.
    std::shared_ptr<diameter_cycle> on_circle(const std::wstring& key)
    {
        // The distances are set after the pick, because a geometry update moves the clearance
        // height along with the measuring height.
        auto c = cycle<diameter_cycle>(key);
        c->set_geometry(picked_circle());
        c->on_geometry_updated(true);
        set_values(*c, {{L"safety_distance", 5.0}, {L"clearance_height", 20.0}});
        return c;
    }
};

TEST_F(OkumaDiameter, ParametersAndResults)
{
    const auto bore = cycle<diameter_cycle>(L"okuma_diameter_inside_datum");
    EXPECT_EQ(keys_and_help(*bore),
              (std::vector<std::wstring>{
                  L"x_axis|generic_bore_4_points_x1_image|generic_center_x_text",
                  L"y_axis|generic_bore_4_points_y1_image|generic_center_y_text",
                  L"diameter|generic_bore_4_points_diameter_image|generic_diameter_text",
                  L"meas_height|generic_measuring_height_generic_image|generic_measuring_height_text",
                  L"safety_distance|generic_safety_distance_generic_image|generic_safety_distance_text",
                  L"clearance_height|generic_clearance_height_generic_image|generic_clearance_height_text",
                  L"probe_overtravel|generic_probe_overtravel_generic_image|generic_probe_overtravel_text",
                  L"work_offset|generic_workoffset_generic_image|generic_workoffset_text",
                  L"x_axis_setpoint|generic_datum_setpoint_x_generic_image|generic_datum_setpoint_x_text",
                  L"y_axis_setpoint|generic_datum_setpoint_y_generic_image|generic_datum_setpoint_y_text"}));
    EXPECT_EQ(bore->full_name(), probing::category_cycle_name(L"Diameter Inside", CycleCategory::datum()));
    // An inspection ends with error limits where the datum cycle has its work offset and
    // setpoints, so its setpoint pointer stays null.
    const auto boss = cycle<diameter_cycle>(L"okuma_diameter_outside_inspection");
    const auto keys = keys_and_help(*boss);
    ASSERT_EQ(keys.size(), 10u);
    EXPECT_EQ(keys[2], L"diameter|generic_boss_4_points_diameter_image|generic_diameter_text");
    EXPECT_EQ(keys[7], L"permissible_center_error|generic_corrections_image|generic_center_error_text");
    EXPECT_EQ(keys[9], L"ignore_excessive_error|generic_corrections_image|generic_ignore_excessive_error_text");
    EXPECT_FALSE(boss->x_setpoint);
    // The results are the same for both variants, whichever category they belong to.
    for (const auto& c : {bore, boss})
        EXPECT_EQ(result_keys(*c), (std::vector<std::wstring>{L"10|center_x_actual|Actual: Center X-Axis",
                                                              L"13|center_y_actual|Actual: Center Y-Axis",
                                                              L"19|diameter_actual|Actual: Diameter"}));
}

TEST_F(OkumaDiameter, APickTenHigherMovesBothHeights)
{
    auto c = on_circle(L"okuma_diameter_inside_datum");
    // The height goes from -5 to 5, so the clearance height moves by the same 10, from 20 to 30.
    // The diameter stays at 50.
    c->set_geometry(picked_circle(5.0));
    c->on_geometry_updated(true);
    EXPECT_EQ(c->slots.measuring_height->value, variant(5.0));
    EXPECT_EQ(c->slots.clearance_height->value, variant(30.0));
    EXPECT_EQ(c->diameter->value, variant(50.0));
    set(c->diameter, 52.0);
    // The edit is passed back to the circle, so geometry and parameter agree again.
    c->on_parameter_input(16, L"diameter");
    EXPECT_EQ(probing::geometry::as_circle(c->geometry())->diameter(), 52.0);
}

TEST_F(OkumaDiameter, ToolpathTouchesThroughTheCentre)
{
    for (const bool outside : {true, false}) {
        auto c = on_circle(outside ? L"okuma_diameter_outside_datum" : L"okuma_diameter_inside_datum");
        toolpath path = builder();
        ASSERT_TRUE(c->on_generate_toolpath(path));
        // The four directions are touched in opposite pairs, first along X and then along Y.
        // Outside, the distance is 5 + 2 = 7; inside it is 24.5, just under the circle's radius of
        // 25. The 22 is clearance height 20 plus stylus radius 2.
        heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([&](toolpath& t) {
            return t.measure_circle({10, 20, -5}, 50.0, {0.0, 180.0, 90.0, -90.0}, outside ? 7.0 : 24.5, 22.0,
                                    !outside, outside, true, false);
        }));
    }
    auto low = on_circle(L"okuma_diameter_inside_datum");
    set(low->slots.clearance_height, -5.0);
    // Clearance height and measuring height are both -5 now, so there is no height to travel at
    // and the cycle makes no toolpath.
    toolpath path = builder();
    EXPECT_FALSE(low->on_generate_toolpath(path));
}

TEST_F(OkumaDiameter, TheExampleInsideAndOutside)
{
    // Inside, the probe goes down at the centre to Z-7, which is -5 less the radius 2, and
    // measures from there. As a datum cycle it adds a second call that carries the setpoints, X 5
    // as set and Y 0 as left.
    auto bore = on_circle(L"okuma_diameter_inside_datum");
    set_values(*bore, {{L"x_axis_setpoint", 5.0}});
    tick(*bore, {L"diameter_actual"});
    EXPECT_EQ(output_of(*bore), joined({probe_on,
                                        {"G0,X10.,Y20.,Z20.", "G31,Z-7.,F2000.", "CALL,OO10,PMOD=7,PDI=50.,PUDT=7.",
                                         "CALL,OO20,PHN=1,PX=5.,PY=0.", "G0,Z20."},
                                        probe_off,
                                        {"VC50,=,VS30,(ACTUAL: DIAMETER)"}}));
    // The source variable is filled in for all three results, even though just the ticked diameter
    // is assigned to VC50.
    for (const auto& result : bore->measurement_results)
        EXPECT_EQ(result->output, result->result_id == 10 ? L"VS29" : result->result_id == 13 ? L"VS28" : L"VS30");

    // Starts the second cycle on a fresh fixture, so its output holds none of the bore's lines.
    SetUp();
    // Outside, there is no separate move down: the call gets the depth as PIN, which is 20 + 5 + 2
    // = 27 from the clearance height. An inspection passes its error limits in the same call and
    // writes no second one.
    auto boss = on_circle(L"okuma_diameter_outside_inspection");
    set_values(*boss, {{L"permissible_distance_error", 0.1}});
    boss->slots.overtravel->value = 4.0;  // switched off: not written
    const lines out = output_of(*boss);
    // The first two lines switch the probe on and are checked in the bore case above, so the
    // comparison starts after them.
    EXPECT_EQ(lines(out.begin() + 2, out.end()),
              joined({{"G0,X10.,Y20.,Z20.", "CALL,OO10,PMOD=6,PDI=50.,PIN=27.,PUDT=7.,PCE=0.,PDE=0.1,PGO=0",
                       "G0,Z20."},
                      probe_off}));
}

TEST_F(OkumaDiameter, RotationTurnsTheCentreAndASkewOneWarnsButGoesOn)
{
    auto quarter = on_circle(L"okuma_diameter_inside_datum");
    win32::clear_message_boxes();
    // The quarter turn takes the centre (10, 20) to (-20, 10), and the shift lifts both heights by
    // 5. A circle turned by 90 degrees needs no warning.
    EXPECT_TRUE(prepare(*quarter, 90.0, {0, 0, 5}));
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_NEAR(quarter->slots.x->value.to_double(), -20.0, 1e-9);
    EXPECT_NEAR(quarter->slots.y->value.to_double(), 10.0, 1e-9);
    EXPECT_EQ(quarter->slots.measuring_height->value, variant(0.0));
    EXPECT_EQ(quarter->slots.clearance_height->value, variant(25.0));

    auto skew = on_circle(L"okuma_diameter_inside_datum");
    EXPECT_TRUE(prepare(*skew, 30.0));
    EXPECT_EQ(win32::message_boxes().size(), 1u);
    // The turned X is 10 * cos 30 - 20 * sin 30, about -1.34.
    EXPECT_NEAR(skew->slots.x->value.to_double(), 10 * std::sqrt(3.0) / 2 - 10, 1e-9);
    // The warning doesn't stop the output: two lines for probe on, five for the measurement and
    // two for probe off, with no result ticked.
    EXPECT_EQ(output_of(*skew).size(), 9u);
}

}  // namespace okuma_diameter_test
