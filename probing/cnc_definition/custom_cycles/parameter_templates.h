// Parameter entries of a user-defined cycle's "params": the generic entry and the built-in
// parameter templates that a new cycle's parameter list is made of. Each call returns a new
// object; reals stay reals and integers integers (a float entry's "defaultValue" 0.0 and
// limits -99999.9999 .. 99999.9999; a dropdown entry's "defaultValue" 0 and no "limit").
#pragma once

namespace Json {
class Value;
}

namespace probing::cnc_definition::custom_cycles {

enum class parameter_entry_kind : int { float_entry = 1, dropdown_entry = 3 };

// "num_id" -1, "required" true, "state" "default", the other common keys empty or false, and
// the value keys of the kind: eighteen keys for a float entry, seventeen for a dropdown entry,
// the fourteen common ones for any other kind.
Json::Value make_parameter_entry(parameter_entry_kind kind);

// Built-in templates: "num_id" the given number, "required" true, "always_outputted" the flag.
Json::Value parameter_template_x1_axis(int num_id, bool always_outputted);
Json::Value parameter_template_y1_axis(int num_id, bool always_outputted);
Json::Value parameter_template_z1_axis(int num_id, bool always_outputted);
Json::Value parameter_template_x2_axis(int num_id, bool always_outputted);
Json::Value parameter_template_y2_axis(int num_id, bool always_outputted);
Json::Value parameter_template_z2_axis(int num_id, bool always_outputted);
Json::Value parameter_template_x3_axis(int num_id, bool always_outputted);
Json::Value parameter_template_y3_axis(int num_id, bool always_outputted);
Json::Value parameter_template_z3_axis(int num_id, bool always_outputted);
Json::Value parameter_template_meas_axis_3d(int num_id, bool always_outputted);
Json::Value parameter_template_meas_axis_2d(int num_id, bool always_outputted);
Json::Value parameter_template_meas_direction(int num_id, bool always_outputted);
Json::Value parameter_template_safety_distance(int num_id, bool always_outputted);
Json::Value parameter_template_clearance_height(int num_id, bool always_outputted);
Json::Value parameter_template_angle(int num_id, bool always_outputted);
Json::Value parameter_template_angle_offset(int num_id, bool always_outputted);
Json::Value parameter_template_angle_1(int num_id, bool always_outputted);
Json::Value parameter_template_angle_2(int num_id, bool always_outputted);
Json::Value parameter_template_angle_3(int num_id, bool always_outputted);
Json::Value parameter_template_use_custom_angles(int num_id, bool always_outputted);
Json::Value parameter_template_width(int num_id, bool always_outputted);
Json::Value parameter_template_height(int num_id, bool always_outputted);
Json::Value parameter_template_corner_x_spacing(int num_id, bool always_outputted);
Json::Value parameter_template_corner_y_spacing(int num_id, bool always_outputted);
Json::Value parameter_template_corners(int num_id, bool always_outputted);
Json::Value parameter_template_diameter(int num_id, bool always_outputted);
Json::Value parameter_template_c1_diameter(int num_id, bool always_outputted);
Json::Value parameter_template_c2_diameter(int num_id, bool always_outputted);
Json::Value parameter_template_work_offset(int num_id, bool always_outputted);
// "always_outputted" false; "defaultValue" the integer 1 when outside, else 0.
Json::Value parameter_template_t1_outside(int num_id, bool outside);
Json::Value parameter_template_t2_outside(int num_id, bool outside);
// "always_outputted" false.
Json::Value parameter_template_remachining_tolerance(int num_id);
Json::Value parameter_template_tool_offset(int num_id);
Json::Value parameter_template_toolpath_option_keepdown(int num_id);
Json::Value parameter_template_toolpath_option_through_center(int num_id);
Json::Value parameter_template_toolpath_option_axial_transitioning(int num_id);

}  // namespace probing::cnc_definition::custom_cycles
