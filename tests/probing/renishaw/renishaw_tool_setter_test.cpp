/*
 * Drives two kinds of tool setter cycle, standard and extended, and compares what they list,
 * refuses and write as NC lines. A key picks the setting or breakage kind of a cycle and a control
 * name picks the form of its call. A test builds a cycle through the class's helpers, sets or
 * switches on parameters, then reads the rows, answers, message boxes or output. The message box
 * list, the application's silent flag and the control sub name live outside the cycles, so tests
 * clear or reset them at the point where a later check depends on them.
 */
#include "renishaw_cycle_fixture.h"
#include "renishaw_rows.h"

#include "probing/output/toolpath.h"
#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/cycles/tool_setter_diameter.h"
#include "probing/extensions/renishaw/cycles/tool_setter_diameter_extended.h"

namespace renishaw_tool_setter_test {

using namespace renishaw_test;
using probing::third_party::renishaw::tool_breakage_category;
using probing::third_party::renishaw::tool_setting_category;
using probing::third_party::renishaw::cycles::tool_setter_diameter;
using probing::third_party::renishaw::cycles::tool_setter_diameter_extended;
using standard_ptr = std::shared_ptr<tool_setter_diameter>;
using extended_ptr = std::shared_ptr<tool_setter_diameter_extended>;

// The comparison covers the order as well as the names. The tests below merely set the parameters
// of rows ending in "me", while those ending in "o-" have to be switched on before their word
// appears in a call.
const std::vector<std::wstring> standard_rows = {
    L"tool_setter_options|||me",        L"tool_number|||me",     L"tool_length_offset_number|||o-",
    L"tool_overtravel|||o-",            L"tool_radius_offset_number|||o-", L"cutter_diameter|||o-",
    L"radial_clearance|||o-",           L"meas_height_with_z|||o-",        L"cutting_condition_compensating|||o-",
    L"spare_tool_number|||o-",          L"tolerance|||me"};

// Rows of the extended setting cycle. The extended breakage cycle lists six of them in the same
// relative order and lacks the option row, which is why its calls carry no B word.
const std::vector<std::wstring> extended_setting_rows = {
    L"tool_setter_options_extended|||me", L"cutter_diameter_extended|||o-",
    L"tool_radius_offset_number_extendted|||o-", L"tool_experience_value_length|||o-",
    L"tool_experience_value_radius|||o-", L"tool_overtravel|||o-", L"meas_height_with_z|||o-",
    L"additional_spindle_clearance|||o-", L"approximate_tool_length|||o-", L"tool_length_offset_number|||o-",
    L"radial_distance_under_stylus|||o-", L"tool_out_off_tolerance|||me", L"tolerance|||me"};

// Helpers shared by the tests: two builders, a tool pick and a question to the cycle about
// switching a parameter.
class RenishawToolSetter : public RenishawCycleFixture {
protected:
    standard_ptr standard(const wchar_t* key = L"renishaw_tool_setting")
    {
        return make<tool_setter_diameter>(key, L"haas_renishaw");
    }
    // The control name decides the program number and the call form, so tests of call forms pass
    // it explicitly and the others stay with the Fanuc form.
    extended_ptr extended(const wchar_t* key = L"renishaw_tool_extended_setting",
                          const std::wstring& control = L"fanuc_renishaw")
    {
        return make<tool_setter_diameter_extended>(key, control);
    }

    // Tool 12 with diameter offset 32, length offset 5 and diameter 10.
    static void pick_tool(probing::probe_cycle& cycle, int spindle_direction, int changed)
    {
        // The tool has to be filled in before the selection is reported, because the cycle takes
        // its values from here at that moment.
        cycle.tool_list_tool.tool_number = 12;
        cycle.tool_list_tool.diameter_offset_number = 32;
        cycle.tool_list_tool.length_offset_number = 5;
        cycle.tool_list_tool.diameter = 10.0;
        cycle.tool_list_tool.spindle_direction = spindle_direction;
        // With 0 the cycle keeps its parameters as they are; with 1 it copies the tool's values
        // into them.
        cycle.on_tool_list_tool_selected(changed);
    }

