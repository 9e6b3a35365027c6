// Angle measurement in the X/Y plane: two touches on a straight edge, posted as two Blum
// measuring calls, the second of which aligns the work offset.
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::blum::cycles {

class measure_angle : public probe_cycle {
public:
    measure_angle();

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    // On a new pick the axis across the longer extent of the line is measured, and the line
    // turned to run in the positive direction along the other.
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    // Always posted in the post's frame; a frame off the quarter turns shows
    // "CyclePlaneAlignment".
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    cycle::parameter_ptr x1, y1, x2, y2, measuring_axis, measuring_direction, measuring_height, safety_distance,
        clearance_height, work_offset;
};

}  // namespace probing::third_party::blum::cycles
