/*
 * Turns an old Okuma cycle into the current cycle JSON. The key lists stand apart from the cycle
 * table because the inside and outside forms of a feature share one list. The row found by the old
 * id drives the whole conversion, and the angle alignment alone needs a further step for its
 * overtravel. Setpoints come from old positions of their own, so none are added afterwards.
 */
#include "legacy/legacy_cycle_maps.h"
#include "legacy/legacy_values.h"

namespace legacy {

namespace {

// The keys in old position order; "-" marks a position no key takes. The angle alignment has no
// overtravel: an old one given is named at load (probing/cycle_json.h), one of 0 asks for nothing.
constexpr const char* okuma_angle = "x_axis_1st y_axis_1st x_axis_2nd y_axis_2nd meas_axis_2d meas_direction meas_height safety_distance clearance_height probe_overtravel work_offset angle_setpoint";
// The single setpoint belongs to the measured axis, whichever one the third position chooses.
constexpr const char* okuma_width_datum = "x_axis y_axis meas_axis_2d width meas_height safety_distance clearance_height probe_overtravel work_offset meas_axis_setpoint";
// The rectangle takes one setpoint for both axes, and sets both.
constexpr const char* okuma_rectangle_datum = "x_axis y_axis width height meas_height safety_distance clearance_height probe_overtravel - work_offset meas_axis_setpoint meas_axis_setpoint";
// Without an axis choice or a second size, everything after the diameter moves up: the overtravel
// is seventh here but eighth in the width datum. Both axes have a setpoint of their own.
constexpr const char* okuma_diameter_datum = "x_axis y_axis diameter meas_height safety_distance clearance_height probe_overtravel work_offset x_axis_setpoint y_axis_setpoint";
constexpr const char* okuma_point_datum = "x_axis y_axis meas_axis_3d meas_direction meas_height safety_distance clearance_height probe_overtravel work_offset meas_axis_setpoint";
constexpr const char* okuma_width_inspection = "x_axis y_axis meas_axis_2d width meas_height safety_distance clearance_height probe_overtravel permissible_center_error permissible_distance_error ignore_excessive_error";
// The "-" keeps the ninth position occupied, so permissible_center_error is read from the tenth;
// without it, this and the two keys after it would each take the value one position too early.
constexpr const char* okuma_rectangle_inspection = "x_axis y_axis width height meas_height safety_distance clearance_height probe_overtravel - permissible_center_error permissible_distance_error ignore_excessive_error";
constexpr const char* okuma_diameter_inspection = "x_axis y_axis diameter meas_height safety_distance clearance_height probe_overtravel permissible_center_error permissible_distance_error ignore_excessive_error";
// A point has no width or centre to compare, so one permissible_error stands where the other
// inspections have two limits.
constexpr const char* okuma_point_inspection = "x_axis y_axis meas_axis_3d meas_direction meas_height safety_distance clearance_height probe_overtravel permissible_error ignore_excessive_error";

// A change to a shared list reaches both of its cycles: okuma_width_datum, for example, serves
// Workoffset_InsideWidth and Workoffset_OutsideWidth.
constexpr cycle_row okuma_rows[] = {
    {"Workalign_InsideWidth", "okuma_angle_alignment", okuma_angle},
    {"Workoffset_InsideWidth", "okuma_width_inside_datum", okuma_width_datum},
    {"Workoffset_OutsideWidth", "okuma_width_outside_datum", okuma_width_datum},
    {"Workoffset_InsideRectangle", "okuma_rectangle_inside_datum", okuma_rectangle_datum},
    {"Workoffset_OutsideRectangle", "okuma_rectangle_outside_datum", okuma_rectangle_datum},
    {"Workoffset_InsideDiameter", "okuma_diameter_inside_datum", okuma_diameter_datum},
    {"Workoffset_OutsideDiameter", "okuma_diameter_outside_datum", okuma_diameter_datum},
    {"Workoffset_PointOneAxis", "okuma_point_datum", okuma_point_datum},
    {"Inspection_InsideWidth", "okuma_width_inside_inspection", okuma_width_inspection},
    {"Inspection_OutsideWidth", "okuma_width_outside_inspection", okuma_width_inspection},
    {"Inspection_InsideRectangle", "okuma_rectangle_inside_inspection", okuma_rectangle_inspection},
    {"Inspection_OutsideRectangle", "okuma_rectangle_outside_inspection", okuma_rectangle_inspection},
    {"Inspection_InsideDiameter", "okuma_diameter_inside_inspection", okuma_diameter_inspection},
    {"Inspection_OutsideDiameter", "okuma_diameter_outside_inspection", okuma_diameter_inspection},
    {"Inspection_PointOneAxis", "okuma_point_inspection", okuma_point_inspection},
};

constexpr label_key okuma_results[] = {
    {"Actual: Angle", "angle_actual"},
};

}  // namespace

// An unknown id returns false before new_data is touched; cycle_id is not changed in either case.
bool convert_legacy_okuma_cycle(std::string& cycle_id, const Json::Value& old_data, Json::Value& new_data)
{
    const cycle_row* row = find_cycle_row(okuma_rows, cycle_id);
    if (row == nullptr)
        return false;
    convert_cycle_row(*row, okuma_results, false, old_data, new_data);
    // Works on the converted parameters, so it has to come after the row conversion. It is limited
    // to the alignment because the other cycles do have an overtravel, and a 0 there is left as
    // converted.
    if (cycle_id == "Workalign_InsideWidth")
        switch_off_zeros(new_data, {"probe_overtravel"});
    return true;
}

}  // namespace legacy
