// The parameter makers and option lists of the DMG MORI cycles. Every parameter has empty help
// keys and stands in the main part of the page.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/option_lists.h"

namespace probing::third_party::dmg_mori {

using cycle::option_list;
using cycle::parameter_ptr;

option_list make_measurement_strategy_options();  // z offset 0, k offset 1
option_list make_measurements_options();          // R1 1, R3 3
option_list make_measurements_no_r_options();     // no R value 0, R3 3

parameter_ptr make_parameter_x_axis();
parameter_ptr make_parameter_y_axis();
parameter_ptr make_parameter_meas_axis_2d();
parameter_ptr make_parameter_meas_axis_3d();
parameter_ptr make_parameter_meas_direction();
parameter_ptr make_parameter_meas_height();
// Optional and off when asked, else mandatory.
parameter_ptr make_parameter_safety_distance(bool optional);
parameter_ptr make_parameter_clearance_height();
parameter_ptr make_parameter_work_offset(const option_list& options, const utility::variant& default_value);
parameter_ptr make_parameter_width();
parameter_ptr make_parameter_height();
parameter_ptr make_parameter_diameter();
parameter_ptr make_parameter_datum_setpoint();
parameter_ptr make_parameter_datum_setpoint_x();
parameter_ptr make_parameter_datum_setpoint_y();
parameter_ptr make_parameter_position_tolerance();
parameter_ptr make_parameter_measurements();
parameter_ptr make_parameter_measurements_no_r();
parameter_ptr make_parameter_measurement_strategy();
parameter_ptr make_parameter_validation_upper_tolerance();
parameter_ptr make_parameter_validation_lower_tolerance();
parameter_ptr make_parameter_tool_adjust_offset_number();
parameter_ptr make_parameter_tool_adjust_feedback();

// The Q parameters of the centre-of-rotation cycle.
parameter_ptr make_parameter_q390();
parameter_ptr make_parameter_q391();
parameter_ptr make_parameter_q392();
parameter_ptr make_parameter_q393();
parameter_ptr make_parameter_q355();
parameter_ptr make_parameter_q357();
parameter_ptr make_parameter_q344();

}  // namespace probing::third_party::dmg_mori
