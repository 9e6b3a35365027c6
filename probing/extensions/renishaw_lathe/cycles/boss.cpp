/*
 * Supplies the fixed data of the four-point outside diameter to circle_cycle, and makes new
 * instances from the category and copies from the object.
 */
#include "probing/extensions/renishaw_lathe/cycles/boss.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace boss_local {

// The common pair is the same as the bore's, while the haas pair differs from it.
const cycle_constants constants{
    .identity = {L"boss", L"Diameter Outside 4-points", L"Diameter Outside 4-points", {measure_type::circle_od, L"circle_od"}, 2005, L"boss", L"boss"},
    .common = {9614, 9814},
    .haas = {9419, 9519}};
// True marks the outside; false keeps the four-point form.
constexpr circle_kind kind{true, false};

}  // namespace boss_local

boss::boss(const CycleCategory& category)
    : circle_cycle(category, boss_local::constants, boss_local::kind)
{
}

std::shared_ptr<probe_cycle> boss::create_instance() const
{
    return make_boss(category);
}

std::shared_ptr<probe_cycle> boss::copy_instance() const { return std::make_shared<boss>(*this); }

}  // namespace cycles

std::shared_ptr<cycles::boss> make_boss(const CycleCategory& category)
{
    return std::make_shared<cycles::boss>(category);
}

}  // namespace probing::third_party::renishaw_lathe
