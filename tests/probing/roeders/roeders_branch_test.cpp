/*
 * Runs the Roeders tolerance branch and operation labels on a small program of five operations and
 * compares what reaches the writer, as records, as strings grouped by line or as text lines. A
 * branch tests two conditions, jumps to a scrap, re-machining or within-tolerance section, carries
 * out that section's action and ends at a shared continue label. Labels are either names built
 * from an operation's position or numbers drawn from a pool that starts at 1999000. In the
 * RoedersBranch tests a settings_scope in effect during the call selects the mode, and SetUp
 * brings output and pool back to their starting state. The last test sets the mode on the
 * application object instead.
 */
#include "tests/probing/iso/iso_fixture.h"
#include "tests/probing/roeders/roeders_fixture.h"

#include "app/settings.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/cycle/validation_block.h"

#include <torvane/machine_groups.h>

namespace roeders_branch_test {

using namespace roeders_test;
using iso_test::joined;
using iso_test::line;
using probing::cnc_definition::heidenhain;
using probing::cnc_definition::settings_scope;

// Machine group 1 holds group 2 (operations 16 and 17) and the empty group 5; the main list
// holds 10, 11, 12, 16, 17, so operation 12 is at position 3 and 17 at position 5.
class RoedersBranch : public RoedersOutput {
protected:
    // Some tests call this again halfway through to start afresh: the output is empty and the pool
    // is back at 1999000, which their expected numbers rely on.
    void SetUp() override
    {
        RoedersOutput::SetUp();
        host::machine_group_config config;
        config.name = L"Mill";
        host::add_machine_group(config, 1);
        host::add_group(L"Roughing", 1, 2);
        host::add_group(L"Empty", 1, 5);
        // The order of adding gives the positions, 1 for operation 10 up to 5 for operation 17.
        // Labels carry the position and not the id, so a branch for operation 12 gets names with
        // _3_ and a jump to 17 goes to PRB_OP_LABEL_5.
        for (const auto& [id, group] : {std::pair{10, 1}, {11, 1}, {12, 1}, {16, 2}, {17, 2}})
            add_operation(id, group);
        roeders_ = std::make_shared<Roeders>();
    }

    // Stop, GotoOperation to 17 and Continue for the three outcomes.
    static probing::cycle::validation_block worked_block()
    {
        // Entries 0, 1 and 2 are the scrap, re-machining and within-tolerance outcomes. Entry 2
        // keeps its default action 0, which is Continue.
        probing::cycle::validation_block block;
        block.entries[0].action = 1;
        block.entries[1].action = 3;
        block.entries[1].goto_id = 17;
        // A comment on a Stop entry must leave no trace, so the exact comparisons below fail if
        // this text turns up.
        block.entries[0].comment = L"not written";
        return block;
    }

