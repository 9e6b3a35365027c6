// The measurement results of the Heidenhain cycles and the tool-calibration category.
#include "probing/cnc_definition/heidenhain.h"
#include "probing/cycle_category.h"
#include "probing/measurement_result.h"

// Defined outside the probing namespace because CycleCategory is a global class. Each call builds
// a category of its own and returns it by value, so changing the result does not affect later
// calls.
CycleCategory CycleCategory::tool_calibration()
{
    CycleCategory category;
    category.key = L"tool_calibration";
    category.text = L"Tool Calibration";
    category.picture = -1;
    category.orientation = 2;
    return category;
}

namespace probing::cnc_definition {

// The ids of the nominal, actual and deviation results run in step: a nominal id plus 7 is the
// actual value and plus 14 the deviation. The center in X is 3, 10 and 17.
std::shared_ptr<measurement_result> heidenhain::make_result_x_axis_setpoint()
{
    return make_measurement_result(3, L"x_axis_setpoint", L"Nominal: Center X-Axis", true);
}

// Center in Y: 4 here, 11 for the actual value and 18 for the deviation.
std::shared_ptr<measurement_result> heidenhain::make_result_y_axis_setpoint()
{
    return make_measurement_result(4, L"y_axis_setpoint", L"Nominal: Center Y-Axis", true);
}

// Diameter: 5, 12 and 19 in the same pattern.
std::shared_ptr<measurement_result> heidenhain::make_result_diameter_setpoint()
{
    return make_measurement_result(5, L"diameter_setpoint", L"Nominal: Diameter", true);
}

// Width: 6, 13 and 20.
std::shared_ptr<measurement_result> heidenhain::make_result_width_setpoint()
{
    return make_measurement_result(6, L"width_setpoint", L"Nominal: Width", true);
}

// Height closes the nominal group: 7, 14 and 21.
std::shared_ptr<measurement_result> heidenhain::make_result_height_setpoint()
{
    return make_measurement_result(7, L"height_setpoint", L"Nominal: Height", true);
}

// Id 9 comes before the run of actual values and has no nominal or deviation partner among the
// results here, so the step of 7 does not apply to it.
std::shared_ptr<measurement_result> heidenhain::make_result_center_actual()
{
    return make_measurement_result(9, L"center_actual", L"Actual: Center", true);
}

// First of the five actual values, 3 + 7 = 10. Its key differs from the nominal one only in its
// ending.
std::shared_ptr<measurement_result> heidenhain::make_result_x_axis_actual()
{
    return make_measurement_result(10, L"x_axis_actual", L"Actual: Center X-Axis", true);
}

std::shared_ptr<measurement_result> heidenhain::make_result_y_axis_actual()
{
    return make_measurement_result(11, L"y_axis_actual", L"Actual: Center Y-Axis", true);
}

std::shared_ptr<measurement_result> heidenhain::make_result_diameter_actual()
{
    return make_measurement_result(12, L"diameter_actual", L"Actual: Diameter", true);
}

std::shared_ptr<measurement_result> heidenhain::make_result_width_actual()
{
    return make_measurement_result(13, L"width_actual", L"Actual: Width", true);
}

std::shared_ptr<measurement_result> heidenhain::make_result_height_actual()
{
    return make_measurement_result(14, L"height_actual", L"Actual: Height", true);
}

// First of the five deviations, 3 + 14 = 17. A new measured quantity would need a free id in each
// of the three groups to keep the pattern.
std::shared_ptr<measurement_result> heidenhain::make_result_x_axis_deviation()
{
    return make_measurement_result(17, L"x_axis_deviation", L"Deviation: Center X-Axis", true);
}

std::shared_ptr<measurement_result> heidenhain::make_result_y_axis_deviation()
{
    return make_measurement_result(18, L"y_axis_deviation", L"Deviation: Center Y-Axis", true);
}

std::shared_ptr<measurement_result> heidenhain::make_result_diameter_deviation()
{
    return make_measurement_result(19, L"diameter_deviation", L"Deviation: Diameter", true);
}

std::shared_ptr<measurement_result> heidenhain::make_result_width_deviation()
{
    return make_measurement_result(20, L"width_deviation", L"Deviation: Width", true);
}

// Last of the deviations, 7 + 14 = 21; the next id used here is 30.
std::shared_ptr<measurement_result> heidenhain::make_result_height_deviation()
{
    return make_measurement_result(21, L"height_deviation", L"Deviation: Height", true);
}

// Ids 30, 31 and 32 report the verdict as three separate results: within tolerance, rework and
// scrap. The workpiece status, id 62, gives the same verdicts as one number.
std::shared_ptr<measurement_result> heidenhain::make_result_within_tolerance()
{
    return make_measurement_result(30, L"within_tolerance", L"Measurement results are within tolerance", true);
}

// Corresponds to the value 1 of the workpiece status.
std::shared_ptr<measurement_result> heidenhain::make_result_rework_required()
{
    return make_measurement_result(31, L"rework_required", L"Rework is required", true);
}

// Corresponds to the value 2 of the workpiece status.
std::shared_ptr<measurement_result> heidenhain::make_result_scrap()
{
    return make_measurement_result(32, L"scrap", L"Scrap", true);
}

// The measured positions run through the axes principal, secondary and tool for position 1, then
// again for position 2, giving 33 to 38. The error of each lies 16 higher: 33 goes with 49.
std::shared_ptr<measurement_result> heidenhain::make_result_position_1_principal()
{
    return make_measurement_result(33, L"position_1_principal", L"Measured position 1 in the principal axes", true);
}

std::shared_ptr<measurement_result> heidenhain::make_result_position_1_secondary()
{
    return make_measurement_result(34, L"position_1_secondary", L"Measured position 1 in the secondary axes", true);
}

std::shared_ptr<measurement_result> heidenhain::make_result_position_1_tool()
{
    return make_measurement_result(35, L"position_1_tool", L"Measured position 1 in the tool axes", true);
}

// Position 2 begins 3 after position 1, so 36 is its principal axis value and 52 the error that
// belongs to it.
std::shared_ptr<measurement_result> heidenhain::make_result_position_2_principal()
{
    return make_measurement_result(36, L"position_2_principal", L"Measured position 2 in the principal axes", true);
}

std::shared_ptr<measurement_result> heidenhain::make_result_position_2_secondary()
{
    return make_measurement_result(37, L"position_2_secondary", L"Measured position 2 in the secondary axes", true);
}

std::shared_ptr<measurement_result> heidenhain::make_result_position_2_tool()
{
    return make_measurement_result(38, L"position_2_tool", L"Measured position 2 in the tool axes", true);
}

// The measured angle comes in two forms, 47 for the IP-CS and 48 for the rotary table. Their
// deviations are 13 higher, at 60 and 61.
std::shared_ptr<measurement_result> heidenhain::make_result_angle_of_rotation_IPCS()
{
    return make_measurement_result(47, L"angle_of_rotation_IPCS", L"Measured angle of rotation in the IP-CS", true);
}

std::shared_ptr<measurement_result> heidenhain::make_result_angle_of_rotation_rotary_table()
{
    return make_measurement_result(48, L"angle_of_rotation_rotary_table", L"Measured angle of rotation in the coordinate system of the rotary table", true);
}

// First of the six errors, 33 + 16 = 49. They keep the axis order of the measured positions, so
// the offset holds for each of them.
std::shared_ptr<measurement_result> heidenhain::make_result_position_1_principal_error()
{
    return make_measurement_result(49, L"position_1_principal_error", L"Measurement error 1 of the principal axes", true);
}

std::shared_ptr<measurement_result> heidenhain::make_result_position_1_secondary_error()
{
    return make_measurement_result(50, L"position_1_secondary_error", L"Measurement error 1 of the secondary axes", true);
}

std::shared_ptr<measurement_result> heidenhain::make_result_position_1_tool_error()
{
    return make_measurement_result(51, L"position_1_tool_error", L"Measurement error 1 of the tool axes", true);
}

std::shared_ptr<measurement_result> heidenhain::make_result_position_2_principal_error()
{
    return make_measurement_result(52, L"position_2_principal_error", L"Measurement error 2 of the principal axes", true);
}

std::shared_ptr<measurement_result> heidenhain::make_result_position_2_secondary_error()
{
    return make_measurement_result(53, L"position_2_secondary_error", L"Measurement error 2 of the secondary axes", true);
}

// Last of the errors: 38 + 16 = 54.
std::shared_ptr<measurement_result> heidenhain::make_result_position_2_tool_error()
{
    return make_measurement_result(54, L"position_2_tool_error", L"Measurement error 2 of the tool axes", true);
}

// Belongs to the measured angle with id 47, as 60 is 47 + 13.
std::shared_ptr<measurement_result> heidenhain::make_result_angle_deviation_IPCS()
{
    return make_measurement_result(60, L"angle_deviation_IPCS", L"Measured angle deviation in the IP-CS", true);
}

// Belongs to the rotary table angle with id 48, as 61 is 48 + 13.
std::shared_ptr<measurement_result> heidenhain::make_result_angle_deviation_rotary_table()
{
    return make_measurement_result(61, L"angle_deviation_rotary_table", L"Measured angle deviation in the coordinate system of the rotary table", true);
}

// One number in place of the three verdict results; its text spells out the coding, including -1
// for a status that is not defined, which ids 30 to 32 have no counterpart for.
std::shared_ptr<measurement_result> heidenhain::make_result_workpiece_status()
{
    return make_measurement_result(62, L"workpiece_status", L"Workpiece status (-1=not defined / 0 = OK / 1 = Rework / 2 = Scrap)", true);
}

// Separate from x_axis_setpoint, id 3: that one is the nominal center in X, this one the nominal
// X-axis value itself. The keys look alike, so take care which one a cycle lists.
std::shared_ptr<measurement_result> heidenhain::make_result_x_setpoint()
{
    return make_measurement_result(64, L"x_setpoint", L"Nominal: X-Axis", true);
}

}  // namespace probing::cnc_definition
