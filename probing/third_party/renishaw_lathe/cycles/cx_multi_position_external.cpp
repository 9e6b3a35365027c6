/*
 * Describes the external multi-position cycle, which has the number 2005, the strategy circle_od
 * and both boss strings in common with the four-point boss. The key, the title and the programs
 * are its own. As in the other lathe cycles, the title needs both numbers, so program_number is
 * called once with false and once with true.
 */
#include "probing/third_party/renishaw_lathe/cycles/cx_multi_position_external.h"

#include "probing/third_party/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace {

const cycle_identity identity{L"cx_multi_position_external", L"CX Multi Position External", L"CX Multi Position External", {measure_type::circle_od, L"circle_od"}, 2005, L"boss", L"boss"};
constexpr program_pair programs{9645, 9845};
// Equal to the pair above, so whichever pair is picked the numbers are 9645 and 9845.
constexpr program_pair haas_programs = {9645, 9845};

}  // namespace

CX_Multi_Position_External::CX_Multi_Position_External(const CycleCategory& category)
{
    set_identity(*this, category, identity);
}

std::wstring CX_Multi_Position_External::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool CX_Multi_Position_External::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> CX_Multi_Position_External::create_instance() const
{
    return make_CX_Multi_Position_External(category);
}

int CX_Multi_Position_External::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, programs, haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::CX_Multi_Position_External> make_CX_Multi_Position_External(const CycleCategory& category)
{
    return std::make_shared<cycles::CX_Multi_Position_External>(category);
}

}  // namespace probing::third_party::renishaw_lathe
