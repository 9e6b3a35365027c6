#include "probing/cnc_definition/siemens/cycles/measure_angle.h"

#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"

namespace probing::cnc_definition {

namespace {

constexpr siemens_detail::cycle_identity identity{
    998,
    L"angle",
    {L"Align edge", 1968, L"generic_line_display_image", L"generic_line_display_text", measure_type::edge_one_axis},
    {},
    L"Inspect edge"};

}  // namespace

siemens::cycles::measure_angle::measure_angle(const CycleCategory& category)
{
    siemens_detail::apply_identity(*this, identity, category);
}

// Its parameters come with the cycle's behaviour; until then the cycle offers none.
bool siemens::cycles::measure_angle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_angle::create_instance() const
{
    return std::make_shared<measure_angle>(category);
}

}  // namespace probing::cnc_definition
