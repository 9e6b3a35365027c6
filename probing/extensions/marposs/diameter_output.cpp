/*
 * Writes the NC output of one bore or boss measurement; the order of the statements is the order
 * of the program's lines. The probe is switched on and moved to the centre at clearance height,
 * one or two measuring calls follow, and the probe retracts before it is switched off. The result
 * lines have to come after the measuring calls, because they read the machine variables those
 * calls fill.
 */
#include "probing/cycle_values.h"
#include "probing/lathe/frame_moves.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/probe_cycle.h"
#include "probing/extensions/marposs/diameter_cycle.h"
#include "probing/extensions/marposs/macro_writer.h"
#include "probing/extensions/marposs/offset_shift_and_branch.h"

namespace probing::third_party::marposs {

bool write_diameter_output(probe_cycle& cycle, const diameter_roles& roles, probe_nci_writer& writer, bool probe_on,
                           bool probe_off, bool outside)
{
    using cycle::active_value;
    using cycle::real;
    LatheMacroOutput ctx(&writer, family_of(cycle), macro_variable_dialect(), cycle.category);
    const CycleCategory& category = cycle.category;
    const double r = cycle.operation_tool.effective_radius();
    const double z1 = real(roles.meas_height);
    const value c(probing::lathe::off_face(cycle.output_frame(), real(roles.clearance_height), r));
    const value f(cycle.operation_tool.feedrate_transitioning);
    // Picks between two ways of measuring. When set, the probe stays at clearance height and the
    // call carries the measuring height and a safety distance; otherwise the probe is lowered
    // first and the call has neither word. A boss takes the first way whatever its parameter says.
    const bool on = outside || (roles.safety_distance && roles.safety_distance->enabled);

    if (outside)
        write_ftf_macro_call(ctx, cycle, category);
    write_probe_on(ctx, probe_on);
    write_protected_move(ctx, category, value(real(roles.x_axis_1st)), value(real(roles.y_axis_1st)), c, f);
    // Empty X and Y keep this a pure Z move, at the centre already reached.
    if (!on)
        write_protected_move(ctx, category, {}, {}, value(z1), f);

    const auto write_call = [&](int program, bool with_strategy) {
        write_macro_call(ctx, program);
        write_argument_rend(ctx, active_value(roles.diameter));
        if (with_strategy)
            write_argument_ps(ctx, value(on ? 1 : 3));
        if (on)
            write_argument_pi(ctx, value(z1));
        write_argument_pu(ctx, active_value(roles.dimension_tolerance));
        // The tool radius is added to the safety distance and the sum negated: distance 5 with
        // radius 3 gives -8.
        if (on)
            write_argument_pr(ctx, value(-(real(roles.safety_distance) + r)));
        write_argument_pw(ctx, active_value(roles.work_offset));
        write_argument_pt(ctx, active_value(roles.tool_adjust_offset_number));
        write_argument_pq(ctx, active_value(roles.print_data));
        writer.end_line();
    };
    const bool both = cycle.cycle_variant == 3;
    // Variant 3 has no program number of its own, so it runs those of variants 1 and 2 in turn:
    // 9216 with the S word, then 9217 without it.
    write_call(diameter_program_number(cycle, both ? 1 : cycle.cycle_variant), true);
    if (both)
        write_call(diameter_program_number(cycle, 2), false);

    write_protected_move(ctx, category, {}, {}, c, f);
    write_probe_off(ctx, probe_off);
    write_work_offset_shift_xy(cycle, roles.work_offset, roles.datum_setpoint_x, roles.datum_setpoint_y, writer);
    write_tolerance_branch(cycle, roles.tool_tolerance_zone_value, ctx);
    write_result_assignments(ctx, cycle.measurement_results, {});
    if (outside)
        write_feature_to_feature(ctx, category, cycle::integer(roles.feature_to_feature_mode), cycle,
                                 {{}, roles.dimension_tolerance, {}, roles.work_offset, {}, roles.print_data},
                                 cycle.measurement_results);
    return true;
}

}  // namespace probing::third_party::marposs
