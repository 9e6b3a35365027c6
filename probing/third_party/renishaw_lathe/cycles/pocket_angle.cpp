/*
 * Describes a lathe width cycle measured at an angle through constants that the shared identity
 * helpers read. Construction passes `identity` on to set_identity; display_name asks
 * program_number for both orientations and lets program_title put the numbers into the name.
 */
#include "probing/third_party/renishaw_lathe/cycles/pocket_angle.h"

#include "probing/third_party/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace {

const cycle_identity identity{L"pocket_angle", L"Angled Width Inside", L"Angled Pocket", {measure_type::ridge_id_at_angle, L"ridge_id_at_angle"}, 2032, L"pocket_angle", L"pocket_angle"};
constexpr program_pair programs{9622, 9822};
// Numbers exist in `programs` alone, so a caller of program_number must be ready for a family that
// has none.
constexpr program_pair haas_programs = no_program;

}  // namespace

pocket_angle::pocket_angle(const CycleCategory& category)
{
    set_identity(*this, category, identity);
}

std::wstring pocket_angle::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool pocket_angle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> pocket_angle::create_instance() const
{
    // The category is all that passes to the new object.
    return make_pocket_angle(category);
}

int pocket_angle::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, programs, haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::pocket_angle> make_pocket_angle(const CycleCategory& category)
{
    return std::make_shared<cycles::pocket_angle>(category);
}

}  // namespace probing::third_party::renishaw_lathe
