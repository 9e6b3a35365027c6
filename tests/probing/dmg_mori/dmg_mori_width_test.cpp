/*
 * Exercises the width cycle for a slot or a web: identity, ISO output, plane rotation, inspection
 * and toolpath. The measuring axis selects the words and variables: U, A and #107 along X; V, B
 * and #108 along Y. The side selects the sign of the size and the order of the subtraction in the
 * tool offset update. A rotation is applied by on_prepare_output, which must run before the output
 * so that the block uses the turned axis.
 */
#include "dmg_mori_fixture.h"

#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/geometry/ridge.h"
#include "probing/extensions/dmg_mori/iso_cycles/measure_width.h"

#include <gtest/gtest.h>

namespace dmg_mori_width_test {

using namespace dmg_mori_test;
using probing::third_party::dmg_mori::iso_cycles::measure_width;

// The measuring axis is left unset, so tests that do not choose one also rely on X being the
// default.
class DmgMoriWidth : public DmgMoriCycleFixture {
protected:
    // Width 12 along X at (10, 20), measuring height -5, clearance 10, safety 3, radius 2.
    std::shared_ptr<measure_width> web(const CycleCategory& category, bool outside = true)
    {
        auto cycle = make<measure_width>(0, 2.0, category, outside);
        set_values(*cycle, {{L"x_axis", 10.0}, {L"y_axis", 20.0}, {L"width", 12.0}, {L"meas_height", -5.0},
                            {L"safety_distance", 3.0}, {L"clearance_height", 10.0}});
        // An inspection has no work offset parameter, so the value is set only where the member
        // exists.
        if (cycle->work_offset)
            set_values(*cycle, {{L"work_offset", 54}});
        return cycle;
    }
};

TEST_F(DmgMoriWidth, IdentityByCategoryAndSide)
{
    // One row for each pairing of category and side. The picture and the strategy depend on the
    // side alone, while the id, number and title depend on both.
    const struct {
        CycleCategory category;
        bool outside;
        const wchar_t* id;
        int number;
        const wchar_t* title;
        int picture;
        const wchar_t* strategy;
    } rows[] = {
        {CycleCategory::datum(), false, L"dmg_mori_width_inside_datum", 10002, L"Work offset: Width Inside", 2024,
         L"ridge_id"},
        {CycleCategory::datum(), true, L"dmg_mori_width_outside_datum", 10003, L"Work offset: Width Outside", 2025,
         L"ridge_od"},
        {CycleCategory::inspection(), false, L"dmg_mori_width_inside_inspection", 10012, L"Measurement: Width Inside",
         2024, L"ridge_id"},
        {CycleCategory::inspection(), true, L"dmg_mori_width_outside_inspection", 10013,
         L"Measurement: Width Outside", 2025, L"ridge_od"},
    };
    for (const auto& row : rows) {
        const auto cycle = make<measure_width>(0, 2.0, row.category, row.outside);
        SCOPED_TRACE(row.id);
        EXPECT_EQ(cycle->id, row.id);
        EXPECT_EQ(cycle->number, row.number);
        EXPECT_EQ(cycle->full_name(), row.title);
        EXPECT_EQ(cycle->picture_id(), row.picture);
        EXPECT_EQ(cycle->strategy().second, row.strategy);
        EXPECT_EQ(cycle->help_image, row.outside ? L"generic_web_display_image" : L"generic_pocket_display_image");
        // A new instance must keep category and side, which the id shows, but it starts with an
        // empty parameter list.
        const auto instance = std::dynamic_pointer_cast<measure_width>(cycle->create_instance());
        ASSERT_TRUE(instance);
        EXPECT_EQ(instance->id, row.id);
        EXPECT_TRUE(instance->parameters.empty());
        // The results are collected in order because other code addresses them by position: index
        // 1 is id 22 and index 4 is id 2. They all start switched off, so nothing is written for
        // them unless asked.
        std::vector<int> results;
        for (const auto& result : cycle->measurement_results) {
            results.push_back(result->result_id);
            EXPECT_FALSE(result->enabled);
        }
        EXPECT_EQ(results, (std::vector<int>{0, 22, 1, 23, 2, 24}));
        const bool inspection = row.category.key == L"inspection";
        EXPECT_EQ(cycle->tool_list_shown, inspection);
        EXPECT_EQ(cycle->validation_shown, inspection);
        EXPECT_TRUE(cycle->results_shown);
        EXPECT_EQ(keys_of(*cycle).size(), inspection ? 14u : 11u);
        EXPECT_EQ(keys_of(*cycle).back(), inspection ? L"tool_adjust_feedback" : L"datum_setpoint");
        // The repeat count sits at index 8 in both categories, as the differing parameters come
        // after it. Its default of 0 means that no R word is written.
        EXPECT_EQ(keys_of(*cycle)[8], L"measurements");
        EXPECT_EQ(cycle->measurements->value, variant(0));
    }
}

TEST_F(DmgMoriWidth, DatumBlockOutsideInsideAndIncremental)
{
    // The minus sign on U marks an outside measurement, not a direction. In the incremental row
    // the depth is counted from the clearance height: -7 - 10 = -17, written as K instead of Z.
    const struct {
        bool outside;
        int strategy;
        int measurements;
        std::vector<std::string> block;
    } rows[] = {
        {true, 0, 0, {"G320", "U-12.", "Z-7.", "E5.", "W54."}},
        {false, 0, 0, {"G320", "U12.", "Z-7.", "E5.", "W54."}},
        {true, 1, 3, {"G320", "U-12.", "K-17.", "E5.", "W54.", "R3."}},
    };
    for (const auto& row : rows) {
        restart();
        const auto cycle = web(CycleCategory::datum(), row.outside);
        set_values(*cycle, {{L"measurement_strategy", row.strategy}, {L"measurements", row.measurements}});
        ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), true, true));
        // Wraps the words of the row in the sequence number and line end that a recorded block
        // has, so the whole block can be compared.
        std::vector<std::string> block = {seq};
        for (const std::string& word : row.block)
            block.push_back(str(word));
        block.push_back(eol);
        EXPECT_EQ(records(), joined({probe_on(), line({"G01", "X10.", "Y20.", "Z10.", "F500."}), block,
                                     line({"G01", "Z10.", "F500."}), probe_off()}))
            << row.outside << row.strategy;
    }
}

