// The measurement results of the Siemens cycles: optional, not enabled, value -1.
#include "probing/cnc_definition/siemens.h"

#include "probing/measurement_result.h"

namespace probing::cnc_definition {

// The ids, keys and labels in these functions are fixed literals. Each id and each key occurs in
// just one function, so a new result needs an id and a key not used here.
std::shared_ptr<measurement_result> siemens::make_result_corner_x_actual()
{
    return make_measurement_result(12, L"corner_x_actual", L"Actual: Corner X-Axis", true);
}

// The corner ids come in x, y pairs: 12 and 13 for these two, then 14 and 15 for the same axes in
// machine coordinates.
std::shared_ptr<measurement_result> siemens::make_result_corner_y_actual()
{
    return make_measurement_result(13, L"corner_y_actual", L"Actual: Corner Y-Axis", true);
}

// The key starts with mcs_ and the label ends in "(Machine coordinate system)". Without these two
// it would read the same as the corner X result with id 12.
std::shared_ptr<measurement_result> siemens::make_result_mcs_corner_x_actual()
{
    return make_measurement_result(14, L"mcs_corner_x_actual", L"Actual: Corner X-Axis (Machine coordinate system)",
                                   true);
}

std::shared_ptr<measurement_result> siemens::make_result_mcs_corner_y_actual()
{
    return make_measurement_result(15, L"mcs_corner_y_actual", L"Actual: Corner Y-Axis (Machine coordinate system)",
                                   true);
}

// Corner ids step by 2 from plain to machine coordinates, but angles do not: this one has id 16
// and the plain angle has 27. One id cannot be computed from the other.
std::shared_ptr<measurement_result> siemens::make_result_mcs_angle_actual()
{
    return make_measurement_result(16, L"mcs_angle_actual", L"Actual: Angle (Machine coordinate system)", true);
}

// The key says setpoint while the label says "Nominal", so a search by the shown text will not
// find the key.
std::shared_ptr<measurement_result> siemens::make_result_diameter_setpoint()
{
    return make_measurement_result(17, L"diameter_setpoint", L"Nominal: Diameter", true);
}

// The actual value follows its setpoint by one, 17 then 18, but the next id used is 20, so an id
// cannot be taken from a function's position in the list.
std::shared_ptr<measurement_result> siemens::make_result_diameter_actual()
{
    return make_measurement_result(18, L"diameter_actual", L"Actual: Diameter", true);
}

// Width takes three ids in a row: 20 nominal, 21 actual and 22 deviation.
std::shared_ptr<measurement_result> siemens::make_result_width_setpoint()
{
    return make_measurement_result(20, L"width_setpoint", L"Nominal: Width", true);
}

std::shared_ptr<measurement_result> siemens::make_result_width_actual()
{
    return make_measurement_result(21, L"width_actual", L"Actual: Width", true);
}

// The deviation is a result of its own with its own id; it is not worked out here from the nominal
// and actual widths.
std::shared_ptr<measurement_result> siemens::make_result_width_deviation()
{
    return make_measurement_result(22, L"width_deviation", L"Deviation: Width", true);
}

// From here the ids are sparse: 22 is followed by 27, then 35 and 39. Closing the gaps would
// change which number goes with which key.
std::shared_ptr<measurement_result> siemens::make_result_angle_actual()
{
    return make_measurement_result(27, L"angle_actual", L"Actual: Angle", true);
}

std::shared_ptr<measurement_result> siemens::make_result_angle_offset_value()
{
    return make_measurement_result(35, L"angle_offset_value", L"Angle offset value", true);
}

std::shared_ptr<measurement_result> siemens::make_result_safe_area()
{
    return make_measurement_result(39, L"safe_area", L"Safe area", true);
}

std::shared_ptr<measurement_result> siemens::make_result_empirical_value()
{
    return make_measurement_result(40, L"empirical_value", L"Empirical value", true);
}

// One id and one key serve both a D number and a WO number; nothing in these arguments tells which
// of the two is meant.
std::shared_ptr<measurement_result> siemens::make_result_d_or_wo_number()
{
    return make_measurement_result(41, L"d_or_wo_number", L"D number or WO number", true);
}

std::shared_ptr<measurement_result> siemens::make_result_measuring_cycle_number()
{
    return make_measurement_result(43, L"measuring_cycle_number", L"Measuring cycle number", true);
}

std::shared_ptr<measurement_result> siemens::make_result_measuring_version()
{
    return make_measurement_result(44, L"measuring_version", L"Measuring version", true);
}

std::shared_ptr<measurement_result> siemens::make_result_tool_name()
{
    return make_measurement_result(45, L"tool_name", L"Toolname", true);
}

// Ids 46 to 49 are the actual values of the first two axes: minus before plus, first axis before
// second. The deviations below repeat that order.
std::shared_ptr<measurement_result> siemens::make_result_trigger_point_minus_1st_axis_actual()
{
    return make_measurement_result(46, L"trigger_point_minus_1st_axis_actual", L"Trigger point minus 1st axis actual",
                                   true);
}

std::shared_ptr<measurement_result> siemens::make_result_trigger_point_plus_1st_axis_actual()
{
    return make_measurement_result(47, L"trigger_point_plus_1st_axis_actual", L"Trigger point plus 1st axis actual",
                                   true);
}

std::shared_ptr<measurement_result> siemens::make_result_trigger_point_minus_2nd_axis_actual()
{
    return make_measurement_result(48, L"trigger_point_minus_2nd_axis_actual", L"Trigger point minus 2nd axis actual",
                                   true);
}

std::shared_ptr<measurement_result> siemens::make_result_trigger_point_plus_2nd_axis_actual()
{
    return make_measurement_result(49, L"trigger_point_plus_2nd_axis_actual", L"Trigger point plus 2nd axis actual",
                                   true);
}

// For these two axes the deviation id is the actual id plus 4: 46 becomes 50, 47 becomes 51, 48
// becomes 52 and 49 becomes 53.
std::shared_ptr<measurement_result> siemens::make_result_trigger_point_minus_1st_axis_deviation()
{
    return make_measurement_result(50, L"trigger_point_minus_1st_axis_deviation",
                                   L"Trigger point minus 1st axis deviation", true);
}

std::shared_ptr<measurement_result> siemens::make_result_trigger_point_plus_1st_axis_deviation()
{
    return make_measurement_result(51, L"trigger_point_plus_1st_axis_deviation",
                                   L"Trigger point plus 1st axis deviation", true);
}

std::shared_ptr<measurement_result> siemens::make_result_trigger_point_minus_2nd_axis_deviation()
{
    return make_measurement_result(52, L"trigger_point_minus_2nd_axis_deviation",
                                   L"Trigger point minus 2nd axis deviation", true);
}

std::shared_ptr<measurement_result> siemens::make_result_trigger_point_plus_2nd_axis_deviation()
{
    return make_measurement_result(53, L"trigger_point_plus_2nd_axis_deviation",
                                   L"Trigger point plus 2nd axis deviation", true);
}

std::shared_ptr<measurement_result> siemens::make_result_wo_range()
{
    return make_measurement_result(56, L"wo_range", L"Work offset range", true);
}

std::shared_ptr<measurement_result> siemens::make_result_probe_number()
{
    return make_measurement_result(57, L"probe_number", L"Probe number", true);
}

std::shared_ptr<measurement_result> siemens::make_result_alarm_number()
{
    return make_measurement_result(58, L"alarm_number", L"Alarm number", true);
}

// The third axis does not continue the block of 46 to 53. Its ids start at 59, and its labels are
// worded differently from those of the other two axes.
std::shared_ptr<measurement_result> siemens::make_result_trigger_point_minus_3rd_axis_actual()
{
    return make_measurement_result(59, L"trigger_point_minus_3rd_axis_actual",
                                   L"Trigger point in minus direction, actual value of 3rd axis of the plane", true);
}

std::shared_ptr<measurement_result> siemens::make_result_trigger_point_plus_3rd_axis_actual()
{
    return make_measurement_result(60, L"trigger_point_plus_3rd_axis_actual",
                                   L"Trigger point in plus direction, actual value of 3rd axis of the plane", true);
}

// With one axis there are just two actual values, so the deviation id is the actual id plus 2: 59
// becomes 61 and 60 becomes 62.
std::shared_ptr<measurement_result> siemens::make_result_trigger_point_minus_3rd_axis_deviation()
{
    return make_measurement_result(61, L"trigger_point_minus_3rd_axis_deviation",
                                   L"Trigger point in minus direction, difference of 3rd axis of the plane", true);
}

std::shared_ptr<measurement_result> siemens::make_result_trigger_point_plus_3rd_axis_deviation()
{
    return make_measurement_result(62, L"trigger_point_plus_3rd_axis_deviation",
                                   L"Trigger point in plus direction, difference of 3rd axis of the plane", true);
}

std::shared_ptr<measurement_result> siemens::make_result_probe_length()
{
    return make_measurement_result(63, L"probe_length", L"Probe length of the workpiece probe", true);
}

std::shared_ptr<measurement_result> siemens::make_result_trigger_angle()
{
    return make_measurement_result(64, L"trigger_angle", L"Angle at which the trigger points were determined", true);
}

std::shared_ptr<measurement_result> siemens::make_result_zero_offset_area()
{
    return make_measurement_result(65, L"zero_offset_area", L"Zero offset area", true);
}

}  // namespace probing::cnc_definition
