// The body of the 4-point and 3-point diameter cycles: their common rows, the circle kept in step
// with them, and the hooks of the tool list, the validation and the feature-to-feature options.
#pragma once

#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw/cycles/feature_roles.h"

#include <array>
#include <string>

namespace probing::third_party::renishaw::cycles {

class circle_cycle : public probe_cycle {
public:
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    bool on_parameter_enabled(int id, const std::wstring& key, bool enabled) override;
    // An automatic work offset checked against the plane; the rows follow the picked circle.
    void on_geometry_updated(bool changed_by_user) override;
    bool on_enabled_feature_to_feature(utility::vector_3d* position = nullptr) override;

    parameter_ptr x_axis;
    parameter_ptr y_axis;
    parameter_ptr diameter;
    parameter_ptr meas_height;
    parameter_ptr safety_distance;
    parameter_ptr clearance_height;
    parameter_ptr alarm;
    parameter_ptr probe_overtravel;
    parameter_ptr print_data;
    parameter_ptr work_offset;
    parameter_ptr datum_setpoint_x;
    parameter_ptr datum_setpoint_y;
    parameter_ptr feature_to_feature_mode;
    parameter_ptr dimension_tolerance;
    parameter_ptr diameter_upper_tolerance;
    parameter_ptr center_tolerance;
    parameter_ptr tool_adjust_offset_number;
    parameter_ptr tool_adjust_feedback;
    parameter_ptr tool_tolerance_zone;
    parameter_ptr tool_tolerance_zone_value;
    parameter_ptr custom_if_then_variable;
    parameter_ptr f2f_angle_tolerance;
    std::array<parameter_ptr, 8> f2f_tolerances;  // E, F, H, M, S, T, U, V
    parameter_ptr f2f_print_data;
    parameter_ptr custom_tool_number;

protected:
    bool outside() const;
    // The centre and diameter results, the error flags and the feature-to-feature ones.
    void append_circle_results();

    feature_roles roles_;
};

}  // namespace probing::third_party::renishaw::cycles