// The setpoint turns with the axis and may change its sign, while U or V keeps the minus sign of
// the outside measurement.
TEST_F(DmgMoriWidth, DatumSetpointByAxisAndRotation)
{
    // A turn of 90 degrees takes X to Y, so 2 becomes B2.; it takes Y to negative X, so the same 2
    // becomes A-2. A turn of 180 degrees keeps the X axis and negates the value. The row with
    // setpoint 0 has no A word although the switch is on.
    const struct {
        int axis;
        double rotation;
        double setpoint;
        std::vector<std::string> head;
        bool box;
    } rows[] = {
        {1, 0.0, 2.5, {"G320", "A2.5", "U-12."}, false},
        {2, 0.0, 2.5, {"G320", "B2.5", "V-12."}, false},
        {1, 0.0, 0.0, {"G320", "U-12."}, false},
        {1, 180.0, 2.0, {"G320", "A-2.", "U-12."}, false},
        {1, 90.0, 2.0, {"G320", "B2.", "V-12."}, false},
        {2, 90.0, 2.0, {"G320", "A-2.", "U-12."}, false},
    };
    for (const auto& row : rows) {
        restart();
        win32::clear_message_boxes();
        const auto cycle = web(CycleCategory::datum());
        set_values(*cycle, {{L"meas_axis_2d", row.axis}, {L"datum_setpoint", row.setpoint}});
        cycle->datum_setpoint->enabled = true;
        cycle->tool_plane_rotation = row.rotation;
        ASSERT_TRUE(cycle->on_prepare_output());
        ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
        const std::vector<std::string> lines = record_lines();
        // Approach, measuring block and retract only: here the setpoint is passed in the block
        // itself, with no separate G10 shift after it.
        ASSERT_EQ(lines.size(), 3u);
        std::string head = "N";
        for (const std::string& word : row.head)
            head += " " + word;
        // Only the start of the block is compared, since depth, E and W do not depend on the row.
        // The added space makes sure that the last word ends there and is not the beginning of a
        // longer number.
        EXPECT_TRUE(lines[1].starts_with(head + " ")) << lines[1] << " for " << row.axis << " " << row.rotation;
        EXPECT_EQ(win32::message_boxes().size(), row.box ? 1u : 0u);
    }
}