    std::shared_ptr<Roeders> roeders_;
};

TEST_F(RoedersBranch, TheWorkedExampleWithNamedLabelsRecordForRecord)
{
    const ProbingAppSettings settings;
    const settings_scope scope(settings);
    EXPECT_TRUE(roeders_->output_tolerance_branch(writer_, 12, 1, worked_block(), L"+Q3000 EQU +1", L"+Q3001 EQU +1"));
    const std::string cont = "LBL \"PRB_CONTINUE_3_1\"";
    // The third jump compares 0 with 0 and is therefore always taken. Without it, a part that
    // meets neither condition would run on into the scrap section. Likewise the jump after M00
    // keeps scrap from running into re-machining. The names end in _3_1, from the position of
    // operation 12 and the second argument, 1.
    const std::vector<std::string> expected = joined({
        {"8000 validation_start|"},
        line({"FN 9: IF", "+Q3000 EQU +1", "GOTO", "LBL \"PRB_SCRAP_3_1\""}),
        line({"FN 9: IF", "+Q3001 EQU +1", "GOTO", "LBL \"PRB_REMACH_3_1\""}),
        line({"FN 9: IF +0 EQU +0 GOTO", "LBL \"PRB_WITHIN_3_1\""}),
        line({";Scrap"}),
        line({"LBL \"PRB_SCRAP_3_1\""}),
        {"8002 validation_scrap|", "8007 validation_option_stop_m00|"},
        line({"M00"}),
        line({"FN 9: IF +0 EQU +0 GOTO", cont}),
        line({";Re-machining"}),
        line({"LBL \"PRB_REMACH_3_1\""}),
        {"8003 validation_re_machining|", "8008 validation_option_goto|17"},
        line({"FN 9: IF +0 EQU +0 GOTO LBL", "\"PRB_OP_LABEL_5\"", "; Operation - 5"}),
        line({";Within tolerance"}),
        line({"LBL \"PRB_WITHIN_3_1\""}),
        {"8004 validation_within_tolerance|", "8006 validation_option_continue|"},
        line({"FN 9: IF +0 EQU +0 GOTO", cont}),
        line({";Continue"}),
        line({cont}),
        {"8005 validation_continue|", "8001 validation_end|"},
    });
    EXPECT_EQ(records(), expected);
}

TEST_F(RoedersBranch, NumberedLabelsComeFromThePoolAndTheTargetKeepsItsNumber)
{
    ProbingAppSettings settings;
    settings.post.use_label_numbers = true;
    const settings_scope scope(settings);
    EXPECT_TRUE(roeders_->output_tolerance_branch(writer_, 12, 1, worked_block(), L"a", L"b"));
    // Called after the branch on purpose: the jump has already given operation 17 the number
    // 1999004, and the label written here has to match it.
    EXPECT_TRUE(roeders_->output_operation_label(17, 5, writer_));
    const std::vector<std::string> lines = strings_by_line();
    const std::vector<std::string> expected = {
        "FN 9: IF,a,GOTO,LBL 1999000",
        "FN 9: IF,b,GOTO,LBL 1999001",
        "FN 9: IF +0 EQU +0 GOTO,LBL 1999002",
        ";Scrap",
        "LBL 1999000",
        "M00",
        "FN 9: IF +0 EQU +0 GOTO,LBL 1999003",
        ";Re-machining",
        "LBL 1999001",
        // 17 has no label yet: it takes the next number and keeps it.
        "FN 9: IF +0 EQU +0 GOTO LBL,1999004,; Operation - 5",
        ";Within tolerance",
        "LBL 1999002",
        "FN 9: IF +0 EQU +0 GOTO,LBL 1999003",
        ";Continue",
        "LBL 1999003",
        "; RESTART LABEL - OPERATION 17",
        "LBL 1999004",
    };
    EXPECT_EQ(lines, expected);
    // A second jump to 17 reuses its number.
    probing::cycle::validation_block again;
    // Only the within-tolerance entry jumps to 17 this time. The first branch and the label gave
    // 17 lines, and this jump is at index 11 of the second branch, so it is found at index 28.
    again.entries[2].action = 3;
    again.entries[2].goto_id = 17;
    EXPECT_TRUE(roeders_->output_tolerance_branch(writer_, 12, 2, again, L"a", L"b"));
    EXPECT_EQ(strings_by_line()[expected.size() + 11], "FN 9: IF +0 EQU +0 GOTO LBL,1999004,; Operation - 5");
}

TEST_F(RoedersBranch, ActionsInNamedAndNumberedMode)
{
    // goto_id is a group for action 2 and an operation for action 3. The 8008 record repeats it
    // unchanged, even where the jump falls back to the continue label. Group 2 begins with
    // operation 16, at position 4, hence PRB_OP_LABEL_4. In numbered mode a target operation gets
    // 1999004, the first number after the branch's own four, while the program end has the fixed
    // number 1999999.
    const struct {
        int action;
        int goto_id;
        const char* named;
        const char* numbered;
        const char* record;
    } cases[] = {
        {0, 0, "FN 9: IF +0 EQU +0 GOTO,LBL \"PRB_CONTINUE_3_1\"", "FN 9: IF +0 EQU +0 GOTO,LBL 1999003",
         "8006 validation_option_continue|"},
        // The group's first operation; an empty or unknown group falls back to the continue label.
        {2, 2, "FN 9: IF +0 EQU +0 GOTO LBL,\"PRB_OP_LABEL_4\",; Operation - 4",
         "FN 9: IF +0 EQU +0 GOTO LBL,1999004,; Operation - 4", "8008 validation_option_goto|2"},
        {2, 5, "FN 9: IF +0 EQU +0 GOTO,LBL \"PRB_CONTINUE_3_1\"", "FN 9: IF +0 EQU +0 GOTO,LBL 1999003",
         "8008 validation_option_goto|5"},
        {2, 99, "FN 9: IF +0 EQU +0 GOTO,LBL \"PRB_CONTINUE_3_1\"", "FN 9: IF +0 EQU +0 GOTO,LBL 1999003",
         "8008 validation_option_goto|99"},
        {3, 10, "FN 9: IF +0 EQU +0 GOTO LBL,\"PRB_OP_LABEL_1\",; Operation - 1",
         "FN 9: IF +0 EQU +0 GOTO LBL,1999004,; Operation - 1", "8008 validation_option_goto|10"},
        {4, 0, "FN 9: IF +0 EQU +0 GOTO,LBL \"PRB_PROGRAM_END\",; End label",
         "FN 9: IF +0 EQU +0 GOTO,LBL 1999999,; End label", "8009 validation_option_goto_program_end|"},
    };
    for (const bool numbers : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.action) + (numbers ? " numbered" : " named"));
            // Each case needs a fresh pool, or the numbered labels would go on from the case
            // before and 1999003 and 1999004 would no longer fit.
            SetUp();
            ProbingAppSettings settings;
            settings.post.use_label_numbers = numbers;
            const settings_scope scope(settings);
            probing::cycle::validation_block block;
            block.entries[1].action = c.action;
            block.entries[1].goto_id = c.goto_id;
            // It matters for the action 0 case, where the other entries are all Continue and the
            // branch would otherwise write nothing.
            block.entries[6].action = 1;  // counts for the gate, never written
            EXPECT_TRUE(roeders_->output_tolerance_branch(writer_, 12, 1, block, L"a", L"b"));
            const std::vector<std::string> lines = strings_by_line();
            // Three jumps, three sections of three lines and two lines for continue make 14. Index
            // 8 is the jump that ends the re-machining section. The size check is fatal because
            // the next line indexes into the list.
            ASSERT_EQ(lines.size(), 14u);
            EXPECT_EQ(lines[8], numbers ? c.numbered : c.named);
            const auto all = records();
            EXPECT_NE(std::find(all.begin(), all.end(), c.record), all.end());
        }
    }
}

