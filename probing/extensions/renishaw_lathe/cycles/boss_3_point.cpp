/*
 * Supplies the fixed data of the three-point outside diameter to circle_cycle; create_instance
 * passes on only the category, copy_instance the object as it stands.
 */
#include "probing/extensions/renishaw_lathe/cycles/boss_3_point.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace boss_3_point_local {

// The common pair equals that of the three-point bore, so the number alone does not tell inside
// from outside.
const cycle_constants constants{
    .identity = {L"boss_3_point", L"Diameter Outside 3-points", L"Diameter Outside 3-points", {measure_type::circle_od, L"circle_od"}, 2004, L"boss_3_point", L"boss_3_points"},
    .common = {9623, 9823},
    .haas = no_program};
// Both flags are true: an outside diameter, touched at three points.
constexpr circle_kind kind{true, true};

}  // namespace boss_3_point_local

boss_3_point::boss_3_point(const CycleCategory& category)
    : circle_cycle(category, boss_3_point_local::constants, boss_3_point_local::kind)
{
}

std::shared_ptr<probe_cycle> boss_3_point::create_instance() const
{
    return make_boss_3_point(category);
}

std::shared_ptr<probe_cycle> boss_3_point::copy_instance() const { return std::make_shared<boss_3_point>(*this); }

}  // namespace cycles

std::shared_ptr<cycles::boss_3_point> make_boss_3_point(const CycleCategory& category)
{
    return std::make_shared<cycles::boss_3_point>(category);
}

}  // namespace probing::third_party::renishaw_lathe
