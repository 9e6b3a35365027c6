/*
 * Describes the four-point bore cycle through one identity and two program pairs, which shared
 * helpers turn into its fields and title. Copies are made by make_bore, from the category alone.
 */
#include "probing/third_party/renishaw_lathe/cycles/bore.h"

#include "probing/third_party/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace {

const cycle_identity identity{L"bore", L"Diameter Inside 4-points", L"Diameter Inside 4-points", {measure_type::circle_id, L"circle_id"}, 2003, L"bore", L"bore"};
constexpr program_pair programs{9614, 9814};
// The boss cycle has the same programs pair but a different Haas pair, so the constants of the two
// cannot simply be merged.
constexpr program_pair haas_programs = {9412, 9512};

}  // namespace

bore::bore(const CycleCategory& category)
{
    set_identity(*this, category, identity);
}

std::wstring bore::display_name() const
{
    // The order matters: the number for horizontal false comes first, then the one for true.
    return program_title(*this, {program_number(false), program_number(true)});
}

bool bore::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> bore::create_instance() const
{
    return make_bore(category);
}

int bore::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, programs, haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::bore> make_bore(const CycleCategory& category)
{
    return std::make_shared<cycles::bore>(category);
}

}  // namespace probing::third_party::renishaw_lathe
