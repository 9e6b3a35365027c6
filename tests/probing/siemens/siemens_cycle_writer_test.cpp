/*
 * Pins the NC text that the Siemens cycle writer and the helpers around it produce: moves,
 * rotation, cycle words, probe on and off lines, trigger conditions, approach, result lines and
 * detection moves. The fixture tests set up settings or cycle data, mostly take a writer for one
 * version index, call it and compare what has gathered in the shared writer. That is read as a
 * list of lines, as raw records or as plain text, and it builds up across calls until restart().
 */
#include "tests/probing/siemens/siemens_output_fixture.h"

#include "app/settings.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/cnc_definition/siemens/cycles/measure_point.h"
#include "probing/cnc_definition/siemens/output_pieces.h"
#include "probing/measurement_result.h"

#include <gtest/gtest.h>

namespace siemens_cycle_writer_test {

using siemens_test::siemens;
using siemens_test::strings;
using utility::variant;

class SiemensCycleWriter : public siemens_test::SiemensOutput {};

// Six calls give four lines: a move without an axis value writes nothing, even when it has a feed
// and an M code as in the third call. Axis words carry a sign and a decimal point, so the integer
// -2 becomes "Y-2.", while the feed 250 has no sign and becomes "F250.0".
TEST_F(SiemensCycleWriter, MovesWriteTheirWordsInFixedOrderOrNothing)
{
    const variant none;
    siemens::cycle_writer out = at_version(7);
    out.write_rapid(none, none, variant(5.0));
    out.write_rapid(none, none, none);
    out.write_linear(none, none, none, variant(100.0), variant(8));
    out.write_linear(variant(1.25), variant(-2), variant(3.5), variant(250), variant(8));
    out.write_rapid(variant(1.0), variant(2.0), none);
    out.write_linear(none, variant(4.0), none, none, none);
    EXPECT_EQ(stream(), (strings{"N G0 Z+5.", "N G1 X+1.25 Y-2. Z+3.5 F250.0 M8", "N G0 X+1. Y+2.", "N G1 Y+4."}));
}

TEST_F(SiemensCycleWriter, NothingWrittenLeavesTheTextLineAlone)
{
    text_only();
    // Marks the line as fresh, so "A" gets no blank in front of it.
    writer().at_line_start = true;
    siemens::cycle_writer out = at_version(3);
    writer().write_string(L"A", false);
    // Both empty moves must leave no blank and no line break, or "A" and "B" would not end up one
    // blank apart.
    out.write_rapid({}, {}, {});
    out.write_linear({}, {}, {}, variant(1.0), {});
    writer().write_string(L"B", false);
    EXPECT_EQ(writer().nc_text, L"A B");
}

TEST_F(SiemensCycleWriter, TextModeJoinsWordsWithOneBlankBehindTheSequenceNumber)
{
    text_only();
    // Block numbers start at 50 here and rise by one per written block, which gives N50, N51 and
    // N52.
    labels().reset(50, 99);
    siemens::cycle_writer out = at_version(3);
    out.write_rapid({}, {}, variant(5.0));
    // Zero is a real angle and is written as "0.", unlike an empty axis value, which drops its
    // word.
    out.write_rotation(0.0);
    out.write_rotation(-12.5);
    EXPECT_EQ(text_lines(), (std::vector<std::wstring>{L"N50 G0 Z+5.", L"N51 ROT RPL=0.", L"N52 ROT RPL=-12.5"}));
}

TEST_F(SiemensCycleWriter, TheCycleWordJoinsTheOpenBlock)
{
    text_only();
    writer().at_line_start = true;
    siemens::cycle_writer out = at_version(3);
    writer().write_string(L"X", false);
    out.write_cycle_word(973);
    EXPECT_EQ(writer().nc_text, L"X CYCLE973");
    // The cycle word closes no block, so a second one lands on the same line after one blank. The
    // number is written as given, negative or not.
    out.write_cycle_word(-2);
    EXPECT_EQ(writer().nc_text, L"X CYCLE973 CYCLE-2");
}

TEST_F(SiemensCycleWriter, ProbeOnAndOffLinesAreFramedOneWordEach)
{
    settings().has_probe_on = true;
    settings().probe_on = {L"M27 ; probe on", L"G4 F1"};
    settings().has_probe_off = true;
    settings().probe_off = {L"M28"};
    siemens::cycle_writer out = at_version(2);
    out.write_probe_on();
    out.write_probe_off();
    EXPECT_EQ(stream(), (strings{"#9750", "N M27 ; probe on", "N G4 F1", "#9751", "#9752", "N M28", "#9753"}));
    EXPECT_EQ(records()[0], "9750 unknown|");
    // Each configured line travels as a single string record, with its inner blanks and its
    // comment kept.
    EXPECT_EQ(records()[2], "9207 output_string|M27 ; probe on");
}

// One half has the flag but no lines, the other a line but no flag. Neither may write anything,
// not even the marker pair that frames the output.
TEST_F(SiemensCycleWriter, ProbeLinesNeedTheFlagAndALine)
{
    settings().has_probe_on = true;
    settings().probe_on.clear();
    settings().has_probe_off = false;
    settings().probe_off = {L"M28"};
    siemens::cycle_writer out = at_version(2);
    out.write_probe_on();
    out.write_probe_off();
    EXPECT_TRUE(records().empty());
}

// The index is a bare integer without plus sign or decimal point, unlike the axis words: 2 gives
// [2], not [+2.].
TEST(SiemensConditions, ProbeNumberInPlainDecimal)
{
    EXPECT_EQ(siemens::probe_triggered_condition(2), L"$AC_MEA[2] <> 0");
    EXPECT_EQ(siemens::probe_not_triggered_condition(2), L"$AC_MEA[2] == 0");
    EXPECT_EQ(siemens::probe_triggered_condition(-3), L"$AC_MEA[-3] <> 0");
    EXPECT_EQ(siemens::probe_not_triggered_condition(40), L"$AC_MEA[40] == 0");
}

TEST_F(SiemensCycleWriter, ApproachFollowsThePrePositioningMode)
{
    // The first move goes to X, Y and the upper height 10, the second down to 4. Mode 0 feeds
    // both, mode 1 makes both rapid, mode 2 is rapid and then feeds down, and mode 3 writes no
    // approach.
    const struct {
        std::uint32_t mode;
        strings lines;
    } rows[] = {
        {0, {"N G1 X+1. Y+2. Z+10. F300.0", "N G1 Z+4. F300.0"}},
        {1, {"N G0 X+1. Y+2. Z+10.", "N G0 Z+4."}},
        {2, {"N G0 X+1. Y+2. Z+10.", "N G1 Z+4. F300.0"}},
        {3, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        // Clears the lines of the previous row, which would otherwise be compared with this row
        // too.
        restart();
        settings().post.pre_position = row.mode;
        siemens::cycle_writer out = at_version(3);
        probing::siemens_detail::write_approach(out, variant(1.0), variant(2.0), variant(10.0), variant(4.0), 300.0);
        EXPECT_EQ(stream(), row.lines);
    }
    // An empty lower height drops the second move and leaves the first as it was.
    restart();
    settings().post.pre_position = 1;
    siemens::cycle_writer out = at_version(3);
    probing::siemens_detail::write_approach(out, variant(1.0), variant(2.0), variant(10.0), variant(), 300.0);
    EXPECT_EQ(stream(), (strings{"N G0 X+1. Y+2. Z+10."}));
}

TEST_F(SiemensCycleWriter, ResultLinesSetEveryOutputAndWriteTheEnabledOnes)
{
    const auto diameter = siemens::make_result_diameter_actual();
    const auto tool = siemens::make_result_tool_name();
    const auto unknown = probing::make_measurement_result(99, L"own", L"Own result", true);
    const auto unset = siemens::make_result_probe_number();
    diameter->enabled = true;
    diameter->value = variant(L"R31");
    unknown->enabled = true;
    unknown->value = variant(L"R32");
    // Enabled but given no value, so its line is written with -1 as the target.
    unset->enabled = true;
    // The pairs map a result's number to its output variable. Number 99 has no pair and gets
    // "ERROR". The tool name is not enabled, so its output is set but no line is written, leaving
    // three lines for four results.
    probing::cnc_definition::write_result_lines(writer(), {diameter, tool, unknown, unset},
                                                {{18, L"_OVR[4]"}, {45, L"_OVS_TNAME"}, {57, L"_OVI[2]"}});
    EXPECT_EQ(diameter->output, L"_OVR[4]");
    EXPECT_EQ(tool->output, L"_OVS_TNAME");
    EXPECT_EQ(unknown->output, L"ERROR");
    EXPECT_EQ(unset->output, L"_OVI[2]");
    EXPECT_EQ(stream(), (strings{"N R31 = _OVR[4] ; Actual: Diameter", "N R32 = ERROR ; Own result",
                                 "N -1 = _OVI[2] ; Probe number"}));
}

class SiemensDetectionMoves : public siemens_test::SiemensOutput {
protected:
    void SetUp() override
    {
        SiemensOutput::SetUp();
        cycle_ = std::make_shared<siemens::cycles::measure_point>(CycleCategory::detection());
        cycle_->set_owners(controller_, {});
        // The branch after a touch needs this block active; the second test below switches it off
        // to show that.
        cycle_->detection_validation.active = true;
        cycle_->detection_validation.entries[3].action = 4;
    }
    std::shared_ptr<siemens::cycles::measure_point> cycle_;
    // Each entry is a point and its state. X tells the points apart in the output: 1, 2, 3 and 4
    // carry the states 1, 2, 0 and 1.
    const toolpath::positions positions_ = {
        {{1.0, 0.0, 5.0}, 1}, {{2.0, 0.0, 5.0}, 2}, {{3.0, 0.0, 1.0}, 0}, {{4.0, 0.0, 5.0}, 1}};
};

TEST_F(SiemensDetectionMoves, StateTwoIsSkippedAndATouchBranchesWithAnAlarm)
{
    siemens::cycle_writer out = at_version(3);
    // The 2 is the probe number that shows up in $AC_MEA[2], and the 1 is the alarm. Only the
    // state 0 point, X3, is followed by the check; the state 1 points X1 and X4 are plain moves.
    probing::siemens_detail::write_detection_moves(out, *cycle_, positions_, 2, 1);
    const strings all = stream();
    // Stops the test before the fixed indexes below could run past a short list.
    ASSERT_GE(all.size(), 4u);
    EXPECT_EQ(strings(all.begin(), all.begin() + 3), (strings{"N G1 X+1. Y+0. Z+5.", "N G1 X+3. Y+0. Z+1.", "#8000"}));
    EXPECT_EQ(all[3], "N IF $AC_MEA[2] <> 0 GOTO 1999000");
    EXPECT_EQ(all.back(), "N G1 X+4. Y+0. Z+5.");
}

TEST_F(SiemensDetectionMoves, NoBranchWithoutAlarmOrWithoutTheBlock)
{
    // Two calls write into the same stream: first the alarm is 0 with the block active, then it is
    // 1 with the block off. Both must give the same three moves, hence the list joined to itself.
    siemens::cycle_writer out = at_version(3);
    probing::siemens_detail::write_detection_moves(out, *cycle_, positions_, 2, 0);
    cycle_->detection_validation.active = false;
    probing::siemens_detail::write_detection_moves(out, *cycle_, positions_, 2, 1);
    const strings moves = {"N G1 X+1. Y+0. Z+5.", "N G1 X+3. Y+0. Z+1.", "N G1 X+4. Y+0. Z+5."};
    strings both = moves;
    both.insert(both.end(), moves.begin(), moves.end());
    EXPECT_EQ(stream(), both);
}

// The moves are written inside the cycle's ROT block, which turns them: they take the offset alone.
TEST_F(SiemensDetectionMoves, PositionsTakeThePlaneOffsetAloneUnderTheRotationBlock)
{
    cycle_->detection_validation.active = false;
    cycle_->tool_plane_offset = utility::vector_3d(1.0, 0.0, 2.0);
    // Must not show in the result: (1, 0, 5) plus (1, 0, 2) is (2, 0, 7), whereas turning by 90
    // degrees first would move the X share into Y.
    cycle_->tool_plane_rotation = 90.0;
    siemens::cycle_writer out = at_version(3);
    probing::siemens_detail::write_detection_moves(out, *cycle_, {{{1.0, 0.0, 5.0}, 1}}, 2, 1);
    EXPECT_EQ(stream(), (strings{"N G1 X+2. Y+0. Z+7."}));
}

}  // namespace siemens_cycle_writer_test
