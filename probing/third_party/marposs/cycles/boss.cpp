#include "probing/third_party/marposs/cycles/boss.h"

#include "probing/third_party/marposs/diameter_cycle.h"

namespace probing::third_party::marposs::cycles {

boss::boss(CycleCategory category, int variant)
{
    cycle_variant = variant;
    set_cycle_identity(*this, category, diameter_identity(variant, true));
}

std::wstring boss::display_name() const
{
    return diameter_display_name(*this);
}

bool boss::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> boss::create_instance() const
{
    return std::make_shared<boss>(category, cycle_variant);
}

}  // namespace probing::third_party::marposs::cycles
