#include "probing/third_party/renishaw/cycles/measure_angle.h"

#include "probing/third_party/renishaw/controller_codes.h"
#include "probing/third_party/renishaw/cycle_identity.h"
#include "probing/third_party/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

measure_angle::measure_angle(const CycleCategory& category)
{
    set_cycle_identity(*this, category,
                       {L"angle", L"Angle measurement in the X/Y plane A-D", L"Angle measurement", 2011,
                        L"IDB_TCH_O9843_display_image", L"Cycle Angle Measurement in the XY Plane (O9843)",
                        measure_type::edge_one_axis});
}

std::wstring measure_angle::display_name() const
{
    return display_name_with_program(display_name_, program_number(controller_kind(*this), family_angle));
}

bool measure_angle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> measure_angle::create_instance() const
{
    return std::make_shared<measure_angle>(category);
}

}  // namespace probing::third_party::renishaw::cycles