    // Returns the cycle's answer to switching parameter `id` on or off, finding the key among the
    // listed parameters. An id that is not listed is still put to the cycle, so the rules can be
    // asked about it without failing the test.
    static bool ask(probing::probe_cycle& cycle, int id, bool on)
    {
        for (const auto& p : cycle.parameters)
            if (p->id == id)
                return cycle.on_parameter_enabled(id, p->key, on);
        return cycle.on_parameter_enabled(id, L"", on);
    }
};

TEST_F(RenishawToolSetter, ListsFlagsAndTheResult)
{
    // Each row holds a builder instead of a finished cycle, so construction happens inside the
    // loop and a failure there is reported under the row's name.
    const struct {
        const char* name;
        std::function<std::shared_ptr<probing::probe_cycle>()> make;
        std::vector<std::wstring> rows;
        bool breakage;
    } rows[] = {
        {"standard setting", [this] { return standard(); }, standard_rows, false},
        {"standard breakage", [this] { return standard(L"renishaw_tool_breakage"); }, standard_rows, true},
        {"extended setting", [this] { return extended(); }, extended_setting_rows, true},
        {"extended breakage", [this] { return extended(L"renishaw_tool_extended_breakage"); },
         {L"cutter_diameter_extended|||o-", L"meas_height_with_z|||o-", L"approximate_tool_length|||o-",
          L"tool_length_offset_number|||o-", L"tool_out_off_tolerance|||me", L"tolerance|||me"},
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto cycle = row.make();
        // Stops the test on a null cycle, since the checks below dereference it.
        ASSERT_TRUE(cycle);
        EXPECT_EQ(list_of(*cycle), row.rows);
        EXPECT_EQ(result_ids(*cycle), std::vector<int>{46});
        EXPECT_FALSE(cycle->measurement_results[0]->enabled);
        // Only the standard setting cycle hides the breakage part. The extended one shows it for
        // both keys, and the results list follows the same flag.
        EXPECT_EQ(cycle->tool_breakage_shown, row.breakage);
        EXPECT_EQ(cycle->results_shown, row.breakage);
        EXPECT_TRUE(cycle->goto_option_shown && cycle->output_after_coordinates && cycle->tool_list_shown);
        EXPECT_FALSE(cycle->offers_suppress_probe || cycle->uses_plane || cycle->validation_shown ||
                     cycle->detection_shown);
        EXPECT_TRUE(cycle->on_prepare_output());
    }
    // Both keys of the standard cycle share one display name, so the name cannot tell setting from
    // breakage.
    EXPECT_EQ(standard()->display_name(), L"Automatic length and diameter (O9853)");
    EXPECT_EQ(standard(L"renishaw_tool_breakage")->display_name(), L"Automatic length and diameter (O9853)");
}

TEST_F(RenishawToolSetter, ToolValuesOnlyWhenTheToolChanged)
{
    auto plain = standard();
    // The unchanged selection has to come first: once the tool values are copied, a tool number of
    // 0 could no longer show that nothing was taken over.
    pick_tool(*plain, 0, 0);
    EXPECT_EQ(plain->tool_number->value, variant(0));
    pick_tool(*plain, 0, 1);
    EXPECT_EQ(plain->tool_number->value, variant(12));
    EXPECT_EQ(plain->tool_radius_offset_number->value, variant(32));
    EXPECT_EQ(plain->tool_length_offset_number->value, variant(5));
    EXPECT_EQ(plain->cutter_diameter->value, variant(10.0));
    auto reversed = standard();
    // A spindle direction of 1 reverses the sign of one value only. Here offset 32 becomes -32 and
    // the diameter stays 10.
    pick_tool(*reversed, 1, 1);
    EXPECT_EQ(reversed->tool_radius_offset_number->value, variant(-32));
    EXPECT_EQ(reversed->cutter_diameter->value, variant(10.0));

    auto extended_plain = extended();
    pick_tool(*extended_plain, 0, 1);
    EXPECT_EQ(extended_plain->tool_radius_offset_number_extendted->value, variant(32));
    EXPECT_EQ(extended_plain->tool_length_offset_number->value, variant(5));
    EXPECT_EQ(extended_plain->cutter_diameter_extended->value, variant(10.0));
    // The breakage list has no radius offset row, and here the sign lands on the diameter: 10
    // becomes -10, while length offset 5 keeps its sign.
    auto extended_reversed = extended(L"renishaw_tool_extended_breakage");
    pick_tool(*extended_reversed, 1, 1);
    EXPECT_EQ(extended_reversed->cutter_diameter_extended->value, variant(-10.0));
    EXPECT_EQ(extended_reversed->tool_length_offset_number->value, variant(5));
}

TEST_F(RenishawToolSetter, TheStandardOptionRule)
{
    auto cycle = standard();
    // Under the option a new cycle starts with, parameter 73 may be switched off. Options 2 and 3
    // take that freedom away.
    EXPECT_TRUE(ask(*cycle, 73, false));
    EXPECT_FALSE(cycle->tool_radius_offset_number->enabled);
    for (const int option : {2, 3}) {
        // Boxes pile up across loop passes, so the count of two below holds only after clearing.
        win32::clear_message_boxes();
        set(cycle->tool_setter_options, option);
        // Switched off by hand, so that finding it on again proves the option's input handler did
        // it.
        cycle->tool_radius_offset_number->enabled = false;
        cycle->on_parameter_input(66, L"tool_setter_options");
        EXPECT_TRUE(cycle->tool_radius_offset_number->enabled);
        EXPECT_FALSE(ask(*cycle, 73, false));
        // Asking to switch it on is refused as well, because the option alone governs this
        // parameter. These two refusals give the two boxes, and the accepted 79 adds none.
        EXPECT_FALSE(ask(*cycle, 73, true));
        EXPECT_TRUE(ask(*cycle, 79, true));
        ASSERT_EQ(win32::message_boxes().size(), 2u);
        EXPECT_EQ(win32::message_boxes()[0].text, L"Parameter is required for current tool setter option");
        EXPECT_EQ(win32::message_boxes()[0].caption, L"Invalid action");
    }
}

TEST_F(RenishawToolSetter, TheExtendedOptionRules)
{
    const wchar_t* const invalid = L"Invalid parameter for currently selected tool setter option.";
    const wchar_t* const required = L"Parameter is required for current tool setter option";
    // Expected behaviour for each option. In every row `off` names the same ids as
    // `refused_invalid`: what the option turns off cannot be switched on again. A
    // `refused_required` of 0 means none, as 0 is not among the ids asked, and the caption applies
    // only to that required id.
    const struct {
        int option;
        std::vector<int> refused_invalid;
        int refused_required;
        const wchar_t* caption;
        std::vector<int> on;
        std::vector<int> off;
    } rows[] = {
        {1, {12, 13, 14, 74, 77}, 0, L"", {}, {74, 77, 13, 12, 14}},
        {2, {14, 15}, 80, L"Missing Config Data", {80}, {15, 14}},
        {3, {14}, 80, L"Missing Config Data", {80}, {14}},
        {4, {12, 13, 74, 77}, 80, L"Invalid action", {80}, {74, 77, 13, 12}},
    };
    const std::vector<int> ids = {80, 74, 78, 77, 27, 12, 13, 15, 71, 14, 76, 56};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.option);
        auto cycle = extended();
        set(cycle->tool_setter_options_extended, row.option);
        // Starts from the opposite of the expected state: everything on except an optional 80. The
        // handler then has to switch 80 on and the `off` ids off for the checks to pass.
        for (const auto& p : cycle->parameters)
            p->enabled = !p->optional || (p->id != 80);
        cycle->on_parameter_input(67, L"tool_setter_options_extended");
        for (const auto& p : cycle->parameters) {
            // Parameters in neither list are not checked, so a row states only what its option
            // forces.
            if (std::find(row.on.begin(), row.on.end(), p->id) != row.on.end()) {
                EXPECT_TRUE(p->enabled) << p->id;
            }
            if (std::find(row.off.begin(), row.off.end(), p->id) != row.off.end()) {
                EXPECT_FALSE(p->enabled) << p->id;
            }
        }
        for (const int id : ids) {
            win32::clear_message_boxes();
            const bool is_invalid =
                std::find(row.refused_invalid.begin(), row.refused_invalid.end(), id) != row.refused_invalid.end();
            const bool is_required = id == row.refused_required;
            // Under option 2, for example, id 80 is refused as required with the caption "Missing
            // Config Data", id 14 is refused as invalid, and id 12 is accepted without a box.
            EXPECT_EQ(ask(*cycle, id, true), !is_invalid && !is_required) << id;
            if (!is_invalid && !is_required) {
                EXPECT_TRUE(win32::message_boxes().empty()) << id;
                continue;
            }
            // Guards the index below, and shows that one refusal raises exactly one box.
            ASSERT_EQ(win32::message_boxes().size(), 1u) << id;
            EXPECT_EQ(win32::message_boxes()[0].text, is_invalid ? invalid : required) << id;
            EXPECT_EQ(win32::message_boxes()[0].caption, is_invalid ? L"Invalid" : row.caption) << id;
        }
    }

