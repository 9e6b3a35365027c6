// "Width Inside": a groove or pocket of a turned part, touched across from inside with one
// Marposs width call.
#pragma once

#include "probing/extensions/marposs/width_cycle.h"

namespace probing::third_party::marposs::cycles {

class pocket : public width_cycle {
public:
    explicit pocket(CycleCategory category);

    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
};

}  // namespace probing::third_party::marposs::cycles
