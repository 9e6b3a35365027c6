// The parameters the Renishaw cycles build: each factory makes a new parameter with the given
// help picture and text keys. Keys and labels are stored data and translation keys; they keep
// their spelling.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/option_lists.h"

#include <string>

namespace probing::third_party::renishaw {

using cycle::parameter_ptr;
using help_key = const std::wstring&;

// Points, axes and directions.
parameter_ptr make_parameter_x_axis_1st(help_key image, help_key text);
// The factories that take only image and text share one signature, so the compiler cannot catch a
// first-point factory called for a second point, or Y for Z. The two arguments also have the same
// type: swapped, they still compile.
parameter_ptr make_parameter_y_axis_1st(help_key image, help_key text);
parameter_ptr make_parameter_z_axis_1st(help_key image, help_key text);
parameter_ptr make_parameter_x_axis_2nd(help_key image, help_key text);
parameter_ptr make_parameter_y_axis_2nd(help_key image, help_key text);
parameter_ptr make_parameter_z_axis_2nd(help_key image, help_key text);
parameter_ptr make_parameter_meas_axis_2d(help_key image, help_key text);
// Axis numbers depend on the method that receives them. assign_result_variables reads 1 to 3 as
// the measuring axis, binding results 0 to 2, whereas 3 passed to write_width_call selects the
// angled call.
parameter_ptr make_parameter_meas_axis_3d(help_key image, help_key text);
parameter_ptr make_parameter_lead_in_axis(help_key image, help_key text);
parameter_ptr make_parameter_meas_direction(help_key image, help_key text);
parameter_ptr make_parameter_lead_indirection(help_key image, help_key text);
// For write_width_call the angle also picks the kind of call: 180 is a multiple of 90 and keeps
// the plain one, 45 switches to the angled one.
parameter_ptr make_parameter_meas_angle(help_key image, help_key text);
parameter_ptr make_parameter_meas_angle_offset(help_key image, help_key text);
// A mode alone produces no output: write_feature_to_feature_call also depends on the cycle posted
// before and on whether that one reports its position.
parameter_ptr make_parameter_feature_to_feature_mode(help_key image, help_key text);
// Heights, clearances and moves.
parameter_ptr make_parameter_meas_height(help_key image, help_key text);
parameter_ptr make_parameter_meas_height_with_z(help_key image, help_key text);
parameter_ptr make_parameter_additional_spindle_clearance(help_key image, help_key text);
parameter_ptr make_parameter_radial_distance_under_stylus(help_key image, help_key text);
parameter_ptr make_parameter_approximate_tool_length(help_key image, help_key text);
// The variant is chosen by calling another factory, not by a flag, so moving a cycle to or from it
// means changing the call itself.
parameter_ptr make_parameter_meas_height_disabled(help_key image, help_key text);
// True: optional and off; false: mandatory.
parameter_ptr make_parameter_safety_distance(help_key image, help_key text, bool optional);
// Unlike the safety distance there is no optional flag, so the caller cannot decide this through
// an argument.
parameter_ptr make_parameter_fast_pre_positioning(help_key image, help_key text);
parameter_ptr make_parameter_lead_in_distance(help_key image, help_key text);
parameter_ptr make_parameter_clearance_height(help_key image, help_key text);
// options_measuring_face numbers its faces 11 to 14, not from 0 or 1; a default or a comparison
// has to use those values.
parameter_ptr make_parameter_measuring_face(help_key image, help_key text);
parameter_ptr make_parameter_position_p2_p4(help_key image, help_key text);
parameter_ptr make_parameter_position_p1_p3(help_key image, help_key text);
parameter_ptr make_parameter_position_p4_p5(help_key image, help_key text);
parameter_ptr make_parameter_alarm_m1_m2(help_key image, help_key text);
parameter_ptr make_parameter_alarm_m1(help_key image, help_key text);
parameter_ptr make_parameter_retracting_mode(help_key image, help_key text);
// The controller's work-offset choices and default.
parameter_ptr make_parameter_work_offset(help_key image, help_key text, const cycle::option_list& options,
                                         const utility::variant& default_value, bool optional);
// Options and default arrive separately, so the caller must keep them consistent. There is no
// optional flag, unlike the plain work offset. In write_s_work_offset, -1 stands for the automatic
// offset, which is resolved from the plane.
parameter_ptr make_parameter_f2f_work_offset(help_key image, help_key text, const cycle::option_list& options,
                                             const utility::variant& default_value);
// The third argument is a number here but a bool in other factories, and C++ converts silently
// between them: true would arrive as 1.0, and 2.5 passed to a bool would arrive as true.
parameter_ptr make_parameter_probe_overtravel(help_key image, help_key text, double default_value);
parameter_ptr make_parameter_tool_overtravel(help_key image, help_key text, double default_value);
parameter_ptr make_parameter_radial_clearance(help_key image, help_key text, double default_value);
// write_rotary_axis_offset_update counts from 0: 0 is A, 1 is B, 2 is C. The measuring axis counts
// from 1, so the two numbers cannot be exchanged.
parameter_ptr make_parameter_rotary_axis_name(help_key image, help_key text, int default_value);
parameter_ptr make_parameter_rotary_axis_position(help_key image, help_key text);
// Positions, corner, spacing and sizes.
parameter_ptr make_parameter_x_axis(help_key image, help_key text);
parameter_ptr make_parameter_x_axis_disabled(help_key image, help_key text);
parameter_ptr make_parameter_y_axis(help_key image, help_key text);
parameter_ptr make_parameter_y_axis_disabled(help_key image, help_key text);
parameter_ptr make_parameter_x_starting_axis(help_key image, help_key text);
parameter_ptr make_parameter_y_starting_axis(help_key image, help_key text);
parameter_ptr make_parameter_z_starting_axis(help_key image, help_key text);
// In a protected move, null and 0 differ: a null coordinate loses its word, while 0 is a real
// target and is written.
parameter_ptr make_parameter_x_target_axis(help_key image, help_key text);
parameter_ptr make_parameter_y_target_axis(help_key image, help_key text);
parameter_ptr make_parameter_z_target_axis(help_key image, help_key text);
parameter_ptr make_parameter_corner(help_key image, help_key text);
// The writer keeps positions and displacements apart, with write_x for the one and
// write_x_displacement for the other, so an offset should not be passed on as a position.
parameter_ptr make_parameter_x_axis_offset(help_key image, help_key text);
parameter_ptr make_parameter_y_axis_offset(help_key image, help_key text);
parameter_ptr make_parameter_width(help_key image, help_key text);
parameter_ptr make_parameter_height(help_key image, help_key text);

// Feature sizes and angles.
parameter_ptr make_parameter_diameter(help_key image, help_key text);
parameter_ptr make_parameter_angle_1st(help_key image, help_key text, bool optional);
// Only the first angle takes the optional flag. Adding one here alone would compile as an overload
// and then fail at link time, so declaration, definition and callers must change together.
parameter_ptr make_parameter_angle_2nd(help_key image, help_key text);
parameter_ptr make_parameter_angle_3rd(help_key image, help_key text);
parameter_ptr make_parameter_datum_setpoint(help_key image, help_key text);
parameter_ptr make_parameter_datum_setpoint_x(help_key image, help_key text);
parameter_ptr make_parameter_datum_setpoint_y(help_key image, help_key text);
// Tolerances; `additional_input` puts the row under the dialog's additional inputs.
parameter_ptr make_parameter_dimension_tolerance(help_key image, help_key text, bool additional_input);
// The f2f tolerance factories have no additional_input argument, so a call copied from the plain
// version has to drop its last argument.
parameter_ptr make_parameter_f2f_dimension_tolerance(help_key image, help_key text);
parameter_ptr make_parameter_tolerance(help_key image, help_key text);
parameter_ptr make_parameter_cutting_condition_compensating(help_key image, help_key text);
parameter_ptr make_parameter_remachining_tolerance_value(help_key image, help_key text);
// This bool places the row; in the angle and work offset factories the last bool means optional
// instead. Both compile with either meaning, so check the name before copying a call.
parameter_ptr make_parameter_diameter_upper_tolerance(help_key image, help_key text, bool additional_input);
parameter_ptr make_parameter_width_tolerance(help_key image, help_key text, bool additional_input);
parameter_ptr make_parameter_width_upper_tolerance(help_key image, help_key text, bool additional_input);
parameter_ptr make_parameter_height_tolerance(help_key image, help_key text, bool additional_input);
parameter_ptr make_parameter_height_upper_tolerance(help_key image, help_key text, bool additional_input);
parameter_ptr make_parameter_upper_tolerance(help_key image, help_key text, bool additional_input);
parameter_ptr make_parameter_f2f_upper_tolerance(help_key image, help_key text);
parameter_ptr make_parameter_center_tolerance(help_key image, help_key text, bool additional_input);
parameter_ptr make_parameter_f2f_center_tolerance(help_key image, help_key text);
parameter_ptr make_parameter_experience_value(help_key image, help_key text);
// Tool setter options.
parameter_ptr make_parameter_tool_setter_options(help_key image, help_key text);
// options_tool_setter_extended offers 4 on top of 1 to 3. Code that handles the extended choice
// needs a case for 4, which the plain list cannot yield.
parameter_ptr make_parameter_tool_setter_options_extended(help_key image, help_key text);
parameter_ptr make_parameter_angle_tolerance(help_key image, help_key text, bool additional_input);
parameter_ptr make_parameter_f2f_angle_tolerance(help_key image, help_key text);
parameter_ptr make_parameter_angular_position_tolerance(help_key image, help_key text);
// Tool offsets and tool adjustment.
parameter_ptr make_parameter_tool_adjust_offset_number(help_key image, help_key text, bool additional_input);
// write_feature_to_feature_call takes parameter pointers where write_width_call takes variants, so
// a cycle hands over the parameter itself there, not its value.
parameter_ptr make_parameter_f2f_tool_adjust_offset_number(help_key image, help_key text);
parameter_ptr make_parameter_tool_length_offset_number(help_key image, help_key text);
parameter_ptr make_parameter_tool_number(help_key image, help_key text);
parameter_ptr make_parameter_tool_radius_offset_number(help_key image, help_key text);
// Callers must use the name exactly as spelled here; changing it means changing the definition and
// each call together.
parameter_ptr make_parameter_tool_radius_offset_number_extendted(help_key image, help_key text);
parameter_ptr make_parameter_tool_experience_value_radius(help_key image, help_key text);
parameter_ptr make_parameter_tool_experience_value_length(help_key image, help_key text);
parameter_ptr make_parameter_spare_tool_number(help_key image, help_key text);
// write_m_out_of_tolerance writes nothing for 0, so 0 has the same effect on the output as a value
// that is not set.
parameter_ptr make_parameter_tool_out_off_tolerance(help_key image, help_key text);
parameter_ptr make_parameter_cutter_diameter(help_key image, help_key text);
parameter_ptr make_parameter_cutter_diameter_extended(help_key image, help_key text);
// The single choice "Automatic".
parameter_ptr make_parameter_tool_adjust_offset_number_choice(help_key image, help_key text);
// Texts that overwrite what the cycle writes.
parameter_ptr make_parameter_custom_if_then_variable(help_key image, help_key text);
// is_custom_value_set treats null and an empty text alike as not set. Any other text goes out
// through write_custom_value without a letter, so it must already contain its address.
parameter_ptr make_parameter_custom_tool_number(help_key image, help_key text);
// write_f_feedback_percent divides by 100, so the value it gets must be a percentage: 25 is
// written as 0.25, and a fraction entered here would be divided again.
parameter_ptr make_parameter_tool_adjust_feedback(help_key image, help_key text, bool additional_input);
parameter_ptr make_parameter_f2f_tool_adjust_feedback(help_key image, help_key text);
parameter_ptr make_parameter_tool_tolerance_zone(help_key image, help_key text, bool additional_input);
parameter_ptr make_parameter_f2f_tool_tolerance_zone(help_key image, help_key text);
parameter_ptr make_parameter_tool_tolerance_zone_value(help_key image, help_key text);
// Pitch circle, print data and correction.
parameter_ptr make_parameter_pcdiameter(help_key image, help_key text);
parameter_ptr make_parameter_n_features(help_key image, help_key text);
// options_print_data includes 0, for which write_w_print_data writes no word. Choices 3 and 4 do
// not appear as W3 and W4 but as W1.1 and W2.1.
parameter_ptr make_parameter_print_data(help_key image, help_key text);
// options_f2f_print_data starts at 1, so none of its choices means "No".
parameter_ptr make_parameter_f2f_print_data(help_key image, help_key text);
// In options_correction 0 is a real choice, not "unset"; only null leaves the word out on controls
// that have it. Haas and doosan get no such word.
parameter_ptr make_parameter_correction(help_key image, help_key text);

}  // namespace probing::third_party::renishaw
