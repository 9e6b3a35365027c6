// Help keys of the Renishaw lathe parameters; each function returns a new text holding its own
// name. An image key names a picture resource, a text key a help text of the translation
// tables.
#pragma once

#include <string>

namespace probing::third_party::renishaw_lathe::keys {

// No help picture or help text.
std::wstring empty_key();

// Pictures.
std::wstring web_vertical_x1_image();
// The returned name is what the picture or text is looked up by, so a renamed key also needs its
// picture resource or translation entry renamed.
std::wstring web_vertical_z1_image();
std::wstring web_vertical_height_image();
// The horizontal web has keys for safety and clearance only, as pictures and as texts; a meas_axis
// key exists for the horizontal pocket and point but not here.
std::wstring web_horizontal_safety_image();
std::wstring web_horizontal_clearance_image();
// These five pictures, like the five pocket_angle ones below, each have a text key of the same
// stem, so swapping _image for _text gives the matching help text. That does not hold for the
// whole list; the exceptions are noted where they occur.
std::wstring web_angle_vertical_x1_image();
std::wstring web_angle_vertical_y1_image();
std::wstring web_angle_vertical_z1_image();
std::wstring web_angle_vertical_angle_image();
std::wstring web_angle_vertical_width_image();
std::wstring pocket_vertical_x1_image();
std::wstring pocket_vertical_z1_image();
std::wstring pocket_vertical_height_image();
std::wstring pocket_horizontal_meas_axis_image();
std::wstring pocket_horizontal_safety_image();
std::wstring pocket_horizontal_clearance_image();
std::wstring pocket_angle_vertical_x1_image();
std::wstring pocket_angle_vertical_y1_image();
std::wstring pocket_angle_vertical_z1_image();
std::wstring pocket_angle_vertical_angle_image();
std::wstring pocket_angle_vertical_width_image();
// No text key shares this stem. The one caxis text is caxis_horizontal_clearance_text, which in
// turn has no picture of its own.
std::wstring caxis_horizontal_z1_image();
std::wstring bore_vertical_z1_image();
// This picture has no text of the same stem, while bore_vertical_safety_text below has no picture.
std::wstring bore_vertical_diameter_image();
std::wstring bore_3_points_vertical_x1_image();
// In the vertical three-point bore and boss groups the pictures cover x1 and z1 but the texts x1
// and y1, so x1 is the one stem found in both sets.
std::wstring bore_3_points_vertical_z1_image();
std::wstring bore_3_points_horizontal_y1_image();
std::wstring bore_3_points_horizontal_a1_image();
std::wstring bore_3_points_horizontal_b1_image();
std::wstring bore_3_points_horizontal_c1_image();
std::wstring bore_3_points_horizontal_safety_image();
std::wstring bore_3_points_horizontal_clearance_image();
// The diameter key exists for the three-point bore, as picture and as text; the boss group has
// neither.
std::wstring bore_3_points_horizontal_diameter_image();
std::wstring boss_3_points_vertical_x1_image();
std::wstring boss_3_points_vertical_z1_image();
std::wstring boss_3_points_horizontal_y1_image();
std::wstring boss_3_points_horizontal_a1_image();
std::wstring boss_3_points_horizontal_b1_image();
std::wstring boss_3_points_horizontal_c1_image();
std::wstring boss_3_points_horizontal_safety_image();
std::wstring boss_3_points_horizontal_clearance_image();
std::wstring point_horizontal_meas_image();
std::wstring point_horizontal_meas_axis_image();
std::wstring point_angle_vertical_x1_image();
std::wstring point_angle_horizontal_z1_image();
// This is the one point_angle picture without a text of the same stem.
std::wstring point_angle_horizontal_meas_image();
std::wstring point_angle_horizontal_safety_image();
std::wstring point_angle_horizontal_clearance_image();
std::wstring point_angle_horizontal_angle_image();

// Texts.
std::wstring web_vertical_x1_text();
std::wstring web_vertical_z1_text();
std::wstring web_vertical_height_text();
std::wstring web_horizontal_safety_text();
std::wstring web_horizontal_clearance_text();
std::wstring web_angle_vertical_x1_text();
std::wstring web_angle_vertical_y1_text();
std::wstring web_angle_vertical_z1_text();
std::wstring web_angle_vertical_angle_text();
std::wstring web_angle_vertical_width_text();
std::wstring pocket_vertical_x1_text();
std::wstring pocket_vertical_z1_text();
std::wstring pocket_vertical_height_text();
std::wstring pocket_horizontal_meas_axis_text();
std::wstring pocket_horizontal_safety_text();
std::wstring pocket_horizontal_clearance_text();
std::wstring pocket_angle_vertical_x1_text();
std::wstring pocket_angle_vertical_y1_text();
std::wstring pocket_angle_vertical_z1_text();
std::wstring pocket_angle_vertical_angle_text();
std::wstring pocket_angle_vertical_width_text();
std::wstring caxis_horizontal_clearance_text();
std::wstring bore_vertical_z1_text();
// A text without a picture of the same stem.
std::wstring bore_vertical_safety_text();
std::wstring bore_3_points_vertical_x1_text();
std::wstring bore_3_points_vertical_y1_text();
std::wstring bore_3_points_horizontal_y1_text();
// The horizontal three-point bore and boss have a z1 text but no z1 picture, so a parameter using
// this text needs its picture from another stem or none.
std::wstring bore_3_points_horizontal_z1_text();
std::wstring bore_3_points_horizontal_a1_text();
std::wstring bore_3_points_horizontal_b1_text();
std::wstring bore_3_points_horizontal_c1_text();
std::wstring bore_3_points_horizontal_safety_text();
std::wstring bore_3_points_horizontal_clearance_text();
std::wstring bore_3_points_horizontal_diameter_text();
std::wstring boss_3_points_vertical_x1_text();
std::wstring boss_3_points_vertical_y1_text();
std::wstring boss_3_points_horizontal_y1_text();
std::wstring boss_3_points_horizontal_z1_text();
std::wstring boss_3_points_horizontal_a1_text();
std::wstring boss_3_points_horizontal_b1_text();
std::wstring boss_3_points_horizontal_c1_text();
std::wstring boss_3_points_horizontal_safety_text();
std::wstring boss_3_points_horizontal_clearance_text();
std::wstring point_horizontal_meas_text();
std::wstring point_horizontal_meas_axis_text();
std::wstring point_angle_vertical_x1_text();
std::wstring point_angle_horizontal_z1_text();
std::wstring point_angle_horizontal_safety_text();
std::wstring point_angle_horizontal_clearance_text();
std::wstring point_angle_horizontal_angle_text();
// This text belongs to no single cycle stem and has no picture, so a parameter using it has to
// take its picture key from elsewhere.
std::wstring tool_update_type_generic_text();

}  // namespace probing::third_party::renishaw_lathe::keys
