/*
 * Checks how the lathe macros' result slots become variable names and how measured values are
 * assigned to the variables a user picked. The first two tests cover the naming: a slot number
 * from 135 to 149 is turned into text by control family, dialect and mill-turn mode, and named
 * members read fixed slots. The others cover the assignments, which set the output text of the
 * results they know and write a program line only for the selected ones. A separate table serves
 * the feature-to-feature results.
 */
#include "renishaw_lathe_fixture.h"

#include "probing/lathe/results.h"
#include "probing/measurement_result.h"
#include "probing/extensions/renishaw_lathe/results.h"

#include <gtest/gtest.h>

namespace renishaw_lathe_results_test {

using namespace renishaw_lathe_test;
using record_list = std::vector<std::string>;
namespace rl = probing::third_party::renishaw_lathe;
using result_ptr = std::shared_ptr<probing::measurement_result>;

// Adds a shorthand for marking a result as selected, the state that decides whether an assignment
// line is written.
class RenishawLatheResults : public RenishawLatheFixture {
protected:
    // Changes the result it is given and returns the same pointer, so it can wrap a factory call.
    // The variable passed in becomes the left side of the assignment, as #500 does in the lines
    // expected below.
    static result_ptr selected(result_ptr result, const wchar_t* variable)
    {
        result->enabled = true;
        result->value = variable;
        return result;
    }
};

TEST_F(RenishawLatheResults, SlotTextsByFamilyDialectAndMode)
{
    // Family 4 adds 10050 to the slot in dialect 0 (135 gives #10185) and 50 in the other rows.
    // Family 6 takes off 60 in dialects 1 and 2 (VS75, V75) but nothing in 3 and 4. Mill-turn mode
    // matters there for dialect 255, where VS becomes V, while dialect 3 keeps VS in both modes.
    // Family 7 indexes its array with the slot less 100. Families -1 and 1 give the text ERROR
    // instead of a number.
    const struct {
        int family;
        int dialect;
        bool mill_turn;
        const wchar_t* slot_135;
        const wchar_t* slot_149;
    } rows[] = {
        {0, 255, false, L"#135", L"#149"},       {3, 0, false, L"#135", L"#149"},
        {5, 3, true, L"#135", L"#149"},          {4, 0, false, L"#10185", L"#10199"},
        {4, 1, false, L"#185", L"#199"},         {4, 255, true, L"#185", L"#199"},
        {6, 1, false, L"VS75", L"VS89"},         {6, 2, false, L"V75", L"V89"},
        {6, 3, false, L"VS135", L"VS149"},       {6, 4, false, L"V135", L"V149"},
        {6, 0, false, L"VS75", L"VS89"},         {6, 255, false, L"VS75", L"VS89"},
        {6, 255, true, L"V75", L"V89"},          {6, 3, true, L"VS135", L"VS149"},
        {7, 0, false, L"_RENC[35]", L"_RENC[49]"}, {-1, 0, false, L"ERROR", L"ERROR"},
        {1, 255, false, L"ERROR", L"ERROR"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.family) + " " + std::to_string(row.dialect) + " " +
                     std::to_string(row.mill_turn));
        // The mode is set before the output object is made, so the object sees the row's mode and
        // not the one left by the row before.
        set_mill_turn(row.mill_turn);
        const LatheMacroOutput out = output(row.family, row.dialect);
        EXPECT_EQ(out.slot_variable(135), row.slot_135);
        EXPECT_EQ(out.slot_variable(149), row.slot_149);
    }
}

