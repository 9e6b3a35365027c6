/*
 * Checks how jumps in the validation entries of a cycle shape a posting. Building the context
 * marks the targets, reports those that are not posted and turns such jumps into a continue; the
 * calls then write flags, labels and validation records from that state. Since the marks are made
 * in start_posting, a jump has to be stored before it. Expected files are put together from the
 * fixture's record helpers, and the cycle descriptions come from a separate writer.
 */
#include "operations/output/output_generation.h"

#include "app/translator.h"
#include "output_generation_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace output_generation_jumps_test {

using Jumps = PostingFixture;

// A record is a line with number and name, then a line with the value. The continue record below
// has an empty value line, which must stay for the comparison to match.
std::string goto_record(int target) { return "8008 validation_option_goto\r\n" + std::to_string(target) + "\r\n"; }
const std::string continue_record = "8006 validation_option_continue\r\n\r\n";

// The validation records of a mode-1 file: conditions 0 to 7 in order.
std::string validation_of(const std::string& file)
{
    // The text runs from the start record up to, but without, the end record. If either is missing
    // the result is empty, so a file with no validation fails a comparison instead of throwing.
    const auto from = file.find("8000 validation_start");
    const auto to = file.find("8001 validation_end");
    return from == std::string::npos || to == std::string::npos ? std::string() : file.substr(from, to - from);
}

TEST_F(Jumps, APostedGotoTargetGetsTheJumpFlagsAndItsLabel)
{
    // The target does not exist yet, so the jump is stored with id 0 first and gets the real id
    // once the plain operation has been added.
    const int source = add_probing({tool_change}, true, jump(0, 3, 0));
    const int target = add_plain();
    // The jump names an operation stored after it.
    probing::operation op(source);
    // The stored cycles are loaded before the edit; the new object has nothing but the id to start
    // from.
    op.Load();
    op.cycles.begin()->second->validation.entries[0].goto_id = target;
    op.modified = true;
    ASSERT_TRUE(op.Save());
    // Drops the results registered while the operation was loaded here, as add_probing does after
    // its own save, so the posting starts without them.
    app().variables.remove_operation(source);
    start_posting();
    EXPECT_TRUE(win32::message_boxes().empty());
    const auto& entry = context().operation_entries.at(target);
    EXPECT_TRUE(entry.is_jump_target);
    // 0x480 is the mark of a jump target. A plain operation adds nothing of its own, so the file
    // holds the decimal 1152.
    EXPECT_EQ(entry.flags, 0x480u);
    EXPECT_EQ(call(0, target, 1), status(0x480) + end());

    // Mode 2: the operation before ends its tool, then the label; with misc 2 no label.
    const auto source_cycle = cycle_of(source, 1);
    // cycle_info writes and then deletes the same file that call uses. The comparison still holds
    // in either order of evaluation, as both hand back text they have already read.
    EXPECT_EQ(call(2, target, 1), status(0) + cycle_info(1, *source_cycle) + code(9000, "output_info_start") +
                                      code(9200, "output_sequence_number") +
                                      code(9207, "output_string", "(DOUBLE END 1)") + code(9204, "output_end_line") +
                                      code(9999, "output_info_end") +
                                      code(9701, "output_probe_label_id", std::to_string(target)) +
                                      code(9200, "output_sequence_number") +
                                      code(9207, "output_string", "DLBL 1999000") + code(9204, "output_end_line") +
                                      end());
    // Misc 1 is the first entry of an operation. The label belongs in front of that entry, so a
    // later one must not write it again.
    EXPECT_EQ(call(2, target, 2).find("9701"), std::string::npos);
}

TEST_F(Jumps, ModeTwoWritesTheLabelThenTheTargetsBeforeToolChangeBlock)
{
    // Nothing posted before the target, so no after-operation output: the label needs "0".
    const int target = add_probing({tool_change});
    // The target is stored first, so the jump leads back and no operation stands before the target
    // whose tool end could be written.
    add_probing({point}, true, jump(0, 3, target));
    start_posting();
    // The flags are joined bit by bit: 0x480 | 0x383 is 0x783, since both contain 0x080. Adding
    // them would give a different number.
    EXPECT_EQ(call(0, target, 1), status(0x480 | 0x383) + end());
    const auto cycle = cycle_of(target, 1);
    const std::string block = cycle_info(1, *cycle) + code(9000, "output_info_start") +
                              line_records("(DOUBLE BEFORE 1)") + code(9999, "output_info_end");
    bool result = false;
    // The order matters to the control: the jump must land ahead of the target's own output, so
    // the label comes before the block.
    EXPECT_EQ(call(2, target, 1, &result), status(0) + code(9701, "output_probe_label_id", std::to_string(target)) +
                                               line_records("DLBL 1999000") + block + end());
    EXPECT_TRUE(result);
    // The operation has one cycle, so misc 2 finds neither a label nor a block to write; what is
    // left is the end marker, without a status line.
    EXPECT_EQ(call(2, target, 2, &result), end());  // no label and no second cycle
    EXPECT_FALSE(result);
}

