/*
 * Defines the bore variant of the multi-position cycle by handing its constants and side to
 * multi_position_cycle.
 */
#include "probing/extensions/renishaw_lathe/cycles/cx_multi_position_internal.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace cx_multi_position_internal_local {

// The "bore" stems become display keys such as "bore_vertical_display_image". The programs equal
// those of the external cycle, so the sign of R has to carry the side.
const cycle_constants constants{
    .identity = {L"cx_multi_position_internal", L"CX Multi Position Internal", L"CX Multi Position Internal", {measure_type::circle_id, L"circle_id"}, 2003, L"bore", L"bore"},
    .common = {9645, 9845},
    .haas = {9645, 9845}};
// False makes R negative and puts the approach position inside the circle.
constexpr bool outside = false;

}  // namespace cx_multi_position_internal_local

CX_Multi_Position_Internal::CX_Multi_Position_Internal(const CycleCategory& category)
    : multi_position_cycle(category, cx_multi_position_internal_local::constants,
                           cx_multi_position_internal_local::outside)
{
}

std::shared_ptr<probe_cycle> CX_Multi_Position_Internal::create_instance() const
{
    return make_CX_Multi_Position_Internal(category);
}

// Keeps the current state of the cycle, unlike create_instance, which takes over only the
// category.
std::shared_ptr<probe_cycle> CX_Multi_Position_Internal::copy_instance() const { return std::make_shared<CX_Multi_Position_Internal>(*this); }

}  // namespace cycles

std::shared_ptr<cycles::CX_Multi_Position_Internal> make_CX_Multi_Position_Internal(const CycleCategory& category)
{
    return std::make_shared<cycles::CX_Multi_Position_Internal>(category);
}

}  // namespace probing::third_party::renishaw_lathe
