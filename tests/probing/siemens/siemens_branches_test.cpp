/*
 * Tests the NC blocks that branch on a measured result or on the probe's trigger state, and the
 * labels their jumps land on. A validation block gives an action for each outcome; the controller
 * turns it into conditional jumps, a labelled section per outcome and a shared continue label.
 * Labels are names or numbers from a pool, so tests set the pool or call restart() where the
 * numbers matter. Two tests write single actions through an action context, and the last one runs
 * without the application fixture.
 */
#include "tests/probing/siemens/siemens_output_fixture.h"

#include "app/settings.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/cnc_definition/siemens/branch_actions.h"
#include "probing/cnc_definition/siemens/branches.h"
#include "probing/cycle/validation_block.h"
#include "probing/output/label_pool.h"

#include <torvane/host_standin.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace siemens_branches_test {

using iso_test::block_with;
using probing::cycle::validation_block;
using siemens_test::siemens;
using siemens_test::strings;

// Labels are built from an operation's position and not from its id, so the fixture registers ids
// that differ from their positions: operation 103 appears as the 3 in PRB_SCRAP_3_2.
class SiemensBranches : public siemens_test::SiemensOutput {
protected:
    void SetUp() override
    {
        SiemensOutput::SetUp();
        // Operations 101 to 103 at positions 1 to 3.
        for (int id = 101; id <= 103; ++id)
            add_operation(id, 0);
    }

    void use_numbers(bool numbers) { settings().post.use_label_numbers = numbers; }

    // The texts S and R take the place of the scrap and re-machining conditions, so the expected
    // jumps read IF S and IF R. Measurements within tolerance need no condition, as they are what
    // is left after both.
    bool tolerance(const validation_block& block, int operation_id = 103, int cut_number = 1)
    {
        return controller_->output_tolerance_branch(writer(), operation_id, cut_number, block, L"S", L"R");
    }
    // Uses the real condition texts for probe 1, which appear as $AC_MEA[1] <> 0 and == 0 in the
    // expected blocks.
    bool triggered(const validation_block& block)
    {
        return controller_->output_probe_triggered_branch(
            writer(), 103, 1, block, siemens::probe_triggered_condition(1), siemens::probe_not_triggered_condition(1));
    }
};

// Entry 0 is scrap, 1 re-machining and 2 within tolerance; the number paired with it is the
// action. Action 1 stops with M00 and then jumps to the continue label, 4 jumps to the program end
// and 3 to the operation in goto_id. Id 102 has position 2, hence PRB_OP_LABEL_2, while the suffix
// 3_2 is the measuring operation's position and the cut number.
TEST_F(SiemensBranches, NamedToleranceBranch)
{
    use_numbers(false);
    validation_block block = block_with({{0, 1}, {1, 4}, {2, 3}});
    block.entries[2].goto_id = 102;
    EXPECT_TRUE(tolerance(block, 103, 2));
    EXPECT_EQ(stream(), (strings{"#8000",
                                 "N IF S GOTO PRB_SCRAP_3_2",
                                 "N IF R GOTO PRB_REMACH_3_2",
                                 "N GOTO PRB_WITHIN_3_2",
                                 "PRB_SCRAP_3_2: ; Scrap",
                                 "#8002",
                                 "#8007",
                                 "N M00",
                                 "N GOTO PRB_CONTINUE_3_2",
                                 "PRB_REMACH_3_2: ; Re-machining",
                                 "#8003",
                                 "#8009",
                                 "N GOTO PRB_PROGRAM_END ; End label",
                                 "PRB_WITHIN_3_2: ; Within tolerance",
                                 "#8004",
                                 "#8008 102",
                                 "N GOTO PRB_OP_LABEL_2 ; Operation - 2",
                                 "PRB_CONTINUE_3_2: ; Continue",
                                 "#8005",
                                 "#8001"}));
}

