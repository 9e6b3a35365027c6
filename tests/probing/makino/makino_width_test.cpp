/*
 * Exercises the width cycle, which measures one ridge or slot across a single machine axis, from
 * the picked geometry to the posted lines. The direction of the ridge decides the measuring axis,
 * and that axis in turn selects the macro word, the result variables and the offset that is
 * updated. Many tests therefore run the same checks for a ridge along Y and one along X. Where a
 * test posts several times, it sets the fixture up again first, so that labels and result
 * variables start from the same numbers.
 */
#include "tests/probing/makino/makino_fixture.h"

#include "probing/cnc_definition/makino/measure_width.h"
#include "probing/geometry/ridge.h"

#include <win32_standin.h>

namespace makino_width_test {

using namespace makino_test;
using width_cycle = makino::cycles::measure_width;

using cycle_test::picked_ridge;

class MakinoWidth : public fixture {
protected:
    // The cycle on a ridge along Y (measured across X), safety 2, clearance 20, r = 3.
    std::shared_ptr<width_cycle> on_ridge(const std::wstring& key, bool along_y = true)
    {
        // The clearance has to be set after the update, because an update with true adds the
        // picked height to it: 20 set beforehand would end up as 15.
        auto c = cycle<width_cycle>(key);
        c->set_geometry(picked_ridge(along_y));
        c->on_geometry_updated(true);
        set(c->slots.safety_distance, 2.0);
        set(c->slots.clearance_height, 20.0);
        return c;
    }
};

// A web and a slot take different help images for the centre and the width, while the measuring
// axis stays third for both. In the slot, keep_down is expected with neither image nor text, hence
// the two bare separators.
TEST_F(MakinoWidth, ParametersFollowTheSideAndCategory)
{
    const auto web = cycle<width_cycle>(L"makino_width_outside_datum");
    EXPECT_EQ(keys_and_help(*web),
              (std::vector<std::wstring>{
                  L"x_axis|generic_web_x1_image|generic_center_x1_text",
                  L"y_axis|generic_web_y1_image|generic_center_y1_text",
                  L"meas_axis_2d|generic_datum_setpoint_XY_axis_generic_image|generic_datum_setpoint_XY_axis_text",
                  L"width|generic_web_width_image|generic_width_text",
                  L"meas_height|generic_measuring_height_generic_image|generic_measuring_height_text",
                  L"safety_distance|generic_safety_distance_generic_image|generic_safety_distance_text",
                  L"overtravel|generic_probe_overtravel_generic_image|generic_probe_overtravel_text",
                  L"clearance_height|generic_clearance_height_generic_image|generic_clearance_height_text",
                  L"work_offset|generic_workoffset_generic_image|generic_workoffset_text",
                  L"datum_setpoint|generic_datum_setpoint_generic_image|generic_datum_setpoint_text",
                  L"position_tolerance|generic_tolerance_image|generic_position_tolerance_text",
                  L"width_tolerance|generic_tolerance_image|generic_tolerance_text"}));
    const auto slot = cycle<width_cycle>(L"makino_width_inside_inspection");
    EXPECT_EQ(keys_and_help(*slot),
              (std::vector<std::wstring>{
                  L"x_axis|generic_pocket_x1_image|generic_center_x1_text",
                  L"y_axis|generic_pocket_y1_image|generic_center_y1_text",
                  L"meas_axis_2d|generic_datum_setpoint_XY_axis_generic_image|generic_datum_setpoint_XY_axis_text",
                  L"width|generic_pocket_width_image|generic_width_text",
                  L"meas_height|generic_measuring_height_generic_image|generic_measuring_height_text",
                  L"safety_distance|generic_safety_distance_generic_image|generic_safety_distance_text",
                  L"keep_down||",
                  L"overtravel|generic_probe_overtravel_generic_image|generic_probe_overtravel_text",
                  L"clearance_height|generic_clearance_height_generic_image|generic_clearance_height_text",
                  L"upper_tolerance|generic_tolerance_upper_image|generic_tolerance_upper_text",
                  L"lower_tolerance|generic_tolerance_lower_image|generic_tolerance_lower_text",
                  L"tool_adjust_offset_number|generic_corrections_image|generic_tool_number_text"}));
    // The available results depend on neither side nor category, so both cycles must list the same
    // ids in the same order.
    for (const auto& c : {web, slot})
        EXPECT_EQ(result_ids(*c), (std::vector<int>{0, 18, 1, 19, 2, 20, 3, 27, 28}));
    EXPECT_EQ(web->display_name(), L"Width Outside");
    EXPECT_EQ(web->picture_id(), 2025);
    EXPECT_EQ(slot->picture_id(), 2024);
    EXPECT_EQ(slot->help_text, L"generic_pocket_display_text");
    // The tool list goes with inspection, the category that has a tool offset number to fill in.
    EXPECT_FALSE(web->tool_list_shown);
    EXPECT_TRUE(slot->tool_list_shown);
    EXPECT_TRUE(slot->validation_shown);
}

// Mended: a ridge running along Y has its width across X.
TEST_F(MakinoWidth, ANewPickMeasuresAcrossTheRidgeAndARefreshKeepsTheAxis)
{
    auto c = cycle<width_cycle>(L"makino_width_outside_datum");
    set(c->slots.clearance_height, 10.0);
    c->set_geometry(picked_ridge(true));
    c->on_geometry_updated(true);
    // Axis 1 is X and 2 is Y. The ridge runs along Y, so its width lies across X.
    EXPECT_EQ(c->measuring_axis->value, variant(1));
    EXPECT_EQ(c->slots.x->value, variant(120.0));
    EXPECT_EQ(c->slots.y->value, variant(30.0));
    EXPECT_EQ(c->slots.measuring_height->value, variant(-5.0));
    // The clearance of 10 is shifted by the picked height of -5.
    EXPECT_EQ(c->slots.clearance_height->value, variant(5.0));
    EXPECT_EQ(c->slots.width->value, variant(20.0));
    c->set_geometry(picked_ridge(false));
    // With false the new values are taken but the axis stays at 1, even though this ridge runs
    // along X. Only the update with true below chooses the axis afresh, so a user's choice
    // survives a refresh.
    c->on_geometry_updated(false);
    EXPECT_EQ(c->measuring_axis->value, variant(1));
    c->on_geometry_updated(true);
    EXPECT_EQ(c->measuring_axis->value, variant(2));
    // The ridge is read back from the cycle, so the checks below see the geometry that the edits
    // are written to.
    const auto ridge = probing::geometry::as_ridge(c->geometry());
    set(c->slots.width, 21.0);
    c->on_parameter_input(18, L"width");
    // The width is kept as a difference from the picked size, 21 - 20 = 1, whereas the measuring
    // height below moves the centre itself.
    EXPECT_DOUBLE_EQ(ridge->width_relative, 1.0);
    set(c->slots.measuring_height, -6.0);
    c->on_parameter_input(9, L"meas_height");
    EXPECT_DOUBLE_EQ(ridge->center.mid_z(), -6.0);
}

TEST_F(MakinoWidth, TheToolpathMeasuresTheRidgeAlongTheAxis)
{
    // The angle is 0 when measuring along X and 90 along Y. The approach is safety plus radius, 2
    // + 3 = 5, or with keep-down 0.49 x 20 = 9.8.
    const struct {
        const wchar_t* key;
        bool along_y;
        bool keep_down;
        double angle;
        double approach;
    } cases[] = {{L"makino_width_outside_datum", true, false, 0.0, 5.0},
                 {L"makino_width_outside_datum", false, false, 90.0, 5.0},
                 {L"makino_width_inside_datum", true, true, 0.0, 9.8}};
    for (const auto& c : cases) {
        auto w = on_ridge(c.key, c.along_y);
        // In this table the inside case is the one that keeps down, so a single flag gives both. A
        // row for a slot without keep-down would need a flag of its own.
        const bool outside = !c.keep_down;
        toolpath path = builder();
        // An assertion that ends the test is used here, because comparing the moves of a refused
        // path would only add misleading failures.
        ASSERT_TRUE(w->on_generate_toolpath(path));
        const utility::vector_3d centre = c.along_y ? utility::vector_3d(120, 30, -5) : utility::vector_3d(120, 30, -5);
        heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([&](toolpath& t) {
            return t.measure_ridge(centre, c.angle, 20, 0, c.approach, 23, c.keep_down, outside, true);
        }));
    }
    auto w = on_ridge(L"makino_width_outside_datum");
    set(w->slots.clearance_height, -5.0);
    toolpath refused = builder();
    // The clearance now equals the measuring height of -5, which leaves no travel down to the
    // probing depth and is refused with nothing added to the section.
    EXPECT_FALSE(w->on_generate_toolpath(refused));
    EXPECT_TRUE(refused.sections.back().entities.empty());
}

