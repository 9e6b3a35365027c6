#include "probing/cnc_definition/siemens/cycles/measure_ridge.h"

#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"

namespace probing::cnc_definition {

namespace {

constexpr siemens_detail::cycle_identity identity{977,
                                                  L"width_angled",
                                                  {L"Rib", 2017, L"generic_web_angle_display_image",
                                                   L"generic_web_angle_display_text", measure_type::ridge_od_at_angle},
                                                  {L"Groove", 2006, L"generic_pocket_angle_display_image",
                                                   L"generic_pocket_angle_display_text",
                                                   measure_type::ridge_id_at_angle}};

}  // namespace

siemens::cycles::measure_ridge::measure_ridge(const CycleCategory& category, bool outside)
{
    siemens_detail::apply_identity(*this, identity, category, outside);
}

// Its parameters come with the cycle's behaviour; until then the cycle offers none.
bool siemens::cycles::measure_ridge::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_ridge::create_instance() const
{
    return std::make_shared<measure_ridge>(category, siemens_detail::is_outside(*this, identity));
}

}  // namespace probing::cnc_definition
