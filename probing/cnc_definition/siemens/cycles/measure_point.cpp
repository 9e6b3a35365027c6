#include "probing/cnc_definition/siemens/cycles/measure_point.h"

#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"

namespace probing::cnc_definition {

namespace {

constexpr siemens_detail::cycle_identity identity{978,
                                                  L"point",
                                                  {L"Point One Axis", 1972, L"generic_point_display_image",
                                                   L"generic_point_display_text", measure_type::point_one_axis}};

}  // namespace

siemens::cycles::measure_point::measure_point(const CycleCategory& category)
{
    siemens_detail::apply_identity(*this, identity, category);
}

// Its parameters come with the cycle's behaviour; until then the cycle offers none.
bool siemens::cycles::measure_point::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_point::create_instance() const
{
    return std::make_shared<measure_point>(category);
}

}  // namespace probing::cnc_definition
