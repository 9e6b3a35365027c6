#include "probing/lathe/results.h"

namespace probing::lathe {

std::shared_ptr<measurement_result> make_result_coordinate_setpoint()
{
    return make_measurement_result(0, L"coordinate_setpoint", L"Nominal: Measured coordinate", true);
}

std::shared_ptr<measurement_result> make_result_coordinate_actual()
{
    return make_measurement_result(1, L"coordinate_actual", L"Actual: Measured coordinate", true);
}

std::shared_ptr<measurement_result> make_result_coordinate_deviation()
{
    return make_measurement_result(2, L"coordinate_deviation", L"Deviation: Measured coordinate", true);
}

std::shared_ptr<measurement_result> make_result_center_x_setpoint()
{
    return make_measurement_result(3, L"center_x_setpoint", L"Nominal: Center X-Axis", true);
}

std::shared_ptr<measurement_result> make_result_center_x_actual()
{
    return make_measurement_result(4, L"center_x_actual", L"Actual: Center X-Axis", true);
}

std::shared_ptr<measurement_result> make_result_center_x_deviation()
{
    return make_measurement_result(5, L"center_x_deviation", L"Deviation: Center X-Axis", true);
}

std::shared_ptr<measurement_result> make_result_center_y_setpoint()
{
    return make_measurement_result(6, L"center_y_setpoint", L"Nominal: Center Y-Axis", true);
}

std::shared_ptr<measurement_result> make_result_center_y_actual()
{
    return make_measurement_result(7, L"center_y_actual", L"Actual: Center Y-Axis", true);
}

std::shared_ptr<measurement_result> make_result_center_y_deviation()
{
    return make_measurement_result(8, L"center_y_deviation", L"Deviation: Center Y-Axis", true);
}

std::shared_ptr<measurement_result> make_result_diameter_setpoint()
{
    return make_measurement_result(15, L"diameter_setpoint", L"Nominal: Diameter", true);
}

std::shared_ptr<measurement_result> make_result_diameter_actual()
{
    return make_measurement_result(16, L"diameter_actual", L"Actual: Diameter", true);
}

std::shared_ptr<measurement_result> make_result_diameter_deviation()
{
    return make_measurement_result(17, L"diameter_deviation", L"Deviation: Diameter", true);
}

std::shared_ptr<measurement_result> make_result_width_setpoint()
{
    return make_measurement_result(22, L"width_setpoint", L"Nominal: Width", true);
}

std::shared_ptr<measurement_result> make_result_width_actual()
{
    return make_measurement_result(23, L"width_actual", L"Actual: Width", true);
}

std::shared_ptr<measurement_result> make_result_width_deviation()
{
    return make_measurement_result(24, L"width_deviation", L"Deviation: Width", true);
}

std::shared_ptr<measurement_result> make_result_size_error()
{
    return make_measurement_result(34, L"size_error", L"Size error", true);
}

std::shared_ptr<measurement_result> make_result_position_error()
{
    return make_measurement_result(35, L"position_error", L"True pos. error", true);
}

std::shared_ptr<measurement_result> make_result_size()
{
    return make_measurement_result(36, L"size", L"Size", true);
}

std::shared_ptr<measurement_result> make_result_metal_condition()
{
    return make_measurement_result(37, L"metal_condition", L"Metal condition", true);
}

std::shared_ptr<measurement_result> make_result_direction_indicator()
{
    return make_measurement_result(38, L"direction_indicator", L"Direction indicator", true);
}

std::shared_ptr<measurement_result> make_result_out_of_tolerance()
{
    return make_measurement_result(39, L"out_of_tolerance", L"Out of tolerance flag", true);
}

std::shared_ptr<measurement_result> make_result_probe_error()
{
    return make_measurement_result(40, L"probe_error", L"Probe error flag", true);
}

std::shared_ptr<measurement_result> make_result_ftf_x_incremental()
{
    return make_measurement_result(49, L"ftf_x_incremental", L"Feature-to-feature Actual: Incremental X", true);
}

std::shared_ptr<measurement_result> make_result_ftf_y_incremental()
{
    return make_measurement_result(50, L"ftf_y_incremental", L"Feature-to-feature Actual: Incremental Y", true);
}

std::shared_ptr<measurement_result> make_result_ftf_z_incremental()
{
    return make_measurement_result(51, L"ftf_z_incremental", L"Feature-to-feature Actual: Incremental Z", true);
}

std::shared_ptr<measurement_result> make_result_ftf_min_distance()
{
    return make_measurement_result(52, L"ftf_min_distance", L"Feature-to-feature Actual: Min distance", true);
}

std::shared_ptr<measurement_result> make_result_ftf_ftf_angle()
{
    return make_measurement_result(53, L"ftf_ftf_angle", L"Feature-to-feature Actual: Angle", true);
}

std::shared_ptr<measurement_result> make_result_ftf_x_error()
{
    return make_measurement_result(54, L"ftf_x_error", L"Feature-to-feature Deviation: X", true);
}

std::shared_ptr<measurement_result> make_result_ftf_y_error()
{
    return make_measurement_result(55, L"ftf_y_error", L"Feature-to-feature Deviation: Y", true);
}

std::shared_ptr<measurement_result> make_result_ftf_z_error()
{
    return make_measurement_result(56, L"ftf_z_error", L"Feature-to-feature Deviation: Z", true);
}

std::shared_ptr<measurement_result> make_result_ftf_min_distance_error()
{
    return make_measurement_result(57, L"ftf_min_distance_error", L"Feature-to-feature Deviation: Min distance", true);
}

std::shared_ptr<measurement_result> make_result_ftf_angle_error()
{
    return make_measurement_result(58, L"ftf_angle_error", L"Feature-to-feature Deviation: Angle", true);
}

std::shared_ptr<measurement_result> make_result_ftf_position_error()
{
    return make_measurement_result(59, L"ftf_position_error", L"Feature-to-feature: True pos. error", true);
}

std::shared_ptr<measurement_result> make_result_ftf_metal_condition()
{
    return make_measurement_result(60, L"ftf_metal_condition", L"Feature-to-feature: Metal condition", true);
}

std::shared_ptr<measurement_result> make_result_ftf_out_of_tolerance()
{
    return make_measurement_result(61, L"ftf_out_of_tolerance", L"Feature-to-feature: Out of tolerance flag", true);
}

std::shared_ptr<measurement_result> make_result_ftf_probe_error()
{
    return make_measurement_result(62, L"ftf_probe_error", L"Feature-to-feature: Probe error flag", true);
}

}  // namespace probing::lathe
