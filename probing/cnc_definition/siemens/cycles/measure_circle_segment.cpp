#include "probing/cnc_definition/siemens/cycles/measure_circle_segment.h"

#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"

namespace probing::cnc_definition {

namespace {

constexpr siemens_detail::cycle_identity identity{979,
                                                  L"circle_segment",
                                                  {L"Circular segment spigot", 1991,
                                                   L"generic_boss_3_points_display_image",
                                                   L"generic_boss_3_points_display_text", measure_type::circle_od},
                                                  {L"Hole Segment", 2008, L"generic_bore_3_points_display_image",
                                                   L"generic_bore_3_points_display_text", measure_type::circle_id}};

}  // namespace

siemens::cycles::measure_circle_segment::measure_circle_segment(const CycleCategory& category, bool outside)
{
    siemens_detail::apply_identity(*this, identity, category, outside);
}

// Its parameters come with the cycle's behaviour; until then the cycle offers none.
bool siemens::cycles::measure_circle_segment::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_circle_segment::create_instance() const
{
    return std::make_shared<measure_circle_segment>(category, siemens_detail::is_outside(*this, identity));
}

}  // namespace probing::cnc_definition
