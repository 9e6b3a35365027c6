/*
 * Connects the hooks of the diameter cycle to the shared circle functions, handing each a fresh
 * bundle of references to its own members, so that what those functions assign lands in the cycle.
 * The flag three_points_ selects the variant. The checks on how the three angles lie to each other
 * are made here, ahead of the shared steps.
 */
#include "probing/extensions/blum/cycles/circle_cycle.h"

#include "probing/plane_adaptation.h"

namespace probing::third_party::blum::cycles {

using namespace detail;

circle_cycle::~circle_cycle()
{
    // The destructor body runs before the members are destroyed, so the release order is set here
    // and not by their declaration.
    release_circle_slots(slots());
}

// Null angle pointers are what makes three_points() false. The initialiser is positional and
// nearly all entries share one type, so a swapped pair would still compile.
circle_slots circle_cycle::slots()
{
    return {x_axis,
            y_axis,
            diameter,
            {three_points_ ? &angle_1st : nullptr, three_points_ ? &angle_2nd : nullptr,
             three_points_ ? &angle_3rd : nullptr},
            meas_height,
            safety_distance,
            clearance_height,
            work_offset,
            datum_setpoint_x,
            datum_setpoint_y,
            diameter_tolerance,
            measurement_tolerance,
            tool_adjust_offset_number,
            validation_upper_tolerance,
            validation_lower_tolerance};
}

bool circle_cycle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    build_circle_parameters(*this, slots());
    return true;
}

void circle_cycle::on_tool_list_tool_selected(int)
{
    take_tool_list_tool(*this, slots().tolerance());
}

void circle_cycle::on_validation_changed(int condition, int)
{
    follow_validation(*this, slots().tolerance(), condition);
}

void circle_cycle::on_parameters_updated()
{
    circle_follows_parameters(*this, slots());
}

void circle_cycle::on_parameter_input(int id, const std::wstring&)
{
    circle_follows_input(*this, slots(), id);
}

void circle_cycle::on_geometry_updated(bool changed_by_user)
{
    // The user's change counts as the new pick that retakes the angles.
    parameters_follow_circle(*this, slots(), changed_by_user);
}

bool circle_cycle::on_generate_toolpath(toolpath& path)
{
    const circle_slots touched = slots();
    // Touches that meet are noted here and the path is still attempted; posting refuses them.
    if (touched.three_points())
        cycle::note_touches_meeting(*touched.angles[0], *touched.angles[1], *touched.angles[2]);
    return circle_touches(*this, touched, path);
}

bool circle_cycle::on_prepare_output()
{
    const circle_slots touched = slots();
    // Refusing before prepare_circle leaves the parameter values unmoved.
    if (touched.three_points() &&
        !cycle::touches_three_points(*this, *touched.angles[0], *touched.angles[1], *touched.angles[2]))
        return false;
    prepare_circle(*this, touched);
    return true;
}

bool circle_cycle::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    write_circle(*this, writer, slots());
    return true;
}

}  // namespace probing::third_party::blum::cycles
