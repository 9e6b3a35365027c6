// Results that many milling cycles measure, with the same key, label and id everywhere.
// Each call makes a new optional result.
#pragma once

#include "probing/measurement_result.h"

#include <memory>

namespace probing::cycle {

using result_ptr = std::shared_ptr<measurement_result>;

result_ptr make_result_coordinate_setpoint();   // 0
result_ptr make_result_coordinate_actual();     // 1
result_ptr make_result_coordinate_deviation();  // 2
result_ptr make_result_center_x_setpoint();     // 3
result_ptr make_result_center_x_actual();       // 4
result_ptr make_result_center_x_deviation();    // 5
result_ptr make_result_center_y_setpoint();     // 6
result_ptr make_result_center_y_actual();       // 7
result_ptr make_result_center_y_deviation();    // 8
result_ptr make_result_diameter_setpoint();     // 15
result_ptr make_result_diameter_actual();       // 16
result_ptr make_result_diameter_deviation();    // 17
result_ptr make_result_width_setpoint();        // 22
result_ptr make_result_width_actual();          // 23
result_ptr make_result_width_deviation();       // 24
result_ptr make_result_angle_actual();          // 29
result_ptr make_result_size_error();            // 34
result_ptr make_result_position_error();        // 35
result_ptr make_result_metal_condition();       // 37
result_ptr make_result_out_of_tolerance();      // 39
result_ptr make_result_probe_error();           // 40

}  // namespace probing::cycle