TEST_F(SiemensBranches, NumberedToleranceBranchTakesFourPoolNumbers)
{
    use_numbers(true);
    // 500 is the first number handed out and 600 the end label. Scrap, re-machining, within and
    // continue take 500 to 503 before a section is written, so operation 101, first met inside the
    // re-machining section, gets 504.
    labels().reset(500, 600);
    validation_block block = block_with({{0, 4}, {1, 3}, {2, 0}});
    block.entries[1].goto_id = 101;
    EXPECT_TRUE(tolerance(block));
    EXPECT_EQ(stream(), (strings{"#8000", "N IF S GOTO 500", "N IF R GOTO 501", "N GOTO 502", "N500 ; Scrap", "#8002",
                                 "#8009", "N GOTO 600 ; End label", "N501 ; Re-machining", "#8003", "#8008 101",
                                 "N GOTO 504 ; Operation - 1", "N502 ; Within tolerance", "#8004", "#8006",
                                 "N GOTO 503", "N503 ; Continue", "#8005", "#8001"}));
    // The pool keeps the number under the operation's id, which lets a label line written later
    // carry the number the jump already used.
    EXPECT_EQ(labels().label_for(L"101"), 504u);
}

// A branch with nothing to do still returns true but leaves no record. That 1999000 is still the
// next label shows that no number was used up either.
TEST_F(SiemensBranches, InactiveOrAllContinueWritesNothing)
{
    validation_block inactive = block_with({{0, 1}});
    inactive.active = false;
    EXPECT_TRUE(tolerance(inactive));
    EXPECT_TRUE(tolerance(block_with({})));
    EXPECT_TRUE(triggered(inactive));
    EXPECT_TRUE(triggered(block_with({})));
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(labels().next_label(), 1999000u);
}

// Entries 3 and 4 hold the actions for a triggered and an untriggered probe. Here the first just
// continues and the second stops before it does. The branch takes three pool numbers even when
// names are chosen, so one list serves both passes.
TEST_F(SiemensBranches, ProbeTriggeredBranchUsesPoolNumbersInBothStyles)
{
    for (const bool numbers : {false, true}) {
        SCOPED_TRACE(numbers);
        // Without the restart the second pass would carry on with later numbers than 1999000.
        restart();
        use_numbers(numbers);
        validation_block block = block_with({{3, 0}, {4, 1}});
        EXPECT_TRUE(triggered(block));
        EXPECT_EQ(stream(), (strings{"#8000", "N IF $AC_MEA[1] <> 0 GOTO 1999000", "N IF $AC_MEA[1] == 0 GOTO 1999001",
                                     "N1999000 ;PROBE TRIGGERED", "#8010", "#8006", "N GOTO 1999002",
                                     "N1999001 ;PROBE NOT TRIGGERED", "#8011", "#8007", "N M00", "N GOTO 1999002",
                                     "N1999002 ;CONTINUE", "#8005", "#8001"}));
        const strings all = records();
        // stream() shows these two messages as bare numbers, so their full records are looked up
        // separately.
        EXPECT_NE(std::find(all.begin(), all.end(), "8010 unknown|"), all.end());
        EXPECT_NE(std::find(all.begin(), all.end(), "8011 unknown|"), all.end());
    }
}

// The jumps are written before the lines they aim at, so both sides have to arrive at the same
// label on their own. The branch itself uses 1999000 to 1999002, which makes 1999003 the number of
// operation 102.
TEST_F(SiemensBranches, ProbeTriggeredJumpsMeetTheLabelLinesOfBothStyles)
{
    for (const bool numbers : {false, true}) {
        SCOPED_TRACE(numbers);
        restart();
        use_numbers(numbers);
        validation_block block = block_with({{3, 3}, {4, 4}});
        block.entries[3].goto_id = 102;
        triggered(block);
        // Takes the id and the position: a named label is built from the position 2, a numbered
        // one is found again through the id 102.
        controller_->output_operation_label(102, 2, writer());
        controller_->output_operation_end_label(writer());
        const strings all = stream();
        const std::string operation = numbers ? "1999003" : "PRB_OP_LABEL_2";
        const std::string end = numbers ? "1999999" : "PRB_PROGRAM_END";
        EXPECT_NE(std::find(all.begin(), all.end(), "N GOTO " + operation + " ;OPERATION 2"), all.end());
        EXPECT_NE(std::find(all.begin(), all.end(), "N GOTO " + end + " ;END LABEL"), all.end());
        ASSERT_GE(all.size(), 2u);
        if (numbers) {
            EXPECT_EQ(all[all.size() - 2], "N1999003 ; RESTART LABEL - OPERATION 2");
            EXPECT_EQ(all.back(), "N1999999 ; END LABEL");
        } else {
            EXPECT_EQ(all[all.size() - 2], "PRB_OP_LABEL_2:");
            EXPECT_EQ(all.back(), "N PRB_PROGRAM_END:");
        }
    }
}

