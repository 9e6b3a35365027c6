/*
 * Links the rows of a circle cycle to its picked circle and to its tool and feature-to-feature
 * options. The hooks hold little logic: circle work goes to the `circle_follows_*` and
 * `parameters_follow_circle` helpers, the rest to helpers that share `roles_`. The rows must have
 * been made before a hook runs.
 */
#include "probing/extensions/renishaw/cycles/circle_cycle.h"

#include "probing/cycle_values.h"
#include "probing/milling_results.h"
#include "probing/extensions/renishaw/cycles/circle_body.h"
#include "probing/extensions/renishaw/cycles/identity_rules.h"
#include "probing/extensions/renishaw/result_makers.h"
#include "probing/extensions/renishaw/work_offset_check.h"

namespace probing::third_party::renishaw::cycles {

bool circle_cycle::outside() const
{
    return is_outside(*this, measure_type::circle_id);
}

// Appends thirteen results: setpoints, actuals and deviations, each as X, Y, diameter, then four
// condition and error results. The feature-to-feature results follow. The list is not cleared
// here, so a second call without clearing would double them.
void circle_cycle::append_circle_results()
{
    for (const auto make :
         {cycle::make_result_center_x_setpoint, cycle::make_result_center_y_setpoint,
          cycle::make_result_diameter_setpoint, cycle::make_result_center_x_actual, cycle::make_result_center_y_actual,
          cycle::make_result_diameter_actual, cycle::make_result_center_x_deviation,
          cycle::make_result_center_y_deviation, cycle::make_result_diameter_deviation,
          renishaw::make_result_position_error, renishaw::make_result_metal_condition,
          renishaw::make_result_out_of_tolerance, renishaw::make_result_probe_error})
        measurement_results.push_back(make());
    append_feature_to_feature_results(*this, roles_);
}

void circle_cycle::on_tool_list_tool_selected(int)
{
    transfer_tool_offsets(*this, roles_);
}

void circle_cycle::on_validation_changed(int condition, int)
{
    mark_automatic_tool_offset(*this, roles_, condition);
}

void circle_cycle::on_parameters_updated()
{
    // The struct holds references to the rows, so it serves for this call only and should not be
    // stored.
    circle_follows_parameters(*this, {x_axis, y_axis, diameter, meas_height, clearance_height});
}

void circle_cycle::on_parameter_input(int id, const std::wstring&)
{
    circle_follows_input(*this, {x_axis, y_axis, diameter, meas_height, clearance_height}, id);
    // The circle is updated first, whatever the id. Then 70 drops the tool chosen from the tool
    // list, and 90 applies the feature-to-feature mode to the roles.
    if (id == 70)
        clear_tool_list_tool(*this);
    else if (id == 90)
        apply_feature_to_feature_mode(roles_);
}

// The answer depends on the roles and the id alone; the key and the state passed in are ignored.
bool circle_cycle::on_parameter_enabled(int id, const std::wstring&, bool)
{
    return check_feature_to_feature_option(roles_, id);
}

void circle_cycle::on_geometry_updated(bool)
{
    check_automatic_work_offset(work_offset, plane_id());
    parameters_follow_circle(*this, {x_axis, y_axis, diameter, meas_height, clearance_height});
}

bool circle_cycle::on_enabled_feature_to_feature(utility::vector_3d* position)
{
    return feature_position(roles_, position);
}

}  // namespace probing::third_party::renishaw::cycles
