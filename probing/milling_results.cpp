#include "probing/milling_results.h"

namespace probing::cycle {

namespace {

result_ptr make_optional(int result_id, const wchar_t* key, const wchar_t* label) {
    return make_measurement_result(result_id, key, label, true);
}

}  // namespace

result_ptr make_result_coordinate_setpoint() {
    return make_optional(0, L"coordinate_setpoint", L"Nominal: Measured coordinate");
}

result_ptr make_result_coordinate_actual() {
    return make_optional(1, L"coordinate_actual", L"Actual: Measured coordinate");
}

result_ptr make_result_coordinate_deviation() {
    return make_optional(2, L"coordinate_deviation", L"Deviation: Measured coordinate");
}

result_ptr make_result_center_x_setpoint() {
    return make_optional(3, L"center_x_setpoint", L"Nominal: Center X-Axis");
}

result_ptr make_result_center_x_actual() {
    return make_optional(4, L"center_x_actual", L"Actual: Center X-Axis");
}

result_ptr make_result_center_x_deviation() {
    return make_optional(5, L"center_x_deviation", L"Deviation: Center X-Axis");
}

result_ptr make_result_center_y_setpoint() {
    return make_optional(6, L"center_y_setpoint", L"Nominal: Center Y-Axis");
}

result_ptr make_result_center_y_actual() {
    return make_optional(7, L"center_y_actual", L"Actual: Center Y-Axis");
}

result_ptr make_result_center_y_deviation() {
    return make_optional(8, L"center_y_deviation", L"Deviation: Center Y-Axis");
}

result_ptr make_result_diameter_setpoint() {
    return make_optional(15, L"diameter_setpoint", L"Nominal: Diameter");
}

result_ptr make_result_diameter_actual() {
    return make_optional(16, L"diameter_actual", L"Actual: Diameter");
}

result_ptr make_result_diameter_deviation() {
    return make_optional(17, L"diameter_deviation", L"Deviation: Diameter");
}

result_ptr make_result_width_setpoint() {
    return make_optional(22, L"width_setpoint", L"Nominal: Width");
}

result_ptr make_result_width_actual() {
    return make_optional(23, L"width_actual", L"Actual: Width");
}

result_ptr make_result_width_deviation() {
    return make_optional(24, L"width_deviation", L"Deviation: Width");
}

result_ptr make_result_angle_actual() {
    return make_optional(29, L"angle_actual", L"Actual: Angle");
}

result_ptr make_result_size_error() {
    return make_optional(34, L"size_error", L"Size error");
}

result_ptr make_result_position_error() {
    return make_optional(35, L"position_error", L"True pos. error");
}

result_ptr make_result_metal_condition() {
    return make_optional(37, L"metal_condition", L"Metal condition");
}

result_ptr make_result_out_of_tolerance() {
    return make_optional(39, L"out_of_tolerance", L"Out of tolerance flag");
}

result_ptr make_result_probe_error() {
    return make_optional(40, L"probe_error", L"Probe error flag");
}

}  // namespace probing::cycle
