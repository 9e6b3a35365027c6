/*
 * Checks how measurement results turn into macro assignments that read the probe cycle's output
 * variables. A result carries an id, a label, an enabled flag, a target value and an output text.
 * A writer chosen by machine kind and dialect fills in the output from the id and, if the result
 * is enabled, writes a line of the form target = output (LABEL). The tests first pin the defaults
 * of the makers, then the variable texts per writer, then the binding by id, and last the written
 * lines. Written records add up in the fixture, so a test that checks a second round calls
 * restart() first.
 */
#include "renishaw_writer_fixture.h"

#include "probing/milling_results.h"
#include "probing/extensions/renishaw/result_makers.h"

#include <functional>

namespace renishaw_results_test {

using namespace renishaw_test;
using namespace probing::third_party::renishaw;
using probing::measurement_result;

// Ids, keys and labels are spelled out as literals, so a change in a maker shows up here. The ids
// have gaps: 70 and 73, for instance, have no row. A new maker needs a row of its own, as nothing
// here finds makers by itself.
const struct {
    result_ptr (*make)();
    int id;
    const wchar_t* key;
    const wchar_t* label;
} makers[] = {
    {make_result_angle_setpoint, 28, L"angle_setpoint", L"Nominal: Angle"},
    {make_result_angle_deviation, 30, L"angle_deviation", L"Deviation: Angle"},
    {make_result_height_error, 39, L"height_error", L"Height error"},
    {make_result_angle_error, 40, L"angle_error", L"Angle error"},
    {make_result_size_error, 41, L"size_error", L"Size error"},
    {make_result_position_error, 42, L"position_error", L"True pos. error"},
    {make_result_size, 43, L"size", L"Size"},
    {make_result_metal_condition, 44, L"metal_condition", L"Metal condition"},
    {make_result_direction_indicator, 45, L"direction_indicator", L"Direction indicator"},
    {make_result_out_of_tolerance, 46, L"out_of_tolerance", L"Out of tolerance flag"},
    {make_result_probe_error, 47, L"probe_error", L"Probe error flag"},
    {make_result_ftf_x_incremental, 56, L"ftf_x_incremental", L"Feature-to-feature Actual: Incremental X"},
    {make_result_ftf_y_incremental, 57, L"ftf_y_incremental", L"Feature-to-feature Actual: Incremental Y"},
    {make_result_ftf_z_incremental, 58, L"ftf_z_incremental", L"Feature-to-feature Actual: Incremental Z"},
    {make_result_ftf_min_distance, 59, L"ftf_min_distance", L"Feature-to-feature Actual: Min distance"},
    {make_result_ftf_ftf_angle, 60, L"ftf_ftf_angle", L"Feature-to-feature Actual: Angle"},
    {make_result_ftf_x_error, 61, L"ftf_x_error", L"Feature-to-feature Deviation: X"},
    {make_result_ftf_y_error, 62, L"ftf_y_error", L"Feature-to-feature Deviation: Y"},
    {make_result_ftf_z_error, 63, L"ftf_z_error", L"Feature-to-feature Deviation: Z"},
    {make_result_ftf_min_distance_error, 64, L"ftf_min_distance_error", L"Feature-to-feature Deviation: Min distance"},
    {make_result_ftf_angle_error, 65, L"ftf_angle_error", L"Feature-to-feature Deviation: Angle"},
    {make_result_ftf_position_error, 66, L"ftf_position_error", L"Feature-to-feature: True pos. error"},
    {make_result_ftf_metal_condition, 67, L"ftf_metal_condition", L"Feature-to-feature: Metal condition"},
    {make_result_ftf_out_of_tolerance, 68, L"ftf_out_of_tolerance", L"Feature-to-feature: Out of tolerance flag"},
    {make_result_ftf_probe_error, 69, L"ftf_probe_error", L"Feature-to-feature: Probe error flag"},
    {make_result_calibration_x_actual, 71, L"calibration_x_actual", L"Actual: Radius X-Axis"},
    {make_result_calibration_x_deviation, 72, L"calibration_x_deviation", L"Deviation: Stylus offset X-Axis"},
    {make_result_calibration_y_actual, 74, L"calibration_y_actual", L"Actual: Radius Y-Axis"},
    {make_result_calibration_y_deviation, 75, L"calibration_y_deviation", L"Deviation: Stylus offset Y-Axis"},
    {make_result_x_setpoint, 76, L"x_setpoint", L"Nominal: X-Axis"},
    {make_result_x_actual, 77, L"x_actual", L"Actual: X-Axis"},
    {make_result_x_deviation, 78, L"x_deviation", L"Deviation: X-Axis"},
    {make_result_y_setpoint, 79, L"y_setpoint", L"Nominal: Y-Axis"},
    {make_result_y_actual, 80, L"y_actual", L"Actual: Y-Axis"},
    {make_result_y_deviation, 81, L"y_deviation", L"Deviation: Y-Axis"},
};

TEST(RenishawResultMakers, IdsKeysAndLabels)
{
    for (const auto& row : makers) {
        // Adds the key to a failure message, since the loop body is the same for each row.
        SCOPED_TRACE(row.key);
        const result_ptr first = row.make();
        const result_ptr second = row.make();
        // Each call must build a fresh object. Results are changed in place through their pointer,
        // so a shared one would carry the enabled flag and output of one list into another.
        EXPECT_NE(first, second);
        EXPECT_EQ(first->result_id, row.id);
        EXPECT_EQ(first->key, row.key);
        EXPECT_EQ(first->label, row.label);
        EXPECT_TRUE(first->optional);
        EXPECT_FALSE(first->enabled);
        // -1 is the target a new result starts with. It is not a marker for "do not write": once
        // such a result is enabled, the -1 appears on the left of the assignment.
        EXPECT_EQ(first->value, variant(-1));
        EXPECT_EQ(first->output, L"");
    }
}

// The texts of one getter in the five columns and for an unknown kind.
struct variable_row {
    const char* name;
    // Built from a pointer to a member function and called with a const writer, so a getter listed
    // in the rows must be const and take no arguments.
    std::function<std::wstring(const macro_call_writer&)> get;
    // Must hold six texts in the same order as columns(), because the loop that checks them
    // indexes this vector by the writer's position.
    std::vector<std::wstring> texts;  // Fanuc-style, haas NGC, other haas, okuma, milltronics, unknown
};

// Supplies the six writers that the table tests run through and a short way to switch a result on.
class RenishawResults : public RenishawWriterFixture {
protected:
    // The writers of the six columns.
    std::vector<macro_call_writer> columns()
    {
        // The arguments are machine kind and dialect. The order is tied to the expected texts in
        // both table tests, so moving or adding a writer means changing those lists too.
        return {at(1, -1), at(5, 0), at(5, 1), at(7, -1), at(2, -1), at(-1, -1)};
    }

