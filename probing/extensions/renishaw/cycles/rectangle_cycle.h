// The body of the rectangle cycles (two runs of the web and pocket program, or one call of the
// five-point program): their common rows, the rectangle kept in step with them, and the hooks
// of the feature-to-feature options. A cycle of the pair gives its program family.
#pragma once

#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw/cycles/feature_roles.h"
#include "probing/extensions/renishaw/cycles/rectangle_body.h"

#include <array>
#include <string>

namespace probing::third_party::renishaw::cycles {

class rectangle_cycle : public probe_cycle {
public:
    std::wstring display_name() const override;
    void on_parameters_updated() override;
    // The rectangle follows the edited row; 90 applies the feature-to-feature mode.
    void on_parameter_input(int id, const std::wstring& key) override;
    bool on_parameter_enabled(int id, const std::wstring& key, bool enabled) override;
    // An automatic work offset checked against the plane; the rows follow the picked rectangle.
    void on_geometry_updated(bool changed_by_user) override;
    bool on_enabled_feature_to_feature(utility::vector_3d* position = nullptr) override;

    parameter_ptr x_axis;
    parameter_ptr y_axis;
    parameter_ptr width;
    parameter_ptr height;
    parameter_ptr meas_height;
    parameter_ptr safety_distance;
    parameter_ptr clearance_height;
    parameter_ptr probe_overtravel;
    parameter_ptr print_data;
    parameter_ptr work_offset;
    parameter_ptr datum_setpoint_x;
    parameter_ptr datum_setpoint_y;
    parameter_ptr center_tolerance;
    parameter_ptr feature_to_feature_mode;
    parameter_ptr custom_tool_number;
    parameter_ptr f2f_angle_tolerance;
    std::array<parameter_ptr, 8> f2f_tolerances;  // E, F, H, M, S, T, U, V
    parameter_ptr f2f_print_data;

protected:
    explicit rectangle_cycle(int program_family) : program_family_(program_family) {}

    bool outside() const;
    rectangle_handles handles();

    feature_roles roles_;

private:
    int program_family_;
};

}  // namespace probing::third_party::renishaw::cycles
