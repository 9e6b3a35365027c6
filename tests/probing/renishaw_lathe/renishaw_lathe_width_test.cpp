/*
 * Checks the web and pocket width cycles from their titles and parameter rows through picked
 * geometry and toolpaths to the NC blocks of the fanuc, haas, okuma and siemens controllers. Most
 * tests select a controller, build a cycle placed at X10 Y3 on a 20 wide feature, change a few
 * rows and compare what it draws or posts. Controller and mill-turn state must be set before a
 * cycle is built, since its rows depend on them. Many tests run both classes through the same
 * steps, so that the differences stand out: the sign of R, the tolerance order and the optional
 * safety distance of the pocket.
 */
#include "renishaw_lathe_width_fixture.h"

#include "probing/cnc_definition/fanuc.h"
#include "probing/cnc_definition/haas.h"
#include "probing/cnc_definition/okuma.h"
#include "probing/cnc_definition/siemens.h"
#include "probing/geometry/ridge.h"
#include "probing/extensions/renishaw_lathe/cycles/pocket.h"
#include "probing/extensions/renishaw_lathe/cycles/web.h"
#include "probing/extensions/renishaw_lathe/extension.h"
#include "probing/extensions/renishaw_lathe/support.h"

#include <gtest/gtest.h>
#include <win32_standin.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace renishaw_lathe_width_test {

using namespace renishaw_lathe_test;

// Lets a test choose web or pocket by a flag, so that one loop can cover both classes.
class RenishawLatheWidth : public RenishawLatheWidthFixture {
protected:
    // This name hides any "made" of the base classes, so the template form is not reachable
    // unqualified here. Each call builds a fresh cycle on the controller that is current at that
    // moment.
    std::shared_ptr<probing::probe_cycle> made(bool pocket, const CycleCategory& category)
    {
        if (pocket)
            return built(rl::make_pocket, category);
        return built(rl::make_web, category);
    }
};

