// The words after a circle or width cycle's own leading words, in their order.
#pragma once

#include "probing/cycle_values.h"
#include "probing/lathe/macro_output.h"

namespace probing::third_party::renishaw_lathe::cycles {

// The Standard form puts J first and leaves out the advanced feedback and the tool update
// type; `rows` is any slot set with the evaluation rows' names. The feedback holds the fraction
// of the deviation to adjust (0 to 1) and posts as it stands.
template <class Rows>
void write_evaluation_words(lathe::LatheMacroOutput& out, const Rows& rows, const utility::variant& r, bool standard)
{
    using cycle::active_value;
    if (standard)
        out.write_argument_j(active_value(rows.tool_offset_column));
    out.write_argument_e(active_value(rows.experience_value));
    out.write_argument_f(active_value(rows.tool_adjustment_feedback));
    if (!standard)
        out.write_argument_f(active_value(rows.advanced_tool_adjustment_feedback));
    out.write_argument_h(active_value(rows.dimension_tolerance));
    out.write_argument_m(active_value(rows.true_position_tolerance));
    out.write_argument_q(active_value(rows.overtravel));
    out.write_argument_r(r);
    out.write_argument_s(active_value(rows.work_offset));
    out.write_argument_t(active_value(rows.tool_adjust_offset_number));
    if (!standard)
        out.write_tool_update_type(active_value(rows.tool_update_type));
    out.write_argument_u(active_value(rows.upper_tolerance_limit));
    out.write_argument_v(active_value(rows.null_band));
    out.write_argument_w(active_value(rows.print_data));
}

}  // namespace probing::third_party::renishaw_lathe::cycles
