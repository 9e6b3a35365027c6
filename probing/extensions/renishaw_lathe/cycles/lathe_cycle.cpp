/*
 * Takes an identity and two program pairs at construction and looks programs up through
 * program_number alone. display_name asks it for both orientations, passing false first and true
 * second, so the title and the derived cycles' macro calls share one lookup.
 */
#include "probing/extensions/renishaw_lathe/cycles/lathe_cycle.h"

#include "probing/extensions/renishaw_lathe/cycles/frame.h"

namespace probing::third_party::renishaw_lathe::cycles {

lathe_cycle::lathe_cycle(const CycleCategory& category, const cycle_constants& constants)
    : common_(constants.common), haas_(constants.haas)
{
    set_identity(*this, category, constants.identity);
    takes_axis_factors = true;
}

std::wstring lathe_cycle::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool lathe_cycle::on_prepare_output()
{
    return prepare_output(*this);
}

int lathe_cycle::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, common_, haas_);
}

}  // namespace probing::third_party::renishaw_lathe::cycles
