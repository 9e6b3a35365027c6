/*
 * Supplies the identity, the macro numbers and the inside flag of the C-find pocket to
 * c_find_cycle, which does the work. New instances are made from the category, copies from the
 * object.
 */
#include "probing/extensions/renishaw_lathe/cycles/c_find_pocket.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace c_find_pocket_local {

const cycle_constants constants{
    .identity = {L"c_find_pocket", L"C Find Width Inside", L"C Find Width Inside", {measure_type::ridge_od, L"ridge_od"}, 2024, L"pocket", L"pocket"},
    .common = {9650, 9850},
    .haas = {9410, 9510}};
// False selects the pocket's branches: no clearance angle, an approach down to the measuring
// depth, and no h in the call.
constexpr bool outside = false;

}  // namespace c_find_pocket_local

c_find_pocket::c_find_pocket(const CycleCategory& category)
    : c_find_cycle(category, c_find_pocket_local::constants, c_find_pocket_local::outside)
{
}

std::shared_ptr<probe_cycle> c_find_pocket::create_instance() const
{
    return make_c_find_pocket(category);
}

std::shared_ptr<probe_cycle> c_find_pocket::copy_instance() const { return std::make_shared<c_find_pocket>(*this); }

}  // namespace cycles

std::shared_ptr<cycles::c_find_pocket> make_c_find_pocket(const CycleCategory& category)
{
    return std::make_shared<cycles::c_find_pocket>(category);
}

}  // namespace probing::third_party::renishaw_lathe
