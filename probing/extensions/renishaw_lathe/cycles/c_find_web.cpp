/*
 * Supplies the identity, the macro numbers and the outside flag of the C-find web to c_find_cycle,
 * which does the work.
 */
#include "probing/extensions/renishaw_lathe/cycles/c_find_web.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace c_find_web_local {

// Both macro pairs are the same as the pocket's; web and pocket differ in the arguments of the
// call.
const cycle_constants constants{
    .identity = {L"c_find_web", L"C Find Width Outside", L"C Find Width Outside", {measure_type::ridge_od, L"ridge_od"}, 2025, L"web", L"web"},
    .common = {9650, 9850},
    .haas = {9410, 9510}};
// True adds the clearance angle and puts h in the call.
constexpr bool outside = true;

}  // namespace c_find_web_local

c_find_web::c_find_web(const CycleCategory& category)
    : c_find_cycle(category, c_find_web_local::constants, c_find_web_local::outside)
{
}

std::shared_ptr<probe_cycle> c_find_web::create_instance() const
{
    return make_c_find_web(category);
}

std::shared_ptr<probe_cycle> c_find_web::copy_instance() const { return std::make_shared<c_find_web>(*this); }

}  // namespace cycles

std::shared_ptr<cycles::c_find_web> make_c_find_web(const CycleCategory& category)
{
    return std::make_shared<cycles::c_find_web>(category);
}

}  // namespace probing::third_party::renishaw_lathe
