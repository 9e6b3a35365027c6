#include "probing/cnc_definition/siemens/cycles/calibrate_on_ball.h"

#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"

namespace probing::cnc_definition {

namespace {

constexpr siemens_detail::cycle_identity identity{
    976,
    L"radius_and_length_on_sphere",
    {L"Radius and Length on Sphere", 1989, L"generic_boss_4_points_display_image",
     L"generic_calibration_sphere_display_text", measure_type::circle_od}};

}  // namespace

siemens::cycles::calibrate_on_ball::calibrate_on_ball(const CycleCategory& category)
{
    siemens_detail::apply_identity(*this, identity, category);
}

// Its parameters come with the cycle's behaviour; until then the cycle offers none.
bool siemens::cycles::calibrate_on_ball::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::calibrate_on_ball::create_instance() const
{
    return std::make_shared<calibrate_on_ball>(category);
}

}  // namespace probing::cnc_definition