TEST_F(RenishawLatheResults, VariableMembersReadTheirSlots)
{
    // The flag swaps the slots of X and Z: with true X reads 135 and Z 137, with false it is the
    // other way round. Y, size and angle take no flag.
    const LatheMacroOutput fanuc = output(0);
    EXPECT_EQ(fanuc.x_actual_variable(true), L"#135");
    EXPECT_EQ(fanuc.x_actual_variable(false), L"#137");
    // A deviation lies five slots after its actual value, 135 and 140 for example. No slot holds
    // the nominal value, so it is posted as an expression, actual minus deviation.
    EXPECT_EQ(fanuc.x_deviation_variable(true), L"#140");
    EXPECT_EQ(fanuc.x_deviation_variable(false), L"#142");
    EXPECT_EQ(fanuc.x_setpoint_expression(true), L"[#135-#140]");
    EXPECT_EQ(fanuc.x_setpoint_expression(false), L"[#137-#142]");
    EXPECT_EQ(fanuc.z_actual_variable(true), L"#137");
    EXPECT_EQ(fanuc.z_actual_variable(false), L"#135");
    EXPECT_EQ(fanuc.z_deviation_variable(true), L"#142");
    EXPECT_EQ(fanuc.z_setpoint_expression(false), L"[#135-#140]");
    EXPECT_EQ(fanuc.y_actual_variable(), L"#136");
    EXPECT_EQ(fanuc.y_deviation_variable(), L"#141");
    EXPECT_EQ(fanuc.y_setpoint_expression(), L"[#136-#141]");
    EXPECT_EQ(fanuc.size_actual_variable(), L"#138");
    EXPECT_EQ(fanuc.size_deviation_variable(), L"#143");
    EXPECT_EQ(fanuc.size_setpoint_expression(), L"[#138-#143]");
    EXPECT_EQ(fanuc.angle_actual_variable(), L"#139");
    EXPECT_EQ(fanuc.angle_deviation_variable(), L"#144");
    EXPECT_EQ(fanuc.angle_setpoint_expression(), L"[#139-#144]");
    EXPECT_EQ(fanuc.size_variable(), L"#138");
    EXPECT_EQ(fanuc.size_error_variable(), L"#143");
    EXPECT_EQ(fanuc.height_error_variable(), L"#143");
    EXPECT_EQ(fanuc.angle_error_variable(), L"#144");
    EXPECT_EQ(fanuc.position_error_variable(), L"#145");
    EXPECT_EQ(fanuc.metal_condition_variable(), L"#146");
    EXPECT_EQ(fanuc.direction_indicator_variable(), L"#147");
    EXPECT_EQ(fanuc.out_of_tolerance_variable(), L"#148");
    EXPECT_EQ(fanuc.probe_error_variable(), L"#149");

    // The members go through the same slot naming as above: 143 + 10050 = 10193 in dialect 0 and
    // 143 + 50 = 193 in dialect 2.
    EXPECT_EQ(output(4, 0).size_error_variable(), L"#10193");
    EXPECT_EQ(output(4, 2).size_error_variable(), L"#193");
    EXPECT_EQ(output(4, 0).direction_indicator_variable(), L"#10197");
    EXPECT_EQ(output(4, 3).direction_indicator_variable(), L"#197");
    EXPECT_EQ(output(6).size_error_variable(), L"VS83");
    // From here the mode applies to the outputs made below; for family 6 the prefix changes from
    // VS to V while the number 143 - 60 = 83 stays.
    set_mill_turn(true);
    EXPECT_EQ(output(6).size_error_variable(), L"V83");
    EXPECT_EQ(output(7).position_error_variable(), L"_RENC[45]");
    EXPECT_EQ(output(-1).size_setpoint_expression(), L"[ERROR-ERROR]");
}

