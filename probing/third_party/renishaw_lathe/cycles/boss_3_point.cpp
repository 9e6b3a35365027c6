/*
 * Describes the three-point boss cycle, which shares the pair 9623 and 9823 with the three-point
 * bore and differs from it in identity. The title gets its numbers through program_number, so the
 * two pairs are read in one place.
 */
#include "probing/third_party/renishaw_lathe/cycles/boss_3_point.h"

#include "probing/third_party/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace {

// The last two strings are not the same, one ending in point and the other in points, so neither
// can stand in for the other.
const cycle_identity identity{L"boss_3_point", L"Diameter Outside 3-points", L"Diameter Outside 3-points", {measure_type::circle_od, L"circle_od"}, 2004, L"boss_3_point", L"boss_3_points"};
constexpr program_pair programs{9623, 9823};
constexpr program_pair haas_programs = no_program;

}  // namespace

boss_3_point::boss_3_point(const CycleCategory& category)
{
    set_identity(*this, category, identity);
}

std::wstring boss_3_point::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool boss_3_point::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> boss_3_point::create_instance() const
{
    return make_boss_3_point(category);
}

int boss_3_point::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, programs, haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::boss_3_point> make_boss_3_point(const CycleCategory& category)
{
    return std::make_shared<cycles::boss_3_point>(category);
}

}  // namespace probing::third_party::renishaw_lathe
