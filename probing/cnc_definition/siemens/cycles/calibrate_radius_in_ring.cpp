#include "probing/cnc_definition/siemens/cycles/calibrate_radius_in_ring.h"

#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"

namespace probing::cnc_definition {

namespace {

constexpr siemens_detail::cycle_identity identity{976,
                                                  L"radius_in_ring",
                                                  {L"Radius in Ring", 2007, L"generic_bore_4_points_display_image",
                                                   L"generic_calibration_ring_display_text", measure_type::circle_id}};

}  // namespace

siemens::cycles::calibrate_radius_in_ring::calibrate_radius_in_ring(const CycleCategory& category)
{
    siemens_detail::apply_identity(*this, identity, category);
}

// Its parameters come with the cycle's behaviour; until then the cycle offers none.
bool siemens::cycles::calibrate_radius_in_ring::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::calibrate_radius_in_ring::create_instance() const
{
    return std::make_shared<calibrate_radius_in_ring>(category);
}

}  // namespace probing::cnc_definition
