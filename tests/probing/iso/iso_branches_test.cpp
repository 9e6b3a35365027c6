/*
 * Checks the validation branches that the ten Fanuc-style controllers write: the conditional
 * jumps, the label blocks, the action inside each block and the label numbers drawn for them. A
 * test builds a block of entry actions, has a controller write one branch, directly or through
 * write(), and compares the raw records, the NC lines rebuilt from them, or the state of the label
 * pool. Writer, output file and pool belong to the fixture and carry over between calls, so tests
 * that loop over cases call fresh() before each one. SetUp has already done so for tests with a
 * single case.
 */
#include "probing/iso/iso_fixture.h"

#include <torvane/machine_groups.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

namespace iso_branches_test {

using namespace iso_test;
using probing::cycle::validation_block;
using strings = std::vector<std::string>;

// The values double as indexes into branch_rows, so both must keep the same order.
enum branch_kind { tolerance, probe_triggered, tool_breakage, goto_option };

// Calls the branch of `kind` with two conditions.
bool write(probing::cnc_definition::base& controller, probing::probe_nci_writer& writer, branch_kind kind,
           const validation_block& block, const std::wstring& first = L"[#1 EQ 1]",
           const std::wstring& second = L"[#1 EQ 2]")
{
    // The goto option has no test in front of its jump, so both conditions are ignored for that
    // kind.
    switch (kind) {
    case tolerance:
        return controller.output_tolerance_branch(writer, 7, 2, block, first, second);
    case probe_triggered:
        return controller.output_probe_triggered_branch(writer, 7, 2, block, first, second);
    case tool_breakage:
        return controller.output_tool_tolerance_branch(writer, 7, 2, block, first, second);
    case goto_option:
        return controller.output_goto_option_branch(writer, 7, 2, block);
    }
    // Reached only for a value outside the four enumerators, and makes the tests that expect true
    // fail.
    return false;
}

// Links a kind to the block entries it reads. Over the four rows each entry from 0 to 7 appears
// exactly once.
struct branch_row {
    branch_kind kind;
    const char* name;
    std::vector<int> entries;  // the entries whose actions it writes
};

// Rows stand in enumerator order, not in entry order: tool breakage comes third with entries 6 and
// 7, the goto option last with entry 5.
const branch_row branch_rows[] = {{tolerance, "tolerance", {0, 1, 2}},
                                  {probe_triggered, "probe triggered", {3, 4}},
                                  {tool_breakage, "tool breakage", {6, 7}},
                                  {goto_option, "goto option", {5}}};

// Adds nothing to the fixture and only gives these tests a suite name of their own.
class IsoBranches : public IsoFixture {};

// One branch of each kind on each of the ten: English texts, a fresh pool on the default range.
TEST_F(IsoBranches, ExamplesRecordForRecordOnEachController)
{
    using probing::cnc_definition::base;
    using probing::probe_nci_writer;
    // The action codes, as the expected records show them: 0 continues, 1 stops with M00, 2 jumps
    // to a group, 3 jumps to an operation, 4 jumps to the program end and 5 writes the entry's
    // comment. block_with sets actions only, so the target of a jump has to be filled in
    // afterwards. The block is declared before the table because a lambda there captures it by
    // reference.
    validation_block to_operation_12 = block_with({{6, 0}, {7, 3}});
    to_operation_12.entries[7].goto_id = 12;
    const struct {
        const char* name;
        std::function<bool(base&, probe_nci_writer&)> call;
        strings records;
        // The pool's next number after the call. Tolerance draws three block labels and a continue
        // label, 1999000 to 1999003, which leaves 1999004.
        std::uint64_t next;
        // Labels the pool remembers by key. Only the jump to an operation leaves one: tool
        // breakage draws 1999000 to 1999002 for itself, then 1999003 under the key 12.
        std::map<std::wstring, std::uint64_t> keys;
    } rows[] = {
        {"tolerance: Stop, GotoEnd, Continue",
         [](base& c, probe_nci_writer& w) {
             return c.output_tolerance_branch(w, 12, 3, block_with({{0, 1}, {1, 4}, {2, 0}}), L"[#143 GT 0.05]",
                                              L"[#143 LT -0.05]");
         },
         joined({{"8000 validation_start|"},
                 line({"IF", "[#143 GT 0.05]", "GOTO", "1999000"}),
                 line({"IF", "[#143 LT -0.05]", "GOTO", "1999001"}),
                 line({"GOTO", "1999002"}),
                 label_line({"N1999000", "(SCRAP)"}),
                 {"8002 validation_scrap|", "8007 validation_option_stop_m00|"},
                 line({"M00"}),
                 line({"GOTO", "1999003"}),
                 label_line({"N1999001", "(RE-MACHINING)"}),
                 {"8003 validation_re_machining|", "8009 validation_option_goto_program_end|"},
                 line({"GOTO", "1999999", "(END LABEL)"}),
                 label_line({"N1999002", "(WITHIN TOLERANCE)"}),
                 {"8004 validation_within_tolerance|", "8006 validation_option_continue|"},
                 line({"GOTO", "1999003"}),
                 label_line({"N1999003", "(CONTINUE)"}),
                 {"8005 validation_continue|", "8001 validation_end|"}}),
         1999004,
         {}},
        {"probe triggered: Stop, GotoEnd",
         [](base& c, probe_nci_writer& w) {
             return c.output_probe_triggered_branch(w, 12, 1, block_with({{3, 1}, {4, 4}}), L"[#148 EQ 7]",
                                                    L"[#148 EQ 0]");
         },
         joined({{"8000 validation_start|"},
                 line({"IF", "[#148 EQ 7]", "GOTO", "1999000"}),
                 line({"IF", "[#148 EQ 0]", "GOTO", "1999001"}),
                 label_line({"N1999000", "(PROBE TRIGGERED)"}),
                 {"8010 unknown|", "8007 validation_option_stop_m00|"},
                 line({"M00"}),
                 line({"GOTO", "1999002"}),
                 label_line({"N1999001", "(PROBE NOT TRIGGERED)"}),
                 {"8011 unknown|", "8009 validation_option_goto_program_end|"},
                 line({"GOTO", "1999999", "(END LABEL)"}),
                 label_line({"N1999002", "(CONTINUE)"}),
                 {"8005 validation_continue|", "8001 validation_end|"}}),
         1999003,
         {}},
        {"tool breakage: Continue, GotoOperation to the third operation",
         [&](base& c, probe_nci_writer& w) {
             return c.output_tool_tolerance_branch(w, 12, 1, to_operation_12, L"[#148 EQ 0]", L"[#148 NE 0]");
         },
         joined({{"8000 validation_start|"},
                 line({"IF", "[#148 EQ 0]", "GOTO", "1999000"}),
                 line({"IF", "[#148 NE 0]", "GOTO", "1999001"}),
                 label_line({"N1999000", "(TOOL WITHIN TOLERANCE)"}),
                 {"8013 unknown|", "8006 validation_option_continue|"},
                 line({"GOTO", "1999002"}),
                 label_line({"N1999001", "(TOOL OUTSIDE TOLERANCE)"}),
                 {"8014 unknown|", "8008 validation_option_goto|12"},
                 line({"GOTO", "1999003", "(OPERATION 3)"}),
                 label_line({"N1999002", "(CONTINUE)"}),
                 {"8005 validation_continue|", "8001 validation_end|"}}),
         1999004,
         {{L"12", 1999003}}},
        {"goto option: GotoEnd",
         [](base& c, probe_nci_writer& w) { return c.output_goto_option_branch(w, 12, 1, block_with({{5, 4}})); },
         joined({{"8000 validation_start|"},
                 line({"GOTO", "1999000"}),
                 label_line({"N1999000", "(GOTO OPTION)"}),
                 {"8012 unknown|", "8009 validation_option_goto_program_end|"},
                 line({"GOTO", "1999999", "(END LABEL)"}),
                 label_line({"N1999001", "(CONTINUE)"}),
                 {"8005 validation_continue|", "8001 validation_end|"}}),
         1999002,
         {}},
    };
    // Operation 12 must be in the host's list before the branch is written. It is the third one
    // appended, hence OPERATION 3 in the expected comment: the number is the position, not the id.
    for (int id : {10, 11, 12})
        add_operation(id, 0);
    for (const auto& row : rows)
        for (const controller_kind& controller : iso_controllers()) {
            SCOPED_TRACE(std::string(row.name) + " on " + controller.name);
            // Without this the second controller would start at the label where the first one
            // stopped, and its records would follow the earlier ones in the file.
            fresh();
            EXPECT_TRUE(row.call(*controller.make(), writer()));
            EXPECT_EQ(records(), row.records);
            EXPECT_EQ(labels().next, row.next);
            // The goto option row runs after the tool breakage row and expects no keys, so this
            // also relies on fresh() dropping the key 12.
            EXPECT_EQ(labels().labels, row.keys);
        }
}

TEST_F(IsoBranches, GotoOptionWithContinueJumpsToItsContinueLabel)
{
    // Entry 5 continues; another entry's action makes the branch be written.
    EXPECT_TRUE(write(*iso_controllers()[1].make(), writer(), goto_option, block_with({{0, 1}})));
    // The lines come from record_lines(), which leaves out the 8xxx records. A line starting with
    // "N " has a sequence number, while a label line carries its number directly after the N.
    EXPECT_EQ(record_lines(), (strings{"N GOTO 1999000", "N1999000 (GOTO OPTION)", "N GOTO 1999001",
                                       "N1999001 (CONTINUE)"}));
}

TEST_F(IsoBranches, AllContinueOrInactiveBlocksWriteNothingAndTakeNoLabel)
{
    // Each of the eight entries has an action other than Continue, so only the cleared flag can
    // keep the branch from being written. The default block beside it covers the opposite case: it
    // is active, but all its entries continue.
    validation_block inactive = block_with({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}, {6, 4}, {7, 1}});
    inactive.active = false;
    for (const controller_kind& controller : iso_controllers())
        for (const branch_row& row : branch_rows)
            for (const validation_block& block : {validation_block{}, inactive}) {
                SCOPED_TRACE(std::string(controller.name) + " " + row.name);
                fresh();
                // A value away from the start of the range shows a drawn label as well as an
                // unwanted reset: a tolerance branch would leave 1999504, a reset 1999000.
                labels().next = 1999500;
                // Writing nothing still counts as success.
                EXPECT_TRUE(write(*controller.make(), writer(), row.kind, block));
                EXPECT_TRUE(records().empty());
                EXPECT_EQ(labels().next, 1999500u);
            }
}

