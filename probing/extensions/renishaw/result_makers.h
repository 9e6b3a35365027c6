// The measurement results of the Renishaw cycles that the shared makers do not make: each
// call returns a new result, optional and not enabled.
#pragma once

#include "probing/measurement_result.h"

#include <memory>

namespace probing::third_party::renishaw {

using result_ptr = std::shared_ptr<measurement_result>;

result_ptr make_result_angle_setpoint();  // 28 "angle_setpoint"
result_ptr make_result_angle_deviation();  // 30 "angle_deviation"
result_ptr make_result_height_error();  // 39 "height_error"
result_ptr make_result_angle_error();  // 40 "angle_error"
result_ptr make_result_size_error();  // 41 "size_error"
result_ptr make_result_position_error();  // 42 "position_error"
result_ptr make_result_size();  // 43 "size"
result_ptr make_result_metal_condition();  // 44 "metal_condition"
result_ptr make_result_direction_indicator();  // 45 "direction_indicator"
result_ptr make_result_out_of_tolerance();  // 46 "out_of_tolerance"
result_ptr make_result_probe_error();  // 47 "probe_error"
result_ptr make_result_ftf_x_incremental();  // 56 "ftf_x_incremental"
result_ptr make_result_ftf_y_incremental();  // 57 "ftf_y_incremental"
result_ptr make_result_ftf_z_incremental();  // 58 "ftf_z_incremental"
result_ptr make_result_ftf_min_distance();  // 59 "ftf_min_distance"
result_ptr make_result_ftf_ftf_angle();  // 60 "ftf_ftf_angle"
result_ptr make_result_ftf_x_error();  // 61 "ftf_x_error"
result_ptr make_result_ftf_y_error();  // 62 "ftf_y_error"
result_ptr make_result_ftf_z_error();  // 63 "ftf_z_error"
result_ptr make_result_ftf_min_distance_error();  // 64 "ftf_min_distance_error"
result_ptr make_result_ftf_angle_error();  // 65 "ftf_angle_error"
result_ptr make_result_ftf_position_error();  // 66 "ftf_position_error"
result_ptr make_result_ftf_metal_condition();  // 67 "ftf_metal_condition"
result_ptr make_result_ftf_out_of_tolerance();  // 68 "ftf_out_of_tolerance"
result_ptr make_result_ftf_probe_error();  // 69 "ftf_probe_error"
result_ptr make_result_calibration_x_actual();  // 71 "calibration_x_actual"
result_ptr make_result_calibration_x_deviation();  // 72 "calibration_x_deviation"
result_ptr make_result_calibration_y_actual();  // 74 "calibration_y_actual"
result_ptr make_result_calibration_y_deviation();  // 75 "calibration_y_deviation"
result_ptr make_result_x_setpoint();  // 76 "x_setpoint"
result_ptr make_result_x_actual();  // 77 "x_actual"
result_ptr make_result_x_deviation();  // 78 "x_deviation"
result_ptr make_result_y_setpoint();  // 79 "y_setpoint"
result_ptr make_result_y_actual();  // 80 "y_actual"
result_ptr make_result_y_deviation();  // 81 "y_deviation"

}  // namespace probing::third_party::renishaw
