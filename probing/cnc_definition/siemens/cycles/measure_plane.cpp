#include "probing/cnc_definition/siemens/cycles/measure_plane.h"

#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"

namespace probing::cnc_definition {

namespace {

constexpr siemens_detail::cycle_identity identity{998,
                                                  L"plane",
                                                  {L"Align plane", 1970, L"generic_plane_flipped_points_display_image",
                                                   L"generic_plane_display_text", measure_type::plane_3_points},
                                                  {},
                                                  L"Inspect plane"};

}  // namespace

siemens::cycles::measure_plane::measure_plane(const CycleCategory& category)
{
    siemens_detail::apply_identity(*this, identity, category);
}

// Its parameters come with the cycle's behaviour; until then the cycle offers none.
bool siemens::cycles::measure_plane::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_plane::create_instance() const
{
    return std::make_shared<measure_plane>(category);
}

}  // namespace probing::cnc_definition
