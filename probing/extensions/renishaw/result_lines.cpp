/*
 * Binds measurement results to controller variables by their id and writes the assignment lines.
 * The binding functions turn an id into base variable numbers, text_of turns these into text for
 * the controller kind, and write_result_line writes the line. For a cycle of two calls,
 * output_first_call_results handles the ids that assign_result_variables passes over when its skip
 * flag is set. Feature-to-feature results have a table and an entry point of their own.
 */
#include "probing/extensions/renishaw/macro_call_writer.h"

#include "probing/output/outside_text.h"
#include "probing/output/probe_nci_writer.h"
#include "utility/debug_log.h"
#include "utility/format.h"
#include "utility/text.h"

#include <optional>

namespace probing::third_party::renishaw {

namespace {

// The ids of the results that a first call of a two-call cycle returns.
bool is_first_call_result(int id)
{
    // Both the skip in assign_result_variables and the filter in output_first_call_results use
    // this set. Keeping it in one place stops a result from being written for both calls or for
    // neither.
    switch (id) {
    case 0: case 1: case 2: case 22: case 23: case 24: case 48: case 49: case 50: case 51:
        return true;
    default:
        return false;
    }
}

// A result's variable: a setpoint expression of two variables, or one variable.
struct binding {
    // These are base numbers; result_variable maps them to the controller kind later.
    int actual;
    int deviation = 0;  // 0 for a single variable
};

// Setpoint, actual and deviation of the result groups; ids 0 to 2 through the axis.
std::optional<binding> group_binding(int id)
{
    struct group {
        int setpoint, actual, deviation, actual_variable, deviation_variable;
    };
    // Several groups read the same variables: ids 3 to 5, 9 to 11 and 76 to 78 all use 135 and
    // 140. On kind 1, id 3 becomes [#135-#140], id 4 #135 and id 5 #140.
    static const group groups[] = {
        {3, 4, 5, 135, 140},    {6, 7, 8, 136, 141},    {9, 10, 11, 135, 140},  {12, 13, 14, 136, 141},
        {15, 16, 17, 138, 143}, {18, 19, 20, 137, 142}, {22, 23, 24, 138, 143}, {25, 26, 27, 138, 143},
        {28, 29, 30, 139, 144}, {34, 36, 38, 139, 144}, {33, 35, 37, 142, 143}, {76, 77, 78, 135, 140},
        {79, 80, 81, 136, 141}, {82, 83, 84, 137, 142}};
    for (const group& g : groups) {
        // A setpoint has no variable of its own, so it needs both numbers and is written as actual
        // minus deviation.
        if (id == g.setpoint)
            return binding{g.actual_variable, g.deviation_variable};
        if (id == g.actual)
            return binding{g.actual_variable};
        if (id == g.deviation)
            return binding{g.deviation_variable};
    }
    switch (id) {
    case 21: case 45:
        return binding{147};
    case 39: case 41:
        return binding{143};
    case 40:
        return binding{144};
    case 42: case 48: case 52:
        return binding{145};
    case 43:
        return binding{138};
    case 44: case 49: case 53:
        return binding{146};
    case 46: case 50: case 54:
        return binding{148};
    case 47: case 51: case 55:
        return binding{149};
    default:
        return std::nullopt;
    }
}

std::optional<binding> feature_to_feature_binding(int id)
{
    // The position in the table is the id minus 56, so the order matters. 147 is left out: id 67
    // gives 146 and id 68 gives 148.
    static const int variables[] = {135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 148, 149};
    // The table has 14 entries for ids 56 to 69; this test keeps the index inside it.
    if (id < 56 || id > 69)
        return std::nullopt;
    return binding{variables[id - 56]};
}

// The coordinate results 0 to 2 by the measuring axis 1 to 3; none for another axis.
std::optional<binding> coordinate_binding(int id, const variant& measuring_axis)
{
    if (measuring_axis.is_null())
        return std::nullopt;
    const int axis = measuring_axis.to_int();
    if (axis < 1 || axis > 3)
        return std::nullopt;
    // Axis 1 gives 135 and 140, axis 3 gives 137 and 142.
    const int actual = 134 + axis;
    const int deviation = 139 + axis;
    if (id == 0)
        return binding{actual, deviation};
    // Callers pass only ids 0 to 2, so what remains here is 1 for the actual value and 2 for the
    // deviation.
    return binding{id == 1 ? actual : deviation};
}

std::wstring text_of(const macro_call_writer& writer, const binding& bound)
{
    return bound.deviation ? writer.setpoint_expression(bound.actual, bound.deviation)
                           : writer.result_variable(bound.actual);
}

}  // namespace

void macro_call_writer::write_result_line(measurement_result& result) const
{
    // Without an output there is nothing to assign to: the result is logged, no line is started
    // and assigned stays as it was.
    if (result.output.empty()) {
        utility::write_log(utility::format(
            L"macro_call_writer::write_result_line - No output variable for the result '%s'\n", result.key));
        return;
    }
    writer.write_sequence_number();
    writer.write_string(result.value.to_wstring(), false);
    writer.write_string(L"=", false);
    writer.write_string(result.output, false);
    // The label follows the assignment as a comment, translated first and then put in upper case.
    writer.write_string(parenthesised_comment(utility::to_upper(writer.translated(result.label)), label_source(result.label)), false);
    writer.end_line();
    result.assigned = true;
}

void macro_call_writer::assign_result_variables(const result_list& results, const variant& measuring_axis,
                                                bool skip_first_call_results) const
{
    for (const auto& result : results) {
        const int id = result->result_id;
        if (skip_first_call_results && is_first_call_result(id))
            continue;
        if (id >= 0 && id <= 2) {
            // A null axis or one outside 1 to 3 sets no output, but the result still reaches the
            // write below, which uses the output it already has or logs that it is empty.
            if (const auto bound = coordinate_binding(id, measuring_axis))
                result->set_output(text_of(*this, *bound));
        } else if (const auto bound = group_binding(id)) {
            result->set_output(text_of(*this, *bound));
        } else {
            // Ids without a binding are left untouched, among them 56 to 69 and 70 to 75, which
            // have their own functions.
            continue;
        }
        if (result->writes_line())
            write_result_line(*result);
    }
}

void macro_call_writer::output_first_call_results(const result_list& results, const variant& measuring_axis) const
{
    for (const auto& result : results) {
        const int id = result->result_id;
        // Results that write no line are dropped before binding, so unlike in
        // assign_result_variables their output is not set here.
        if (!result->writes_line() || !is_first_call_result(id))
            continue;
        // The first-call filter has already passed, so an id up to 2 is one of 0, 1 and 2.
        const auto bound = id <= 2 ? coordinate_binding(id, measuring_axis) : group_binding(id);
        if (bound)
            result->set_output(text_of(*this, *bound));
        write_result_line(*result);
    }
}

void macro_call_writer::assign_feature_to_feature_results(const result_list& results) const
{
    for (const auto& result : results)
        if (const auto bound = feature_to_feature_binding(result->result_id)) {
            // The output is set whether or not a line follows.
            result->set_output(text_of(*this, *bound));
            if (result->writes_line())
                write_result_line(*result);
        }
}

}  // namespace probing::third_party::renishaw
