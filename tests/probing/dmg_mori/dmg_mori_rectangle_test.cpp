/*
 * Exercises the rectangle cycle, inside and outside, through its output blocks, plane rotation,
 * inspection formulas and toolpath. The fixture supplies one filled rectangle, and most tests
 * change a few values and compare the single G320 or G321 block, which measures both sides at
 * once. The outside variant writes its sizes with a minus sign and the inside variant without.
 */
#include "dmg_mori_fixture.h"

#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/geometry/rectangle.h"
#include "probing/extensions/dmg_mori/iso_cycles/measure_rectangle.h"

#include <gtest/gtest.h>

namespace dmg_mori_rectangle_test {

using namespace dmg_mori_test;
using probing::third_party::dmg_mori::iso_cycles::measure_rectangle;

// With these values the depth word is -5 - 2 = -7 and E is 3 + 2 = 5 throughout the blocks below.
class DmgMoriRectangle : public DmgMoriCycleFixture {
protected:
    // 40 x 20 at (10, 20), measuring height -5, clearance 10, safety 3, radius 2.
    std::shared_ptr<measure_rectangle> feature(const CycleCategory& category, bool outside)
    {
        auto cycle = make<measure_rectangle>(0, 2.0, category, outside);
        set_values(*cycle, {{L"x_axis", 10.0}, {L"y_axis", 20.0}, {L"width", 40.0}, {L"height", 20.0},
                            {L"meas_height", -5.0}, {L"safety_distance", 3.0}, {L"clearance_height", 10.0}});
        // Only a cycle that has a work offset parameter gets one, so the same helper serves both
        // categories.
        if (cycle->work_offset)
            set_values(*cycle, {{L"work_offset", 54}});
        return cycle;
    }

