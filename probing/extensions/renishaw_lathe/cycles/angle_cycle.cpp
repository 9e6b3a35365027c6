/*
 * Binds the cycle hooks of an angled web or pocket to the shared angle and width functions,
 * passing each the cycle itself, its slots and, where the two shapes differ, the outside flag.
 * build_parameters has to run first, because it fills the slots that the other hooks read.
 */
#include "probing/extensions/renishaw_lathe/cycles/angle_cycle.h"

#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/post_frame.h"

namespace probing::third_party::renishaw_lathe::cycles {

angle_cycle::angle_cycle(const CycleCategory& category, const cycle_constants& constants, bool outside)
    : lathe_cycle(category, constants), stem_(constants.identity.stem), outside_(outside)
{
}

bool angle_cycle::build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int)
{
    build_angle(*this, slots, stem_, outside_, definition, extension);
    return true;
}

void angle_cycle::on_tool_list_tool_selected(int index)
{
    // The width rule learns only whether the index is zero, so indexes 1 and 5 act alike.
    width_tool_selected(*this, slots.rows, index != 0);
}

void angle_cycle::on_validation_changed(int condition, int)
{
    width_validation_changed(*this, slots.rows, condition, outside_);
}

void angle_cycle::on_parameters_updated()
{
    // The outside flag serves as with_angle: a web's angle is pushed into the ridge here, a
    // pocket's is not.
    angle_parameters_updated(*this, slots, outside_);
}

void angle_cycle::on_parameter_input(int id, const std::wstring&)
{
    angle_parameter_input(*this, slots, id);
}

void angle_cycle::on_geometry_updated(bool changed_by_user)
{
    angle_geometry_updated(*this, slots, changed_by_user);
}

bool angle_cycle::on_generate_toolpath(toolpath& path)
{
    return angle_toolpath(*this, slots, outside_, path);
}

bool angle_cycle::on_prepare_output()
{
    prepare_output(*this);
    // The angle is a direction, so it is turned by the output frame in a step of its own.
    cycle::turn_angle(output_frame(), slots.meas_angle);
    return true;
}

bool angle_cycle::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    return angle_output(*this, slots, outside_, program_number(width_sides(*this).horizontal), writer, probe_on,
                        probe_off);
}

bool angle_cycle::on_enabled_feature_to_feature(utility::vector_3d*)
{
    return false;
}

}  // namespace probing::third_party::renishaw_lathe::cycles
