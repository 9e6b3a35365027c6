// A boss of a turned part, measured across X (variant 1), Y (2) or both (3).
#pragma once

#include "probing/extensions/marposs/diameter_cycle.h"

namespace probing::third_party::marposs::cycles {

class boss : public diameter_cycle {
public:
    boss(CycleCategory category, int variant);

    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
};

}  // namespace probing::third_party::marposs::cycles
