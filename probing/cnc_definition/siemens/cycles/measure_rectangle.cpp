#include "probing/cnc_definition/siemens/cycles/measure_rectangle.h"

#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"

namespace probing::cnc_definition {

namespace {

constexpr siemens_detail::cycle_identity identity{
    977,
    L"rectangle_at_angle",
    {L"Rectangular spigot", 2016, L"generic_web_rectangle_display_image", L"generic_web_rectangle_display_text",
     measure_type::rectangle_od_at_angle},
    {L"Rectangular pocket", 2015, L"generic_pocket_rectangle_display_image", L"generic_pocket_rectangle_display_text",
     measure_type::rectangle_id_at_angle}};

}  // namespace

siemens::cycles::measure_rectangle::measure_rectangle(const CycleCategory& category, bool outside)
{
    siemens_detail::apply_identity(*this, identity, category, outside);
}

// Its parameters come with the cycle's behaviour; until then the cycle offers none.
bool siemens::cycles::measure_rectangle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_rectangle::create_instance() const
{
    return std::make_shared<measure_rectangle>(category, siemens_detail::is_outside(*this, identity));
}

}  // namespace probing::cnc_definition
