// An inside or outside corner by two touches on each of its faces.
#pragma once

#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw/cycles/feature_roles.h"

namespace probing::third_party::renishaw::cycles {

// No feature-to-feature option check and no tool offset: those hooks keep the base's.
class measure_corner : public probe_cycle {
public:
    measure_corner(const CycleCategory& category, bool outside);

    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    // The spacings are written back whether switched on or not.
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    // A new pick also sets the corner number and the two spacings.
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    // Into the post's frame: the corner number steps with each quarter turn; I and J swap at odd
    // ones.
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    bool on_enabled_feature_to_feature(utility::vector_3d* position = nullptr) override;

    parameter_ptr x_axis;
    parameter_ptr y_axis;
    parameter_ptr x_axis_offset;
    parameter_ptr y_axis_offset;
    parameter_ptr corner;
    parameter_ptr meas_height;
    parameter_ptr safety_distance;
    parameter_ptr clearance_height;
    parameter_ptr probe_overtravel;
    parameter_ptr print_data;
    parameter_ptr work_offset;
    parameter_ptr datum_setpoint_x;
    parameter_ptr datum_setpoint_y;
    parameter_ptr angle_tolerance;
    parameter_ptr upper_tolerance;
    parameter_ptr center_tolerance;
    parameter_ptr feature_to_feature_mode;
    parameter_ptr f2f_angle_tolerance;
    std::array<parameter_ptr, 8> f2f_tolerances;  // E, F, H, M, S, T, U, V
    parameter_ptr f2f_print_data;

private:
    bool outside() const;
    // -1 towards the corner's negative side: X for corners 2 and 3, Y for corners 3 and 4.
    int x_sign() const;
    int y_sign() const;
    void move_x_edge() const;
    void move_y_edge() const;

    feature_roles roles_;
};

}  // namespace probing::third_party::renishaw::cycles
