/*
 * Creates the results whose numbers decide, in the switch of result_variable, which machine
 * variable their assignment block reads. Changing a number here without that switch would assign
 * another value or none. Width and height flags form two parallel groups, four numbers apart.
 */
#include "probing/extensions/renishaw_lathe/results.h"

namespace probing::third_party::renishaw_lathe {

// 25 has no variable of its own: it is written as actual minus deviation, slots 138 and 143.
std::shared_ptr<measurement_result> make_result_height_setpoint()
{
    return make_measurement_result(25, L"height_setpoint", L"Nominal: Height", true);
}

std::shared_ptr<measurement_result> make_result_height_actual()
{
    return make_measurement_result(26, L"height_actual", L"Actual: Height", true);
}

std::shared_ptr<measurement_result> make_result_height_deviation()
{
    return make_measurement_result(27, L"height_deviation", L"Deviation: Height", true);
}

// Reads slot 144, the angle deviation.
std::shared_ptr<measurement_result> make_result_angle_deviation()
{
    return make_measurement_result(30, L"angle_deviation", L"Deviation: Angle", true);
}

// 41 to 44 read the slots 145, 146, 148 and 149 in this order.
std::shared_ptr<measurement_result> make_result_width_position_error()
{
    return make_measurement_result(41, L"width_position_error", L"Width true pos. error", true);
}

std::shared_ptr<measurement_result> make_result_width_metal_condition()
{
    return make_measurement_result(42, L"width_metal_condition", L"Width metal condition", true);
}

std::shared_ptr<measurement_result> make_result_width_out_of_tolerance()
{
    return make_measurement_result(43, L"width_out_of_tolerance", L"Width out of tolerance flag", true);
}

std::shared_ptr<measurement_result> make_result_width_probe_error()
{
    return make_measurement_result(44, L"width_probe_error", L"Width probe error flag", true);
}

// 45 to 48 read the same four slots as the width group, so each group's values must be assigned
// before another macro call overwrites them.
std::shared_ptr<measurement_result> make_result_height_position_error()
{
    return make_measurement_result(45, L"height_position_error", L"Height true pos. error", true);
}

std::shared_ptr<measurement_result> make_result_height_metal_condition()
{
    return make_measurement_result(46, L"height_metal_condition", L"Height metal condition", true);
}

std::shared_ptr<measurement_result> make_result_height_out_of_tolerance()
{
    return make_measurement_result(47, L"height_out_of_tolerance", L"Height out of tolerance flag", true);
}

std::shared_ptr<measurement_result> make_result_height_probe_error()
{
    return make_measurement_result(48, L"height_probe_error", L"Height probe error flag", true);
}

}  // namespace probing::third_party::renishaw_lathe
