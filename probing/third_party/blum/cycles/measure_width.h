// Width Inside and Width Outside: two opposite touches across a pocket or a web.
// So far the cycle's identity; its parameters, hooks and output follow.
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::blum::cycles {

class measure_width : public probe_cycle {
public:
    measure_width(const CycleCategory& category, bool outside);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
};

}  // namespace probing::third_party::blum::cycles
