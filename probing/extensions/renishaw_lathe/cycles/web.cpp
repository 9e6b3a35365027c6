/*
 * Defines the outside width cycle by giving the shared width base its identity, program numbers
 * and side.
 */
#include "probing/extensions/renishaw_lathe/cycles/web.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace web_local {

// The program numbers equal those of the rectangle cycles, which measure with width calls too.
const cycle_constants constants{
    .identity = {L"web", L"Width Outside", L"Width Outside", {measure_type::ridge_od, L"ridge_od"}, 2025, L"web", L"web"},
    .common = {9612, 9812},
    .haas = {9410, 9510}};
constexpr bool outside = true;

}  // namespace web_local

web::web(const CycleCategory& category)
    : width_cycle(category, web_local::constants, web_local::outside)
{
}

std::shared_ptr<probe_cycle> web::create_instance() const
{
    return make_web(category);
}

// Copies the whole cycle as it stands, while create_instance begins again from the category.
std::shared_ptr<probe_cycle> web::copy_instance() const { return std::make_shared<web>(*this); }

}  // namespace cycles

std::shared_ptr<cycles::web> make_web(const CycleCategory& category)
{
    return std::make_shared<cycles::web>(category);
}

}  // namespace probing::third_party::renishaw_lathe
