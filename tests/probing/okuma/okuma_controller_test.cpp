/*
 * Checks the Okuma controller definition: its cycle keys and ids, label texts, start-up state and
 * the branches it writes after a measurement. The start-up tests create the controller from
 * settings, while the branch tests construct it directly and look at the records or text lines
 * left in the writer. A branch draws its labels from a numbered pool that text mode also uses for
 * line numbers, so the expected texts depend on where the pool starts and what was taken before.
 * The tests therefore reset the pool wherever exact labels matter.
 */
#include "tests/probing/iso/iso_fixture.h"

#include "app/application.h"
#include "utility/text.h"
#include "app/settings.h"
#include "probing/cnc_definition/branch_writer.h"
#include "probing/cnc_definition/okuma.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/cycle_category.h"
#include "probing/probe_cycle.h"
#include "probing/registry.h"

#include <torvane/machine_groups.h>

#include <gtest/gtest.h>

namespace okuma_controller_test {

using namespace iso_test;
using probing::cnc_definition::okuma;
using probing::cycle::validation_block;
using strings = std::vector<std::string>;
using utility::variant;

// Creates the definition through the general factory, so the control name in the settings has to
// lead to the okuma class. If another class is created, the cast gives null.
std::shared_ptr<okuma> made_from(const ProbingAppSettings& settings)
{
    // Held until the function returns, so the settings are in force while the definition is being
    // created.
    const probing::cnc_definition::settings_scope scope(settings);
    std::shared_ptr<probing::cnc_definition::base> made;
    EXPECT_TRUE(probing::create_cnc_definition(settings, made));
    return std::dynamic_pointer_cast<okuma>(made);
}

// The sub name is empty unless given, which selects the full set of cycles.
ProbingAppSettings okuma_settings(const std::wstring& sub_name = L"")
{
    ProbingAppSettings settings;
    settings.post.control_name = L"OKUMA OSP-P300";
    settings.post.control_sub_name = sub_name;
    return settings;
}

TEST(OkumaKeys, FifteenKeysAndTheirIdsExactly)
{
    const std::pair<const wchar_t*, int> keys[] = {
        {L"okuma_angle_alignment", 80001},          {L"okuma_width_inside_datum", 80002},
        {L"okuma_width_outside_datum", 80003},      {L"okuma_rectangle_inside_datum", 80004},
        {L"okuma_rectangle_outside_datum", 80005},  {L"okuma_diameter_inside_datum", 80006},
        {L"okuma_diameter_outside_datum", 80007},   {L"okuma_point_datum", 80008},
        {L"okuma_width_inside_inspection", 80009},  {L"okuma_width_outside_inspection", 80010},
        {L"okuma_rectangle_inside_inspection", 80011}, {L"okuma_rectangle_outside_inspection", 80012},
        {L"okuma_diameter_inside_inspection", 80013}, {L"okuma_diameter_outside_inspection", 80014},
        {L"okuma_point_inspection", 80015}};
    // The lookup is tested against literal numbers, so renumbering or reordering the cycles shows
    // up here.
    for (const auto& [key, id] : keys)
        EXPECT_EQ(okuma::cycle_type_id(key), id) << utility::to_utf8(key);
    // Building a key just joins variant and category; it doesn't check that such a cycle exists.
    // The angle in the datum category gets a key, but the lookup answers -1 for it. The lookup
    // also minds upper and lower case.
    EXPECT_EQ(okuma::cycle_type_key(L"angle", CycleCategory::datum()), L"okuma_angle_datum");
    EXPECT_EQ(okuma::cycle_type_id(L"okuma_angle_datum"), -1);
    EXPECT_EQ(okuma::cycle_type_id(L"OKUMA_ANGLE_ALIGNMENT"), -1);
    EXPECT_EQ(okuma::cycle_type_id(L""), -1);
    EXPECT_EQ(okuma::cycle_type_key(L"width_inside", CycleCategory::inspection()), L"okuma_width_inside_inspection");
}

TEST(OkumaLabels, TextsOfTheThreeCodedCharacters)
{
    // The three characters are digits in base 35, with A to Z for 0 to 25 and 1 to 9 for 26 to 34.
    // 40000 is 32 * 1225 + 22 * 35 + 30, which gives 7, W and 5. A first digit of 35 is written as
    // a colon and anything higher as an exclamation mark, so 44100 and 45325 share one text.
    const std::pair<std::uint64_t, const wchar_t*> labels[] = {
        {0, L"NLAAA"},     {1, L"NLAAB"},     {25, L"NLAAZ"},    {26, L"NLAA1"},   {34, L"NLAA9"},
        {35, L"NLABA"},    {1224, L"NLA99"},  {1225, L"NLBAA"},  {40000, L"NL7W5"}, {42874, L"NL999"},
        {42875, L"NL:AA"}, {44099, L"NL:99"}, {44100, L"NL!AA"}, {45325, L"NL!AA"}, {1999000, L"NL!4K"}};
    for (const auto& [number, text] : labels)
        EXPECT_EQ(okuma::label_text(number), text) << number;
}

class OkumaController : public IsoFixture {};

TEST_F(OkumaController, InitialiseSetsOffsetsVariablesAndTheCatalogue)
{
    const auto controller = made_from(okuma_settings());
    // The checks below go through the pointer, so the test must stop here if the cast failed.
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->id, L"okuma");
    EXPECT_EQ(controller->display_name(), L"Okuma");
    EXPECT_TRUE(controller->shift_by_stylus_radius);
    ASSERT_EQ(controller->work_offsets.size(), 400u);
    // Values count from 1 while the index counts from 0: entry 0 is G15 H1 with value 1, entry 399
    // is G15 H400.
    for (std::size_t i = 0; i < 400; ++i) {
        EXPECT_EQ(controller->work_offsets[i].value, variant(static_cast<int>(i) + 1));
        EXPECT_TRUE(controller->work_offsets[i].linked_value_options.empty());
    }
    EXPECT_EQ(controller->work_offsets[0].name, L"G15 H1");
    EXPECT_EQ(controller->work_offsets[399].name, L"G15 H400");
    EXPECT_EQ(controller->default_work_offset, variant(1));
    EXPECT_EQ(controller->variable_prefix, L"VC");
    // These are the defaults when the settings bring no ranges of their own.
    EXPECT_EQ(controller->variable_ranges, (std::vector<probing::cnc_definition::variable_range>{{50, 99}}));