    // No box while silent, the refusal stands; the breakage cycle has no option and refuses nothing.
    win32::clear_message_boxes();
    // The flag belongs to the application and not to the cycle, so it is switched back right after
    // the question.
    probing_app()->silent = true;
    auto quiet = extended();
    // No option is set here. The cycle starts with option 1, as the B1. in its calls shows, and
    // that option refuses 12.
    EXPECT_FALSE(ask(*quiet, 12, true));
    probing_app()->silent = false;
    EXPECT_TRUE(win32::message_boxes().empty());
    auto breakage = extended(L"renishaw_tool_extended_breakage");
    EXPECT_TRUE(ask(*breakage, 12, true));
    EXPECT_TRUE(ask(*breakage, 80, false));
}

TEST_F(RenishawToolSetter, TheStandardCallOnHaas)
{
    auto cycle = standard();
    set(cycle->tool_number, 12);
    set(cycle->tolerance, 0.5);
    // The option and tolerance are written although neither is switched on; B1. is the starting
    // option.
    EXPECT_EQ(output_of(*cycle, true, true), (lines{"N G65 P9853 B1. T12. H0.5"}));
    // The length offset on and equal to the tool: the plain T word; differing: the joined one.
    switch_on(cycle->tool_length_offset_number, 12);
    EXPECT_EQ(output_of(*cycle)[0], "N G65 P9853 B1. T12. H0.5");
    set(cycle->tool_length_offset_number, 5);
    // The length offset is joined as three decimals behind the tool number, so tool 12 with offset
    // 5 gives T12.005.
    EXPECT_EQ(output_of(*cycle)[0], "N G65 P9853 B1. T12.005 H0.5");

    set(cycle->tool_setter_options, 3);
    switch_on(cycle->tool_radius_offset_number, -32);
    switch_on(cycle->cutter_diameter, 10.0);
    switch_on(cycle->tool_overtravel, 4.0);
    switch_on(cycle->radial_clearance, 2.5);
    switch_on(cycle->meas_height_with_z, -20.0);
    switch_on(cycle->spare_tool_number, 40);
    switch_on(cycle->cutting_condition_compensating, 0.01);
    // The cycle fixes the order of the words: H stands before I, although the tolerance was set
    // long before the other values. The distinct numbers would expose two swapped letters.
    EXPECT_EQ(output_of(*cycle)[0], "N G65 P9853 B3. T12.005 D-32. S10. Q4. R2.5 Z-20. M40. H0.5 I0.01");
}

