/*
 * Converts the probing cycles stored under the old ids Cycle_1000 to Cycle_2130 by table lookup. A
 * row ties an old id to the present cycle id and to a list of parameter keys, where a key's place
 * in the list is the place of its value in the old CycleParameters array. The converter finds the
 * row and hands it, with the result labels, to the shared routines, which write the id, the
 * parameters and the result variables into new_data. The tables are constant, so the order of the
 * key words alone decides which old value lands in which parameter.
 */
#include "legacy/legacy_cycle_maps.h"
#include "legacy/legacy_values.h"

namespace legacy {

namespace {

// The keys in old position order; "-" marks a position no key takes, "a|b" two keys of one position.
// The 4th-axis inspections keep their angular position tolerance as the angle tolerance.
constexpr const char* renishaw_angle = "x_axis_1st y_axis_1st x_axis_2nd y_axis_2nd meas_axis_2d meas_direction meas_height safety_distance clearance_height work_offset probe_overtravel rotary_axis_name";
// Both points share one Y value, so y_axis stands alone at position 1 and the two X values follow
// at 2 and 3. The next list mirrors this; exchanging the two would load X values as Y.
constexpr const char* renishaw_4th_x = "y_axis x_axis_1st x_axis_2nd rotary_axis_name rotary_axis_position meas_height safety_distance clearance_height work_offset probe_overtravel";
constexpr const char* renishaw_4th_y = "x_axis y_axis_1st y_axis_2nd rotary_axis_name rotary_axis_position meas_height safety_distance clearance_height work_offset probe_overtravel";
constexpr const char* renishaw_width = "x_axis y_axis meas_axis_2d width meas_height safety_distance clearance_height work_offset probe_overtravel";
constexpr const char* renishaw_rectangle = "x_axis y_axis width height meas_height safety_distance clearance_height work_offset probe_overtravel";
constexpr const char* renishaw_diameter = "x_axis y_axis diameter meas_height safety_distance clearance_height work_offset probe_overtravel";
// The three angles take positions 4 to 6 and push meas_height to 7, against 4 in
// renishaw_diameter, so neither list can stand in for the other although their first three keys
// agree.
constexpr const char* renishaw_segment = "x_axis y_axis diameter angle_1st angle_2nd angle_3rd meas_height safety_distance clearance_height work_offset probe_overtravel";
constexpr const char* renishaw_corner = "x_axis y_axis x_axis_offset y_axis_offset corner meas_height safety_distance clearance_height work_offset probe_overtravel";
constexpr const char* renishaw_point = "x_axis y_axis meas_axis_3d meas_direction meas_height safety_distance clearance_height work_offset probe_overtravel";
constexpr const char* renishaw_angle_inspection = "x_axis_1st y_axis_1st x_axis_2nd y_axis_2nd meas_axis_2d meas_direction meas_height safety_distance clearance_height probe_overtravel angle_tolerance print_data";
// The "-" holds position 9, where renishaw_4th_x has work_offset. Without it probe_overtravel
// would read position 9 instead of 10, and the two keys after it would be one off as well.
constexpr const char* renishaw_4th_x_inspection = "y_axis x_axis_1st x_axis_2nd rotary_axis_name rotary_axis_position meas_height safety_distance clearance_height - probe_overtravel angle_tolerance print_data";
constexpr const char* renishaw_4th_y_inspection = "x_axis y_axis_1st y_axis_2nd rotary_axis_name rotary_axis_position meas_height safety_distance clearance_height - probe_overtravel angle_tolerance print_data";
constexpr const char* renishaw_width_inspection = "x_axis y_axis meas_axis_2d width meas_height safety_distance clearance_height - probe_overtravel width_tolerance center_tolerance width_upper_tolerance tool_adjust_offset_number tool_tolerance_zone print_data";
// One old tolerance serves both sides: position 10 fills width_tolerance and height_tolerance, and
// position 12 fills both upper tolerances. A 0.05 stored at position 10 therefore ends up in two
// parameters with the same enabled flag.
constexpr const char* renishaw_rectangle_inspection = "x_axis y_axis width height meas_height safety_distance clearance_height - probe_overtravel width_tolerance|height_tolerance center_tolerance width_upper_tolerance|height_upper_tolerance tool_adjust_offset_number tool_tolerance_zone print_data";
// Positions 7 and 9 are both skipped, so the tolerances begin at 10, as in the width and rectangle
// inspections. Dropping the second "-" would load dimension_tolerance from position 9.
constexpr const char* renishaw_diameter_inspection = "x_axis y_axis diameter meas_height safety_distance clearance_height - probe_overtravel - dimension_tolerance center_tolerance diameter_upper_tolerance tool_adjust_offset_number tool_tolerance_zone print_data";
constexpr const char* renishaw_segment_inspection = "x_axis y_axis diameter angle_1st angle_2nd angle_3rd meas_height safety_distance clearance_height - probe_overtravel dimension_tolerance center_tolerance diameter_upper_tolerance tool_adjust_offset_number tool_tolerance_zone print_data";
constexpr const char* renishaw_corner_inspection = "x_axis y_axis x_axis_offset y_axis_offset corner meas_height safety_distance clearance_height - probe_overtravel angle_tolerance center_tolerance upper_tolerance print_data";
constexpr const char* renishaw_point_inspection = "x_axis y_axis meas_axis_3d meas_direction meas_height safety_distance clearance_height - probe_overtravel dimension_tolerance center_tolerance upper_tolerance tool_adjust_offset_number tool_tolerance_zone print_data";

// Inside and outside variants share a key list, so an edit to a list changes two cycles at once:
// renishaw_width serves Cycle_1030 and Cycle_1040. The lookup takes the first match, so a second
// row with the same old id would not be reached.
constexpr cycle_row renishaw_rows[] = {
    {"Cycle_1000", "renishaw_angle_alignment", renishaw_angle},
    {"Cycle_1010", "renishaw_4th_axis_x_alignment", renishaw_4th_x},
    {"Cycle_1020", "renishaw_4th_axis_y_alignment", renishaw_4th_y},
    {"Cycle_1030", "renishaw_width_inside_datum", renishaw_width},
    {"Cycle_1040", "renishaw_width_outside_datum", renishaw_width},
    {"Cycle_1050", "renishaw_rectangle_inside_datum", renishaw_rectangle},
    {"Cycle_1060", "renishaw_rectangle_outside_datum", renishaw_rectangle},
    {"Cycle_1070", "renishaw_diameter_inside_datum", renishaw_diameter},
    {"Cycle_1080", "renishaw_circle_segment_inside_datum", renishaw_segment},
    {"Cycle_1090", "renishaw_diameter_outside_datum", renishaw_diameter},
    {"Cycle_1100", "renishaw_circle_segment_outside_datum", renishaw_segment},
    {"Cycle_1110", "renishaw_corner_inside_datum", renishaw_corner},
    {"Cycle_1120", "renishaw_corner_outside_datum", renishaw_corner},
    {"Cycle_1130", "renishaw_point_datum", renishaw_point},
    {"Cycle_2000", "renishaw_angle_inspection", renishaw_angle_inspection},
    {"Cycle_2010", "renishaw_4th_axis_x_inspection", renishaw_4th_x_inspection},
    {"Cycle_2020", "renishaw_4th_axis_y_inspection", renishaw_4th_y_inspection},
    {"Cycle_2030", "renishaw_width_inside_inspection", renishaw_width_inspection},
    {"Cycle_2040", "renishaw_width_outside_inspection", renishaw_width_inspection},
    {"Cycle_2050", "renishaw_rectangle_inside_inspection", renishaw_rectangle_inspection},
    {"Cycle_2060", "renishaw_rectangle_outside_inspection", renishaw_rectangle_inspection},
    {"Cycle_2070", "renishaw_diameter_inside_inspection", renishaw_diameter_inspection},
    {"Cycle_2080", "renishaw_circle_segment_inside_inspection", renishaw_segment_inspection},
    {"Cycle_2090", "renishaw_diameter_outside_inspection", renishaw_diameter_inspection},
    {"Cycle_2100", "renishaw_circle_segment_outside_inspection", renishaw_segment_inspection},
    {"Cycle_2110", "renishaw_corner_inside_inspection", renishaw_corner_inspection},
    {"Cycle_2120", "renishaw_corner_outside_inspection", renishaw_corner_inspection},
    {"Cycle_2130", "renishaw_point_inspection", renishaw_point_inspection},
};

// Labels are compared whole and by case, and a result whose label has no row is dropped.
// Near-equal labels are thus separate: "Height error" gives height_error, "Height: Probe error
// flag" gives height_probe_error and the bare "Probe error flag" gives probe_error.
constexpr label_key renishaw_results[] = {
    {"Nominal: Angle", "angle_setpoint"},
    {"Actual: Angle", "angle_actual"},
    {"Deviation: Angle", "angle_deviation"},
    {"Nominal: Center X-Axis", "center_x_setpoint"},
    {"Actual: Center X-Axis", "center_x_actual"},
    {"Deviation: Center X-Axis", "center_x_deviation"},
    {"Nominal: Center Y-Axis", "center_y_setpoint"},
    {"Actual: Center Y-Axis", "center_y_actual"},
    {"Deviation: Center Y-Axis", "center_y_deviation"},
    {"Nominal: Width", "width_setpoint"},
    {"Actual: Width", "width_actual"},
    {"Deviation: Width", "width_deviation"},
    {"Nominal: Height", "height_setpoint"},
    {"Actual: Height", "height_actual"},
    {"Deviation: Height", "height_deviation"},
    {"Nominal: Diameter", "diameter_setpoint"},
    {"Actual: Diameter", "diameter_actual"},
    {"Deviation: Diameter", "diameter_deviation"},
    {"Nominal: Measured coordinate", "coordinate_setpoint"},
    {"Actual: Measured coordinate", "coordinate_actual"},
    {"Deviation: Measured coordinate", "coordinate_deviation"},
    {"Actual: Corner X-Axis", "corner_x_actual"},
    {"Deviation: Corner X-Axis", "corner_x_deviation"},
    {"Actual: Corner Y-Axis", "corner_y_actual"},
    {"Deviation: Corner Y-Axis", "corner_y_deviation"},
    {"Width: True pos. error", "width_position_error"},
    {"Width: Metal condition", "width_metal_condition"},
    {"Width: Out of tolerance flag", "width_out_of_tolerance"},
    {"Width: Probe error flag", "width_probe_error"},
    {"Height: True pos. error", "height_position_error"},
    {"Height: Metal condition", "height_metal_condition"},
    {"Height: Out of tolerance flag", "height_out_of_tolerance"},
    {"Height: Probe error flag", "height_probe_error"},
    {"Y surface angle", "y_axis_surface_angle"},
    {"Direction indicator", "direction_indicator"},
    {"Size", "size"},
    {"Size error", "size_error"},
    {"Height error", "height_error"},
    {"True pos. error", "position_error"},
    {"Metal condition", "metal_condition"},
    {"Out of tolerance flag", "out_of_tolerance"},
    {"Probe error flag", "probe_error"},

};

}  // namespace

// True means only that the old id is known. Absent parameters are just logged, and a conflict
// between two old values is left as text in new_data["converted_from"]["refusal"], so the result
// alone does not show a full conversion. cycle_id is read but not changed; the present id goes to
// new_data["id"].
bool convert_legacy_renishaw_cycle(const std::string&, std::string& cycle_id, const Json::Value& old_data,
                                   Json::Value& new_data)
{
    const cycle_row* row = find_cycle_row(renishaw_rows, cycle_id);
    // Leaves before the first write, so new_data is unchanged for an unknown id.
    if (row == nullptr)
        return false;
    // The false turns off the German translation, so labels must already read as in
    // renishaw_results. For Cycle_1070 the third old parameter becomes diameter, and a result
    // named "Actual: Diameter" puts its variable under diameter_actual.
    convert_cycle_row(*row, renishaw_results, false, old_data, new_data);
    return true;
}

}  // namespace legacy