    ASSERT_EQ(controller->surface_cycles.size(), 1u);
    EXPECT_EQ(controller->surface_cycles[0]->id, L"okuma_point_inspection");
    // The rows stand in catalogue order, not in id order: alignment first, then datum, then
    // inspection, with the point cycle (80008 and 80015) ahead of the widths in its category. An
    // inspection row has the same name, picture, help and strategy as its datum counterpart and
    // differs in key and number.
    const struct {
        const wchar_t* key;
        int number;
        const wchar_t* display_name;
        int picture;
        const wchar_t* image;
        const wchar_t* text;
        int strategy;
    } catalogue[] = {
        {L"okuma_angle_alignment", 80001, L"Angle measurement in the X/Y plane", 2011, L"generic_line_display_image",
         L"generic_line_display_text", 0},
        {L"okuma_point_datum", 80008, L"Point One Axis", 1972, L"generic_point_display_image",
         L"generic_point_display_text", 0},
        {L"okuma_width_inside_datum", 80002, L"Width Inside", 2024, L"generic_pocket_display_image",
         L"generic_pocket_display_text", 5},
        {L"okuma_width_outside_datum", 80003, L"Width Outside", 2025, L"generic_web_display_image",
         L"generic_web_display_text", 6},
        {L"okuma_rectangle_inside_datum", 80004, L"Rectangle Inside", 2013, L"generic_pocket_rectangle_display_image",
         L"generic_pocket_rectangle_display_text", 11},
        {L"okuma_rectangle_outside_datum", 80005, L"Rectangle Outside", 2014, L"generic_web_rectangle_display_image",
         L"generic_web_rectangle_display_text", 12},
        {L"okuma_diameter_inside_datum", 80006, L"Diameter Inside", 2003, L"generic_bore_4_points_display_image",
         L"generic_bore_4_points_display_text", 15},
        {L"okuma_diameter_outside_datum", 80007, L"Diameter Outside", 2005, L"generic_boss_4_points_diameter_image",
         L"generic_boss_4_points_display_text", 16},
        {L"okuma_point_inspection", 80015, L"Point One Axis", 1972, L"generic_point_display_image",
         L"generic_point_display_text", 0},
        {L"okuma_width_inside_inspection", 80009, L"Width Inside", 2024, L"generic_pocket_display_image",
         L"generic_pocket_display_text", 5},
        {L"okuma_width_outside_inspection", 80010, L"Width Outside", 2025, L"generic_web_display_image",
         L"generic_web_display_text", 6},
        {L"okuma_rectangle_inside_inspection", 80011, L"Rectangle Inside", 2013,
         L"generic_pocket_rectangle_display_image", L"generic_pocket_rectangle_display_text", 11},
        {L"okuma_rectangle_outside_inspection", 80012, L"Rectangle Outside", 2014,
         L"generic_web_rectangle_display_image", L"generic_web_rectangle_display_text", 12},
        {L"okuma_diameter_inside_inspection", 80013, L"Diameter Inside", 2003, L"generic_bore_4_points_display_image",
         L"generic_bore_4_points_display_text", 15},
        {L"okuma_diameter_outside_inspection", 80014, L"Diameter Outside", 2005,
         L"generic_boss_4_points_diameter_image", L"generic_boss_4_points_display_text", 16},
    };
    const auto& cycles = controller->probing::cnc_definition::base::cycles;
    // Sizes must agree before the loop uses one index for both lists.
    ASSERT_EQ(cycles.size(), std::size(catalogue));
    for (std::size_t i = 0; i < cycles.size(); ++i) {
        SCOPED_TRACE(utility::to_utf8(catalogue[i].key));
        const auto& cycle = *cycles[i];
        EXPECT_EQ(cycle.id, catalogue[i].key);
        EXPECT_EQ(cycle.number, catalogue[i].number);
        EXPECT_EQ(cycle.display_name(), catalogue[i].display_name);
        EXPECT_EQ(cycle.picture_id(), catalogue[i].picture);
        EXPECT_EQ(cycle.help_image, catalogue[i].image);
        EXPECT_EQ(cycle.help_text, catalogue[i].text);
        EXPECT_EQ(static_cast<int>(cycle.strategy().first), catalogue[i].strategy);
        // A fresh object of the same class, category and variant, with nothing built.
        const auto copy = cycle.create_instance();
        EXPECT_EQ(copy->id, cycle.id);
        EXPECT_TRUE(copy->parameters.empty());
        EXPECT_TRUE(copy->measurement_results.empty());
    }
}

