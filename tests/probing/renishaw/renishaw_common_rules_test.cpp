/*
 * Exercises the feature-to-feature rules that the diameter and point cycles share, together with
 * the tool offset, validation and feature position handlers. The chosen mode decides which
 * parameter ids are refused: a request passes through the enabled handler, which clears the
 * switches the mode rules out and then accepts or refuses with one message box. Changing the mode
 * itself clears the same switches without a box. Ids 94 to 101 stand for the eight entries of
 * f2f_tolerances in order, 93 for the angle tolerance and 102 for the print switch. The cases read
 * the recorded message boxes, so the count has to start from zero before a refusal is checked.
 */
#include "renishaw_cycle_fixture.h"

#include "probing/extensions/renishaw/cycles/feature_roles.h"
#include "probing/extensions/renishaw/cycles/measure_diameter.h"
#include "probing/extensions/renishaw/cycles/measure_point.h"

namespace renishaw_common_rules_test {

using namespace renishaw_test;
using probing::third_party::renishaw::cycles::measure_diameter;
using diameter_ptr = std::shared_ptr<measure_diameter>;

class RenishawCommonRules : public RenishawCycleFixture {
protected:
    // An inspection bore with the mode chosen and every feature-to-feature parameter on.
    diameter_ptr with_mode(int mode)
    {
        // The mode and the switches are written straight to the parameters, so no handler has run
        // yet and a switch can be on although the mode refuses it. The tests rely on this to see
        // what a handler clears.
        auto cycle = make<measure_diameter>(L"renishaw_diameter_inside_inspection");
        set(cycle->feature_to_feature_mode, mode);
        for (const auto& p : cycle->f2f_tolerances)
            p->enabled = true;
        cycle->f2f_angle_tolerance->enabled = true;
        cycle->f2f_print_data->enabled = true;
        return cycle;
    }

    // The result keeps the order of f2f_tolerances, so index n belongs to parameter id 94 + n;
    // index 5 is id 99, the tool offset number.
    static std::vector<bool> tolerance_flags(const measure_diameter& cycle)
    {
        std::vector<bool> flags;
        for (const auto& p : cycle.f2f_tolerances)
            flags.push_back(p->enabled);
        return flags;
    }