TEST_F(RenishawToolSetter, ExtendedProgramsAndCallForms)
{
    // In each row the breakage program is the setting program plus one, and its call has no B
    // word. Controls differ in the number range or, for Doosan, in M165 replacing G65. H0. is the
    // untouched tolerance, written even at zero.
    const struct {
        const wchar_t* control;
        const char* setting;
        const char* breakage;
    } rows[] = {{L"fanuc_renishaw", "N G65 P9857 B1. H0.", "N G65 P9858 H0."},
                {L"Brother_renishaw", "N G65 P8857 B1. H0.", "N G65 P8858 H0."},
                {L"matsuura_renishaw", "N G65 P9557 B1. H0.", "N G65 P9558 H0."},
                {L"doosan_renishaw", "N M165 P9857 B1. H0.", "N M165 P9858 H0."}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.setting);
        EXPECT_EQ(output_of(*extended(L"renishaw_tool_extended_setting", row.control)), lines{row.setting});
        EXPECT_EQ(output_of(*extended(L"renishaw_tool_extended_breakage", row.control)), lines{row.breakage});
    }
}

TEST_F(RenishawToolSetter, ExtendedWordsInTheirOrder)
{
    auto cycle = extended();
    set(cycle->tool_setter_options_extended, 3);
    switch_on(cycle->cutter_diameter_extended, 10.0);
    switch_on(cycle->tool_radius_offset_number_extendted, 32);
    set(cycle->tolerance, 0.5);
    switch_on(cycle->tool_experience_value_radius, 0.02);
    switch_on(cycle->tool_experience_value_length, 0.03);
    set(cycle->tool_out_off_tolerance, 1);
    switch_on(cycle->tool_overtravel, 4.0);
    switch_on(cycle->tool_length_offset_number, 5);
    switch_on(cycle->additional_spindle_clearance, 6.0);
    switch_on(cycle->radial_distance_under_stylus, 7.0);
    switch_on(cycle->approximate_tool_length, 120.0);
    switch_on(cycle->meas_height_with_z, -20.0);
    // The letters run alphabetically except that W comes before U. The radius experience value
    // goes to J and the length one to K, whatever order they are switched on in.
    EXPECT_EQ(output_of(*cycle)[0], "N G65 P9857 B3. D10. E32. H0.5 J0.02 K0.03 M1. Q4. T5. W6. U7. Y120. Z-20.");
    set(cycle->tool_out_off_tolerance, 0);
    // A value of 0 drops the M word altogether, unlike the tolerance, which is written as H0. when
    // it is zero.
    EXPECT_EQ(output_of(*cycle)[0], "N G65 P9857 B3. D10. E32. H0.5 J0.02 K0.03 Q4. T5. W6. U7. Y120. Z-20.");
}

