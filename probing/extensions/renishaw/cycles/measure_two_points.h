// Two single points along one axis and the difference between them.
#pragma once

#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw/cycles/feature_roles.h"

namespace probing::third_party::renishaw {
class macro_call_writer;
}

namespace probing::third_party::renishaw::cycles {

class measure_two_points : public probe_cycle {
public:
    measure_two_points(const CycleCategory& category);

    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    bool on_parameter_enabled(int id, const std::wstring& key, bool enabled) override;
    // On a fresh pick the axis across the larger spread; the clearance kept above the higher point.
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    // Each point by the single-surface call (angled-surface on a plane turned off the quarter
    // turns), each followed by the feature-to-feature call, the second with the differences.
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    bool on_enabled_feature_to_feature(utility::vector_3d* position = nullptr) override;

    parameter_ptr x_axis_1st;
    parameter_ptr y_axis_1st;
    parameter_ptr z_axis_1st;
    parameter_ptr x_axis_2nd;
    parameter_ptr y_axis_2nd;
    parameter_ptr z_axis_2nd;
    parameter_ptr meas_axis_3d;
    parameter_ptr meas_direction;
    parameter_ptr safety_distance;
    parameter_ptr clearance_height;
    parameter_ptr probe_overtravel;
    parameter_ptr work_offset;
    parameter_ptr angle_tolerance;
    parameter_ptr dimension_tolerance;
    parameter_ptr center_tolerance;
    parameter_ptr rotary_axis_name;
    parameter_ptr print_data;
    parameter_ptr feature_to_feature_mode;
    parameter_ptr tool_adjust_offset_number;
    parameter_ptr custom_tool_number;
    parameter_ptr f2f_angle_tolerance;
    std::array<parameter_ptr, 8> f2f_tolerances;  // E, F, H, M, S, T, U, V
    parameter_ptr f2f_print_data;

private:
    double higher_z() const;
    // Approach, the two protected moves, the touch call and the retract for one point.
    void write_point(const macro_call_writer& out, const parameter_ptr& x, const parameter_ptr& y,
                     const parameter_ptr& z) const;

    feature_roles roles_;
};

}  // namespace probing::third_party::renishaw::cycles
