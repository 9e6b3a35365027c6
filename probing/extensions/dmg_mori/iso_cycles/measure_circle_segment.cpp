/*
 * Gives the three-point circle cycle its inside or outside identity and makes new instances and
 * copies of it, while the handling of parameters, geometry and output is inherited from
 * circle_cycle.
 */
#include "probing/extensions/dmg_mori/iso_cycles/measure_circle_segment.h"

#include "probing/extensions/dmg_mori/iso_cycles/cycle_support.h"

namespace probing::third_party::dmg_mori::iso_cycles {

using namespace detail;

// The true handed to circle_cycle sets this class apart from measure_diameter, which passes false.
// The side isn't stored as a flag here; it lives on in the strategy, where create_instance reads
// it back.
measure_circle_segment::measure_circle_segment(const CycleCategory& category, bool outside)
    : circle_cycle(true)
{
    if (outside)
        apply_identity(*this, category,
                       {L"circle_segment_outside", L"Diameter Outside 3-Points", 2004, L"generic_boss_3_points_display_image",
                        L"generic_boss_3_points_display_text", {measure_type::circle_od, L"circle_od"}});
    else
        apply_identity(*this, category,
                       {L"circle_segment_inside", L"Diameter Inside 3-Points", 2002, L"generic_bore_3_points_display_image",
                        L"generic_bore_3_points_display_text", {measure_type::circle_id, L"circle_id"}});
}

std::shared_ptr<probe_cycle> measure_circle_segment::create_instance() const
{
    return std::make_shared<measure_circle_segment>(category, strategy().first != measure_type::circle_id);
}

std::shared_ptr<probe_cycle> measure_circle_segment::copy_instance() const { return std::make_shared<measure_circle_segment>(*this); }

}  // namespace probing::third_party::dmg_mori::iso_cycles
