// Parameter factories of the lathe probe makers' cycles. Each returns a new parameter with
// its fixed id, key, label, value kind, default, limits or options and state preset, and the
// help keys the caller gives. The factories with `additional_input` put the parameter into
// the section that "Show additional inputs" opens; the others set it false.
#pragma once

#include "probing/cycle/parameter.h"

#include <memory>
#include <string>
#include <vector>

namespace probing::lathe {

using parameter_ptr = cycle::parameter_ptr;
parameter_ptr make_parameter_x_axis_1st(const std::wstring& image, const std::wstring& text);
parameter_ptr make_parameter_y_axis_1st(const std::wstring& image, const std::wstring& text);
parameter_ptr make_parameter_meas_height(const std::wstring& image, const std::wstring& text);
parameter_ptr make_parameter_safety_distance(const std::wstring& image, const std::wstring& text);
parameter_ptr make_parameter_safety_distance_optional(const std::wstring& image, const std::wstring& text);
parameter_ptr make_parameter_clearance_height(const std::wstring& image, const std::wstring& text);
parameter_ptr make_parameter_meas_axis_3d(const std::wstring& image, const std::wstring& text);
parameter_ptr make_parameter_meas_axis_2d(const std::wstring& image, const std::wstring& text);
parameter_ptr make_parameter_meas_direction(const std::wstring& image, const std::wstring& text);
parameter_ptr make_parameter_probing_strategy(const std::wstring& image, const std::wstring& text);
parameter_ptr make_parameter_width(const std::wstring& image, const std::wstring& text);
parameter_ptr make_parameter_diameter(const std::wstring& image, const std::wstring& text);
parameter_ptr make_parameter_dimension_tolerance(const std::wstring& image, const std::wstring& text, bool additional_input);
parameter_ptr make_parameter_tool_tolerance_zone_value(const std::wstring& image, const std::wstring& text);
parameter_ptr make_parameter_measurement_area(const std::wstring& image, const std::wstring& text);
parameter_ptr make_parameter_work_offset(const std::wstring& image, const std::wstring& text,
                                        std::vector<cycle::parameter_option> options,
                                        const utility::variant& default_value);
parameter_ptr make_parameter_datum_setpoint(const std::wstring& image, const std::wstring& text);
parameter_ptr make_parameter_datum_setpoint_x(const std::wstring& image, const std::wstring& text);
parameter_ptr make_parameter_datum_setpoint_y(const std::wstring& image, const std::wstring& text);
parameter_ptr make_parameter_tool_adjust_offset_number(const std::wstring& image, const std::wstring& text, bool additional_input);
parameter_ptr make_parameter_experience_value(const std::wstring& image, const std::wstring& text, bool additional_input);
parameter_ptr make_parameter_tool_adjustment_feedback(const std::wstring& image, const std::wstring& text, bool additional_input);
parameter_ptr make_parameter_true_position_tolerance(const std::wstring& image, const std::wstring& text, bool additional_input);
parameter_ptr make_parameter_upper_tolerance_limit(const std::wstring& image, const std::wstring& text, bool additional_input);
parameter_ptr make_parameter_null_band(const std::wstring& image, const std::wstring& text, bool additional_input);
parameter_ptr make_parameter_print_data(const std::wstring& image, const std::wstring& text);
parameter_ptr make_parameter_feature_to_feature_mode(const std::wstring& image, const std::wstring& text);

}  // namespace probing::lathe
