// The post messages of the TCH PROBE block for every cycle number, and the label and jump
// lines of the actions: operation labels, "GotoGroup" and "GotoEnd".
#include "tests/probing/heidenhain/output_fixture.h"

#include "app/settings.h"
#include "probing/cnc_definition/settings_scope.h"

#include <torvane/machine_groups.h>

#include <optional>

namespace heidenhain_post_messages_test {

using probing::cnc_definition::heidenhain;
using utility::variant;

// Runs cycles and jump actions through the fixture's writer and compares the records left in its
// file with expected texts. Part of the tests check which 95xx messages a cycle block raises for
// its number and parameters; the others check label and jump lines, with labels written as names
// or as numbers. They lean on shared state: the host's operations and groups, the label pool and
// the settings in scope. A test that needs a fresh start halfway therefore calls SetUp() again and
// adds its operations or label range anew.
class HeidenhainPostMessages : public heidenhain_test::output_fixture {};

// Expected records have the form that records() builds: code and name, a bar, then the value,
// which is empty for the rotary and tool messages.
const std::string datum_12 = "9500 output_set_datum_updated|12";
const std::string offset_12 = "9504 output_set_work_offset_updated|12";
const std::string datum_0 = "9500 output_set_datum_updated|0";
const std::string offset_0 = "9504 output_set_work_offset_updated|0";
const std::string rotary = "9502 output_set_rotary_axis_updated|";
const std::string tool = "9501 output_set_tool_updated|";

// Each row is one cycle run, and the whole list of 95xx records must match in content and order,
// so a surplus message fails as well as a missing one.
TEST_F(HeidenhainPostMessages, MessagesFollowTheCycleNumber)
{
    struct row {
        int number;
        const wchar_t* q305;
        int q303;
        int q402;
        bool has_tool;
        std::vector<std::string> messages;
    };
    // For 401 and 402 the value of Q402 decides: 1 gives the rotary message, 0 gives datum and
    // offset if Q305 holds a number, 2 gives nothing. 405 gives the rotary message whatever Q305
    // and Q402 hold here.
    std::vector<row> rows = {
        {401, L"12", 0, 1, false, {rotary}},
        {402, L"12", 0, 1, false, {rotary}},
        {401, L"12", 0, 0, false, {datum_12, offset_12}},
        {402, L"12", 0, 0, false, {datum_12, offset_12}},
        {401, L"", 0, 0, false, {}},
        {402, L"12", 0, 2, false, {}},
        {405, L"12", 0, 0, false, {rotary}},
        {405, L"", 0, 1, false, {rotary}},
    };
    // Q303 matters for these numbers when Q305 has no number: with -1 an empty Q305 raises
    // nothing, with 0 it counts as datum 0. The text "X" with Q303 2 also ends as 0.
    for (const int number : {408, 409, 410, 411, 412, 413, 414, 415, 416, 418}) {
        rows.push_back({number, L"12", -1, 0, false, {datum_12, offset_12}});
        rows.push_back({number, L"", -1, 0, false, {}});
        rows.push_back({number, L"", 0, 0, false, {datum_0, offset_0}});
        rows.push_back({number, L"X", 2, 0, false, {datum_0, offset_0}});
    }
    // Unlike the group above, an empty Q305 raises nothing here even though Q303 is not -1.
    for (const int number : {417, 419}) {
        rows.push_back({number, L"12", -1, 0, false, {datum_12, offset_12}});
        rows.push_back({number, L"", 1, 0, false, {}});
    }
    // The tool message depends on Q330 being among the parameters; the Q305 value 12 that both
    // rows carry must not raise a datum message.
    for (const int number : {421, 422, 423, 424, 425, 426, 427, 430}) {
        rows.push_back({number, L"12", 0, 0, true, {tool}});
        rows.push_back({number, L"12", 0, 0, false, {}});
    }
    // Q305, Q303, Q402 and Q330 are all filled in here, so an empty result shows that the number
    // alone keeps these cycles silent.
    for (const int number : {406, 407, 420, 428, 429, 444, 461, 462, 463, 1410, 1411, 1420})
        rows.push_back({number, L"12", 1, 1, true, {}});

    for (const row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.number << " Q305 '" << ::testing::PrintToString(std::wstring(r.q305))
                                        << "' Q303 " << r.q303 << " Q402 " << r.q402 << " tool " << r.has_tool);
        // googletest calls SetUp() once per test, not per row. Without this call the parameters
        // and records of earlier rows would pile up in cycle_ and in the file.
        SetUp();
        // Declared before the scope, so the scope ends first and the settings object outlives it.
        ProbingAppSettings settings;
        const probing::cnc_definition::settings_scope scope(settings);
        cycle_->number = r.number;
        cycle_->display_name_ = L"T";
        add(heidenhain::make_parameter_q305(L"", L""), r.q305);
        add(heidenhain::make_parameter_q303(L"", L""), r.q303);
        add(heidenhain::make_parameter_q402(L"", L""), r.q402);
        if (r.has_tool)
            add(heidenhain::make_parameter_q330(L"", L"", 0), 4);
        EXPECT_TRUE(heidenhain::write_cycle_block(*cycle_, writer_));
        // The prefix leaves out the sequence number, string and line end records of the block
        // itself.
        EXPECT_EQ(records_starting("95"), r.messages);
    }
}

