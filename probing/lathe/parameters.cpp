#include "probing/lathe/parameters.h"

#include "probing/option_lists.h"
#include "probing/extensions/marposs/print_options.h"

namespace probing::lathe {
namespace {

// Integer 0 to integer 99999999.
cycle::limits count_range()
{
    return {0, 99999999};
}

}  // namespace

parameter_ptr make_parameter_x_axis_1st(const std::wstring& image, const std::wstring& text)
{
    return std::make_shared<cycle::parameter>(0, L"x_axis_1st", L"X-Axis", 0.0, cycle::limits::unbounded(), 2,
                                              cycle::state_default, image, text, false);
}

parameter_ptr make_parameter_y_axis_1st(const std::wstring& image, const std::wstring& text)
{
    return std::make_shared<cycle::parameter>(1, L"y_axis_1st", L"Y-Axis", 0.0, cycle::limits::unbounded(), 2,
                                              cycle::state_default, image, text, false);
}

parameter_ptr make_parameter_meas_height(const std::wstring& image, const std::wstring& text)
{
    return std::make_shared<cycle::parameter>(2, L"meas_height", L"Measuring height", 0.0, cycle::limits::unbounded(), 2,
                                              cycle::state_default, image, text, false);
}

parameter_ptr make_parameter_safety_distance(const std::wstring& image, const std::wstring& text)
{
    return std::make_shared<cycle::parameter>(9, L"safety_distance", L"Safety distance", 0.0, cycle::limits::non_negative(), 4,
                                              cycle::state_default, image, text, false);
}

parameter_ptr make_parameter_safety_distance_optional(const std::wstring& image, const std::wstring& text)
{
    return std::make_shared<cycle::parameter>(9, L"safety_distance", L"Safety distance", 0.0, cycle::limits::non_negative(), 4,
                                              cycle::state_optional_disabled, image, text, false);
}

parameter_ptr make_parameter_clearance_height(const std::wstring& image, const std::wstring& text)
{
    return std::make_shared<cycle::parameter>(10, L"clearance_height", L"Clearance height", 0.0, cycle::limits::unbounded(), 2,
                                              cycle::state_default, image, text, false);
}

parameter_ptr make_parameter_meas_axis_3d(const std::wstring& image, const std::wstring& text)
{
    return std::make_shared<cycle::parameter>(12, L"meas_axis_3d", L"Measuring axis", 3, cycle::options_axis_xyz(), 1,
                                              cycle::state_hidden_disabled, image, text, false);
}

parameter_ptr make_parameter_meas_axis_2d(const std::wstring& image, const std::wstring& text)
{
    return std::make_shared<cycle::parameter>(13, L"meas_axis_2d", L"Measuring axis", 1, cycle::options_axis_xy(), 1,
                                              cycle::state_default, image, text, false);
}

parameter_ptr make_parameter_meas_direction(const std::wstring& image, const std::wstring& text)
{
    return std::make_shared<cycle::parameter>(14, L"meas_direction", L"Measuring direction", -1, cycle::options_direction(), 1,
                                              cycle::state_default, image, text, false);
}

parameter_ptr make_parameter_probing_strategy(const std::wstring& image, const std::wstring& text)
{
    return std::make_shared<cycle::parameter>(42, L"probing_strategy", L"Probing strategy", 1, cycle::options_touch_mode(), 1,
                                              cycle::state_default, image, text, false);
}

parameter_ptr make_parameter_width(const std::wstring& image, const std::wstring& text)
{
    return std::make_shared<cycle::parameter>(17, L"width", L"Width", 0.0, cycle::limits::non_negative(), 4,
                                              cycle::state_default, image, text, false);
}

parameter_ptr make_parameter_diameter(const std::wstring& image, const std::wstring& text)
{
    return std::make_shared<cycle::parameter>(19, L"diameter", L"Diameter", 0.0, cycle::limits::non_negative(), 4,
                                              cycle::state_default, image, text, false);
}

parameter_ptr make_parameter_dimension_tolerance(const std::wstring& image, const std::wstring& text, bool additional_input)
{
    return std::make_shared<cycle::parameter>(21, L"dimension_tolerance", L"H; Dimension tolerance", 0.0, cycle::limits::non_negative(), 4,
                                              cycle::state_optional_disabled, image, text, additional_input);
}

parameter_ptr make_parameter_tool_tolerance_zone_value(const std::wstring& image, const std::wstring& text)
{
    return std::make_shared<cycle::parameter>(22, L"tool_tolerance_zone_value", L"Remachining tolerance", 0.0, cycle::limits::unbounded(), 4,
                                              cycle::state_default, image, text, false);
}

parameter_ptr make_parameter_measurement_area(const std::wstring& image, const std::wstring& text)
{
    return std::make_shared<cycle::parameter>(25, L"measurement_area", L"M; Measurement area", 0.0, cycle::limits::non_negative(), 4,
                                              cycle::state_optional_disabled, image, text, false);
}

parameter_ptr make_parameter_work_offset(const std::wstring& image, const std::wstring& text,
                                        std::vector<cycle::parameter_option> options,
                                        const utility::variant& default_value)
{
    return std::make_shared<cycle::parameter>(27, L"work_offset", L"W; Work offset", default_value, std::move(options), 1,
                                              cycle::state_default, image, text, false);
}

parameter_ptr make_parameter_datum_setpoint(const std::wstring& image, const std::wstring& text)
{
    return std::make_shared<cycle::parameter>(28, L"datum_setpoint", L"Datum setpoint", 0.0, cycle::limits::unbounded(), 4,
                                              cycle::state_optional_disabled, image, text, false);
}

parameter_ptr make_parameter_datum_setpoint_x(const std::wstring& image, const std::wstring& text)
{
    return std::make_shared<cycle::parameter>(29, L"datum_setpoint_x", L"Datum setpoint X-Axis", 0.0, cycle::limits::unbounded(), 4,
                                              cycle::state_optional_disabled, image, text, false);
}

parameter_ptr make_parameter_datum_setpoint_y(const std::wstring& image, const std::wstring& text)
{
    return std::make_shared<cycle::parameter>(30, L"datum_setpoint_y", L"Datum setpoint Y-Axis", 0.0, cycle::limits::unbounded(), 4,
                                              cycle::state_optional_disabled, image, text, false);
}

parameter_ptr make_parameter_tool_adjust_offset_number(const std::wstring& image, const std::wstring& text, bool additional_input)
{
    return std::make_shared<cycle::parameter>(32, L"tool_adjust_offset_number", L"T; Tool offset number to be updated", 0, count_range(), 1,
                                              cycle::state_optional_disabled, image, text, additional_input);
}

parameter_ptr make_parameter_experience_value(const std::wstring& image, const std::wstring& text, bool additional_input)
{
    return std::make_shared<cycle::parameter>(33, L"experience_value", L"E; Experience value", 0, count_range(), 1,
                                              cycle::state_optional_disabled, image, text, additional_input);
}

parameter_ptr make_parameter_tool_adjustment_feedback(const std::wstring& image, const std::wstring& text, bool additional_input)
{
    return std::make_shared<cycle::parameter>(34, L"tool_adjustment_feedback", L"F; Tool adjustment feedback", 0, count_range(), 4,
                                              cycle::state_optional_disabled, image, text, additional_input);
}

parameter_ptr make_parameter_true_position_tolerance(const std::wstring& image, const std::wstring& text, bool additional_input)
{
    return std::make_shared<cycle::parameter>(35, L"true_position_tolerance", L"M; True position tolerance", 0, cycle::limits::non_negative(), 4,
                                              cycle::state_optional_disabled, image, text, additional_input);
}

parameter_ptr make_parameter_upper_tolerance_limit(const std::wstring& image, const std::wstring& text, bool additional_input)
{
    return std::make_shared<cycle::parameter>(36, L"upper_tolerance_limit", L"U; Upper tolerance limit", 0, cycle::limits::non_negative(), 4,
                                              cycle::state_optional_disabled, image, text, additional_input);
}

parameter_ptr make_parameter_null_band(const std::wstring& image, const std::wstring& text, bool additional_input)
{
    return std::make_shared<cycle::parameter>(37, L"null_band", L"V; Tool adjustment zone", 0, cycle::limits::non_negative(), 4,
                                              cycle::state_optional_disabled, image, text, additional_input);
}

parameter_ptr make_parameter_print_data(const std::wstring& image, const std::wstring& text)
{
    return std::make_shared<cycle::parameter>(40, L"print_data", L"Q; Print data", 0, third_party::marposs::print_data_options(), 1,
                                              cycle::state_default, image, text, false);
}

parameter_ptr make_parameter_feature_to_feature_mode(const std::wstring& image, const std::wstring& text)
{
    return std::make_shared<cycle::parameter>(41, L"feature_to_feature_mode", L"Feature-to-feature mode", 0, cycle::options_feature_to_feature(), 1,
                                              cycle::state_default, image, text, false);
}

}  // namespace probing::lathe
