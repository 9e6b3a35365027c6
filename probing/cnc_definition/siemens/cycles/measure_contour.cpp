#include "probing/cnc_definition/siemens/cycles/measure_contour.h"

#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"

namespace probing::cnc_definition {

namespace {

constexpr siemens_detail::cycle_identity identity{0,
                                                  L"contour",
                                                  {L"Contour", 1972, L"IDB_TCH_contour_display_image",
                                                   L"generic_contour_detection_display_text", measure_type::contour}};

}  // namespace

siemens::cycles::measure_contour::measure_contour(const CycleCategory& category)
{
    siemens_detail::apply_identity(*this, identity, category);
}

// Its parameters come with the cycle's behaviour; until then the cycle offers none.
bool siemens::cycles::measure_contour::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_contour::create_instance() const
{
    return std::make_shared<measure_contour>(category);
}

}  // namespace probing::cnc_definition
