// The Siemens probe radius and length calibration on a sphere.
#pragma once

#include "probing/cnc_definition/siemens.h"
#include "probing/probe_cycle.h"

#include <memory>

namespace probing::cnc_definition {

class siemens::cycles::calibrate_on_ball : public probe_cycle {
public:
    explicit calibrate_on_ball(const CycleCategory& category);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
};

}  // namespace probing::cnc_definition
