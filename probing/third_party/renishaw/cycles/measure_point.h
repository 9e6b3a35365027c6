// One surface point along one axis or in the X/Y plane at an angle.
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::renishaw::cycles {

class measure_point : public probe_cycle {
public:
    measure_point(const CycleCategory& category, bool at_angle);

    std::wstring display_name() const override;
    // Nothing to build yet.
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;

    bool at_angle;
};

}  // namespace probing::third_party::renishaw::cycles
