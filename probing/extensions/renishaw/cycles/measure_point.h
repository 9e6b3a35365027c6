// One surface point along one axis or in the X/Y plane at an angle.
#pragma once

#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw/cycles/feature_roles.h"

namespace probing::third_party::renishaw {
class macro_call_writer;
}

namespace probing::third_party::renishaw::cycles {

class measure_point : public probe_cycle {
public:
    measure_point(const CycleCategory& category, bool at_angle);

    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    // T by the touch: the length offset for a one-axis Z touch, else the diameter offset.
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    bool on_parameter_enabled(int id, const std::wstring& key, bool enabled) override;
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    bool on_enabled_feature_to_feature(utility::vector_3d* position = nullptr) override;
    // (label, variable and label text) of every result, its enabled flag left as it was.
    converted_results get_converted_measurement_results() override;
    // At an angle, the X and Y deviations of a point at an angle.
    measure_type result_strategy() const override;

    bool at_angle;
    parameter_ptr x_axis;
    parameter_ptr y_axis;
    parameter_ptr meas_axis;  // "meas_axis_3d", at angle "meas_axis_2d"
    parameter_ptr meas_direction;
    parameter_ptr meas_angle;
    parameter_ptr meas_height;
    parameter_ptr safety_distance;
    parameter_ptr clearance_height;
    parameter_ptr alarm;
    parameter_ptr probe_overtravel;
    parameter_ptr print_data;
    parameter_ptr work_offset;
    parameter_ptr datum_setpoint;
    parameter_ptr dimension_tolerance;
    parameter_ptr upper_tolerance;
    parameter_ptr center_tolerance;
    parameter_ptr tool_adjust_offset_number;
    parameter_ptr tool_adjust_feedback;
    parameter_ptr tool_tolerance_zone;
    parameter_ptr tool_tolerance_zone_value;
    parameter_ptr feature_to_feature_mode;
    parameter_ptr custom_if_then_variable;
    parameter_ptr custom_tool_number;
    parameter_ptr f2f_angle_tolerance;
    std::array<parameter_ptr, 8> f2f_tolerances;  // E, F, H, M, S, T, U, V
    parameter_ptr f2f_print_data;

private:
    bool surface_probing() const;
    // A one-axis touch along Z.
    bool z_touch() const;
    utility::vector_3d touch_direction() const;

    feature_roles roles_;
};

}  // namespace probing::third_party::renishaw::cycles
