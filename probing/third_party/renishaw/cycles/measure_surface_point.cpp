/*
 * Sets up a one-axis point cycle with the strategy surface_point. Its title text, number 1972 and
 * image name are the same as those of measure_point without an angle, so the key and the strategy
 * are what separate the two.
 */
#include "probing/third_party/renishaw/cycles/measure_surface_point.h"

#include "probing/third_party/renishaw/controller_codes.h"
#include "probing/third_party/renishaw/cycle_identity.h"
#include "probing/third_party/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

measure_surface_point::measure_surface_point(const CycleCategory& category)
{
    set_cycle_identity(*this, category,
                       {L"surface_point", L"Point One Axis", L"", 1972, L"IDB_TCH_O9811_1_point_display_image",
                        L"Cycle Point One Axis (O9811)", measure_type::surface_point});
}

std::wstring measure_surface_point::display_name() const
{
    // Takes the 9811 number directly, where measure_point goes through detection_or.
    return display_name_with_program(display_name_, program_number_9811(controller_kind(*this)));
}

bool measure_surface_point::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> measure_surface_point::create_instance() const
{
    return std::make_shared<measure_surface_point>(category);
}

}  // namespace probing::third_party::renishaw::cycles
