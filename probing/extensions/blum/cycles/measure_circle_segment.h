// Diameter 3-Points Inside and Outside: three touches at the user's or the picked arc's angles
// on a bore, a boss or a segment of either.
#pragma once

#include "probing/extensions/blum/cycles/circle_cycle.h"

namespace probing::third_party::blum::cycles {

class measure_circle_segment : public circle_cycle {
public:
    measure_circle_segment(const CycleCategory& category, bool outside);

    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
};

}  // namespace probing::third_party::blum::cycles
