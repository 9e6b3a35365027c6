// The width of a pocket, touched on its two inner walls.
#pragma once

#include "probing/extensions/renishaw_lathe/cycles/width_cycle.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

class pocket : public width_cycle {
public:
    explicit pocket(const CycleCategory& category);

    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
};

}  // namespace cycles

std::shared_ptr<cycles::pocket> make_pocket(const CycleCategory& category);

}  // namespace probing::third_party::renishaw_lathe
