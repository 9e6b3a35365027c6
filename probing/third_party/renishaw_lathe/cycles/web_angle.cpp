/*
 * Holds the identity and program numbers of the outside width cycle measured at an angle. The
 * constructor applies the identity through set_identity, and display_name calls program_number for
 * each orientation so that the title and the number given to callers come from one lookup.
 */
#include "probing/third_party/renishaw_lathe/cycles/web_angle.h"

#include "probing/third_party/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace {

const cycle_identity identity{L"web_angle", L"Angled Width Outside", L"Angled Web", {measure_type::ridge_od_at_angle, L"ridge_od_at_angle"}, 2034, L"web_angle", L"web_angle"};
constexpr program_pair programs{9622, 9822};
// With no pair here, this is the case in which program_number answers -1.
constexpr program_pair haas_programs = no_program;

}  // namespace

web_angle::web_angle(const CycleCategory& category)
{
    set_identity(*this, category, identity);
}

std::wstring web_angle::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool web_angle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> web_angle::create_instance() const
{
    return make_web_angle(category);
}

int web_angle::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, programs, haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::web_angle> make_web_angle(const CycleCategory& category)
{
    return std::make_shared<cycles::web_angle>(category);
}

}  // namespace probing::third_party::renishaw_lathe
