// An inside diameter, touched at four points.
#pragma once

#include "probing/extensions/renishaw_lathe/cycles/circle_cycle.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

class bore : public circle_cycle {
public:
    explicit bore(const CycleCategory& category);

    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
};

}  // namespace cycles

std::shared_ptr<cycles::bore> make_bore(const CycleCategory& category);

}  // namespace probing::third_party::renishaw_lathe
