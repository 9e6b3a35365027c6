/*
 * Compares the results made by the milling factories with a table of ids, keys and labels, and
 * checks that two calls give independent objects. Further tests cover macro arguments and the
 * debug output of the log functions. The log test empties the captured output first because it
 * compares the whole text.
 */
#include "probing/log_format.h"
#include "probing/macro_argument.h"
#include "probing/milling_results.h"

#include <win32_standin.h>

#include <gtest/gtest.h>

namespace milling_results_test {

using namespace probing::cycle;

// Holds the factory as a plain function pointer, so the test can call it twice per row.
struct result_case {
    result_ptr (*make)();
    int result_id;
    const wchar_t* key;
    const wchar_t* label;
};

// The ids have gaps, so they are written out rather than taken from the row position. Where a
// quantity has a setpoint, actual and deviation, they take consecutive ids in that order: diameter
// has 15, 16 and 17.
const result_case result_cases[] = {
    {make_result_coordinate_setpoint, 0, L"coordinate_setpoint", L"Nominal: Measured coordinate"},
    {make_result_coordinate_actual, 1, L"coordinate_actual", L"Actual: Measured coordinate"},
    {make_result_coordinate_deviation, 2, L"coordinate_deviation", L"Deviation: Measured coordinate"},
    {make_result_center_x_setpoint, 3, L"center_x_setpoint", L"Nominal: Center X-Axis"},
    {make_result_center_x_actual, 4, L"center_x_actual", L"Actual: Center X-Axis"},
    {make_result_center_x_deviation, 5, L"center_x_deviation", L"Deviation: Center X-Axis"},
    {make_result_center_y_setpoint, 6, L"center_y_setpoint", L"Nominal: Center Y-Axis"},
    {make_result_center_y_actual, 7, L"center_y_actual", L"Actual: Center Y-Axis"},
    {make_result_center_y_deviation, 8, L"center_y_deviation", L"Deviation: Center Y-Axis"},
    {make_result_diameter_setpoint, 15, L"diameter_setpoint", L"Nominal: Diameter"},
    {make_result_diameter_actual, 16, L"diameter_actual", L"Actual: Diameter"},
    {make_result_diameter_deviation, 17, L"diameter_deviation", L"Deviation: Diameter"},
    {make_result_width_setpoint, 22, L"width_setpoint", L"Nominal: Width"},
    {make_result_width_actual, 23, L"width_actual", L"Actual: Width"},
    {make_result_width_deviation, 24, L"width_deviation", L"Deviation: Width"},
    {make_result_angle_actual, 29, L"angle_actual", L"Actual: Angle"},
    {make_result_size_error, 34, L"size_error", L"Size error"},
    {make_result_position_error, 35, L"position_error", L"True pos. error"},
    {make_result_metal_condition, 37, L"metal_condition", L"Metal condition"},
    {make_result_out_of_tolerance, 39, L"out_of_tolerance", L"Out of tolerance flag"},
    {make_result_probe_error, 40, L"probe_error", L"Probe error flag"},
};

TEST(MillingResults, EveryDefinitionIsANewOptionalResult)
{
    for (const auto& c : result_cases) {
        SCOPED_TRACE(c.key);
        const auto result = c.make();
        // The lines below dereference the result, so a null one ends the test here, leaving later
        // rows unchecked.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->result_id, c.result_id);
        EXPECT_EQ(result->key, c.key);
        EXPECT_EQ(result->label, c.label);
        EXPECT_TRUE(result->optional);
        EXPECT_FALSE(result->enabled);
        EXPECT_TRUE(result->output.empty());
        EXPECT_EQ(result->value.to_int(), -1);

        // Both results are alive at once, so different addresses prove separate objects, and
        // enabling the first must not show in the second.
        const auto second = c.make();
        EXPECT_NE(second.get(), result.get());
        result->enabled = true;
        EXPECT_FALSE(second->enabled);
    }
}

TEST(MillingResults, MacroArgumentsAreLettersWithTextValues)
{
    macro_arguments arguments;
    add_macro_argument(arguments, 'X', L"12.5");
    // An empty text still adds an argument, and its value is still a string.
    add_macro_argument(arguments, 'Y', L"");
    ASSERT_EQ(arguments.size(), 2u);
    EXPECT_EQ(arguments[0].letter, L'X');
    // The narrow 'X' passed in is stored so that it equals both L'X' and its character code 88.
    EXPECT_EQ(arguments[0].letter, 88);
    EXPECT_TRUE(arguments[0].value.is_string());
    EXPECT_EQ(arguments[0].value.to_wstring(), L"12.5");
    EXPECT_EQ(arguments[1].letter, L'Y');
    EXPECT_TRUE(arguments[1].value.is_string());
}

TEST(MillingResults, LogFormatWritesOneFormattedLine)
{
    win32::clear_debug_output();
    probing::log_format(L"Version %s not supported\n", L"TNC 640");
    probing::log_format2(L"%s - %s\n", L"heidenhain", L"iTNC 530");
    // The line ends come from the format strings; the log functions add none, and the second call
    // appends to the first.
    EXPECT_EQ(win32::debug_output(), L"Version TNC 640 not supported\nheidenhain - iTNC 530\n");
}

}  // namespace milling_results_test
