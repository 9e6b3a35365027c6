/*
 * Pins what the output helpers produce for Fanuc-style programs: work offset choices and their G10
 * words, probe on and off blocks, linear moves, and the variables that results are read from. The
 * fixture tests pass a writer to the helpers and compare its recording, either as raw records with
 * their marker codes or as finished lines. A context pairs that writer with a dialect number,
 * where 0 gives real variables and 1 gives ERROR texts. Recordings add up within a test, so one
 * expected list can cover several calls in order.
 */
#include "dmg_mori_fixture.h"

#include "probing/extensions/dmg_mori/output_helpers.h"

#include <gtest/gtest.h>

namespace dmg_mori_output_helpers_test {

using namespace dmg_mori_test;
using namespace probing::third_party::dmg_mori;
using probing::cycle::macro_arguments;

class DmgMoriOutput : public DmgMoriFixture {
protected:
    // Context for dialect 0 on the fixture's writer. Tests that need the other dialect spell out
    // the pair with 1 instead.
    output_context iso() { return {writer(), 0}; }
};

// The list is six blocks laid end to end: 54 to 59, 154 to 159, 1 to 48, 101 to 148, 1001 to 1300
// and 2001 to 2300, so 6 + 6 + 48 + 48 + 300 + 300 = 708. The rows sample the block ends, where a
// wrong count would shift the rest.
TEST(DmgMoriWorkOffsets, SevenHundredEightChoicesInOrder)
{
    const auto options = make_work_offset_options();
    ASSERT_EQ(options.size(), 708u);
    // Each text is a label, a semicolon and the value. Labels repeat between blocks, so the number
    // after the semicolon tells them apart: G54;54 and G54;154. P numbers are padded to two
    // digits, while P100 and above keep three.
    const struct {
        std::size_t index;
        int value;
        const wchar_t* text;
    } rows[] = {
        {0, 54, L"G54;54"},           {5, 59, L"G59;59"},           {6, 154, L"G54;154"},
        {11, 159, L"G59;159"},        {12, 1, L"G54.1 P01;1"},      {20, 9, L"G54.1 P09;9"},
        {21, 10, L"G54.1 P10;10"},    {59, 48, L"G54.1 P48;48"},    {60, 101, L"G54.1 P01;101"},
        {107, 148, L"G54.1 P48;148"}, {108, 1001, L"G54.1 P01;1001"}, {207, 1100, L"G54.1 P100;1100"},
        {407, 1300, L"G54.1 P300;1300"}, {408, 2001, L"G54.1 P01;2001"}, {707, 2300, L"G54.1 P300;2300"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_TRUE(options[row.index].value.is_int());
        EXPECT_EQ(options[row.index].value.to_int(), row.value);
        EXPECT_EQ(options[row.index].name, row.text);
        EXPECT_TRUE(options[row.index].linked_value_options.empty());
    }
}

// Every range and its ends; the P numbers are those of the Fanuc-style G10 (L2 P1 is G54).
TEST(DmgMoriWorkOffsets, SelectionOfEveryCodeRange)
{
    using words = std::vector<std::wstring>;
    // Codes 54 to 59 give L2 with the code less 53, so 59 becomes P6; 154 to 159 drop 100 first.
    // The additional offsets give L20 with the code less the base of its block: 148 - 100 = 48 and
    // 2300 - 2000 = 300. Code 0 gives P0 without an L word, and the gaps on either side of the
    // ranges give no words at all.
    const struct {
        int code;
        words expected;
    } rows[] = {
        {0, {L"P0"}},
        {54, {L"L2", L"P1"}},     {59, {L"L2", L"P6"}},     {154, {L"L2", L"P1"}},    {159, {L"L2", L"P6"}},
        {1, {L"L20", L"P1"}},     {48, {L"L20", L"P48"}},   {101, {L"L20", L"P1"}},   {148, {L"L20", L"P48"}},
        {1001, {L"L20", L"P1"}},  {1300, {L"L20", L"P300"}}, {2001, {L"L20", L"P1"}}, {2300, {L"L20", L"P300"}},
        {-1, {}}, {49, {}}, {53, {}}, {60, {}}, {100, {}}, {149, {}}, {153, {}}, {160, {}}, {1000, {}}, {1301, {}},
        {2000, {}}, {2301, {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(work_offset_selection(row.code), row.expected) << row.code;
}

TEST_F(DmgMoriOutput, WorkOffsetShiftBlockThenG90)
{
    // Code 55 turns into L2 P2. G91 makes the values add to the stored offset, and the G90 block
    // puts the program back into absolute mode for the moves that follow. Whole numbers gain a
    // decimal point on output, so -2 is written as Y-2.
    EXPECT_TRUE(write_work_offset_shift(writer(), 55, {{L'X', L"1.5"}, {L'Y', L"-2"}}));
    EXPECT_TRUE(write_work_offset_shift(writer(), 0, {{L'Z', L"0.25"}}));
    EXPECT_TRUE(write_work_offset_shift(writer(), 2300, {{L'X', L"3"}}));
    EXPECT_TRUE(write_work_offset_shift(writer(), 60, {{L'X', L"3"}}));
    EXPECT_EQ(record_lines(), (std::vector<std::string>{
                                  "N G91 G10 L2 P2 X1.5 Y-2.", "N G90", "N G91 G10 P0 Z0.25", "N G90",
                                  "N G91 G10 L20 P300 X3.", "N G90", "N G91 G10 X3.", "N G90"}));
}

TEST_F(DmgMoriOutput, WorkOffsetShiftWithoutWordsWritesNothing)
{
    // With no axis words there is nothing to shift, so the helper returns false and leaves out the
    // G90 block too.
    EXPECT_FALSE(write_work_offset_shift(writer(), 54, {}));
    EXPECT_TRUE(records().empty());
}

TEST_F(DmgMoriOutput, DefaultProbeBlocks)
{
    write_probe_on(iso(), true);
    write_probe_off(iso(), true);
    // The markers enclose the lines: 9750 and 9751 for switching on, 9752 and 9753 for switching
    // off. Raw records are compared so that their position counts.
    EXPECT_EQ(records(), joined({{code(9750)}, line({"M46"}), line({"M144"}), {code(9751)}, {code(9752)},
                                 line({"M145"}), {code(9753)}}));
}

TEST_F(DmgMoriOutput, ProbeBlocksSwitchedOffWriteNothing)
{
    write_probe_on(iso(), false);
    write_probe_off(iso(), false);
    // A false flag must win over configured lines as well, so the call is repeated with a custom
    // line in place.
    settings().has_probe_on = true;
    settings().probe_on = {L"M19"};
    write_probe_on(iso(), false);
    EXPECT_TRUE(records().empty());
}

// Configured lines take the place of M46, M144 and M145 rather than being added to them, and the
// markers stay around them.
TEST_F(DmgMoriOutput, CustomProbeLinesReplaceTheDefaults)
{
    settings().has_probe_on = true;
    settings().probe_on = {L"M19", L"G65 P9832"};
    settings().has_probe_off = true;
    settings().probe_off = {L"G65 P9833"};
    write_probe_on(iso(), true);
    write_probe_off(iso(), true);
    EXPECT_EQ(records(), joined({{code(9750)}, line({"M19"}), line({"G65 P9832"}), {code(9751)}, {code(9752)},
                                 line({"G65 P9833"}), {code(9753)}}));
}

// The has_ flags, not the number of lines, decide whether the defaults apply. A flag that is set
// with an empty list therefore suppresses the defaults, and the markers go as well.
TEST_F(DmgMoriOutput, CustomProbeElementWithoutLinesWritesNothing)
{
    settings().has_probe_on = true;
    settings().has_probe_off = true;
    write_probe_on(iso(), true);
    write_probe_off(iso(), true);
    EXPECT_TRUE(records().empty());
}

TEST_F(DmgMoriOutput, LinearMoveWords)
{
    // Five calls leave three blocks. This one has a feed but no axis and writes nothing, and the
    // last one is dropped because its dialect is 1. An absent axis or feed simply leaves out its
    // word.
    write_linear_move(iso(), {}, {}, {}, 500.0);
    write_linear_move(iso(), {}, {}, 5.25, 250.0);
    write_linear_move(iso(), 10.0, -2.5, {}, {});
    write_linear_move(iso(), 1.0, 2.0, 3.0, 100.0);
    write_linear_move({writer(), 1}, 1.0, 2.0, 3.0, 100.0);
    EXPECT_EQ(records(), joined({line({"G01", "Z5.25", "F250."}), line({"G01", "X10.", "Y-2.5"}),
                                 line({"G01", "X1.", "Y2.", "Z3.", "F100."})}));
}

// Expression n subtracts #(139+n) from #(134+n), so the third is [#137-#142]. The square brackets
// are macro grouping, which keeps the difference whole inside a longer expression.
TEST_F(DmgMoriOutput, NominalExpressionsByDialect)
{
    const output_context other{writer(), 1};
    EXPECT_EQ(nominal_expression_1(iso()), L"[#135-#140]");
    EXPECT_EQ(nominal_expression_2(iso()), L"[#136-#141]");
    EXPECT_EQ(nominal_expression_3(iso()), L"[#137-#142]");
    EXPECT_EQ(nominal_expression_4(iso()), L"[#138-#143]");
    EXPECT_EQ(nominal_expression_5(iso()), L"[#139-#144]");
    for (const auto& expression : {nominal_expression_1, nominal_expression_2, nominal_expression_3,
                                   nominal_expression_4, nominal_expression_5})
        EXPECT_EQ(expression(other), L"[ERROR-ERROR]");
}

// The value is the variable number 500 + id, so result 22 is stored in #522 and a recorded line
// shows which result wrote it. The flag sets enabled, which decides whether a line is written.
std::shared_ptr<probing::measurement_result> result(int id, bool selected)
{
    auto r = probing::make_measurement_result(id, L"result_" + std::to_wstring(id), L"Result " + std::to_wstring(id),
                                              true);
    r->enabled = selected;
    r->value = L"#" + std::to_wstring(500 + id);
    return r;
}

// The expression of every result id in the table, by axis for ids 0 to 2; "-" for none.
TEST_F(DmgMoriOutput, ResultExpressionsById)
{
    // Axis 0 in a row means that no axis is passed. Ids 0 to 2 depend on the axis and find nothing
    // for 0 or 4. Ids 69 to 77 repeat the expressions of 3 to 8 and 18 to 20.
    const struct {
        int id;
        int axis;
        const wchar_t* iso;
        const wchar_t* other;
    } rows[] = {
        {0, 1, L"[#135-#140]", L"[ERROR-ERROR]"}, {0, 2, L"[#136-#141]", L"[ERROR-ERROR]"},
        {0, 3, L"[#137-#142]", L"[ERROR-ERROR]"}, {1, 1, L"#135", L"ERROR"},
        {1, 2, L"#136", L"ERROR"},                {1, 3, L"#137", L"ERROR"},
        {2, 1, L"#140", L"ERROR"},                {2, 3, L"#142", L"ERROR"},
        {0, 4, L"-", L"-"},                       {1, 0, L"-", L"-"},
        {3, 0, L"[#135-#140]", L"[ERROR-ERROR]"}, {69, 0, L"[#135-#140]", L"[ERROR-ERROR]"},
        {4, 0, L"#135", L"ERROR"},                {70, 0, L"#135", L"ERROR"},
        {5, 0, L"#140", L"ERROR"},                {71, 0, L"#140", L"ERROR"},
        {6, 0, L"[#136-#141]", L"[ERROR-ERROR]"}, {72, 0, L"[#136-#141]", L"[ERROR-ERROR]"},
        {7, 0, L"#136", L"ERROR"},                {73, 0, L"#136", L"ERROR"},
        {8, 0, L"#141", L"ERROR"},                {74, 0, L"#141", L"ERROR"},
        {18, 0, L"[#137-#142]", L"[ERROR-ERROR]"}, {75, 0, L"[#137-#142]", L"[ERROR-ERROR]"},
        {19, 0, L"#137", L"ERROR"},               {76, 0, L"#137", L"ERROR"},
        {20, 0, L"#142", L"ERROR"},               {77, 0, L"#142", L"ERROR"},
        {15, 0, L"[#138-#143]", L"[ERROR-ERROR]"}, {22, 0, L"[#138-#143]", L"[ERROR-ERROR]"},
        {25, 0, L"[#138-#143]", L"[ERROR-ERROR]"}, {16, 0, L"#138", L"ERROR"},
        {23, 0, L"#138", L"ERROR"},               {26, 0, L"#138", L"ERROR"},
        {36, 0, L"#138", L"ERROR"},               {17, 0, L"#143", L"ERROR"},
        {24, 0, L"#143", L"ERROR"},               {27, 0, L"#143", L"ERROR"},
        {21, 0, L"#143", L"ERROR"},               {32, 0, L"#143", L"ERROR"},
        {35, 0, L"#143", L"ERROR"},               {37, 0, L"#143", L"ERROR"},
        {48, 0, L"#143", L"ERROR"},               {28, 0, L"[#139-#144]", L"[ERROR-ERROR]"},
        {29, 0, L"#139", L"ERROR"},               {30, 0, L"#144", L"ERROR"},
        {9, 0, L"-", L"-"},                       {14, 0, L"-", L"-"},
        {31, 0, L"-", L"-"},                      {49, 0, L"-", L"-"},
        {68, 0, L"-", L"-"},                      {78, 0, L"-", L"-"},
    };
    for (const auto& row : rows) {
        for (const unsigned dialect : {0u, 1u}) {
            // The result is not selected, so its output must be filled in without a line being
            // recorded; the check after the loops relies on this.
            const auto r = result(row.id, false);
            // A preset mark that shows whether the helper left the output alone.
            r->output = L"-";
            assign_result_variables({writer(), dialect}, {r}, row.axis == 0 ? variant() : variant(row.axis));
            EXPECT_EQ(r->output, dialect == 0 ? row.iso : row.other) << row.id << " axis " << row.axis;
        }
    }
    EXPECT_TRUE(records().empty());
}

TEST_F(DmgMoriOutput, ResultLinesForSelectedResults)
{
    const auto unknown_axis = result(1, true);
    unknown_axis->output = L"#100";
    // Result 23 is not selected and 12 has no expression, so neither adds a line. Axis 2 gives
    // result 0 the difference of #136 and #141, and replaces the preset #100 of result 1 with
    // #136.
    assign_result_variables(iso(), {result(22, true), result(23, false), result(12, true), result(0, true),
                                    unknown_axis},
                            2);
    // Without an axis id 1 finds no expression, so the output kept from the previous call, #136,
    // is written again.
    assign_result_variables(iso(), {unknown_axis}, {});
    assign_result_variables({writer(), 1}, {result(24, true)}, {});
    EXPECT_EQ(record_lines(), (std::vector<std::string>{"N #522 = [#138-#143] (RESULT 22)",
                                                        "N #500 = [#136-#141] (RESULT 0)", "N #501 = #136 (RESULT 1)",
                                                        "N #501 = #136 (RESULT 1)", "N #524 = ERROR (RESULT 24)"}));
}

}  // namespace dmg_mori_output_helpers_test