// The centre (10, 20) goes to (-20, 10) at 90 degrees and to (20, -10) at -90. Both turns give
// axis 2, because a width has an axis but no direction.
TEST_F(DmgMoriWidth, RotationTurnsCentreAndAxis)
{
    const struct {
        double degrees;
        double x, y;
        int axis;
    } rows[] = {{0.0, 10.0, 20.0, 1}, {90.0, -20.0, 10.0, 2}, {-90.0, 20.0, -10.0, 2}};
    for (const auto& row : rows) {
        const auto cycle = web(CycleCategory::datum());
        cycle->tool_plane_rotation = row.degrees;
        ASSERT_TRUE(cycle->on_prepare_output());
        EXPECT_NEAR(real_of(cycle->x), row.x, 1e-4) << row.degrees;
        EXPECT_NEAR(real_of(cycle->y), row.y, 1e-4) << row.degrees;
        EXPECT_EQ(cycle->measuring_axis->value, variant(row.axis)) << row.degrees;
    }
    // U or V measures along the machine's axis: off the quarter turns the width is refused.
    const auto cycle = web(CycleCategory::datum());
    cycle->tool_plane_rotation = 30.0;
    // The refusal is reported through the return value and frame_refusal; no message box may
    // appear.
    EXPECT_FALSE(cycle->on_prepare_output());
    EXPECT_EQ(cycle->frame_refusal, L"the plane's turn of 30 degrees takes its width along X off the machine's axes");
    EXPECT_TRUE(win32::message_boxes().empty());
}

// Inside along Y with a tool offset update and both tolerance conditions, then the results.
TEST_F(DmgMoriWidth, InspectionToolOffsetBranchAndResults)
{
    const auto cycle = web(CycleCategory::inspection(), false);
    set_values(*cycle, {{L"meas_axis_2d", 2}, {L"tool_adjust_offset_number", 7}, {L"tool_adjust_feedback", 80.0},
                        {L"validation_upper_tolerance", 0.1}, {L"validation_lower_tolerance", -0.1}});
    cycle->tool_offset->enabled = true;
    cycle->validation = iso_test::block_with({{0, 1}});
    // Index 1 is the nominal width and index 4 the deviation of the measured coordinate. Each
    // needs its switch and the variable that receives the value.
    cycle->measurement_results[1]->enabled = true;
    cycle->measurement_results[1]->value = L"#600";
    cycle->measurement_results[4]->enabled = true;
    cycle->measurement_results[4]->value = L"#601";
    ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
    const std::vector<std::string> lines = record_lines();
    ASSERT_GE(lines.size(), 9u);
    // For an inside width the update takes the measured value first: with #108 at 12.1 it is 0.1 *
    // 0.8 = 0.08. The conditions still take the nominal first, so a slot below 11.9 satisfies GT
    // and goes to 1999000, and one above 12.1 goes to 1999001.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8),
              (std::vector<std::string>{"N G01 X10. Y20. Z10. F500.", "N G321 V12. Z-7. E5.", "N G01 Z10. F500.",
                                        "N G10 G91 L12 P7 R[[#108-12.]*0.8]", "N G90",
                                        "N IF [[12.-#108]GT0.1] GOTO 1999000", "N IF [[12.-#108]LT-0.1] GOTO 1999001",
                                        "N GOTO 1999002"}));
    // The results come last, after the branch, so they are read from the end and the lines in
    // between do not matter.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
              (std::vector<std::string>{"N #600 = [#138-#143] (NOMINAL: WIDTH)",
                                        "N #601 = #141 (DEVIATION: MEASURED COORDINATE)"}));
}

