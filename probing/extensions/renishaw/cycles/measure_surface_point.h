// One point of a picked surface along one machine axis.
#pragma once

#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw/cycles/feature_roles.h"

#include <array>

namespace probing::third_party::renishaw::cycles {

// A one-touch cycle whose rows double as its state: build_parameters creates them, the geometry
// and input handlers keep them in step with the picked point, and the output methods read them.
// The other methods rely on build_parameters having run.
class measure_surface_point : public probe_cycle {
public:
    measure_surface_point(const CycleCategory& category);

    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    // T by the touch: the length offset for a Z measurement, else the diameter offset.
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    bool on_enabled_feature_to_feature(utility::vector_3d* position = nullptr) override;

    parameter_ptr x_axis;
    parameter_ptr y_axis;
    // 1 is X, 2 is Y and 3 is Z; it also selects the tool offset and the result variables.
    parameter_ptr meas_axis_3d;
    // 1 moves towards plus, -1 towards minus.
    parameter_ptr meas_direction;
    // The target itself for a Z touch, otherwise the depth at which the wall is touched.
    parameter_ptr meas_height;
    // The effective probe radius is added wherever this is used.
    parameter_ptr safety_distance;
    // Follows meas_height at a constant gap when the geometry changes.
    parameter_ptr clearance_height;
    parameter_ptr probe_overtravel;
    parameter_ptr print_data;
    // Like datum_setpoint, given a row outside inspection only.
    parameter_ptr work_offset;
    parameter_ptr datum_setpoint;
    parameter_ptr upper_tolerance;
    parameter_ptr tool_adjust_feedback;
    parameter_ptr tool_tolerance_zone;
    parameter_ptr tool_tolerance_zone_value;
    parameter_ptr dimension_tolerance;
    parameter_ptr center_tolerance;
    parameter_ptr tool_adjust_offset_number;
    parameter_ptr feature_to_feature_mode;
    parameter_ptr custom_tool_number;
    // Like custom_tool_number, given a row in inspection only.
    parameter_ptr custom_if_then_variable;
    parameter_ptr f2f_angle_tolerance;
    std::array<parameter_ptr, 8> f2f_tolerances;  // E, F, H, M, S, T, U, V
    parameter_ptr f2f_print_data;

private:
    // Bound at the end of each build, so it refers to the current rows.
    feature_roles roles_;
};

}  // namespace probing::third_party::renishaw::cycles
