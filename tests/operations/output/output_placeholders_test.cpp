/*
 * Expands the placeholders of a custom log into NC text or into numbered records, and checks which
 * cycles such a log applies to. The fixture prepares one cycle with known values; a test changes
 * the cycle, the controller or the log and then passes the log and a freshly opened writer to
 * expand_output_placeholders(). The flags given to writer.open() decide the form of the result: NC
 * text is read from nc_text, while record mode is read back through written(). The CustomLog tests
 * at the end need neither fixture nor writer.
 */
#include "operations/output/output_placeholders.h"

#include "output_generation_fixture.h"
#include "probing/custom_log.h"
#include "probing/measurement_result.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace output_placeholders_test {

using probing::custom_log;
using probing::probe_nci_writer;

// A stored and listed operation with one double point cycle; its comment is "Bore check".
class Placeholders : public PostingFixture {
protected:
    void SetUp() override
    {
        PostingFixture::SetUp();
        // The plain operation comes first so that the probing operation is number 2 in the list,
        // which is what {op.number} has to give.
        add_plain();
        operation_id = add_probing({point});
        host::set_text(record(operation_id)->comment, L"Bore check");
        // The comment was set on the host's record, so the list is refreshed before the cycle is
        // looked up in it.
        app().operation_manager.refresh(true);
        cycle = app().operation_manager.find_probing(operation_id)->cycles.begin()->second;
        // The values differ from each other, so a placeholder that reads the wrong field shows up
        // in the text. Result 0 answers to {result.z} and {mapped.z}, result 1 to the z_error
        // pair. Result 1 gets no output name, which makes {result.z_error} empty.
        cycle->number = 7;
        cycle->category = CycleCategory::inspection();
        cycle->operation_tool.tool_number = 12;
        cycle->operation_tool.name = L"Probe 6mm";
        cycle->measurement_results[0]->set_output(L"#190");
        cycle->measurement_results[0]->value = L"#501";
        cycle->measurement_results[1]->value = L"#502";
    }

    // The NC text of the output's lines, without sequence numbers. The writer puts a blank
    // before the first text after opening.
    std::wstring text_of(const std::vector<std::wstring>& lines)
    {
        custom_log output;
        output.id = L"report";
        output.output_lines = lines;
        // Otherwise an N number from the label pool would stand in front of each line.
        output.use_sequence_number = false;
        probe_nci_writer writer;
        writer.open(-1, -1, -1, false, true, false);
        probing::expand_output_placeholders(output, *cycle, writer);
        return writer.nc_text;
    }

    int operation_id = 0;
    // The same object that expansion reads, so a test can change a name, value or key between two
    // calls of text_of().
    std::shared_ptr<probing::probe_cycle> cycle;
};

TEST_F(Placeholders, EveryPlaceholderOfTheTableIsReplaced)
{
    // A name that is not known stays as written, braces included. An opening brace inside an open
    // placeholder starts a new one: in "{a{op.id}}" the "{a" is plain text, {op.id} is replaced
    // and the last "}" remains. A brace that is never closed leaves the rest of the line alone,
    // but replacements before it still count, so "X{op.cut_number} {open" gives "X1 {open".
    const struct {
        const wchar_t* line;
        std::wstring expected;
    } cases[] = {
        {L"{cycle.id}|{cycle.number}|{cycle.name}", L"double_point|7|Double point"},
        {L"{category.id}|{category.name}", L"inspection|Workpiece Inspection"},
        {L"{tool.number}|{tool.name}", L"12|Probe 6mm"},
        {L"{op.id}|{op.number}|{op.cut_number}|{op.comment}",
         std::to_wstring(operation_id) + L"|2|1|Bore check"},
        {L"Z{prm.clearance_height} S{prm.safety_distance}", L"Z10. S2."},
        {L"{result.z}={mapped.z} {result.z_error}={mapped.z_error}", L"#190=#501 =#502"},
        {L"{CycleID} {OpIdn} {OpNumber} {CutNumber}",
         L"double_point " + std::to_wstring(operation_id) + L" 2 1"},
        // Legacy names of "any other controller"; the double has no parameter for the second.
        {L"Z{Clearance} {SafeDist} {MeasAxis}", L"Z10. 2. {prm.meas_axis_3d}"},
        {L"{abc} {a{op.id}}", L"{abc} {a" + std::to_wstring(operation_id) + L"}"},
        {L"X{op.cut_number} {unclosed {op.id}", L"X1 {unclosed " + std::to_wstring(operation_id)},
        {L"X{op.cut_number} {open", L"X1 {open"},
        {L"", L""},
    };
    // The leading blank is the writer's and the line end closes the line, so even an empty output
    // line gives a blank and a line end.
    for (const auto& c : cases)
        EXPECT_EQ(text_of({c.line}), L" " + c.expected + L"\r\n") << c.line;
}

