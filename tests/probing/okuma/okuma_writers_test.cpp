/*
 * Checks the functions that write single Okuma blocks and words, called directly on the fixture's
 * writer without a cycle. Two views of the result are compared: records() gives the raw sequence
 * of numbered records with their text, and strings_by_line() joins the words of a block with
 * commas. Tables run SetUp for each row so that a row sees just its own records. An empty variant
 * stands for a word that was not given.
 */
#include "tests/probing/okuma/okuma_fixture.h"

#include "probing/measurement_result.h"

namespace okuma_writers_test {

using namespace okuma_test;
// Passed for an argument that is not given; the writers then leave its word out. The setpoint of a
// work offset call differs: without a value it is written as 0.
const variant none;

class OkumaWriters : public fixture {};

TEST_F(OkumaWriters, ProbeBlocksAreTheDefaultsOrThePostsLinesBetweenTheirMarks)
{
    // Custom lines replace the default ones between the same pair of marks, one block for each
    // line. A custom list that is empty writes nothing at all, not even the marks, whereas custom
    // switched off brings back the default blocks.
    const struct {
        bool probe_on;
        bool custom;
        std::vector<std::wstring> custom_lines;
        lines expected;
    } cases[] = {
        {true, false, {}, {"9750 unknown|", "9200 output_sequence_number|", "9207 output_string|M130",
                           "9204 output_end_line|", "9200 output_sequence_number|", "9207 output_string|CALL",
                           "9207 output_string|OO18", "9204 output_end_line|", "9751 unknown|"}},
        {false, false, {}, {"9752 unknown|", "9200 output_sequence_number|", "9207 output_string|CALL",
                            "9207 output_string|OO19", "9204 output_end_line|", "9200 output_sequence_number|",
                            "9207 output_string|M131", "9204 output_end_line|", "9753 unknown|"}},
        {true, true, {L"M19", L"CALL OO18 PSTL=1"}, {"9750 unknown|", "9200 output_sequence_number|",
                                                     "9207 output_string|M19", "9204 output_end_line|",
                                                     "9200 output_sequence_number|",
                                                     "9207 output_string|CALL OO18 PSTL=1", "9204 output_end_line|",
                                                     "9751 unknown|"}},
        {false, true, {L"M5"}, {"9752 unknown|", "9200 output_sequence_number|", "9207 output_string|M5",
                                "9204 output_end_line|", "9753 unknown|"}},
        {true, true, {}, {}},
        {false, true, {}, {}},
    };
    for (const auto& c : cases) {
        SetUp();
        settings_.has_probe_on = c.probe_on && c.custom;
        // The other side's list is filled with "unused" while its flag stays off. If a writer took
        // the lines of the wrong side, the text would turn up in the records.
        settings_.probe_on = c.probe_on ? c.custom_lines : std::vector<std::wstring>{L"unused"};
        settings_.has_probe_off = !c.probe_on && c.custom;
        settings_.probe_off = c.probe_on ? std::vector<std::wstring>{L"unused"} : c.custom_lines;
        // The writers receive no settings argument and pick them up through this scope, so it has
        // to be alive during the call. It ends with the pass, before the next row changes
        // settings_.
        const probing::cnc_definition::settings_scope scope(settings_);
        c.probe_on ? okuma::write_probe_on_block(writer_) : okuma::write_probe_off_block(writer_);
        EXPECT_EQ(records(), c.expected) << c.probe_on << " " << c.custom << " " << c.custom_lines.size();
    }
}

TEST_F(OkumaWriters, MovesWriteTheWordsGivenAndNothingWithoutAny)
{
    // Without any word the block is not even opened, so no sequence number is spent. The count of
    // four 9200 records at the end matches the four later calls.
    okuma::write_rapid_position(writer_, none, none, none);
    okuma::write_skip_move(writer_, none, none, none, none);
    EXPECT_TRUE(records().empty());
    okuma::write_rapid_position(writer_, none, none, 20.0);
    okuma::write_rapid_position(writer_, 17.0, -2.5, 3.25);
    okuma::write_skip_move(writer_, none, none, none, 2000.0);
    okuma::write_skip_move(writer_, 10.0, 50.0, -7.0, 250.0);
    EXPECT_EQ(strings_by_line(), (lines{"G0,Z20.", "G0,X17.,Y-2.5,Z3.25", "G31,F2000.", "G31,X10.,Y50.,Z-7.,F250."}));
    EXPECT_EQ(records_starting("9200").size(), 4u);
}

TEST_F(OkumaWriters, MacroCallPadsToTwoDigitsWithoutBlock)
{
    for (const auto& [number, text] : {std::pair{8, "OO08"}, {10, "OO10"}, {100, "OO100"}}) {
        SetUp();
        // The macro call writes two words but no sequence number and no end of line, so the caller
        // has to open and close the block. Numbers below 10 get a leading zero, and 100 stays as
        // it is.
        okuma::write_macro_call(writer_, number);
        EXPECT_EQ(records(), (lines{"9207 output_string|CALL", std::string("9207 output_string|") + text}));
    }
    SetUp();
    okuma::write_overtravel_word(writer_, none);
    okuma::write_overtravel_word(writer_, 2.0);
    EXPECT_EQ(records(), (lines{"9207 output_string|POVT=2."}));
}

TEST_F(OkumaWriters, PointCallWordsAndItsWorkOffsetCall)
{
    // A work offset adds a second call, to OO20, and its setpoint word follows the measured axis:
    // PX, PY or PZ for 1, 2 or 3. In the third row there is no setpoint, which gives PX=0.
    const struct {
        int axis;
        variant overtravel, error, ignore, offset, setpoint;
        lines expected;
    } cases[] = {
        {1, none, none, none, none, none, {"CALL,OO10,PMOD=1,PEI=10.5,PUDT=7."}},
        {3, 2.0, 0.1, 1, none, none, {"CALL,OO10,PMOD=3,PEI=10.5,PUDT=7.,POVT=2.,PEE=0.1,PGO=1"}},
        {1, none, none, none, 3, none, {"CALL,OO10,PMOD=1,PEI=10.5,PUDT=7.", "CALL,OO20,PHN=3,PX=0."}},
        {2, none, none, none, 1, 5.5, {"CALL,OO10,PMOD=2,PEI=10.5,PUDT=7.", "CALL,OO20,PHN=1,PY=5.5"}},
        {3, none, none, none, 12, -1.0, {"CALL,OO10,PMOD=3,PEI=10.5,PUDT=7.", "CALL,OO20,PHN=12,PZ=-1."}},
    };
    for (const auto& c : cases) {
        SetUp();
        okuma::write_point_call(writer_, c.axis, 10.5, 7.0, c.overtravel, c.error, c.ignore, c.offset, c.setpoint);
        EXPECT_EQ(strings_by_line(), c.expected) << c.axis;
    }
}

TEST_F(OkumaWriters, WidthAndDiameterCallsWriteTheWordsGiven)
{
    // The measuring axis selects the mode, 11 for X and 12 for Y, and also the letter of the
    // setpoint word in the offset call. Axis 2 with offset 1 and no setpoint therefore writes
    // PY=0.
    okuma::write_width_call(writer_, 1, 40.0, 27.0, 7.0, 2.0, 0.2, 0.05, 0, none, none);
    okuma::write_width_call(writer_, 2, 30.0, none, none, none, none, none, none, 1, none);
    okuma::write_width_call(writer_, 1, 30.0, none, 7.0, none, none, none, none, 2, 4.0);
    // The flag after the diameter selects PMOD=6 or PMOD=7. A diameter has a centre in two axes,
    // so its offset call writes both PX and PY: with just the second setpoint given, the result is
    // PX=0. and PY=3.
    okuma::write_diameter_call(writer_, 50.0, true, 27.0, 7.0, none, 0.2, 0.05, 1, none, none, none);
    okuma::write_diameter_call(writer_, 50.0, false, none, 7.0, none, none, none, none, 1, none, 3.0);
    EXPECT_EQ(strings_by_line(), (lines{"CALL,OO10,PMOD=11,PELI=40.,PIN=27.,PUDT=7.,POVT=2.,PCE=0.2,PELE=0.05,PGO=0",
                                        "CALL,OO10,PMOD=12,PELI=30.", "CALL,OO20,PHN=1,PY=0.",
                                        "CALL,OO10,PMOD=11,PELI=30.,PUDT=7.", "CALL,OO20,PHN=2,PX=4.",
                                        "CALL,OO10,PMOD=6,PDI=50.,PIN=27.,PUDT=7.,PCE=0.2,PDE=0.05,PGO=1",
                                        "CALL,OO10,PMOD=7,PDI=50.,PUDT=7.", "CALL,OO20,PHN=1,PX=0.,PY=3."}));
}

TEST_F(OkumaWriters, ResultVariablesByIdAndAxis)
{
    // For ids 0, 1, 4, 7 and 8 the axis decides: 1, 2 and 3 give VS29, VS28 and VS27. The ids 10,
    // 13, 19, 22 and 25 have a fixed variable and accept a missing or unrelated axis. An id
    // without a variable, or an axis outside 1 to 3 where one is needed, gives an empty text.
    const struct {
        int id;
        variant axis;
        const wchar_t* variable;
    } cases[] = {
        {0, 1, L"VS29"}, {1, 2, L"VS28"}, {1, 3, L"VS27"}, {4, 1, L"VS29"}, {7, 2, L"VS28"}, {8, 3, L"VS27"},
        {1, none, L""},  {1, 4, L""},     {1, 0, L""},     {10, none, L"VS29"}, {13, 1, L"VS28"}, {19, none, L"VS30"},
        {22, 2, L"VS30"}, {25, none, L"VS30"}, {28, 1, L""}, {9, 1, L""},  {11, 1, L""},   {-1, 1, L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(okuma::result_variable(c.id, c.axis), c.variable) << c.id << " " << c.axis.to_int();
}

TEST_F(OkumaWriters, AssignmentsFilterByIdAndWriteTheChosenOnes)
{
    // A new list is built for each use because the call under test writes into the results' output
    // members. The text "old" shows afterwards which results were left untouched.
    const auto results = [] {
        okuma::result_list list = {probing::make_measurement_result(4, L"coordinate_1_actual",
                                                                    L"Actual: 1st measured coordinate", true),
                                   probing::make_measurement_result(7, L"coordinate_2_actual",
                                                                    L"Actual: 2nd measured coordinate", true),
                                   probing::make_measurement_result(28, L"angle_actual", L"Actual: Angle", true)};
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i]->enabled = true;
            list[i]->value = L"VC" + std::to_wstring(50 + i);
            list[i]->output = L"old";
        }
        return list;
    };
    // With take_listed the filter names the ids to write, and without it the ids to leave out; an
    // empty filter lets all three through either way. Id 28 has no variable, so its assignment is
    // written with the text ERROR instead of being dropped.
    const struct {
        std::vector<int> filter;
        bool take_listed;
        std::vector<std::wstring> outputs;
        lines expected;
    } cases[] = {
        {{}, true, {L"VS27", L"VS27", L"ERROR"},
         {"VC50,=,VS27,(ACTUAL: 1ST MEASURED COORDINATE)", "VC51,=,VS27,(ACTUAL: 2ND MEASURED COORDINATE)",
          "VC52,=,ERROR,(ACTUAL: ANGLE)"}},
        {{}, false, {L"VS27", L"VS27", L"ERROR"},
         {"VC50,=,VS27,(ACTUAL: 1ST MEASURED COORDINATE)", "VC51,=,VS27,(ACTUAL: 2ND MEASURED COORDINATE)",
          "VC52,=,ERROR,(ACTUAL: ANGLE)"}},
        {{4}, true, {L"VS27", L"old", L"old"}, {"VC50,=,VS27,(ACTUAL: 1ST MEASURED COORDINATE)"}},
        {{4}, false, {L"old", L"VS27", L"ERROR"},
         {"VC51,=,VS27,(ACTUAL: 2ND MEASURED COORDINATE)", "VC52,=,ERROR,(ACTUAL: ANGLE)"}},
    };
    for (const auto& c : cases) {
        SetUp();
        const okuma::result_list list = results();
        okuma::write_result_assignments(writer_, list, 3, c.filter, c.take_listed);
        EXPECT_EQ(strings_by_line(), c.expected);
        for (std::size_t i = 0; i < list.size(); ++i)
            EXPECT_EQ(list[i]->output, c.outputs[i]) << i;
    }

    // Not chosen: the output text, no block; no axis: "ERROR".
    SetUp();
    const okuma::result_list list = results();
    list[0]->enabled = false;
    // The one-element list shares its result object with list[0], so the output text set by the
    // call can be read back there.
    okuma::write_result_assignments(writer_, {list[0]}, none, {}, false);
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(list[0]->output, L"ERROR");
}

// Without an application object the sequence numbers carry no number.
TEST_F(OkumaWriters, TextModeSeparatesTheWordsWithBlanks)
{
    start_text_mode();
    writer_.at_line_start = true;
    // Offset 1 without a setpoint again gives PX=0. in a second call, and here each call appears
    // as a finished line of its own.
    okuma::write_point_call(writer_, 1, 10.0, 7.0, none, none, none, 1, none);
    EXPECT_EQ(text_lines(), (std::vector<std::wstring>{L"N CALL OO10 PMOD=1 PEI=10. PUDT=7.", L"N CALL OO20 PHN=1 PX=0."}));
}

}  // namespace okuma_writers_test
