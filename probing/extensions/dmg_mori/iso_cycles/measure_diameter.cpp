/*
 * Names the four-point circle cycle as a bore or a boss and clones it; what the cycle does with
 * its values comes from circle_cycle.
 */
#include "probing/extensions/dmg_mori/iso_cycles/measure_diameter.h"

#include "probing/extensions/dmg_mori/iso_cycles/cycle_support.h"

namespace probing::third_party::dmg_mori::iso_cycles {

using namespace detail;

// False selects the other form of circle_cycle than the three-point class uses.
measure_diameter::measure_diameter(const CycleCategory& category, bool outside)
    : circle_cycle(false)
{
    if (outside)
        apply_identity(*this, category,
                       {L"diameter_outside", L"Diameter Outside 4-Points", 2005, L"generic_boss_4_points_diameter_image",
                        L"generic_boss_4_points_display_text", {measure_type::circle_od, L"circle_od"}});
    else
        apply_identity(*this, category,
                       {L"diameter_inside", L"Diameter Inside 4-Points", 2003, L"generic_bore_4_points_display_image",
                        L"generic_bore_4_points_display_text", {measure_type::circle_id, L"circle_id"}});
}

std::shared_ptr<probe_cycle> measure_diameter::create_instance() const
{
    // The side is recovered from the strategy. The test is against circle_id alone, so a strategy
    // other than that one gives an outside cycle.
    return std::make_shared<measure_diameter>(category, strategy().first != measure_type::circle_id);
}

std::shared_ptr<probe_cycle> measure_diameter::copy_instance() const { return std::make_shared<measure_diameter>(*this); }

}  // namespace probing::third_party::dmg_mori::iso_cycles
