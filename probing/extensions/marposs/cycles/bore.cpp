/*
 * Supplies the inside form of diameter_cycle: the false flag selects bore names, parameters and
 * touches, and create_instance carries category and variant over.
 */
#include "probing/extensions/marposs/cycles/bore.h"

namespace probing::third_party::marposs::cycles {

bore::bore(CycleCategory category, int variant) : diameter_cycle(category, variant, false) {}

std::shared_ptr<probe_cycle> bore::create_instance() const
{
    return std::make_shared<bore>(category, cycle_variant);
}

std::shared_ptr<probe_cycle> bore::copy_instance() const { return std::make_shared<bore>(*this); }

}  // namespace probing::third_party::marposs::cycles
