// A bore or a boss by three touches at given angles.
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::renishaw::cycles {

class measure_circle_segment : public probe_cycle {
public:
    measure_circle_segment(const CycleCategory& category, bool outside);

    std::wstring display_name() const override;
    // Nothing to build yet.
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
};

}  // namespace probing::third_party::renishaw::cycles
