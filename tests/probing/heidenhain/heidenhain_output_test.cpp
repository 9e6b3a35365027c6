/*
 * Checks the text and messages written for Heidenhain cycle blocks, tolerance branches, labels and
 * linear moves. Each test opens a settings_scope, fills the fixture's cycle or a validation block,
 * calls one of the write functions and then reads the shared writer back. strings_by_line gives
 * the program text, with the pieces of a line parted by commas, and records gives the numbered
 * records that also carry the post messages. Output piles up in the writer, so tests that check
 * several cases call SetUp between them or look at the last line.
 */
#include "tests/probing/heidenhain/output_fixture.h"

#include "app/settings.h"
#include "probing/cnc_definition/settings_scope.h"

#include <torvane/machine_groups.h>

#include <algorithm>

namespace heidenhain_output_test {

using probing::cnc_definition::heidenhain;
using utility::variant;

class HeidenhainOutput : public heidenhain_test::output_fixture {};

TEST_F(HeidenhainOutput, CycleBlockOfTheWorkedExampleRecordForRecord)
{
    ProbingAppSettings settings;
    const probing::cnc_definition::settings_scope scope(settings);
    cycle_->number = 417;
    cycle_->display_name_ = L"TCH PROBE 417 DATUM IN TS AXIS";
    // The rotation is switched on before the cycle and set back to 0 after its last parameter, so
    // that it does not reach the blocks that follow.
    cycle_->tool_plane_rotation = 30.0;
    cycle_->validation.active = false;
    add(heidenhain::make_parameter_q263(L"", L""), 10.0);
    add(heidenhain::make_parameter_q264(L"", L""), 5.5);
    add(heidenhain::make_parameter_q294(L"", L""), -2.0);
    add(heidenhain::make_parameter_q320(L"", L""), 2.0);
    add(heidenhain::make_parameter_q260(L"", L""), 50.0);
    // The table number is text and is written as it stands, 12, while numeric parameters get a
    // sign and a decimal point: 10.0 becomes +10. and the integer 1 becomes +1. as well.
    add(heidenhain::make_parameter_q305(L"", L""), L"12");
    add(heidenhain::make_parameter_q333(L"", L""), 0.0);
    add(heidenhain::make_parameter_q303(L"", L""), 1);

    EXPECT_TRUE(heidenhain::write_cycle_block(*cycle_, writer_));
    // The padding fills the value to ten characters: +10. has four and gets 6, -2. has three and
    // gets 7. Four-character names get an extra space so that the equals signs line up with names
    // like QS400. The title and each parameter but the last end in ~, which continues the block on
    // the next line.
    const std::vector<std::string> expected = {
        "CYCL DEF 10.0 ROTATION",
        "CYCL DEF 10.1 ROT+30.",
        "TCH PROBE 417 DATUM IN TS AXIS ~",
        "Q263, =,pad 6,+10.,;1ST POINT 1ST AXIS,~",
        "Q264, =,pad 6,+5.5,;1ST POINT 2ND AXIS,~",
        "Q294, =,pad 7,-2.,;1ST POINT 3RD AXIS,~",
        "Q320, =,pad 7,+2.,;SET-UP CLEARANCE,~",
        "Q260, =,pad 6,+50.,;CLEARANCE HEIGHT,~",
        "Q305, =,pad 8,12,;NO IN TABLE,~",
        "Q333, =,pad 7,+0.,;DATUM,~",
        "Q303, =,pad 7,+1.,;MEAS. VALUE TRANSFER",
        "CYCL DEF 10.0 ROTATION",
        "CYCL DEF 10.1 ROT+0.",
    };
    EXPECT_EQ(strings_by_line(), expected);
    const std::vector<std::string> all = records();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[0], "9200 output_sequence_number|");
    // The datum messages close the output, after the rotation has been reset, and carry the number
    // 12 taken from Q305.
    EXPECT_EQ(all[all.size() - 2], "9500 output_set_datum_updated|12");
    EXPECT_EQ(all[all.size() - 1], "9504 output_set_work_offset_updated|12");
    // One padding record for each of the eight parameters added above.
    EXPECT_EQ(std::count(all.begin(), all.end(), "9205 output_seqno_padding|"), 8);
}

