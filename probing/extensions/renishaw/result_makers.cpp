/*
 * Makes measurement results, each with a fixed id, key and label. The id is what links a result to
 * its controller variable: group_binding, feature_to_feature_binding and write_calibration_results
 * choose the variable by it, not by key or label. Changing an id here therefore changes what the
 * written program assigns, and the tables there must change with it.
 */
#include "probing/extensions/renishaw/result_makers.h"

namespace probing::third_party::renishaw {

namespace {

// The last argument is the same for all results made here, so a maker chooses only the id, key and
// label.
result_ptr make(int id, const wchar_t* key, const wchar_t* label)
{
    return make_measurement_result(id, key, label, true);
}

}  // namespace

// Id 28 is bound to two variables and comes out as an expression, [#139-#144] on kind 1.
result_ptr make_result_angle_setpoint() { return make(28, L"angle_setpoint", L"Nominal: Angle"); }
result_ptr make_result_angle_deviation() { return make(30, L"angle_deviation", L"Deviation: Angle"); }
// Ids 39 and 41 are both bound to base number 143, so the height error and the size error read the
// same variable.
result_ptr make_result_height_error() { return make(39, L"height_error", L"Height error"); }
// This shares base number 144 with the angle deviation, id 30.
result_ptr make_result_angle_error() { return make(40, L"angle_error", L"Angle error"); }
result_ptr make_result_size_error() { return make(41, L"size_error", L"Size error"); }
result_ptr make_result_position_error() { return make(42, L"position_error", L"True pos. error"); }
// Id 43 is bound to 138 alone, the variable that also serves as the actual value of the group 25
// to 27.
result_ptr make_result_size() { return make(43, L"size", L"Size"); }
result_ptr make_result_metal_condition() { return make(44, L"metal_condition", L"Metal condition"); }
result_ptr make_result_direction_indicator() { return make(45, L"direction_indicator", L"Direction indicator"); }
// Base number 148 is also the one that probe_status_variable reads.
result_ptr make_result_out_of_tolerance() { return make(46, L"out_of_tolerance", L"Out of tolerance flag"); }
result_ptr make_result_probe_error() { return make(47, L"probe_error", L"Probe error flag"); }
// Ids 56 to 69 must stay without gaps and in this order, because feature_to_feature_binding uses
// the id minus 56 as a table index. Id 56 gives 135.
result_ptr make_result_ftf_x_incremental()
{
    return make(56, L"ftf_x_incremental", L"Feature-to-feature Actual: Incremental X");
}
result_ptr make_result_ftf_y_incremental()
{
    return make(57, L"ftf_y_incremental", L"Feature-to-feature Actual: Incremental Y");
}
result_ptr make_result_ftf_z_incremental()
{
    return make(58, L"ftf_z_incremental", L"Feature-to-feature Actual: Incremental Z");
}
result_ptr make_result_ftf_min_distance()
{
    return make(59, L"ftf_min_distance", L"Feature-to-feature Actual: Min distance");
}
result_ptr make_result_ftf_ftf_angle() { return make(60, L"ftf_ftf_angle", L"Feature-to-feature Actual: Angle"); }
// The errors 61 to 65 take 140 to 144, five above the values 56 to 60 they belong to.
result_ptr make_result_ftf_x_error() { return make(61, L"ftf_x_error", L"Feature-to-feature Deviation: X"); }
result_ptr make_result_ftf_y_error() { return make(62, L"ftf_y_error", L"Feature-to-feature Deviation: Y"); }
result_ptr make_result_ftf_z_error() { return make(63, L"ftf_z_error", L"Feature-to-feature Deviation: Z"); }
result_ptr make_result_ftf_min_distance_error()
{
    return make(64, L"ftf_min_distance_error", L"Feature-to-feature Deviation: Min distance");
}
result_ptr make_result_ftf_angle_error()
{
    return make(65, L"ftf_angle_error", L"Feature-to-feature Deviation: Angle");
}
result_ptr make_result_ftf_position_error()
{
    return make(66, L"ftf_position_error", L"Feature-to-feature: True pos. error");
}
result_ptr make_result_ftf_metal_condition()
{
    return make(67, L"ftf_metal_condition", L"Feature-to-feature: Metal condition");
}
// Id 68 takes 148, not 147, because the table leaves that number out.
result_ptr make_result_ftf_out_of_tolerance()
{
    return make(68, L"ftf_out_of_tolerance", L"Feature-to-feature: Out of tolerance flag");
}
result_ptr make_result_ftf_probe_error()
{
    return make(69, L"ftf_probe_error", L"Feature-to-feature: Probe error flag");
}
// Ids 71, 72, 74 and 75 are unknown to group_binding; write_calibration_results gives them the
// stylus variables, such as #500 for id 71 on kind 1.
result_ptr make_result_calibration_x_actual() { return make(71, L"calibration_x_actual", L"Actual: Radius X-Axis"); }
result_ptr make_result_calibration_x_deviation()
{
    return make(72, L"calibration_x_deviation", L"Deviation: Stylus offset X-Axis");
}
result_ptr make_result_calibration_y_actual() { return make(74, L"calibration_y_actual", L"Actual: Radius Y-Axis"); }
result_ptr make_result_calibration_y_deviation()
{
    return make(75, L"calibration_y_deviation", L"Deviation: Stylus offset Y-Axis");
}
// Ids 76 to 78 share 135 and 140 with ids 3 to 5, so both sets show the values of the same macro
// call.
result_ptr make_result_x_setpoint() { return make(76, L"x_setpoint", L"Nominal: X-Axis"); }
result_ptr make_result_x_actual() { return make(77, L"x_actual", L"Actual: X-Axis"); }
result_ptr make_result_x_deviation() { return make(78, L"x_deviation", L"Deviation: X-Axis"); }
// Ids 79 to 81 do the same for Y with 136 and 141.
result_ptr make_result_y_setpoint() { return make(79, L"y_setpoint", L"Nominal: Y-Axis"); }
result_ptr make_result_y_actual() { return make(80, L"y_actual", L"Actual: Y-Axis"); }
result_ptr make_result_y_deviation() { return make(81, L"y_deviation", L"Deviation: Y-Axis"); }

}  // namespace probing::third_party::renishaw
