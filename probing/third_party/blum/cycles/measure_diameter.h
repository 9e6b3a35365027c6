// Diameter Inside and Diameter Outside: four touches in a bore or round a boss.
// So far the cycle's identity; its parameters, hooks and output follow.
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::blum::cycles {

class measure_diameter : public probe_cycle {
public:
    measure_diameter(const CycleCategory& category, bool outside);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
};

}  // namespace probing::third_party::blum::cycles
