/*
 * Drives the macro call writer for a range of controller kinds and compares what it records,
 * blocks as well as output codes, with literal text. The feature-to-feature tests link two cycles
 * through reference_cycle: the current one must answer that it is relative, the previous one must
 * report a position, and the words come from the difference of the two. Results take part twice,
 * since the writer binds a variable to each and then writes assignment blocks for those switched
 * on. Records pile up across calls, so a test that checks several cases calls restart() between
 * them.
 */
#include "renishaw_writer_fixture.h"

#include "doubles/definition_doubles.h"
#include "probing/cnc_definition/fanuc.h"
#include "probing/milling_results.h"
#include "probing/extensions/renishaw/parameter_catalogue.h"
#include "probing/extensions/renishaw/result_makers.h"

#include <optional>

namespace renishaw_status_and_feature_test {

using namespace renishaw_test;
using namespace probing::third_party::renishaw;
using probing::cycle::parameter_ptr;

// A cycle whose feature-to-feature answer and reported position the test sets.
class feature_cycle : public probing::testing::test_cycle {
public:
    // A position of std::nullopt makes a cycle that answers the query but reports no place, which
    // is one of the cases in which no call may be written.
    feature_cycle(bool relative, std::optional<utility::vector_3d> position)
        : relative_(relative), position_(position)
    {
    }
    // Gives two answers at once: the return value says whether the cycle is relative, and the out
    // parameter receives the position. The caller's vector stays untouched when no position was
    // set, and a null pointer is accepted for callers that want the yes or no alone.
    bool on_enabled_feature_to_feature(utility::vector_3d* position) override
    {
        if (position && position_)
            *position = *position_;
        return relative_;
    }

private:
    bool relative_;
    std::optional<utility::vector_3d> position_;
};

// Makes the current cycle of a pair. The caller still has to set reference_cycle, because without
// a previous cycle the writer records nothing.
std::shared_ptr<feature_cycle> relative_at(double x, double y, double z)
{
    return std::make_shared<feature_cycle>(true, utility::vector_3d(x, y, z));
}
// Makes the previous cycle of a pair. Keep the returned pointer in a local variable for as long as
// the writer is called, since reference_cycle does not keep the cycle alive.
std::shared_ptr<feature_cycle> reference_at(double x, double y, double z)
{
    return std::make_shared<feature_cycle>(false, utility::vector_3d(x, y, z));
}

// Changes the parameter it is given and returns the same pointer, so that it can wrap a factory
// call inside an argument list. Using it twice on one parameter overwrites the first value for
// every holder of that pointer.
parameter_ptr with_value(parameter_ptr parameter, const variant& value, bool enabled = true)
{
    parameter->value = value;
    parameter->enabled = enabled;
    return parameter;
}

class RenishawStatusAndFeature : public RenishawWriterFixture {
protected:
    // Shortens the long argument list to the inputs these tests vary: the H tolerance, the T
    // offset number, the custom tool number and the results. The other word parameters go in as
    // null and so give no word.
    void write_full_call(int kind, unsigned mode, probing::probe_cycle& cycle, const parameter_ptr& h = nullptr,
                         const parameter_ptr& t = nullptr, const parameter_ptr& custom = nullptr,
                         const result_list& results = {})
    {
        // The slots are positional and follow the word order B, E, F, H, M, S, T, U, V, W, then
        // the custom tool number and the results. A shifted null would compile and put a value
        // under another letter.
        at(kind).write_feature_to_feature_call(mode, cycle, nullptr, nullptr, nullptr, h, nullptr, nullptr, t,
                                               nullptr, nullptr, nullptr, custom, results);
    }
};

TEST_F(RenishawStatusAndFeature, ProbeStatusAndCalibrationVariables)
{
    // Kind 5 depends on its second argument for the status variable alone: 0 gives #10198 and 2
    // gives #198, while the calibration variables stay #556 to #559. The setpoint is composed as
    // radius minus offset, so for kind -1 the two ERROR texts still come out inside the brackets
    // as [ERROR-ERROR].
    const struct {
        macro_call_writer writer;
        const wchar_t* status;
        std::vector<std::wstring> calibration;  // x radius, y radius, x offset, y offset, x setpoint, y setpoint
        const wchar_t* value;
    } rows[] = {
        {at(1), L"#148", {L"#500", L"#501", L"#502", L"#503", L"[#500-#502]", L"[#501-#503]"}, L"7"},
        {at(0), L"#148", {L"#500", L"#501", L"#502", L"#503", L"[#500-#502]", L"[#501-#503]"}, L"7"},
        {at(5, 0), L"#10198", {L"#556", L"#557", L"#558", L"#559", L"[#556-#558]", L"[#557-#559]"}, L"7"},
        {at(5, 2), L"#198", {L"#556", L"#557", L"#558", L"#559", L"[#556-#558]", L"[#557-#559]"}, L"7"},
        {at(7),
         L"VS88",
         {L"VSTOD[21]", L"VSTOD[22]", L"VSTOD[23]", L"VSTOD[24]", L"[VSTOD[21]-VSTOD[23]]", L"[VSTOD[22]-VSTOD[24]]"},
         L"7"},
        {at(2), L"P98", {L"P600", L"P601", L"P602", L"P603", L"[P600-P602]", L"[P601-P603]"}, L"7"},
        {at(-1),
         L"ERROR",
         {L"ERROR", L"ERROR", L"ERROR", L"ERROR", L"[ERROR-ERROR]", L"[ERROR-ERROR]"},
         L"ERROR"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.writer.controller_kind);
        EXPECT_EQ(row.writer.probe_status_variable(), row.status);
        EXPECT_EQ(row.writer.probe_triggered_value(), row.value);
        // The std::wstring on one side makes this a comparison of text; two plain wide literals
        // would be compared by address. Rows with 7 as the triggered value expect 0 here, and the
        // unknown kind expects ERROR.
        EXPECT_EQ(row.writer.probe_not_triggered_value(), row.value == std::wstring(L"7") ? L"0" : L"ERROR");
        EXPECT_EQ(row.writer.tool_check_value(), row.value == std::wstring(L"7") ? L"0" : L"ERROR");
        EXPECT_EQ(row.writer.calibration_x_radius_variable(), row.calibration[0]);
        EXPECT_EQ(row.writer.calibration_y_radius_variable(), row.calibration[1]);
        EXPECT_EQ(row.writer.calibration_x_offset_variable(), row.calibration[2]);
        EXPECT_EQ(row.writer.calibration_y_offset_variable(), row.calibration[3]);
        EXPECT_EQ(row.writer.calibration_x_setpoint_expression(), row.calibration[4]);
        EXPECT_EQ(row.writer.calibration_y_setpoint_expression(), row.calibration[5]);
    }
}

TEST_F(RenishawStatusAndFeature, CalibrationResultsAreBoundAndTheEnabledOnesWritten)
{
    // The order is mixed on purpose for the check: both setpoints, actuals and deviations stand
    // apart, so binding has to go by what a result is and not by its place in the list. The last
    // entry is a centre result and belongs to another family.
    result_list results = {probing::make_measurement_result(70, L"calibration_x_setpoint", L"Nominal", true),
                           make_result_calibration_x_actual(), make_result_calibration_y_actual(),
                           make_result_calibration_x_deviation(), make_result_calibration_y_deviation(),
                           probing::make_measurement_result(73, L"calibration_y_setpoint", L"Nominal", true),
                           probing::cycle::make_result_center_x_actual()};
    // Two of the seven results are switched on. Their values, #600 and #601, are the targets that
    // stand left of the equals sign in the blocks.
    results[1]->enabled = true;
    results[1]->value = variant(L"#600");
    results[4]->enabled = true;
    results[4]->value = variant(L"#601");
    at(1).write_calibration_results(results);
    // One entry for each result in list order: the X setpoint is #500 minus #502, the actuals are
    // the radii #500 and #501, the deviations the offsets #502 and #503, and the Y setpoint is
    // #501 minus #503.
    const std::vector<std::wstring> fanuc = {L"[#500-#502]", L"#500", L"#501", L"#502", L"#503", L"[#501-#503]",
                                             L""};
    // Binding does not depend on the enabled flag, so the outputs of the switched-off results are
    // compared as well.
    for (std::size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(results[i]->output, fanuc[i]) << i;
    EXPECT_EQ(record_lines(), (std::vector<std::string>{"N #600 = #500 (ACTUAL: RADIUS X-AXIS)",
                                                        "N #601 = #503 (DEVIATION: STYLUS OFFSET Y-AXIS)"}));
    restart();
    // The same result object is bound a second time, now for kind 5, and its old output is
    // replaced. It is switched off, so no block is recorded.
    at(5, 0).write_calibration_results({results[0]});
    EXPECT_EQ(results[0]->output, L"[#556-#558]");
    EXPECT_TRUE(records().empty());
}

TEST_F(RenishawStatusAndFeature, RotaryAxisUpdateThroughTheFanucController)
{
    // Uses the real Fanuc controller, so the G10 block in the records is its own output; the next
    // test uses a recording double to look at the call itself.
    probing::cnc_definition::fanuc controller;
    controller.initialise();
    // Builds a work offset parameter whose value is one of the listed choices, with -1 as the
    // automatic one.
    const auto work_offset = [](int value) {
        const probing::cycle::option_list choices = {
            {variant(-1), L"Automatic", {}}, {variant(1), L"G54", {}}, {variant(2), L"G55", {}}};
        return make_parameter_work_offset(L"", L"", choices, variant(value), false);
    };
    // Work offset 2 becomes P2 and axis index 1 becomes letter B with variable #144. G91 makes the
    // G10 entry add to the stored offset, and the G90 block after it brings back absolute
    // positioning, without which later moves would be read as increments.
    at(1).write_rotary_axis_offset_update(controller, work_offset(2), make_parameter_rotary_axis_name(L"", L"", 1));
    EXPECT_EQ(records(), joined({line({"G91", "G10", "L2", "P2", "B#144"}), line({"G90"}),
                                 {code(9500, "output_set_datum_updated", "2.000000"),
                                  code(9502, "output_set_rotary_axis_updated")}}));

    restart();
    // With the automatic choice there is no offset to write to, so no G10 block appears and the
    // single record is code 9503 in place of 9500 and 9502.
    at(1).write_rotary_axis_offset_update(controller, work_offset(-1), make_parameter_rotary_axis_name(L"", L"", 0));
    EXPECT_EQ(records(), std::vector{code(9503, "output_set_plane_measured")});

    restart();
    // Axis index 2 gives letter C, and kind 5 takes the measured angle from #10194. Work offset 1
    // becomes P1 and is repeated in code 9500.
    at(5, 0).write_rotary_axis_offset_update(controller, work_offset(1),
                                             make_parameter_rotary_axis_name(L"", L"", 2));
    EXPECT_EQ(records(), joined({line({"G91", "G10", "L2", "P1", "C#10194"}), line({"G90"}),
                                 {code(9500, "output_set_datum_updated", "1.000000"),
                                  code(9502, "output_set_rotary_axis_updated")}}));
}

TEST_F(RenishawStatusAndFeature, RotaryAxisUpdateHandsTheControllerOneEntry)
{
    // The double keeps each work offset shift it is asked for, which makes the arguments visible
    // that the block text would hide.
    probing::testing::test_controller controller(L"fanuc");
    const auto rotary = make_parameter_rotary_axis_name(L"", L"", 0);
    // An overtravel parameter stands in for the work offset: what counts here is the value -1.0 it
    // holds, not the kind of parameter.
    const auto offset = with_value(make_parameter_probe_overtravel(L"", L"", 0.0), variant(-1.0));
    at(7).write_rotary_axis_offset_update(controller, offset, with_value(rotary, variant(1)));
    ASSERT_EQ(controller.work_offset_shifts.size(), 1u);
    const auto& call = controller.work_offset_shifts[0];
    // The shift must be incremental, because the measured angle is a correction to the stored
    // offset and not a new absolute value.
    EXPECT_TRUE(call.incremental);
    EXPECT_EQ(call.work_offset, variant(-1.0));
    ASSERT_EQ(call.axes.size(), 1u);
    EXPECT_EQ(call.axes[0].letter, L'B');
    EXPECT_EQ(call.axes[0].value, variant(L"VS84"));
    EXPECT_EQ(records(), std::vector{code(9503, "output_set_plane_measured")});

    restart();
    // Axis indices outside 0 to 2 are refused before the controller is reached, as are a null
    // offset and a null axis parameter below.
    for (int axis : {-1, 3, 7})
        at(1).write_rotary_axis_offset_update(controller, offset, with_value(rotary, variant(axis)));
    at(1).write_rotary_axis_offset_update(controller, nullptr, rotary);
    at(1).write_rotary_axis_offset_update(controller, offset, nullptr);
    // restart() clears the records but not the double's list, so the count of 1 is still the call
    // from the first half of the test.
    EXPECT_EQ(controller.work_offset_shifts.size(), 1u);
    EXPECT_TRUE(records().empty());
}

TEST_F(RenishawStatusAndFeature, TheWorkedExampleOfModeOne)
{
    const auto previous = reference_at(10.0, 20.0, 0.0);
    const auto cycle = relative_at(40.0, 60.0, 0.0);
    // Both cycles are held by locals of the test; the link alone would not keep the previous one.
    cycle->reference_cycle = previous;
    result_list results = {make_result_ftf_x_incremental(), make_result_ftf_min_distance()};
    results[1]->enabled = true;
    results[1]->value = variant(L"#800");
    // Mode 1 gives the X and Y differences: 40 - 10 = 30 and 60 - 20 = 40. The tolerance of 0.1
    // follows as H.
    write_full_call(1, 1, *cycle, with_value(make_parameter_f2f_dimension_tolerance(L"", L""), variant(0.1)),
                    nullptr, nullptr, results);
    EXPECT_EQ(record_lines(), (std::vector<std::string>{"N G65 P9834 X30. Y40. H0.1",
                                                        "N #800 = #138 (FEATURE TO FEATURE ACTUAL: MIN DISTANCE)"}));
    // The first result is switched off, so it has no block, yet its variable is bound for later
    // use.
    EXPECT_EQ(results[0]->output, L"#135");

    restart();
    // The bare call has no words, so five kinds can be written one after another and compared in
    // one list. What differs is the way of calling (G65, CALL or M165) and the program number.
    at(1).write_bare_feature_to_feature_call(*cycle);
    at(7).write_bare_feature_to_feature_call(*cycle);
    at(8).write_bare_feature_to_feature_call(*cycle);
    at(0).write_bare_feature_to_feature_call(*cycle);
    at(9).write_bare_feature_to_feature_call(*cycle);
    EXPECT_EQ(record_lines(), (std::vector<std::string>{"N G65 P9834", "N CALL O9834", "N M165 P9834",
                                                        "N G65 P8834", "N G65 P9534"}));
}

TEST_F(RenishawStatusAndFeature, ModeWordsFromTheTwoPositions)
{
    // For the move (3, 4, 12), mode 2 stays in the XY plane: the angle of 4 over 3 is 53.1301
    // degrees and the length 5. Mode 4 takes the length in space, the root of 9 + 16 + 144, which
    // is 13. Modes 8, 9 and 10 give one axis each, as in X: -1 - 1 = -2. A length of zero has no
    // direction and gives no words; in mode 2 that holds even with 9 between the heights.
    const struct {
        unsigned mode;
        utility::vector_3d reference;
        utility::vector_3d current;
        const char* line;
    } rows[] = {
        {1, {1, 2, 3}, {4, 6, 3}, "N G65 P9834 X3. Y4."},
        {2, {0, 0, 0}, {3, 4, 12}, "N G65 P9834 A53.1301 D5."},
        {3, {0, 0, 0}, {3, 4, 12}, "N G65 P9834 A76.6576 Z12."},
        {4, {0, 0, 0}, {3, 4, 12}, "N G65 P9834 D13. Z12."},
        {2, {0, 0, 0}, {3, -4, 0}, "N G65 P9834 A-53.1301 D5."},
        {2, {5, 5, 0}, {5, 5, 9}, "N G65 P9834"},
        {3, {5, 5, 1}, {5, 5, 1}, "N G65 P9834"},
        {4, {5, 5, 1}, {5, 5, 1}, "N G65 P9834"},
        {8, {1, 2, 3}, {-1, 0, 0}, "N G65 P9834 X-2."},
        {9, {1, 2, 3}, {-1, 0, 0}, "N G65 P9834 Y-2."},
        {10, {1, 2, 3}, {-1, 0, 0}, "N G65 P9834 Z-3."},
        {5, {1, 2, 3}, {-1, 0, 0}, "N G65 P9834"},
        {7, {1, 2, 3}, {-1, 0, 0}, "N G65 P9834"},
        {0, {1, 2, 3}, {-1, 0, 0}, "N G65 P9834"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        // Clears the block of the row before, since the comparison below is with the whole record.
        restart();
        const auto previous = reference_at(row.reference.x(), row.reference.y(), row.reference.z());
        const auto cycle = relative_at(row.current.x(), row.current.y(), row.current.z());
        cycle->reference_cycle = previous;
        write_full_call(1, row.mode, *cycle);
        EXPECT_EQ(record_lines(), std::vector<std::string>{row.line});
    }
}

TEST_F(RenishawStatusAndFeature, WordsFromTheActiveParametersInTheirOrder)
{
    const auto previous = reference_at(0, 0, 0);
    const auto cycle = relative_at(0, 0, 0);
    cycle->reference_cycle = previous;
    // Mode 0 with equal positions gives no axis words, so the block shows the parameter words
    // alone. Two values are converted on the way: the feedback of 80 is a percentage and becomes
    // F0.8, and print data 3 becomes W1.1.
    at(1).write_feature_to_feature_call(
        0, *cycle, with_value(make_parameter_f2f_angle_tolerance(L"", L""), variant(0.5)),
        with_value(make_parameter_experience_value(L"", L""), variant(2.0)),
        with_value(make_parameter_f2f_tool_adjust_feedback(L"", L""), variant(80.0)),
        with_value(make_parameter_f2f_dimension_tolerance(L"", L""), variant(0.1)),
        with_value(make_parameter_f2f_center_tolerance(L"", L""), variant(0.2)),
        with_value(make_parameter_f2f_work_offset(L"", L"", {{variant(2), L"G55", {}}}, variant(2)), variant(2)),
        with_value(make_parameter_f2f_tool_adjust_offset_number(L"", L""), variant(12)),
        with_value(make_parameter_f2f_upper_tolerance(L"", L""), variant(0.3)),
        with_value(make_parameter_f2f_tool_tolerance_zone(L"", L""), variant(0.05)),
        with_value(make_parameter_f2f_print_data(L"", L""), variant(3)), nullptr, {});
    // Compares raw records, because the S word brings two output codes with it. They stand
    // directly after S2. and before T12., inside the block that is still open.
    EXPECT_EQ(records(), joined({{seq, str("G65"), str("P9834"), str("B0.5"), str("E2."), str("F0.8"), str("H0.1"),
                                  str("M0.2"), str("S2."), code(9500, "output_set_datum_updated", "2."),
                                  code(9504, "output_set_work_offset_updated", "2"), str("T12."), str("U0.3"),
                                  str("V0.05"), str("W1.1"), eol}}));

    restart();
    // Switched off, the B parameter gives no word although it holds a value.
    at(1).write_feature_to_feature_call(0, *cycle,
                                        with_value(make_parameter_f2f_angle_tolerance(L"", L""), variant(0.5), false),
                                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, {});
    EXPECT_EQ(record_lines(), std::vector<std::string>{"N G65 P9834"});
}

TEST_F(RenishawStatusAndFeature, TheCustomToolNumberStandsInForT)
{
    const auto previous = reference_at(0, 0, 0);
    const auto cycle = relative_at(0, 0, 0);
    cycle->reference_cycle = previous;
    const auto t = with_value(make_parameter_f2f_tool_adjust_offset_number(L"", L""), variant(12));
    // A switched-on custom number is written as it stands, with its own letter, in the place of T.
    // Switched on with an unset value it still displaces T, so the block has neither word. A
    // switched-off or null custom parameter leaves T12. in force.
    const struct {
        parameter_ptr custom;
        const char* line;
    } rows[] = {
        {with_value(make_parameter_custom_tool_number(L"", L""), variant(L"T#120")), "N G65 P9834 T#120"},
        {with_value(make_parameter_custom_tool_number(L"", L""), variant()), "N G65 P9834"},
        {with_value(make_parameter_custom_tool_number(L"", L""), variant(L"")), "N G65 P9834 T12."},
        {with_value(make_parameter_custom_tool_number(L"", L""), variant(L"T#120"), false), "N G65 P9834 T12."},
        {nullptr, "N G65 P9834 T12."},
    };
    for (const auto& row : rows) {
        restart();
        write_full_call(1, 0, *cycle, nullptr, t, row.custom);
        EXPECT_EQ(record_lines(), std::vector<std::string>{row.line});
    }
}

TEST_F(RenishawStatusAndFeature, BothCallsNeedARelativeCycleAfterOneThatReportsItsPosition)
{
    const auto relative = relative_at(1, 2, 3);
    const auto also_relative = relative_at(0, 0, 0);
    // Answers like a proper reference cycle but leaves the position unset, so there is nothing to
    // subtract from.
    const auto silent_reference = std::make_shared<feature_cycle>(false, std::nullopt);
    const auto base_reference = std::make_shared<probing::testing::test_cycle>();
    // This cycle has a good previous cycle, linked below, so its own answer of not being relative
    // is the one reason left for writing nothing.
    const auto not_relative = std::make_shared<feature_cycle>(false, utility::vector_3d(1, 2, 3));
    const auto reference = reference_at(0, 0, 0);
    not_relative->reference_cycle = reference;

    const struct {
        const char* name;
        std::shared_ptr<probing::probe_cycle> cycle;
        std::shared_ptr<probing::probe_cycle> previous;
    } rows[] = {{"no previous cycle", relative, nullptr},
                {"previous cycle relative itself", relative, also_relative},
                {"previous cycle reports no position", relative, silent_reference},
                {"previous cycle keeps the base query", relative, base_reference},
                {"cycle not relative", not_relative, reference}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        restart();
        // Three rows and more share one current cycle, so the link is set or cleared for each row;
        // otherwise a row would run with the previous cycle of the one before.
        if (row.previous)
            row.cycle->reference_cycle = row.previous;
        else
            row.cycle->reference_cycle.reset();
        at(1).write_bare_feature_to_feature_call(*row.cycle);
        // The result passed in is switched on, which shows that a refused call also holds back the
        // result blocks and not just the macro block.
        write_full_call(1, 1, *row.cycle, nullptr, nullptr, nullptr,
                        {[] {
                            auto result = make_result_ftf_x_incremental();
                            result->enabled = true;
                            return result;
                        }()});
        EXPECT_TRUE(records().empty());
    }

    restart();
    {
        // This cycle would be a valid reference, but it is destroyed at the closing brace. The
        // link does not own it, so the writer must find it gone instead of reading a dead object.
        const auto gone = reference_at(0, 0, 0);
        relative->reference_cycle = gone;
    }
    at(1).write_bare_feature_to_feature_call(*relative);
    EXPECT_TRUE(records().empty()) << "the previous cycle no longer lives";
}

TEST_F(RenishawStatusAndFeature, AnUnknownKindBeginsAndEndsTheBlocksWithoutWords)
{
    const auto previous = reference_at(0, 0, 0);
    const auto cycle = relative_at(5, 0, 0);
    cycle->reference_cycle = previous;
    // The result is switched on to show that its assignment is still written for an unknown kind,
    // with ERROR where the variable would stand.
    result_list results = {make_result_ftf_x_incremental()};
    results[0]->enabled = true;
    results[0]->value = variant(L"#900");
    at(-1).write_bare_feature_to_feature_call(*cycle);
    write_full_call(-1, 1, *cycle, with_value(make_parameter_f2f_dimension_tolerance(L"", L""), variant(0.1)),
                    nullptr, nullptr, results);
    // Each of the two calls leaves a sequence number and an end of block with nothing between
    // them: neither the X difference of 5 nor the H tolerance is written.
    EXPECT_EQ(records(), joined({{seq, eol, seq, eol},
                                 line({"#900", "=", "ERROR", "(FEATURE TO FEATURE ACTUAL: INCREMENTAL X)"})}));
}

}  // namespace renishaw_status_and_feature_test
