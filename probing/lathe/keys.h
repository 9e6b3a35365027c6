// Help keys of the lathe cycles' parameters; each function returns its own name. An image
// key names a PNG resource stored under the key in upper case; a text key is a translation
// key. "remaching" and "point_horizontal_z1_texte" are spelled as the resources and tables
// hold them.
#pragma once

#include <string>

namespace probing::lathe::keys {

// Images.
std::wstring web_vertical_y1_image();
std::wstring web_vertical_meas_axis_image();
std::wstring web_vertical_width_image();
std::wstring pocket_vertical_y1_image();
std::wstring pocket_vertical_meas_axis_image();
std::wstring pocket_vertical_width_image();
std::wstring bore_horizontal_z1_image();
std::wstring bore_horizontal_safety_image();
std::wstring bore_horizontal_clearance_image();
std::wstring boss_horizontal_z1_image();
std::wstring boss_horizontal_clearance_image();
std::wstring boss_horizontal_safety_image();
std::wstring point_horizontal_x1_image();
std::wstring point_horizontal_safety_image();
std::wstring point_horizontal_clearance_image();
std::wstring feature_to_feature_mode_generic_image();
std::wstring tool_adjustment_feedback_percent_generic_image();
std::wstring tool_adjustment_tolerance_zone_generic_image();
std::wstring tool_offset_number_to_be_updated_generic_image();
std::wstring true_position_tolerance_generic_image();
std::wstring width_dimension_tolerance_generic_image();
std::wstring remaching_tolerance_value_generic_image();
std::wstring upper_tolerance_limit_generic_image();
std::wstring datum_setpoint_x_generic_image();
std::wstring datum_setpoint_y_generic_image();
std::wstring datum_setpoint_generic_image();
std::wstring workoffset_generic_image();
std::wstring experience_generic_image();

// Texts.
std::wstring web_vertical_y1_text();
std::wstring web_vertical_meas_axis_text();
std::wstring web_vertical_width_text();
std::wstring pocket_vertical_y1_text();
std::wstring pocket_vertical_meas_axis_text();
std::wstring pocket_vertical_width_text();
std::wstring bore_horizontal_z1_text();
std::wstring bore_horizontal_safety_text();
std::wstring bore_horizontal_clearance_text();
std::wstring boss_horizontal_z1_text();
std::wstring boss_horizontal_clearance_text();
std::wstring boss_horizontal_safety_text();
std::wstring point_horizontal_z1_texte();
std::wstring point_horizontal_safety_text();
std::wstring point_horizontal_clearance_text();
std::wstring tool_adjustment_feedback_percent_generic_text();
std::wstring tool_adjustment_tolerance_zone_generic_text();
std::wstring tool_offset_number_to_be_updated_generic_text();
std::wstring true_position_tolerance_generic_text();
std::wstring width_dimension_tolerance_generic_text();
std::wstring remaching_tolerance_value_generic_text();
std::wstring upper_tolerance_limit_generic_text();
std::wstring feature_to_feature_mode_generic_text();
std::wstring datum_setpoint_x_generic_text();
std::wstring datum_setpoint_y_generic_text();
std::wstring datum_setpoint_generic_text();
std::wstring workoffset_generic_text();
std::wstring experience_generic_text();

}  // namespace probing::lathe::keys
