#include "legacy/legacy_cycle_maps.h"
#include "legacy/legacy_values.h"

#include <utility>

namespace legacy {

namespace {

// Keys of the current cycles where they differ from the old ones: a 2-D corner measures at its
// corner's Z, a corner is checked by its position tolerance, a diameter verifies by its diameter
// tolerance. Old values the current cycles have no parameter for (a corner's offsets, a 3-D
// corner's measuring height, a 2-D corner's Z setpoint, the print flag) refuse the cycle when
// given (probing/cycle_json.h), the offsets and the print flag when they are not 0.
constexpr cycle_row blum_rows[] = {
    {"Cycle1000", "blum_angle_alignment", "x_axis_1st y_axis_1st x_axis_2nd y_axis_2nd meas_axis_2d meas_direction meas_height safety_distance clearance_height work_offset"},
    {"Cycle001", "blum_point_datum", "x_axis y_axis meas_axis_3d meas_direction meas_height safety_distance clearance_height work_offset datum_setpoint"},
    {"Cycle002", "blum_corner_datum", "x_axis_corner y_axis_corner z_axis_corner x_axis_offset y_axis_offset corner z_axis_corner safety_distance clearance_height work_offset datum_setpoint_x datum_setpoint_y datum_setpoint_z"},
    {"Cycle022", "blum_corner_3d_datum", "x_axis_corner y_axis_corner z_axis_corner x_axis_offset y_axis_offset corner meas_height safety_distance clearance_height work_offset datum_setpoint_x datum_setpoint_y datum_setpoint_z"},
    {"Cycle003", "blum_width_inside_datum", "x_axis y_axis meas_axis_2d width meas_height safety_distance clearance_height work_offset datum_setpoint_x datum_setpoint_y"},
    {"Cycle004", "blum_width_outside_datum", "x_axis y_axis meas_axis_2d width meas_height safety_distance clearance_height work_offset datum_setpoint_x datum_setpoint_y"},
    {"Cycle005", "blum_diameter_inside_datum", "x_axis y_axis diameter meas_height safety_distance clearance_height - work_offset datum_setpoint_x datum_setpoint_y"},
    {"Cycle1080", "blum_circle_segment_inside_datum", "x_axis y_axis diameter angle_1st angle_2nd angle_3rd meas_height - clearance_height work_offset datum_setpoint_x datum_setpoint_y"},
    {"Cycle006", "blum_diameter_outside_datum", "x_axis y_axis diameter meas_height safety_distance clearance_height - work_offset datum_setpoint_x datum_setpoint_y"},
    {"Cycle1100", "blum_circle_segment_outside_datum", "x_axis y_axis diameter angle_1st angle_2nd angle_3rd meas_height safety_distance clearance_height work_offset datum_setpoint_x datum_setpoint_y"},
    {"Cycle007", "blum_point_inspection", "x_axis y_axis meas_axis_3d meas_direction meas_height safety_distance clearance_height - - tool_adjust_offset_number position_tolerance print_data"},
    {"Cycle008", "blum_corner_inspection", "x_axis_corner y_axis_corner z_axis_corner x_axis_offset y_axis_offset corner z_axis_corner safety_distance clearance_height - - - - position_tolerance print_data"},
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

// Old keys no current Blum cycle has whose 0 asks for nothing: the print flag off, a corner's
// offsets of 0. At 0 they are dropped; any other value refuses the cycle.
constexpr const char* nothing_at_zero[] = {"print_data", "x_axis_offset", "y_axis_offset"};

bool is_zero(const Json::Value& entry)
{
    const Json::Value& value = entry["value"];
    return value.isNumeric() && value.asDouble() == 0;
}

// An old value that asks for nothing: null, switched off or 0.
bool asks_nothing(const Json::Value& entry)
{
    return entry["value"].isNull() || !entry["enabled"].asBool() || is_zero(entry);
}

// Takes the key's entry and its old position out of the converted cycle.
void drop(Json::Value& new_data, const char* key)
{
    new_data["parameters"].removeMember(key);
    new_data["converted_from"]["positions"].removeMember(key);
}

void drop_zeros_asking_nothing(Json::Value& new_data)
{
    const Json::Value& parameters = std::as_const(new_data)["parameters"];
    for (const char* key : nothing_at_zero)
        if (parameters.isMember(key) && is_zero(parameters[key]))
            drop(new_data, key);
}

// The setpoint of the measured axis (meas_axis_2d 2 is Y, anything else the width's default X)
// becomes the width's "datum_setpoint"; the other one is dropped when it asks for nothing and
// otherwise stays under its old key, which the width has no parameter for, refusing the cycle.
void take_measured_setpoint(Json::Value& new_data)
{
    const Json::Value& parameters = std::as_const(new_data)["parameters"];
    const Json::Value& axis = parameters["meas_axis_2d"]["value"];
    const bool along_y = axis.isNumeric() && axis.asDouble() == 2;
    const char* measured = along_y ? "datum_setpoint_y" : "datum_setpoint_x";
    const char* other = along_y ? "datum_setpoint_x" : "datum_setpoint_y";
    if (parameters.isMember(measured)) {
        new_data["parameters"]["datum_setpoint"] = parameters[measured];
        Json::Value& positions = new_data["converted_from"]["positions"];
        positions["datum_setpoint"] = positions[measured];
        drop(new_data, measured);
    }
    if (parameters.isMember(other) && asks_nothing(parameters[other]))
        drop(new_data, other);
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
    drop_zeros_asking_nothing(new_data);
    Json::Value& parameters = new_data["parameters"];
    if (renumbers_corner(cycle_id) && parameters.isObject() && parameters.isMember("corner"))
        parameters["corner"]["value"] = parameters["corner"]["value"].asInt() - 8;
    return true;
}

}  // namespace legacy