TEST_F(HeidenhainOutput, ParameterValueRulesPlaneRelativeAndProbeLines)
{
    ProbingAppSettings settings;
    // PLANE RELATIV turns relative to the current plane, so it is undone by the opposite angle,
    // SPC-30., where the ROTATION form goes back to 0.
    settings.post.use_plane_relative = true;
    settings.has_probe_on = true;
    settings.probe_on = {L"M27"};
    settings.has_probe_off = true;  // an empty list writes nothing
    const probing::cnc_definition::settings_scope scope(settings);
    cycle_->number = 444;
    cycle_->display_name_ = L"G444 MEASURE 3D POINT";
    cycle_->tool_plane_rotation = 30.0;
    add(heidenhain::make_parameter_q263(L"", L""), 1.0);
    // The three parts of the normal are not written as entered. The first comes out as 0, and the
    // other two are divided by their common length, the root of 3 * 3 + 4 * 4, which is 5: 3 / 5 =
    // .6 and 4 / 5 = .8.
    add(heidenhain::make_parameter_q581(L"", L""), 1.0);
    add(heidenhain::make_parameter_q582(L"", L""), 3.0);
    add(heidenhain::make_parameter_q583(L"", L""), 4.0);
    add(heidenhain::make_parameter_qs400(L"", L""), L"");
    // The same tool parameter takes two forms. A text that is a number is written bare under Q330,
    // while a name such as T1 goes in quotes under QS330. The quotes count as characters, so "T1"
    // gets a padding of 6.
    add(heidenhain::make_parameter_q330(L"", L"", 1), L"0");
    add(heidenhain::make_parameter_q330(L"", L"", 1), L"T1");
    EXPECT_TRUE(heidenhain::write_cycle_block(*cycle_, writer_));
    const std::vector<std::string> expected = {
        "M27",
        "PLANE RELATIV SPC+30. STAY",
        "G444 MEASURE 3D POINT ~",
        "Q263, =,pad 7,+1.,;1ST POINT 1ST AXIS,~",
        "Q581, =,pad 7,+0.,;NORMAL IN REF. AXIS,~",
        "Q582, =,pad 7,+.6,;NORMAL IN MINOR AXIS,~",
        "Q583, =,pad 7,+.8,;NORMAL IN TOOL AXIS,~",
        "QS400,=,pad 7,\"0\",;ERROR REACTION,~",
        "Q330, =,pad 9,0,;TOOL NAME,~",
        "QS330,=,pad 6,\"T1\",;TOOL NAME",
        "PLANE RELATIV SPC-30. STAY",
    };
    EXPECT_EQ(strings_by_line(), expected);
    const std::vector<std::string> all = records();
    // The probe-on line has to come ahead of the rotation and the cycle, so its record is the very
    // first one.
    EXPECT_EQ(all.front(), "9750 unknown|");
    EXPECT_EQ(std::count(all.begin(), all.end(), "9751 unknown|"), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), "9752 unknown|"), 0);
}