TEST_F(Jumps, AnOperationThatIsBothJumpAndEndTargetKeepsBothMarks)
{
    // The last operation jumps back to itself and to the program end.
    const int only = add_probing({point}, true, [](probing::operation& op) {
        auto& cycle = *op.cycles.begin()->second;
        // The id is already known here, because add_probing creates the record before it runs the
        // edit. Action 3 names this operation, action 4 the program end, for which the id is not
        // used as a target.
        cycle.validation.entries[0] = {3, op.id, L""};
        cycle.validation.entries[1] = {4, -1, L""};
    });
    start_posting();
    const auto& entry = context().operation_entries.at(only);
    EXPECT_TRUE(entry.is_jump_target);
    EXPECT_TRUE(entry.is_end_target);
    // A jump target has 0x480 and an end target 0xa00; together they give 0xe80. The call below
    // adds the 0x3 of the point cycle, which makes 0xe83, or 3715 in the file.
    EXPECT_EQ(entry.flags, 0xe80u);
    EXPECT_EQ(call(0, only, 1), status(0xe83) + end());
    // The label is written, but the cycle has no before-tool-change output: false.
    bool result = true;
    EXPECT_EQ(call(2, only, 1, &result), status(0) + code(9701, "output_probe_label_id", std::to_string(only)) +
                                             line_records("DLBL 1999000") + end());
    EXPECT_FALSE(result);
}

TEST_F(Jumps, UnpostedTargetsAreReportedAndFallBackToContinueAlsoAfterTheReload)
{
    const int group = host::add_group(L"Toolpath Group-2", machine_group);
    // The one selected operation in this group. A jump to the group resolves to it, so its id, not
    // the group's, appears in the goto record.
    const int grouped = add_plain(true, group);
    const int empty_group = host::add_group(L"Toolpath Group-3", machine_group);
    add_plain(false, empty_group);
    const int unposted = add_plain(false);
    const int source = add_probing({tool_change}, true, [&](probing::operation& op) {
        // The five jumps are spread over three blocks of one cycle, each at a different condition,
        // so every block has to be searched.
        auto& cycle = *op.cycles.begin()->second;
        cycle.validation.entries[1] = {3, unposted, L""};                // GotoOperation, not posted
        cycle.validation.entries[2] = {2, group, L""};                   // GotoGroup with a posted operation
        cycle.detection_validation.entries[3] = {2, empty_group, L""};   // GotoGroup, nothing selected
        cycle.detection_validation.entries[4] = {2, 999, L""};           // GotoGroup, no such group
        cycle.tool_breakage_validation.entries[7] = {3, unposted, L""};  // tool breakage is checked too
    });
    start_posting();
    // The message names the place in the operation list, counted from 1, and not the record's id.
    const int position = Hvn::Globals::Database::MainOpMgr().GetMainOpList().IndexByID(unposted) + 1;
    const auto& boxes = win32::message_boxes();
    // Five jumps but four boxes: the group with a posted operation is fine. The boxes follow the
    // conditions 1, 3, 4 and 7, and the same unposted target is reported once for each jump to it.
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].text, L"Operation " + std::to_wstring(position) +
                                 L" not selected for posting, restart position ignored");
    EXPECT_EQ(boxes[1].text, L"No operations in group 'Toolpath Group-3' selected for posting");
    // An unknown group has no name to show, so its number stands in the text.
    EXPECT_EQ(boxes[2].text, L"No operations in group '999' selected for posting");
    EXPECT_EQ(boxes[3].text, boxes[0].text);
    for (const auto& box : boxes) {
        EXPECT_EQ(box.caption, L"Torvane Probing");
        EXPECT_EQ(box.style, static_cast<UINT>(MB_OK));
        EXPECT_EQ(box.owner, nullptr);
    }
    // The jump to the group marks the operation it resolves to exactly as a direct jump would.
    EXPECT_EQ(context().operation_entries.at(grouped).flags, 0x480u);
    EXPECT_FALSE(context().operation_entries.contains(unposted));

    // The fallback must outlast this reload: the stored data still holds the original jumps, and
    // mode 1 below must not bring them back.
    call(0, source, 1);  // loads the operation again from its stored data
    // Eight records for the conditions 0 to 7. Condition 2 keeps its jump; 1, 3, 4 and 7 have
    // fallen back; 0, 5 and 6 had no jump.
    const std::string expected = "8000 validation_start\r\n\r\n" + continue_record + continue_record +
                                 goto_record(grouped) + continue_record + continue_record + continue_record +
                                 continue_record + continue_record;
    EXPECT_EQ(validation_of(call(1, source, 1)), expected);
}