TEST_F(OkumaController, SubNameLatheIsExactAndMillTurnOffersTenOffsets)
{
    // The exact sub name removes the cycles but leaves offsets, prefix and variable range as on a
    // mill.
    const auto lathe = made_from(okuma_settings(L"Lathe"));
    EXPECT_TRUE(lathe->probing::cnc_definition::base::cycles.empty());
    EXPECT_TRUE(lathe->surface_cycles.empty());
    EXPECT_EQ(lathe->work_offsets.size(), 400u);
    EXPECT_EQ(lathe->variable_prefix, L"VC");
    EXPECT_EQ(lathe->default_work_offset, variant(1));
    EXPECT_EQ(lathe->variable_ranges.size(), 1u);
    // Another case or a trailing blank doesn't count as a lathe, so the full catalogue of 15 comes
    // back.
    for (const wchar_t* sub_name : {L"lathe", L"Lathe ", L"LATHE"})
        EXPECT_EQ(made_from(okuma_settings(sub_name))->probing::cnc_definition::base::cycles.size(), 15u)
            << utility::to_utf8(sub_name);

    // The flag belongs to the application and not to the controller, so it is set just around the
    // creation. It is cleared before the assertion, because a failed assertion leaves the test at
    // once and would keep the flag on for later tests.
    probing_app()->mill_turn = true;
    const auto mill_turn = made_from(okuma_settings());
    probing_app()->mill_turn = false;
    ASSERT_EQ(mill_turn->work_offsets.size(), 10u);
    EXPECT_EQ(mill_turn->work_offsets[9].name, L"G15 H10");
    EXPECT_EQ(mill_turn->work_offsets[9].value, variant(10));
}

