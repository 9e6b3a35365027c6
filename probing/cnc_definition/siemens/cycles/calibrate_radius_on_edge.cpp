#include "probing/cnc_definition/siemens/cycles/calibrate_radius_on_edge.h"

#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"

namespace probing::cnc_definition {

namespace {

constexpr siemens_detail::cycle_identity identity{976,
                                                  L"radius_on_edge",
                                                  {L"Radius on Edge", 1972, L"generic_point_display_image",
                                                   L"generic_calibration_edge_display_text",
                                                   measure_type::point_one_axis}};

}  // namespace

siemens::cycles::calibrate_radius_on_edge::calibrate_radius_on_edge(const CycleCategory& category)
{
    siemens_detail::apply_identity(*this, identity, category);
}

// Its parameters come with the cycle's behaviour; until then the cycle offers none.
bool siemens::cycles::calibrate_radius_on_edge::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::calibrate_radius_on_edge::create_instance() const
{
    return std::make_shared<calibrate_radius_on_edge>(category);
}

}  // namespace probing::cnc_definition
