// The angular error of a rotary table axis from two Z touches along X or along Y.
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::renishaw::cycles {

class measure_4th_axis : public probe_cycle {
public:
    measure_4th_axis(const CycleCategory& category, bool x_axis);

    std::wstring display_name() const override;
    // Nothing to build yet.
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;

    // The X variant: the numbers of the two X keys.
    bool is_x_axis() const;
};

}  // namespace probing::third_party::renishaw::cycles
