// The width of a web, its faces reached by turning the C axis.
#pragma once

#include "probing/extensions/renishaw_lathe/cycles/c_find_cycle.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

class c_find_web : public c_find_cycle {
public:
    explicit c_find_web(const CycleCategory& category);

    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
};

}  // namespace cycles

std::shared_ptr<cycles::c_find_web> make_c_find_web(const CycleCategory& category);

}  // namespace probing::third_party::renishaw_lathe
