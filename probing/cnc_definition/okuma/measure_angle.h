// The angle cycle: an edge in the X/Y plane touched twice along X or Y, each touch one
// CALL OO10, and the edge's angle computed with ATAN2 from the two measured coordinates.
#pragma once

#include "probing/cnc_definition/okuma/cycle_support.h"

namespace probing::cnc_definition {

class okuma::cycles::measure_angle : public probe_cycle {
public:
    measure_angle();

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    // A new pick chooses the axis across the line and may flip the line; never unflips it.
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    // The points, axis and direction into the post's frame; a frame off the quarter turns warns
    // with "CyclePlaneAlignment" and goes on. True.
    bool on_prepare_output() override;
    // False, writing nothing, for a measuring axis other than X or Y.
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    parameter_ptr x1, y1, x2, y2, measuring_axis, direction, measuring_height, safety_distance, clearance_height;
    parameter_ptr work_offset, angle_setpoint;
    parameter_ptr overtravel;  // no parameter of this cycle: stays empty
};

}  // namespace probing::cnc_definition