// Checks the order at the end of a block: rotation reset, messages, then the probe-off lines
// between 9752 and 9753.
TEST_F(HeidenhainPostMessages, MessagesComeAfterTheRotationResetAndBeforeTheProbeOffLines)
{
    ProbingAppSettings settings;
    settings.has_probe_off = true;
    settings.probe_off = {L"M28"};
    const probing::cnc_definition::settings_scope scope(settings);
    cycle_->number = 400;
    cycle_->display_name_ = L"TCH PROBE 400 BASIC ROTATION";
    cycle_->tool_plane_rotation = 15.0;
    // The number is taken out of the text: "P3" must give datum 3 and offset 3.
    add(heidenhain::make_parameter_q305(L"", L""), L"P3");
    EXPECT_TRUE(heidenhain::write_cycle_block(*cycle_, writer_));
    const std::vector<std::string> all = records();
    // Stops the test if there are fewer records, because end() - 11 would then point before the
    // beginning.
    ASSERT_GE(all.size(), 11u);
    const std::vector<std::string> tail(all.end() - 11, all.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"9200 output_sequence_number|", "9207 output_string|CYCL DEF 10.1 ROT+0.",
                                              "9204 output_end_line|", rotary,
                                              "9500 output_set_datum_updated|3",
                                              "9504 output_set_work_offset_updated|3", "9752 unknown|",
                                              "9200 output_sequence_number|", "9207 output_string|M28",
                                              "9204 output_end_line|", "9753 unknown|"}));
}

// Operation 17 is the fifth one added, so both modes speak of operation 5. With names the label is
// built from that position; with numbers it comes from the pool and a restart comment precedes it.
TEST_F(HeidenhainPostMessages, OperationLabelsInBothModes)
{
    for (const int id : {10, 11, 12, 16, 17})
        add_operation(id);
    {
        ProbingAppSettings settings;
        const probing::cnc_definition::settings_scope scope(settings);
        EXPECT_TRUE(controller_->output_operation_label(17, 5, writer_));
        EXPECT_EQ(strings_by_line(), (std::vector<std::string>{"LBL \"PRB_OP_LABEL_5\""}));
    }
    // Empties the record file and puts the label pool back to 1999000. It also resets the host,
    // which is why the operations are added a second time.
    SetUp();
    for (const int id : {10, 11, 12, 16, 17})
        add_operation(id);
    ProbingAppSettings settings;
    settings.post.use_label_numbers = true;
    const probing::cnc_definition::settings_scope scope(settings);
    probing::label_pool& labels = probing::heidenhain_detail::posting_labels();
    const heidenhain::action_context context{labels, true, writer_, L"LBL 1", L"LBL 2"};
    // The jump comes first and draws 1999000 for operation 17. Both label calls after it must find
    // that same number instead of drawing 1999001, or the jump would miss its target.
    heidenhain::write_action(context, 3, 17, L"");
    EXPECT_TRUE(controller_->output_operation_label(17, 5, writer_));
    EXPECT_TRUE(controller_->output_operation_label(17, 5, writer_));
    // strings_by_line() puts a comma between the separate strings of a line, so the commas show
    // where one string record ends; they are not NC text.
    EXPECT_EQ(strings_by_line(),
              (std::vector<std::string>{"FN 9: IF +0 EQU +0 GOTO LBL,1999000,; Operation - 5",
                                        "; RESTART LABEL - OPERATION 17", "LBL 1999000",
                                        "; RESTART LABEL - OPERATION 17", "LBL 1999000"}));
}

