// Diameter Inside and Outside: four touches at 0, 180, 90 and -90 degrees on a bore or a boss.
#pragma once

#include "probing/extensions/blum/cycles/circle_cycle.h"

namespace probing::third_party::blum::cycles {

class measure_diameter : public circle_cycle {
public:
    measure_diameter(const CycleCategory& category, bool outside);

    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
};

}  // namespace probing::third_party::blum::cycles
