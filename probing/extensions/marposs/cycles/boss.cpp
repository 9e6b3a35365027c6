/*
 * Supplies the outside form of diameter_cycle: the true flag selects boss names and touches and
 * adds the feature-to-feature mode and results.
 */
#include "probing/extensions/marposs/cycles/boss.h"

namespace probing::third_party::marposs::cycles {

boss::boss(CycleCategory category, int variant) : diameter_cycle(category, variant, true) {}

std::shared_ptr<probe_cycle> boss::create_instance() const
{
    return std::make_shared<boss>(category, cycle_variant);
}

std::shared_ptr<probe_cycle> boss::copy_instance() const { return std::make_shared<boss>(*this); }

}  // namespace probing::third_party::marposs::cycles
