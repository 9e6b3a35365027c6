// The Blum parameter catalogue: one factory per key, each making a fresh parameter with the
// catalogue's id, label, value kind, default, choices or range and initial state, and the
// caller's help image and text keys.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/option_lists.h"

#include <string>

namespace probing::third_party::blum {

using cycle::parameter_ptr;
using help = const std::wstring&;

// Points for cycles that touch twice, such as the angle cycle; all four are unbounded coordinates
// starting at 0.0.
parameter_ptr make_parameter_x_axis_1st(help image, help text);
parameter_ptr make_parameter_y_axis_1st(help image, help text);
parameter_ptr make_parameter_x_axis_2nd(help image, help text);
parameter_ptr make_parameter_y_axis_2nd(help image, help text);
// The single point or centre of a cycle. These keys are distinct from the corner keys below, so
// code that looks a value up must use the matching one.
parameter_ptr make_parameter_x_axis(help image, help text);
parameter_ptr make_parameter_y_axis(help image, help text);
parameter_ptr make_parameter_x_axis_corner(help image, help text);
parameter_ptr make_parameter_y_axis_corner(help image, help text);
parameter_ptr make_parameter_z_axis_corner(help image, help text);
// The two axis choices have different keys and defaults: X for the planar one, Z for the one with
// three axes.
parameter_ptr make_parameter_meas_axis_2d(help image, help text);
parameter_ptr make_parameter_meas_axis_3d(help image, help text);
parameter_ptr make_parameter_meas_direction(help image, help text);
// An absolute coordinate that may be negative, not a depth.
parameter_ptr make_parameter_meas_height(help image, help text);
// Switchable and off when `switchable`, else on.
parameter_ptr make_parameter_safety_distance(help image, help text, bool switchable);
parameter_ptr make_parameter_clearance_height(help image, help text);
// The caller supplies the choices and must pass a default that fits them, as no check is made
// here. The list is copied or moved in.
parameter_ptr make_parameter_work_offset(help image, help text, cycle::option_list options,
                                         const utility::variant& default_value);
parameter_ptr make_parameter_corner(help image, help text);
// Sizes accept zero and more; a new parameter starts at 0.0, so a cycle must expect that value.
parameter_ptr make_parameter_width(help image, help text);
parameter_ptr make_parameter_diameter(help image, help text);
// Degrees, with defaults of 0, 120 and 240.
parameter_ptr make_parameter_angle_1st(help image, help text);
parameter_ptr make_parameter_angle_2nd(help image, help text);
parameter_ptr make_parameter_angle_3rd(help image, help text);
parameter_ptr make_parameter_datum_setpoint(help image, help text);
parameter_ptr make_parameter_datum_setpoint_x(help image, help text);
parameter_ptr make_parameter_datum_setpoint_y(help image, help text);
parameter_ptr make_parameter_datum_setpoint_z(help image, help text);
// Use this one for widths and the next for diameters; the values are the same, only the key and
// the second label differ.
parameter_ptr make_parameter_tolerance_type(help image, help text);
parameter_ptr make_parameter_diameter_tolerance(help image, help text);
parameter_ptr make_parameter_position_tolerance(help image, help text);
parameter_ptr make_parameter_measurement_tolerance(help image, help text);
// The pair starts disabled, so a cycle that wants the limits has to enable them.
parameter_ptr make_parameter_validation_upper_tolerance(help image, help text);
parameter_ptr make_parameter_validation_lower_tolerance(help image, help text);
// Holds an int from 0 to 99999999, starting at 0 and switched off.
parameter_ptr make_parameter_tool_adjust_offset_number(help image, help text);
// With empty help keys.
parameter_ptr make_parameter_feature_to_feature_mode();

}  // namespace probing::third_party::blum