// Same agreement for the tolerance branch, which takes four numbers of its own, 1999000 to
// 1999003. Operation 101 therefore gets 1999004, one more than in the probe test.
TEST_F(SiemensBranches, ToleranceJumpsMeetTheLabelLinesOfBothStyles)
{
    for (const bool numbers : {false, true}) {
        SCOPED_TRACE(numbers);
        restart();
        use_numbers(numbers);
        validation_block block = block_with({{0, 3}, {1, 4}});
        block.entries[0].goto_id = 101;
        tolerance(block);
        controller_->output_operation_label(101, 1, writer());
        controller_->output_operation_end_label(writer());
        const strings all = stream();
        const std::string operation = numbers ? "1999004" : "PRB_OP_LABEL_1";
        const std::string end = numbers ? "1999999" : "PRB_PROGRAM_END";
        EXPECT_NE(std::find(all.begin(), all.end(), "N GOTO " + operation + " ; Operation - 1"), all.end());
        EXPECT_NE(std::find(all.begin(), all.end(), "N GOTO " + end + " ; End label"), all.end());
        const std::string label_line = numbers ? "N1999004 ; RESTART LABEL - OPERATION 1" : "PRB_OP_LABEL_1:";
        // The operation's label is last but one, because the end label was written after it.
        EXPECT_EQ(all[all.size() - 2], label_line);
    }
}

// The text is split at the line breaks. An empty line in the middle still gives a block of its
// own, a break at the very end adds none, and an empty text writes nothing.
TEST_F(SiemensBranches, ManualEntryWritesOneBlockPerLine)
{
    const struct {
        const wchar_t* comment;
        strings lines;
    } rows[] = {
        {L"M01\r\nG4 F2", {"N M01", "N G4 F2"}},
        {L"M01\r\n\r\nM02\r\n", {"N M01", "N ", "N M02"}},
        {L"", {}},
        {L"single", {"N single"}},
    };
    for (const auto& row : rows) {
        restart();
        const probing::siemens_detail::action_context context{labels(), false, writer(), L"C", false};
        // Action 5 writes the text itself and needs no target, so -1 is passed.
        probing::siemens_detail::write_action(context, 5, -1, row.comment);
        EXPECT_EQ(stream(), row.lines);
    }
}

// Action 2 jumps to a group by way of its first operation. Group 20 holds operations 30 and 31,
// and 30 follows the three operations of the fixture, so it has position 4. An empty group, a
// group of another machine group and an unknown id have no such operation and go to the continue
// label C, with message #8008 still naming the requested target.
TEST_F(SiemensBranches, GroupJumpsFallBackToTheContinueJump)
{
    const int machine = host::active_group_id();
    ASSERT_EQ(host::add_group(L"Roughing", machine, 20), 20);
    ASSERT_EQ(host::add_group(L"Empty", machine, 21), 21);
    add_operation(30, 20);
    add_operation(31, 20);
    host::machine_group_config other;
    other.name = L"Machine Group-2";
    const int other_machine = host::add_machine_group(other);
    ASSERT_EQ(host::add_group(L"Elsewhere", other_machine, 25), 25);
    add_operation(40, 25);
    const struct {
        int action;
        int target;
        bool detection;
        strings lines;
    } rows[] = {
        {2, 20, false, {"#8008 20", "N GOTO PRB_OP_LABEL_4 ; Operation - 4"}},
        {2, 20, true, {"#8008 20", "N GOTO PRB_OP_LABEL_4 ;OPERATION 4"}},
        {2, 21, false, {"#8008 21", "N GOTO C"}},
        {2, 25, true, {"#8008 25", "N GOTO C"}},
        {2, 99, false, {"#8008 99", "N GOTO C"}},
        {3, 77, false, {"#8008 77", "N GOTO PRB_OP_LABEL_0 ; Operation - 0"}},
        {6, 1, false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.target);
        restart();
        // The last member picks the wording of the jump comment: ;OPERATION 4 as in the probe
        // branch when true, ; Operation - 4 as in the tolerance branch when false.
        const probing::siemens_detail::action_context context{labels(), false, writer(), L"C", row.detection};
        probing::siemens_detail::write_action(context, row.action, row.target, L"");
        EXPECT_EQ(stream(), row.lines);
    }
}

