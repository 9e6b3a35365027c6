// The Siemens hole and circular spigot cycle (CYCLE977).
#pragma once

#include "probing/cnc_definition/siemens.h"
#include "probing/probe_cycle.h"

#include <memory>

namespace probing::cnc_definition {

class siemens::cycles::measure_circle : public probe_cycle {
public:
    measure_circle(const CycleCategory& category, bool outside);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
};

}  // namespace probing::cnc_definition