TEST_F(RenishawLatheWidth, IdentityProgramsAndTitles)
{
    on<probing::cnc_definition::fanuc>();
    // The last row has orientation 2: the id ends in its underscore, the help image is empty and
    // the title falls back to the vertical program.
    const struct {
        bool pocket;
        CycleCategory category;
        const wchar_t* id;
        const wchar_t* image;
        const wchar_t* title;
    } rows[] = {
        {false, CycleCategory::lathe_datum(1), L"renishaw_lathe_web_datum_Vertical", L"web_vertical_display_image",
         L"Width Outside (O9612)"},
        {false, CycleCategory::lathe_inspection(0), L"renishaw_lathe_web_inspection_Horizontal",
         L"web_horizontal_display_image", L"Width Outside (O9812)"},
        {true, CycleCategory::lathe_alignment(0), L"renishaw_lathe_pocket_alignment_Horizontal",
         L"pocket_horizontal_display_image", L"Width Inside (O9812)"},
        {true, CycleCategory::lathe_inspection(1), L"renishaw_lathe_pocket_inspection_Vertical",
         L"pocket_vertical_display_image", L"Width Inside (O9612)"},
        {true, CycleCategory::lathe_inspection(2), L"renishaw_lathe_pocket_inspection_", L"", L"Width Inside (O9612)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.id, row.id + std::wcslen(row.id)));
        const auto cycle = made(row.pocket, row.category);
        EXPECT_EQ(cycle->id, row.id);
        EXPECT_EQ(cycle->help_image, row.image);
        EXPECT_EQ(cycle->display_name(), row.title);
        // Both classes report ridge_od, the pocket too, so the measure type cannot tell them
        // apart; the picture number can.
        EXPECT_EQ(cycle->strategy().first, probing::measure_type::ridge_od);
        EXPECT_EQ(cycle->picture_id(), row.pocket ? 2024 : 2025);
        EXPECT_EQ(cycle->create_instance()->id, cycle->id);
    }
    // The mode stays on across the change to haas, which shows that the joined title works with
    // that controller's own numbers as well, here 9410 and 9510.
    set_mill_turn(true);
    EXPECT_EQ(made(false, CycleCategory::lathe_datum(0))->display_name(), L"Width Outside (O9612/O9812)");
    on<probing::cnc_definition::haas>();
    EXPECT_EQ(made(true, CycleCategory::lathe_datum(0))->display_name(), L"Width Inside (O9410/O9510)");
    set_mill_turn(false);
    EXPECT_EQ(made(true, CycleCategory::lathe_datum(0))->display_name(), L"Width Inside (O9510)");
    EXPECT_EQ(made(false, CycleCategory::lathe_datum(1))->display_name(), L"Width Outside (O9410)");
    on<probing::cnc_definition::okuma>();
    // Okuma answers 9812 for a vertical cycle, where fanuc's vertical title has 9612. The cast is
    // needed because the helper returns the base class.
    EXPECT_EQ(std::static_pointer_cast<rl::cycles::web>(made(false, CycleCategory::lathe_datum(1)))->program_number(true),
              9812);
}

TEST_F(RenishawLatheWidth, ParameterListsByCategoryFamilyAndClass)
{
    // Web and pocket share these nine rows, but the pocket asks for the axis before the width,
    // hence the swap of indexes 2 and 3.
    const key_list web_head = {L"x_axis_1st",       L"y_axis_1st", L"width",     L"meas_axis_2d", L"meas_height",
                               L"safety_distance", L"clearance_height", L"overtravel", L"print_data"};
    key_list pocket_head = web_head;
    std::swap(pocket_head[2], pocket_head[3]);
    // The head is taken by value, so the shared lists stay unchanged and calls can be nested to
    // add two tails.
    const auto with = [](key_list head, const key_list& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const key_list additional = {L"tool_adjust_offset_number", L"tool_update_type", L"dimension_tolerance",
                                 L"experience_value", L"tool_adjustment_feedback", L"true_position_tolerance",
                                 L"upper_tolerance_limit", L"null_band"};
    // Haas offers just the first three of the additional rows.
    const key_list haas_additional = {L"tool_adjust_offset_number", L"tool_update_type", L"dimension_tolerance"};
    const key_list inspection = {L"upper_tolerance_limit",     L"tool_adjustment_feedback", L"null_band",
                                 L"tool_tolerance_zone_value", L"dimension_tolerance",      L"experience_value",
                                 L"true_position_tolerance",   L"tool_adjust_offset_number", L"tool_update_type"};
    const key_list datum = {L"work_offset", L"datum_setpoint"};

    on<probing::cnc_definition::fanuc>();
    const auto web = made(false, CycleCategory::lathe_datum(1));
    EXPECT_EQ(keys(*web), with(with(web_head, datum), additional));
    // Nine head rows and two datum rows come first, so the additional inputs start at index 11.
    for (std::size_t i = 0; i < web->parameters.size(); ++i)
        EXPECT_EQ(web->parameters[i]->additional_input, i >= 11) << i;
    EXPECT_EQ(web->find_parameter(L"width")->help_image, L"web_vertical_width_image");
    EXPECT_EQ(web->find_parameter(L"meas_axis_2d")->help_text, L"web_vertical_meas_axis_text");
    EXPECT_EQ(web->find_parameter(L"clearance_height")->help_text, L"web_vertical_clearance_text");
    EXPECT_EQ(web->find_parameter(L"tool_update_type")->help_image, L"");
    // The web cannot be measured without a safety distance, while the pocket below can, and starts
    // with it off.
    EXPECT_FALSE(web->find_parameter(L"safety_distance")->optional);
    EXPECT_FALSE(web->find_parameter(L"tool_update_type")->enabled);
    EXPECT_FALSE(web->find_parameter(L"tool_update_type")->visible);
    // The tool list belongs to the inspection, which corrects a tool; a datum cycle does not show
    // it.
    EXPECT_FALSE(web->tool_list_shown);
    ASSERT_EQ(web->measurement_results.size(), 10u);
    EXPECT_EQ(web->measurement_results[1]->key, L"width_setpoint");
    EXPECT_EQ(web->measurement_results.back()->key, L"probe_error");

    const auto pocket = made(true, CycleCategory::lathe_inspection(0));
    EXPECT_EQ(keys(*pocket), with(pocket_head, inspection));
    EXPECT_EQ(pocket->find_parameter(L"x_axis_1st")->help_text, L"pocket_horizontal_x1_text");
    EXPECT_TRUE(pocket->find_parameter(L"safety_distance")->optional);
    EXPECT_FALSE(pocket->find_parameter(L"safety_distance")->enabled);
    EXPECT_TRUE(pocket->tool_list_shown);
    EXPECT_TRUE(pocket->validation_shown);
    // An inspection has the same kinds of tolerance and tool rows, but there they are main inputs
    // and none is marked as additional.
    for (const auto& p : pocket->parameters)
        EXPECT_FALSE(p->additional_input);
    // An alignment takes the additional rows without work offset or setpoint, and a calibration
    // has the head alone.
    EXPECT_EQ(keys(*made(true, CycleCategory::lathe_alignment(1))), with(pocket_head, additional));
    EXPECT_EQ(keys(*made(true, CycleCategory::lathe_calibration(1))), with(pocket_head, {}));
    // Without an orientation the rows for position, width, axis, heights and safety distance drop
    // out, and the list begins at the overtravel.
    EXPECT_EQ(keys(*made(false, CycleCategory::lathe_inspection(2))),
              (key_list{L"overtravel", L"print_data", L"upper_tolerance_limit", L"tool_adjustment_feedback",
                        L"null_band", L"tool_tolerance_zone_value", L"dimension_tolerance", L"experience_value",
                        L"true_position_tolerance", L"tool_adjust_offset_number", L"tool_update_type"}));

    // The tool update type shows only in mill-turn mode on fanuc.
    set_mill_turn(true);
    EXPECT_TRUE(made(false, CycleCategory::lathe_datum(1))->find_parameter(L"tool_update_type")->visible);
    // Mill-turn mode is still on here, so the hidden row comes from the controller and not from
    // the mode.
    on<probing::cnc_definition::haas>();
    EXPECT_FALSE(made(false, CycleCategory::lathe_datum(1))->find_parameter(L"tool_update_type")->visible);
    set_mill_turn(false);

    EXPECT_EQ(keys(*made(false, CycleCategory::lathe_datum(0))), with(with(web_head, datum), haas_additional));
    EXPECT_EQ(keys(*made(false, CycleCategory::lathe_inspection(0))),
              with(web_head, {L"tool_tolerance_zone_value", L"dimension_tolerance", L"tool_adjust_offset_number",
                              L"tool_update_type"}));
    on<probing::cnc_definition::okuma>();
    auto okuma = additional;
    // Index 4 is the feedback row, which okuma replaces by a row with a key of its own; code that
    // looks up the usual key finds no such row there.
    okuma[4] = L"advanced_tool_adjustment_feedback";
    EXPECT_EQ(keys(*made(true, CycleCategory::lathe_datum(0))), with(with(pocket_head, datum), okuma));
    on<probing::cnc_definition::siemens>();
    auto siemens = inspection;
    // The offset column goes between dimension_tolerance at index 4 and experience_value.
    siemens.insert(siemens.begin() + 5, L"tool_offset_column");
    EXPECT_EQ(keys(*made(false, CycleCategory::lathe_inspection(1))), with(web_head, siemens));
    EXPECT_EQ(made(false, CycleCategory::lathe_datum(1))->find_parameter(L"work_offset")->value.to_int(), 1);
}

// The cycle and the test share one ridge object, so each edit can be read back from the ridge
// itself. The steps build on one another: later checks rely on the geometry set at the top.
TEST_F(RenishawLatheWidth, PickedRidgeAndEditsKeepRidgeAndParametersInStep)
{
    on<probing::cnc_definition::fanuc>();
    for (const bool pocket : {false, true}) {
        SCOPED_TRACE(pocket);
        const auto cycle = made(pocket, CycleCategory::lathe_inspection(1));
        // Height 0 and clearance 10 give a gap of 10. The pick at Z -2 moves the height there and
        // keeps the gap, so the clearance becomes 8.
        value(*cycle, L"meas_height", 0.0);
        value(*cycle, L"clearance_height", 10.0);
        // Sides along Y at X 40 and 60, Z -2: a ridge 20 wide about X 50.
        auto ridge = ridge_between({40, 0, -2}, {40, 30, -2}, {60, 0, -2}, {60, 30, -2});
        cycle->set_geometry(ridge);
        // With true the rows are filled from the ridge: centre X (40 + 60) / 2 = 50, centre Y (0 +
        // 30) / 2 = 15, and axis 1 because the width runs along X.
        cycle->on_geometry_updated(true);
        EXPECT_DOUBLE_EQ(cycle->find_parameter(L"x_axis_1st")->value.to_double(), 50.0);
        EXPECT_DOUBLE_EQ(cycle->find_parameter(L"y_axis_1st")->value.to_double(), 15.0);
        EXPECT_DOUBLE_EQ(cycle->find_parameter(L"meas_height")->value.to_double(), -2.0);
        EXPECT_DOUBLE_EQ(cycle->find_parameter(L"clearance_height")->value.to_double(), 8.0);
        EXPECT_DOUBLE_EQ(cycle->find_parameter(L"width")->value.to_double(), 20.0);
        EXPECT_EQ(cycle->find_parameter(L"meas_axis_2d")->value.to_int(), 1);
        // With false the axis that the user chose survives, although the ridge still lies across
        // X.
        value(*cycle, L"meas_axis_2d", 2);
        cycle->on_geometry_updated(false);
        EXPECT_EQ(cycle->find_parameter(L"meas_axis_2d")->value.to_int(), 2);

        value(*cycle, L"width", 22.0);
        // Setting the value alone does not reach the ridge; this call carries the edited row over,
        // and it goes by the key.
        cycle->on_parameter_input(18, L"width");
        EXPECT_DOUBLE_EQ(ridge->width(), 22.0);
        value(*cycle, L"meas_height", -4.0);
        cycle->on_parameter_input(2, L"meas_height");
        EXPECT_DOUBLE_EQ(ridge->center_z(), -4.0);
        value(*cycle, L"x_axis_1st", 52.0);
        cycle->on_parameter_input(0, L"x_axis_1st");
        EXPECT_DOUBLE_EQ(ridge->center_x(), 52.0);
        value(*cycle, L"y_axis_1st", 5.0);
        value(*cycle, L"meas_height", -1.0);
        // Two rows were changed without a call for either; this one call brings both over to the
        // ridge.
        cycle->on_parameters_updated();
        EXPECT_DOUBLE_EQ(ridge->center_y(), 5.0);
        EXPECT_DOUBLE_EQ(ridge->center_z(), -1.0);

        cycle->tool_list_tool.diameter_offset_number = 12;
        // Selecting with 0 leaves the offset row as it was, and selecting with 1 copies the tool's
        // offset number into it.
        cycle->on_tool_list_tool_selected(0);
        EXPECT_EQ(cycle->find_parameter(L"tool_adjust_offset_number")->value.to_int(), 0);
        cycle->on_tool_list_tool_selected(1);
        EXPECT_EQ(cycle->find_parameter(L"tool_adjust_offset_number")->value.to_int(), 12);
        // An edit of the offset row by hand breaks the link to the chosen tool, so the tool's
        // number is cleared and cannot disagree with the row.
        cycle->on_parameter_input(31, L"tool_adjust_offset_number");
        EXPECT_EQ(cycle->tool_list_tool.diameter_offset_number, 0);
    }
}

// The expected moves come from a direct measure_ridge call with the arguments the cycle should
// derive: the approach is the safety distance 2 plus the probe radius 1, and the clearance is 30 +
// 1 = 31.
TEST_F(RenishawLatheWidth, ToolpathsAcrossTheAxisWithTheirApproach)
{
    on<probing::cnc_definition::fanuc>();
    const auto web = made(false, CycleCategory::lathe_inspection(1));
    value(*web, L"safety_distance", 2.0);
    heidenhain_test::expect_same_moves(drawn(*web).sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
        return t.measure_ridge({10, 3, 5}, 0, 20, 0, 3, 31, false, true, true);
    }));
    // Axis 2 is the same measurement turned by 90 degrees; no other argument changes.
    value(*web, L"meas_axis_2d", 2);
    heidenhain_test::expect_same_moves(drawn(*web).sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
        return t.measure_ridge({10, 3, 5}, 90, 20, 0, 3, 31, false, true, true);
    }));

    // No safety distance is set here, so the first flag is true and the approach is 1.5. With a
    // distance of 2, below, the flag is false and the approach is 3 as for the web.
    const auto pocket = made(true, CycleCategory::lathe_inspection(1));
    heidenhain_test::expect_same_moves(drawn(*pocket).sections.back(),
                                       heidenhain_test::expected_moves([](toolpath& t) {
                                           return t.measure_ridge({10, 3, 5}, 0, 20, 0, 1.5, 31, true, false, true);
                                       }));
    value(*pocket, L"safety_distance", 2.0);
    heidenhain_test::expect_same_moves(drawn(*pocket).sections.back(),
                                       heidenhain_test::expected_moves([](toolpath& t) {
                                           return t.measure_ridge({10, 3, 5}, 0, 20, 0, 3, 31, false, false, true);
                                       }));

    // The clearance equals the measuring height, so there is no room above the feature: the call
    // must fail and leave the section empty.
    value(*pocket, L"clearance_height", 5.0);
    toolpath flat;
    flat.sections.emplace_back();
    EXPECT_FALSE(pocket->on_generate_toolpath(flat));
    EXPECT_TRUE(flat.sections.back().entities.empty());
}

