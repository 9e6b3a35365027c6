// Corner in 3 axes: the top face and then the two side faces of an outside corner, for its X,
// Y and Z.
#pragma once

#include "probing/extensions/blum/cycles/corner_cycle.h"

namespace probing::third_party::blum::cycles {

class measure_corner_3d : public corner_cycle {
public:
    explicit measure_corner_3d(const CycleCategory& category);

    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
};

}  // namespace probing::third_party::blum::cycles
