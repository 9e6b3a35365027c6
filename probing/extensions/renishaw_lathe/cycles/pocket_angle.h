// The width of a pocket across a turned direction.
#pragma once

#include "probing/extensions/renishaw_lathe/cycles/angle_cycle.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

class pocket_angle : public angle_cycle {
public:
    explicit pocket_angle(const CycleCategory& category);

    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
};

}  // namespace cycles

std::shared_ptr<cycles::pocket_angle> make_pocket_angle(const CycleCategory& category);

}  // namespace probing::third_party::renishaw_lathe