TEST_F(Jumps, ATranslationIsTheFormatOnlyWhenItsConversionsMatch)
{
    // Added first, so it stands at place 1 of the list, which is the number in the operation
    // messages below.
    const int unposted = add_plain(false);
    add_probing({point}, true, [&](probing::operation& op) {
        auto& cycle = *op.cycles.begin()->second;
        cycle.validation.entries[0] = {3, unposted, L""};
        cycle.validation.entries[1] = {2, 999, L""};
    });
    const struct {
        // The operation text takes one number and the group text one string. A translation with
        // another kind or count of conversions would read arguments that are not there, so the
        // English text is used instead.
        const wchar_t* operation_text;
        const wchar_t* group_text;
        const wchar_t* operation_message;
        const wchar_t* group_message;
    } cases[] = {
        {L"Vorgang %d fehlt", L"Gruppe '%s' leer", L"Vorgang 1 fehlt", L"Gruppe '999' leer"},
        {L"Vorgang %s fehlt", L"Gruppe %d leer", L"Operation 1 not selected for posting, restart position ignored",
         L"No operations in group '999' selected for posting"},
        {L"Vorgang %d %d", L"Gruppe %s %s", L"Operation 1 not selected for posting, restart position ignored",
         L"No operations in group '999' selected for posting"},
    };
    for (const auto& c : cases) {
        // The entries are set in the global translator before the context is built, because the
        // messages appear while it is being built.
        auto& table = probing::ensure_global_translator().language_table;
        table[L"OperationNotPosted%d"] = c.operation_text;
        table[L"No operations in group '%s' selected for posting"] = c.group_text;
        // Clears the boxes of the turn before, so two boxes are expected in each turn.
        start_posting();
        ASSERT_EQ(win32::message_boxes().size(), 2u);
        EXPECT_EQ(win32::message_boxes()[0].text, c.operation_message);
        EXPECT_EQ(win32::message_boxes()[1].text, c.group_message);
    }
}

TEST_F(Jumps, SilentPostingShowsNothingButStillFallsBack)
{
    const int unposted = add_plain(false);
    const int source = add_probing({tool_change}, true, jump(5, 3, unposted));
    // Must be set before start_posting, where the boxes would appear.
    app().silent = true;
    start_posting();
    EXPECT_TRUE(win32::message_boxes().empty());
    // Without a box this is the visible sign of the fallback: the action of condition 5 went from
    // 3 to 0, which is continue.
    EXPECT_EQ(cycle_of(source, 1)->goto_option.entries[5].action, 0);
}

TEST_F(Jumps, GotoEndMarksTheLastPreparedOperationAndModeSevenWritesTheEndLabel)
{
    // The jump to the end sits in the first operation, but the mark lands on the last one, as the
    // end label follows that.
    add_probing({point}, true, jump(2, 4, 0));
    const int last = add_probing({point});
    start_posting();
    EXPECT_TRUE(context().program_end_label_needed);
    const auto& entry = context().operation_entries.at(last);
    EXPECT_TRUE(entry.is_end_target);
    EXPECT_EQ(entry.flags, 0xa00u);
    // 0xa00 for the end target plus the 0x3 of the point cycle gives 0xa03, written as 2563.
    EXPECT_EQ(call(0, last, 1), status(0xa03) + end());
    bool result = true;
    EXPECT_EQ(call(7, last, 1, &result), status(0) + code(9700, "output_probe_label_program_end") +
                                             code(9200, "output_sequence_number") +
                                             code(9207, "output_string", "DLBL 1999999") +
                                             code(9204, "output_end_line") + end());
    // The label has been written, yet the answer is false: it does not tell whether the file has
    // content.
    EXPECT_FALSE(result);
}

TEST_F(Jumps, ModeSevenWithoutGotoEndWritesOnlyTheLastToolEnd)
{
    add_probing({point});
    // The tool change cycle comes first and the point cycle last. The tool end expected below is
    // that of cycle 1, so the search does not stop at the final cycle.
    const int last = add_probing({tool_change, point});
    start_posting();
    EXPECT_FALSE(context().program_end_label_needed);
    const std::string file = call(7, last, 1);
    EXPECT_EQ(file, status(0) + cycle_info(1, *cycle_of(last, 1)) + code(9000, "output_info_start") +
                        code(9200, "output_sequence_number") + code(9207, "output_string", "(DOUBLE END 1)") +
                        code(9204, "output_end_line") + code(9999, "output_info_end") + end());

    // With all else deselected, the new point operation is the only one posted. It has no tool end
    // and nothing jumps to the end, so the file has just its status and end marker.
    deselect_all();
    add_probing({point});
    start_posting();
    EXPECT_EQ(call(7, last, 1), status(0) + end());
}

}  // namespace output_generation_jumps_test