// The tool tolerance and goto option branches return false and write nothing, although their
// entries ask for a stop. The shift is written as an incremental G10 under G91, and G90 must
// follow so that later blocks are absolute again.
TEST_F(SiemensBranches, UnusedSlotsAndTheWorkOffsetShift)
{
    const validation_block block = block_with({{5, 1}, {6, 1}, {7, 1}});
    EXPECT_FALSE(controller_->output_tool_tolerance_branch(writer(), 103, 1, block, L"A", L"B"));
    EXPECT_FALSE(controller_->output_goto_option_branch(writer(), 103, 1, block));
    EXPECT_TRUE(records().empty());
    // The values arrive as text and are reformatted: 1.5 gains a plus sign and -2 a decimal point.
    const probing::cycle::macro_arguments axes = {{L'X', utility::variant(L"1.5")}, {L'Y', utility::variant(L"-2")}};
    EXPECT_TRUE(controller_->output_work_offset_shift(writer(), true, 8, axes));
    EXPECT_EQ(stream(), (strings{"N G91 G10 L20 P2 X+1.5 Y-2.", "N G90"}));
}

// In text mode the blocks are numbered N10, N11 and N12, while the line with a named label takes
// no number. Entry 0 merely continues, so the stop in entry 1 is enough to have the whole branch
// written.
TEST_F(SiemensBranches, TextModeLines)
{
    text_only();
    labels().reset(10, 99);
    use_numbers(false);
    validation_block block = block_with({{0, 0}, {1, 1}});
    tolerance(block, 102, 1);
    const std::vector<std::wstring> lines = text_lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::wstring>(lines.begin(), lines.begin() + 4),
              (std::vector<std::wstring>{L"N10 IF S GOTO PRB_SCRAP_2_1", L"N11 IF R GOTO PRB_REMACH_2_1",
                                         L"N12 GOTO PRB_WITHIN_2_1", L"PRB_SCRAP_2_1: ; Scrap"}));
}

// Without an application object: the settings in scope and the module's own pool.
class SiemensBranchesWithoutApplication : public ::testing::Test {};

TEST_F(SiemensBranchesWithoutApplication, UseTheSettingsInScopeAndTheModulePool)
{
    ProbingAppSettings settings;
    settings.post.use_label_numbers = true;
    // The controller is given no settings, so the scope has to stay alive until the last output
    // call for use_label_numbers to apply.
    const probing::cnc_definition::settings_scope scope(settings);
    probing::label_pool& pool = probing::cnc_definition::posting_labels();
    pool.reset(700, 800);
    probing::probe_nci_writer writer;
    // With recording off and text on, the blocks collect in nc_text, which is what the checks
    // below read.
    writer.record_mode = false;
    writer.text_mode = true;
    writer.at_line_start = true;
    siemens controller;
    controller.output_tolerance_branch(writer, 5, 1, block_with({{0, 4}}), L"S", L"R");
    controller.output_operation_end_label(writer);
    // The first jump takes 700, the start of the pool set above, and the end label is 800 at the
    // jump as well as at its own line.
    EXPECT_EQ(writer.nc_text.substr(0, writer.nc_text.find(L"\r\n")), L"N IF S GOTO 700");
    EXPECT_NE(writer.nc_text.find(L"N GOTO 800 ; EndLabel\r\n"), std::wstring::npos);
    EXPECT_NE(writer.nc_text.find(L"N800 ; ENDLABEL\r\n"), std::wstring::npos);
}

}  // namespace siemens_branches_test