TEST_F(OkumaController, TooltipCenterAndVariableRangesFromThePost)
{
    // An unset value counts like 0: the shift by the stylus radius stays on. The value 1 turns it
    // off.
    const std::pair<variant, bool> values[] = {{variant(), true}, {0, true}, {1, false}};
    for (const auto& [value, flag] : values) {
        ProbingAppSettings settings = okuma_settings();
        settings.post.tooltip_center = value;
        EXPECT_EQ(made_from(settings)->shift_by_stylus_radius, flag) << utility::to_utf8(value.to_wstring());
    }
    ProbingAppSettings settings = okuma_settings();
    // Ranges from the settings replace the default 50 to 99 instead of being added to it.
    settings.variable_ranges = {{100, 120}, {200, 210}};
    EXPECT_EQ(made_from(settings)->variable_ranges,
              (std::vector<probing::cnc_definition::variable_range>{{100, 120}, {200, 210}}));
}

// Names the four output methods so that one table can drive them all.
enum branch_kind { tolerance, probe_triggered, tool_breakage, goto_option };

// Calls the chosen method with fixed arguments, so that rows differ in kind and block alone. The
// two strings are the conditions for the first and second arm; the goto option has no condition
// and takes none.
bool write(okuma& controller, probing::probe_nci_writer& writer, branch_kind kind, const validation_block& block)
{
    switch (kind) {
    case tolerance: return controller.output_tolerance_branch(writer, 7, 2, block, L"[VS30 GT 0.1]", L"[VS30 LT -0.1]");
    case probe_triggered:
        return controller.output_probe_triggered_branch(writer, 7, 2, block, L"[VS30 EQ 1]", L"[VS30 EQ 0]");
    case tool_breakage:
        return controller.output_tool_tolerance_branch(writer, 7, 2, block, L"[VS30 LT 0.2]", L"[VS30 GE 0.2]");
    case goto_option: return controller.output_goto_option_branch(writer, 7, 2, block);
    }
    // Reached just for a value outside the enumeration.
    return false;
}

class OkumaBranches : public IsoFixture {
protected:
    // The base set-up comes first, as the label pool and writer are reset on top of it. The pool
    // then runs from 0 to 40000, and the upper bound supplies the end label NL7W5.
    void SetUp() override
    {
        IsoFixture::SetUp();
        fresh(0, 40000);
        controller_ = std::make_shared<okuma>();
    }
    std::shared_ptr<okuma> controller_;
};

