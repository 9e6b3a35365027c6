/*
 * Defines a corner cycle that passes true to corner_cycle, where the 2-axis cycle passes false,
 * and registers its own key and name; one factory starts afresh in the same category, the other
 * copies this object.
 */
#include "probing/extensions/blum/cycles/measure_corner_3d.h"

namespace probing::third_party::blum::cycles {

measure_corner_3d::measure_corner_3d(const CycleCategory& category) : corner_cycle(true)
{
    detail::apply_identity(*this, category,
                           {L"corner_3d", L"Corner in 3 axes", L"Corner in 3 axes", 1999,
                            L"generic_corner_outside_display_image", L"generic_corner_outside_display_text"});
}

std::shared_ptr<probe_cycle> measure_corner_3d::create_instance() const
{
    return std::make_shared<measure_corner_3d>(category);
}

std::shared_ptr<probe_cycle> measure_corner_3d::copy_instance() const { return std::make_shared<measure_corner_3d>(*this); }

}  // namespace probing::third_party::blum::cycles
