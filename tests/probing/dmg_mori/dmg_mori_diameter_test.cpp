/*
 * Checks the four-point diameter cycle for bores and bosses: its keys, its G320 datum and G321
 * inspection blocks, the tolerance branches, and the link to a picked circle and its toolpath.
 * feature() supplies a cycle with fixed dimensions, and block_of() writes it and returns the
 * measuring line alone. Rotation is applied by on_prepare_output, which changes the position slots
 * themselves, so it has to run before the block is written. Message boxes are cleared before
 * rotation is tested, as the test counts them.
 */
#include "dmg_mori_fixture.h"

#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/geometry/circle.h"
#include "probing/extensions/dmg_mori/iso_cycles/measure_diameter.h"

#include <gtest/gtest.h>

namespace dmg_mori_diameter_test {

using namespace dmg_mori_test;
using probing::third_party::dmg_mori::iso_cycles::measure_diameter;

class DmgMoriDiameter : public DmgMoriCycleFixture {
protected:
    // Diameter 30 at (10, 20), measuring height -6, clearance 10, safety 4, radius 2.
    std::shared_ptr<measure_diameter> feature(const CycleCategory& category, bool outside)
    {
        auto cycle = make<measure_diameter>(0, 2.0, category, outside);
        set_values(*cycle, {{L"x_axis", 10.0}, {L"y_axis", 20.0}, {L"diameter", 30.0}, {L"meas_height", -6.0},
                            {L"safety_distance", 4.0}, {L"clearance_height", 10.0}});
        if (cycle->slots.work_offset)
            set_values(*cycle, {{L"work_offset", 54}});
        return cycle;
    }

    std::string block_of(measure_diameter& cycle)
    {
        restart();
        EXPECT_TRUE(cycle.on_output_after_coordinates(writer(), false, false));
        const std::vector<std::string> lines = record_lines();
        return lines.size() > 1 ? lines[1] : "";
    }
};

TEST_F(DmgMoriDiameter, IdentityAndParameters)
{
    const auto boss = make<measure_diameter>(0, 2.0, CycleCategory::datum(), true);
    EXPECT_EQ(boss->id, L"dmg_mori_diameter_outside_datum");
    EXPECT_EQ(boss->number, 10007);
    EXPECT_EQ(boss->full_name(), L"Work offset: Diameter Outside 4-Points");
    EXPECT_EQ(boss->picture_id(), 2005);
    EXPECT_EQ(boss->help_image, L"generic_boss_4_points_diameter_image");
    // The order is part of the check; here the clearance height precedes the safety distance, the
    // reverse of the three-point cycle.
    EXPECT_EQ(keys_of(*boss), (std::vector<std::wstring>{L"x_axis", L"y_axis", L"diameter", L"meas_height",
                                                         L"clearance_height", L"safety_distance",
                                                         L"measurement_strategy", L"work_offset", L"datum_setpoint_x",
                                                         L"datum_setpoint_y"}));
    EXPECT_FALSE(boss->slots.safety_distance->optional);
    EXPECT_FALSE(boss->results_shown);
    EXPECT_TRUE(boss->measurement_results.empty());

    const auto bore = make<measure_diameter>(0, 2.0, CycleCategory::inspection(), false);
    EXPECT_EQ(bore->id, L"dmg_mori_diameter_inside_inspection");
    EXPECT_EQ(bore->number, 10016);
    EXPECT_EQ(bore->strategy().second, L"circle_id");
    EXPECT_TRUE(bore->slots.safety_distance->optional);
    // The bore's safety distance starts switched off, so giving it a value, as feature() does, is
    // not enough to have it written.
    EXPECT_FALSE(bore->slots.safety_distance->enabled);
    EXPECT_EQ(keys_of(*bore).back(), L"tool_adjust_feedback");
    EXPECT_EQ(keys_of(*bore).size(), 12u);
    const auto instance = std::dynamic_pointer_cast<measure_diameter>(bore->create_instance());
    ASSERT_TRUE(instance);
    // The id names side and category, so equal ids show that the new instance was built for an
    // inside inspection as well.
    EXPECT_EQ(instance->id, bore->id);
}

TEST_F(DmgMoriDiameter, DatumBlocks)
{
    const auto boss = feature(CycleCategory::datum(), true);
    // E is the plain safety distance 4, without the radius that the three-point cycle adds to it.
    EXPECT_EQ(block_of(*boss), "N G320 D-30. Z-8. E4. W54. R1.");
    const auto bore = feature(CycleCategory::datum(), false);
    // The safety distance holds 4 but is switched off, so the E word is left out altogether.
    EXPECT_EQ(block_of(*bore), "N G320 D30. Z-8. W54. R1.");
    bore->slots.safety_distance->enabled = true;
    set_values(*bore, {{L"measurement_strategy", 1}});
    // Once enabled, E4 appears. Strategy 1 gives the depth from the clearance height as K: (-6 -
    // 2) - 10 = -18.
    EXPECT_EQ(block_of(*bore), "N G320 D30. K-18. E4. W54. R1.");
}

TEST_F(DmgMoriDiameter, DatumSetpointsRotateWithThePlane)
{
    const auto boss = feature(CycleCategory::datum(), true);
    set_values(*boss, {{L"datum_setpoint_y", 2.0}});
    boss->slots.datum_setpoint_x->enabled = true;
    boss->slots.datum_setpoint_y->enabled = true;
    // Both setpoints are enabled, but X was given no value and yields no word; Y leaves as B2.
    EXPECT_EQ(block_of(*boss), "N G320 B2. D-30. Z-8. E4. W54. R1.");

    win32::clear_message_boxes();
    const auto turned = feature(CycleCategory::datum(), true);
    set_values(*turned, {{L"datum_setpoint_x", 3.0}});
    turned->slots.datum_setpoint_x->enabled = true;
    turned->tool_plane_rotation = 90.0;
    ASSERT_TRUE(turned->on_prepare_output());
    // A turn by 90 degrees maps (x, y) to (-y, x), so the centre (10, 20) becomes (-20, 10). The
    // tolerance allows for the rounding of sine and cosine.
    EXPECT_NEAR(real_of(turned->slots.x), -20.0, 1e-9);
    EXPECT_NEAR(real_of(turned->slots.y), 10.0, 1e-9);
    // The X setpoint of 3 has turned into the Y direction and is written as B.
    EXPECT_EQ(block_of(*turned), "N G320 B3. D-30. Z-8. E4. W54. R1.");
    EXPECT_TRUE(win32::message_boxes().empty());

    const auto tilted = feature(CycleCategory::datum(), true);
    tilted->tool_plane_rotation = 10.0;
    ASSERT_TRUE(tilted->on_prepare_output());
    // At 10 degrees preparing still succeeds but raises one message. The list was empty just
    // before, so the single box belongs to this call.
    EXPECT_EQ(win32::message_boxes().size(), 1u);
}

TEST_F(DmgMoriDiameter, InspectionUpdateAndBranchWithBlanksAroundTheOperator)
{
    const auto bore = feature(CycleCategory::inspection(), false);
    set_values(*bore, {{L"tool_adjust_offset_number", 12}, {L"tool_adjust_feedback", 50.0},
                       {L"validation_upper_tolerance", 0.02}, {L"validation_lower_tolerance", -0.02}});
    bore->slots.tool_offset->enabled = true;
    bore->validation = iso_test::block_with({{0, 1}});
    ASSERT_TRUE(bore->on_output_after_coordinates(writer(), false, false));
    const std::vector<std::string> lines = record_lines();
    ASSERT_GE(lines.size(), 8u);
    // The feedback of 50 percent becomes the factor 0.5. With #108 at 30.1 the offset changes by
    // 0.1 x 0.5 = 0.05; the deviation 30 - 30.1 = -0.1 is below -0.02 and jumps to 1999001. A size
    // within both limits falls through to the plain GOTO 1999002.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8),
              (std::vector<std::string>{"N G01 X10. Y20. Z10. F500.", "N G321 D30. Z-8. R1.", "N G01 Z10. F500.",
                                        "N G10 G91 L12 P12 R[[#108-30.]*0.5]", "N G90",
                                        "N IF [[30.-#108] GT 0.02] GOTO 1999000",
                                        "N IF [[30.-#108] LT -0.02] GOTO 1999001", "N GOTO 1999002"}));