TEST_F(OkumaBranches, FourBranchesRecordForRecord)
{
    // Entry 6 jumps to an operation and entry 7 writes free text. The jump target is given by id,
    // but the written comment shows the position: id 12 is the second operation added, hence
    // OPERATION 2. The text is split at the line break into two program lines.
    validation_block to_operation_12 = block_with({{6, 3}, {7, 5}});
    to_operation_12.entries[6].goto_id = 12;
    to_operation_12.entries[7].comment = L"M01\r\nM05";
    add_operation(11, 0);
    add_operation(12, 0);
    // Entries 0 to 2 belong to the tolerance arms, 3 and 4 to the probe arms, 5 to the goto
    // option, 6 and 7 to the tool arms. The labels of the arms and the continue label are taken
    // first, so in the tool row the target operation gets the next one, NLAAD. The free text of
    // entry 7 has no jump after it and runs on into the continue label, which follows directly.
    const struct {
        branch_kind kind;
        validation_block block;
        strings records;
    } rows[] = {
        {tolerance, block_with({{0, 1}, {1, 4}, {2, 0}}),
         joined({{"8000 validation_start|"},
                 line({"IF", "[VS30 GT 0.1]", "GOTO", "NLAAA"}),
                 line({"IF", "[VS30 LT -0.1]", "GOTO", "NLAAB"}),
                 line({"GOTO", "NLAAC"}),
                 label_line({"NLAAA", "(SCRAP)"}),
                 {"8002 validation_scrap|", "8007 validation_option_stop_m00|"},
                 line({"M00"}),
                 line({"GOTO", "NLAAD"}),
                 label_line({"NLAAB", "(RE-MACHINING)"}),
                 {"8003 validation_re_machining|", "8009 validation_option_goto_program_end|"},
                 line({"GOTO", "NL7W5", "(END LABEL)"}),
                 label_line({"NLAAC", "(WITHIN TOLERANCE)"}),
                 {"8004 validation_within_tolerance|", "8006 validation_option_continue|"},
                 line({"GOTO", "NLAAD"}),
                 label_line({"NLAAD", "(CONTINUE)"}),
                 {"8005 validation_continue|", "8001 validation_end|"}})},
        {probe_triggered, block_with({{3, 1}}),
         joined({{"8000 validation_start|"},
                 line({"IF", "[VS30 EQ 1]", "GOTO", "NLAAA"}),
                 line({"IF", "[VS30 EQ 0]", "GOTO", "NLAAB"}),
                 label_line({"NLAAA", "(PROBE TRIGGERED)"}),
                 {"8002 validation_scrap|", "8007 validation_option_stop_m00|"},
                 line({"M00"}),
                 line({"GOTO", "NLAAC"}),
                 label_line({"NLAAB", "(PROBE NOT TRIGGERED)"}),
                 {"8003 validation_re_machining|", "8006 validation_option_continue|"},
                 line({"GOTO", "NLAAC"}),
                 label_line({"NLAAC", "(CONTINUE)"}),
                 {"8005 validation_continue|", "8001 validation_end|"}})},
        {tool_breakage, to_operation_12,
         joined({{"8000 validation_start|"},
                 line({"IF", "[VS30 LT 0.2]", "GOTO", "NLAAA"}),
                 line({"IF", "[VS30 GE 0.2]", "GOTO", "NLAAB"}),
                 label_line({"NLAAA", "(TOOL WITHIN TOLERANCE)"}),
                 {"8013 unknown|", "8008 validation_option_goto|12"},
                 line({"GOTO", "NLAAD", "(OPERATION 2)"}),
                 label_line({"NLAAB", "(TOOL OUTSIDE TOLERANCE)"}),
                 {"8014 unknown|"},
                 line({"M01"}),
                 line({"M05"}),
                 label_line({"NLAAC", "(CONTINUE)"}),
                 {"8005 validation_continue|", "8001 validation_end|"}})},
        {goto_option, block_with({{5, 0}, {0, 1}}),
         joined({{"8000 validation_start|"},
                 line({"GOTO", "NLAAA"}),
                 label_line({"NLAAA", "(GOTO OPTION)"}),
                 {"8012 unknown|", "8006 validation_option_continue|"},
                 line({"GOTO", "NLAAB"}),
                 label_line({"NLAAB", "(CONTINUE)"}),
                 {"8005 validation_continue|", "8001 validation_end|"}})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        // Without a fresh pool for the row, its labels would carry on from the previous one
        // instead of starting at NLAAA.
        fresh(0, 40000);
        validation_block block = row.block;
        // A block that isn't active writes nothing, so it would give an empty record list here.
        block.active = true;
        EXPECT_TRUE(write(*controller_, writer(), row.kind, block));
        EXPECT_EQ(records(), row.records);
    }
}

TEST_F(OkumaBranches, GateWritesNothingAndTakesNoLabels)
{
    // Two ways to have nothing to do: an active block whose actions are all continue, and a block
    // with an action that is switched off. Both still return true, since writing nothing isn't a
    // failure.
    validation_block all_continue;
    all_continue.active = true;
    validation_block not_active = block_with({{0, 1}});
    not_active.active = false;
    for (const validation_block& block : {all_continue, not_active})
        for (branch_kind kind : {tolerance, probe_triggered, tool_breakage, goto_option})
            EXPECT_TRUE(write(*controller_, writer(), kind, block));
    EXPECT_TRUE(records().empty());
    // No label may be used up by a branch that isn't written, or later label texts would shift.
    EXPECT_EQ(labels().next, 0u);

    // An action in entry 5 alone opens the tolerance branch too.
    validation_block entry_5 = block_with({{5, 1}});
    entry_5.active = true;
    write(*controller_, writer(), tolerance, entry_5);
    // The tolerance arms themselves all continue here: three jumps, then a label and a jump for
    // each of three arms, then the continue label, which makes 3 + 6 + 1 lines.
    EXPECT_EQ(record_lines().size(), 10u);
}

TEST_F(OkumaBranches, TwoBranchesTakeConsecutiveLabels)
{
    validation_block block = block_with({{0, 1}});
    block.active = true;
    write(*controller_, writer(), tolerance, block);
    write(*controller_, writer(), tolerance, block);
    const strings lines = record_lines();
    // A branch has the 10 lines of the plain case plus one M00, so the second one starts at index
    // 11. The first took NLAAA to NLAAD, and the second goes on with NLAAE to NLAAH.
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "N IF [VS30 GT 0.1] GOTO NLAAA");
    EXPECT_EQ(lines[10], "NLAAD (CONTINUE)");
    EXPECT_EQ(lines[11], "N IF [VS30 GT 0.1] GOTO NLAAE");
    EXPECT_EQ(lines[21], "NLAAH (CONTINUE)");
}

