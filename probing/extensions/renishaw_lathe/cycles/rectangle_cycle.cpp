/*
 * Connects the hooks of a rectangle cycle to the shared rectangle and width functions. The side is
 * fixed at construction and goes into the parameter list, the validation, the toolpath and the NC
 * text, so these agree on boss or pocket. Before output, on_prepare_output brings the cycle into
 * the output frame, and the NC text is then written from the changed values.
 */
#include "probing/extensions/renishaw_lathe/cycles/rectangle_cycle.h"

#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/plane_adaptation.h"
#include "probing/post_frame.h"

namespace probing::third_party::renishaw_lathe::cycles {

rectangle_cycle::rectangle_cycle(const CycleCategory& category, const cycle_constants& constants, bool outside)
    : lathe_cycle(category, constants), outside_(outside)
{
}

bool rectangle_cycle::build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int)
{
    build_rectangle(*this, slots, outside_, definition, extension);
    return true;
}

void rectangle_cycle::on_tool_list_tool_selected(int index)
{
    // Index 0 is passed on as no selection, which leaves the offset number alone.
    width_tool_selected(*this, slots.rows, index != 0);
}

void rectangle_cycle::on_validation_changed(int condition, int)
{
    width_validation_changed(*this, slots.rows, condition, outside_);
}

void rectangle_cycle::on_parameters_updated()
{
    rectangle_parameters_updated(*this, slots);
}

void rectangle_cycle::on_parameter_input(int id, const std::wstring&)
{
    rectangle_parameter_input(*this, slots, id);
}

void rectangle_cycle::on_geometry_updated(bool)
{
    rectangle_geometry_updated(*this, slots);
}

bool rectangle_cycle::on_generate_toolpath(toolpath& path)
{
    return rectangle_toolpath(*this, slots, outside_, path);
}

bool rectangle_cycle::on_prepare_output()
{
    const post_frame frame = output_frame();
    // The two width calls measure along machine axes, so a frame that turns the sides away from
    // them cannot be output and is refused before anything is changed.
    if (!frame.keeps_axes())
        return cycle::refuse_frame(*this, frame, L"its sides off the machine's axes");
    move_into_frame(*this, frame, false);
    // Width belongs to X and height to Y, so the sizes have to follow the frame as well as the
    // position does.
    cycle::turn_sizes(frame, slots.width, slots.height);
    return true;
}

bool rectangle_cycle::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    // The program number depends on whether the sides are horizontal, the same answer that
    // rectangle_output works with.
    return rectangle_output(*this, slots, outside_, program_number(width_sides(*this).horizontal), writer, probe_on,
                            probe_off);
}

bool rectangle_cycle::on_enabled_feature_to_feature(utility::vector_3d*)
{
    // The reference is left unwritten.
    return false;
}

}  // namespace probing::third_party::renishaw_lathe::cycles
