// The KineticControl parameter makers. Each takes the help-image key and the help-text key
// of the calling cycle and returns a new parameter; the option lists and limits are made
// anew for every parameter.
#pragma once

#include "probing/cycle/parameter.h"

#include <string>
#include <vector>

namespace probing::cnc_definition::kinetic_control {

using cycle::parameter_ptr;
using help_key = const std::wstring&;

// The number behind a maker is the id in its row in parameters.cpp, so the two have to change
// together.
parameter_ptr make_parameter_meas_axis_2d(help_key image, help_key text);    // 6
parameter_ptr make_parameter_meas_axis_3d(help_key image, help_key text);    // 7
parameter_ptr make_parameter_meas_direction(help_key image, help_key text);  // 9
parameter_ptr make_parameter_meas_height(help_key image, help_key text);     // 10
// Optional and off with `optional`, else mandatory.
parameter_ptr make_parameter_safety_distance(help_key image, help_key text, bool optional);  // 11
parameter_ptr make_parameter_clearance_height(help_key image, help_key text);                // 13
// The only maker that needs its choices from the caller, as the work offset has no list of its
// own.
parameter_ptr make_parameter_work_offset(help_key image, help_key text,
                                         const std::vector<cycle::parameter_option>& choices,
                                         const utility::variant& default_value);  // 14
// The default comes from the calling cycle; the parameter itself is mandatory and limited to
// non-negative values.
parameter_ptr make_parameter_probe_overtravel(help_key image, help_key text, double default_value);  // 15
parameter_ptr make_parameter_x_axis(help_key image, help_key text);                     // 18
parameter_ptr make_parameter_y_axis(help_key image, help_key text);                     // 19
parameter_ptr make_parameter_corner(help_key image, help_key text);                     // 20
// Spacings and the sizes below accept no negative values, unlike the axis positions above.
parameter_ptr make_parameter_x_axis_offset(help_key image, help_key text);              // 23
parameter_ptr make_parameter_y_axis_offset(help_key image, help_key text);              // 24
parameter_ptr make_parameter_width(help_key image, help_key text);                      // 25
parameter_ptr make_parameter_height(help_key image, help_key text);                     // 26
parameter_ptr make_parameter_diameter(help_key image, help_key text);                   // 27
// The three angles default to 0, 120 and -120 degrees, evenly spaced round a circle.
parameter_ptr make_parameter_angle_1st(help_key image, help_key text);                  // 28
parameter_ptr make_parameter_angle_2nd(help_key image, help_key text);                  // 29
parameter_ptr make_parameter_angle_3rd(help_key image, help_key text);                  // 30
// The setpoints and the tolerances below are optional and start disabled, with 0.0 as their value;
// the setpoints may take either sign.
parameter_ptr make_parameter_datum_setpoint(help_key image, help_key text);             // 31
parameter_ptr make_parameter_datum_setpoint_x(help_key image, help_key text);           // 32
parameter_ptr make_parameter_datum_setpoint_y(help_key image, help_key text);           // 33
// Size and height tolerance are non-negative reals.
parameter_ptr make_parameter_width_tolerance(help_key image, help_key text);            // 37
parameter_ptr make_parameter_height_tolerance(help_key image, help_key text);           // 39
// Unlike the two tolerances above, this one is of the coordinate kind and has unbounded limits.
parameter_ptr make_parameter_center_tolerance(help_key image, help_key text);           // 42
// Uses the angle_360 limits, whereas the angle parameters themselves use angle_180.
parameter_ptr make_parameter_angle_tolerance(help_key image, help_key text);            // 43
parameter_ptr make_parameter_tool_tolerance_zone_value(help_key image, help_key text);  // 48
// A no/yes option with the integer default 0, and mandatory, so it has a value from the start.
parameter_ptr make_parameter_print_data(help_key image, help_key text);                 // 52
// Both id 54 and key "meas_angle"; a cycle uses one or the other.
parameter_ptr make_parameter_direction_angle(help_key image, help_key text);
// The same limits and default as the maker above; only the label shown differs.
parameter_ptr make_parameter_direction_angle_offset(help_key image, help_key text);

}  // namespace probing::cnc_definition::kinetic_control