TEST_F(RenishawLatheResults, AssignmentsSetEveryKnownResultAndWriteTheSelectedOnes)
{
    namespace lathe = probing::lathe;
    // The five results cover different cases: a plain selected one, one that is not selected, one
    // from the lathe extension, one that depends on the axis, and a feature-to-feature result that
    // this table doesn't know.
    const auto center_x = selected(lathe::make_result_center_x_actual(), L"#500");
    const auto width_nominal = lathe::make_result_width_setpoint();  // not selected
    const auto height_error = selected(rl::make_result_height_probe_error(), L"#501");
    const auto coordinate = selected(lathe::make_result_coordinate_actual(), L"#502");
    const auto feature = selected(lathe::make_result_ftf_x_incremental(), L"#503");
    const LatheMacroOutput::results results = {center_x, width_nominal, height_error, coordinate, feature};

    restart();
    // Axis 2 makes the measured coordinate read the Y slot, 136. Three lines are expected from
    // five results, in the order of the list.
    output(0).write_result_assignments(true, results, 2);
    EXPECT_EQ(records(), joined({line({"#500", "=", "#135", "(ACTUAL: CENTER X-AXIS)"}),
                                 line({"#501", "=", "#149", "(HEIGHT: PROBE ERROR FLAG)"}),
                                 line({"#502", "=", "#136", "(ACTUAL: MEASURED COORDINATE)"})}));
    // Not being selected only suppresses the line; the output text is set all the same. The
    // feature-to-feature result is selected but unknown here, so it keeps an empty text and gets
    // no line.
    EXPECT_EQ(width_nominal->output, L"[#138-#143]");
    EXPECT_EQ(feature->output, L"");

    restart();
    // With the flag false, X moves to slot 137 and axis 3 reads Z from 135, the same swap as in
    // the variable members.
    output(0).write_result_assignments(false, results, 3);
    EXPECT_EQ(center_x->output, L"#137");
    EXPECT_EQ(coordinate->output, L"#135");

    // Without a usable axis the coordinate keeps its variable and is still written.
    for (const variant& axis : {variant(), variant(4), variant(0)}) {
        restart();
        // A marker text is put in first, so the test can tell that the old value was kept and not
        // replaced by an empty one. An empty axis, 4 and 0 all count as unusable.
        coordinate->output = L"#999";
        output(0).write_result_assignments(true, {coordinate}, axis);
        EXPECT_EQ(records(), line({"#502", "=", "#999", "(ACTUAL: MEASURED COORDINATE)"}));
    }
    // A new result has no earlier text to keep, so the line is still written, with nothing on its
    // right side.
    const auto fresh = selected(lathe::make_result_coordinate_setpoint(), L"#504");
    restart();
    output(0).write_result_assignments(true, {fresh}, variant());
    EXPECT_EQ(records(), line({"#504", "=", "", "(NOMINAL: MEASURED COORDINATE)"}));

    restart();
    // An unknown family doesn't stop the writing: ERROR goes into the line as the value.
    output(-1).write_result_assignments(true, {center_x}, variant());
    EXPECT_EQ(records(), line({"#500", "=", "ERROR", "(ACTUAL: CENTER X-AXIS)"}));
}