    restart();
    const auto boss = feature(CycleCategory::inspection(), true);
    set_values(*boss, {{L"validation_upper_tolerance", 0.02}, {L"validation_lower_tolerance", -0.02}});
    boss->validation = iso_test::block_with({{1, 1}});
    ASSERT_TRUE(boss->on_output_after_coordinates(writer(), false, false));
    const std::vector<std::string> boss_lines = record_lines();
    ASSERT_GE(boss_lines.size(), 5u);
    // For this boss and block the LT test comes first. Labels are numbered in the order the jumps
    // are written, so LT now gets 1999000 and GT 1999001.
    EXPECT_EQ(boss_lines[3], "N IF [[30.-#108] LT -0.02] GOTO 1999000");
    EXPECT_EQ(boss_lines[4], "N IF [[30.-#108] GT 0.02] GOTO 1999001");
}

TEST_F(DmgMoriDiameter, PickedCircleAndToolpath)
{
    const auto bore = feature(CycleCategory::datum(), false);
    auto circle = std::make_shared<probing::geometry::circle>();
    circle->center.set_x(50.0);
    circle->center.set_y(30.0);
    circle->center.set_z(-10.0);
    circle->diameter_actual = 20.0;
    bore->set_geometry(circle);
    bore->on_geometry_updated(true);
    EXPECT_EQ(bore->slots.x->value, variant(50.0));
    EXPECT_EQ(bore->slots.measuring_height->value, variant(-10.0));
    // The clearance height keeps its distance to the measuring height: it was 10 - (-6) = 16
    // above, and -10 + 16 = 6.
    EXPECT_EQ(bore->slots.clearance_height->value, variant(6.0));
    EXPECT_EQ(bore->slots.diameter->value, variant(20.0));
    set_values(*bore, {{L"diameter", 21.0}});
    // Reporting the input under its key carries the edited diameter back to the picked circle.
    bore->on_parameter_input(18, L"diameter");
    EXPECT_DOUBLE_EQ(circle->diameter(), 21.0);

    toolpath path;
    open(path);
    ASSERT_TRUE(bore->on_generate_toolpath(path));
    // No safety distance switched on: the touches start 0.49 x 21 from the centre.
    heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([](toolpath& expected) {
        // The last distance is the clearance height moved along with the pick, plus the tool
        // radius: 6 + 2 = 8.
        return expected.measure_circle({50, 30, -10}, 21, {0, 180, 90, -90}, 10.29, 8, true, false, true, false);
    }));
    // A clearance height equal to the measuring height leaves no room above the touches, and
    // generation is refused.
    set_values(*bore, {{L"clearance_height", -10.0}});
    EXPECT_FALSE(bore->on_generate_toolpath(path));
}

}  // namespace dmg_mori_diameter_test
