/*
 * Connects the hooks of probe_cycle to the shared circle functions, passing the cycle itself and
 * its slots. build_parameters() fills the slots that the later hooks read. three_points_ settles
 * each difference between the two variants: the parameter order, the touch angles, the
 * plane-alignment message and the form of the E word. Keeping the parameters and the circle in
 * step is left to the makino_detail helpers.
 */
#include "probing/extensions/dmg_mori/iso_cycles/circle_cycle.h"

#include "probing/cnc_definition/makino/circle_family.h"
#include "probing/extensions/dmg_mori/iso_cycles/cycle_support.h"

namespace probing::third_party::dmg_mori::iso_cycles {

using namespace detail;

bool circle_cycle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    build_circle_parameters(*this, slots, three_points_);
    return true;
}

void circle_cycle::on_tool_list_tool_selected(int)
{
    set(slots.tool_offset, tool_list_tool.diameter_offset_number);
}

void circle_cycle::on_validation_changed(int condition, int)
{
    follow_validation(*this, condition, slots.upper_tolerance, slots.lower_tolerance, slots.tool_offset);
}

void circle_cycle::on_parameters_updated()
{
    makino_detail::parameters_to_circle(*this, circle_bodies());
}

void circle_cycle::on_parameter_input(int parameter_id, const std::wstring&)
{
    circle_parameter_input(*this, slots, parameter_id);
}

bool circle_cycle::on_parameter_enabled(int parameter_id, const std::wstring&, bool enabled)
{
    follow_tool_offset_switch(parameter_id, enabled, slots.feedback);
    return true;
}

void circle_cycle::on_geometry_updated(bool)
{
    makino_detail::circle_to_parameters(*this, circle_bodies());
}

bool circle_cycle::on_generate_toolpath(toolpath& path)
{
    // Three touches lie 120 degrees apart; four touches form two opposite pairs, one along each
    // axis.
    if (three_points_)
        return circle_toolpath(*this, slots, path, {90.0, 210.0, 330.0});
    return circle_toolpath(*this, slots, path, {0.0, 180.0, 90.0, -90.0});
}

bool circle_cycle::on_prepare_output()
{
    prepare_circle(*this, slots, !three_points_);
    return true;
}

bool circle_cycle::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    write_circle_output(*this, writer, slots, probe_on, probe_off, three_points_);
    return true;
}

makino_detail::circle_slots circle_cycle::circle_bodies() const
{
    // Filled anew on each call, so it follows the slots even after build_parameters() has replaced
    // them. Only the handles are copied, so both structures refer to the same parameters.
    makino_detail::circle_slots shared;
    shared.x = slots.x;
    shared.y = slots.y;
    shared.diameter = slots.diameter;
    shared.measuring_height = slots.measuring_height;
    shared.clearance_height = slots.clearance_height;
    return shared;
}

}  // namespace probing::third_party::dmg_mori::iso_cycles
