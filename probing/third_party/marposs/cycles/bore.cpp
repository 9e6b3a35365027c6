#include "probing/third_party/marposs/cycles/bore.h"

#include "probing/third_party/marposs/diameter_cycle.h"

namespace probing::third_party::marposs::cycles {

bore::bore(CycleCategory category, int variant)
{
    cycle_variant = variant;
    set_cycle_identity(*this, category, diameter_identity(variant, false));
}

std::wstring bore::display_name() const
{
    return diameter_display_name(*this);
}

bool bore::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> bore::create_instance() const
{
    return std::make_shared<bore>(category, cycle_variant);
}

}  // namespace probing::third_party::marposs::cycles