TEST_F(RoedersBranch, ManualEntryWritesOnlyItsRecordAndTheGateSkipsWholly)
{
    const ProbingAppSettings settings;
    const settings_scope scope(settings);
    probing::cycle::validation_block block;
    // A skipped branch still returns true. It is skipped when every action is Continue, and also
    // when the block is inactive, even with a Stop set.
    EXPECT_TRUE(roeders_->output_tolerance_branch(writer_, 12, 1, block, L"a", L"b"));  // all Continue
    block.entries[0].action = 1;
    block.active = false;
    EXPECT_TRUE(roeders_->output_tolerance_branch(writer_, 12, 1, block, L"a", L"b"));
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(probing::heidenhain_detail::posting_labels().next_label(), 1999000u);  // no label taken

    block.active = true;
    // Codes 5 and 7 write their section's comment and label but no jump, so 12 lines come out
    // instead of 14. Neither line of the entry's own comment text appears.
    block.entries[0].action = 5;
    block.entries[0].comment = L"M5\r\nM9";
    block.entries[2].action = 7;
    EXPECT_TRUE(roeders_->output_tolerance_branch(writer_, 12, 1, block, L"a", L"b"));
    const std::vector<std::string> lines = strings_by_line();
    EXPECT_EQ(lines, (std::vector<std::string>{"FN 9: IF,a,GOTO,LBL \"PRB_SCRAP_3_1\"",
                                               "FN 9: IF,b,GOTO,LBL \"PRB_REMACH_3_1\"",
                                               "FN 9: IF +0 EQU +0 GOTO,LBL \"PRB_WITHIN_3_1\"", ";Scrap",
                                               "LBL \"PRB_SCRAP_3_1\"", ";Re-machining", "LBL \"PRB_REMACH_3_1\"",
                                               "FN 9: IF +0 EQU +0 GOTO,LBL \"PRB_CONTINUE_3_1\"",
                                               ";Within tolerance", "LBL \"PRB_WITHIN_3_1\"", ";Continue",
                                               "LBL \"PRB_CONTINUE_3_1\""}));
    // ManualEntry and the unknown code 7 leave no record of their own either.
    EXPECT_EQ(records_starting("8006").size(), 1u);
    // The single 8006 belongs to entry 1, which stayed at Continue. No entry is a Stop, so there
    // is no 8007.
    EXPECT_TRUE(records_starting("8007").empty());
}

