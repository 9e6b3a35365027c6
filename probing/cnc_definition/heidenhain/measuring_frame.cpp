/*
 * Holds three helpers for measuring cycles: one writes the block with its results, one moves
 * limits with their nominal, and one shrinks a clearance that does not fit a circle.
 */
#include "probing/cnc_definition/heidenhain/measuring_frame.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/heidenhain.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/probe_cycle.h"

namespace probing::heidenhain_detail {

bool write_block_and_results(probe_cycle& cycle, probe_nci_writer& writer, const result_expressions& expressions)
{
    if (!cnc_definition::heidenhain::write_cycle_block(cycle, writer))
        return false;
    cnc_definition::write_result_lines(writer, cycle.measurement_results, expressions);
    return true;
}

void move_limits(const cycle::parameter_ptr& nominal, const cycle::parameter_ptr& maximum,
                 const cycle::parameter_ptr& minimum)
{
    // A nominal going from 50 to 52 moves limits of 49.9 and 50.1 to 51.9 and 52.1. Call this once
    // per change, since a second call adds the same 2 again.
    const utility::variant change = nominal->value - nominal->previous_value;
    minimum->set_value(minimum->value + change);
    maximum->set_value(maximum->value + change);
}

void fit_safety_distance(const cycle::parameter_ptr& setup_clearance, double safety_distance, double radius)
{
    if (!(safety_distance > radius + 1e-9))
        return;
    // With clearance 5, safety distance 12 and radius 10 the excess is 2, leaving 3.
    const double reduced = setup_clearance->value.to_double() - (safety_distance - radius);
    setup_clearance->set_value(reduced < 0 ? 0.0 : reduced);
    // The clearance is already reduced here, so a silent run differs only in the missing message.
    const ProbingApplication* app = probing_app();
    if (!app || app->silent)
        return;
    show_message_box(translate(L"Torvane Probing"), translate(L"SafetyDistanceAdjusted"), MB_OK | MB_ICONINFORMATION,
                     false);
}

}  // namespace probing::heidenhain_detail
