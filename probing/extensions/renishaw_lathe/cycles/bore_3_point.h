// An inside diameter, touched at three points the user gives.
#pragma once

#include "probing/extensions/renishaw_lathe/cycles/circle_cycle.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

class bore_3_point : public circle_cycle {
public:
    explicit bore_3_point(const CycleCategory& category);

    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
};

}  // namespace cycles

std::shared_ptr<cycles::bore_3_point> make_bore_3_point(const CycleCategory& category);

}  // namespace probing::third_party::renishaw_lathe
