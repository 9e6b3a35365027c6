// Diameter Inside and Outside 3-Points: a bore or boss touched at 90, 210 and 330 degrees,
// written as "G320" (datum) or "G321" (inspection).
#pragma once

#include "probing/extensions/dmg_mori/iso_cycles/circle_cycle.h"

namespace probing::third_party::dmg_mori::iso_cycles {

class measure_circle_segment : public circle_cycle {
public:
    measure_circle_segment(const CycleCategory& category, bool outside);

    // Inside for the strategy "circle_id", else outside, in the same category.
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
};

}  // namespace probing::third_party::dmg_mori::iso_cycles
