/*
 * Defines the boss variant of the rectangle cycle; it gives the base class its constants and side
 * and adds no measuring logic.
 */
#include "probing/extensions/renishaw_lathe/cycles/rectangle_outside.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace rectangle_outside_local {

const cycle_constants constants{
    .identity = {L"rectangle_outside", L"Rectangle Outside", L"Rectangle Outside", {measure_type::rectangle_od, L"rectangle_od"}, 2014, L"rectangle_outside", L"rectangle_outside"},
    .common = {9612, 9812},
    .haas = {9410, 9510}};
// Outside means "web_" help keys, a safety distance that is always applied, and a positive R word
// in the measuring calls.
constexpr bool outside = true;

}  // namespace rectangle_outside_local

RectangleOutside::RectangleOutside(const CycleCategory& category)
    : rectangle_cycle(category, rectangle_outside_local::constants, rectangle_outside_local::outside)
{
}

// Makes a new cycle of the same category without this one's slots or values; copy_instance is the
// one that keeps them.
std::shared_ptr<probe_cycle> RectangleOutside::create_instance() const
{
    return make_RectangleOutside(category);
}

std::shared_ptr<probe_cycle> RectangleOutside::copy_instance() const { return std::make_shared<RectangleOutside>(*this); }

}  // namespace cycles

std::shared_ptr<cycles::RectangleOutside> make_RectangleOutside(const CycleCategory& category)
{
    return std::make_shared<cycles::RectangleOutside>(category);
}

}  // namespace probing::third_party::renishaw_lathe
