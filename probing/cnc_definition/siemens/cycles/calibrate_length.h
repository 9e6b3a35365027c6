// The Siemens probe length calibration on a surface.
#pragma once

#include "probing/cnc_definition/siemens.h"
#include "probing/probe_cycle.h"

#include <memory>

namespace probing::cnc_definition {

class siemens::cycles::calibrate_length : public probe_cycle {
public:
    explicit calibrate_length(const CycleCategory& category);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
};

}  // namespace probing::cnc_definition
