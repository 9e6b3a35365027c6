// Diameter 3-Points Inside and Outside: three touches on a bore, a boss or a segment of either.
// So far the cycle's identity; its parameters, hooks and output follow.
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::blum::cycles {

class measure_circle_segment : public probe_cycle {
public:
    measure_circle_segment(const CycleCategory& category, bool outside);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
};

}  // namespace probing::third_party::blum::cycles
