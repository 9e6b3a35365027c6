// The corner cycle: a corner of a block (outside, "probing-xy-outer-corner") or of a pocket
// (inside, "probing-xy-inner-corner") touched on both faces near the corner, started from a
// point diagonally off the corner at the safety distance plus the probe radius.
#pragma once

#include "probing/cnc_definition/kineticcontrol.h"
#include "probing/probe_cycle.h"

namespace probing::cnc_definition {

class KineticControl::cycles::measure_corner : public probe_cycle {
public:
    measure_corner(const CycleCategory& category, bool outside);

    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    // Inside for strategy 9, else outside, in the same category.
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    // A changed corner choice or spacing moves the faces' end points.
    void on_parameter_input(int id, const std::wstring& key) override;
    // A new pick also chooses the corner from where the two faces run.
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    bool on_enabled_feature_to_feature(utility::vector_3d* position = nullptr) override;

    bool outside() const;
    // The directions (+1 or -1) in which the X face and the Y face leave the chosen corner.
    int x_sign() const;
    int y_sign() const;

    cycle::parameter_ptr x_axis, y_axis, x_axis_offset, y_axis_offset, corner, meas_height, safety_distance;
    cycle::parameter_ptr clearance_height, probe_overtravel, print_data, work_offset, datum_setpoint_x;
    cycle::parameter_ptr datum_setpoint_y, center_tolerance, angle_tolerance;
};

}  // namespace probing::cnc_definition
