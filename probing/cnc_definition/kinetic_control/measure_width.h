// The width cycle: a web (outside, "probing-x-wall") or a slot (inside, "probing-x-channel",
// or "probing-x-channel-with-island" with a safety distance) measured along X or Y.
#pragma once

#include "probing/cnc_definition/kineticcontrol.h"
#include "probing/probe_cycle.h"

namespace probing::cnc_definition {

class KineticControl::cycles::measure_width : public probe_cycle {
public:
    measure_width(const CycleCategory& category, bool outside);

    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    // Inside for strategy 5, else outside, in the same category.
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    // A new pick measures across the ridge: X (1) for one that runs along Y, else Y (2).
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    bool on_enabled_feature_to_feature(utility::vector_3d* position = nullptr) override;

    bool outside() const;
    // Outside, or inside with the safety distance switched on.
    bool approaches() const;

    cycle::parameter_ptr x_axis, y_axis, meas_axis_2d, width, meas_height, safety_distance, clearance_height;
    cycle::parameter_ptr probe_overtravel, print_data, work_offset, datum_setpoint, tool_tolerance_zone_value;
    cycle::parameter_ptr width_tolerance;
};

}  // namespace probing::cnc_definition
