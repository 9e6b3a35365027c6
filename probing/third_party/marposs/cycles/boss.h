// A boss of a turned part, measured across X (variant 1), Y (2) or both (3).
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::marposs::cycles {

class boss : public probe_cycle {
public:
    boss(CycleCategory category, int variant);

    std::wstring display_name() const override;
    // The parameters come with the cycle's own work; until then the list stays empty.
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
};

}  // namespace probing::third_party::marposs::cycles
