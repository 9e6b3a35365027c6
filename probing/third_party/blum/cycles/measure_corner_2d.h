// Corner in 2 axes: the two faces of an outside corner, for its X and Y.
// So far the cycle's identity; its parameters, hooks and output follow.
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::blum::cycles {

class measure_corner_2d : public probe_cycle {
public:
    explicit measure_corner_2d(const CycleCategory& category);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
};

}  // namespace probing::third_party::blum::cycles
