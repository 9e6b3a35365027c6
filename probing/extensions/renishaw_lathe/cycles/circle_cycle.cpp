/*
 * Forwards the hooks of a cycle to the shared circle and frame functions, adding its own slots and
 * kind. build_parameters fills the slots that the other hooks work on. Drawing uses the parameters
 * as entered, while on_prepare_output checks and turns the angles for the output.
 */
#include "probing/extensions/renishaw_lathe/cycles/circle_cycle.h"

#include "probing/plane_adaptation.h"
#include "probing/post_frame.h"
#include "probing/extensions/renishaw_lathe/cycles/frame.h"

namespace probing::third_party::renishaw_lathe::cycles {

circle_cycle::circle_cycle(const CycleCategory& category, const cycle_constants& constants, circle_kind kind)
    : lathe_cycle(category, constants), kind_(kind)
{
}

bool circle_cycle::build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int)
{
    build_circle_cycle(*this, slots, kind_, definition, extension);
    return true;
}

void circle_cycle::on_tool_list_tool_selected(int index)
{
    // Index 0 leaves the offset number untouched.
    if (index)
        circle_tool_selected(*this, slots);
}

void circle_cycle::on_validation_changed(int condition, int)
{
    circle_validation_changed(*this, slots, condition, kind_.outside);
}

void circle_cycle::on_parameters_updated()
{
    circle_parameters_updated(*this, slots);
}

void circle_cycle::on_parameter_input(int id, const std::wstring&)
{
    circle_parameter_input(*this, slots, id);
}

void circle_cycle::on_geometry_updated(bool)
{
    circle_geometry_updated(*this, slots);
}

bool circle_cycle::on_generate_toolpath(toolpath& path)
{
    // Here the angles are only noted and the path is still drawn; on_prepare_output can refuse
    // them.
    if (kind_.three_point)
        cycle::note_touches_meeting(slots.meas_angle_a, slots.meas_angle_b, slots.meas_angle_c);
    return circle_toolpath(*this, slots, kind_, path);
}

bool circle_cycle::on_prepare_output()
{
    // Tested before prepare_output, so a refused cycle returns with its angles unturned.
    if (kind_.three_point &&
        !cycle::touches_three_points(*this, slots.meas_angle_a, slots.meas_angle_b, slots.meas_angle_c))
        return false;
    prepare_output(*this);
    // A four-point cycle never fills these slots, so turn_angle must accept an unset one.
    for (const auto& angle : {slots.meas_angle_a, slots.meas_angle_b, slots.meas_angle_c})
        cycle::turn_angle(output_frame(), angle);
    return true;
}

bool circle_cycle::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    // The argument of program_number is true for the horizontal program; circle_output receives
    // both numbers.
    return circle_output(*this, slots, kind_, program_number(false), program_number(true), writer, probe_on,
                         probe_off);
}

bool circle_cycle::on_enabled_feature_to_feature(utility::vector_3d* reference)
{
    return feature_to_feature_enabled(*this, reference);
}

}  // namespace probing::third_party::renishaw_lathe::cycles
