// The angle cycle: two touches on a straight edge in the X/Y plane (P9730) and, outside an
// inspection, the alignment of the work offset (P9750).
#pragma once

#include "probing/cnc_definition/makino/cycle_support.h"

namespace probing::cnc_definition {

class makino::cycles::measure_angle : public probe_cycle {
public:
    explicit measure_angle(const CycleCategory& category);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    // A new pick chooses the measuring axis and may flip the line; the flip is never undone.
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    parameter_ptr x_1st, y_1st, x_2nd, y_2nd, measuring_axis, measuring_direction, measuring_height, safety_distance,
        clearance_height, work_offset;
};

}  // namespace probing::cnc_definition