// The label number is the operation's place in the whole list, not within its group: 20, 21, 22
// and 23 are operations 1 to 4.
TEST_F(HeidenhainPostMessages, GotoGroupJumpsToTheFirstOperationBelowTheCurrentMachineGroup)
{
    host::add_machine_group({}, 1);
    host::add_group(L"Roughing", 1, 2);
    host::add_group(L"Pockets", 2, 3);
    host::add_group(L"Empty", 1, 4);
    host::add_machine_group({}, 10);
    host::add_group(L"Other", 10, 11);
    // This operation lies directly in machine group 1, yet a jump to group 1 must still go to the
    // continue label.
    add_operation(20, 1);
    add_operation(21, 3);
    add_operation(22, 3);
    add_operation(23, 11);
    ProbingAppSettings settings;
    const probing::cnc_definition::settings_scope scope(settings);
    const std::string to_continue = "FN 9: IF +0 EQU +0 GOTO,LBL \"C\"";
    const struct {
        int active_group;
        int goto_id;
        // Group 2 has no operation of its own; the search goes down to group 3 and finds operation
        // 21, the second in the list. With group 11 active the same target belongs to another
        // machine group, so the jump goes to the continue label.
        std::string line;
    } cases[] = {
        {0, 2, "FN 9: IF +0 EQU +0 GOTO LBL,\"PRB_OP_LABEL_2\",; Operation - 2"},
        {0, 3, "FN 9: IF +0 EQU +0 GOTO LBL,\"PRB_OP_LABEL_2\",; Operation - 2"},
        {0, 4, to_continue},   // a group without operations
        {0, 1, to_continue},   // the machine group itself
        {0, 11, to_continue},  // below another machine group
        {11, 11, "FN 9: IF +0 EQU +0 GOTO LBL,\"PRB_OP_LABEL_4\",; Operation - 4"},
        {3, 2, "FN 9: IF +0 EQU +0 GOTO LBL,\"PRB_OP_LABEL_2\",; Operation - 2"},
        {11, 2, to_continue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "active " << c.active_group << ", goto " << c.goto_id);
        // Only the file is emptied between cases. SetUp() would also reset the host and lose the
        // groups and operations.
        writer_.stream.close();
        writer_.stream.open(path_, std::ios::binary | std::ios::trunc);
        host::set_active_group(c.active_group);
        const heidenhain::action_context context{probing::heidenhain_detail::posting_labels(), false, writer_,
                                                 L"LBL \"C\"", L"LBL \"E\""};
        heidenhain::write_action(context, 2, c.goto_id, L"");
        EXPECT_EQ(strings_by_line(), std::vector<std::string>{c.line});
        // The record keeps the requested group id even when the jump itself falls back to the
        // continue label.
        EXPECT_EQ(records_starting("80"), std::vector<std::string>{"8008 validation_option_goto|" +
                                                                   std::to_string(c.goto_id)});
    }
}

