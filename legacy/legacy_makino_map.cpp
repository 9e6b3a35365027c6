/*
 * Turns an old Makino cycle into the current cycle JSON by a table that pairs the old id with the
 * current one and the parameter keys in old position order. Two corrections follow the table
 * conversion and work on the parameters it wrote: datums with an active work offset get their
 * setpoints switched on, and the angle inspection has its zero tolerances switched off. Both
 * choose their cycles by the old id, so cycle_id has to keep its old text until the end.
 */
#include "legacy/legacy_cycle_maps.h"
#include "legacy/legacy_values.h"

#include <sstream>
#include <utility>

namespace legacy {

namespace {

// The angle inspection has no tolerance: an old one given is named at load (probing/cycle_json.h).
constexpr cycle_row makino_rows[] = {
    {"Cycle_1000", "makino_angle_alignment", "x_axis_1st y_axis_1st x_axis_2nd y_axis_2nd meas_axis_2d meas_direction meas_height safety_distance clearance_height - work_offset"},
    {"Cycle_1010", "makino_4th_axis_x_alignment", "y_axis x_axis_1st x_axis_2nd meas_height safety_distance clearance_height - work_offset"},
    {"Cycle_1020", "makino_4th_axis_y_alignment", "x_axis y_axis_1st y_axis_2nd meas_height safety_distance clearance_height - work_offset"},
    {"Cycle_1030", "makino_width_inside_datum", "x_axis y_axis meas_axis_2d width meas_height safety_distance clearance_height work_offset"},
    {"Cycle_1040", "makino_width_outside_datum", "x_axis y_axis meas_axis_2d width meas_height safety_distance clearance_height work_offset"},
    {"Cycle_1050", "makino_rectangle_inside_datum", "x_axis y_axis width height meas_height safety_distance clearance_height work_offset"},
    {"Cycle_1060", "makino_rectangle_outside_datum", "x_axis y_axis width height meas_height safety_distance clearance_height work_offset"},
    {"Cycle_1070", "makino_diameter_inside_datum", "x_axis y_axis diameter meas_height safety_distance clearance_height work_offset"},
    {"Cycle_1090", "makino_diameter_outside_datum", "x_axis y_axis diameter meas_height safety_distance clearance_height work_offset"},
    {"Cycle_1080", "makino_circle_segment_inside_datum", "x_axis y_axis diameter angle_1st angle_2nd angle_3rd meas_height safety_distance clearance_height work_offset"},
    {"Cycle_1100", "makino_circle_segment_outside_datum", "x_axis y_axis diameter angle_1st angle_2nd angle_3rd meas_height safety_distance clearance_height work_offset"},
    {"Cycle_1130", "makino_point_datum", "x_axis y_axis meas_axis_3d meas_direction meas_height safety_distance clearance_height work_offset"},
    {"Cycle_2000", "makino_angle_inspection", "x_axis_1st y_axis_1st x_axis_2nd y_axis_2nd meas_axis_2d meas_direction meas_height safety_distance clearance_height upper_tolerance lower_tolerance"},
    {"Cycle_2030", "makino_width_inside_inspection", "x_axis y_axis meas_axis_2d width meas_height safety_distance clearance_height upper_tolerance lower_tolerance"},
    {"Cycle_2040", "makino_width_outside_inspection", "x_axis y_axis meas_axis_2d width meas_height safety_distance clearance_height upper_tolerance lower_tolerance"},
    {"Cycle_2050", "makino_rectangle_inside_inspection", "x_axis y_axis width height meas_height safety_distance clearance_height upper_tolerance lower_tolerance"},
    {"Cycle_2060", "makino_rectangle_outside_inspection", "x_axis y_axis width height meas_height safety_distance clearance_height upper_tolerance lower_tolerance"},
    {"Cycle_2070", "makino_diameter_inside_inspection", "x_axis y_axis diameter meas_height safety_distance clearance_height upper_tolerance lower_tolerance"},
    {"Cycle_2090", "makino_diameter_outside_inspection", "x_axis y_axis diameter meas_height safety_distance clearance_height upper_tolerance lower_tolerance"},
    {"Cycle_2080", "makino_circle_segment_inside_inspection", "x_axis y_axis diameter angle_1st angle_2nd angle_3rd meas_height safety_distance clearance_height upper_tolerance lower_tolerance"},
    {"Cycle_2100", "makino_circle_segment_outside_inspection", "x_axis y_axis diameter angle_1st angle_2nd angle_3rd meas_height safety_distance clearance_height upper_tolerance lower_tolerance"},
    {"Cycle_2130", "makino_point_inspection", "x_axis y_axis meas_axis_3d meas_direction meas_height safety_distance clearance_height upper_tolerance lower_tolerance"},
};

// One table serves all the rows, although the angle is the only label it knows; the datums and the
// other inspections are converted with it too.
constexpr label_key makino_results[] = {
    {"Actual: Angle", "angle_actual"},
};

// The datums and the setpoints through which the current cycles set their work offset: an old
// datum set its work offset at the measured feature, so a work offset it holds switches them on
// at 0.
constexpr std::pair<const char*, const char*> makino_datum_setpoints[] = {
    {"Cycle_1030", "datum_setpoint"},
    {"Cycle_1040", "datum_setpoint"},
    {"Cycle_1050", "datum_setpoint_x datum_setpoint_y"},
    {"Cycle_1060", "datum_setpoint_x datum_setpoint_y"},
    {"Cycle_1070", "datum_setpoint_x datum_setpoint_y"},
    {"Cycle_1090", "datum_setpoint_x datum_setpoint_y"},
    {"Cycle_1080", "datum_setpoint_x datum_setpoint_y"},
    {"Cycle_1100", "datum_setpoint_x datum_setpoint_y"},
    {"Cycle_1130", "datum_setpoint"},
};

// Adds the setpoints of a datum whose converted work offset holds a value and is enabled;
// otherwise new_data stays as it was. The alignments 1000, 1010 and 1020 also have a work offset
// but no entry in the setpoint table, so they get no setpoint.
void switch_datum_setpoints_on(const std::string& cycle_id, Json::Value& new_data)
{
    // Read through a const view because operator[] on a changeable Json::Value inserts a missing
    // member. An inspection has no work_offset key, and merely looking for it would otherwise
    // leave an empty one in its parameters.
    const Json::Value& work_offset = std::as_const(new_data)["parameters"]["work_offset"];
    // A missing work offset reads as null and ends here. A value without an "enabled" member ends
    // here as well, since null reads as false.
    if (work_offset["value"].isNull() || !work_offset["enabled"].asBool())
        return;
    // old_id is a plain C string, but cycle_id is a std::string, so the comparison is by text and
    // not by address.
    for (const auto& [old_id, keys] : makino_datum_setpoints) {
        if (cycle_id != old_id)
            continue;
        // The keys are split at spaces, so one entry can name several setpoints: Cycle_1050 with
        // an enabled work offset gets datum_setpoint_x and datum_setpoint_y, both 0.0 and enabled,
        // while Cycle_1030 gets datum_setpoint alone. The rows above have no such keys, so no
        // converted old value is overwritten.
        std::istringstream words(keys);
        for (std::string key; words >> key;) {
            Json::Value& setpoint = new_data["parameters"][key];
            setpoint["value"] = 0.0;
            setpoint["enabled"] = true;
        }
    }
}

}  // namespace

// Leaves cycle_id as it came; the current id is taken from the row. False is returned before
// new_data is touched.
bool convert_legacy_makino_cycle(std::string& cycle_id, const Json::Value& old_data, Json::Value& new_data)
{
    const cycle_row* row = find_cycle_row(makino_rows, cycle_id);
    if (row == nullptr)
        return false;
    // Has to run before the two corrections, which read and change the parameters it fills in.
    convert_cycle_row(*row, makino_results, false, old_data, new_data);
    // Called for every known cycle; the function itself passes over those that are no datum or
    // have no active work offset.
    switch_datum_setpoints_on(cycle_id, new_data);
    // An old angle inspection's tolerance of 0 asks for no branch.
    if (cycle_id == "Cycle_2000")
        switch_off_zeros(new_data, {"upper_tolerance", "lower_tolerance"});
    // True says that the id was known, not that the old data held a value for each key.
    return true;
}

}  // namespace legacy
