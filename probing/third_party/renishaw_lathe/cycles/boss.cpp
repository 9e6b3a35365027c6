/*
 * Describes the four-point boss cycle by its own identity and Haas pair; the pair 9614 and 9814 is
 * the same as the bore's. The strategy circle_od is what marks the outside here, since the
 * constructor takes no side flag.
 */
#include "probing/third_party/renishaw_lathe/cycles/boss.h"

#include "probing/third_party/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace {

const cycle_identity identity{L"boss", L"Diameter Outside 4-points", L"Diameter Outside 4-points", {measure_type::circle_od, L"circle_od"}, 2005, L"boss", L"boss"};
constexpr program_pair programs{9614, 9814};
constexpr program_pair haas_programs = {9419, 9519};

}  // namespace

boss::boss(const CycleCategory& category)
{
    set_identity(*this, category, identity);
}

std::wstring boss::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool boss::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> boss::create_instance() const
{
    // Goes through make_boss, so a copy is made the same way as a new cycle from that function.
    return make_boss(category);
}

int boss::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, programs, haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::boss> make_boss(const CycleCategory& category)
{
    return std::make_shared<cycles::boss>(category);
}

}  // namespace probing::third_party::renishaw_lathe
