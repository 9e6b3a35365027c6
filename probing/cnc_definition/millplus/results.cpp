// The measurement results only MillPlus cycles use.
#include "probing/cnc_definition/millplus.h"

#include "probing/measurement_result.h"

namespace probing::cnc_definition {

std::shared_ptr<measurement_result> millplus::make_result_coordinate_setpoint()
{
    return make_measurement_result(0, L"coordinate_setpoint", L"Setpoint: Measured coordinate", true);
}

std::shared_ptr<measurement_result> millplus::make_result_width_setpoint()
{
    return make_measurement_result(15, L"width_setpoint", L"Setpoint: Width", true);
}

std::shared_ptr<measurement_result> millplus::make_result_width_actual()
{
    return make_measurement_result(16, L"width_actual", L"Actual: Width", true);
}

std::shared_ptr<measurement_result> millplus::make_result_width_deviation()
{
    return make_measurement_result(17, L"width_deviation", L"Deviation: Width", true);
}

}  // namespace probing::cnc_definition
