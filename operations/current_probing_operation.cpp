/*
 * Hands out a copy of four mill-turn values of the application's current probing operation, or
 * nothing when there is no application or no current operation, so callers must test the result
 * first.
 */
#include "cam/current_probing_operation.h"

#include "app/application.h"
#include "operations/probing_operation.h"

namespace probing::cam {

std::optional<probing_operation_values> current_probing_operation_values()
{
    const ProbingApplication* app = probing_app();
    const auto operation = app ? app->current_probing_operation() : nullptr;
    if (!operation)
        return std::nullopt;
    const mill_turn_values values = operation->get_mill_turn_values();
    return probing_operation_values{values.axis_offset, values.axis_combo, values.active_spindle,
                                    values.active_turret};
}

}  // namespace probing::cam