// Action 4 jumps to the end label, first by name and then by number. The last part checks the
// upper-casing of label comments.
TEST_F(HeidenhainPostMessages, GotoEndAndTheEndLabelWithNamesAndAFiveHundredRange)
{
    probing::cycle::validation_block block;
    block.entries[0].action = 4;
    {
        ProbingAppSettings settings;
        const probing::cnc_definition::settings_scope scope(settings);
        const heidenhain::action_context context{probing::heidenhain_detail::posting_labels(), false, writer_,
                                                 L"LBL \"C\"", L"LBL \"PRB_PROGRAM_END\""};
        heidenhain::write_action(context, 4, 0, L"");
        EXPECT_EQ(strings_by_line(),
                  (std::vector<std::string>{"FN 9: IF +0 EQU +0 GOTO,LBL \"PRB_PROGRAM_END\",; End label"}));
        EXPECT_EQ(records_starting("80"), (std::vector<std::string>{"8009 validation_option_goto_program_end|"}));
    }
    SetUp();
    ProbingAppSettings settings;
    settings.post.use_label_numbers = true;
    const probing::cnc_definition::settings_scope scope(settings);
    // Has to follow SetUp(), which sets the range back. Labels are then drawn from 500 upwards,
    // while 600 is the end label.
    probing::heidenhain_detail::posting_labels().reset(500, 600);
    EXPECT_TRUE(controller_->output_tolerance_branch(writer_, 12, 1, block, L"+Q182 EQU +1", L"+Q181 EQU +1"));
    EXPECT_TRUE(controller_->output_operation_end_label(writer_));
    const std::vector<std::string> lines = strings_by_line();
    // The branch gives 14 lines and the end label two. The exact size also guards the indexing
    // below.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "FN 9: IF,+Q182 EQU +1,GOTO,LBL 500");
    EXPECT_EQ(lines[1], "FN 9: IF,+Q181 EQU +1,GOTO,LBL 501");
    EXPECT_EQ(lines[2], "FN 9: IF +0 EQU +0 GOTO,LBL 502");
    EXPECT_EQ(lines[4], "LBL 500");
    // The jump for entries[0], whose action is 4, goes straight to the end label and draws no
    // number, so the continue label is 503.
    EXPECT_EQ(lines[5], "FN 9: IF +0 EQU +0 GOTO,LBL 600,; End label");
    EXPECT_EQ(lines[6], ";Re-machining");
    EXPECT_EQ(lines[13], "LBL 503");
    EXPECT_EQ(lines[14], "; END LABEL");
    EXPECT_EQ(lines[15], "LBL 600");

    // Only the label slots raise their texts, and only a to z: an unknown key shows as itself.
    SetUp();
    // SetUp() has just restored the 1999000 range, so the short range is set again.
    probing::heidenhain_detail::posting_labels().reset(500, 600);
    // With the entry gone the key itself is shown: raised to "ENDLABEL" above the label, but left
    // as "EndLabel" in the comment of the jump.
    writer_.translator.builtin_table.erase(L"EndLabel");
    writer_.translator.builtin_table[L"RestartLabel"] = L"R\u00e9start";
    EXPECT_TRUE(controller_->output_operation_end_label(writer_));
    EXPECT_TRUE(controller_->output_operation_label(17, 5, writer_));
    const heidenhain::action_context context{probing::heidenhain_detail::posting_labels(), true, writer_, L"LBL 1",
                                             L"LBL 600"};
    heidenhain::write_action(context, 4, 0, L"");
    // Text is collected from here on, so text_lines() sees just the last label, while the record
    // file goes on growing and holds all seven lines.
    start_text_mode();
    EXPECT_TRUE(controller_->output_operation_label(17, 5, writer_));
    EXPECT_EQ(text_lines(), (std::vector<std::wstring>{L"N ; R\u00e9START - OPERATION 17", L"N LBL 500"}));
    const std::vector<std::string> texts = strings_by_line();
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0], "; ENDLABEL");
    EXPECT_EQ(texts[4], "FN 9: IF +0 EQU +0 GOTO,LBL 600,; EndLabel");
}

}  // namespace heidenhain_post_messages_test