TEST_F(RenishawLatheWidth, PrepareOutputShiftsTurnsAndScales)
{
    on<probing::cnc_definition::fanuc>();
    // The point (10, 3) turned by 90 degrees is (-3, 10), and by 180 degrees (-10, -3). An origin
    // of (1, 2, 3) adds to each coordinate, and its Z goes to both heights: 5 + 3 = 8 and 30 + 3 =
    // 33.
    const struct {
        double rotation;
        utility::vector_3d origin;
        double x, y, z, clearance;
    } rows[] = {
        {0.0, {0, 0, 0}, 10, 3, 5, 30},
        {0.0, {1, 2, 3}, 11, 5, 8, 33},
        {90.0, {0, 0, 0}, -3, 10, 5, 30},
        {180.0, {0, 0, 0}, -10, -3, 5, 30},
    };
    for (const bool pocket : {false, true})
        for (const auto& row : rows) {
            SCOPED_TRACE(row.rotation);
            // The boxes are collected across calls, so the list is emptied first and the check at
            // the end speaks for this row alone.
            win32::clear_message_boxes();
            // Preparing the output rewrites the parameter rows in place, so every row needs a
            // cycle of its own; a second pass on the same one would shift it again.
            const auto cycle = made(pocket, CycleCategory::lathe_datum(1));
            cycle->tool_plane_rotation = row.rotation;
            cycle->tool_plane_offset = row.origin;
            EXPECT_TRUE(cycle->on_prepare_output());
            // The turn goes through floating-point arithmetic, hence the small tolerance instead
            // of an exact comparison.
            EXPECT_NEAR(cycle->find_parameter(L"x_axis_1st")->value.to_double(), row.x, 1e-9);
            EXPECT_NEAR(cycle->find_parameter(L"y_axis_1st")->value.to_double(), row.y, 1e-9);
            EXPECT_NEAR(cycle->find_parameter(L"meas_height")->value.to_double(), row.z, 1e-9);
            EXPECT_NEAR(cycle->find_parameter(L"clearance_height")->value.to_double(), row.clearance, 1e-9);
            EXPECT_TRUE(win32::message_boxes().empty());
        }
    // The width along X off the machine's axes: refused by name, without a box.
    for (const bool pocket : {false, true}) {
        const auto cycle = made(pocket, CycleCategory::lathe_datum(1));
        // The width words name a machine axis, X, Y or Z, so a width lying at 30 degrees between
        // two axes cannot be written.
        cycle->tool_plane_rotation = 30.0;
        EXPECT_FALSE(cycle->on_prepare_output());
        EXPECT_EQ(cycle->frame_refusal, L"the plane's turn of 30 degrees takes its width along X off the machine's axes");
        EXPECT_TRUE(win32::message_boxes().empty());
    }
    const auto web = made(false, CycleCategory::lathe_datum(1));
    // One factor per axis: 10 x 2 = 20, 3 x -1 = -3 and 5 x 0.5 = 2.5.
    web->post_factors = {2.0, -1.0, 0.5};
    web->on_prepare_output();
    EXPECT_DOUBLE_EQ(web->find_parameter(L"x_axis_1st")->value.to_double(), 20.0);
    EXPECT_DOUBLE_EQ(web->find_parameter(L"y_axis_1st")->value.to_double(), -3.0);
    EXPECT_DOUBLE_EQ(web->find_parameter(L"meas_height")->value.to_double(), 2.5);
    // The clearance takes the Z factor with the height it stands above.
    EXPECT_DOUBLE_EQ(web->find_parameter(L"clearance_height")->value.to_double(), 15.0);
    // The web refuses feature-to-feature measuring, in line with its parameter lists, which have
    // no row for that mode.
    EXPECT_FALSE(web->on_enabled_feature_to_feature());
}

