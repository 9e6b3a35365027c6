/*
 * Describes the C-axis cycle with the strategy edge_one_axis and two program pairs, 9618 with 9818
 * and, for Haas, 9418 with 9518. Construction sets the identity; the title is worked out later, on
 * request, from the numbers program_number returns.
 */
#include "probing/third_party/renishaw_lathe/cycles/caxis.h"

#include "probing/third_party/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace {

const cycle_identity identity{L"caxis", L"C-Axis Measurement", L"C-Axis Measurement", {measure_type::edge_one_axis, L"edge_one_axis"}, 2009, L"caxis", L"caxis"};
constexpr program_pair programs{9618, 9818};
constexpr program_pair haas_programs = {9418, 9518};

}  // namespace

CAxis::CAxis(const CycleCategory& category)
{
    set_identity(*this, category, identity);
}

std::wstring CAxis::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool CAxis::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> CAxis::create_instance() const
{
    return make_CAxis(category);
}

int CAxis::program_number(bool horizontal) const
{
    // The cycle itself is passed along with the flag, so the lookup can depend on more than
    // horizontal.
    return program_number_of(*this, horizontal, programs, haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::CAxis> make_CAxis(const CycleCategory& category)
{
    return std::make_shared<cycles::CAxis>(category);
}

}  // namespace probing::third_party::renishaw_lathe