// The writer's text mode numbers its lines from the same pool.
TEST_F(OkumaBranches, TextModeExampleWithSequenceNumbers)
{
    text_only();
    validation_block block = block_with({{0, 1}});
    block.active = true;
    write(*controller_, writer(), tolerance, block);
    // The branch reserves its four labels, numbers 0 to 3, before it writes a line, so the first
    // line is N4. Label lines carry no sequence number and use none up, which is why the seven
    // other lines run from N4 to N10 without a gap.
    EXPECT_EQ(text_lines(),
              (std::vector<std::wstring>{L"N4 IF [VS30 GT 0.1] GOTO NLAAA", L"N5 IF [VS30 LT -0.1] GOTO NLAAB",
                                         L"N6 GOTO NLAAC", L"NLAAA (SCRAP)", L"N7 M00", L"N8 GOTO NLAAD",
                                         L"NLAAB (RE-MACHINING)", L"N9 GOTO NLAAD", L"NLAAC (WITHIN TOLERANCE)",
                                         L"N10 GOTO NLAAD", L"NLAAD (CONTINUE)"}));
}

TEST_F(OkumaBranches, PoolWrapKeepsTheUpperBoundForTheEndLabel)
{
    // 37 to 40: 37 and 38, then back to 37 (39 is never handed out, 40 is the end label).
    fresh(37, 40);
    // In base 35, 37 is 1 * 35 + 2 and gives NLABC, 38 gives NLABD and 40 gives NLABF. The third
    // label, the one for continue, comes after the wrap and so has the text NLABC again.
    validation_block block = block_with({{3, 4}});
    block.active = true;
    write(*controller_, writer(), probe_triggered, block);
    EXPECT_EQ(record_lines(), (strings{"N IF [VS30 EQ 1] GOTO NLABC", "N IF [VS30 EQ 0] GOTO NLABD",
                                       "NLABC (PROBE TRIGGERED)", "N GOTO NLABF (END LABEL)",
                                       "NLABD (PROBE NOT TRIGGERED)", "N GOTO NLABC", "NLABC (CONTINUE)"}));
}

