#include "probing/cnc_definition/siemens/cycles/measure_corner.h"

#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"

namespace probing::cnc_definition {

namespace {

constexpr siemens_detail::cycle_identity identity{
    961,
    L"corner",
    {L"Right-Angled Corner Outside", 2001, L"generic_corner_outside_display_image",
     L"generic_corner_outside_display_text", measure_type::corner_od},
    {L"Right-Angled Corner Inside", 1999, L"generic_corner_inside_display_image", L"generic_corner_inside_display_text",
     measure_type::corner_id}};

}  // namespace

siemens::cycles::measure_corner::measure_corner(const CycleCategory& category, bool outside)
{
    siemens_detail::apply_identity(*this, identity, category, outside);
}

// Its parameters come with the cycle's behaviour; until then the cycle offers none.
bool siemens::cycles::measure_corner::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_corner::create_instance() const
{
    return std::make_shared<measure_corner>(category, siemens_detail::is_outside(*this, identity));
}

}  // namespace probing::cnc_definition
