// The angle of a straight edge in the X/Y plane, given as A and D words.
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::renishaw::cycles {

class measure_angle : public probe_cycle {
public:
    measure_angle(const CycleCategory& category);

    std::wstring display_name() const override;
    // Nothing to build yet.
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
};

}  // namespace probing::third_party::renishaw::cycles