TEST_F(RoedersBranch, TextModeWithSequenceNumbersFromTheSamePool)
{
    const ProbingAppSettings settings;
    const settings_scope scope(settings);
    start_text_mode();
    // With records off, the parts of a line are joined by spaces into one text line, and the 8000
    // to 8009 validation records don't appear in the text.
    writer_.record_mode = false;
    probing::cycle::validation_block block;
    block.entries[0].action = 4;
    EXPECT_TRUE(roeders_->output_tolerance_branch(writer_, 12, 1, block, L"a", L"b"));
    // Without an application object the writer numbers nothing: "N" alone.
    const std::vector<std::wstring> expected = {
        L"N FN 9: IF a GOTO LBL \"PRB_SCRAP_3_1\"",
        L"N FN 9: IF b GOTO LBL \"PRB_REMACH_3_1\"",
        L"N FN 9: IF +0 EQU +0 GOTO LBL \"PRB_WITHIN_3_1\"",
        L"N ;Scrap",
        L"N LBL \"PRB_SCRAP_3_1\"",
        L"N FN 9: IF +0 EQU +0 GOTO LBL \"PRB_PROGRAM_END\" ; End label",
        L"N ;Re-machining",
        L"N LBL \"PRB_REMACH_3_1\"",
        L"N FN 9: IF +0 EQU +0 GOTO LBL \"PRB_CONTINUE_3_1\"",
        L"N ;Within tolerance",
        L"N LBL \"PRB_WITHIN_3_1\"",
        L"N FN 9: IF +0 EQU +0 GOTO LBL \"PRB_CONTINUE_3_1\"",
        L"N ;Continue",
        L"N LBL \"PRB_CONTINUE_3_1\"",
    };
    EXPECT_EQ(text_lines(), expected);
}

TEST_F(RoedersBranch, TheLabelsAreTheHeidenhainLabelsInBothModes)
{
    for (const bool numbers : {false, true}) {
        SCOPED_TRACE(numbers);
        ProbingAppSettings settings;
        settings.post.use_label_numbers = numbers;
        const settings_scope scope(settings);
        SetUp();
        EXPECT_TRUE(roeders_->output_operation_label(17, 5, writer_));
        EXPECT_TRUE(roeders_->output_operation_end_label(writer_));
        const std::vector<std::string> mine = records();
        // Both controllers have to start from the same state. The Roeders records are copied
        // beforehand, since this clears them.
        SetUp();
        heidenhain controller;
        EXPECT_TRUE(controller.output_operation_label(17, 5, writer_));
        EXPECT_TRUE(controller.output_operation_end_label(writer_));
        EXPECT_EQ(mine, records());
        const std::vector<std::string> numbered = {"; RESTART LABEL - OPERATION 17", "LBL 1999000", "; END LABEL",
                                                   "LBL 1999999"};
        // Named labels stand alone, while each numbered label has a comment line in front. The end
        // label is 1999999 and not the pool's next number.
        const std::vector<std::string> named = {"LBL \"PRB_OP_LABEL_5\"", "LBL \"PRB_PROGRAM_END\""};
        EXPECT_EQ(strings_by_line(), numbers ? numbered : named);
    }
}

// With an application object the writer numbers its lines from the pool the numbered labels
// come from: the four labels first, then one number a line.
using RoedersBranchNumbering = iso_test::IsoFixture;

TEST_F(RoedersBranchNumbering, SequenceNumbersTakeLaterNumbersFromTheLabelPool)
{
    probing_app()->settings.post.use_label_numbers = true;
    text_only();
    Roeders controller;
    probing::cycle::validation_block block;
    block.entries[1].action = 4;
    EXPECT_TRUE(controller.output_tolerance_branch(writer(), 12, 1, block, L"+Q3000 EQU +1", L"+Q3001 EQU +1"));
    // The branch takes its four labels, 1999000 to 1999003, before it writes a line. The 14 lines
    // then run from N1999004 to N1999017 without a gap. Taking a label only when it is first
    // written would mix the two series and shift every number here.
    const std::vector<std::wstring> expected = {
        L"N1999004 FN 9: IF +Q3000 EQU +1 GOTO LBL 1999000",
        L"N1999005 FN 9: IF +Q3001 EQU +1 GOTO LBL 1999001",
        L"N1999006 FN 9: IF +0 EQU +0 GOTO LBL 1999002",
        L"N1999007 ;Scrap",
        L"N1999008 LBL 1999000",
        L"N1999009 FN 9: IF +0 EQU +0 GOTO LBL 1999003",
        L"N1999010 ;Re-machining",
        L"N1999011 LBL 1999001",
        L"N1999012 FN 9: IF +0 EQU +0 GOTO LBL 1999999 ; End label",
        L"N1999013 ;Within tolerance",
        L"N1999014 LBL 1999002",
        L"N1999015 FN 9: IF +0 EQU +0 GOTO LBL 1999003",
        L"N1999016 ;Continue",
        L"N1999017 LBL 1999003",
    };
    EXPECT_EQ(text_lines(), expected);
}

}  // namespace roeders_branch_test
