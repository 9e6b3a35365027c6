// The point cycle: one touch along X, Y or Z in either direction ("probing-x", "probing-y",
// "probing-z", or "probing-angled-point" in a plane turned by other than a quarter turn).
#pragma once

#include "probing/cnc_definition/kineticcontrol.h"
#include "probing/probe_cycle.h"

namespace probing::cnc_definition {

class KineticControl::cycles::measure_point : public probe_cycle {
public:
    explicit measure_point(const CycleCategory& category);

    std::wstring display_name() const override;
    // Sets the strategy to the one-axis point.
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    bool on_enabled_feature_to_feature(utility::vector_3d* position = nullptr) override;

    cycle::parameter_ptr x_axis, y_axis, meas_axis_3d, meas_direction, meas_height, safety_distance;
    cycle::parameter_ptr clearance_height, probe_overtravel, print_data, work_offset, datum_setpoint;
    cycle::parameter_ptr tool_tolerance_zone_value;
};

}  // namespace probing::cnc_definition
