/*
 * Ties one lathe width cycle to its constants: the constructor hands `identity` and the category
 * to set_identity, while the title and program_number draw on the two program pairs.
 * create_instance goes through make_pocket with this object's category, so a new instance takes
 * over the category and no other state.
 */
#include "probing/third_party/renishaw_lathe/cycles/pocket.h"

#include "probing/third_party/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace {

const cycle_identity identity{L"pocket", L"Width Inside", L"Width Inside", {measure_type::ridge_od, L"ridge_od"}, 2024, L"pocket", L"pocket"};
constexpr program_pair programs{9612, 9812};
constexpr program_pair haas_programs = {9410, 9510};

}  // namespace

pocket::pocket(const CycleCategory& category)
{
    set_identity(*this, category, identity);
}

std::wstring pocket::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool pocket::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    // Success is reported without reading the arguments or making a parameter.
    return true;
}

std::shared_ptr<probe_cycle> pocket::create_instance() const
{
    return make_pocket(category);
}

int pocket::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, programs, haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::pocket> make_pocket(const CycleCategory& category)
{
    return std::make_shared<cycles::pocket>(category);
}

}  // namespace probing::third_party::renishaw_lathe
