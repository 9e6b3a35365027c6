// A rectangular boss, measured with two width calls.
#pragma once

#include "probing/extensions/renishaw_lathe/cycles/rectangle_cycle.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

class RectangleOutside : public rectangle_cycle {
public:
    explicit RectangleOutside(const CycleCategory& category);

    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
};

}  // namespace cycles

std::shared_ptr<cycles::RectangleOutside> make_RectangleOutside(const CycleCategory& category);

}  // namespace probing::third_party::renishaw_lathe