    // Changes the object behind the pointer and hands the same pointer back, so it works inside an
    // initializer list and also as a plain statement with the return value dropped. The value is
    // the left side of the written assignment, which is why most expected lines begin with #500.
    static result_ptr enabled(result_ptr result, const variant& value = variant(L"#500"))
    {
        result->enabled = true;
        result->value = value;
        return result;
    }
};

TEST_F(RenishawResults, VariablesByKindAndDialect)
{
    // Covers the whole block of fifteen variables. The other columns are fixed shifts of the Fanuc
    // number: 135 becomes #10185, #185, VS75 and P85, and 149 becomes #10199, #199, VS89 and P99.
    for (int number = 135; number <= 149; ++number) {
        const std::wstring n = std::to_wstring(number);
        const std::vector<std::wstring> expected = {L"#" + n,
                                                    L"#" + std::to_wstring(number + 10050),
                                                    L"#" + std::to_wstring(number + 50),
                                                    L"VS" + std::to_wstring(number - 60),
                                                    L"P" + std::to_wstring(number - 50),
                                                    L"ERROR"};
        const auto writers = columns();
        for (std::size_t i = 0; i < writers.size(); ++i)
            EXPECT_EQ(writers[i].result_variable(number), expected[i]) << number << " column " << i;
    }
    // These kinds share the plain numbering of kind 1, with the dialect left at the default of
    // at().
    for (int kind : {0, 3, 4, 6, 8, 9})
        EXPECT_EQ(at(kind).result_variable(135), L"#135") << kind;
    // For kind 5 only dialect 0 selects the five-digit range. The other dialects tried, including
    // the unset -1, get the shift by 50.
    for (int dialect : {-1, 1, 2, 3, 4})
        EXPECT_EQ(at(5, dialect).result_variable(135), L"#185") << dialect;
    // A kind above the known range gives the text ERROR, just as -1 does, and does not fall back
    // to the Fanuc numbering.
    EXPECT_EQ(at(10).result_variable(135), L"ERROR");
    // Dialect 0 matters only together with kind 5; on kind 1 it leaves the number unshifted.
    EXPECT_EQ(at(1, 0).result_variable(135), L"#135");
}

TEST_F(RenishawResults, EveryGetterInTheFiveColumns)
{
    using w = macro_call_writer;
    // A setpoint has no variable of its own. It is rebuilt as actual minus deviation: with 10.2 in
    // #135 and 0.2 in #140, [#135-#140] gives 10.0. The deviation normally sits five above the
    // actual, but the Y surface angle uses the neighbours 142 and 143. Several getters share a
    // number, such as size deviation, size error and height error on 143, so these equal texts are
    // intended. For an unknown kind both operands turn into ERROR.
    const variable_row rows[] = {
        {"x setpoint", &w::x_setpoint_expression,
         {L"[#135-#140]", L"[#10185-#10190]", L"[#185-#190]", L"[VS75-VS80]", L"[P85-P90]", L"[ERROR-ERROR]"}},
        {"x actual", &w::x_actual_variable, {L"#135", L"#10185", L"#185", L"VS75", L"P85", L"ERROR"}},
        {"x deviation", &w::x_deviation_variable, {L"#140", L"#10190", L"#190", L"VS80", L"P90", L"ERROR"}},
        {"y setpoint", &w::y_setpoint_expression,
         {L"[#136-#141]", L"[#10186-#10191]", L"[#186-#191]", L"[VS76-VS81]", L"[P86-P91]", L"[ERROR-ERROR]"}},
        {"y actual", &w::y_actual_variable, {L"#136", L"#10186", L"#186", L"VS76", L"P86", L"ERROR"}},
        {"y deviation", &w::y_deviation_variable, {L"#141", L"#10191", L"#191", L"VS81", L"P91", L"ERROR"}},
        {"z setpoint", &w::z_setpoint_expression,
         {L"[#137-#142]", L"[#10187-#10192]", L"[#187-#192]", L"[VS77-VS82]", L"[P87-P92]", L"[ERROR-ERROR]"}},
        {"z actual", &w::z_actual_variable, {L"#137", L"#10187", L"#187", L"VS77", L"P87", L"ERROR"}},
        {"z deviation", &w::z_deviation_variable, {L"#142", L"#10192", L"#192", L"VS82", L"P92", L"ERROR"}},
        {"size setpoint", &w::size_setpoint_expression,
         {L"[#138-#143]", L"[#10188-#10193]", L"[#188-#193]", L"[VS78-VS83]", L"[P88-P93]", L"[ERROR-ERROR]"}},
        {"size actual", &w::size_actual_variable, {L"#138", L"#10188", L"#188", L"VS78", L"P88", L"ERROR"}},
        {"size deviation", &w::size_deviation_variable, {L"#143", L"#10193", L"#193", L"VS83", L"P93", L"ERROR"}},
        {"size error", &w::size_error_variable, {L"#143", L"#10193", L"#193", L"VS83", L"P93", L"ERROR"}},
        {"height error", &w::height_error_variable, {L"#143", L"#10193", L"#193", L"VS83", L"P93", L"ERROR"}},
        {"angle setpoint", &w::angle_setpoint_expression,
         {L"[#139-#144]", L"[#10189-#10194]", L"[#189-#194]", L"[VS79-VS84]", L"[P89-P94]", L"[ERROR-ERROR]"}},
        {"x surface angle setpoint", &w::x_surface_angle_setpoint_expression,
         {L"[#139-#144]", L"[#10189-#10194]", L"[#189-#194]", L"[VS79-VS84]", L"[P89-P94]", L"[ERROR-ERROR]"}},
        {"angle actual", &w::angle_actual_variable, {L"#139", L"#10189", L"#189", L"VS79", L"P89", L"ERROR"}},
        {"x surface angle actual", &w::x_surface_angle_actual_variable,
         {L"#139", L"#10189", L"#189", L"VS79", L"P89", L"ERROR"}},
        {"angle deviation", &w::angle_deviation_variable,
         {L"#144", L"#10194", L"#194", L"VS84", L"P94", L"ERROR"}},
        {"x surface angle deviation", &w::x_surface_angle_deviation_variable,
         {L"#144", L"#10194", L"#194", L"VS84", L"P94", L"ERROR"}},
        {"angle error", &w::angle_error_variable, {L"#144", L"#10194", L"#194", L"VS84", L"P94", L"ERROR"}},
        {"y surface angle setpoint", &w::y_surface_angle_setpoint_expression,
         {L"[#142-#143]", L"[#10192-#10193]", L"[#192-#193]", L"[VS82-VS83]", L"[P92-P93]", L"[ERROR-ERROR]"}},
        {"y surface angle actual", &w::y_surface_angle_actual_variable,
         {L"#142", L"#10192", L"#192", L"VS82", L"P92", L"ERROR"}},
        {"y surface angle deviation", &w::y_surface_angle_deviation_variable,
         {L"#143", L"#10193", L"#193", L"VS83", L"P93", L"ERROR"}},
        {"direction indicator", &w::direction_indicator_variable,
         {L"#147", L"#10197", L"#197", L"VS87", L"P97", L"ERROR"}},
        {"hole number", &w::pcd_hole_number_variable, {L"#147", L"#10197", L"#197", L"VS87", L"P97", L"ERROR"}},
    };
    const auto writers = columns();
    for (const auto& row : rows)
        for (std::size_t i = 0; i < writers.size(); ++i)
            EXPECT_EQ(row.get(writers[i]), row.texts[i]) << row.name << " column " << i;
}

// Pins the id to variable mapping for all bound ids at once. The results stay disabled, which
// shows that the output is filled in even when no line is written.
TEST_F(RenishawResults, BindingsByIdOnFanuc)
{
    // id, output text on fanuc; measuring axis 2 for ids 0 to 2.
    const std::pair<int, const wchar_t*> bound[] = {
        {0, L"[#136-#141]"}, {1, L"#136"},        {2, L"#141"},        {3, L"[#135-#140]"}, {4, L"#135"},
        {5, L"#140"},        {6, L"[#136-#141]"}, {7, L"#136"},        {8, L"#141"},        {9, L"[#135-#140]"},
        {10, L"#135"},       {11, L"#140"},       {12, L"[#136-#141]"}, {13, L"#136"},      {14, L"#141"},
        {15, L"[#138-#143]"}, {16, L"#138"},      {17, L"#143"},       {18, L"[#137-#142]"}, {19, L"#137"},
        {20, L"#142"},       {21, L"#147"},       {22, L"[#138-#143]"}, {23, L"#138"},      {24, L"#143"},
        {25, L"[#138-#143]"}, {26, L"#138"},      {27, L"#143"},       {28, L"[#139-#144]"}, {29, L"#139"},
        {30, L"#144"},       {33, L"[#142-#143]"}, {34, L"[#139-#144]"}, {35, L"#142"},     {36, L"#139"},
        {37, L"#143"},       {38, L"#144"},       {39, L"#143"},       {40, L"#144"},       {41, L"#143"},
        {42, L"#145"},       {43, L"#138"},       {44, L"#146"},       {45, L"#147"},       {46, L"#148"},
        {47, L"#149"},       {48, L"#145"},       {49, L"#146"},       {50, L"#148"},       {51, L"#149"},
        {52, L"#145"},       {53, L"#146"},       {54, L"#148"},       {55, L"#149"},       {76, L"[#135-#140]"},
        {77, L"#135"},       {78, L"#140"},       {79, L"[#136-#141]"}, {80, L"#136"},      {81, L"#141"},
        {82, L"[#137-#142]"}, {83, L"#137"},      {84, L"#142"}};
    // The bound results go in first and the unbound ones after them, so results[i] belongs to
    // bound[i] and the rest starts at std::size(bound). The two checking loops rely on that order.
    result_list results;
    for (const auto& [id, output] : bound)
        results.push_back(probing::make_measurement_result(id, L"r" + std::to_wstring(id), L"Label", true));
    // Ids that this call must leave without output. 56, 63 and 69 belong to feature-to-feature
    // results, which have their own assign method; the others include a negative id and one far
    // above the table.
    for (int id : {-1, 31, 32, 56, 63, 69, 70, 73, 75, 85, 200})
        results.push_back(probing::make_measurement_result(id, L"unbound", L"Label", true));
    // Axis 2 steers ids 0 to 2 to the Y variables #136 and #141. The remaining ids ignore the
    // axis.
    at(1).assign_result_variables(results, variant(2), false);
    for (std::size_t i = 0; i < std::size(bound); ++i)
        EXPECT_EQ(results[i]->output, bound[i].second) << bound[i].first;
    for (std::size_t i = std::size(bound); i < results.size(); ++i)
        EXPECT_EQ(results[i]->output, L"") << results[i]->result_id;
    EXPECT_TRUE(records().empty()) << "no result is enabled";
}

// The three coordinate results have no fixed variable; axis 1, 2 or 3 picks X, Y or Z. A
// floating-point 3.0 counts as 3. An empty axis, 0 and 4 match nothing and leave the output as it
// was.
TEST_F(RenishawResults, CoordinateResultsFollowTheMeasuringAxis)
{
    const struct {
        variant axis;
        const wchar_t* setpoint;
        const wchar_t* actual;
        const wchar_t* deviation;
    } rows[] = {{variant(1), L"[#135-#140]", L"#135", L"#140"},
                {variant(2), L"[#136-#141]", L"#136", L"#141"},
                {variant(3), L"[#137-#142]", L"#137", L"#142"},
                {variant(3.0), L"[#137-#142]", L"#137", L"#142"},
                {variant(), L"old", L"old", L"old"},
                {variant(0), L"old", L"old", L"old"},
                {variant(4), L"old", L"old", L"old"}};
    for (const auto& row : rows) {
        result_list results = {probing::cycle::make_result_coordinate_setpoint(),
                               probing::cycle::make_result_coordinate_actual(),
                               probing::cycle::make_result_coordinate_deviation()};
        // A non-empty starting text tells "left alone" apart from "cleared", which an empty one
        // could not.
        for (const auto& result : results)
            result->set_output(L"old");
        at(1).assign_result_variables(results, row.axis, false);
        EXPECT_EQ(results[0]->output, row.setpoint);
        EXPECT_EQ(results[1]->output, row.actual);
        EXPECT_EQ(results[2]->output, row.deviation);
    }
}

// Follows the label from the result into the comment of the line, through translation and
// upper-casing. No axis is needed, as none of these ids depends on it.
TEST_F(RenishawResults, AResultLineCarriesTheTranslatedUpperCaseLabel)
{
    result_list results = {enabled(probing::cycle::make_result_center_x_actual(), variant(L"#500")),
                           enabled(make_result_position_error(), variant(L"#501")),
                           enabled(make_result_x_setpoint(), variant(-1)),
                           make_result_size()};
    at(1).assign_result_variables(results, variant(), false);
    // Three lines for four results: the last one is disabled, so it gets its output #138 but no
    // line. The comment can differ from the raw label, as "True pos. error" is written as TRUE
    // POSITION ERROR.
    EXPECT_EQ(record_lines(), (std::vector<std::string>{"N #500 = #135 (ACTUAL: CENTER X-AXIS)",
                                                        "N #501 = #145 (TRUE POSITION ERROR)",
                                                        "N -1 = [#135-#140] (NOMINAL: X-AXIS)"}));
    EXPECT_EQ(records().front(), seq);
    EXPECT_EQ(results[3]->output, L"#138");

    // Drops the records of the first round, so the comparison below sees just the one new line.
    restart();
    writer().translator.custom_table[L"Actual: Center X-Axis"] = L"Istwert: Mitte x-Achse \u00e4";
    at(5, 0).assign_result_variables({results[0]}, variant(), false);
    // The output of results[0] was #135 and is now replaced by the text for kind 5, dialect 0.
    // Upper-casing changes the ASCII letters only: the umlaut stays lower case and arrives as the
    // single byte E4.
    EXPECT_EQ(records(), line({"#500", "=", "#10185", "(ISTWERT: MITTE X-ACHSE \xe4)"}));
}

TEST_F(RenishawResults, TextModeLinesCarryTheirNumbers)
{
    text_only();
    // Sets the range for line numbers, so the first line written gets N1000. The record tests
    // above see a bare N instead.
    labels().reset(1000, 1999);
    at(1).assign_result_variables({enabled(probing::cycle::make_result_center_y_deviation(), variant(L"#600"))},
                                  variant(), false);
    EXPECT_EQ(writer().nc_text, L"N1000 #600 = #141 (DEVIATION: CENTER Y-AXIS)\r\n");
}

// With the last argument true, ids 0 to 2, 22 to 24 and 48 to 51 are passed over. Ids 22 to 24
// read the same variables as 25 to 27, for example #138 for both 23 and 26, so the variable alone
// cannot tell the two calls apart.
TEST_F(RenishawResults, SkippingTheFirstCallResults)
{
    result_list results;
    // All seventeen results are enabled, so a missing line can come only from the skip flag. Ten
    // are passed over and seven are written.
    for (int id : {0, 1, 2, 22, 23, 24, 48, 49, 50, 51, 25, 26, 27, 52, 53, 54, 55})
        results.push_back(enabled(probing::make_measurement_result(id, L"r" + std::to_wstring(id), L"L", true)));
    at(1).assign_result_variables(results, variant(1), true);
    std::vector<std::string> lines;
    for (const auto& result : results) {
        // Restates the skipped id ranges by hand; a new id for the first call has to be added here
        // as well.
        const bool first_call = result->result_id <= 2 || (result->result_id >= 22 && result->result_id <= 24) ||
                                (result->result_id >= 48 && result->result_id <= 51);
        EXPECT_EQ(result->output.empty(), first_call) << result->result_id;
    }
    EXPECT_EQ(record_lines(), (std::vector<std::string>{
                                  "N #500 = [#138-#143] (L)", "N #500 = #138 (L)", "N #500 = #143 (L)",
                                  "N #500 = #145 (L)", "N #500 = #146 (L)", "N #500 = #148 (L)",
                                  "N #500 = #149 (L)"}));
}

// The counterpart of the skip flag: it handles only the ids that the flag passes over. Unlike
// assign_result_variables, it gives a disabled result no output at all, as id 22 shows. Id 25 is
// enabled but belongs to the second call, so it stays empty too.
TEST_F(RenishawResults, FirstCallResultsAreTheEnabledOnesOnly)
{
    result_list results = {probing::make_measurement_result(22, L"width_setpoint", L"W", true),
                           enabled(probing::make_measurement_result(23, L"width_actual", L"W", true)),
                           enabled(probing::make_measurement_result(1, L"coordinate_actual", L"C", true)),
                           enabled(probing::make_measurement_result(25, L"height_setpoint", L"H", true)),
                           enabled(probing::make_measurement_result(51, L"width_probe_error", L"E", true))};
    at(1).output_first_call_results(results, variant(1));
    EXPECT_EQ(results[0]->output, L"");
    EXPECT_EQ(results[1]->output, L"#138");
    EXPECT_EQ(results[2]->output, L"#135");
    EXPECT_EQ(results[3]->output, L"");
    EXPECT_EQ(results[4]->output, L"#149");
    // Lines follow the order of the list, not the ids, so 23 comes before 1.
    EXPECT_EQ(record_lines(),
              (std::vector<std::string>{"N #500 = #138 (W)", "N #500 = #135 (C)", "N #500 = #149 (E)"}));
    restart();
    // Empty lists are valid for both methods and write nothing.
    at(1).output_first_call_results({}, variant(1));
    at(1).assign_result_variables({}, variant(1), false);
    EXPECT_TRUE(records().empty());
}

// Both results are enabled and end up without output, but only the coordinate leaves a trace. Its
// id is known and merely lacks an axis, whereas the feature-to-feature id is not handled by this
// method and is passed over silently.
TEST_F(RenishawResults, AnEnabledResultWithoutOutputWritesATraceLineInstead)
{
    result_list results = {enabled(probing::cycle::make_result_coordinate_actual()),
                           enabled(make_result_ftf_x_error())};
    // The trace is compared as a whole, so text left by earlier calls has to go first.
    win32::clear_debug_output();
    at(1).assign_result_variables(results, variant(), false);
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(win32::debug_output(),
              L"macro_call_writer::write_result_line - No output variable for the result 'coordinate_actual'\n");
    results[0]->set_output(L"#999");
    // Axis 7 matches nothing, so the preset #999 survives and is what the line reads.
    at(1).assign_result_variables(results, variant(7), false);
    EXPECT_EQ(record_lines(), std::vector<std::string>{"N #500 = #999 (ACTUAL: MEASURED COORDINATE)"});
}

// Feature-to-feature results read the same block of variables as the single-feature ones, from
// #135 to #149 without #147. The ordinary center result added at the end must stay empty, since
// this method handles only its own ids.
TEST_F(RenishawResults, FeatureToFeatureResults)
{
    const std::pair<result_ptr (*)(), const wchar_t*> rows[] = {
        {make_result_ftf_x_incremental, L"#135"},      {make_result_ftf_y_incremental, L"#136"},
        {make_result_ftf_z_incremental, L"#137"},      {make_result_ftf_min_distance, L"#138"},
        {make_result_ftf_ftf_angle, L"#139"},          {make_result_ftf_x_error, L"#140"},
        {make_result_ftf_y_error, L"#141"},            {make_result_ftf_z_error, L"#142"},
        {make_result_ftf_min_distance_error, L"#143"}, {make_result_ftf_angle_error, L"#144"},
        {make_result_ftf_position_error, L"#145"},     {make_result_ftf_metal_condition, L"#146"},
        {make_result_ftf_out_of_tolerance, L"#148"},   {make_result_ftf_probe_error, L"#149"}};
    result_list results;
    for (const auto& [make, variable] : rows)
        results.push_back(make());
    results.push_back(probing::cycle::make_result_center_x_actual());
    // The returned pointer is not needed: the result in the list is the object being changed.
    // Index 1 is the incremental Y row, hence #136 in the one line expected.
    enabled(results[1], variant(L"#700"));
    at(1).assign_feature_to_feature_results(results);
    for (std::size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(results[i]->output, rows[i].second) << i;
    EXPECT_EQ(results.back()->output, L"");
    EXPECT_EQ(record_lines(),
              std::vector<std::string>{"N #700 = #136 (FEATURE TO FEATURE ACTUAL: INCREMENTAL Y)"});
    restart();
    // Index 13 is the probe error. Its earlier #149 is overwritten with 149 - 60, which gives
    // VS89.
    at(7).assign_feature_to_feature_results({results[13]});
    EXPECT_EQ(results[13]->output, L"VS89");
}

}  // namespace renishaw_results_test
