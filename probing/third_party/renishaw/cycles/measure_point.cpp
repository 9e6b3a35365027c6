/*
 * Handles a one-axis point and a point at an angle, titled with program 9811 or 9821. Both
 * identities use the strategy point_one_axis, so the form cannot be read back from it as in the
 * corner and diameter cycles; the at_angle member keeps it for the title and for copies.
 */
#include "probing/third_party/renishaw/cycles/measure_point.h"

#include "probing/third_party/renishaw/cycle_identity.h"
#include "probing/third_party/renishaw/cycles/identity_rules.h"
#include "probing/third_party/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

// The body reads the parameter, not the member of the same name. Changing the public member later
// alters the title's program and the copies, but not the identity set here.
measure_point::measure_point(const CycleCategory& category, bool at_angle) : at_angle(at_angle)
{
    set_cycle_identity(
        *this, category,
        at_angle ? cycle_identity{L"point_at_angle", L"Point At Angle", L"", 2031, L"IDB_TCH_O9821_display_image",
                                  L"Cycle Point At Angle (O9821)", measure_type::point_one_axis}
                 : cycle_identity{L"point", L"Point One Axis", L"", 1972, L"IDB_TCH_O9811_1_point_display_image",
                                  L"Cycle Point One Axis (O9811)", measure_type::point_one_axis});
}

std::wstring measure_point::display_name() const
{
    return display_name_with_program(display_name_,
                                     detection_or(*this, at_angle ? program_number_9821 : program_number_9811));
}

bool measure_point::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> measure_point::create_instance() const
{
    return std::make_shared<measure_point>(category, at_angle);
}

}  // namespace probing::third_party::renishaw::cycles