TEST_F(RenishawLatheResults, AssignmentTablesCoverTheirNumbers)
{
    namespace lathe = probing::lathe;
    // Pairs each result with the text expected for axis 1 and the flag true. Results for diameter,
    // width and height share the size slots 138 and 143, and their position, metal and tolerance
    // results share 145, 146 and 148.
    const std::pair<result_ptr, const wchar_t*> rows[] = {
        {lathe::make_result_coordinate_setpoint(), L"[#135-#140]"},
        {lathe::make_result_coordinate_deviation(), L"#140"},
        {lathe::make_result_center_x_setpoint(), L"[#135-#140]"},
        {lathe::make_result_center_x_deviation(), L"#140"},
        {lathe::make_result_center_y_setpoint(), L"[#136-#141]"},
        {lathe::make_result_center_y_actual(), L"#136"},
        {lathe::make_result_center_y_deviation(), L"#141"},
        {lathe::make_result_diameter_setpoint(), L"[#138-#143]"},
        {lathe::make_result_diameter_actual(), L"#138"},
        {lathe::make_result_diameter_deviation(), L"#143"},
        {lathe::make_result_width_actual(), L"#138"},
        {lathe::make_result_width_deviation(), L"#143"},
        {rl::make_result_height_setpoint(), L"[#138-#143]"},
        {rl::make_result_height_actual(), L"#138"},
        {rl::make_result_height_deviation(), L"#143"},
        {rl::make_result_angle_deviation(), L"#144"},
        {lathe::make_result_size_error(), L"#143"},
        {lathe::make_result_position_error(), L"#145"},
        {rl::make_result_width_position_error(), L"#145"},
        {rl::make_result_height_position_error(), L"#145"},
        {lathe::make_result_size(), L"#138"},
        {lathe::make_result_metal_condition(), L"#146"},
        {rl::make_result_width_metal_condition(), L"#146"},
        {rl::make_result_height_metal_condition(), L"#146"},
        {lathe::make_result_direction_indicator(), L"#147"},
        {lathe::make_result_out_of_tolerance(), L"#148"},
        {rl::make_result_width_out_of_tolerance(), L"#148"},
        {rl::make_result_height_out_of_tolerance(), L"#148"},
        {lathe::make_result_probe_error(), L"#149"},
        {rl::make_result_width_probe_error(), L"#149"},
    };
    LatheMacroOutput::results results;
    for (const auto& row : rows)
        results.push_back(row.first);
    restart();
    // All results go through one call, so an entry that disturbed another would show up too. The
    // key is printed on failure because the rows are otherwise hard to tell apart.
    output(0).write_result_assignments(true, results, 1);
    for (const auto& [result, variable] : rows)
        EXPECT_EQ(result->output, variable) << result->key;
    EXPECT_EQ(records(), record_list{});  // none selected

    // The numbers 28 to 33 and 32 of the catalogue's own angle and height results.
    const auto number = [](int id) {
        // Builds a result from its number alone, so the lookup is shown to depend on the number
        // and not on the key.
        auto result = probing::make_measurement_result(id, L"r" + std::to_wstring(id), L"", true);
        return result;
    };
    // 28, 29 and 30 are the nominal, actual and deviation of the angle. 31 and 9 have no entry in
    // this table, so their output stays empty.
    const std::pair<int, const wchar_t*> by_number[] = {
        {28, L"[#139-#144]"}, {29, L"#139"}, {30, L"#144"}, {32, L"#143"}, {33, L"#144"}, {31, L""}, {9, L""}};
    for (const auto& [id, variable] : by_number) {
        const auto result = number(id);
        output(0).write_result_assignments(true, {result}, 1);
        EXPECT_EQ(result->output, variable) << id;
    }
}

TEST_F(RenishawLatheResults, FeatureToFeatureAssignmentsReadTheirOwnTable)
{
    // Up to number 60 the slot is the number plus 86, so 49 reads 135 and 60 reads 146. Slot 147
    // is left out, which moves 61 to 148 and 62 to 149. The numbers 4 and 63 lie outside the table
    // and leave the output empty.
    const std::pair<int, const wchar_t*> rows[] = {
        {49, L"#135"}, {50, L"#136"}, {51, L"#137"}, {52, L"#138"}, {53, L"#139"}, {54, L"#140"}, {55, L"#141"},
        {56, L"#142"}, {57, L"#143"}, {58, L"#144"}, {59, L"#145"}, {60, L"#146"}, {61, L"#148"}, {62, L"#149"},
        {4, L""},      {63, L""}};
    for (const auto& [id, variable] : rows) {
        const auto result = probing::make_measurement_result(id, L"ftf", L"Feature-to-feature", true);
        output(0).write_feature_to_feature_result_assignments(true, {result});
        EXPECT_EQ(result->output, variable) << id;
    }
    // The flag swaps the slots here as well: with false the incremental X reads 137. Being
    // selected, the result also gets its line, which the ordinary assignments did not write for
    // it.
    const auto x = selected(probing::lathe::make_result_ftf_x_incremental(), L"#600");
    restart();
    output(0).write_feature_to_feature_result_assignments(false, {x});
    EXPECT_EQ(records(), line({"#600", "=", "#137", "(FEATURE TO FEATURE ACTUAL: INCREMENTAL X)"}));
}

}  // namespace renishaw_lathe_results_test
