/*
 * Defines the outside diameter variant of the multi-position cycle by handing its constants and
 * side to multi_position_cycle.
 */
#include "probing/extensions/renishaw_lathe/cycles/cx_multi_position_external.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace cx_multi_position_external_local {

// Both families use the same program pair, and the internal cycle uses it too, so the program
// number does not tell the two cycles apart.
const cycle_constants constants{
    .identity = {L"cx_multi_position_external", L"CX Multi Position External", L"CX Multi Position External", {measure_type::circle_od, L"circle_od"}, 2005, L"boss", L"boss"},
    .common = {9645, 9845},
    .haas = {9645, 9845}};
constexpr bool outside = true;

}  // namespace cx_multi_position_external_local

// The constants are passed on together with the side, which turns R positive.
CX_Multi_Position_External::CX_Multi_Position_External(const CycleCategory& category)
    : multi_position_cycle(category, cx_multi_position_external_local::constants,
                           cx_multi_position_external_local::outside)
{
}

std::shared_ptr<probe_cycle> CX_Multi_Position_External::create_instance() const
{
    return make_CX_Multi_Position_External(category);
}

// Copies the cycle with its present state, whereas create_instance starts afresh from the
// category.
std::shared_ptr<probe_cycle> CX_Multi_Position_External::copy_instance() const { return std::make_shared<CX_Multi_Position_External>(*this); }

}  // namespace cycles

std::shared_ptr<cycles::CX_Multi_Position_External> make_CX_Multi_Position_External(const CycleCategory& category)
{
    return std::make_shared<cycles::CX_Multi_Position_External>(category);
}

}  // namespace probing::third_party::renishaw_lathe