// Each case: class, orientation, axis, safety distance (null: off), and the lines.
TEST_F(RenishawLatheWidth, IsoBlocksByOrientationAxisAndSafety)
{
    // Level 4 is the measuring height 5 less the probe radius 1. The vertical form writes heights
    // in X, so a width along X goes to the Z word; along Y the letter stays Y in both forms.
    // Without a safety distance the level gets a block of its own and the macro line keeps just
    // the width.
    const struct {
        bool pocket;
        int orientation;
        int axis;
        variant safety;
        lines expected;
    } rows[] = {
        {false, 1, 1, 2.0, {"N G65 P9610 X30. Y-3. Z10. F500.", "N G65 P9612 Z20. X4. R2.", "N G65 P9610 X30. F500."}},
        {false, 1, 2, 2.0, {"N G65 P9610 X30. Y-3. Z10. F500.", "N G65 P9612 Y20. X4. R2.", "N G65 P9610 X30. F500."}},
        {false, 0, 1, 2.0, {"N G65 P9810 X10. Y3. Z30. F500.", "N G65 P9812 X20. Z4. R2.", "N G65 P9810 Z30. F500."}},
        {false, 0, 2, 2.0, {"N G65 P9810 X10. Y3. Z30. F500.", "N G65 P9812 Y20. Z4. R2.", "N G65 P9810 Z30. F500."}},
        {true, 1, 1, variant(),
         {"N G65 P9610 X30. Y-3. Z10. F500.", "N G65 P9610 X4. F500.", "N G65 P9612 Z20.", "N G65 P9610 X30. F500."}},
        {true, 0, 1, variant(),
         {"N G65 P9810 X10. Y3. Z30. F500.", "N G65 P9810 Z4. F500.", "N G65 P9812 X20.", "N G65 P9810 Z30. F500."}},
        {true, 1, 1, 2.0, {"N G65 P9610 X30. Y-3. Z10. F500.", "N G65 P9612 Z20. X4. R-2.", "N G65 P9610 X30. F500."}},
        {true, 0, 2, 1.5, {"N G65 P9810 X10. Y3. Z30. F500.", "N G65 P9812 Y20. Z4. R-1.5", "N G65 P9810 Z30. F500."}},
    };
    on<probing::cnc_definition::fanuc>();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected[1]);
        const auto cycle = made(row.pocket, CycleCategory::lathe_inspection(row.orientation));
        value(*cycle, L"meas_axis_2d", row.axis);
        // A null entry becomes the value 0 with the row switched off. It is the switch that
        // selects the form with the separate approach block.
        value(*cycle, L"safety_distance", row.safety.is_null() ? variant(0.0) : row.safety, !row.safety.is_null());
        EXPECT_EQ(posted(*cycle), row.expected);
    }
}

