// The Siemens edge angle cycle: two touches on an edge align or inspect its angle (CYCLE998).
#pragma once

#include "probing/cnc_definition/siemens.h"
#include "probing/probe_cycle.h"

#include <memory>

namespace probing::cnc_definition {

class siemens::cycles::measure_angle : public probe_cycle {
public:
    explicit measure_angle(const CycleCategory& category);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
};

}  // namespace probing::cnc_definition
