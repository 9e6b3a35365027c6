/*
 * Supplies width_cycle with this cycle's identity, programs and side, and adds the two ways to
 * make another instance. create_instance starts over from the category alone, while copy_instance
 * goes through the copy constructor and so carries over this object's state.
 */
#include "probing/extensions/renishaw_lathe/cycles/pocket.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace pocket_local {

const cycle_constants constants{
    .identity = {L"pocket", L"Width Inside", L"Width Inside", {measure_type::ridge_od, L"ridge_od"}, 2024, L"pocket", L"pocket"},
    .common = {9612, 9812},
    .haas = {9410, 9510}};
// Handed to width_cycle as its side; false selects the inner walls.
constexpr bool outside = false;

}  // namespace pocket_local

pocket::pocket(const CycleCategory& category)
    : width_cycle(category, pocket_local::constants, pocket_local::outside)
{
}

std::shared_ptr<probe_cycle> pocket::create_instance() const
{
    return make_pocket(category);
}

std::shared_ptr<probe_cycle> pocket::copy_instance() const { return std::make_shared<pocket>(*this); }

}  // namespace cycles

std::shared_ptr<cycles::pocket> make_pocket(const CycleCategory& category)
{
    return std::make_shared<cycles::pocket>(category);
}

}  // namespace probing::third_party::renishaw_lathe
