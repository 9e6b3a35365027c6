/*
 * Defines a corner cycle that differs from the 3-axis one in the false it hands to corner_cycle
 * and in its identity; one factory starts afresh in the same category, the other copies this
 * object.
 */
#include "probing/extensions/blum/cycles/measure_corner_2d.h"

namespace probing::third_party::blum::cycles {

measure_corner_2d::measure_corner_2d(const CycleCategory& category) : corner_cycle(false)
{
    detail::apply_identity(*this, category,
                           {L"corner", L"Corner in 2 axes", L"Corner in 2 axes", 1999,
                            L"generic_corner_outside_display_image", L"generic_corner_outside_display_text"});
}

std::shared_ptr<probe_cycle> measure_corner_2d::create_instance() const
{
    return std::make_shared<measure_corner_2d>(category);
}

std::shared_ptr<probe_cycle> measure_corner_2d::copy_instance() const { return std::make_shared<measure_corner_2d>(*this); }

}  // namespace probing::third_party::blum::cycles
