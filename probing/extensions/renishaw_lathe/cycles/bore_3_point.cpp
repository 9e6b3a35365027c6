/*
 * Supplies the fixed data of the three-point inside diameter to circle_cycle; a new instance takes
 * over only the category, a copy takes the whole object.
 */
#include "probing/extensions/renishaw_lathe/cycles/bore_3_point.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace bore_3_point_local {

// The haas entry is no_program, so this cycle has a measuring macro in the common pair only.
const cycle_constants constants{
    .identity = {L"bore_3_point", L"Diameter Inside 3-points", L"Diameter Inside 3-points", {measure_type::circle_id, L"circle_id"}, 2002, L"bore_3_point", L"bore_3_points"},
    .common = {9623, 9823},
    .haas = no_program};
// False marks the inside; true selects the three-point form.
constexpr circle_kind kind{false, true};

}  // namespace bore_3_point_local

bore_3_point::bore_3_point(const CycleCategory& category)
    : circle_cycle(category, bore_3_point_local::constants, bore_3_point_local::kind)
{
}

std::shared_ptr<probe_cycle> bore_3_point::create_instance() const
{
    return make_bore_3_point(category);
}

std::shared_ptr<probe_cycle> bore_3_point::copy_instance() const { return std::make_shared<bore_3_point>(*this); }

}  // namespace cycles

std::shared_ptr<cycles::bore_3_point> make_bore_3_point(const CycleCategory& category)
{
    return std::make_shared<cycles::bore_3_point>(category);
}

}  // namespace probing::third_party::renishaw_lathe