TEST_F(Placeholders, AReplacementIsNeverScannedAgain)
{
    cycle->operation_tool.name = L"{op.id}";
    EXPECT_EQ(text_of({L"{tool.name}"}), L" {op.id}\r\n");
    EXPECT_EQ(text_of({L"{tool.name}{cycle.number}"}), L" {op.id}7\r\n");
    // The name supplies "{", the cut number "1" and the line's own last character "}". The result
    // "{1}" looks like a placeholder but was put together from replaced text, so it must come out
    // unchanged.
    cycle->operation_tool.name = L"{";
    EXPECT_EQ(text_of({L"{tool.name}{op.cut_number}}"}), L" {1}\r\n");
}

// A value holding line breaks and brackets: the user's own line breaks are lines, a value's are
// blanks; on a control whose comments are "( … )" the value's parentheses become "[" and "]".
TEST_F(Placeholders, AValueStaysOnItsLineAndInsideTheControlsComment)
{
    // Each break character becomes one blank: "\r\n" after A gives two, the single "\r" after M30
    // gives one. The final "\n" and the blank of the template together make the two blanks before
    // the tool name.
    app().operation_manager.find(operation_id)->comment = L"A\r\nM30\rG0 (Z);\n";
    cycle->operation_tool.name = L"T)1(";
    const struct {
        bool parenthesis_comments;
        std::wstring expected;
    } cases[] = {
        {false, L" (C=A  M30 G0 (Z);  T)1()\r\nT)1(\r\n"},
        {true, L" (C=A  M30 G0 [Z];  T]1[)\r\nT]1[\r\n"},
    };
    for (const auto& c : cases) {
        controller->parenthesis_comments = c.parenthesis_comments;
        // Only the parentheses inside values change; those typed in the template stay, as they
        // open and close the comment. The tool name on the second line is converted too, although
        // it stands outside the comment.
        EXPECT_EQ(text_of({L"(C={op.comment} {tool.name})\r\n{tool.name}"}), c.expected) << c.parenthesis_comments;
    }
}

TEST_F(Placeholders, LegacyNamesFollowTheOwningController)
{
    // A legacy name is first translated to the parameter name of the cycle's controller and then
    // looked up. {Clearance} becomes {prm.Q260} on heidenhain; the cycle has no such parameter, so
    // the translated placeholder is what remains in the line.
    const struct {
        const wchar_t* controller;
        std::wstring expected;
    } cases[] = {
        {L"heidenhain", L"Z{prm.Q260} {prm.Q320} {prm.Q263}"},
        {L"siemens", L"Z10. {prm.meas_path} {prm.x_axis}"},
        {L"fanuc", L"Z10. 2. {prm.x_axis}"},
    };
    for (const auto& c : cases) {
        controller->id = c.controller;
        EXPECT_EQ(text_of({L"Z{Clearance} {SafeDist} {X_1}"}), L" " + c.expected + L"\r\n") << c.controller;
    }
    controller->id = L"heidenhain";
    // Once the first parameter carries the key Q260, the same legacy name finds it and gives its
    // value, 10.
    cycle->parameters[0]->key = L"Q260";
    EXPECT_EQ(text_of({L"Z{Clearance}"}), L" Z10.\r\n");
}

TEST_F(Placeholders, RecordModeBracketsTheLinesAndListsTheTableInItsOrder)
{
    custom_log output;
    output.id = L"report";
    // One placeholder is used here, yet the whole table is written ahead of the lines.
    output.output_lines = {L"X{op.cut_number}", L"Y"};
    probe_nci_writer writer;
    ASSERT_TRUE(writer.open(-1, -1, -1, false, false, true));
    probing::expand_output_placeholders(output, *cycle, writer);
    const std::string id = std::to_string(operation_id);
    // In code-unit order: "_" comes before "}".
    const auto pair = [](const std::string& placeholder, const std::string& replacement) {
        // Each table row takes two records, 9601 with the placeholder and 9602 with its
        // replacement.
        return code(9601, "unknown", placeholder) + code(9602, "unknown", replacement);
    };
    // A placeholder with an empty value, such as {result.z_error}, keeps its pair with an empty
    // replacement, and legacy names are not listed. After the table, each line is a sequence
    // number record, the string and an end of line, all between 9600 and 9699 with the log's id.
    EXPECT_EQ(written(writer, nci_file()),
              code(9600, "output_custom_log_start", "report") + pair("{category.id}", "inspection") +
                  pair("{category.name}", "Workpiece Inspection") + pair("{cycle.id}", "double_point") + pair("{cycle.name}", "Double point") +
                  pair("{cycle.number}", "7") + pair("{mapped.z_error}", "#502") + pair("{mapped.z}", "#501") +
                  pair("{op.comment}", "Bore check") + pair("{op.cut_number}", "1") + pair("{op.id}", id) +
                  pair("{op.number}", "2") + pair("{prm.clearance_height}", "10.") +
                  pair("{prm.safety_distance}", "2.") + pair("{result.z_error}", "") + pair("{result.z}", "#190") +
                  pair("{tool.name}", "Probe 6mm") + pair("{tool.number}", "12") +
                  code(9200, "output_sequence_number") + code(9207, "output_string", "X1") +
                  code(9204, "output_end_line") + code(9200, "output_sequence_number") +
                  code(9207, "output_string", "Y") + code(9204, "output_end_line") +
                  code(9699, "output_custom_log_end", "report"));
}

