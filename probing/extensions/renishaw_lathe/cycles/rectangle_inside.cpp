/*
 * Defines the pocket variant of the rectangle cycle: its identity, its program numbers and its
 * side. The behavior comes from the base class.
 */
#include "probing/extensions/renishaw_lathe/cycles/rectangle_inside.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace rectangle_inside_local {

const cycle_constants constants{
    .identity = {L"rectangle_inside", L"Rectangle Inside", L"Rectangle Inside", {measure_type::rectangle_od, L"rectangle_od"}, 2013, L"rectangle_inside", L"rectangle_inside"},
    .common = {9612, 9812},
    .haas = {9410, 9510}};
// Inside means "pocket_" help keys, a safety distance that can be switched off, and a negative R
// word in the measuring calls.
constexpr bool outside = false;

}  // namespace rectangle_inside_local

RectangleInside::RectangleInside(const CycleCategory& category)
    : rectangle_cycle(category, rectangle_inside_local::constants, rectangle_inside_local::outside)
{
}

std::shared_ptr<probe_cycle> RectangleInside::create_instance() const
{
    return make_RectangleInside(category);
}

// Starts from this object's present state, whereas create_instance carries over the category
// alone.
std::shared_ptr<probe_cycle> RectangleInside::copy_instance() const { return std::make_shared<RectangleInside>(*this); }

}  // namespace cycles

std::shared_ptr<cycles::RectangleInside> make_RectangleInside(const CycleCategory& category)
{
    return std::make_shared<cycles::RectangleInside>(category);
}

}  // namespace probing::third_party::renishaw_lathe
