// The width of a web across a turned direction.
#pragma once

#include "probing/extensions/renishaw_lathe/cycles/angle_cycle.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

class web_angle : public angle_cycle {
public:
    explicit web_angle(const CycleCategory& category);

    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
};

}  // namespace cycles

std::shared_ptr<cycles::web_angle> make_web_angle(const CycleCategory& category);

}  // namespace probing::third_party::renishaw_lathe