// An offset number alone must not cause an update, because its switch is off, and an empty
// validation block must not cause a branch. The full list is compared to show that nothing follows
// the retract.
TEST_F(DmgMoriWidth, NoUpdateOrBranchWithoutToolOffsetOrActions)
{
    const auto cycle = web(CycleCategory::inspection());
    set_values(*cycle, {{L"tool_adjust_offset_number", 7}});
    cycle->validation = iso_test::block_with({});
    cycle->on_validation_changed(0, 0);
    EXPECT_FALSE(cycle->upper_tolerance->enabled);
    ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
    EXPECT_EQ(record_lines(), (std::vector<std::string>{"N G01 X10. Y20. Z10. F500.", "N G321 U-12. Z-7. E5.",
                                                        "N G01 Z10. F500."}));
}

// Counterpart of the inside case: for a web the update is nominal minus measured, so 12.2 gives
// -0.2, and the LT condition comes before GT.
TEST_F(DmgMoriWidth, OutsideUpdateAndConditionsTakeTheNominalFirst)
{
    const auto cycle = web(CycleCategory::inspection());
    set_values(*cycle, {{L"validation_upper_tolerance", 0.1}, {L"validation_lower_tolerance", -0.1},
                        {L"tool_adjust_offset_number", 3}});
    cycle->tool_offset->enabled = true;
    cycle->validation = iso_test::block_with({{1, 1}});
    ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
    const std::vector<std::string> lines = record_lines();
    ASSERT_GE(lines.size(), 7u);
    // Index 3 follows approach, measuring block and retract; the conditions start at 5 because the
    // G90 after the update takes index 4.
    EXPECT_EQ(lines[3], "N G10 G91 L12 P3 R[[12.-#107]*1.]");
    EXPECT_EQ(lines[5], "N IF [[12.-#107]LT-0.1] GOTO 1999000");
    EXPECT_EQ(lines[6], "N IF [[12.-#107]GT0.1] GOTO 1999001");
}

// Follows values in both directions between cycle and ridge, then checks the toolpath made from
// them.
TEST_F(DmgMoriWidth, PickedRidgeAndToolpath)
{
    const auto cycle = web(CycleCategory::datum(), false);
    auto ridge = std::make_shared<probing::geometry::ridge>();
    cycle->set_geometry(ridge);
    // Fills the ridge from the cycle, so the freshly created geometry takes over width and centre
    // before single changes are tried.
    cycle->on_parameters_updated();
    EXPECT_DOUBLE_EQ(ridge->width(), 12.0);
    EXPECT_DOUBLE_EQ(ridge->center.mid_x(), 10.0);
    set_values(*cycle, {{L"width", 14.0}});
    cycle->on_parameter_input(16, L"width");
    EXPECT_DOUBLE_EQ(ridge->width(), 14.0);
    set_values(*cycle, {{L"meas_height", -2.0}});
    cycle->on_parameter_input(11, L"meas_height");
    EXPECT_DOUBLE_EQ(ridge->center.mid_z(), -2.0);
    // Reading back from the ridge must not disturb the heights: its Z is already -2, so the
    // clearance height stays at 10.
    cycle->on_geometry_updated(false);
    EXPECT_EQ(cycle->measuring_height->value, variant(-2.0));
    EXPECT_EQ(cycle->clearance_height->value, variant(10.0));

    set_values(*cycle, {{L"meas_axis_2d", 2}});
    toolpath path;
    open(path);
    ASSERT_TRUE(cycle->on_generate_toolpath(path));
    // Axis 2 becomes the angle 90. The 5 is safety 3 plus radius 2, and the 12 is clearance height
    // 10 plus radius 2.
    heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([](toolpath& expected) {
        return expected.measure_ridge({10, 20, -2}, 90.0, 14.0, 0.0, 5.0, 12.0, true, false, true);
    }));
    // Equal clearance and measuring heights are refused here too, so the clearance must lie above.
    set_values(*cycle, {{L"clearance_height", -2.0}});
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
}

}  // namespace dmg_mori_width_test
