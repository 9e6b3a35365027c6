/*
 * Defines the four-touch diameter cycle for a bore or a boss. The constructor's flag picks both
 * the identity and the measuring strategy, and the strategy is afterwards the record of which
 * variant this is.
 */
#include "probing/extensions/blum/cycles/measure_diameter.h"

namespace probing::third_party::blum::cycles {

using namespace detail;

measure_diameter::measure_diameter(const CycleCategory& category, bool outside)
    : circle_cycle(false)
{
    if (outside) {
        apply_identity(*this, category,
                       {L"diameter_outside", L"Diameter Outside", L"Diameter Outside", 2005,
                        L"generic_boss_4_points_diameter_image", L"generic_boss_4_points_display_text"});
        strategy_ = {measure_type::circle_od, L"circle_od"};
    } else {
        apply_identity(*this, category,
                       {L"diameter_inside", L"Diameter Inside", L"Diameter Inside", 2003,
                        L"generic_bore_4_points_display_image", L"generic_bore_4_points_display_text"});
        strategy_ = {measure_type::circle_id, L"circle_id"};
    }
}

std::shared_ptr<probe_cycle> measure_diameter::create_instance() const
{
    // The constructor's flag is not stored, so it is read back from the strategy: circle_id gives
    // false and circle_od gives true. A further strategy would count as outside here.
    return std::make_shared<measure_diameter>(category, strategy_.first != measure_type::circle_id);
}

std::shared_ptr<probe_cycle> measure_diameter::copy_instance() const { return std::make_shared<measure_diameter>(*this); }

}  // namespace probing::third_party::blum::cycles
