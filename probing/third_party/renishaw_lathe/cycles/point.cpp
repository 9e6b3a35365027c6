/*
 * Supplies the identity and program numbers of a lathe cycle that measures a point along one axis.
 * Construction applies the identity once; the numbers are looked up again at each call of
 * program_number, so the title follows the object's state at that moment.
 */
#include "probing/third_party/renishaw_lathe/cycles/point.h"

#include "probing/third_party/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace {

const cycle_identity identity{L"point", L"Point One Axis", L"Point One Axis", {measure_type::point_one_axis, L"point_one_axis"}, 1972, L"point", L"point"};
constexpr program_pair programs{9611, 9811};
constexpr program_pair haas_programs = {9413, 9513};

}  // namespace

point::point(const CycleCategory& category)
{
    set_identity(*this, category, identity);
}

std::wstring point::display_name() const
{
    // The order inside the braces is fixed: the number for `horizontal` false first, then the one
    // for true.
    return program_title(*this, {program_number(false), program_number(true)});
}

bool point::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> point::create_instance() const
{
    return make_point(category);
}

int point::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, programs, haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::point> make_point(const CycleCategory& category)
{
    return std::make_shared<cycles::point>(category);
}

}  // namespace probing::third_party::renishaw_lathe