TEST_F(RenishawLatheWidth, EveryArgumentInItsOrderAndTheFamilyWords)
{
    on<probing::cnc_definition::fanuc>();
    set_mill_turn(true);
    const auto web = made(false, CycleCategory::lathe_inspection(1));
    // Work type 4 gives the vertical program and 1 the horizontal one, while the cycle is vertical
    // throughout.
    web->millturn_worktype = 4;
    value(*web, L"safety_distance", 2.0);
    // The rows are set in a different order from the one posted, so the expected line proves that
    // the macro output fixes the order of the words. The tool update type is text and appears as
    // entered, K2.
    for (const auto& [key, v] : std::initializer_list<std::pair<const wchar_t*, variant>>{
             {L"experience_value", 0.01}, {L"tool_adjustment_feedback", 0.5}, {L"dimension_tolerance", 0.05},
             {L"true_position_tolerance", 0.1}, {L"overtravel", 3.0}, {L"tool_adjust_offset_number", 12},
             {L"tool_update_type", L"K2."}, {L"upper_tolerance_limit", 0.5}, {L"null_band", 0.02},
             {L"print_data", 1}})
        value(*web, key, v);
    const auto all = posted(*web);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1], "N G65 P9612 Z20. X4. E0.01 F0.5 H0.05 M0.1 Q3. R2. T12. K2. U0.5 V0.02 W1.");

    // Print data 0 writes no W.
    value(*web, L"print_data", 0);
    EXPECT_EQ(posted(*web)[1], "N G65 P9612 Z20. X4. E0.01 F0.5 H0.05 M0.1 Q3. R2. T12. K2. U0.5 V0.02");
    // Mill-turn mode follows the work type, not the orientation.
    web->millturn_worktype = 1;
    EXPECT_EQ(posted(*web)[1], "N G65 P9812 X20. Z4. E0.01 F0.5 H0.05 M0.1 Q3. R2. T12. K2. U0.5 V0.02");
    // The mode goes off before the other controllers are tried, so that the orientation picks
    // their program again.
    set_mill_turn(false);

    on<probing::cnc_definition::haas>();
    const auto haas = made(false, CycleCategory::lathe_datum(0));
    value(*haas, L"safety_distance", 2.0);
    value(*haas, L"work_offset", 2);
    // Haas writes the work offset as S with a trailing point; okuma below writes RENS=2 without
    // one.
    EXPECT_EQ(posted(*haas)[1], "N G65 P9510 X20. Z4. R2. S2.");
    const auto haas_vertical = made(true, CycleCategory::lathe_datum(1));
    value(*haas_vertical, L"safety_distance", 2.0);
    // The first twelve characters end just after the program number, so the arguments are left out
    // of this comparison.
    EXPECT_EQ(posted(*haas_vertical)[1].substr(0, 12), "N G65 P9410 ");

    on<probing::cnc_definition::okuma>();
    const auto okuma = made(true, CycleCategory::lathe_datum(0));
    value(*okuma, L"safety_distance", 2.0);
    value(*okuma, L"work_offset", 2);
    value(*okuma, L"advanced_tool_adjustment_feedback", 0.5);
    // Okuma uses named words. RENF stands for the feed in the positioning calls, but in the
    // measuring call it holds the feedback from okuma's own row.
    EXPECT_EQ(posted(*okuma), (lines{"N CALL O9810 RENX=10. RENY=3. RENZ=30. RENF=500.",
                                     "N CALL O9812 RENX=20. RENZ=4. RENF=0.5 RENR=-2. RENS=2",
                                     "N CALL O9810 RENZ=30. RENF=500."}));
}