// A tool name holding a double quote and line breaks stays one quoted text on its line.
TEST_F(HeidenhainOutput, ANameInAStringParameterStaysOneQuotedText)
{
    ProbingAppSettings settings;
    const probing::cnc_definition::settings_scope scope(settings);
    cycle_->number = 421;
    cycle_->display_name_ = L"TCH PROBE 421 MEASURE HOLE";
    cycle_->validation.active = false;
    // The inner quotes become single quotes, and each carriage return or line feed becomes one
    // space, so the pair \r\n leaves two. Otherwise the quote would end the text early and M30
    // would start a program line of its own. The name is longer than ten characters, so the
    // padding stops at 0.
    add(heidenhain::make_parameter_q330(L"", L"", 1), L"End \"mill\"\r\nM30\rX");
    EXPECT_TRUE(heidenhain::write_cycle_block(*cycle_, writer_));
    EXPECT_EQ(strings_by_line(), (std::vector<std::string>{"TCH PROBE 421 MEASURE HOLE ~",
                                                           "QS330,=,pad 0,\"End 'mill'  M30 X\",;TOOL NAME"}));
}

TEST_F(HeidenhainOutput, PostMessagesFollowTheCycleNumber)
{
    ProbingAppSettings settings;
    const probing::cnc_definition::settings_scope scope(settings);
    // The messages depend on the cycle number and on Q305. A leading P is dropped, so P12 gives
    // 12. 12A is no number and 99999999999 does not fit a 32-bit integer, so both lose the datum
    // messages but keep the rotary one. Cycle 403 reports only when Q337 is 1, and cycle 420 sends
    // nothing even with a valid number.
    const struct {
        int number;
        const wchar_t* q305;
        int q337;
        std::vector<std::string> messages;
    } rows[] = {
        {404, L"", 0, {"9500 output_set_datum_updated|0", "9504 output_set_work_offset_updated|0"}},
        {400, L"P12", 0, {"9502 output_set_rotary_axis_updated|", "9500 output_set_datum_updated|12",
                          "9504 output_set_work_offset_updated|12"}},
        {400, L"12A", 0, {"9502 output_set_rotary_axis_updated|"}},
        {400, L"99999999999", 0, {"9502 output_set_rotary_axis_updated|"}},
        {403, L"7", 0, {}},
        {403, L"7", 1, {"9502 output_set_rotary_axis_updated|", "9500 output_set_datum_updated|7",
                        "9504 output_set_work_offset_updated|7"}},
        {431, L"", 0, {"9503 output_set_plane_measured|"}},
        {420, L"5", 0, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        // A fresh start for each row, since parameters and records of the row before would
        // otherwise add to this one.
        SetUp();
        cycle_->number = row.number;
        cycle_->display_name_ = L"T";
        add(heidenhain::make_parameter_q305(L"", L""), row.q305);
        add(heidenhain::make_parameter_q337(L"", L""), row.q337);
        heidenhain::write_cycle_block(*cycle_, writer_);
        std::vector<std::string> messages;
        // Keeps the records whose number begins with 95, which leaves out the text and padding of
        // the cycle block.
        for (const std::string& record : records())
            if (record.starts_with("95"))
                messages.push_back(record);
        EXPECT_EQ(messages, row.messages);
    }
}

TEST_F(HeidenhainOutput, ToleranceBranchOfTheWorkedExampleWithNamesAndNumbers)
{
    host::add_machine_group({}, 1);
    // Labels use an operation's place in this list and not its id: 12 is third, hence 3_1, and 17
    // is fifth, hence PRB_OP_LABEL_5. The second part of 3_1 is the number passed to
    // output_tolerance_branch.
    for (const int id : {10, 11, 12, 16, 17})
        add_operation(id);
    ProbingAppSettings settings;
    const probing::cnc_definition::settings_scope scope(settings);
    probing::cycle::validation_block block;
    // Entry 0 belongs to scrap and stops with M00, entry 1 belongs to re-machining and jumps to
    // operation 17. The within-tolerance entry is left as it is and simply continues.
    block.entries[0].action = 1;
    block.entries[1].action = 3;
    block.entries[1].goto_id = 17;
    // The first condition leads to scrap and is tested first, so it wins if both hold. When
    // neither holds, the comparison of 0 with 0 is true in any case and works as a plain jump to
    // the within-tolerance part.
    EXPECT_TRUE(controller_->output_tolerance_branch(writer_, 12, 1, block, L"+Q182 EQU +1", L"+Q181 EQU +1"));
    const std::vector<std::string> expected = {
        "FN 9: IF,+Q182 EQU +1,GOTO,LBL \"PRB_SCRAP_3_1\"",
        "FN 9: IF,+Q181 EQU +1,GOTO,LBL \"PRB_REMACH_3_1\"",
        "FN 9: IF +0 EQU +0 GOTO,LBL \"PRB_WITHIN_3_1\"",
        ";Scrap",
        "LBL \"PRB_SCRAP_3_1\"",
        "M00",
        "FN 9: IF +0 EQU +0 GOTO,LBL \"PRB_CONTINUE_3_1\"",
        ";Re-machining",
        "LBL \"PRB_REMACH_3_1\"",
        "FN 9: IF +0 EQU +0 GOTO LBL,\"PRB_OP_LABEL_5\",; Operation - 5",
        ";Within tolerance",
        "LBL \"PRB_WITHIN_3_1\"",
        "FN 9: IF +0 EQU +0 GOTO,LBL \"PRB_CONTINUE_3_1\"",
        ";Continue",
        "LBL \"PRB_CONTINUE_3_1\"",
    };
    EXPECT_EQ(strings_by_line(), expected);
    std::vector<std::string> validation;
    for (const std::string& record : records())
        if (record.starts_with("80"))
            validation.push_back(record);
    // The goto message carries the operation id 17, while the jump in the text uses its place, 5.
    // Re-machining has no continue message because its jump leaves the branch.
    EXPECT_EQ(validation, (std::vector<std::string>{"8000 validation_start|", "8002 validation_scrap|",
                                                    "8007 validation_option_stop_m00|", "8003 validation_re_machining|",
                                                    "8008 validation_option_goto|17",
                                                    "8004 validation_within_tolerance|",
                                                    "8006 validation_option_continue|", "8005 validation_continue|",
                                                    "8001 validation_end|"}));
    EXPECT_TRUE(controller_->output_operation_label(17, 5, writer_));

    settings.post.use_label_numbers = true;
    // Opened after the change so that the writes below run with numbered labels. It nests inside
    // the first scope and ends before it.
    const probing::cnc_definition::settings_scope numbered(settings);
    SetUp();
    // The operations are added again after SetUp, in the same order, because the label places
    // depend on it.
    for (const int id : {10, 11, 12, 16, 17})
        add_operation(id);
    controller_->output_tolerance_branch(writer_, 12, 1, block, L"+Q182 EQU +1", L"+Q181 EQU +1");
    controller_->output_operation_label(17, 5, writer_);
    controller_->output_operation_end_label(writer_);
    const std::vector<std::string> lines = strings_by_line();
    // 15 lines for the branch, then two for the operation label and two for the end label.
    ASSERT_EQ(lines.size(), 19u);
    // Numbers are handed out in the order in which labels first appear: scrap 1999000,
    // re-machining 1999001, within tolerance 1999002, continue 1999003 and operation 1999004. The
    // operation label written later must get 1999004 again, or the jump would miss its target. The
    // end label keeps the fixed number 1999999.
    EXPECT_EQ(lines[0], "FN 9: IF,+Q182 EQU +1,GOTO,LBL 1999000");
    EXPECT_EQ(lines[2], "FN 9: IF +0 EQU +0 GOTO,LBL 1999002");
    EXPECT_EQ(lines[9], "FN 9: IF +0 EQU +0 GOTO LBL,1999004,; Operation - 5");
    EXPECT_EQ(lines[14], "LBL 1999003");
    EXPECT_EQ(lines[15], "; RESTART LABEL - OPERATION 17");
    EXPECT_EQ(lines[16], "LBL 1999004");
    EXPECT_EQ(lines[17], "; END LABEL");
    EXPECT_EQ(lines[18], "LBL 1999999");
}

TEST_F(HeidenhainOutput, BranchEdgeCasesAndTheGotoOption)
{
    ProbingAppSettings settings;
    const probing::cnc_definition::settings_scope scope(settings);
    probing::cycle::validation_block block;
    // A block left at its defaults writes nothing, and neither does an inactive one, even with an
    // action set. Both still return true, so true does not mean that text was written.
    EXPECT_TRUE(controller_->output_tolerance_branch(writer_, 12, 1, block, L"a", L"b"));
    block.entries[2].action = 9;
    block.active = false;
    EXPECT_TRUE(controller_->output_tolerance_branch(writer_, 12, 1, block, L"a", L"b"));
    EXPECT_TRUE(records().empty());

    probing::cycle::validation_block goto_block;
    goto_block.entries[5].action = 5;
    // The comment is split at its line breaks into separate program lines, and the break at the
    // end adds no empty line.
    goto_block.entries[5].comment = L"M5\r\nM9\r\n";
    // No operations were added, so the place of operation 12 is 0 and the labels end in 0_2, where
    // the 2 is the number passed in.
    EXPECT_TRUE(controller_->output_goto_option_branch(writer_, 12, 2, goto_block));
    EXPECT_EQ(strings_by_line(), (std::vector<std::string>{"FN 9: IF +0 EQU +0 GOTO,LBL \"PRB_GOTO_0_2\"",
                                                           ";Within tolerance", "LBL \"PRB_GOTO_0_2\"", "M5", "M9",
                                                           ";Continue", "LBL \"PRB_GOTO_CONT_0_2\""}));
    EXPECT_TRUE(controller_->output_operation_end_label(writer_));
    // The writer still holds the goto branch, so just the last line is checked.
    EXPECT_EQ(strings_by_line().back(), "LBL \"PRB_PROGRAM_END\"");
}

TEST_F(HeidenhainOutput, LinearMovePlainBlockAndLabelKey)
{
    ProbingAppSettings settings;
    const probing::cnc_definition::settings_scope scope(settings);
    // A move without coordinates or feed must leave no trace, not even a sequence number record.
    // Given values are written in the order X, Y, Z, F, and the missing ones are skipped.
    heidenhain::write_linear_move(writer_, {}, {}, {}, {});
    EXPECT_TRUE(records().empty());
    heidenhain::write_linear_move(writer_, {}, {}, 5.0, {});
    heidenhain::write_linear_move(writer_, 1.0, {}, {}, 100.0);
    EXPECT_EQ(strings_by_line(), (std::vector<std::string>{"L,Z+5.", "L,X+1.,F+100."}));

    SetUp();
    cycle_->display_name_ = L"CYCL DEF 393";
    add(heidenhain::make_parameter_q263(L"", L""), 1.0);
    add(heidenhain::make_parameter_qs400(L"", L""), L"");
    // The plain form has no rotation lines and does not widen four-character names, so Q263 is
    // followed directly by the equals sign. The value padding and the ~ work as in the full cycle
    // block.
    EXPECT_TRUE(heidenhain::write_plain_cycle_block(*cycle_, writer_));
    EXPECT_EQ(strings_by_line(), (std::vector<std::string>{"CYCL DEF 393 ~", "Q263,=,pad 7,+1.,;1ST POINT 1ST AXIS,~",
                                                           "QS400,=,pad 8,\"\",;ERROR REACTION"}));

    auto p = heidenhain::make_parameter_q263(L"", L"");
    // Stripping changes the label in place. A second call must find nothing more to remove, and a
    // null parameter is accepted without effect.
    heidenhain::strip_label_key(p);
    EXPECT_EQ(p->label, L"1ST POINT 1ST AXIS");
    heidenhain::strip_label_key(p);
    EXPECT_EQ(p->label, L"1ST POINT 1ST AXIS");
    heidenhain::strip_label_key(nullptr);
}

}  // namespace heidenhain_output_test
