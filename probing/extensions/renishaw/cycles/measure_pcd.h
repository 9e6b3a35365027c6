// Equal bores or bosses on a pitch circle, four touches each.
#pragma once

#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw/cycles/feature_roles.h"

namespace probing::third_party::renishaw::cycles {

class measure_pcd : public probe_cycle {
public:
    measure_pcd(const CycleCategory& category, bool outside);

    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    // Each change places the feature circles again (nothing without a start-circle entity).
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    bool on_parameter_enabled(int id, const std::wstring& key, bool enabled) override;
    void on_geometry_updated(bool changed_by_user) override;
    // One four-touch circle per feature; only the first rapid when the count does not match
    // the pattern's circles.
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    bool on_enabled_feature_to_feature(utility::vector_3d* position = nullptr) override;

    parameter_ptr x_axis;
    parameter_ptr y_axis;
    parameter_ptr pcdiameter;
    parameter_ptr diameter;
    parameter_ptr meas_height;
    parameter_ptr clearance_height;
    parameter_ptr angle_1st;
    parameter_ptr n_features;
    parameter_ptr dimension_tolerance;
    parameter_ptr center_tolerance;
    parameter_ptr probe_overtravel;
    parameter_ptr safety_distance;
    parameter_ptr work_offset;
    parameter_ptr datum_setpoint_x;
    parameter_ptr datum_setpoint_y;
    parameter_ptr feature_to_feature_mode;
    parameter_ptr print_data;
    parameter_ptr angle_tolerance;
    parameter_ptr width_upper_tolerance;
    parameter_ptr f2f_angle_tolerance;
    std::array<parameter_ptr, 8> f2f_tolerances;  // E, F, H, M, S, T, U, V
    parameter_ptr f2f_print_data;

private:
    bool boss() const;
    // The first feature's angle on the output plane.
    utility::variant first_angle_word() const;

    feature_roles roles_;
};

}  // namespace probing::third_party::renishaw::cycles