    static void expect_refusal_box()
    {
        // The assertion leaves this helper when the count is wrong, which keeps the index below
        // from reading an empty list. It does not end the calling test.
        ASSERT_EQ(win32::message_boxes().size(), 1u);
        const auto& box = win32::message_boxes()[0];
        EXPECT_EQ(box.text, L"Invalid parameter for current feature to feature option");
        EXPECT_EQ(box.caption, L"Invalid");
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_EQ(box.style & MB_ICONERROR, static_cast<UINT>(MB_ICONERROR));
    }
};

TEST_F(RenishawCommonRules, ModeOneRefusesTheToolAdjustmentsOnly)
{
    auto cycle = with_mode(1);
    // Switched off first, so that the accepted request has a visible effect.
    cycle->f2f_tolerances[2]->enabled = false;
    cycle->set_parameter_enabled(L"f2f_dimension_tolerance", true);
    cycle->set_parameter_enabled(L"f2f_center_tolerance", false);
    EXPECT_TRUE(cycle->f2f_tolerances[2]->enabled);
    EXPECT_FALSE(cycle->f2f_tolerances[3]->enabled);
    EXPECT_TRUE(win32::message_boxes().empty());
    // F, T and V were cleared by the first request already.
    EXPECT_EQ(tolerance_flags(*cycle), (std::vector<bool>{true, false, true, false, true, false, true, false}));

    // Index 5 is among the entries mode 1 refuses. The request leaves it off and raises the single
    // box of this test, since the two accepted requests above raised none.
    cycle->set_parameter_enabled(L"f2f_tool_adjust_offset_number", true);
    EXPECT_FALSE(cycle->f2f_tolerances[5]->enabled);
    expect_refusal_box();
}

TEST_F(RenishawCommonRules, ModesRefuseTheirSetWhateverTheRequestedState)
{
    // Ids map to entries by subtracting 94: mode 2 refuses 95, 99 and 101, which are entries 1, 5
    // and 7, and mode 3 refuses the whole run of eight. Id 93, the angle tolerance, is what modes
    // 8, 9 and 10 refuse.
    const struct {
        int mode;
        std::vector<int> refused;
    } rows[] = {{3, {94, 95, 96, 97, 98, 99, 100, 101}}, {4, {94, 101}}, {8, {93}}, {9, {93}}, {10, {93}}, {2, {95, 99, 101}}};
    for (const auto& row : rows)
        for (const bool requested : {true, false})
            for (const int id : row.refused) {
                SCOPED_TRACE(std::to_string(row.mode) + " " + std::to_string(id));
                // Cleared for each request, so that the count of one below belongs to this request
                // alone.
                win32::clear_message_boxes();
                // A new cycle is needed because a request can clear switches, which would carry
                // over into the next case.
                auto cycle = with_mode(row.mode);
                EXPECT_FALSE(cycle->on_parameter_enabled(id, L"", requested));
                EXPECT_EQ(win32::message_boxes().size(), 1u);
            }
    auto cycle = with_mode(3);
    // An accepted request still clears what mode 3 rules out. The handler answers but does not
    // apply the requested state: print data is asked to go off here and is still on below.
    EXPECT_TRUE(cycle->on_parameter_enabled(102, L"f2f_print_data", false));
    EXPECT_TRUE(cycle->on_parameter_enabled(93, L"f2f_angle_tolerance", true));
    EXPECT_EQ(tolerance_flags(*cycle), std::vector<bool>(8, false));
    EXPECT_TRUE(cycle->f2f_print_data->enabled);
    EXPECT_TRUE(cycle->f2f_angle_tolerance->enabled);
}

TEST_F(RenishawCommonRules, ModeEightClearsBAndLeavesTheEight)
{
    auto cycle = with_mode(8);
    // The request is about id 96, yet it clears the angle tolerance, because the clean-up follows
    // the mode and not the id that was asked for.
    EXPECT_TRUE(cycle->on_parameter_enabled(96, L"", true));
    EXPECT_FALSE(cycle->f2f_angle_tolerance->enabled);
    EXPECT_EQ(tolerance_flags(*cycle), std::vector<bool>(8, true));
    EXPECT_FALSE(cycle->on_parameter_enabled(93, L"", true));
    expect_refusal_box();
}

TEST_F(RenishawCommonRules, ModeZeroAcceptsEverythingAndClearsNothing)
{
    auto cycle = with_mode(0);
    // The range covers the angle tolerance, the eight tolerances and the print switch.
    for (int id = 93; id <= 102; ++id)
        EXPECT_TRUE(cycle->on_parameter_enabled(id, L"", true)) << id;
    EXPECT_EQ(tolerance_flags(*cycle), std::vector<bool>(8, true));
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(RenishawCommonRules, WithoutAvailabilityEveryRequestIsAccepted)
{
    auto cycle = with_mode(3);
    // These roles receive just the mode and the tolerances, and the rest keeps its defaults. Mode
    // 3 refuses id 99 on the cycle itself, but with these roles the check accepts it and applying
    // the mode clears nothing.
    probing::third_party::renishaw::cycles::feature_roles roles;
    roles.mode = cycle->feature_to_feature_mode;
    roles.tolerances = cycle->f2f_tolerances;
    EXPECT_TRUE(check_feature_to_feature_option(roles, 99));
    apply_feature_to_feature_mode(roles);
    EXPECT_EQ(tolerance_flags(*cycle), std::vector<bool>(8, true));
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(RenishawCommonRules, NoBoxWhileSilent)
{
    // Silence suppresses the box, not the refusal: the request below still returns false.
    probing_app()->silent = true;
    auto cycle = with_mode(1);
    EXPECT_FALSE(cycle->on_parameter_enabled(99, L"", true));
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(RenishawCommonRules, ModeInputSwitchesOffWhatTheModeRefuses)
{
    auto cycle = with_mode(8);
    cycle->on_parameter_input(90, L"feature_to_feature_mode");
    EXPECT_FALSE(cycle->f2f_angle_tolerance->enabled);
    EXPECT_EQ(tolerance_flags(*cycle), std::vector<bool>(8, true));
    set(cycle->feature_to_feature_mode, 1);
    // Mode 1 switches off entries 1, 5 and 7. The angle tolerance went off under mode 8 and stays
    // off, since a mode change does not restore earlier switches.
    cycle->on_parameter_input(90, L"feature_to_feature_mode");
    EXPECT_EQ(tolerance_flags(*cycle), (std::vector<bool>{true, false, true, true, true, false, true, false}));
    EXPECT_FALSE(cycle->f2f_angle_tolerance->enabled);
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(RenishawCommonRules, ToolListToolSetsTheOffsetsByMode)
{
    // The plain tool offset takes the diameter number 12 in each row. The feature-to-feature
    // offset takes the length number 7 in mode 10, the diameter number 12 in modes 8 and 9, and
    // reads 0 in mode 1, which refuses that parameter.
    const struct {
        int mode;
        int t;
        int f2f_t;
    } rows[] = {{10, 12, 7}, {9, 12, 12}, {8, 12, 12}, {1, 12, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        auto cycle = with_mode(row.mode);
        cycle->tool_list_tool.diameter_offset_number = 12;
        cycle->tool_list_tool.length_offset_number = 7;
        cycle->on_tool_list_tool_selected(0);
        EXPECT_EQ(cycle->tool_adjust_offset_number->value, variant(12));
        EXPECT_EQ(cycle->f2f_tolerances[5]->value.to_int(), row.f2f_t);
    }
}

TEST_F(RenishawCommonRules, TypedToolOffsetEmptiesTheToolListTool)
{
    auto cycle = with_mode(0);
    // Any id other than the empty one will do; it makes the reset below visible.
    cycle->tool_list_tool.id = Hvn::Tool::TlID(std::wstring(L"{01234567-89ab-cdef-0123-456789abcdef}"));
    cycle->tool_list_tool.diameter_offset_number = 12;
    cycle->on_parameter_input(70, L"tool_adjust_offset_number");
    EXPECT_EQ(cycle->tool_list_tool.id, Hvn::Tool::TlID::EmptyID);
    // Compared with a newly built empty tool, so the test does not depend on the number such a
    // tool starts with.
    EXPECT_EQ(cycle->tool_list_tool.diameter_offset_number, probing_cam_tool(Hvn::Tool::TlID::EmptyID).diameter_offset_number);
}

TEST_F(RenishawCommonRules, OnlyTheReMachiningEntryMarksTheToolOffsetAutomatic)
{
    auto cycle = with_mode(0);
    const auto& t = cycle->tool_adjust_offset_number;
    // The action already sits on entry 1, but changes reported for entries 0 and 2 must not react
    // to it. Reporting entry 1 turns the automatic mark on for the group and operation actions and
    // off again for the end action.
    cycle->validation.entries[1].action = probing::cycle::goto_group_action;
    cycle->on_validation_changed(0, 2);
    cycle->on_validation_changed(2, 2);
    EXPECT_FALSE(t->automatic);
    cycle->on_validation_changed(1, 2);
    EXPECT_TRUE(t->automatic);
    cycle->validation.entries[1].action = probing::cycle::goto_operation_action;
    cycle->on_validation_changed(1, 3);
    EXPECT_TRUE(t->automatic);
    cycle->validation.entries[1].action = probing::cycle::goto_end_action;
    cycle->on_validation_changed(1, 4);
    EXPECT_FALSE(t->automatic);
}

TEST_F(RenishawCommonRules, FeaturePositionIsFilledWhateverTheAnswer)
{
    auto cycle = with_mode(0);
    set(cycle->x_axis, 10.0);
    set(cycle->y_axis, 5.0);
    set(cycle->meas_height, -3.0);
    utility::vector_3d position;
    // In mode 0 the answer is false, yet the position is written, so a caller cannot take a filled
    // position as a yes.
    EXPECT_FALSE(cycle->on_enabled_feature_to_feature(&position));
    EXPECT_TRUE(position == utility::vector_3d(10, 5, -3));
    set(cycle->feature_to_feature_mode, 2);
    // The position argument may be left out when just the answer is wanted.
    EXPECT_TRUE(cycle->on_enabled_feature_to_feature());
    auto detection = make<measure_diameter>(L"renishaw_diameter_inside_detection");
    EXPECT_FALSE(detection->on_enabled_feature_to_feature());
    // The detection cycle has no feature-to-feature refusal, so id 99 passes here.
    EXPECT_TRUE(detection->on_parameter_enabled(99, L"", true));
}

TEST_F(RenishawCommonRules, ThePointCycleSharesTheRules)
{
    auto point = make<probing::third_party::renishaw::cycles::measure_point>(L"renishaw_point_at_angle_datum");
    set(point->feature_to_feature_mode, 1);
    point->f2f_tolerances[2]->enabled = true;
    // Id 96 is entry 2, which mode 1 allows; id 99 is entry 5, which it refuses with the box.
    EXPECT_TRUE(point->on_parameter_enabled(96, L"", true));
    EXPECT_FALSE(point->on_parameter_enabled(99, L"", true));
    expect_refusal_box();
    point->validation.entries[1].action = probing::cycle::goto_operation_action;
    point->on_validation_changed(1, 3);
    EXPECT_TRUE(point->tool_adjust_offset_number->automatic);
    set(point->x_axis, 4.0);
    utility::vector_3d position;
    // The mode is still 1 from above, so the answer is true this time and the position is filled
    // as well.
    EXPECT_TRUE(point->on_enabled_feature_to_feature(&position));
    EXPECT_DOUBLE_EQ(position.x(), 4.0);

    auto detection = make<probing::third_party::renishaw::cycles::measure_point>(L"renishaw_point_detection");
    EXPECT_TRUE(detection->on_parameter_enabled(99, L"", true));
    EXPECT_FALSE(detection->on_enabled_feature_to_feature());
}

}  // namespace renishaw_common_rules_test
