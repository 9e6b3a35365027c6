// The 4th-axis cycle: two downward touches on a line along X or Y (P9730) and the alignment
// of the work offset (P9750). The parameter set follows the id: X for 30002 and 30014.
#pragma once

#include "probing/cnc_definition/makino/cycle_support.h"

namespace probing::cnc_definition {

class makino::cycles::measure_4th_axis : public probe_cycle {
public:
    measure_4th_axis(const CycleCategory& category, bool x_variant);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_pick) override;
    // False when a touch was refused; the moves added before it stay.
    bool on_generate_toolpath(toolpath& path) override;
    // Any turned frame refuses the cycle by name: false.
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    bool x_set() const;

    parameter_ptr first_x, first_y, second_x, second_y, measuring_height, safety_distance, clearance_height,
        work_offset;
};

}  // namespace probing::cnc_definition
