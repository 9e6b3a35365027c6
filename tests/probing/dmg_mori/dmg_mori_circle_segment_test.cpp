/*
 * Checks how the three-point circle cycle turns its parameters into a key list, ISO blocks and
 * touch moves, for bores and bosses. The fixture's feature() builds a cycle with fixed dimensions;
 * a test then adjusts slots, runs the output or toolpath call and compares what was recorded with
 * the expected lines or moves. Where a plane rotation matters, it is set and on_prepare_output is
 * run before the block is written. Two outputs in one test are separated by restart(), so that
 * line indexes count from the second block.
 */
#include "dmg_mori_fixture.h"

#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/extensions/dmg_mori/iso_cycles/measure_circle_segment.h"

#include <gtest/gtest.h>

namespace dmg_mori_circle_segment_test {

using namespace dmg_mori_test;
using probing::third_party::dmg_mori::iso_cycles::measure_circle_segment;

class DmgMoriCircleSegment : public DmgMoriCycleFixture {
protected:
    // Diameter 20 at (10, 20), measuring height -6, clearance 10, safety 4, radius 2.
    std::shared_ptr<measure_circle_segment> feature(const CycleCategory& category, bool outside)
    {
        auto cycle = make<measure_circle_segment>(0, 2.0, category, outside);
        set_values(*cycle, {{L"x_axis", 10.0}, {L"y_axis", 20.0}, {L"diameter", 20.0}, {L"meas_height", -6.0},
                            {L"safety_distance", 4.0}, {L"clearance_height", 10.0}});
        // Datum cycles carry a work offset, written as W54. Testing the slot first lets the same
        // helper build inspection cycles, whose G321 block has no W word.
        if (cycle->slots.work_offset)
            set_values(*cycle, {{L"work_offset", 54}});
        return cycle;
    }
};

TEST_F(DmgMoriCircleSegment, IdentityAndParameters)
{
    const auto bore = make<measure_circle_segment>(0, 2.0, CycleCategory::datum(), false);
    EXPECT_EQ(bore->id, L"dmg_mori_circle_segment_inside_datum");
    EXPECT_EQ(bore->number, 10008);
    EXPECT_EQ(bore->full_name(), L"Work offset: Diameter Inside 3-Points");
    EXPECT_EQ(bore->picture_id(), 2002);
    EXPECT_EQ(bore->help_image, L"generic_bore_3_points_display_image");
    // Comparing whole vectors fixes the order of the keys too: here the safety distance comes
    // before the clearance height.
    EXPECT_EQ(keys_of(*bore), (std::vector<std::wstring>{L"x_axis", L"y_axis", L"diameter", L"meas_height",
                                                         L"safety_distance", L"clearance_height",
                                                         L"measurement_strategy", L"work_offset", L"datum_setpoint_x",
                                                         L"datum_setpoint_y"}));
    EXPECT_TRUE(bore->slots.safety_distance->optional);
    const auto boss = make<measure_circle_segment>(0, 2.0, CycleCategory::inspection(), true);
    EXPECT_EQ(boss->id, L"dmg_mori_circle_segment_outside_inspection");
    EXPECT_EQ(boss->number, 10019);
    EXPECT_FALSE(boss->slots.safety_distance->optional);
    EXPECT_TRUE(std::dynamic_pointer_cast<measure_circle_segment>(boss->create_instance()));
}

// E is the safety distance with the radius, written also while a bore's is switched off.
TEST_F(DmgMoriCircleSegment, BlocksOfBossAndBore)
{
    const auto boss = feature(CycleCategory::datum(), true);
    ASSERT_TRUE(boss->on_output_after_coordinates(writer(), false, false));
    // Z-8 is the measuring height lowered by the tool radius, -6 - 2. A boss is told from a bore
    // by the sign of D.
    EXPECT_EQ(record_lines(), (std::vector<std::string>{"N G01 X10. Y20. Z10. F500.",
                                                        "N G320 D-20. Z-8. E6. W54. R1.", "N G01 Z10. F500."}));
    restart();
    const auto bore = feature(CycleCategory::datum(), false);
    // Strategy 1 replaces Z with K, the same depth counted from the clearance height: -8 - 10 =
    // -18.
    set_values(*bore, {{L"measurement_strategy", 1}, {L"datum_setpoint_x", 5.0}});
    bore->slots.datum_setpoint_x->enabled = true;
    // After a quarter turn the X setpoint lies along Y, so the 5 leaves as a B word.
    bore->tool_plane_rotation = 90.0;
    win32::clear_message_boxes();
    ASSERT_TRUE(bore->on_prepare_output());
    EXPECT_TRUE(win32::message_boxes().empty());
    ASSERT_TRUE(bore->on_output_after_coordinates(writer(), false, false));
    EXPECT_EQ(record_lines()[1], "N G320 B5. D20. K-18. E6. W54. R1.");
    // An angle that is no quarter turn still prepares without a message, whereas the four-point
    // diameter cycle reports one for the same 10 degrees.
    bore->tool_plane_rotation = 10.0;
    ASSERT_TRUE(bore->on_prepare_output());
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(DmgMoriCircleSegment, InspectionUpdateAndBranch)
{
    const auto bore = feature(CycleCategory::inspection(), false);
    set_values(*bore, {{L"tool_adjust_offset_number", 4}, {L"validation_upper_tolerance", 0.05},
                       {L"validation_lower_tolerance", -0.05}});
    bore->slots.tool_offset->enabled = true;
    bore->validation = iso_test::block_with({{0, 1}});
    ASSERT_TRUE(bore->on_output_after_coordinates(writer(), false, false));
    const std::vector<std::string> lines = record_lines();
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 7),
              (std::vector<std::string>{"N G321 D20. Z-8. E6. R1.", "N G01 Z10. F500.",
                                        "N G10 G91 L12 P4 R[[#108-20.]*1.]", "N G90",
                                        "N IF [[20.-#108] GT 0.05] GOTO 1999000",
                                        "N IF [[20.-#108] LT -0.05] GOTO 1999001"}));
}

TEST_F(DmgMoriCircleSegment, ThreeTouches)
{
    const auto bore = feature(CycleCategory::datum(), false);
    toolpath path;
    open(path);
    ASSERT_TRUE(bore->on_generate_toolpath(path));
    // The safety distance is off: the touches start 0.49 x 20 from the centre.
    heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([](toolpath& expected) {
        // The three touches are 120 degrees apart, and 12 is the clearance height with the tool
        // radius, 10 + 2.
        return expected.measure_circle({10, 20, -6}, 20, {90, 210, 330}, 9.8, 12, true, false, true, false);
    }));
}

}  // namespace dmg_mori_circle_segment_test
