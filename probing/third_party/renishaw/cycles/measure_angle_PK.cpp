#include "probing/third_party/renishaw/cycles/measure_angle_PK.h"

#include "probing/third_party/renishaw/controller_codes.h"
#include "probing/third_party/renishaw/cycle_identity.h"

namespace probing::third_party::renishaw::cycles {

measure_angle_PK::measure_angle_PK(const CycleCategory& category)
{
    set_cycle_identity(*this, category,
                       {L"angle_PK", L"Angle measurement in the X/Y plane K", L"Angle measurement", 2011,
                        L"IDB_TCH_O9843_display_image", L"Cycle Angle Measurement in the XY Plane (O9818)",
                        measure_type::edge_one_axis});
}

std::wstring measure_angle_PK::display_name() const
{
    // No brother program of its own, none on haas.
    const int kind = controller_kind(*this);
    const int program = kind == 9 ? 9518 : (kind >= 0 && kind <= 8 && kind != 5 ? 9818 : -1);
    return display_name_with_program(display_name_, program);
}

bool measure_angle_PK::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> measure_angle_PK::create_instance() const
{
    return std::make_shared<measure_angle_PK>(category);
}

}  // namespace probing::third_party::renishaw::cycles
