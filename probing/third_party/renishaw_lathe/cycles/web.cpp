/*
 * Holds what sets the outside width cycle apart from its sibling lathe cycles, namely its identity
 * and program pairs, and passes them to shared helpers. The constructor applies the identity;
 * program_number is the single path to the pairs, used by display_name for both orientations.
 */
#include "probing/third_party/renishaw_lathe/cycles/web.h"

#include "probing/third_party/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace {

const cycle_identity identity{L"web", L"Width Outside", L"Width Outside", {measure_type::ridge_od, L"ridge_od"}, 2025, L"web", L"web"};
constexpr program_pair programs{9612, 9812};
constexpr program_pair haas_programs = {9410, 9510};

}  // namespace

web::web(const CycleCategory& category)
{
    set_identity(*this, category, identity);
}

std::wstring web::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool web::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    // The answer is a constant true, whatever definition or extension is given.
    return true;
}

std::shared_ptr<probe_cycle> web::create_instance() const
{
    return make_web(category);
}

int web::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, programs, haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::web> make_web(const CycleCategory& category)
{
    return std::make_shared<cycles::web>(category);
}

}  // namespace probing::third_party::renishaw_lathe
