// The probe calibrated with a single touch in Z.
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::marposs::cycles {

class calibration_point : public probe_cycle {
public:
    explicit calibration_point(CycleCategory category);

    std::wstring display_name() const override;
    // The parameters come with the cycle's own work; until then the list stays empty.
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;

    int program_number() const;
};

}  // namespace probing::third_party::marposs::cycles
