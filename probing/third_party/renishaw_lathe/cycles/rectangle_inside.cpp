/*
 * Binds a lathe cycle for the inside of a rectangle to its identity and its two program pairs. The
 * constructor sets the identity, program_number picks from the pairs for this object and an
 * orientation, and display_name combines both picks into the title.
 */
#include "probing/third_party/renishaw_lathe/cycles/rectangle_inside.h"

#include "probing/third_party/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace {

const cycle_identity identity{L"rectangle_inside", L"Rectangle Inside", L"Rectangle Inside", {measure_type::rectangle_od, L"rectangle_od"}, 2013, L"rectangle_inside", L"rectangle_inside"};
// The pocket, web and rectangle_outside cycles use these same numbers, so a program number alone
// does not tell which cycle it belongs to.
constexpr program_pair programs{9612, 9812};
constexpr program_pair haas_programs = {9410, 9510};

}  // namespace

RectangleInside::RectangleInside(const CycleCategory& category)
{
    set_identity(*this, category, identity);
}

std::wstring RectangleInside::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool RectangleInside::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> RectangleInside::create_instance() const
{
    return make_RectangleInside(category);
}

int RectangleInside::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, programs, haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::RectangleInside> make_RectangleInside(const CycleCategory& category)
{
    return std::make_shared<cycles::RectangleInside>(category);
}

}  // namespace probing::third_party::renishaw_lathe
