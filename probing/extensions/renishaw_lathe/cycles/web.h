// The width of a web, touched on its two outer faces.
#pragma once

#include "probing/extensions/renishaw_lathe/cycles/width_cycle.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

class web : public width_cycle {
public:
    explicit web(const CycleCategory& category);

    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
};

}  // namespace cycles

std::shared_ptr<cycles::web> make_web(const CycleCategory& category);

}  // namespace probing::third_party::renishaw_lathe