TEST_F(MakinoWidth, TheMacroLineProbesTheWidthWithTheSafetyAndRadius)
{
    // Outside X web: U = 20 + 2 (2 + 3); inside: 20 - 10; K = (-5 - 3) - 20.
    auto web = on_ridge(L"makino_width_outside_datum");
    EXPECT_EQ(output_of(*web),
              joined({probe_on, {"G0,X120.,Y30.,Z20.", "G65,P9713,U30.,J1.,K-28.,Q1.", "G0,Z20."}, probe_off}));
    SetUp();
    auto slot = on_ridge(L"makino_width_inside_inspection");
    set(slot->slots.keep_down, 0);
    // Overtravel appears as the S word after it is enabled. The other outputs in this test, which
    // do not enable it, carry no S.
    slot->slots.overtravel->enabled = true;
    set(slot->slots.overtravel, 4.0);
    EXPECT_EQ(output_of(*slot),
              joined({probe_on, {"G0,X120.,Y30.,Z20.", "G65,P9712,U10.,K-28.,S4.,Q1.", "G0,Z20."}, probe_off}));
    SetUp();
    slot = on_ridge(L"makino_width_inside_inspection", false);
    // With keep-down left on, the probe is fed to depth first, at -5 - 3 = -8, and the macro call
    // then has no K word. The ridge along X also turns U into V.
    EXPECT_EQ(output_of(*slot),
              joined({probe_on, {"G0,X120.,Y30.,Z20.", "G1,Z-8.,F2000.", "G65,P9712,V10.,Q1.", "G0,Z20."}, probe_off}));
    // Without the tool-tip flag the clearance is raised instead: the same K.
    settings_.post.tooltip_center = 1;
    SetUp();
    web = on_ridge(L"makino_width_outside_datum");
    // The setting is changed before the fixture is set up again, so the new output is posted with
    // it. The clearance becomes 20 + 3 = 23 and the depth stays at -5, so K = -5 - 23 = -28.
    EXPECT_EQ(output_of(*web),
              joined({probe_on, {"G0,X120.,Y30.,Z23.", "G65,P9713,U30.,J1.,K-28.,Q1.", "G0,Z23."}, probe_off}));
}

