/*
 * Translates measuring results into controller variables and writes the lines that store them.
 * Base numbers pass through machine_variable, which applies the numbering of the controller
 * family, while X and Z first exchange bases with the orientation. The two public writers each
 * build a table from result id to expression and give it to assign, which records the expression
 * on every matching result and writes a line for the enabled ones. Unknown families or
 * orientations yield the text ERROR instead of stopping the output.
 */
#include "probing/output/outside_text.h"
#include "utility/text.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/extensions/marposs/macro_writer.h"

#include <map>

namespace probing::third_party::marposs {

namespace {

constexpr int vertical = 1;
constexpr int horizontal = 0;

// The base number of an axis that swaps with the orientation; 0 for another orientation.
int swapped(const LatheMacroOutput& ctx, int vertical_base, int horizontal_base)
{
    // 0 can serve as the mark for an unknown orientation because no real base is 0.
    switch (ctx.category.orientation) {
    case vertical: return vertical_base;
    case horizontal: return horizontal_base;
    default: return 0;
    }
}

std::wstring variable_or_error(const LatheMacroOutput& ctx, int base)
{
    // Without this test a base of 0 would be numbered like any other and give #0 on family 0.
    return base == 0 ? L"ERROR" : machine_variable(ctx, base);
}

std::wstring nominal(const std::wstring& actual, const std::wstring& deviation)
{
    // The setpoint is recovered as actual minus deviation, for example [#135-#140]. The brackets
    // keep the difference together as one term.
    return L"[" + actual + L"-" + deviation + L"]";
}

// The expressions of one axis, indexed as the results: setpoint, actual, deviation.
struct axis_variables {
    std::wstring setpoint, actual, deviation;
};

axis_variables axis_of(const LatheMacroOutput& ctx, int axis)
{
    // Every number other than 1 and 2 is taken as Z, so the caller has to check the range
    // beforehand.
    switch (axis) {
    case 1: return {x_nominal_variable(ctx), x_actual_variable(ctx), x_deviation_variable(ctx)};
    case 2: return {y_nominal_variable(ctx), y_actual_variable(ctx), y_deviation_variable(ctx)};
    default: return {z_nominal_variable(ctx), z_actual_variable(ctx), z_deviation_variable(ctx)};
    }
}

using expressions = std::map<int, std::wstring>;

// Each known result gets its expression; each enabled one writes its line.
void assign(LatheMacroOutput& ctx, const result_list& results, const expressions& table)
{
    // Results are handled in list order, and the entries must not be null.
    probe_nci_writer& writer = *ctx.writer;
    for (const auto& result : results) {
        const auto found = table.find(result->result_id);
        // A result whose id is missing from the table keeps its earlier output and gets no line.
        if (found == table.end())
            continue;
        // The expression is set before the enabled test, so results that write no line carry it
        // too.
        result->set_output(found->second);
        if (!result->writes_line())
            continue;
        // Marked only when a line is written. That line has the result's own value on the left of
        // the equals sign and the expression on the right, followed by the label as a comment.
        result->assigned = true;
        writer.write_sequence_number();
        writer.write_string(result->value.to_wstring(), false);
        writer.write_string(L"=", false);
        writer.write_string(result->output, false);
        writer.write_string(parenthesised_comment(utility::to_upper(writer.translated(result->label)), label_source(result->label)), false);
        writer.end_line();
    }
}

}  // namespace

std::wstring machine_variable(const LatheMacroOutput& ctx, int base)
{
    // Base 143 becomes #143 for families 0 and 2, #10193 for family 1 with dialect 0, #193 for its
    // other dialects, and VS83 for family 3.
    switch (ctx.controller_family) {
    case 0:
    case 2: return L"#" + std::to_wstring(base);
    case 1: return L"#" + std::to_wstring(base + (ctx.dialect == 0 ? 10050 : 50));
    case 3: return L"VS" + std::to_wstring(base - 60);
    default: return L"ERROR";
    }
}

// In the vertical orientation X reads the base that Z has in the horizontal one, and the other way
// round. The deviation bases 140 and 142 swap in the same manner, so actual and deviation stay
// paired.
std::wstring x_actual_variable(const LatheMacroOutput& ctx) { return variable_or_error(ctx, swapped(ctx, 137, 135)); }
std::wstring x_deviation_variable(const LatheMacroOutput& ctx) { return variable_or_error(ctx, swapped(ctx, 142, 140)); }
std::wstring x_nominal_variable(const LatheMacroOutput& ctx)
{
    return nominal(x_actual_variable(ctx), x_deviation_variable(ctx));
}
// Y has the same base in both orientations, so an unknown orientation still gives a variable here
// while X and Z give ERROR.
std::wstring y_actual_variable(const LatheMacroOutput& ctx) { return machine_variable(ctx, 136); }
std::wstring y_deviation_variable(const LatheMacroOutput& ctx) { return machine_variable(ctx, 141); }
std::wstring y_nominal_variable(const LatheMacroOutput& ctx)
{
    return nominal(y_actual_variable(ctx), y_deviation_variable(ctx));
}
std::wstring z_actual_variable(const LatheMacroOutput& ctx) { return variable_or_error(ctx, swapped(ctx, 135, 137)); }
std::wstring z_deviation_variable(const LatheMacroOutput& ctx) { return variable_or_error(ctx, swapped(ctx, 140, 142)); }
std::wstring z_nominal_variable(const LatheMacroOutput& ctx)
{
    return nominal(z_actual_variable(ctx), z_deviation_variable(ctx));
}
std::wstring size_nominal_variable(const LatheMacroOutput& ctx)
{
    return nominal(machine_variable(ctx, 138), machine_variable(ctx, 143));
}
std::wstring direction_indicator_variable(const LatheMacroOutput& ctx) { return machine_variable(ctx, 147); }

void write_result_assignments(LatheMacroOutput& ctx, const result_list& results, const value& measuring_axis)
{
    const auto v = [&](int base) { return machine_variable(ctx, base); };
    const axis_variables x = axis_of(ctx, 1);
    const axis_variables y = axis_of(ctx, 2);
    const std::wstring size = size_nominal_variable(ctx);
    // Several ids share a variable: 16, 23 and 36 all read base 138. Z has no fixed entry and
    // appears only through ids 0 to 2.
    expressions table = {
        {3, x.setpoint},  {4, x.actual},  {5, x.deviation}, {6, y.setpoint}, {7, y.actual}, {8, y.deviation},
        {15, size},       {16, v(138)},   {17, v(143)},     {22, size},      {23, v(138)},  {24, v(143)},
        {34, v(143)},     {35, v(145)},   {36, v(138)},     {37, v(146)},    {38, v(147)},  {39, v(148)},
        {40, v(149)}};
    // A null axis becomes 0 and so takes the branch for no single axis.
    const int axis = measuring_axis.is_null() ? 0 : measuring_axis.to_int();
    if (axis >= 1 && axis <= 3) {
        // Axis 3 in the horizontal orientation on family 0 gives #137 as actual, #142 as deviation
        // and [#137-#142] as setpoint.
        const axis_variables coordinate = axis_of(ctx, axis);
        table[0] = coordinate.setpoint;
        table[1] = coordinate.actual;
        table[2] = coordinate.deviation;
    } else {
        // The coordinate results keep the output they had.
        for (const auto& result : results)
            if (result->result_id >= 0 && result->result_id <= 2)
                table[result->result_id] = result->output;
    }
    assign(ctx, results, table);
}

void write_ftf_result_assignments(LatheMacroOutput& ctx, const result_list& results)
{
    const auto v = [&](int base) { return machine_variable(ctx, base); };
    // These ids cover actual values and deviations but no setpoints. X and Z go through their own
    // functions to follow the orientation, while Y can use its bases directly.
    assign(ctx, results,
           {{49, x_actual_variable(ctx)}, {50, v(136)}, {51, z_actual_variable(ctx)}, {52, v(138)}, {53, v(139)},
            {54, x_deviation_variable(ctx)}, {55, v(141)}, {56, z_deviation_variable(ctx)}, {57, v(143)},
            {58, v(144)}, {59, v(145)}, {60, v(146)}, {61, v(148)}, {62, v(149)}});
}

}  // namespace probing::third_party::marposs
