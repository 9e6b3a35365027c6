// The probe calibrated with a single touch in Z.
#pragma once

#include "probing/extensions/marposs/point_hooks.h"

namespace probing::third_party::marposs::cycles {

// Takes its remaining behaviour from single_touch_cycle and overrides the parameters, output and
// program number. It has no variant, so the category alone is enough to create another instance.
class calibration_point : public single_touch_cycle {
public:
    explicit calibration_point(CycleCategory category);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_tool_list_tool_selected(int index) override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    // Depends on the controller family only, not on the orientation; -1 for an unknown family.
    int program_number() const override;
};

}  // namespace probing::third_party::marposs::cycles
