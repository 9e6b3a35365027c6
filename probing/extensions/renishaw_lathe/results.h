// The measurement results only the Renishaw lathe cycles have; each maker returns a new
// enabled result with its fixed number, key and label.
#pragma once

#include "probing/measurement_result.h"

#include <memory>

namespace probing::third_party::renishaw_lathe {

std::shared_ptr<measurement_result> make_result_height_setpoint();  // 25
std::shared_ptr<measurement_result> make_result_height_actual();  // 26
std::shared_ptr<measurement_result> make_result_height_deviation();  // 27
std::shared_ptr<measurement_result> make_result_angle_deviation();  // 30
std::shared_ptr<measurement_result> make_result_width_position_error();  // 41
std::shared_ptr<measurement_result> make_result_width_metal_condition();  // 42
std::shared_ptr<measurement_result> make_result_width_out_of_tolerance();  // 43
std::shared_ptr<measurement_result> make_result_width_probe_error();  // 44
std::shared_ptr<measurement_result> make_result_height_position_error();  // 45
std::shared_ptr<measurement_result> make_result_height_metal_condition();  // 46
std::shared_ptr<measurement_result> make_result_height_out_of_tolerance();  // 47
std::shared_ptr<measurement_result> make_result_height_probe_error();  // 48

}  // namespace probing::third_party::renishaw_lathe
