#include "probing/third_party/renishaw/cycles/measure_4th_axis.h"

#include "probing/third_party/renishaw/controller_codes.h"
#include "probing/third_party/renishaw/cycle_identity.h"
#include "probing/third_party/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

measure_4th_axis::measure_4th_axis(const CycleCategory& category, bool x_axis)
{
    set_cycle_identity(
        *this, category,
        x_axis ? cycle_identity{L"4th_axis_x", L"4th axis X measurement", L"", 2009, L"IDB_TCH_O9817_display_image",
                                L"Cycle 4th Axis X Measurement (O9817)", measure_type::edge_one_axis}
               : cycle_identity{L"4th_axis_y", L"4th axis Y measurement", L"", 2010, L"IDB_TCH_O9818_display_image",
                                L"Cycle 4th Axis Y Measurement (O9818)", measure_type::edge_one_axis});
}

std::wstring measure_4th_axis::display_name() const
{
    return display_name_with_program(display_name_, program_number_9818(controller_kind(*this), is_x_axis()));
}

bool measure_4th_axis::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> measure_4th_axis::create_instance() const
{
    return std::make_shared<measure_4th_axis>(category, is_x_axis());
}

bool measure_4th_axis::is_x_axis() const
{
    return number == 20003 || number == 20026;
}

}  // namespace probing::third_party::renishaw::cycles
