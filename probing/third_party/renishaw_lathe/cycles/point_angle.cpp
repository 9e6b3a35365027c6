/*
 * Supplies the identity and program numbers of a lathe cycle that measures a point at an angle.
 * The constructor applies the identity, and both the title and outside callers get their numbers
 * through program_number, which leaves the choice of pair to program_number_of.
 */
#include "probing/third_party/renishaw_lathe/cycles/point_angle.h"

#include "probing/third_party/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace {

// The measure type is the same as in point.cpp, so it cannot tell the two cycles apart; the other
// identity fields can.
const cycle_identity identity{L"point_angle", L"Point At Angle", L"Point At Angle", {measure_type::point_one_axis, L"point_one_axis"}, 2031, L"point_angle", L"point_angle"};
constexpr program_pair programs{9621, 9821};
constexpr program_pair haas_programs = no_program;

}  // namespace

point_angle::point_angle(const CycleCategory& category)
{
    set_identity(*this, category, identity);
}

std::wstring point_angle::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool point_angle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> point_angle::create_instance() const
{
    return make_point_angle(category);
}

int point_angle::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, programs, haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::point_angle> make_point_angle(const CycleCategory& category)
{
    return std::make_shared<cycles::point_angle>(category);
}

}  // namespace probing::third_party::renishaw_lathe