TEST_F(Placeholders, MillTurnModeListsNoPlaceholdersAndAnEntryWithBreaksBecomesLines)
{
    app().mill_turn = true;
    custom_log output;
    output.id = L"two";
    // The break inside the entry makes two lines, and the break at its end adds no empty third
    // one. With sequence numbers off, no 9200 record comes before the strings.
    output.output_lines = {L"A{op.cut_number}\r\nB\r\n"};
    output.use_sequence_number = false;
    probe_nci_writer writer;
    ASSERT_TRUE(writer.open(-1, -1, -1, false, false, true));
    probing::expand_output_placeholders(output, *cycle, writer);
    EXPECT_EQ(written(writer, nci_file()),
              code(9600, "output_custom_log_start", "two") + code(9207, "output_string", "A1") +
                  code(9204, "output_end_line") + code(9207, "output_string", "B") + code(9204, "output_end_line") +
                  code(9699, "output_custom_log_end", "two"));
    // Back in the normal mode for the text check, where two breaks in a row keep the empty line
    // between A and B.
    app().mill_turn = false;
    EXPECT_EQ(text_of({L"A\r\n\r\nB"}), L" A\r\n\r\nB\r\n");
}

TEST_F(Placeholders, SequenceNumbersComeFromTheLabelPoolWhenAsked)
{
    custom_log output;
    output.output_lines = {L"X", L"Y"};
    probe_nci_writer writer;
    writer.open(-1, -1, -1, false, true, false);
    probing::expand_output_placeholders(output, *cycle, writer);
    // The number is the first text after opening, so no blank comes before N, and the second line
    // takes the next label of the pool.
    EXPECT_EQ(writer.nc_text, L"N1999000 X\r\nN1999001 Y\r\n");
}

TEST(CustomLog, AppliesWhenEveryListIsEmptyOrHoldsTheCycles)
{
    auto cycle = std::make_shared<probing::testing::double_control::point_cycle>();
    cycle->build_parameters(nullptr, nullptr, 0);
    cycle->category = CycleCategory::inspection();
    // The three lists are tested together: each one that is not empty must hold the cycle's value,
    // and one matching entry in a list is enough. The comparison is by exact case, so
    // "Double_point" does not match.
    const struct {
        std::vector<std::wstring> ids, categories, strategies;
        bool applies;
    } cases[] = {
        {{}, {}, {}, true},
        {{L"double_point"}, {L"inspection"}, {L"point_tool_axis"}, true},
        {{L"other", L"double_point"}, {}, {}, true},
        {{L"Double_point"}, {}, {}, false},
        {{}, {L"datum"}, {}, false},
        {{}, {}, {L"point_one_axis"}, false},
    };
    for (const auto& c : cases) {
        custom_log output;
        output.cycle_ids = c.ids;
        output.categories = c.categories;
        output.strategies = c.strategies;
        EXPECT_EQ(output.applies_to(cycle), c.applies);
    }
}

TEST(CustomLog, MappedResultKeysInLineOrder)
{
    custom_log output;
    output.output_lines = {L"X{mapped.x_actual} Y{op.id}", L"{mapped.a}{mapped.{b} {mapped.a}", L"{mapped.open"};
    // Keys of other kinds such as op.id are skipped and a repeated key is kept, so "a" comes
    // twice. "{mapped.{b}" gives nothing, as a new brace opens before the first is closed, and
    // neither does the unclosed one at the end.
    EXPECT_EQ(output.mapped_result_keys(), (std::vector<std::wstring>{L"x_actual", L"a", L"a"}));
}

}  // namespace output_placeholders_test
