/*
 * Binds a lathe cycle for the outside of a rectangle to its identity and program numbers. After
 * the constructor has set the identity, display_name and program_number work from the object and
 * the constants here, and create_instance makes a fresh object of the same category through the
 * factory at the end.
 */
#include "probing/third_party/renishaw_lathe/cycles/rectangle_outside.h"

#include "probing/third_party/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace {

const cycle_identity identity{L"rectangle_outside", L"Rectangle Outside", L"Rectangle Outside", {measure_type::rectangle_od, L"rectangle_od"}, 2014, L"rectangle_outside", L"rectangle_outside"};
constexpr program_pair programs{9612, 9812};
constexpr program_pair haas_programs = {9410, 9510};

}  // namespace

RectangleOutside::RectangleOutside(const CycleCategory& category)
{
    set_identity(*this, category, identity);
}

std::wstring RectangleOutside::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool RectangleOutside::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> RectangleOutside::create_instance() const
{
    // Only the category goes along, so parameters or results held by this object do not reach the
    // new one.
    return make_RectangleOutside(category);
}

int RectangleOutside::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, programs, haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::RectangleOutside> make_RectangleOutside(const CycleCategory& category)
{
    return std::make_shared<cycles::RectangleOutside>(category);
}

}  // namespace probing::third_party::renishaw_lathe