TEST_F(IsoBranches, AnActionOutsideTheBranchsEntriesWritesTheWholeBranchWithContinueJumps)
{
    // The goto option is left out because GotoOptionWithContinueJumpsToItsContinueLabel checks the
    // same situation for it.
    const std::map<branch_kind, strings> expected = {
        {tolerance,
         {"N IF [#1 EQ 1] GOTO 1999000", "N IF [#1 EQ 2] GOTO 1999001", "N GOTO 1999002", "N1999000 (SCRAP)",
          "N GOTO 1999003", "N1999001 (RE-MACHINING)", "N GOTO 1999003", "N1999002 (WITHIN TOLERANCE)",
          "N GOTO 1999003", "N1999003 (CONTINUE)"}},
        {probe_triggered,
         {"N IF [#1 EQ 1] GOTO 1999000", "N IF [#1 EQ 2] GOTO 1999001", "N1999000 (PROBE TRIGGERED)",
          "N GOTO 1999002", "N1999001 (PROBE NOT TRIGGERED)", "N GOTO 1999002", "N1999002 (CONTINUE)"}},
        {tool_breakage,
         {"N IF [#1 EQ 1] GOTO 1999000", "N IF [#1 EQ 2] GOTO 1999001", "N1999000 (TOOL WITHIN TOLERANCE)",
          "N GOTO 1999002", "N1999001 (TOOL OUTSIDE TOLERANCE)", "N GOTO 1999002", "N1999002 (CONTINUE)"}},
    };
    // Runs 17 cases: five foreign entries for tolerance and six for each of the other two kinds.
    for (const auto& [kind, lines] : expected)
        for (int other = 0; other < 8; ++other) {
            const branch_row& row = branch_rows[kind];
            // An entry of the branch itself would put its Stop into the output, which the expected
            // lines do not contain.
            if (std::find(row.entries.begin(), row.entries.end(), other) != row.entries.end())
                continue;
            SCOPED_TRACE(std::string(row.name) + " entry " + std::to_string(other));
            fresh();
            EXPECT_TRUE(write(*iso_controllers()[0].make(), writer(), kind, block_with({{other, 1}})));
            EXPECT_EQ(record_lines(), lines);
            // Option records do not show up in record_lines(), so they are counted in the raw
            // records: one Continue for each entry of the branch, three for tolerance and two for
            // the others. No Stop may appear, since that action belongs to a different branch.
            const strings all = records();
            EXPECT_EQ(std::count(all.begin(), all.end(), "8006 validation_option_continue|"),
                      static_cast<long>(row.entries.size()));
            EXPECT_EQ(std::count(all.begin(), all.end(), "8007 validation_option_stop_m00|"), 0);
        }
}

