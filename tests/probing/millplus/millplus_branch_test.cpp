// The MillPlus tolerance branch, its actions and the labels, record for record.
#include "tests/probing/millplus/millplus_fixture.h"

#include "probing/cycle/validation_block.h"

#include <torvane/machine_groups.h>

namespace millplus_branch_test {

using millplus_test::expected_records;
using millplus_test::records;
using millplus_test::stop_on_scrap;
using probing::cnc_definition::millplus;

// Adds branch(), which fixes the two conditions and the argument 3, so that a test varies just the
// block and, if needed, the operation id. It passes on the controller's return value.
class MillPlusBranch : public millplus_test::MillPlusFixture {
protected:
    bool branch(const probing::cycle::validation_block& block, int operation_id = 12)
    {
        return controller->output_tolerance_branch(writer, operation_id, 3, block, L"E12 > 0.5", L"E12 < -0.25");
    }
};

// The argument is the label number that the labels of one branch share. Operation 12 and both
// conditions repeat what branch() passes by default, so the two must be changed together.
records stop_on_scrap_records(const std::string& n)
{
    return millplus_test::stop_on_scrap_branch("12", n, "E12 > 0.5", "E12 < -0.25");
}

TEST_F(MillPlusBranch, TheWorkedExampleRecordForRecord)
{
    open_writer();
    EXPECT_TRUE(branch(stop_on_scrap()));
    EXPECT_EQ(written_records(), stop_on_scrap_records("1999000"));
    // Without text mode a whole branch uses up one number, the one in its labels: 1999000 is taken
    // and 1999001 is next.
    EXPECT_EQ(probing_app()->labels.next, 1999001u);
}

TEST_F(MillPlusBranch, TheWorkedExampleInTextMode)
{
    // The label number is taken first; the sequence numbers of the text mode follow it.
    open_writer(true);
    EXPECT_TRUE(branch(stop_on_scrap()));
    // Labels and sequence numbers draw on one counter. The four label lines carry no N word and
    // use up no number, so the 15 lines end at N1999011.
    EXPECT_EQ(writer.nc_text, L"N1999001 If E12 > 0.5 Then\r\n"
                              L"N1999002     GoTo PRB_SCRAP_12_1999000\r\n"
                              L"N1999003 End If\r\n"
                              L"N1999004 If E12 < -0.25 Then\r\n"
                              L"N1999005     GoTo PRB_REMACH_12_1999000\r\n"
                              L"N1999006 End If\r\n"
                              L"N1999007 GoTo PRB_WITHIN_12_1999000\r\n"
                              L"PRB_SCRAP_12_1999000 ; Scrap\r\n"
                              L"N1999008 M00\r\n"
                              L"N1999009 GoTo PRB_CONTINUE_12_1999000\r\n"
                              L"PRB_REMACH_12_1999000 ; Re-machining\r\n"
                              L"N1999010 GoTo PRB_CONTINUE_12_1999000\r\n"
                              L"PRB_WITHIN_12_1999000 ; Within tolerance\r\n"
                              L"N1999011 GoTo PRB_CONTINUE_12_1999000\r\n"
                              L"PRB_CONTINUE_12_1999000 ; Continue\r\n");
}

TEST_F(MillPlusBranch, TheGateCountsAllEightEntriesAndTheActiveFlag)
{
    open_writer();
    // A default block has no action other than continue, so the controller writes nothing, yet it
    // still reports success.
    probing::cycle::validation_block all_continue;
    EXPECT_TRUE(branch(all_continue));
    // The stop action alone would open the branch; clearing the active flag closes it again.
    probing::cycle::validation_block inactive = stop_on_scrap();
    inactive.active = false;
    EXPECT_TRUE(branch(inactive));
    EXPECT_EQ(written_records(), records{});
    EXPECT_EQ(probing_app()->labels.next, 1999000u);  // no number taken

    // Entries 3 to 7 open the branch, whose three outcomes then continue.
    for (const std::size_t entry : {3u, 7u}) {
        SCOPED_TRACE(entry);
        // The framework runs SetUp once per test, so it is called by hand to start the second
        // entry from a fresh fixture.
        SetUp();
        open_writer();
        probing::cycle::validation_block block;
        // Action 1 is the stop action, but in these entries it merely opens the branch: three
        // continue records and no stop record are expected.
        block.entries[entry].action = 1;
        EXPECT_TRUE(branch(block));
        const records written = written_records();
        EXPECT_EQ(std::count(written.begin(), written.end(), "8006 validation_option_continue|"), 3);
        EXPECT_EQ(std::count(written.begin(), written.end(), "8007 validation_option_stop_m00|"), 0);
        EXPECT_EQ(written.back(), "8001 validation_end|");
    }
}

TEST_F(MillPlusBranch, EachBranchTakesOneNumberAndTheRangeWrapsAtItsTop)
{
    open_writer();
    branch(stop_on_scrap());
    branch(stop_on_scrap());
    // Two branches in a row differ in nothing but their label number, which keeps the labels of
    // the same operation 12 distinct.
    records expected = stop_on_scrap_records("1999000");
    const records second = stop_on_scrap_records("1999001");
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(written_records(), expected);

    SetUp();
    open_writer();
    // The number is checked through its successor: 1999999 is the upper bound, so counting
    // restarts and the branch gets 1999000. The value 1999998 itself is not handed out.
    probing_app()->labels.next = 1999998;  // its successor is the upper bound
    branch(stop_on_scrap());
    EXPECT_EQ(written_records(), stop_on_scrap_records("1999000"));
    EXPECT_EQ(probing_app()->labels.next, 1999001u);
}

// Runs write_branch_action directly, one row per case, without the conditions and labels that
// surround it in a full branch.
TEST_F(MillPlusBranch, EveryActionCode)
{
    // Operations 20 and 21 in group 50 below the machine group, 22 in a group outside it.
    const int machine = host::active_group_id();
    // ASSERT stops the test if a group cannot be added, since the rows below rely on the ids 50,
    // 51 and 60.
    ASSERT_NE(host::add_group(L"Probing", machine, 50), 0);
    ASSERT_NE(host::add_group(L"Empty", machine, 51), 0);
    ASSERT_NE(host::add_group(L"Elsewhere", 0, 60), 0);
    // An operation's label carries its place among the operations, not its id: after operation 5,
    // operation 20 gets PRB_OP_LABEL_2 and 21 gets PRB_OP_LABEL_3.
    add_operation(5, machine);
    add_operation(20, 50);
    add_operation(21, 50);
    add_operation(22, 60);
    const struct {
        const char* what;
        int action;
        // Read as a group id for action 2 and as an operation id for action 3; the other rows pass
        // -1. A group jump leads to the group's first operation, so group 50 leads to operation
        // 20.
        int goto_id;
        const wchar_t* comment;
        // A group that is empty or lies outside the machine group still records the goto option
        // but falls back to the continue label. Manual entry gets no jump added after its text,
        // and a text with a line break becomes two lines.
        records expected;
    } rows[] = {
        {"continue", 0, -1, L"", expected_records{}.code("8006 validation_option_continue").line({"GoTo", "C"}).list},
        {"stop", 1, -1, L"",
         expected_records{}.code("8007 validation_option_stop_m00").line({"M00"}).line({"GoTo", "C"}).list},
        {"group found", 2, 50, L"",
         expected_records{}
             .record("8008 validation_option_goto", "50")
             .line({"GoTo", "PRB_OP_LABEL_2", "; Operation - 2"})
             .list},
        {"group without operations", 2, 51, L"",
         expected_records{}.record("8008 validation_option_goto", "51").line({"GoTo", "C"}).list},
        {"group outside the machine group", 2, 60, L"",
         expected_records{}.record("8008 validation_option_goto", "60").line({"GoTo", "C"}).list},
        {"operation", 3, 21, L"",
         expected_records{}
             .record("8008 validation_option_goto", "21")
             .line({"GoTo", "PRB_OP_LABEL_3", "; Operation - 3"})
             .list},
        {"end", 4, -1, L"",
         expected_records{}
             .code("8009 validation_option_goto_program_end")
             .line({"GoTo", "PRB_PROGRAM_END", "; END LABEL"})
             .list},
        {"manual entry", 5, -1, L"M0\r\n(CHECK PART)", expected_records{}.line({"M0"}).line({"(CHECK PART)"}).list},
        {"empty manual entry", 5, -1, L"", {}},
        {"unknown", 9, -1, L"X", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The writer is opened anew for each row, so the records compared belong to that row.
        open_writer();
        // The braces pass the writer, the continue label "C" and the program end label; the first
        // two rows show "C" as the jump target.
        millplus::write_branch_action({writer, L"C", L"PRB_PROGRAM_END"}, row.action, row.goto_id, row.comment);
        EXPECT_EQ(written_records(), row.expected);
    }
}

TEST_F(MillPlusBranch, OperationLabelWithoutAndEndLabelWithASequenceNumber)
{
    open_writer(true);
    // The label is built from 3, not from 17. It takes no sequence number, so the end label after
    // it gets the first one, 1999000.
    EXPECT_TRUE(controller->output_operation_label(17, 3, writer));
    EXPECT_TRUE(controller->output_operation_end_label(writer));
    EXPECT_EQ(written_records(), expected_records{}
                                     .bare({"PRB_OP_LABEL_3:"})
                                     .line({"PRB_PROGRAM_END:"})
                                     .list);
    // A writer starts off the line start, so the first word of its text gets a blank.
    EXPECT_EQ(writer.nc_text, L" PRB_OP_LABEL_3:\r\nN1999000 PRB_PROGRAM_END:\r\n");
}

TEST_F(MillPlusBranch, TheOtherBranchWritersWriteNothing)
{
    open_writer(true);
    // The block is active and holds a stop action, so the empty output below cannot come from a
    // block with nothing to do.
    const probing::cycle::validation_block block = stop_on_scrap();
    // These writers return false, unlike the tolerance branch, which returns true even when its
    // block gives it nothing to write.
    EXPECT_FALSE(controller->output_probe_triggered_branch(writer, 12, 1, block, L"a", L"b"));
    EXPECT_FALSE(controller->output_tool_tolerance_branch(writer, 12, 1, block, L"a", L"b"));
    EXPECT_FALSE(controller->output_goto_option_branch(writer, 12, 1, block));
    EXPECT_FALSE(controller->output_work_offset_shift(writer, true, 1, {}));
    EXPECT_EQ(written_records(), records{});
    EXPECT_EQ(writer.nc_text, L"");
}

}  // namespace millplus_branch_test
