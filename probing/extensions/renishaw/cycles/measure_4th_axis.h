// The angular error of a rotary table axis from two Z touches along X or along Y.
#pragma once

#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw/cycles/feature_roles.h"

namespace probing::third_party::renishaw::cycles {

class measure_4th_axis : public probe_cycle {
public:
    measure_4th_axis(const CycleCategory& category, bool x_axis);

    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    bool on_parameter_enabled(int id, const std::wstring& key, bool enabled) override;
    // A pick puts the measuring height at the line's lower end and lowers the line's middle to
    // it; later updates read the height back from the middle, so a typed height stays.
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    // Refuses any turn of the output plane.
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    // The second touch point of the variant.
    bool on_enabled_feature_to_feature(utility::vector_3d* position = nullptr) override;

    // The X variant: the numbers of the two X keys.
    bool is_x_axis() const;

    // X variant "x_axis_1st", "y_axis", "x_axis_2nd"; Y variant "x_axis", "y_axis_1st",
    // "y_axis_2nd": one position serves both touch points.
    parameter_ptr first_x;
    parameter_ptr first_y;
    parameter_ptr second_x;
    parameter_ptr second_y;
    parameter_ptr meas_height;
    parameter_ptr safety_distance;
    parameter_ptr clearance_height;
    parameter_ptr rotary_axis_name;
    parameter_ptr rotary_axis_position;
    parameter_ptr probe_overtravel;
    parameter_ptr work_offset;
    parameter_ptr angle_tolerance;
    parameter_ptr print_data;
    parameter_ptr feature_to_feature_mode;
    parameter_ptr dimension_tolerance;
    parameter_ptr center_tolerance;
    parameter_ptr f2f_angle_tolerance;
    std::array<parameter_ptr, 8> f2f_tolerances;  // E, F, H, M, S, T, U, V
    parameter_ptr f2f_print_data;

private:
    // The title test of the list building and the position query.
    bool titled_x() const;
    utility::vector_3d first_point() const;
    utility::vector_3d second_point() const;

    feature_roles roles_;
};

}  // namespace probing::third_party::renishaw::cycles