// The HMI list has sixteen fields: the first three are the X, Y and Z words, the fourth the offset
// column, the tenth the safety distance, the eleventh the work offset and the last the print data.
// An empty field keeps its comma, or later values would move to the wrong place.
TEST_F(RenishawLatheWidth, SiemensHmiAndStandardForms)
{
    on<probing::cnc_definition::siemens>();
    settings().post.machine_type = L"Y-Axis - HMI";
    // Vertical web across X, nothing optional on but the work offset (1 by default).
    const auto web = made(false, CycleCategory::lathe_datum(1));
    value(*web, L"safety_distance", 2.0);
    const std::wstring text = posted_text(*web);
    EXPECT_NE(text.find(L" RSP_9612(4.,,20.,,,,,,,2.,1,,,,,)\n"), std::wstring::npos)
        << std::string(text.begin(), text.end());
    // The first run gave the NC text; this second run of the same cycle gives the recorded calls,
    // which show what the text does not.
    restart();
    ASSERT_TRUE(web->on_output_after_coordinates(writer(), false, false));
    const auto all = records();
    const auto at = std::find(all.begin(), all.end(), std::string("9500 output_set_datum_updated|1"));
    ASSERT_NE(at, all.end());
    // The work offset notice has to come directly after the datum notice, with nothing in between.
    EXPECT_EQ(*(at + 1), "9504 output_set_work_offset_updated|1");

    // Horizontal pocket across Y without safety distance: h stays in the list, no R; every
    // switched-on row in its place and the print data last without a comma.
    const auto pocket = made(true, CycleCategory::lathe_inspection(0));
    // Across Y the width moves to field 2 and the level stands in field 3, as a horizontal cycle
    // has its heights in Z.
    value(*pocket, L"meas_axis_2d", 2);
    for (const auto& [key, v] : std::initializer_list<std::pair<const wchar_t*, variant>>{
             {L"tool_offset_column", 2000}, {L"experience_value", 0.01}, {L"tool_adjustment_feedback", 0.5},
             {L"dimension_tolerance", 0.05}, {L"true_position_tolerance", 0.1}, {L"overtravel", 3.0},
             {L"tool_adjust_offset_number", 12}, {L"upper_tolerance_limit", 0.5}, {L"null_band", 0.02},
             {L"print_data", 2}})
        value(*pocket, key, v);
    const std::wstring list = posted_text(*pocket);
    EXPECT_NE(list.find(L" RSP_9812(,20.,4.,2000,0.01,0.5,0.05,0.1,3.,,,12.,,0.5,0.02,2.)\n"), std::wstring::npos)
        << std::string(list.begin(), list.end());

    settings().post.machine_type = L"Y-Axis - Standard";
    // The same pocket posts in the other form, so the machine type is read at output time. With
    // the safety distance off the approach takes a block of its own, which puts the measuring line
    // at index 2.
    const auto standard = posted(*pocket);
    ASSERT_EQ(standard.size(), 4u);
    // The level has no R number here because the block before has already moved there. Y is R25,
    // and the tool number R20 is written without a point, unlike in the HMI list.
    EXPECT_EQ(standard[2], "N R25=20. R5=2000 R8=0.01 R9=0.5 R11=0.05 R13=0.1 R17=3. R20=12. R21=0.5 R22=0.02 R23=2. L9812");
    // A machine type of neither form does not stop the output: the blocks come out with nothing
    // but their N.
    settings().post.machine_type = L"Y-Axis - Other";
    EXPECT_EQ(posted(*pocket), (lines{"N", "N", "N"}));
}