TEST_F(RenishawToolSetter, TheLengthExperienceValueIsAKWordOnEveryKind)
{
    auto doosan = extended(L"renishaw_tool_extended_setting", L"doosan_renishaw");
    switch_on(doosan->tool_experience_value_length, 0.25);
    // Doosan changes the head of the call but not the word letters, so K stays K.
    EXPECT_EQ(output_of(*doosan)[0], "N M165 P9857 B1. H0. K0.25");

    // okuma has no extended tool setter of its own; one made for its extension writes "PK=".
    auto okuma = adopt(std::make_shared<tool_setter_diameter_extended>(tool_setting_category()), L"okuma_renishaw", 3);
    switch_on(okuma->tool_experience_value_length, 0.25);
    // In this form each letter gets a P before it and an equals sign after it, which turns K0.25
    // into PK=0.25.
    EXPECT_EQ(output_of(*okuma)[0], "N CALL O9857 PB=1. PH=0. PK=0.25");
}

TEST_F(RenishawToolSetter, TheBreakageBranchThroughTheController)
{
    auto cycle = extended(L"renishaw_tool_extended_breakage");
    // Enabling the result adds the assignment line after the call. Its left side is the result's
    // own value, still -1 here because the test gives it no variable.
    cycle->set_measurement_result_enabled(L"out_of_tolerance", true);
    // One entry with an action other than Continue is enough to produce the branch.
    cycle->tool_breakage_validation.entries[7].action = 1;
    const lines out = output_of(*cycle);
    // Only the first four lines are fixed here; more may follow the two jumps.
    ASSERT_GE(out.size(), 4u);
    EXPECT_EQ(out[0], "N G65 P9858 H0.");
    EXPECT_EQ(out[1], "N -1 = #148 (OUT OF TOLERANCE FLAG)");
    EXPECT_EQ(out[2], "N IF [#148 EQ 0] GOTO 1999000");
    EXPECT_EQ(out[3], "N IF [#148 NE 0] GOTO 1999001");

    // With this sub name the branch tests #10198 where the Fanuc one tests #148. The setting
    // outlives the cycle, so it is reset before the last output.
    settings().post.control_sub_name = L"NGC";
    auto haas = standard(L"renishaw_tool_breakage");
    haas->tool_breakage_validation.entries[7].action = 1;
    // The result is not enabled on this cycle, so no assignment line comes between and the branch
    // is already at index 1.
    EXPECT_EQ(output_of(*haas)[1], "N IF [#10198 EQ 0] GOTO 1999000");
    settings().post.control_sub_name = L"";

    // All Continue: no branch.
    EXPECT_EQ(output_of(*extended(L"renishaw_tool_extended_breakage")).size(), 1u);
}

}  // namespace renishaw_tool_setter_test