// Setpoint, position check and width check have to move to the other axis together. Along X they
// use #124, #120 and #122, along Y #125, #121 and #123, and mixing the two sets would compare the
// wrong measurement.
TEST_F(MakinoWidth, DatumCycleUpdatesTheOffsetOnItsAxisAndChecksPositionAndWidth)
{
    const struct {
        bool along_y;
        lines tail;
    } cases[] = {
        {true,
         {"G90 G10 L2 P1,X[#124-[,1.5,]]", "IF [[#120GT,119.8,] AND [#120LT,120.2,]] GOTO1999000", "G65 P8500 D1.",
          "N1999000", "IF [[#122GT,19.9,] AND [#122LT,20.1,]] GOTO1999001", "G65 P8500 D2.", "N1999001"}},
        {false,
         {"G90 G10 L2 P1,Y[#125-[,1.5,]]", "IF [[#121GT,29.8,] AND [#121LT,30.2,]] GOTO1999000", "G65 P8500 D1.",
          "N1999000", "IF [[#123GT,19.9,] AND [#123LT,20.1,]] GOTO1999001", "G65 P8500 D2.", "N1999001"}},
    };
    for (const auto& c : cases) {
        // Both rows expect labels from 1999000, which holds only if the label count starts over
        // for each case.
        SetUp();
        auto web = on_ridge(L"makino_width_outside_datum", c.along_y);
        web->datum_setpoint->enabled = true;
        set(web->datum_setpoint, 1.5);
        web->position_tolerance->enabled = true;
        set(web->position_tolerance, 0.2);
        web->width_tolerance->enabled = true;
        set(web->width_tolerance, 0.1);
        // The position limits come from the ridge centre, 120 or 30, plus and minus 0.2. The width
        // limits are 20 plus and minus 0.1 on either axis.
        EXPECT_EQ(after_probe_off(output_of(*web)), c.tail) << c.along_y;
    }
}

