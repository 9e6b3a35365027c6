// A single touch along one axis: vertical in Z, horizontal in Z (variant 0), X (1) or Y (2).
#pragma once

#include "probing/extensions/marposs/point_hooks.h"

namespace probing::third_party::marposs::cycles {

class point : public single_touch_cycle {
public:
    point(CycleCategory category, int variant);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_tool_list_tool_selected(int index) override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    int program_number() const override;

    cycle::parameter_ptr dimension_tolerance, tool_tolerance_zone_value, work_offset, datum_setpoint,
        tool_adjust_offset_number, print_data;
};

}  // namespace probing::third_party::marposs::cycles
