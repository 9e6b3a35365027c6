// The rectangle cycle: a boss (outside, "probing-xy-rectangular-boss") or a pocket (inside,
// "probing-xy-rectangular-hole", or "probing-xy-rectangular-hole-with-island" with a safety
// distance) touched twice across X and twice across Y. It writes no tolerance branch.
#pragma once

#include "probing/cnc_definition/kineticcontrol.h"
#include "probing/probe_cycle.h"

namespace probing::cnc_definition {

class KineticControl::cycles::measure_rectangle : public probe_cycle {
public:
    measure_rectangle(const CycleCategory& category, bool outside);

    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    // Inside for strategy 11, else outside, in the same category.
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    // Refuses by name a frame that takes the sides off the machine's axes; trades the sizes at
    // odd quarter turns.
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    bool on_enabled_feature_to_feature(utility::vector_3d* position = nullptr) override;

    bool outside() const;

    cycle::parameter_ptr x_axis, y_axis, width, height, meas_height, safety_distance, clearance_height;
    cycle::parameter_ptr probe_overtravel, print_data, work_offset, datum_setpoint_x, datum_setpoint_y;
    cycle::parameter_ptr height_tolerance, width_tolerance;
};

}  // namespace probing::cnc_definition
