#include "legacy/legacy_cycle_maps.h"
#include "legacy/legacy_values.h"

#include <utility>

namespace legacy {

namespace {

// Keys of the current cycles where they differ from the old ones: a corner is checked by its
// position tolerance, a diameter verifies by its diameter tolerance. Old values the current cycles
// have no parameter for (a corner's offsets and measuring height, a 2-D corner's Z setpoint, the
// print flag) are named at load where they ask for something (probing/cycle_json.h).
constexpr cycle_row blum_rows[] = {
    {"Cycle1000", "blum_angle_alignment", "x_axis_1st y_axis_1st x_axis_2nd y_axis_2nd meas_axis_2d meas_direction meas_height safety_distance clearance_height work_offset"},
    {"Cycle001", "blum_point_datum", "x_axis y_axis meas_axis_3d meas_direction meas_height safety_distance clearance_height work_offset datum_setpoint"},
    {"Cycle002", "blum_corner_datum", "x_axis_corner y_axis_corner z_axis_corner x_axis_offset y_axis_offset corner meas_height safety_distance clearance_height work_offset datum_setpoint_x datum_setpoint_y datum_setpoint_z"},
    {"Cycle022", "blum_corner_3d_datum", "x_axis_corner y_axis_corner z_axis_corner x_axis_offset y_axis_offset corner meas_height safety_distance clearance_height work_offset datum_setpoint_x datum_setpoint_y datum_setpoint_z"},
    {"Cycle003", "blum_width_inside_datum", "x_axis y_axis meas_axis_2d width meas_height safety_distance clearance_height work_offset datum_setpoint_x datum_setpoint_y"},
    {"Cycle004", "blum_width_outside_datum", "x_axis y_axis meas_axis_2d width meas_height safety_distance clearance_height work_offset datum_setpoint_x datum_setpoint_y"},
    {"Cycle005", "blum_diameter_inside_datum", "x_axis y_axis diameter meas_height safety_distance clearance_height - work_offset datum_setpoint_x datum_setpoint_y"},
    {"Cycle1080", "blum_circle_segment_inside_datum", "x_axis y_axis diameter angle_1st angle_2nd angle_3rd meas_height - clearance_height work_offset datum_setpoint_x datum_setpoint_y"},
    {"Cycle006", "blum_diameter_outside_datum", "x_axis y_axis diameter meas_height safety_distance clearance_height - work_offset datum_setpoint_x datum_setpoint_y"},
    {"Cycle1100", "blum_circle_segment_outside_datum", "x_axis y_axis diameter angle_1st angle_2nd angle_3rd meas_height safety_distance clearance_height work_offset datum_setpoint_x datum_setpoint_y"},
    {"Cycle007", "blum_point_inspection", "x_axis y_axis meas_axis_3d meas_direction meas_height safety_distance clearance_height - - tool_adjust_offset_number position_tolerance print_data"},
    {"Cycle008", "blum_corner_inspection", "x_axis_corner y_axis_corner z_axis_corner x_axis_offset y_axis_offset corner meas_height safety_distance clearance_height - - - - position_tolerance print_data"},
    {"Cycle023", "blum_corner_3d_inspection", "x_axis_corner y_axis_corner z_axis_corner x_axis_offset y_axis_offset corner meas_height safety_distance clearance_height - - - - position_tolerance print_data"},
    {"Cycle009", "blum_width_inside_inspection", "x_axis y_axis meas_axis_2d width meas_height safety_distance clearance_height - - - tool_adjust_offset_number tolerance_type measurement_tolerance print_data"},
    {"Cycle010", "blum_width_outside_inspection", "x_axis y_axis meas_axis_2d width meas_height safety_distance clearance_height - - - tool_adjust_offset_number tolerance_type measurement_tolerance print_data"},
    {"Cycle011", "blum_diameter_inside_inspection", "x_axis y_axis diameter meas_height safety_distance clearance_height - - - - tool_adjust_offset_number diameter_tolerance measurement_tolerance print_data"},
    {"Cycle2080", "blum_circle_segment_inside_inspection", "x_axis y_axis diameter angle_1st angle_2nd angle_3rd meas_height - clearance_height - - - tool_adjust_offset_number diameter_tolerance measurement_tolerance print_data"},
    {"Cycle012", "blum_diameter_outside_inspection", "x_axis y_axis diameter meas_height safety_distance clearance_height - - - - tool_adjust_offset_number diameter_tolerance measurement_tolerance print_data"},
    {"Cycle2100", "blum_circle_segment_outside_inspection", "x_axis y_axis diameter angle_1st angle_2nd angle_3rd meas_height safety_distance clearance_height - - - tool_adjust_offset_number diameter_tolerance measurement_tolerance print_data"},
};

// The 2-D corners number their corner 8 below the old number.
bool renumbers_corner(const std::string& old_id) { return old_id == "Cycle002" || old_id == "Cycle008"; }

// The width datums' old setpoints of both axes; the current width has one, of its measured axis.
bool sets_measured_axis(const std::string& old_id) { return old_id == "Cycle003" || old_id == "Cycle004"; }

bool is_corner(const std::string& old_id)
{
    return renumbers_corner(old_id) || old_id == "Cycle022" || old_id == "Cycle023";
}

// An old corner measured at its Z: a measuring height of that Z asks for nothing.
void switch_off_height_of_corner_z(Json::Value& new_data)
{
    Json::Value& parameters = new_data["parameters"];
    const Json::Value& height = std::as_const(parameters)["meas_height"]["value"];
    const Json::Value& z = std::as_const(parameters)["z_axis_corner"]["value"];
    if (height.isNumeric() && z.isNumeric() && height.asDouble() == z.asDouble())
        parameters["meas_height"]["enabled"] = false;
}

// The setpoint of the measured axis (meas_axis_2d 2 is Y, anything else the width's default X)
// becomes the width's "datum_setpoint"; the other one stays under its old key, which the width
// has no parameter for.
void take_measured_setpoint(Json::Value& new_data)
{
    const Json::Value& parameters = std::as_const(new_data)["parameters"];
    const Json::Value& axis = parameters["meas_axis_2d"]["value"];
    const bool along_y = axis.isNumeric() && axis.asDouble() == 2;
    const char* measured = along_y ? "datum_setpoint_y" : "datum_setpoint_x";
    if (!parameters.isMember(measured))
        return;
    new_data["parameters"]["datum_setpoint"] = parameters[measured];
    Json::Value& positions = new_data["converted_from"]["positions"];
    positions["datum_setpoint"] = positions[measured];
    new_data["parameters"].removeMember(measured);
    positions.removeMember(measured);
    for (Json::Value& key : new_data["converted_from"]["unswitched"])
        if (key == measured)
            key = "datum_setpoint";
}

}  // namespace

bool convert_legacy_blum_cycle(std::string& cycle_id, const Json::Value& old_data, Json::Value& new_data)
{
    const cycle_row* row = find_cycle_row(blum_rows, cycle_id);
    if (row == nullptr)
        return false;
    convert_cycle_row(*row, {}, false, old_data, new_data);
    if (sets_measured_axis(cycle_id))
        take_measured_setpoint(new_data);
    if (is_corner(cycle_id))
        switch_off_height_of_corner_z(new_data);
    // Old values of no current parameter whose 0 asks for nothing: the print flag off, a corner's
    // offsets, a width's setpoint of the axis it does not measure and a 2-D corner's Z setpoint.
    // An old 0 of a parameter the current cycle has off (a tolerance, a tool offset) stays off by
    // the reader's rule for every map.
    switch_off_zeros(new_data, {"print_data", "x_axis_offset", "y_axis_offset"});
    if (sets_measured_axis(cycle_id))
        switch_off_zeros(new_data, {"datum_setpoint_x", "datum_setpoint_y"});
    if (cycle_id == "Cycle002")
        switch_off_zeros(new_data, {"datum_setpoint_z"});
    Json::Value& parameters = new_data["parameters"];
    if (renumbers_corner(cycle_id) && parameters.isObject() && parameters.isMember("corner"))
        parameters["corner"]["value"] = parameters["corner"]["value"].asInt() - 8;
    return true;
}

}  // namespace legacy
