// The parameter catalogue of the Renishaw lathe cycles. Each maker returns a new parameter
// with its fixed id, key, label, value kind, default, limits or options and state, and the
// help keys the caller gives; the makers taking `additional_input` put the parameter into
// the additional-input section, the others keep it in the main part of the page.
#pragma once

#include "probing/cycle/parameter.h"

#include <memory>
#include <string>
#include <vector>

namespace probing::third_party::renishaw_lathe {

using parameter_ptr = cycle::parameter_ptr;
using help_key = const std::wstring&;

parameter_ptr make_parameter_y_axis_2nd(help_key image, help_key text);
parameter_ptr make_parameter_meas_angle_a(help_key image, help_key text);
parameter_ptr make_parameter_meas_angle_b(help_key image, help_key text);
parameter_ptr make_parameter_meas_angle_c(help_key image, help_key text);
parameter_ptr make_parameter_axis_safety_angle(help_key image, help_key text);
parameter_ptr make_parameter_clearance_height(help_key image, help_key text);
parameter_ptr make_parameter_meas_axis_3d(help_key image, help_key text);
parameter_ptr make_parameter_meas_axis_2d(help_key image, help_key text);
parameter_ptr make_parameter_meas_direction(help_key image, help_key text);
parameter_ptr make_parameter_meas_angle(help_key image, help_key text);
parameter_ptr make_parameter_width(help_key image, help_key text);
parameter_ptr make_parameter_height(help_key image, help_key text);
parameter_ptr make_parameter_diameter(help_key image, help_key text);
parameter_ptr make_parameter_dimension_tolerance(help_key image, help_key text, bool additional_input);
parameter_ptr make_parameter_tool_tolerance_zone_value(help_key image, help_key text);
parameter_ptr make_parameter_overtravel(help_key image, help_key text);
// Takes the options and the default the cycle got from make_work_offset_options and
// default_work_offset.
parameter_ptr make_parameter_work_offset(help_key image, help_key text, std::vector<cycle::parameter_option> options,
                                         const utility::variant& default_value);
parameter_ptr make_parameter_datum_setpoint(help_key image, help_key text);
parameter_ptr make_parameter_datum_setpoint_x(help_key image, help_key text);
parameter_ptr make_parameter_datum_setpoint_y(help_key image, help_key text);
parameter_ptr make_parameter_tool_adjust_offset_number(help_key image, help_key text, bool additional_input);
parameter_ptr make_parameter_tool_update_type(help_key image, help_key text, bool additional_input);
parameter_ptr make_parameter_readings(help_key image, help_key text);
parameter_ptr make_parameter_experience_value(help_key image, help_key text, bool additional_input);
parameter_ptr make_parameter_tool_adjustment_feedback(help_key image, help_key text, bool additional_input);
parameter_ptr make_parameter_advanced_tool_adjustment_feedback(help_key image, help_key text, bool additional_input);
parameter_ptr make_parameter_tool_offset_column(help_key image, help_key text);
parameter_ptr make_parameter_c_axis_feedrate(help_key image, help_key text);
parameter_ptr make_parameter_true_position_tolerance(help_key image, help_key text, bool additional_input);
parameter_ptr make_parameter_upper_tolerance_limit(help_key image, help_key text, bool additional_input);
parameter_ptr make_parameter_null_band(help_key image, help_key text, bool additional_input);
parameter_ptr make_parameter_angle_tolerance(help_key image, help_key text);
parameter_ptr make_parameter_print_data(help_key image, help_key text);
parameter_ptr make_parameter_feature_to_feature_mode(help_key image, help_key text);

}  // namespace probing::third_party::renishaw_lathe
