#include "probing/cnc_definition/siemens/cycles/measure_corner_4_points.h"

#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"

namespace probing::cnc_definition {

namespace {

constexpr siemens_detail::cycle_identity identity{
    961,
    L"corner_4_points",
    {L"Corner 4-Points Outside", 1997, L"generic_corner_outside_display_image", L"generic_corner_outside_display_text",
     measure_type::corner_od},
    {L"Corner 4-Points Inside", 1995, L"generic_corner_inside_display_image", L"generic_corner_inside_display_text",
     measure_type::corner_id}};

}  // namespace

siemens::cycles::measure_corner_4_points::measure_corner_4_points(const CycleCategory& category, bool outside)
{
    siemens_detail::apply_identity(*this, identity, category, outside);
}

// Its parameters come with the cycle's behaviour; until then the cycle offers none.
bool siemens::cycles::measure_corner_4_points::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_corner_4_points::create_instance() const
{
    return std::make_shared<measure_corner_4_points>(category, siemens_detail::is_outside(*this, identity));
}

}  // namespace probing::cnc_definition
