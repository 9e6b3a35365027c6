// A rectangular boss or pocket by one call of the five-point program.
#pragma once

#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw/cycles/feature_roles.h"
#include "probing/extensions/renishaw/cycles/rectangle_body.h"

namespace probing::third_party::renishaw::cycles {

class measure_5_point_rectangle : public probe_cycle {
public:
    measure_5_point_rectangle(const CycleCategory& category, bool outside);

    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    // The feature-to-feature tool offset only: the cycle has no tool offset of its own.
    void on_tool_list_tool_selected(int index) override;
    // Nothing: no tolerance validation, no tool offset.
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    bool on_parameter_enabled(int id, const std::wstring& key, bool enabled) override;
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    // Refuses every turn but a half turn: the feature's sides would lie the other way round.
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    bool on_enabled_feature_to_feature(utility::vector_3d* position = nullptr) override;

    parameter_ptr x_axis;
    parameter_ptr y_axis;
    parameter_ptr width;
    parameter_ptr height;
    parameter_ptr meas_height;
    parameter_ptr safety_distance;
    parameter_ptr clearance_height;
    parameter_ptr measuring_face;
    parameter_ptr position_p2_p4;
    parameter_ptr position_p1_p3;
    parameter_ptr position_p4_p5;
    parameter_ptr probe_overtravel;
    parameter_ptr print_data;
    parameter_ptr angle_tolerance;
    parameter_ptr work_offset;
    parameter_ptr datum_setpoint_x;
    parameter_ptr datum_setpoint_y;
    parameter_ptr upper_tolerance;
    parameter_ptr center_tolerance;
    parameter_ptr feature_to_feature_mode;
    parameter_ptr custom_tool_number;
    parameter_ptr f2f_angle_tolerance;
    std::array<parameter_ptr, 8> f2f_tolerances;  // E, F, H, M, S, T, U, V
    parameter_ptr f2f_print_data;

private:
    bool outside() const;
    rectangle_handles handles();

    feature_roles roles_;
};

}  // namespace probing::third_party::renishaw::cycles