TEST_F(OkumaBranches, BranchActionJumpsByGroupOperationAndEnd)
{
    const int machine = host::active_group_id();
    // The rows below name the groups by literal id, so the test stops if a group was created under
    // another one.
    ASSERT_EQ(host::add_group(L"Roughing", machine, 20), 20);
    ASSERT_EQ(host::add_group(L"Empty", machine, 21), 21);
    add_operation(30, 20);
    add_operation(31, 20);
    // Chosen well away from NLAAA, so that a jump to the continue label can't be mistaken for a
    // jump to the first label from the pool.
    const std::wstring continue_label = L"NLAAZ";
    const std::wstring end_label = okuma::label_text(40000);
    // Action 2 takes a group and jumps to its first operation; group 20 holds 30 and 31, so it
    // leads to operation 1. An empty group or an unknown id falls back to the continue label.
    // Action 3 takes the operation itself. Action 5 writes its text line by line, and with no text
    // it writes nothing, just like the unknown action 9.
    const struct {
        int action;
        int target;
        std::wstring comment;
        strings records;
    } rows[] = {
        {0, 0, L"", joined({{"8006 validation_option_continue|"}, line({"GOTO", "NLAAZ"})})},
        {1, 0, L"", joined({{"8007 validation_option_stop_m00|"}, line({"M00"}), line({"GOTO", "NLAAZ"})})},
        {2, 20, L"", joined({{"8008 validation_option_goto|20"}, line({"GOTO", "NLAAA", "(OPERATION 1)"})})},
        {2, 21, L"", joined({{"8008 validation_option_goto|21"}, line({"GOTO", "NLAAZ"})})},
        {2, 99, L"", joined({{"8008 validation_option_goto|99"}, line({"GOTO", "NLAAZ"})})},
        {3, 31, L"", joined({{"8008 validation_option_goto|31"}, line({"GOTO", "NLAAA", "(OPERATION 2)"})})},
        {4, 0, L"", joined({{"8009 validation_option_goto_program_end|"}, line({"GOTO", "NL7W5", "(END LABEL)"})})},
        {5, 0, L"G4 X1\r\nM05", joined({line({"G4 X1"}), line({"M05"})})},
        {5, 0, L"", {}},
        {9, 0, L"", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.action) + " " + std::to_string(row.target));
        // Also makes the target operation take a new label, so that it is NLAAA in each row that
        // jumps to an operation.
        fresh(0, 40000);
        // The context stores addresses, so both label strings are declared outside the loop and
        // outlive it.
        const probing::cnc_definition::branch_writer context{&labels(), nullptr, &writer(), &continue_label,
                                                             &end_label};
        okuma::write_branch_action(context, row.action, row.target, row.comment);
        EXPECT_EQ(records(), row.records);
    }
}

TEST_F(OkumaBranches, OperationAndEndLabelsAndNoWorkOffsetShift)
{
    // Four labels are used up first, so the operation below gets number 4, which is NLAAE, and not
    // the first label of the pool.
    labels().reset(0, 40000);
    for (int i = 0; i < 4; ++i)
        labels().next_label();
    text_only();
    writer().at_line_start = true;
    EXPECT_TRUE(controller_->output_operation_label(55, 3, writer()));
    // Asking again for the same operation id gives the same label; a jump written earlier and the
    // label line written later must agree.
    EXPECT_TRUE(controller_->output_operation_label(55, 3, writer()));
    EXPECT_TRUE(controller_->output_operation_end_label(writer()));
    // This controller writes no work offset shift and says so with false. The three lines below
    // show that nothing was added to the text.
    EXPECT_FALSE(controller_->output_work_offset_shift(writer(), true, 1, {}));
    EXPECT_EQ(text_lines(), (std::vector<std::wstring>{L"NLAAE (RESTART LABEL - OPERATION 3)",
                                                       L"NLAAE (RESTART LABEL - OPERATION 3)", L"NL7W5 (END LABEL)"}));
}

}  // namespace okuma_controller_test