// The first branch goes to the size that means too much material is gone: too small on the
// outside, too large on the inside. The order of the two comparisons therefore swaps with the
// side, and the labels stay in sequence.
TEST_F(MakinoWidth, InspectionCorrectsTheToolAndBranchesWithSpacedConditions)
{
    // Tolerances of 0.1 and -0.1 have a mean of 0, so the correction aims at the plain 20. In the
    // last row both are -0.1, the correction line drops out, and both branches compare with 20 -
    // 0.1 = 19.9.
    const struct {
        const wchar_t* key;
        bool along_y;
        double upper;
        lines head;
    } cases[] = {
        {L"makino_width_outside_inspection", true, 0.1,
         {"G65,P9760,A0.1,B-0.1,X1. D[[#122-[,20.,]]/2.],S1.,T7", "IF,[#122 LT 19.9],GOTO,1999000",
          "IF,[#122 GT 20.1],GOTO,1999001"}},
        {L"makino_width_inside_inspection", false, 0.1,
         {"G65,P9760,A0.1,B-0.1,Y1. D[[#123-[,20.,]]/2.],S1.,T7", "IF,[#123 GT 20.1],GOTO,1999000",
          "IF,[#123 LT 19.9],GOTO,1999001"}},
        // Upper equal to lower: no correction, the branch still.
        {L"makino_width_outside_inspection", true, -0.1, {"IF,[#122 LT 19.9],GOTO,1999000", "IF,[#122 GT 19.9],GOTO,1999001"}},
    };
    for (const auto& c : cases) {
        SetUp();
        auto w = on_ridge(c.key, c.along_y);
        set(w->slots.upper_tolerance, c.upper);
        set(w->slots.lower_tolerance, -0.1);
        w->slots.tool_offset->enabled = true;
        set(w->slots.tool_offset, 7);
        w->validation.entries[1].action = 1;
        const lines tail = after_probe_off(output_of(*w));
        // The head has two or three lines depending on the row, and the range below must not run
        // past a shorter tail.
        ASSERT_GE(tail.size(), c.head.size());
        EXPECT_EQ(lines(tail.begin(), tail.begin() + static_cast<long>(c.head.size())), c.head) << utility::to_utf8(c.key);
        // Two of the four labels are the branch targets above. The last one, 1999003, closes the
        // validation.
        EXPECT_EQ(tail.back(), "N1999003,(CONTINUE)");
    }
}

