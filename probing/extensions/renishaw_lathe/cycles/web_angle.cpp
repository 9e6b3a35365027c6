/*
 * Defines the angled outside width cycle; the angle base does the measuring work with the
 * constants and side given here.
 */
#include "probing/extensions/renishaw_lathe/cycles/web_angle.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace web_angle_local {

// The programs differ from those of the straight web, and for Haas there is none, so code that
// picks a program must allow for no_program.
const cycle_constants constants{
    .identity = {L"web_angle", L"Angled Width Outside", L"Angled Web", {measure_type::ridge_od_at_angle, L"ridge_od_at_angle"}, 2034, L"web_angle", L"web_angle"},
    .common = {9622, 9822},
    .haas = no_program};
constexpr bool outside = true;

}  // namespace web_angle_local

web_angle::web_angle(const CycleCategory& category)
    : angle_cycle(category, web_angle_local::constants, web_angle_local::outside)
{
}

std::shared_ptr<probe_cycle> web_angle::create_instance() const
{
    return make_web_angle(category);
}

// Keeps the values entered so far, which create_instance does not.
std::shared_ptr<probe_cycle> web_angle::copy_instance() const { return std::make_shared<web_angle>(*this); }

}  // namespace cycles

std::shared_ptr<cycles::web_angle> make_web_angle(const CycleCategory& category)
{
    return std::make_shared<cycles::web_angle>(category);
}

}  // namespace probing::third_party::renishaw_lathe
