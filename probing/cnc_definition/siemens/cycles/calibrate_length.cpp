#include "probing/cnc_definition/siemens/cycles/calibrate_length.h"

#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"

namespace probing::cnc_definition {

namespace {

constexpr siemens_detail::cycle_identity identity{976,
                                                  L"length_on_surface",
                                                  {L"Length on Surface", 1972, L"generic_point_display_image",
                                                   L"generic_calibration_length_display_text",
                                                   measure_type::point_one_axis}};

}  // namespace

siemens::cycles::calibrate_length::calibrate_length(const CycleCategory& category)
{
    siemens_detail::apply_identity(*this, identity, category);
}

// Its parameters come with the cycle's behaviour; until then the cycle offers none.
bool siemens::cycles::calibrate_length::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::calibrate_length::create_instance() const
{
    return std::make_shared<calibrate_length>(category);
}

}  // namespace probing::cnc_definition