// The nominals are written as numbers and the rest as macro variables. Only the width's nominal,
// 20, is the same for both axes; the centre coordinate is 120 or 30, and each measured value, down
// to the two directions, has its own variable per axis.
TEST_F(MakinoWidth, ResultLinesFollowTheMeasuringAxis)
{
    const std::vector<std::wstring> all = {L"coordinate_setpoint", L"width_setpoint", L"coordinate_actual",
                                           L"width_actual",        L"coordinate_deviation", L"width_deviation",
                                           L"coordinate_machine",  L"dir_plus",           L"dir_minus"};
    const struct {
        bool along_y;
        lines expected;
    } cases[] = {
        {true,
         {"#700,=,120.,(NOMINAL: COORDINATE)", "#701,=,20.,(NOMINAL: WIDTH)", "#702,=,#120,(ACTUAL: MEASURED COORDINATE)",
          "#703,=,#122,(ACTUAL: WIDTH)", "#704,=,[#120-[120.]],(DEVIATION: MEASURED COORDINATE)",
          "#705,=,[#122-[20.]],(DEVIATION: WIDTH)", "#706,=,#124,(MACHINE: MEASURED COORDINATE)",
          "#707,=,#128,(DIRECTION: +)", "#708,=,#129,(DIRECTION: -)"}},
        {false,
         {"#700,=,30.,(NOMINAL: COORDINATE)", "#701,=,20.,(NOMINAL: WIDTH)", "#702,=,#121,(ACTUAL: MEASURED COORDINATE)",
          "#703,=,#123,(ACTUAL: WIDTH)", "#704,=,[#121-[30.]],(DEVIATION: MEASURED COORDINATE)",
          "#705,=,[#123-[20.]],(DEVIATION: WIDTH)", "#706,=,#125,(MACHINE: MEASURED COORDINATE)",
          "#707,=,#130,(DIRECTION: +)", "#708,=,#131,(DIRECTION: -)"}},
    };
    for (const auto& c : cases) {
        SetUp();
        auto w = on_ridge(L"makino_width_outside_inspection", c.along_y);
        // The ticked order is also the order of the lines, which count up from #700 without gaps.
        tick(*w, all);
        EXPECT_EQ(after_probe_off(output_of(*w)), c.expected);
    }
}

TEST_F(MakinoWidth, AnAxisOtherThanXOrYWritesNothing)
{
    auto w = on_ridge(L"makino_width_outside_datum");
    w->measuring_axis->value = 3;
    // Nothing at all may come out, not even the block that switches the probe on, so the axis has
    // to be judged before the first line is written.
    EXPECT_TRUE(output_of(*w, false).empty());
}

TEST_F(MakinoWidth, PostingRotatesCentreAndAxisAndRefusesOtherTurns)
{
    auto w = on_ridge(L"makino_width_outside_datum");
    // The recorded boxes are cleared first, so that a box left by earlier code cannot fail the
    // checks below.
    win32::clear_message_boxes();
    EXPECT_TRUE(prepare(*w, 90.0, {1.0, 0.0, 0.0}));
    // The shift is added before the turn: (120 + 1, 30) = (121, 30), which a quarter turn takes to
    // (-30, 121). Turning first would give (-29, 120).
    EXPECT_NEAR(w->slots.x->value.to_double(), -30.0, 1e-9);
    EXPECT_NEAR(w->slots.y->value.to_double(), 121.0, 1e-9);
    EXPECT_EQ(w->measuring_axis->value, variant(2));
    EXPECT_TRUE(win32::message_boxes().empty());
    // U or V measures along a machine axis: off the quarter turns the width is refused by name.
    EXPECT_FALSE(prepare(*w, 30.0));
    // The message says Y because the cycle was already turned by 90 degrees above and now measures
    // along axis 2. The reason is left in frame_refusal, and no message box is shown.
    EXPECT_EQ(w->frame_refusal, L"the plane's turn of 30 degrees takes its width along Y off the machine's axes");
    EXPECT_TRUE(win32::message_boxes().empty());
}

}  // namespace makino_width_test
