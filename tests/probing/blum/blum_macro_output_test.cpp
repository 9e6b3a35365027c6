/*
 * Checks the text that the Blum macro writer puts out for each controller kind, from single
 * argument words up to whole call lines and result assignments. A test makes an output for a kind
 * and macro version, calls one write method and compares the records left in the shared writer
 * with the expected sequence. Kinds 0 to 3 use G65 with plain letter words, kind 4 uses CALL with
 * P-prefixed words and an equals sign, and kind -1 writes no words or calls. Since records pile up
 * in the writer, it has to be restarted before each fresh comparison.
 */
#include "tests/probing/blum/blum_fixture.h"

#include "probing/milling_results.h"
#include "probing/extensions/blum/cycles/measure_point.h"

#include <gtest/gtest.h>

#include <functional>

namespace blum_test {
namespace {

using probing::third_party::blum::BlumMacroOutput;

// The marks that follow a W word for work offset 1. The first carries the datum number, 53 + 1 =
// 54, the second the offset number itself.
const std::string datum_54 = record(9500, "output_set_datum_updated", "54");
const std::string offset_1 = record(9504, "output_set_work_offset_updated", "1");

class BlumMacroOutputTest : public BlumFixture {
protected:
    // The records one call of `write` leaves for the kind.
    record_list written(int kind, const std::function<void(const BlumMacroOutput&)>& write, int version = 0)
    {
        // Drops the records of earlier calls, so that the returned list holds this one call even
        // inside a loop over kinds.
        restart();
        write(output(kind, version));
        return records();
    }
};

TEST_F(BlumMacroOutputTest, PositioningCallHeadAndModeByKind)
{
    // The mode is counted from 0 but written from 1, so 0 gives M1. on the G65 kinds and the
    // integer PM=1 on kind 4. Kind 0 differs from 1 to 3 only in its program number.
    const auto call = [](const BlumMacroOutput& o) { o.write_positioning_call(10.0, {}, 5.5, 0); };
    EXPECT_EQ(written(0, call), line({"G65", "P8703", "X10.", "Z5.5", "M1."}));
    for (int kind : {1, 2, 3})
        EXPECT_EQ(written(kind, call), line({"G65", "P9703", "X10.", "Z5.5", "M1."})) << kind;
    EXPECT_EQ(written(4, call), line({"CALL", "O9703", "PX=10.", "PZ=5.5", "PM=1"}));
    for (int kind : {-1, 5})
        EXPECT_TRUE(written(kind, call).empty()) << kind;

    // A null coordinate leaves its word out; the remaining words keep their order.
    EXPECT_EQ(written(1, [](const BlumMacroOutput& o) { o.write_positioning_call({}, {}, -2.25, 1); }),
              line({"G65", "P9703", "Z-2.25", "M2."}));
    EXPECT_EQ(written(4, [](const BlumMacroOutput& o) { o.write_positioning_call({}, 3.0, {}, 2); }),
              line({"CALL", "O9703", "PY=3.", "PM=3"}));
    // With all three coordinates null there is nowhere to move, so the whole call is dropped
    // although a mode was given.
    EXPECT_TRUE(written(1, [](const BlumMacroOutput& o) { o.write_positioning_call({}, {}, {}, 0); }).empty());
}

TEST_F(BlumMacroOutputTest, CornerCallLeavesOutNullAndZeroWordsAndMarksTheWorkOffset)
{
    // The last three arguments are the setpoints for I, J and K. Two are zero and 1e-10 counts as
    // zero, so none of them may show up in the lines below.
    const auto call = [](const BlumMacroOutput& o) {
        o.write_corner_call(10.0, 20.0, {}, 1, 0.1, 0.0, 1e-10, 0.0);
    };
    // Kind 4 writes the offset number itself in PW, so the datum mark is missing here and only the
    // work offset mark follows the word.
    EXPECT_EQ(written(4, call), joined({{seq}, {str("CALL"), str("O9700"), str("PA=1"), str("PX=10."), str("PY=20."),
                                                str("PW=1"), offset_1, str("PT=0.1"), str("PM=3"), eol}}));
    for (int kind : {0, 1, 2, 3})
        EXPECT_EQ(written(kind, call),
                  joined({{seq}, {str("G65"), str(kind == 0 ? "P8700" : "P9700"), str("A1."), str("X10."), str("Y20."),
                                  str("W54."), datum_54, offset_1, str("T0.1"), str("M3."), eol}}))
            << kind;
    EXPECT_TRUE(written(-1, call).empty());

    // The zero check looks at the value before formatting: 2e-9 passes it and is then rounded to
    // K0., whereas 1e-10 above gave no word. The null work offset drops W together with its marks.
    EXPECT_EQ(written(1, [](const BlumMacroOutput& o) { o.write_corner_call({}, {}, -3.0, {}, {}, 0.5, -0.5, 2e-9); }),
              line({"G65", "P9700", "A1.", "Z-3.", "I0.5", "J-0.5", "K0.", "M3."}));
}

TEST_F(BlumMacroOutputTest, WorkOffsetWordsAndMarks)
{
    // On the G65 kinds, offsets up to 6 become 53 + number, so 6 gives W59. From 7 on the word is
    // 6 - number, so 8 gives W-2. Offset 0 follows the first rule and gives W53.
    const struct {
        int number;
        const char* word;
        const char* datum;
    } rows[] = {{1, "W54.", "54"}, {6, "W59.", "59"}, {7, "W-1.", "-1"}, {8, "W-2.", "-2"}, {0, "W53.", "53"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        const auto word = [&](const BlumMacroOutput& o) { o.write_argument_w(row.number); };
        EXPECT_EQ(written(1, word), (record_list{str(row.word), record(9500, "output_set_datum_updated", row.datum),
                                             record(9504, "output_set_work_offset_updated",
                                                        std::to_string(row.number))}));
        // No conversion on kind 4: offset 7 stays PW=7, and without a datum number there is no
        // datum mark.
        EXPECT_EQ(written(4, word), (record_list{str("PW=" + std::to_string(row.number)),
                                             record(9504, "output_set_work_offset_updated",
                                                        std::to_string(row.number))}));
        EXPECT_TRUE(written(-1, word).empty());
    }
    EXPECT_TRUE(written(1, [](const BlumMacroOutput& o) { o.write_argument_w({}); }).empty());
}

TEST_F(BlumMacroOutputTest, WordFamilyPrefixesFormatsAndConditionsByKind)
{
    // Each row gives a write call, then the words for kinds 0 to 3, then those for kind 4; an
    // empty list means that the word is left out. The rows show the differing conditions: a mode
    // above 2 is dropped, I, J and K skip values near zero, while H writes a plain 0. A direction
    // that is zero or negative flips the sign of T, so -0.2 with -1 becomes 0.2, and a null
    // direction leaves the sign as it is. The angle A is written negated, so 90 gives A-90.
    const struct {
        const char* name;
        std::function<void(const BlumMacroOutput&)> write;
        record_list iso;
        record_list okuma;
    } rows[] = {
        {"a1", [](auto& o) { o.write_argument_a1(); }, {str("A1.")}, {str("PA=1")}},
        {"d full turn", [](auto& o) { o.write_argument_d_full_turn(); }, {str("D-360.")}, {str("PD=-360.")}},
        {"m0", [](auto& o) { o.write_argument_m(0); }, {str("M1.")}, {str("PM=1")}},
        {"m2", [](auto& o) { o.write_argument_m(2); }, {str("M3.")}, {str("PM=3")}},
        {"m3", [](auto& o) { o.write_argument_m(3); }, {}, {}},
        {"x", [](auto& o) { o.write_argument_x(1.23456); }, {str("X1.2346")}, {str("PX=1.2346")}},
        {"y null", [](auto& o) { o.write_argument_y({}); }, {}, {}},
        {"z", [](auto& o) { o.write_argument_z(-4.0); }, {str("Z-4.")}, {str("PZ=-4.")}},
        {"i", [](auto& o) { o.write_argument_i(-0.01); }, {str("I-0.01")}, {str("PI=-0.01")}},
        {"j small", [](auto& o) { o.write_argument_j(-1e-9); }, {}, {}},
        {"k", [](auto& o) { o.write_argument_k(2); }, {str("K2.")}, {str("PK=2.")}},
        {"t", [](auto& o) { o.write_argument_t(0.05); }, {str("T0.05")}, {str("PT=0.05")}},
        {"t signed positive", [](auto& o) { o.write_argument_t_signed(0.2, 1); }, {str("T0.2")}, {str("PT=0.2")}},
        {"t signed zero", [](auto& o) { o.write_argument_t_signed(0.2, 0); }, {str("T-0.2")}, {str("PT=-0.2")}},
        {"t signed negative", [](auto& o) { o.write_argument_t_signed(-0.2, -1); }, {str("T0.2")}, {str("PT=0.2")}},
        {"t signed null direction", [](auto& o) { o.write_argument_t_signed(-0.2, {}); }, {str("T-0.2")},
         {str("PT=-0.2")}},
        {"t signed null value", [](auto& o) { o.write_argument_t_signed({}, -1); }, {}, {}},
        {"r positive", [](auto& o) { o.write_argument_r(5.0, true); }, {str("R5.")}, {str("PR=5.")}},
        {"r negated", [](auto& o) { o.write_argument_r(5.0, false); }, {str("R-5.")}, {str("PR=-5.")}},
        {"s", [](auto& o) { o.write_argument_s(20.00004); }, {str("S20.")}, {str("PS=20.")}},
        {"e", [](auto& o) { o.write_argument_e(12); }, {str("E12.")}, {str("PE=12")}},
        {"huv", [](auto& o) { o.write_arguments_huv(0.0, 120.5, 240.0); },
         {str("H0."), str("U120.5"), str("V240.")}, {str("PH=0."), str("PU=120.5"), str("PV=240.")}},
        {"d", [](auto& o) { o.write_argument_d(7.5); }, {str("D7.5")}, {str("PD=7.5")}},
        {"a", [](auto& o) { o.write_argument_a(90.0); }, {str("A-90.")}, {str("PA=-90.")}},
        {"a negative", [](auto& o) { o.write_argument_a(-45.0); }, {str("A45.")}, {str("PA=45.")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (int kind : {0, 1, 2, 3})
            EXPECT_EQ(written(kind, row.write), row.iso) << kind;
        // Kind 4 writes the flag A, the mode and E as integers without a point, so E12. becomes
        // PE=12.
        EXPECT_EQ(written(4, row.write), row.okuma);
        EXPECT_TRUE(written(-1, row.write).empty());
    }
}

// The datum setpoints and the tolerance are written in the coordinate format, the distance R
// and the diameter D as reals, on every kind.
TEST_F(BlumMacroOutputTest, SetpointsAndToleranceTakeTheCoordinateFormat)
{
    const auto words = [](const BlumMacroOutput& o) {
        o.write_argument_i(1.23456);
        o.write_argument_j(1.23456);
        o.write_argument_k(1.23456);
        o.write_argument_t(1.23456);
        o.write_argument_t_signed(1.23456, 1);
        o.write_argument_r(1.23456, true);
        o.write_argument_d(1.23456);
    };
    for (int kind : {1, 4}) {
        restart();
        // One format gets a single decimal and the other three, so the digits tell which of them a
        // word took: 1.23456 comes out as 1.2 in the coordinate format and as 1.235 for R and D.
        writer().number_formats.parse(L"1.1", 2);
        writer().number_formats.parse(L"1.3", 4);
        words(output(kind));
        // Only the prefix and the equals sign differ between the two kinds, so one expected list
        // serves both.
        const std::string p = kind == 4 ? "P" : "", e = kind == 4 ? "=" : "";
        EXPECT_EQ(records(), (record_list{str(p + "I" + e + "1.2"), str(p + "J" + e + "1.2"), str(p + "K" + e + "1.2"),
                                          str(p + "T" + e + "1.2"), str(p + "T" + e + "1.2"),
                                          str(p + "R" + e + "1.235"), str(p + "D" + e + "1.235")}))
            << kind;
    }
}

TEST_F(BlumMacroOutputTest, WidthDiameterAndCircleSegmentCallLines)
{
    EXPECT_EQ(written(1,
                      [](const BlumMacroOutput& o) {
                          o.write_width_call(1, 20.0, false, 3.0, -5.0, {}, 0.1, -1, 2, 0.25);
                      }),
              line({"G65", "P9700", "A1.", "S20.", "X1.", "Z-5.", "R-3.", "T-0.1", "E2.", "I0.25", "M3."}));
    EXPECT_EQ(written(4,
                      [](const BlumMacroOutput& o) {
                          o.write_width_call(2, 20.0, true, 3.0, {}, {}, {}, {}, {}, 0.25);
                      }),
              line({"CALL", "O9700", "PA=1", "PS=20.", "PY=1", "PR=3.", "PJ=0.25", "PM=3"}));
    EXPECT_EQ(written(0,
                      [](const BlumMacroOutput& o) {
                          o.write_diameter_call(30.0, true, 2.0, -4.0, {}, 0.05, 1, {}, 0.5, -0.5);
                      }),
              line({"G65", "P8700", "A1.", "S30.", "Z-4.", "R2.", "T0.05", "I0.5", "J-0.5", "M3."}));
    // The three angles go out as H, U and V right after the size. The null height, offset,
    // tolerance and setpoints leave no gap or placeholder behind.
    EXPECT_EQ(written(2,
                      [](const BlumMacroOutput& o) {
                          o.write_circle_segment_call(30.0, 10.0, 130.0, 250.0, false, 2.0, {}, {}, {}, {}, 1, {}, {});
                      }),
              line({"G65", "P9700", "A1.", "S30.", "H10.", "U130.", "V250.", "R-2.", "E1.", "M3."}));
    EXPECT_TRUE(written(-1, [](const BlumMacroOutput& o) {
                    o.write_circle_segment_call(30.0, 10.0, 130.0, 250.0, false, 2.0, {}, {}, {}, {}, 1, {}, {});
                }).empty());
}

TEST_F(BlumMacroOutputTest, AngleCallsOffsetTheApproachPointsAgainstTheDirection)
{
    // Measuring along Y with the flag false, the approach lies 5 on the positive side of each
    // target: 20 + 5 = 25 and 22 + 5 = 27. Only the measuring axis is shifted; X keeps 10 and 40.
    const auto along_y = [](const BlumMacroOutput& o) {
        o.write_angle_calls(2, false, 5.0, 8.0, 30.0, {10.0, 20.0}, {40.0, 22.0}, 1);
    };
    // The order matters for the probe: position at the clearance height 30, go down to 8, measure,
    // cross over at that height, measure again, then retract. Only the second measurement carries
    // D-360. and the work offset with its marks.
    EXPECT_EQ(written(1, along_y),
              joined({line({"G65", "P9703", "X10.", "Y25.", "Z30.", "M1."}), line({"G65", "P9703", "Z8.", "M3."}),
                      line({"G65", "P9700", "A1.", "Y20.", "M3."}), line({"G65", "P9703", "X40.", "Y27.", "M3."}),
                      {seq, str("G65"), str("P9700"), str("A1."), str("Y22."), str("D-360."), str("W54."), datum_54,
                       offset_1, str("M3."), eol},
                      line({"G65", "P9703", "Z30.", "M2."})}));
    // Along X with the flag true the distance is subtracted, so 10 and 12 are approached from 5
    // and 7. Without a work offset the second measurement ends with PD and PM alone.
    EXPECT_EQ(written(4,
                      [](const BlumMacroOutput& o) {
                          o.write_angle_calls(1, true, 5.0, 8.0, 30.0, {10.0, 20.0}, {12.0, 60.0}, {});
                      }),
              joined({line({"CALL", "O9703", "PX=5.", "PY=20.", "PZ=30.", "PM=1"}),
                      line({"CALL", "O9703", "PZ=8.", "PM=3"}), line({"CALL", "O9700", "PA=1", "PX=10.", "PM=3"}),
                      line({"CALL", "O9703", "PX=7.", "PY=60.", "PM=3"}),
                      line({"CALL", "O9700", "PA=1", "PX=12.", "PD=-360.", "PM=3"}),
                      line({"CALL", "O9703", "PZ=30.", "PM=2"})}));
    EXPECT_TRUE(written(-1, along_y).empty());
}

TEST_F(BlumMacroOutputTest, ResultVariablesByKindAndMacroVersion)
{
    // Results are normally reached indirectly: variable 111 or 137 holds the start of a block and
    // the slot is added to it. Only kind 1 with version 2008 uses fixed variables, 100 + slot,
    // whatever the block, so slot 7 gives #107 for both. A nominal value is built as actual minus
    // deviation, such as slot 0 minus slot 3 for X.
    const struct {
        int kind;
        int version;
        std::wstring slot_111_0, slot_111_7, slot_137_7, slot_137_14, nominal_x, nominal_size;
    } rows[] = {
        {4, 0, L"VC[VC111+0]", L"VC[VC111+7]", L"VC[VC137+7]", L"VC[VC137+14]", L"[VC[VC111+0]-VC[VC111+3]]",
         L"[VC[VC111+6]-VC[VC111+7]]"},
        {4, 2008, L"VC[VC111+0]", L"VC[VC111+7]", L"VC[VC137+7]", L"VC[VC137+14]", L"[VC[VC111+0]-VC[VC111+3]]",
         L"[VC[VC111+6]-VC[VC111+7]]"},
        {1, 2008, L"#100", L"#107", L"#107", L"#114", L"[#100-#103]", L"[#106-#107]"},
        {1, 0, L"#[#111+0]", L"#[#111+7]", L"#[#137+7]", L"#[#137+14]", L"[#[#111+0]-#[#111+3]]",
         L"[#[#111+6]-#[#111+7]]"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.kind) + "/" + std::to_string(row.version));
        const BlumMacroOutput o = output(row.kind, row.version);
        EXPECT_EQ(o.result_variable(111, 0), row.slot_111_0);
        EXPECT_EQ(o.result_variable(111, 7), row.slot_111_7);
        EXPECT_EQ(o.result_variable(137, 7), row.slot_137_7);
        EXPECT_EQ(o.result_variable(137, 14), row.slot_137_14);
        EXPECT_EQ(o.nominal_x_expression(), row.nominal_x);
        EXPECT_EQ(o.nominal_size_expression(), row.nominal_size);
    }
    // Version 2008 changes nothing for these kinds, and even the unknown kind -1 gets the indirect
    // form.
    for (int kind : {0, 2, 3, -1}) {
        const BlumMacroOutput o = output(kind, 2008);
        EXPECT_EQ(o.result_variable(111, 3), L"#[#111+3]") << kind;
        EXPECT_EQ(o.nominal_y_expression(), L"[#[#111+1]-#[#111+4]]") << kind;
        EXPECT_EQ(o.nominal_z_expression(), L"[#[#111+2]-#[#111+5]]") << kind;
    }
}

// Each result of the table with its number, switched on when asked and given #5nn.
std::vector<std::shared_ptr<probing::measurement_result>> results_numbered(std::initializer_list<int> numbers,
                                                                           bool enabled)
{
    std::vector<std::shared_ptr<probing::measurement_result>> results;
    for (int n : numbers) {
        auto result = probing::make_measurement_result(n, L"r" + std::to_wstring(n), L"Label " + std::to_wstring(n),
                                                       true);
        result->enabled = enabled;
        result->value = L"#" + std::to_wstring(500 + n);
        // A marker, so that a number the writer doesn't map can be told from one that it gave an
        // expression.
        result->set_output(L"before");
        results.push_back(result);
    }
    return results;
}

std::vector<std::wstring> outputs_of(const std::vector<std::shared_ptr<probing::measurement_result>>& results)
{
    std::vector<std::wstring> out;
    for (const auto& result : results)
        out.push_back(result->output);
    return out;
}

TEST_F(BlumMacroOutputTest, ResultAssignmentsMapEveryNumberAndWriteTheSelectedOnes)
{
    // The numbers run in threes of nominal, actual and deviation. The first three follow the
    // measured axis, here 2 and therefore Y; then come X, Y, Z and three groups that share the
    // size slots 6 and 7. From 21 on, and for -1, the marker must survive.
    const auto results = results_numbered({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                           21, 22, 23, 24, 40, -1},
                                          false);
    output(1).write_result_assignments(results, 2);
    EXPECT_EQ(outputs_of(results),
              (std::vector<std::wstring>{
                  L"[#[#111+1]-#[#111+4]]", L"#[#111+1]", L"#[#111+4]", L"[#[#111+0]-#[#111+3]]", L"#[#111+0]",
                  L"#[#111+3]", L"[#[#111+1]-#[#111+4]]", L"#[#111+1]", L"#[#111+4]", L"[#[#111+2]-#[#111+5]]",
                  L"#[#111+2]", L"#[#111+5]", L"[#[#111+6]-#[#111+7]]", L"#[#111+6]", L"#[#111+7]",
                  L"[#[#111+6]-#[#111+7]]", L"#[#111+6]", L"#[#111+7]", L"[#[#111+6]-#[#111+7]]", L"#[#111+6]",
                  L"#[#111+7]", L"before", L"before", L"before", L"before", L"before", L"before"}));
    // Results that are switched off still get their expression, but no line is written for them.
    EXPECT_TRUE(records().empty());

    const auto by_axis = results_numbered({0, 1, 2}, false);
    // Axis 3 moves the first three numbers to the Z slots, 2 for the actual value and 5 for the
    // deviation.
    output(4).write_result_assignments(by_axis, 3);
    EXPECT_EQ(outputs_of(by_axis),
              (std::vector<std::wstring>{L"[VC[VC111+2]-VC[VC111+5]]", L"VC[VC111+2]", L"VC[VC111+5]"}));
    // Without a valid axis from 1 to 3 there is no slot to choose, so the results that depend on
    // the axis keep their output.
    for (const variant& axis : {variant(), variant(0), variant(4)}) {
        const auto kept = results_numbered({0, 1, 2}, false);
        output(1).write_result_assignments(kept, axis);
        EXPECT_EQ(outputs_of(kept), (std::vector<std::wstring>{L"before", L"before", L"before"}));
    }

    // Selected: a line each for 4 and 22 (keeping its output), none for 40.
    const auto selected = results_numbered({4, 22, 40}, true);
    selected[0]->label = L"Actual: Center X-Axis";
    output(1).write_result_assignments(selected, 1);
    // The result's own variable stands on the left, its output on the right, and the label follows
    // as an upper-case comment.
    EXPECT_EQ(records(), joined({line({"#504", "=", "#[#111+0]", "(ACTUAL: CENTER X-AXIS)"}),
                                 line({"#522", "=", "before", "(LABEL 22)"})}));
}

TEST_F(BlumMacroOutputTest, AssignmentLabelsAreTranslatedInTheOutputLanguageAndRaisedAToZ)
{
    // The lookup uses the label as it stands, and raising comes after translation. Only a to z are
    // raised, so the umlaut stays lower case and goes out as the single byte E4.
    writer().translator.custom_table[L"Actual: Center X-Axis"] = L"Ist: Mitte X-Achse ä";
    const auto results = results_numbered({4}, true);
    results[0]->label = L"Actual: Center X-Axis";
    output(1, 2008).write_result_assignments(results, {});
    EXPECT_EQ(records(), line({"#504", "=", "#100", "(IST: MITTE X-ACHSE \xe4)"}));
}

TEST_F(BlumMacroOutputTest, FeatureToFeatureAssignmentsUseBlock137)
{
    // Numbers 24 to 29 take slots 9 to 14 in order, but 30 and 31 run backwards to slots 8 and 7.
    // Numbers outside 24 to 31 are left untouched.
    const auto results = results_numbered({24, 25, 26, 27, 28, 29, 30, 31, 5, 32}, false);
    results[3]->enabled = true;
    output(1).write_feature_to_feature_assignments(results);
    EXPECT_EQ(outputs_of(results),
              (std::vector<std::wstring>{L"#[#137+9]", L"#[#137+10]", L"#[#137+11]", L"#[#137+12]", L"#[#137+13]",
                                         L"#[#137+14]", L"#[#137+8]", L"#[#137+7]", L"before", L"before"}));
    EXPECT_EQ(records(), line({"#527", "=", "#[#137+12]", "(LABEL 27)"}));

    // Both writers can run over one list, since each skips the numbers of the other: 27 is set by
    // the first as 100 + 12, and 5 by the second as 100 + 3.
    const auto version_2008 = results_numbered({27, 5}, false);
    output(1, 2008).write_feature_to_feature_assignments(version_2008);
    output(1, 2008).write_result_assignments(version_2008, {});
    EXPECT_EQ(outputs_of(version_2008), (std::vector<std::wstring>{L"#112", L"#103"}));
}

// Point cycles of a fanuc controller for the feature-to-feature word.
class BlumPointCallTest : public BlumMacroOutputTest {
protected:
    std::shared_ptr<probing::third_party::blum::cycles::measure_point> point(double x, double y, double z, int mode)
    {
        // The check below is an EXPECT because an ASSERT can't be used in a function that returns
        // a value.
        auto cycle = std::make_shared<probing::third_party::blum::cycles::measure_point>(CycleCategory::datum());
        EXPECT_TRUE(cycle->initialise(controller, package, 0));
        cycle->x->set_value(x);
        cycle->y->set_value(y);
        cycle->measuring_height->set_value(z);
        cycle->feature_to_feature_mode->set_value(mode);
        return cycle;
    }

    // Holds everything but the cycle and the mode constant, so a difference between two calls
    // comes from the feature-to-feature word. The mode is passed separately and is not taken from
    // the cycle's parameter here.
    record_list call(probing::probe_cycle& cycle, const variant& mode)
    {
        restart();
        output(1).write_point_call(cycle, 1, 10.0, {}, {}, {}, {}, mode);
        return records();
    }

    std::shared_ptr<probing::cnc_definition::fanuc> controller = std::make_shared<probing::cnc_definition::fanuc>();
    std::shared_ptr<probing::third_party::blum::extension> package =
        std::make_shared<probing::third_party::blum::extension>();
};

TEST_F(BlumPointCallTest, WordsByAxisAndTheDistanceAndAngleWords)
{
    // The reference sits at the origin with mode 0, so a cycle's coordinates are also its offsets
    // from the reference.
    const auto reference = point(0.0, 0.0, 0.0, 0);
    // Mode 7 asks for the distance and mode 6 for the angle. The point 3, 4 gives the root of 9 +
    // 16, hence D5., and 0, 5 gives 90 degrees, which the A word writes negated. Where the points
    // coincide there is neither a distance nor a direction, so the word is left out.
    const struct {
        double x, y;
        int mode;
        std::vector<std::string> word;
    } rows[] = {
        {3.0, 4.0, 7, {"D5."}},
        {0.0, 0.0, 7, {}},              // on the reference point
        {0.0, 5.0, 6, {"A-90."}},       // straight above in Y
        {5.0, 0.0, 6, {"A-360."}},      // 0 becomes 360
        {-5.0, -5.0, 6, {"A-315."}},    // the reference above in Y: plus 180
        {0.0, 0.0, 6, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.word.empty() ? "none" : row.word[0]);
        const auto cycle = point(row.x, row.y, 0.0, row.mode);
        cycle->reference_cycle = reference;
        record_list expected = {seq, str("G65"), str("P9700"), str("A1."), str("X10.")};
        for (const std::string& word : row.word)
            expected.push_back(str(word));
        // The feature-to-feature word stands directly before the closing mode word, as the other
        // optional words are null here.
        expected.insert(expected.end(), {str("M3."), eol});
        EXPECT_EQ(call(*cycle, row.mode), expected);
    }

    // A missing condition drops just the extra word; the measuring call itself is still written in
    // full.
    const auto cycle = point(3.0, 4.0, 0.0, 7);
    EXPECT_EQ(call(*cycle, 7), line({"G65", "P9700", "A1.", "X10.", "M3."}));  // no reference
    cycle->reference_cycle = point(0.0, 0.0, 0.0, 6);                           // chained: no word
    EXPECT_EQ(call(*cycle, 7), line({"G65", "P9700", "A1.", "X10.", "M3."}));
    cycle->reference_cycle = reference;
    EXPECT_EQ(call(*cycle, {}), line({"G65", "P9700", "A1.", "X10.", "M3."}));  // no mode
    EXPECT_EQ(call(*cycle, 7.0), line({"G65", "P9700", "A1.", "X10.", "M3."}));  // not an integer

    // The writer is restarted once, so the three calls below collect in one list. The axis picks
    // the position letter and the setpoint letter together: 2 gives Y and J, 3 gives PZ and PK.
    // Axis 4 has neither, which leaves only A1. and M3. in the call. Work offset 2 becomes 53 + 2
    // = 55 on kind 1 but stays 2 on kind 4.
    restart();
    output(1).write_point_call(*cycle, 2, 10.0, 2, 0.1, 3, -1.5, {});
    output(4).write_point_call(*cycle, 3, 10.0, 2, 0.1, 3, -1.5, {});
    output(1).write_point_call(*cycle, 4, 10.0, {}, {}, {}, -1.5, {});
    EXPECT_EQ(records(),
              joined({{seq, str("G65"), str("P9700"), str("A1."), str("Y10."), str("T0.1"), str("E3."), str("W55."),
                       record(9500, "output_set_datum_updated", "55"), record(9504, "output_set_work_offset_updated", "2"),
                       str("J-1.5"), str("M3."), eol},
                      {seq, str("CALL"), str("O9700"), str("PA=1"), str("PZ=10."), str("PT=0.1"), str("PE=3"),
                       str("PW=2"), record(9504, "output_set_work_offset_updated", "2"), str("PK=-1.5"), str("PM=3"),
                       eol},
                      line({"G65", "P9700", "A1.", "M3."})}));
}

}  // namespace
}  // namespace blum_test
