// The Siemens rectangular pocket and spigot cycle at an angle (CYCLE977).
#pragma once

#include "probing/cnc_definition/siemens.h"
#include "probing/probe_cycle.h"

#include <memory>

namespace probing::cnc_definition {

class siemens::cycles::measure_rectangle : public probe_cycle {
public:
    measure_rectangle(const CycleCategory& category, bool outside);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
};

}  // namespace probing::cnc_definition
