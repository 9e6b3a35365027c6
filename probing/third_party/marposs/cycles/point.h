// A single touch along one axis: vertical in Z, horizontal in Z (variant 0), X (1) or Y (2).
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::marposs::cycles {

class point : public probe_cycle {
public:
    point(CycleCategory category, int variant);

    std::wstring display_name() const override;
    // The parameters come with the cycle's own work; until then the list stays empty.
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;

    int program_number() const;
};

}  // namespace probing::third_party::marposs::cycles