TEST_F(IsoBranches, BranchesInARowDrawConsecutiveLabels)
{
    // The second list starts where the first ends, because the continue label is drawn from the
    // same sequence as the block labels.
    const struct {
        branch_kind kind;
        strings first_labels, second_labels;
    } rows[] = {
        {tolerance, {"N1999000", "N1999001", "N1999002", "N1999003"}, {"N1999004", "N1999005", "N1999006", "N1999007"}},
        {probe_triggered, {"N1999000", "N1999001", "N1999002"}, {"N1999003", "N1999004", "N1999005"}},
        {goto_option, {"N1999000", "N1999001"}, {"N1999002", "N1999003"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(branch_rows[row.kind].name);
        fresh();
        const auto controller = iso_controllers()[2].make();
        // One block serves all three kinds: entry 0 belongs to tolerance, 3 to probe triggered and
        // 5 to the goto option.
        const validation_block block = block_with({{0, 1}, {3, 1}, {5, 1}});
        write(*controller, writer(), row.kind, block);
        // There is no fresh() between the two calls, as the second must go on from the pool state
        // the first one left.
        write(*controller, writer(), row.kind, block);
        // Label lines are recognised by "N1", which works because each label in the default range
        // starts with 1 and numbered lines have a blank after the N. Cutting at the first blank
        // turns "N1999000 (SCRAP)" into "N1999000".
        strings label_words;
        for (const std::string& text : record_lines())
            if (text.starts_with("N1"))
                label_words.push_back(text.substr(0, text.find(' ')));
        strings both = row.first_labels;
        both.insert(both.end(), row.second_labels.begin(), row.second_labels.end());
        EXPECT_EQ(label_words, both);
    }
}

TEST_F(IsoBranches, LabelsSkipTheNumberBelowTheUpperBoundAtTheWrap)
{
    // From 1999997 the next draw goes back to 1999000. The number 1999998 is passed over, and
    // 1999999 appears only as the end label. Tolerance therefore uses 1999997, 1999000 and 1999001
    // for its blocks and 1999002 to continue.
    const struct {
        branch_kind kind;
        strings lines;
    } rows[] = {
        {tolerance,
         {"N IF [#1 EQ 1] GOTO 1999997", "N IF [#1 EQ 2] GOTO 1999000", "N GOTO 1999001", "N1999997 (SCRAP)",
          "N GOTO 1999002", "N1999000 (RE-MACHINING)", "N GOTO 1999002", "N1999001 (WITHIN TOLERANCE)",
          "N GOTO 1999999 (END LABEL)", "N1999002 (CONTINUE)"}},
        {probe_triggered,
         {"N IF [#1 EQ 1] GOTO 1999997", "N IF [#1 EQ 2] GOTO 1999000", "N1999997 (PROBE TRIGGERED)",
          "N GOTO 1999001", "N1999000 (PROBE NOT TRIGGERED)", "N GOTO 1999001", "N1999001 (CONTINUE)"}},
        {goto_option,
         {"N GOTO 1999997", "N1999997 (GOTO OPTION)", "N GOTO 1999000", "N1999000 (CONTINUE)"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(branch_rows[row.kind].name);
        fresh();
        // Must follow fresh(), which sets the pool back to the start of its range.
        labels().next = 1999997;
        // Entry 2 gives the tolerance branch its jump to the end label. For the other two kinds
        // both entries are foreign and only cause the branch to be written, with plain continue
        // jumps.
        write(*iso_controllers()[3].make(), writer(), row.kind, block_with({{2, 4}, {7, 1}}));
        EXPECT_EQ(record_lines(), row.lines);
    }
}

TEST_F(IsoBranches, ManualEntryRunsIntoTheNextLabelBlock)
{
    // Manual entry writes no jump to the continue label, so each block runs on into the one below
    // it. Entries 0 and 2 keep an empty comment.
    validation_block block = block_with({{0, 5}, {1, 5}, {2, 5}});
    // The CR LF splits the comment into two NC lines, each with its own sequence number.
    block.entries[1].comment = L"M01\r\nG0 Z100.";
    // An empty condition does not suppress the test: the IF line is written with an empty string
    // in its place.
    write(*iso_controllers()[4].make(), writer(), tolerance, block, L"", L"[#1 LT 0]");
    // The empty comment writes neither an option record nor a line.
    EXPECT_EQ(records(),
              joined({{"8000 validation_start|"},
                      line({"IF", "", "GOTO", "1999000"}),
                      line({"IF", "[#1 LT 0]", "GOTO", "1999001"}),
                      line({"GOTO", "1999002"}),
                      label_line({"N1999000", "(SCRAP)"}),
                      {"8002 validation_scrap|"},
                      label_line({"N1999001", "(RE-MACHINING)"}),
                      {"8003 validation_re_machining|"},
                      line({"M01"}),
                      line({"G0 Z100."}),
                      label_line({"N1999002", "(WITHIN TOLERANCE)"}),
                      {"8004 validation_within_tolerance|"},
                      label_line({"N1999003", "(CONTINUE)"}),
                      {"8005 validation_continue|", "8001 validation_end|"}}));
}

TEST_F(IsoBranches, ToolBreakageManualEntryRunsOnAndStopWaitsBeforeTheContinueJump)
{
    // Puts both endings into one branch: entry 6 runs on into the next label block, while entry 7
    // writes M00 and then its jump to the continue label.
    validation_block block = block_with({{6, 5}, {7, 1}});
    block.entries[6].comment = L"M01";
    write(*iso_controllers()[9].make(), writer(), tool_breakage, block, L"[#148 EQ 0]", L"[#148 NE 0]");
    const strings all = records();
    // The start record and two IF lines of six records each make 13, and the label line adds 3.
    // The remaining 21 are compared below. The size is asserted first because the iterator
    // arithmetic needs at least 16 records.
    ASSERT_EQ(all.size(), 37u);  // 13 for the start and the two tests, 3 for the first label block
    EXPECT_EQ(strings(all.begin() + 16, all.end()),
              joined({{"8013 unknown|"},
                      line({"M01"}),
                      label_line({"N1999001", "(TOOL OUTSIDE TOLERANCE)"}),
                      {"8014 unknown|", "8007 validation_option_stop_m00|"},
                      line({"M00"}),
                      line({"GOTO", "1999002"}),
                      label_line({"N1999002", "(CONTINUE)"}),
                      {"8005 validation_continue|", "8001 validation_end|"}}));
}

TEST_F(IsoBranches, GroupJumpsAndUnknownOperations)
{
    // The machine group of the fixture holds 20 (operations 30 and 31) and 21 (none); the goto
    // option's continue label is 1999001.
    const int machine = host::active_group_id();
    // The asserted return value confirms that the host took the requested id, which the target
    // column below depends on.
    ASSERT_EQ(host::add_group(L"Roughing", machine, 20), 20);
    ASSERT_EQ(host::add_group(L"Empty", machine, 21), 21);
    // Appended first and second, so they appear as OPERATION 1 and OPERATION 2.
    add_operation(30, 20);
    add_operation(31, 20);
    // A group jump goes to the first operation of the group, so 20 leads to operation 30 under a
    // new label, 1999002. An empty group, an unknown one and the machine group, which holds
    // operations only through its subgroup, fall back to the continue label 1999001. An unknown
    // operation does not fall back: 77 still gets a label of its own, with position 0 in the
    // comment.
    const struct {
        int action;
        int target;
        strings records;
    } rows[] = {
        {2, 20, joined({{"8008 validation_option_goto|20"}, line({"GOTO", "1999002", "(OPERATION 1)"})})},
        {2, 21, joined({{"8008 validation_option_goto|21"}, line({"GOTO", "1999001"})})},
        {2, machine, joined({{"8008 validation_option_goto|" + std::to_string(machine)}, line({"GOTO", "1999001"})})},
        {2, 99, joined({{"8008 validation_option_goto|99"}, line({"GOTO", "1999001"})})},
        {3, 31, joined({{"8008 validation_option_goto|31"}, line({"GOTO", "1999002", "(OPERATION 2)"})})},
        {3, 77, joined({{"8008 validation_option_goto|77"}, line({"GOTO", "1999002", "(OPERATION 0)"})})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.target);
        // Resets labels and records only. The groups and operations added above stay for all rows.
        fresh();
        validation_block block = block_with({{5, row.action}});
        block.entries[5].goto_id = row.target;
        write(*iso_controllers()[5].make(), writer(), goto_option, block);
        const strings all = records();
        // Nine records come before the action: the start, four for the GOTO line, three for the
        // label line and the 8012 record. Five follow it: three for the continue label line and
        // two closing records. A jump to an operation adds six between them, a fallback five.
        ASSERT_EQ(all.size(), 14 + row.records.size());
        EXPECT_EQ(strings(all.begin() + 9, all.end() - 5), row.records);
    }
}

TEST_F(IsoBranches, ARangeOf500To600EndsAtN600)
{
    // The three labels come from the bottom of the range, 500 to 502, and the end label is its
    // upper bound. The continue label is written even though both blocks jump to the end.
    fresh(500, 600);
    write(*iso_controllers()[6].make(), writer(), probe_triggered, block_with({{3, 4}, {4, 4}}));
    EXPECT_EQ(record_lines(), (strings{"N IF [#1 EQ 1] GOTO 500", "N IF [#1 EQ 2] GOTO 501",
                                       "N500 (PROBE TRIGGERED)", "N GOTO 600 (END LABEL)",
                                       "N501 (PROBE NOT TRIGGERED)", "N GOTO 600 (END LABEL)", "N502 (CONTINUE)"}));
}

TEST_F(IsoBranches, CommentsUseTheWritersLanguageRaisingOnlyAToZ)
{
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is loaded. Its text is UTF-8, and "Probe not triggered" is deliberately absent from it.
    std::ofstream(install_folder() / "translation" / "de.json", std::ios::binary)
        << "{\"Scrap\": \"Ausschu\xC3\x9F\", \"Remachining\": \"Nacharbeit\", \"Within tolerance\": \"In Toleranz\", "
           "\"Continue\": \"Weiter\", \"EndLabel\": \"Programmende\", "
           "\"Probe triggered\": \"Taster ausgel\xC3\xB6st\"}";
    ASSERT_TRUE(writer().translator.load(L"de"));
    // With the built-in table empty as well, the absent text has no translation to draw on, and
    // the expected comment shows the English wording.
    writer().translator.builtin_table.clear();
    write(*iso_controllers()[7].make(), writer(), tolerance, block_with({{1, 4}}));
    write(*iso_controllers()[7].make(), writer(), probe_triggered, block_with({{3, 1}}));
    // Collects each line's text from the first parenthesis on. The conditions use square brackets,
    // so only comments are picked up.
    strings comments;
    for (const std::string& text : record_lines())
        if (text.find('(') != std::string::npos)
            comments.push_back(text.substr(text.find('(')));
    // The two-byte UTF-8 letters arrive as the single bytes DF and F6. The o with umlaut stays
    // lower case amid capitals, because only a to z are raised. The end label comes third, since
    // entry 1 jumps to the program end from within the second block.
    EXPECT_EQ(comments, (strings{"(AUSSCHU\xDF)", "(NACHARBEIT)", "(PROGRAMMENDE)", "(IN TOLERANZ)", "(WEITER)",
                                 "(TASTER AUSGEL\xF6ST)", "(PROBE NOT TRIGGERED)", "(WEITER)"}));
}

}  // namespace iso_branches_test