    // Returns the second recorded line: the first is the approach and the third the retract, as
    // the probe lines are off. If too little was written it returns an empty string, so the
    // comparison fails without reading past the end. The restart lets one test call it repeatedly.
    std::string block_of(measure_rectangle& cycle)
    {
        restart();
        EXPECT_TRUE(cycle.on_output_after_coordinates(writer(), false, false));
        const std::vector<std::string> lines = record_lines();
        return lines.size() > 1 ? lines[1] : "";
    }
};

TEST_F(DmgMoriRectangle, IdentityAndParameters)
{
    const auto pocket = make<measure_rectangle>(0, 2.0, CycleCategory::datum(), false);
    EXPECT_EQ(pocket->id, L"dmg_mori_rectangle_inside_datum");
    EXPECT_EQ(pocket->number, 10004);
    EXPECT_EQ(pocket->full_name(), L"Work offset: Rectangle Inside");
    EXPECT_EQ(pocket->picture_id(), 2013);
    EXPECT_EQ(keys_of(*pocket), (std::vector<std::wstring>{L"x_axis", L"y_axis", L"width", L"height", L"meas_height",
                                                           L"safety_distance", L"clearance_height",
                                                           L"measurement_strategy", L"measurements", L"work_offset",
                                                           L"datum_setpoint_x", L"datum_setpoint_y"}));
    const auto boss = make<measure_rectangle>(0, 2.0, CycleCategory::inspection(), true);
    EXPECT_EQ(boss->id, L"dmg_mori_rectangle_outside_inspection");
    EXPECT_EQ(boss->number, 10015);
    EXPECT_EQ(boss->strategy().second, L"rectangle_od");
    // The outside variant has no repeat count, which is why only the pocket blocks below carry an
    // R word.
    EXPECT_FALSE(boss->find_parameter(L"measurements"));
    EXPECT_EQ(keys_of(*boss).size(), 13u);
    EXPECT_TRUE(std::dynamic_pointer_cast<measure_rectangle>(boss->create_instance()));
}

TEST_F(DmgMoriRectangle, DatumBlocks)
{
    const auto boss = feature(CycleCategory::datum(), true);
    EXPECT_EQ(block_of(*boss), "N G320 U-40. V-20. Z-7. E5. W54.");
    const auto pocket = feature(CycleCategory::datum(), false);
    set_values(*pocket, {{L"measurements", 3}, {L"datum_setpoint_x", 5.0}});
    pocket->datum_setpoint_x->enabled = true;
    EXPECT_EQ(block_of(*pocket), "N G320 A5. U40. V20. Z-7. E5. W54. R3.");
    // Y is switched on but its value is still 0, and X goes back to 0 while switched on. Zero
    // counts as no setpoint, so neither A nor B is written.
    pocket->datum_setpoint_y->enabled = true;
    set_values(*pocket, {{L"datum_setpoint_x", 0.0}});
    EXPECT_EQ(block_of(*pocket), "N G320 U40. V20. Z-7. E5. W54. R3.");
}

TEST_F(DmgMoriRectangle, QuarterTurnsRotateAndOtherAnglesRefuse)
{
    const auto turned = feature(CycleCategory::datum(), true);
    set_values(*turned, {{L"datum_setpoint_x", 5.0}});
    turned->datum_setpoint_x->enabled = true;
    turned->tool_plane_rotation = 90.0;
    ASSERT_TRUE(turned->on_prepare_output());
    // A quarter turn takes (10, 20) to (-20, 10).
    EXPECT_NEAR(real_of(turned->x), -20.0, 1e-9);
    EXPECT_NEAR(real_of(turned->y), 10.0, 1e-9);
    // The side 40 along X now lies along Y, the setpoint with it.
    EXPECT_EQ(block_of(*turned), "N G320 B5. U-20. V-40. Z-7. E5. W54.");
    EXPECT_TRUE(win32::message_boxes().empty());

    const auto tilted = feature(CycleCategory::datum(), true);
    tilted->tool_plane_rotation = 45.0;
    EXPECT_FALSE(tilted->on_prepare_output());
    EXPECT_EQ(tilted->frame_refusal, L"the plane's turn of 45 degrees takes its sides off the machine's axes");
    EXPECT_TRUE(win32::message_boxes().empty());
    // A refused rotation leaves the position as it was, so the centre is not half converted.
    EXPECT_EQ(real_of(tilted->x), 10.0);
}

TEST_F(DmgMoriRectangle, InspectionUpdateAndBranchOverBothSizes)
{
    const auto pocket = feature(CycleCategory::inspection(), false);
    set_values(*pocket, {{L"tool_adjust_offset_number", 9}, {L"validation_upper_tolerance", 0.1},
                         {L"validation_lower_tolerance", -0.1}});
    pocket->tool_offset->enabled = true;
    pocket->validation = iso_test::block_with({{0, 1}});
    ASSERT_TRUE(pocket->on_output_after_coordinates(writer(), false, false));
    const std::vector<std::string> lines = record_lines();
    ASSERT_GE(lines.size(), 7u);
    // The update is half the summed error of both sizes: with #107 at 40.2 and #108 at 20.1 it is
    // (20.2 - 19.9) / 2 = 0.15. The conditions are joined by OR, so one side out of tolerance is
    // enough to jump. For an inside measurement the GT test comes first.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 7),
              (std::vector<std::string>{"N G321 U40. V20. Z-7. E5.", "N G01 Z10. F500.",
                                        "N G10 G91 L12 P9 R[[[#107-20.]+[#108-40.]]/2.0*1.]", "N G90",
                                        "N IF [[40.-#107]GT0.1] OR [[20.-#108]GT0.1] GOTO 1999000",
                                        "N IF [[40.-#107]LT-0.1] OR [[20.-#108]LT-0.1] GOTO 1999001"}));
}

TEST_F(DmgMoriRectangle, PickedRectangleAndToolpath)
{
    const auto boss = feature(CycleCategory::datum(), true);
    auto rectangle = std::make_shared<probing::geometry::rectangle>();
    boss->set_geometry(rectangle);
    // Writes the whole set of values into the picked rectangle, whereas on_parameter_input below
    // carries over a single changed one.
    boss->on_parameters_updated();
    EXPECT_DOUBLE_EQ(rectangle->width(), 40.0);
    EXPECT_DOUBLE_EQ(rectangle->height(), 20.0);
    EXPECT_DOUBLE_EQ(rectangle->center.x(), 10.0);
    set_values(*boss, {{L"height", 22.0}});
    boss->on_parameter_input(17, L"height");
    EXPECT_DOUBLE_EQ(rectangle->height(), 22.0);

    toolpath path;
    open(path);
    ASSERT_TRUE(boss->on_generate_toolpath(path));
    // The expected height is the edited 22. The 5 is safety 3 plus radius 2, and the 12 is
    // clearance height 10 plus radius 2.
    heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([](toolpath& expected) {
        return expected.measure_rectangle({10, 20, -5}, {0, 2, 1, 3}, 40, 22, 5, 12, false, true);
    }));
}

}  // namespace dmg_mori_rectangle_test
