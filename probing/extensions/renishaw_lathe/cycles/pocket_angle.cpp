/*
 * Supplies angle_cycle with an identity, programs and a side, and adds nothing to how the cycle
 * measures. New instances come from make_pocket_angle with the category alone; copies come from
 * the copy constructor and keep the current state.
 */
#include "probing/extensions/renishaw_lathe/cycles/pocket_angle.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace pocket_angle_local {

// With no_program under haas, program_number has nothing to return for that family and gives -1.
const cycle_constants constants{
    .identity = {L"pocket_angle", L"Angled Width Inside", L"Angled Pocket", {measure_type::ridge_id_at_angle, L"ridge_id_at_angle"}, 2032, L"pocket_angle", L"pocket_angle"},
    .common = {9622, 9822},
    .haas = no_program};
constexpr bool outside = false;

}  // namespace pocket_angle_local

pocket_angle::pocket_angle(const CycleCategory& category)
    : angle_cycle(category, pocket_angle_local::constants, pocket_angle_local::outside)
{
}

std::shared_ptr<probe_cycle> pocket_angle::create_instance() const
{
    return make_pocket_angle(category);
}

std::shared_ptr<probe_cycle> pocket_angle::copy_instance() const { return std::make_shared<pocket_angle>(*this); }

}  // namespace cycles

std::shared_ptr<cycles::pocket_angle> make_pocket_angle(const CycleCategory& category)
{
    return std::make_shared<cycles::pocket_angle>(category);
}

}  // namespace probing::third_party::renishaw_lathe
