// The vector stylus ball radius on a reference circle, with twelve touches.
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::renishaw::cycles {

class calibration_diameter_vector : public probe_cycle {
public:
    calibration_diameter_vector(const CycleCategory& category, bool outside);

    std::wstring display_name() const override;
    // Nothing to build yet.
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
};

}  // namespace probing::third_party::renishaw::cycles
