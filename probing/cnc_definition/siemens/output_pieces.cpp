/*
 * Writes moves and probe branches through a cycle_writer that the caller owns. The approach
 * depends on the posting settings alone, while the detection part walks a recorded toolpath and,
 * after certain moves, asks the cycle's controller for a branch. Output goes out in call order, so
 * a branch always tests the move written just before it.
 */
#include "probing/cnc_definition/siemens/output_pieces.h"

#include "app/settings.h"
#include "probing/cnc_definition/branch_writer.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/probe_cycle.h"
#include "utility/geometry_functions.h"

namespace probing::siemens_detail {

void write_approach(cnc_definition::siemens::cycle_writer& writer, const utility::variant& x, const utility::variant& y,
                    const utility::variant& z1, const utility::variant& z2, double feed)
{
    const utility::variant f(feed);
    // An empty variant marks an axis or word as not given, which lets the second step move in z
    // alone.
    const utility::variant none;
    switch (cnc_definition::posting_settings().post.pre_position) {
    case 0:
        writer.write_linear(x, y, z1, f, none);
        writer.write_linear(none, none, z2, f, none);
        break;
    case 1:
        writer.write_rapid(x, y, z1);
        writer.write_rapid(none, none, z2);
        break;
    case 2:
        writer.write_rapid(x, y, z1);
        writer.write_linear(none, none, z2, f, none);
        break;
    default: break;
    }
}

void write_triggered_branch(cnc_definition::siemens::cycle_writer& writer, const probe_cycle& cycle,
                            int probe_number, int alarm)
{
    const cnc_definition_ptr controller = cycle.cnc_definition();
    // The controller is tested first because a cycle may have none; the dereference below relies
    // on it.
    if (!controller || alarm == 0 || !cnc_definition::writes_branch(cycle.detection_validation))
        return;
    controller->output_probe_triggered_branch(writer.nc_writer, cycle.operation_id(), cycle.cut_number,
                                              cycle.detection_validation,
                                              cnc_definition::siemens::probe_triggered_condition(probe_number),
                                              cnc_definition::siemens::probe_not_triggered_condition(probe_number));
}

void write_detection_moves(cnc_definition::siemens::cycle_writer& writer, const probe_cycle& cycle,
                           const toolpath::positions& positions, int probe_number, int alarm)
{
    // Skipping state 2 drops the move together with its branch. States other than 0 and 2 give a
    // move without a branch.
    for (const auto& [position, state] : positions) {
        if (state == 2)
            continue;
        // Written inside the cycle's ROT block, which turns them: the plane's offset alone.
        const utility::vector_3d mapped = position + cycle.output_frame().offset();
        // With an offset of (100, 50, 0) the position (10, 0, -5) becomes (110, 50, -5). Rotating
        // here as well would turn the point twice.
        writer.write_linear(mapped.x(), mapped.y(), mapped.z(), {}, {});
        if (state == 0)
            write_triggered_branch(writer, cycle, probe_number, alarm);
    }
}

}  // namespace probing::siemens_detail
