/*
 * Converts old probing cycles whose ids come in mixed forms, such as Cycle001,
 * WorkAlign_CYCLE998_Plane and Inspect_CYCLE979_Hole, into present cycle ids, parameters and
 * result variables. One table gives for each old id the new id and its keys in the order of the
 * old CycleParameters array; the other gives the key for each result label. The converter picks
 * the row and leaves the writing to convert_cycle_row, asking it to translate German labels first.
 * Nothing is kept between calls. The key lists are written out in each row, so a change to one
 * cycle does not reach its inside or outside counterpart.
 */
#include "legacy/legacy_cycle_maps.h"
#include "legacy/legacy_values.h"

namespace legacy {

namespace {

// The widths and rectangles are the current cycles measured at an angle, which keep the old
// rectangles' contact angle as their start angle and an outside one's size as a rib's.
constexpr cycle_row siemens_rows[] = {
    {"Cycle001", "siemens_998_angle_alignment", "x_axis_1st y_axis_1st x_axis_2nd y_axis_2nd meas_axis_3d meas_direction meas_height meas_path clearance_height protection_zone distance_from_start_position work_offset correction_target - angle_tolerance correction_type probe_number spindle_reversal number_of_measurements_at_location"},
    {"WorkAlign_CYCLE998_Plane", "siemens_998_plane_alignment", "x_axis_1st y_axis_1st x_axis_spacing_p2 x_axis_spacing_p3 y_axis_spacing_p3 meas_height - clearance_height protection_zone distance_from_start_position work_offset angle_1st_setpoint angle_2nd_setpoint safe_area correction_type probe_number spindle_reversal number_of_measurements_at_location positioning"},
    {"Cycle002", "siemens_977_width_angled_inside_datum", "x_axis_center y_axis_center groove_width meas_axis_2d meas_height meas_path clearance_height protection_zone work_offset start_angle safe_area correction_type probe_number spindle_reversal_align number_of_measurements_at_location"},
    {"Cycle003", "siemens_977_width_angled_outside_datum", "x_axis_center y_axis_center rib_width meas_axis_2d meas_height meas_path clearance_height work_offset start_angle safe_area correction_type probe_number spindle_reversal_align number_of_measurements_at_location"},
    {"Cycle004", "siemens_977_rectangle_at_angle_inside_datum", "x_axis_center y_axis_center pocket_width pocket_height meas_height meas_path clearance_height protection_zone work_offset start_angle safe_area correction_type probe_number spindle_reversal_align number_of_measurements_at_location"},
    {"Cycle005", "siemens_977_rectangle_at_angle_outside_datum", "x_axis_center y_axis_center rib_width rib_height meas_height meas_path clearance_height work_offset start_angle safe_area correction_type probe_number spindle_reversal_align number_of_measurements_at_location"},
    {"Cycle006", "siemens_977_circle_inside_datum", "x_axis_center y_axis_center hole_diameter meas_height meas_path clearance_height protection_zone work_offset start_angle safe_area correction_type probe_number spindle_reversal_align number_of_measurements_at_location"},
    {"Cycle007", "siemens_977_circle_outside_datum", "x_axis_center y_axis_center hole_diameter meas_height meas_path clearance_height work_offset start_angle safe_area correction_type probe_number spindle_reversal_align number_of_measurements_at_location"},
    {"WorkOffset_CYCLE979_Hole", "siemens_979_circle_segment_inside_datum", "x_axis_center y_axis_center hole_diameter meas_height meas_path clearance_height start_angle increment_angle number_of_measurements_points safe_area work_offset correction_type probe_number spindle_reversal_align number_of_measurements_at_location"},
    {"WorkOffset_CYCLE979_Spigot", "siemens_979_circle_segment_outside_datum", "x_axis_center y_axis_center hole_diameter meas_height meas_path clearance_height start_angle increment_angle number_of_measurements_points safe_area work_offset correction_type probe_number spindle_reversal_align number_of_measurements_at_location"},
    {"Cycle008", "siemens_978_point_datum", "x_axis y_axis meas_axis_3d meas_direction meas_height meas_path clearance_height work_offset safe_area correction_type probe_number spindle_reversal_align number_of_measurements_at_location"},
    {"WorkAlign_CYCLE961_RightAngled_ID_Corner", "siemens_961_corner_inside_datum", "x_axis_corner y_axis_corner x_axis_spacing_p1 x_axis_spacing_p2 y_axis_spacing_p3 corner meas_height meas_path clearance_height protection_zone safe_area work_offset correction_type x_axis_setpoint y_axis_setpoint probe_number number_of_measurements_at_location"},
    {"WorkAlign_CYCLE961_RightAngled_OD_Corner", "siemens_961_corner_outside_datum", "x_axis_corner y_axis_corner x_axis_spacing_p1 x_axis_spacing_p2 y_axis_spacing_p3 corner meas_height meas_path clearance_height protection_zone safe_area work_offset correction_type x_axis_setpoint y_axis_setpoint probe_number number_of_measurements_at_location"},
    {"WorkAlign_CYCLE961_Points_ID_Corner", "siemens_961_corner_4_points_inside_datum", "x_axis_corner y_axis_corner x_axis_spacing_p1 x_axis_spacing_p2 y_axis_spacing_p3 y_axis_spacing_p4 edge_angle opening_angle corner meas_height meas_path clearance_height protection_zone safe_area work_offset correction_type x_axis_setpoint y_axis_setpoint probe_number number_of_measurements_at_location"},
    {"WorkAlign_CYCLE961_Points_OD_Corner", "siemens_961_corner_4_points_outside_datum", "x_axis_corner y_axis_corner x_axis_spacing_p1 x_axis_spacing_p2 y_axis_spacing_p3 y_axis_spacing_p4 edge_angle opening_angle corner meas_height meas_path clearance_height protection_zone safe_area work_offset correction_type x_axis_setpoint y_axis_setpoint probe_number number_of_measurements_at_location"},
    {"Cycle009", "siemens_998_angle_inspection", "x_axis_1st y_axis_1st x_axis_2nd y_axis_2nd meas_axis_3d meas_direction meas_height meas_path clearance_height protection_zone distance_from_start_position angle_setpoint angle_tolerance probe_number spindle_reversal number_of_measurements_at_location positioning"},
    {"Inspect_CYCLE998_Plane", "siemens_998_plane_inspection", "x_axis_1st y_axis_1st x_axis_spacing_p2 x_axis_spacing_p3 y_axis_spacing_p3 meas_height - clearance_height protection_zone distance_from_start_position angle_1st_setpoint angle_2nd_setpoint safe_area probe_number spindle_reversal number_of_measurements_at_location positioning"},
    {"Cycle010", "siemens_977_width_angled_inside_inspection", "x_axis_center y_axis_center groove_width meas_axis_2d meas_height meas_path clearance_height protection_zone start_angle safe_area upper_tolerance lower_tolerance correction_tool_name correction_tool_offset correction_tool_d_number correction_tool_type correction_tool_inverted probe_number spindle_reversal_align number_of_measurements_at_location"},
    {"Cycle011", "siemens_977_width_angled_outside_inspection", "x_axis_center y_axis_center rib_width meas_axis_2d meas_height meas_path clearance_height start_angle safe_area upper_tolerance lower_tolerance correction_tool_name correction_tool_offset correction_tool_d_number correction_tool_type correction_tool_inverted probe_number spindle_reversal_align number_of_measurements_at_location"},
    {"Cycle012", "siemens_977_rectangle_at_angle_inside_inspection", "x_axis_center y_axis_center pocket_width pocket_height meas_height meas_path clearance_height protection_zone start_angle safe_area upper_tolerance lower_tolerance correction_tool_name correction_tool_offset correction_tool_d_number correction_tool_type correction_tool_inverted probe_number spindle_reversal_align number_of_measurements_at_location"},
    {"Cycle013", "siemens_977_rectangle_at_angle_outside_inspection", "x_axis_center y_axis_center rib_width rib_height meas_height meas_path clearance_height start_angle safe_area upper_tolerance lower_tolerance correction_tool_name correction_tool_offset correction_tool_d_number correction_tool_type correction_tool_inverted probe_number spindle_reversal_align number_of_measurements_at_location"},
    {"Cycle014", "siemens_977_circle_inside_inspection", "x_axis_center y_axis_center hole_diameter meas_height meas_path clearance_height protection_zone start_angle safe_area upper_tolerance lower_tolerance correction_tool_name correction_tool_offset correction_tool_d_number correction_tool_type correction_tool_inverted probe_number spindle_reversal_align number_of_measurements_at_location"},
    {"Cycle015", "siemens_977_circle_outside_inspection", "x_axis_center y_axis_center hole_diameter meas_height meas_path clearance_height start_angle safe_area upper_tolerance lower_tolerance correction_tool_name correction_tool_offset correction_tool_d_number correction_tool_type correction_tool_inverted probe_number spindle_reversal_align number_of_measurements_at_location"},
    {"Inspect_CYCLE979_Hole", "siemens_979_circle_segment_inside_inspection", "x_axis_center y_axis_center hole_diameter meas_height meas_path clearance_height start_angle increment_angle number_of_measurements_points safe_area use_dimensional_tolerance_for_tool_offset upper_tolerance lower_tolerance correction_tool_name correction_tool_offset correction_tool_d_number correction_tool_type correction_tool_inverted probe_number number_of_measurements_at_location"},
    {"Inspect_CYCLE979_Spigot", "siemens_979_circle_segment_outside_inspection", "x_axis_center y_axis_center hole_diameter meas_height meas_path clearance_height start_angle increment_angle number_of_measurements_points safe_area use_dimensional_tolerance_for_tool_offset upper_tolerance lower_tolerance correction_tool_name correction_tool_offset correction_tool_d_number correction_tool_type correction_tool_inverted probe_number spindle_reversal_align number_of_measurements_at_location"},
    {"Cycle016", "siemens_978_point_inspection", "x_axis y_axis meas_axis_3d meas_direction meas_height meas_path clearance_height safe_area upper_tolerance lower_tolerance correction_tool_name correction_tool_offset correction_tool_d_number correction_tool_type correction_tool_inverted probe_number spindle_reversal_align number_of_measurements_at_location"},
    {"Inspect_CYCLE961_RightAngled_ID_Corner", "siemens_961_corner_inside_inspection", "x_axis_corner y_axis_corner x_axis_spacing_p1 x_axis_spacing_p2 y_axis_spacing_p3 corner meas_height meas_path clearance_height protection_zone safe_area - - - - probe_number number_of_measurements_at_location"},
    {"Inspect_CYCLE961_RightAngled_OD_Corner", "siemens_961_corner_outside_inspection", "x_axis_corner y_axis_corner x_axis_spacing_p1 x_axis_spacing_p2 y_axis_spacing_p3 corner meas_height meas_path clearance_height protection_zone safe_area - - - - probe_number number_of_measurements_at_location"},
    {"Inspect_CYCLE961_Points_ID_Corner", "siemens_961_corner_4_points_inside_inspection", "x_axis_corner y_axis_corner x_axis_spacing_p1 x_axis_spacing_p2 y_axis_spacing_p3 y_axis_spacing_p4 edge_angle opening_angle corner meas_height meas_path clearance_height protection_zone safe_area - - - - probe_number number_of_measurements_at_location"},
    {"Inspect_CYCLE961_Points_OD_Corner", "siemens_961_corner_4_points_outside_inspection", "x_axis_corner y_axis_corner x_axis_spacing_p1 x_axis_spacing_p2 y_axis_spacing_p3 y_axis_spacing_p4 edge_angle opening_angle corner meas_height meas_path clearance_height protection_zone safe_area - - - - probe_number number_of_measurements_at_location"},
};

// The left side holds English labels only, because German ones are translated before this table is
// searched: "Sollwert: Breite" first becomes "Nominal: Width" and then selects width_setpoint. The
// English text here must therefore match the right side of german_labels letter for letter, or the
// German result is dropped. The match is on the whole label, so "Actual: Angle" and "Actual: Angle
// (Machine coordinate system)" stay apart as angle_actual and mcs_angle_actual. The key safe_area
// is also a parameter key, but the two do not collide, since results are stored under
// meas_result.variables and parameters under parameters.
constexpr label_key siemens_results[] = {
    {"Nominal: Measured coordinate", "coordinate_setpoint"},
    {"Nominal: Center X-Axis", "center_x_setpoint"},
    {"Nominal: Center Y-Axis", "center_y_setpoint"},
    {"Nominal: Corner X-Axis", "corner_x_setpoint"},
    {"Nominal: Corner Y-Axis", "corner_y_setpoint"},
    {"Nominal: Width", "width_setpoint"},
    {"Nominal: Height", "height_setpoint"},
    {"Nominal: Diameter", "diameter_setpoint"},
    {"Nominal: Angle", "angle_setpoint"},
    {"Actual: Measured coordinate", "coordinate_actual"},
    {"Actual: Center X-Axis", "center_x_actual"},
    {"Actual: Center Y-Axis", "center_y_actual"},
    {"Actual: Corner X-Axis", "corner_x_actual"},
    {"Actual: Corner Y-Axis", "corner_y_actual"},
    {"Actual: Width", "width_actual"},
    {"Actual: Height", "height_actual"},
    {"Actual: Diameter", "diameter_actual"},
    {"Actual: Angle", "angle_actual"},
    {"Actual: Corner X-Axis (Machine coordinate system)", "mcs_corner_x_actual"},
    {"Actual: Corner Y-Axis (Machine coordinate system)", "mcs_corner_y_actual"},
    {"Actual: Angle (Machine coordinate system)", "mcs_angle_actual"},
    {"Deviation: Measured coordinate", "coordinate_deviation"},
    {"Deviation: Center X-Axis", "center_x_deviation"},
    {"Deviation: Center Y-Axis", "center_y_deviation"},
    {"Deviation: Corner X-Axis", "corner_x_deviation"},
    {"Deviation: Corner Y-Axis", "corner_y_deviation"},
    {"Deviation: Width", "width_deviation"},
    {"Deviation: Height", "height_deviation"},
    {"Deviation: Diameter", "diameter_deviation"},
    {"Deviation: Angle", "angle_deviation"},
    {"Nominal: Angle X", "angle_x_setpoint"},
    {"Actual: Angle X", "angle_x_actual"},
    {"Deviation: Angle X", "angle_x_deviation"},
    {"Nominal: Angle Y", "angle_y_setpoint"},
    {"Actual: Angle Y", "angle_y_actual"},
    {"Deviation: Angle Y", "angle_y_deviation"},
    {"Angle offset value", "angle_offset_value"},
    {"Angle offset value X", "angle_offset_value_x"},
    {"Angle offset value Y", "angle_offset_value_y"},
    {"Angle offset value Z", "angle_offset_value_z"},
    {"Safe area", "safe_area"},
    {"Empirical value", "empirical_value"},
    {"D number or WO number", "d_or_wo_number"},
    {"Measuring cycle number", "measuring_cycle_number"},
    {"Measuring version", "measuring_version"},
    {"Toolname", "tool_name"},
};

}  // namespace

// Looks up the old id and, on a match, fills new_data with the present id, the parameters and the
// result variables. cycle_id is a non-const reference but is only read here: after the call it
// still holds the old id, and the present one is in new_data["id"]. If new_data["converted_from"]
// is to name the old file and cycle in a refusal text, it must be filled before the call, because
// that text is put together during the conversion.
bool convert_legacy_siemens_cycle(std::string& cycle_id, const Json::Value& old_data, Json::Value& new_data)
{
    // The comparison is exact, so "Cycle010" finds its row while "cycle010" or "Cycle10" finds
    // none. The row decides more than the new id, since similar cycles place the same key
    // differently: work_offset is at position 9 in Cycle002, behind protection_zone, but at 8 in
    // Cycle003, which has no protection_zone. Using the row of a neighbouring cycle would shift
    // each value from there on by one place. The search covers the whole array by its own length,
    // so a new row needs no count to be updated, and the pointer stays valid because the table is
    // static.
    const cycle_row* row = find_cycle_row(siemens_rows, cycle_id);
    // An id without a row ends here, before anything is written, so new_data is exactly as the
    // caller passed it and nothing has to be undone. The ids of renishaw_rows, such as Cycle_1000
    // with its underscore, also end here, as the two tables have no old id in common.
    if (row == nullptr)
        return false;
    // The true asks for translation of German labels; English ones pass through it unchanged, so
    // data in either language is taken. Parameters go by position, and a "-" uses up a position
    // without filling a key. In Inspect_CYCLE961_RightAngled_ID_Corner the four "-" cover
    // positions 12 to 15, where the matching WorkAlign row has work_offset, correction_type and
    // the two setpoints, so probe_number is read from position 16 in both. Removing one "-" would
    // read probe_number from 15 and number_of_measurements_at_location from 16.
    convert_cycle_row(*row, siemens_results, true, old_data, new_data);
    // True says that a row was found and applied, not that each key received a value. If the old
    // array is shorter than the row's list, the keys past its end are logged and left out of
    // parameters: with 15 entries for Cycle008, which lists 13 keys, nothing is lost, but with 12
    // entries number_of_measurements_at_location is absent.
    return true;
}

}  // namespace legacy
