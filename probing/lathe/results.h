// Measurement results of the lathe cycles: each factory returns a new optional result with
// its fixed id, key and label.
#pragma once

#include "probing/measurement_result.h"

#include <memory>

namespace probing::lathe {

std::shared_ptr<measurement_result> make_result_coordinate_setpoint();  // 0
std::shared_ptr<measurement_result> make_result_coordinate_actual();  // 1
std::shared_ptr<measurement_result> make_result_coordinate_deviation();  // 2
std::shared_ptr<measurement_result> make_result_center_x_setpoint();  // 3
std::shared_ptr<measurement_result> make_result_center_x_actual();  // 4
std::shared_ptr<measurement_result> make_result_center_x_deviation();  // 5
std::shared_ptr<measurement_result> make_result_center_y_setpoint();  // 6
std::shared_ptr<measurement_result> make_result_center_y_actual();  // 7
std::shared_ptr<measurement_result> make_result_center_y_deviation();  // 8
std::shared_ptr<measurement_result> make_result_diameter_setpoint();  // 15
std::shared_ptr<measurement_result> make_result_diameter_actual();  // 16
std::shared_ptr<measurement_result> make_result_diameter_deviation();  // 17
std::shared_ptr<measurement_result> make_result_width_setpoint();  // 22
std::shared_ptr<measurement_result> make_result_width_actual();  // 23
std::shared_ptr<measurement_result> make_result_width_deviation();  // 24
std::shared_ptr<measurement_result> make_result_size_error();  // 34
std::shared_ptr<measurement_result> make_result_position_error();  // 35
std::shared_ptr<measurement_result> make_result_size();  // 36
std::shared_ptr<measurement_result> make_result_metal_condition();  // 37
std::shared_ptr<measurement_result> make_result_direction_indicator();  // 38
std::shared_ptr<measurement_result> make_result_out_of_tolerance();  // 39
std::shared_ptr<measurement_result> make_result_probe_error();  // 40
std::shared_ptr<measurement_result> make_result_ftf_x_incremental();  // 49
std::shared_ptr<measurement_result> make_result_ftf_y_incremental();  // 50
std::shared_ptr<measurement_result> make_result_ftf_z_incremental();  // 51
std::shared_ptr<measurement_result> make_result_ftf_min_distance();  // 52
std::shared_ptr<measurement_result> make_result_ftf_ftf_angle();  // 53
std::shared_ptr<measurement_result> make_result_ftf_x_error();  // 54
std::shared_ptr<measurement_result> make_result_ftf_y_error();  // 55
std::shared_ptr<measurement_result> make_result_ftf_z_error();  // 56
std::shared_ptr<measurement_result> make_result_ftf_min_distance_error();  // 57
std::shared_ptr<measurement_result> make_result_ftf_angle_error();  // 58
std::shared_ptr<measurement_result> make_result_ftf_position_error();  // 59
std::shared_ptr<measurement_result> make_result_ftf_metal_condition();  // 60
std::shared_ptr<measurement_result> make_result_ftf_out_of_tolerance();  // 61
std::shared_ptr<measurement_result> make_result_ftf_probe_error();  // 62

}  // namespace probing::lathe
