/*
 * Calls the block writers directly, without a cycle, and compares either the raw records or the
 * texts joined line by line. The writers share the fixture's output, label numbers and settings,
 * so tests that check several cases set the fixture up again where one case could affect the next.
 * The expectations fix which values become words, which arguments are refused, and which records
 * tell later code that an offset has changed.
 */
#include "tests/probing/makino/makino_fixture.h"

#include "probing/output/label_pool.h"

namespace makino_writers_test {

using namespace makino_test;
// An empty variant, passed wherever a word is to be left out.
const variant none;

class MakinoWriters : public fixture {};

// Each custom line becomes a numbered block of its own between the opening and closing records.
// Custom output with an empty list writes nothing, not even those two records, and does not fall
// back to the macro call.
TEST_F(MakinoWriters, ProbeBlocksAreTheMacroCallOrTheCustomLinesBetweenTheirRecords)
{
    const struct {
        bool probe_on;
        bool custom;
        std::vector<std::wstring> custom_lines;
        std::vector<std::string> expected;
    } cases[] = {
        {true, false, {}, {"9750 unknown|", "9200 output_sequence_number|", "9207 output_string|G65",
                           "9207 output_string|P9738", "9204 output_end_line|", "9751 unknown|"}},
        {false, false, {}, {"9752 unknown|", "9200 output_sequence_number|", "9207 output_string|G65",
                            "9207 output_string|P9739", "9204 output_end_line|", "9753 unknown|"}},
        {true, true, {L"M19", L"G65 P9832"}, {"9750 unknown|", "9200 output_sequence_number|",
                                              "9207 output_string|M19", "9204 output_end_line|",
                                              "9200 output_sequence_number|", "9207 output_string|G65 P9832",
                                              "9204 output_end_line|", "9751 unknown|"}},
        {false, true, {L"M5"}, {"9752 unknown|", "9200 output_sequence_number|", "9207 output_string|M5",
                                "9204 output_end_line|", "9753 unknown|"}},
        {true, true, {}, {}},
        {false, true, {}, {}},
    };
    for (const auto& c : cases) {
        SetUp();
        settings_.has_probe_on = c.probe_on && c.custom;
        // The side that is not under test holds the text unused, so a writer that reads the wrong
        // list shows up in the records.
        settings_.probe_on = c.probe_on ? c.custom_lines : std::vector<std::wstring>{L"unused"};
        settings_.has_probe_off = !c.probe_on && c.custom;
        settings_.probe_off = c.probe_on ? std::vector<std::wstring>{L"unused"} : c.custom_lines;
        // The scope is a named object so that it is still alive when the writer runs on the next
        // line. A temporary would end before that.
        const probing::cnc_definition::settings_scope scope(settings_);
        c.probe_on ? makino::write_probe_on(writer_) : makino::write_probe_off(writer_);
        EXPECT_EQ(records(), c.expected) << c.probe_on << " " << c.custom << " " << c.custom_lines.size();
    }
}

// Six calls give four blocks. A feed without an axis counts as nothing to move, so the call with
// only F100 is dropped whole and uses up no sequence number.
TEST_F(MakinoWriters, MovesWriteTheAxesGivenAndNothingWithoutAnAxis)
{
    makino::write_rapid_move(writer_, none, none, 5.0);
    makino::write_rapid_move(writer_, none, none, none);
    makino::write_rapid_move(writer_, 1.5, -2.0, 3.25);
    makino::write_feed_move(writer_, none, none, none, 100.0);
    makino::write_feed_move(writer_, none, none, -13.0, 2000.0);
    makino::write_feed_move(writer_, 1.0, none, none, none);
    EXPECT_EQ(strings_by_line(), (lines{"G0,Z5.", "G0,X1.5,Y-2.,Z3.25", "G1,Z-13.,F2000.", "G1,X1."}));
    EXPECT_EQ(records_starting("9200").size(), 4u);
}

// No writer joins a letter to a value that gives no text (null, or a text with no number, as a
// parameter of the text kind may hold): the word is left out and the rest of the block stays.
TEST_F(MakinoWriters, AWordWhoseValueIsEmptyIsLeftOut)
{
    // This is a text without characters, unlike none, which holds no value at all. The writers
    // have to treat the two alike.
    const variant blank(std::wstring(L""));
    const struct {
        const char* writer;
        std::function<void(probing::probe_nci_writer&)> call;
        lines expected;
    } cases[] = {
        {"rapid move", [&](probing::probe_nci_writer& w) { makino::write_rapid_move(w, blank, 2.0, none); }, {"G0,Y2."}},
        {"feed move", [&](probing::probe_nci_writer& w) { makino::write_feed_move(w, none, blank, -13.0, blank); }, {"G1,Z-13."}},
        {"work offset update",
         [&](probing::probe_nci_writer& w) { makino::write_work_offset_update(w, 1, blank, 4.0, none); },
         {"G90 G10 L2 P1,Y[#125-[,4.,]]"}},
        {"tool offset update, no number",
         [&](probing::probe_nci_writer& w) { makino::write_tool_offset_update(w, 1, 0.1, -0.1, L"#123", 20.0, none); },
         {"G65,P9760,A0.1,B-0.1,Y1. D[[#123-[,20.,]]/2.],S1."}},
        {"tool offset update, an empty number",
         [&](probing::probe_nci_writer& w) { makino::write_tool_offset_update(w, 2, 0.1, -0.1, L"#120", 20.0, blank); },
         {"G65,P9760,A0.1,B-0.1,Z1. D[#120-[,20.,]],S1."}},
        {"angle measure call",
         [&](probing::probe_nci_writer& w) { makino::write_angle_measure_call(w, 3, 12.5, 1, 80.0, blank); },
         {"G65,P9730,D3.,H12.5,X80."}},
        {"angle offset update",
         [&](probing::probe_nci_writer& w) { makino::write_angle_offset_update(w, 1, 0, blank, none, 7.0); },
         {"G65,P9750,A0.,Z7."}},
    };
    for (const auto& c : cases) {
        // Names the writer in any failure of this round, since the rows differ only in the lambda
        // they call.
        SCOPED_TRACE(c.writer);
        SetUp();
        c.call(writer_);
        EXPECT_EQ(strings_by_line(), c.expected);
    }
}

// The sequence number and the end of line are left to the caller, which can therefore add further
// words to the same block.
TEST_F(MakinoWriters, MacroCallIsTwoWordsWithoutBlock)
{
    makino::write_macro_call(writer_, 9730);
    EXPECT_EQ(records(), (lines{"9207 output_string|G65", "9207 output_string|P9730"}));
}

TEST_F(MakinoWriters, WorkOffsetUpdateNamesG54ToG59OrG54_1AndRefusesTheRest)
{
    // Offsets 0 to 6 are written as they are after L2. From 7 on the number counts within L20, so
    // 7 gives P1 and 306 gives 306 - 6 = P300. Below 0, above 306 and empty are refused without
    // any record.
    const struct {
        variant offset;
        bool written;
        std::string word;
    } cases[] = {
        {0, true, "G90 G10 L2 P0"},   {1, true, "G90 G10 L2 P1"},    {6, true, "G90 G10 L2 P6"},
        {7, true, "G90 G10 L20 P1"},  {8, true, "G90 G10 L20 P2"},   {306, true, "G90 G10 L20 P300"},
        {307, false, ""},             {-1, false, ""},               {none, false, ""},
    };
    for (const auto& c : cases) {
        SetUp();
        EXPECT_EQ(makino::write_work_offset_update(writer_, c.offset, 5.0, none, -2.5), c.written)
            << c.offset.to_wstring();
        // The refused rows leave early, because the checks after this point expect a written line
        // and read the offset as a number.
        if (!c.written) {
            EXPECT_TRUE(records().empty()) << c.offset.to_wstring();
            continue;
        }
        EXPECT_EQ(strings_by_line(), (lines{c.word + ",X[#124-[,5.,]],Z[#126-[,-2.5,]]"}));
        const std::string n = std::to_string(c.offset.to_int());
        // The records carry the cycle's own offset number and not the P word: offset 7 is written
        // as P1 but reported as 7.
        EXPECT_EQ(records_starting("95"),
                  (lines{"9500 output_set_datum_updated|" + n, "9504 output_set_work_offset_updated|" + n}));
    }
    SetUp();
    makino::write_work_offset_update(writer_, 1, 5.0, 6.0, none);
    EXPECT_EQ(strings_by_line(), (lines{"G90 G10 L2 P1,X[#124-[,5.,]],Y[#125-[,6.,]]"}));
}

TEST_F(MakinoWriters, ToleranceCheckTestsTheKindsVariableAndAlarmsWithItsCode)
{
    // Kinds 2 and 3 test the same variable and differ only in the alarm, so the kind cannot be
    // worked out from the variable. Kind 5 tests the mean of both sizes.
    const struct {
        int kind;
        const char* expression;
        const char* alarm;
    } kinds[] = {{0, "#120", "G65 P8500 D1."}, {1, "#121", "G65 P8500 D1."},
                 {2, "#122", "G65 P8500 D1."}, {3, "#122", "G65 P8500 D2."},
                 {4, "#123", "G65 P8500 D2."}, {5, "[[#122+#123]/2]", "G65 P8500 D2."}};
    for (const auto& k : kinds) {
        SetUp();
        EXPECT_TRUE(makino::write_tolerance_check(writer_, k.kind, 10.0, 0.5));
        const std::string e = k.expression;
        // The limits are 10 - 0.5 = 9.5 and 10 + 0.5 = 10.5. Inside them the jump passes over the
        // alarm to the label.
        EXPECT_EQ(strings_by_line(),
                  (lines{"IF [[" + e + "GT,9.5,] AND [" + e + "LT,10.5,]] GOTO1999000", k.alarm, "N1999000"}));
        // Only the alarm is a numbered block; the continue record ends the check.
        const lines all = records();
        EXPECT_EQ(all.front(), "9207 output_string|IF [[" + e + "GT");
        EXPECT_EQ(records_starting("9200").size(), 1u);
        EXPECT_EQ(all.back(), "8005 validation_continue|");
    }
    // The setup puts the labels back to 1999000, which is what lets the number checked below show
    // that the refused kind took exactly one.
    SetUp();
    EXPECT_FALSE(makino::write_tolerance_check(writer_, 6, 10.0, 0.5));
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(probing::cnc_definition::posting_labels().next_label(), 1999001u);  // kind 6 used one up
}

// The target is 20 + (0.1 - 0.05) / 2 = 20.025. X and Y correct by half the difference and Z by
// all of it. Axis 3 writes no words but still leaves an empty line.
TEST_F(MakinoWriters, ToolOffsetUpdateShiftsTheNominalByTheMeanOfTheTolerances)
{
    // Axes count from 0 here, so 0 is X and 1 is Y, while the width cycle's measuring axis has 1
    // for X and 2 for Y. Passing one for the other would correct the wrong axis.
    for (int axis : {0, 1, 2, 3})
        makino::write_tool_offset_update(writer_, axis, 0.1, -0.05, L"#122", 20.0, 5);
    makino::write_tool_offset_update(writer_, 0, 0.1, -0.05, L"#122", 20.0, none);
    EXPECT_EQ(strings_by_line(), (lines{"G65,P9760,A0.1,B-0.05,X1. D[[#122-[,20.025,]]/2.],S1.,T5",
                                        "G65,P9760,A0.1,B-0.05,Y1. D[[#122-[,20.025,]]/2.],S1.,T5",
                                        "G65,P9760,A0.1,B-0.05,Z1. D[#122-[,20.025,]],S1.,T5", "",
                                        "G65,P9760,A0.1,B-0.05,X1. D[[#122-[,20.025,]]/2.],S1."}));
}

TEST_F(MakinoWriters, AngleMeasureCallRefusesACodeAlongItsAxisWord)
{
    // The pairs give the axis word first, the reverse of the call's order. Axis 1 refuses codes 1
    // and 2, axis 2 refuses 3 and 4, and axis 3 refuses 5. The last two pairs have axis words, 0
    // and 4, that name no axis.
    const std::pair<int, int> refused[] = {{1, 1}, {1, 2}, {2, 3}, {2, 4}, {3, 5}, {0, 1}, {4, 3}};
    for (const auto& [axis_word, d_code] : refused)
        EXPECT_FALSE(makino::write_angle_measure_call(writer_, d_code, 50.0, axis_word, -20.0, 5.0))
            << axis_word << " " << d_code;
    // The refusals share one writer, so a single look at the end shows that none of them left a
    // partial block.
    EXPECT_TRUE(records().empty());
    EXPECT_TRUE(makino::write_angle_measure_call(writer_, 1, 50.0, 2, -20.0, 5.0));
    EXPECT_TRUE(makino::write_angle_measure_call(writer_, 3, 12.5, 1, 80.0, none));
    EXPECT_TRUE(makino::write_angle_measure_call(writer_, 2, -4.0, 3, 1.0, 2.0));
    EXPECT_EQ(strings_by_line(), (lines{"G65,P9730,D1.,H50.,Y-20.,S5.", "G65,P9730,D3.,H12.5,X80.",
                                        "G65,P9730,D2.,H-4.,Z1.,S2."}));
}

TEST_F(MakinoWriters, AngleMeasureCallRefusesItsWordsPastTheCoordinatesRange)
{
    // The midpoint H and the distance along the edge are both coordinates: neither is written past
    // the range. The distance, written as a displacement, is refused as a value.
    EXPECT_TRUE(makino::write_angle_measure_call(writer_, 1, 100000.0, 2, -20.0, 5.0));
    // The call still returns true and writes the rest of its block, so the return value alone does
    // not reveal the dropped word. A caller has to look at refused_coordinate.
    EXPECT_EQ(writer_.refused_coordinate, 100000.0);
    EXPECT_TRUE(writer_.refused_position);
    // Cleared so that the value checked next can only come from the second call.
    writer_.refused_coordinate.reset();
    EXPECT_TRUE(makino::write_angle_measure_call(writer_, 1, 50.0, 2, -100000.0, 5.0));
    EXPECT_EQ(writer_.refused_coordinate, -100000.0);
    EXPECT_FALSE(writer_.refused_position);
    EXPECT_EQ(strings_by_line(), (lines{"G65,P9730,D1.,Y-20.,S5.", "G65,P9730,D1.,H50.,S5."}));
}

TEST_F(MakinoWriters, AngleOffsetUpdateNamesTheOffsetAndRefusesAutomaticAndExternal)
{
    // Offsets 1 to 6 each have their own letter with the value 0, and from 7 on V carries the
    // offset minus 6, so 306 gives V300.
    const std::pair<int, const char*> words[] = {{1, "A0."}, {2, "B0."}, {3, "C0."},   {4, "I0."},
                                                 {5, "J0."}, {6, "K0."}, {7, "V1."}, {306, "V300."}};
    for (const auto& [offset, word] : words) {
        SetUp();
        EXPECT_TRUE(makino::write_angle_offset_update(writer_, offset, 3, none, none, none));
        EXPECT_EQ(strings_by_line(), (lines{std::string("G65,P9750,") + word + ",T3."}));
        const std::string n = std::to_string(offset);
        EXPECT_EQ(records_starting("95"), (lines{"9502 output_set_rotary_axis_updated|",
                                                 "9500 output_set_datum_updated|" + n,
                                                 "9504 output_set_work_offset_updated|" + n}));
    }
    // Offset 0 is refused here, although the work offset update accepts it and writes P0.
    for (const variant& offset : {variant(-1), variant(0), variant(307), none}) {
        SetUp();
        EXPECT_FALSE(makino::write_angle_offset_update(writer_, offset, 3, none, none, none)) << offset.to_wstring();
        EXPECT_TRUE(records().empty()) << offset.to_wstring();
    }
    SetUp();
    EXPECT_TRUE(makino::write_angle_offset_update(writer_, 2, 0, 1.0, none, 2.0));
    EXPECT_TRUE(makino::write_angle_offset_update(writer_, 2, 1, none, none, none));
    EXPECT_EQ(strings_by_line(), (lines{"G65,P9750,B0.,X1.,Z2.", "G65,P9750,B0.,T1."}));
    // Of the two calls only the one with T1 reports a rotary axis. A third argument of 0 writes no
    // T word and no such record, while the offset itself is still updated.
    EXPECT_EQ(records_starting("9502").size(), 1u);
}

TEST_F(MakinoWriters, VariableTextsAreTheMacroResultVariables)
{
    // The rows hold plain function pointers, so each text function must take no arguments and
    // return a wide string to fit the table.
    const std::pair<std::wstring (*)(), const wchar_t*> rows[] = {
        {&makino::variable_120, L"#120"}, {&makino::variable_121, L"#121"}, {&makino::variable_122, L"#122"},
        {&makino::variable_123, L"#123"}, {&makino::variable_124, L"#124"}, {&makino::variable_125, L"#125"},
        {&makino::variable_128, L"#128"}, {&makino::variable_129, L"#129"}, {&makino::variable_130, L"#130"},
        {&makino::variable_131, L"#131"}};
    for (const auto& [text, expected] : rows)
        EXPECT_EQ(text(), expected);
}

}  // namespace makino_writers_test