TEST_F(RenishawLatheWidth, WorkOffsetShiftAlongTheMeasuringAxisThroughEachController)
{
    // A shift is written when the setpoint is switched on and not zero; okuma writes none even
    // then. G91 makes the shift incremental, so G90 must follow to bring the program back to
    // absolute.
    const struct {
        int controller;  // 0 fanuc, 1 haas, 2 okuma, 3 siemens
        int axis;
        variant setpoint;
        lines shift;
    } rows[] = {
        {0, 1, 0.5, {"N G91 G10 L2 P2 X0.5", "N G90"}},
        {0, 2, -1.25, {"N G91 G10 L2 P2 Y-1.25", "N G90"}},
        {0, 1, 0.0, {}},
        {0, 1, variant(), {}},
        {1, 1, 0.5, {"N G91 G10 L2 P2 X0.5", "N G90"}},
        {2, 1, 0.5, {}},
        {1, 2, 0.5, {"N G91 G10 L2 P2 Y0.5", "N G90"}},
        {3, 2, 0.5, {"N G91 G10 L2 P2 Y0.5", "N G90"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.controller);
        switch (row.controller) {
        case 0: on<probing::cnc_definition::fanuc>(); break;
        case 1: on<probing::cnc_definition::haas>(); break;
        case 2: on<probing::cnc_definition::okuma>(); break;
        default:
            on<probing::cnc_definition::siemens>();
            // Siemens needs a known machine type, since an unknown one would leave the measuring
            // blocks empty.
            settings().post.machine_type = L"Y-Axis - Standard";
        }
        const auto web = made(false, CycleCategory::lathe_datum(1));
        value(*web, L"safety_distance", 2.0);
        value(*web, L"meas_axis_2d", row.axis);
        value(*web, L"work_offset", 2);
        value(*web, L"datum_setpoint", row.setpoint.is_null() ? variant(0.0) : row.setpoint, !row.setpoint.is_null());
        const auto all = posted(*web);
        // With the safety distance on, measuring takes exactly three blocks and the rest is the
        // shift. The check also keeps begin() + 3 within the list.
        ASSERT_GE(all.size(), 3u);
        EXPECT_EQ(lines(all.begin() + 3, all.end()), row.shift);
    }
}

TEST_F(RenishawLatheWidth, ToleranceBranchConditionsOfWebAndPocket)
{
    on<probing::cnc_definition::fanuc>();
    // The variable is asked of the macro output for the current family and dialect, so the
    // expected text follows the numbering instead of fixing a number. It must run after the
    // controller is selected.
    const std::string v = [&] {
        const LatheMacroOutput out(&writer(), 0, rl::macro_variable_dialect(), CycleCategory::lathe_inspection(1));
        const std::wstring text = out.size_error_variable();
        return std::string(text.begin(), text.end());
    }();
    for (const bool pocket : {false, true}) {
        SCOPED_TRACE(pocket);
        const auto cycle = made(pocket, CycleCategory::lathe_inspection(1));
        value(*cycle, L"safety_distance", 2.0);
        // Taken even while the tolerance is switched off.
        value(*cycle, L"tool_tolerance_zone_value", 0.05, false);
        cycle->validation = iso_test::block_with({{0, 1}});
        cycle->validation.active = true;
        const auto all = posted(*cycle);
        // The first condition is enough to tell the classes apart: above the zone for the pocket,
        // below it for the web.
        const auto at = std::find_if(all.begin(), all.end(), [](const std::string& l) { return l.starts_with("N IF"); });
        ASSERT_NE(at, all.end());
        EXPECT_TRUE(at->starts_with(pocket ? "N IF [" + v + " GT 0.05]" : "N IF [" + v + " LT -0.05]")) << *at;
        // An active validation without entries has nowhere to jump, so no condition may be
        // written.
        cycle->validation = iso_test::block_with({});
        cycle->validation.active = true;
        for (const auto& l : posted(*cycle))
            EXPECT_FALSE(l.starts_with("N IF")) << l;
    }
}

TEST_F(RenishawLatheWidth, SwitchedOnResultsFollowTheBlock)
{
    on<probing::cnc_definition::fanuc>();
    const auto web = made(false, CycleCategory::lathe_inspection(0));
    value(*web, L"safety_distance", 2.0);
    for (const auto& result : web->measurement_results)
        if (result->key == L"width_actual") {
            // A result is written once it is switched on and has a target; the value is the
            // variable on the left of the assignment.
            result->enabled = true;
            result->value = L"#500";
        }
    const auto all = posted(*web);
    // Three measuring blocks and one assignment. The assignment comes after the retract, once the
    // macro has filled its result variable.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[3], "N #500 = #138 (ACTUAL: WIDTH)");
}

}  // namespace renishaw_lathe_width_test
