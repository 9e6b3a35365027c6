// The width of a web or a pocket, along X or Y or at an angle.
#pragma once

#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw/cycles/feature_roles.h"

namespace probing::third_party::renishaw::cycles {

class measure_width : public probe_cycle {
public:
    measure_width(const CycleCategory& category, bool outside, bool angled);

    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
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

    const bool angled;
    parameter_ptr x_axis;
    parameter_ptr y_axis;
    parameter_ptr width;
    parameter_ptr meas_axis_2d;
    parameter_ptr meas_angle;
    parameter_ptr meas_height;
    parameter_ptr safety_distance;
    parameter_ptr clearance_height;
    parameter_ptr alarm;
    parameter_ptr probe_overtravel;
    parameter_ptr print_data;
    parameter_ptr work_offset;
    parameter_ptr datum_setpoint;
    parameter_ptr width_tolerance;
    parameter_ptr width_upper_tolerance;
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
    bool outside() const;
    // 3 at an angle, else the measuring axis (1 X, 2 Y).
    int axis_code() const;
    // The direction of the call on the output plane: the measuring angle, or the plane's rotation
    // (plus 90 for a cycle set up along Y), each turned with the plane.
    double direction_angle() const;

    feature_roles roles_;
};

}  // namespace probing::third_party::renishaw::cycles
