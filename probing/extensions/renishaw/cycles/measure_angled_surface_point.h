// One surface point touched along the direction from a start to a target position.
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::renishaw::cycles {

using cycle::parameter_ptr;

class measure_angled_surface_point : public probe_cycle {
public:
    measure_angled_surface_point(const CycleCategory& category);

    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    parameter_ptr x_starting_axis;
    parameter_ptr y_starting_axis;
    parameter_ptr z_starting_axis;
    parameter_ptr x_target_axis;
    parameter_ptr y_target_axis;
    parameter_ptr z_target_axis;
    parameter_ptr safety_distance;
    parameter_ptr clearance_height;
    parameter_ptr probe_overtravel;
    parameter_ptr print_data;
    parameter_ptr correction;
    parameter_ptr center_tolerance;
    parameter_ptr dimension_tolerance;
    parameter_ptr remachining_tolerance_value;
    parameter_ptr alarm;

private:
    utility::vector_3d start() const;
    utility::vector_3d target() const;
};

}  // namespace probing::third_party::renishaw::cycles
