/*
 * Supplies the string keys of the help pictures and help texts, one small function for each key.
 * The image functions come first and the text functions after them, and both groups run from the
 * generic keys to those named after an O number. Each call builds a new string, so there is no
 * shared state, no call order and nothing that depends on static initialisation. Nothing here
 * checks that a picture or text exists for a key.
 */
#include "probing/extensions/renishaw/help_keys.h"

namespace probing::third_party::renishaw::keys {

// Both return an empty string and have the signature of the other functions, so either can stand
// where a key function is used for something without a picture or text.
std::wstring no_image() { return {}; }
std::wstring no_text() { return {}; }

// An image key is IDB_TCH_ followed by the function name without its _image ending:
// clearance_height_generic_image gives IDB_TCH_clearance_height_generic. The compiler cannot check
// the match, so a misspelt literal only shows when the key is looked up. The few keys that leave
// this pattern are noted where they stand.
std::wstring angle_tolerance_generic_image() { return L"IDB_TCH_angle_tolerance_generic"; }
std::wstring clearance_height_generic_image() { return L"IDB_TCH_clearance_height_generic"; }
std::wstring feature_to_feature_mode_generic_image() { return L"IDB_TCH_feature_to_feature_mode_generic"; }
// The measuring axis has two image keys, this one and the next, but only one text key,
// measuring-axis-generic, so the xy form cannot be turned into a text key by swapping the ending.
std::wstring measuring_axis_xy_generic_image() { return L"IDB_TCH_measuring_axis_xy_generic"; }
std::wstring measuring_axis_generic_image() { return L"IDB_TCH_measuring_axis_generic"; }
std::wstring measuring_direction_generic_image() { return L"IDB_TCH_measuring_direction_generic"; }
std::wstring measuring_height_generic_image() { return L"IDB_TCH_measuring_height_generic"; }
std::wstring print_data_generic_image() { return L"IDB_TCH_print_data_generic"; }
std::wstring probe_overtravel_distance_generic_image()
{
    return L"IDB_TCH_probe_overtravel_distance_generic";
}
std::wstring safety_distance_generic_image() { return L"IDB_TCH_safety_distance_generic"; }
std::wstring tool_adjustment_feedback_percent_generic_image()
{
    return L"IDB_TCH_tool_adjustment_feedback_percent_generic";
}
std::wstring tool_adjustment_tolerance_zone_generic_image()
{
    return L"IDB_TCH_tool_adjustment_tolerance_zone_generic";
}
// Shares the picture of tool_adjustment_tolerance_zone_generic_image, so the literal has no _value
// part. The text functions do tell the two apart, so the picture key alone does not show which of
// them was asked for.
std::wstring tool_adjustment_tolerance_zone_generic_value_image()
{
    return L"IDB_TCH_tool_adjustment_tolerance_zone_generic";
}
std::wstring tool_offset_number_to_be_updated_generic_image()
{
    return L"IDB_TCH_tool_offset_number_to_be_updated_generic";
}
std::wstring true_position_tolerance_generic_image() { return L"IDB_TCH_true_position_tolerance_generic"; }
std::wstring width_dimension_tolerance_generic_image()
{
    return L"IDB_TCH_width_dimension_tolerance_generic";
}
std::wstring width_upper_tolerance_limit_generic_image()
{
    return L"IDB_TCH_width_upper_tolerance_limit_generic";
}
std::wstring datum_setpoint_x_generic_image() { return L"IDB_TCH_datum_setpoint_x_generic"; }
std::wstring datum_setpoint_y_generic_image() { return L"IDB_TCH_datum_setpoint_y_generic"; }
// XY is in capitals in the literal although the function name has it in small letters; a lookup
// that minds case would miss a lower-case spelling.
std::wstring datum_setpoint_xy_axis_generic_image() { return L"IDB_TCH_datum_setpoint_XY_axis_generic"; }
std::wstring datum_setpoint_1_axis_generic_image() { return L"IDB_TCH_datum_setpoint_1_axis_generic"; }
std::wstring workoffset_generic_image() { return L"IDB_TCH_workoffset_generic"; }
// The text counterpart drops the word axis: rotary_name_generic_text.
std::wstring rotary_axis_name_generic_image() { return L"IDB_TCH_rotary_axis_name_generic"; }
// From here the names carry an O number. The functions begin with a small o, while the literals
// have a capital letter O, not a zero, after the prefix: o9811_x_axis_image gives
// IDB_TCH_O9811_x_axis.
std::wstring o9811_x_axis_image() { return L"IDB_TCH_O9811_x_axis"; }
std::wstring o9811_y_axis_image() { return L"IDB_TCH_O9811_y_axis"; }
// O9812 has the same four keys for inside and outside: height, width, X axis and Y axis. Swapping
// the word inside for outside leads from one to the other.
std::wstring o9812_inside_height_image() { return L"IDB_TCH_O9812_inside_height"; }
std::wstring o9812_inside_width_image() { return L"IDB_TCH_O9812_inside_width"; }
std::wstring o9812_inside_x_axis_image() { return L"IDB_TCH_O9812_inside_x_axis"; }
std::wstring o9812_inside_y_axis_image() { return L"IDB_TCH_O9812_inside_y_axis"; }
std::wstring o9812_outside_height_image() { return L"IDB_TCH_O9812_outside_height"; }
std::wstring o9812_outside_width_image() { return L"IDB_TCH_O9812_outside_width"; }
std::wstring o9812_outside_x_axis_image() { return L"IDB_TCH_O9812_outside_x_axis"; }
std::wstring o9812_outside_y_axis_image() { return L"IDB_TCH_O9812_outside_y_axis"; }
std::wstring o9814_inside_diameter_image() { return L"IDB_TCH_O9814_inside_diameter"; }
std::wstring o9814_inside_x_axis_image() { return L"IDB_TCH_O9814_inside_x_axis"; }
std::wstring o9814_inside_y_axis_image() { return L"IDB_TCH_O9814_inside_y_axis"; }
std::wstring o9814_outside_diameter_image() { return L"IDB_TCH_O9814_outside_diameter"; }
std::wstring o9814_outside_x_axis_image() { return L"IDB_TCH_O9814_outside_x_axis"; }
std::wstring o9814_outside_y_axis_image() { return L"IDB_TCH_O9814_outside_y_axis"; }
std::wstring o9815_inside_corner_image() { return L"IDB_TCH_O9815_inside_corner"; }
// The spacing keys end in a letter that goes with the axis, i with X and j with Y, in the text
// keys as well. All these functions have the same type, so a crossed pair would still compile.
std::wstring o9815_inside_spacing_x_axis_i_image() { return L"IDB_TCH_O9815_inside_spacing_x_axis_i"; }
std::wstring o9815_inside_spacing_y_axis_j_image() { return L"IDB_TCH_O9815_inside_spacing_y_axis_j"; }
std::wstring o9815_inside_x_axis_image() { return L"IDB_TCH_O9815_inside_x_axis"; }
std::wstring o9815_inside_y_axis_image() { return L"IDB_TCH_O9815_inside_y_axis"; }
// Six O9819 image keys carry the word bore and one, the number, carries boss. In the text keys
// only the two numbers keep that word, so o9819_bore_diameter_image goes with o9819_diameter_text.
std::wstring o9819_bore_1st_angle_image() { return L"IDB_TCH_O9819_bore_1st_angle"; }
std::wstring o9819_bore_diameter_image() { return L"IDB_TCH_O9819_bore_diameter"; }
std::wstring o9819_bore_number_of_bore_boss_image() { return L"IDB_TCH_O9819_bore_number_of_bore_boss"; }
std::wstring o9819_bore_pcd_diameter_image() { return L"IDB_TCH_O9819_bore_pcd_diameter"; }
std::wstring o9819_bore_x_axis_image() { return L"IDB_TCH_O9819_bore_x_axis"; }
std::wstring o9819_bore_y_axis_image() { return L"IDB_TCH_O9819_bore_y_axis"; }
std::wstring o9819_boss_number_of_bore_boss_image() { return L"IDB_TCH_O9819_boss_number_of_bore_boss"; }
// O9821 makes no difference between inside and outside, so its three keys have no side in their
// name.
std::wstring o9821_direction_angle_image() { return L"IDB_TCH_O9821_direction_angle"; }
std::wstring o9821_x_axis_image() { return L"IDB_TCH_O9821_x_axis"; }
std::wstring o9821_y_axis_image() { return L"IDB_TCH_O9821_y_axis"; }
std::wstring o9822_inside_direction_angle_image() { return L"IDB_TCH_O9822_inside_direction_angle"; }
std::wstring o9822_inside_width_image() { return L"IDB_TCH_O9822_inside_width"; }
std::wstring o9822_inside_x_axis_image() { return L"IDB_TCH_O9822_inside_x_axis"; }
std::wstring o9822_inside_y_axis_image() { return L"IDB_TCH_O9822_inside_y_axis"; }
std::wstring o9822_outside_direction_angle_image() { return L"IDB_TCH_O9822_outside_direction_angle"; }
std::wstring o9822_outside_width_image() { return L"IDB_TCH_O9822_outside_width"; }
std::wstring o9822_outside_x_axis_image() { return L"IDB_TCH_O9822_outside_x_axis"; }
std::wstring o9822_outside_y_axis_image() { return L"IDB_TCH_O9822_outside_y_axis"; }
std::wstring o9823_inside_angles_image() { return L"IDB_TCH_O9823_inside_angles"; }
std::wstring o9823_inside_diameter_image() { return L"IDB_TCH_O9823_inside_diameter"; }
std::wstring o9823_inside_x_axis_image() { return L"IDB_TCH_O9823_inside_x_axis"; }
std::wstring o9823_inside_y_axis_image() { return L"IDB_TCH_O9823_inside_y_axis"; }
std::wstring o9823_outside_angles_image() { return L"IDB_TCH_O9823_outside_angles"; }
std::wstring o9823_outside_diameter_image() { return L"IDB_TCH_O9823_outside_diameter"; }
std::wstring o9823_outside_x_axis_image() { return L"IDB_TCH_O9823_outside_x_axis"; }
std::wstring o9823_outside_y_axis_image() { return L"IDB_TCH_O9823_outside_y_axis"; }

// Text keys carry no prefix and join the words with hyphens: clearance_height_generic_text gives
// clearance-height-generic. Changing the underscores of an image key is therefore not enough,
// because the prefix must go too and some names differ between the two groups.
std::wstring angle_tolerance_generic_text() { return L"angle-tolerance-generic"; }
std::wstring clearance_height_generic_text() { return L"clearance-height-generic"; }
std::wstring feature_to_feature_mode_generic_text() { return L"feature-to-feature-mode-generic"; }
std::wstring measuring_axis_generic_text() { return L"measuring-axis-generic"; }
std::wstring measuring_direction_generic_text() { return L"measuring-direction-generic"; }
std::wstring measuring_height_generic_text() { return L"measuring-height-generic"; }
std::wstring print_data_generic_text() { return L"print-data-generic"; }
std::wstring probe_overtravel_distance_generic_text() { return L"probe-overtravel-distance-generic"; }
std::wstring safety_distance_generic_text() { return L"safety-distance-generic"; }
std::wstring tool_adjustment_feedback_percent_generic_text()
{
    return L"tool-adjustment-feedback-percent-generic";
}
std::wstring tool_adjustment_tolerance_zone_generic_text()
{
    return L"tool-adjustment-tolerance-zone-generic";
}
// Has a key of its own, unlike its picture, so the help for the value can differ from that for the
// zone.
std::wstring tool_adjustment_tolerance_zone_generic_value_text()
{
    return L"tool-adjustment-tolerance-zone-generic-value";
}
std::wstring tool_offset_number_to_be_updated_generic_text()
{
    return L"tool-offset-number-to-be-updated-generic";
}
std::wstring true_position_tolerance_generic_text() { return L"true-position-tolerance-generic"; }
std::wstring width_dimension_tolerance_generic_text() { return L"width-dimension-tolerance-generic"; }
std::wstring upper_tolerance_limit_generic_text() { return L"upper-tolerance-limit-generic"; }
std::wstring datum_setpoint_x_generic_text() { return L"datum-setpoint-x-generic"; }
std::wstring datum_setpoint_y_generic_text() { return L"datum-setpoint-y-generic"; }
// The text keys have this one general setpoint beside X and Y, while the images have two more,
// XY_axis and 1_axis.
std::wstring datum_setpoint_generic_text() { return L"datum-setpoint-generic"; }
std::wstring workoffset_generic_text() { return L"workoffset-generic"; }
std::wstring rotary_name_generic_text() { return L"rotary-name-generic"; }
// The O number keeps its capital in the text keys as well, while the other words are in small
// letters: O9811-x-axis.
std::wstring o9811_x_axis_text() { return L"O9811-x-axis"; }
std::wstring o9811_y_axis_text() { return L"O9811-y-axis"; }
std::wstring o9812_inside_height_text() { return L"O9812-inside-height"; }
std::wstring o9812_inside_width_text() { return L"O9812-inside-width"; }
std::wstring o9812_inside_x_axis_text() { return L"O9812-inside-x-axis"; }
std::wstring o9812_inside_y_axis_text() { return L"O9812-inside-y-axis"; }
std::wstring o9812_outside_height_text() { return L"O9812-outside-height"; }
std::wstring o9812_outside_width_text() { return L"O9812-outside-width"; }
std::wstring o9812_outside_x_axis_text() { return L"O9812-outside-x-axis"; }
std::wstring o9812_outside_y_axis_text() { return L"O9812-outside-y-axis"; }
std::wstring o9814_inside_diameter_text() { return L"O9814-inside-diameter"; }
std::wstring o9814_inside_x_axis_text() { return L"O9814-inside-x-axis"; }
std::wstring o9814_inside_y_axis_text() { return L"O9814-inside-y-axis"; }
std::wstring o9814_outside_diameter_text() { return L"O9814-outside-diameter"; }
std::wstring o9814_outside_x_axis_text() { return L"O9814-outside-x-axis"; }
std::wstring o9814_outside_y_axis_text() { return L"O9814-outside-y-axis"; }
// The O9815 keys name the inside only, in both groups, so a caller has no side to choose here.
std::wstring o9815_inside_corner_text() { return L"O9815-inside-corner"; }
std::wstring o9815_inside_spacing_x_axis_i_text() { return L"O9815-inside-spacing-x-axis-i"; }
std::wstring o9815_inside_spacing_y_axis_j_text() { return L"O9815-inside-spacing-y-axis-j"; }
std::wstring o9815_inside_x_axis_text() { return L"O9815-inside-x-axis"; }
std::wstring o9815_inside_y_axis_text() { return L"O9815-inside-y-axis"; }
std::wstring o9819_1st_angle_text() { return L"O9819-1st-angle"; }
std::wstring o9819_diameter_text() { return L"O9819-diameter"; }
std::wstring o9819_number_of_bore_text() { return L"O9819-number-of-bore"; }
std::wstring o9819_pcd_diameter_text() { return L"O9819-pcd-diameter"; }
std::wstring o9819_x_axis_text() { return L"O9819-x-axis"; }
std::wstring o9819_y_axis_text() { return L"O9819-y-axis"; }
// Stands apart from number-of-bore so the text can speak of bosses; the other O9819 texts use
// neither word.
std::wstring o9819_number_of_boss_text() { return L"O9819-number-of-boss"; }
std::wstring o9821_direction_angle_text() { return L"O9821-direction-angle"; }
std::wstring o9821_x_axis_text() { return L"O9821-x-axis"; }
std::wstring o9821_y_axis_text() { return L"O9821-y-axis"; }
std::wstring o9822_inside_direction_angle_text() { return L"O9822-inside-direction-angle"; }
std::wstring o9822_inside_width_text() { return L"O9822-inside-width"; }
std::wstring o9822_inside_x_axis_text() { return L"O9822-inside-x-axis"; }
std::wstring o9822_inside_y_axis_text() { return L"O9822-inside-y-axis"; }
std::wstring o9822_outside_direction_angle_text() { return L"O9822-outside-direction-angle"; }
std::wstring o9822_outside_width_text() { return L"O9822-outside-width"; }
std::wstring o9822_outside_x_axis_text() { return L"O9822-outside-x-axis"; }
std::wstring o9822_outside_y_axis_text() { return L"O9822-outside-y-axis"; }
// The plural angles is part of the key; the O9822 keys say direction-angle instead.
std::wstring o9823_inside_angles_text() { return L"O9823-inside-angles"; }
std::wstring o9823_inside_diameter_text() { return L"O9823-inside-diameter"; }
std::wstring o9823_inside_x_axis_text() { return L"O9823-inside-x-axis"; }
std::wstring o9823_inside_y_axis_text() { return L"O9823-inside-y-axis"; }
std::wstring o9823_outside_angles_text() { return L"O9823-outside-angles"; }
std::wstring o9823_outside_diameter_text() { return L"O9823-outside-diameter"; }
std::wstring o9823_outside_y_axis_text() { return L"O9823-outside-y-axis"; }

}  // namespace probing::third_party::renishaw::keys
