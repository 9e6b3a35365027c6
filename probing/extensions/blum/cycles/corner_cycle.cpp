/*
 * Forwards the probe cycle callbacks to the shared corner functions, handing each one a fresh view
 * of this cycle's members. The callbacks hold no logic of their own, and three_d_ alone decides
 * between the two-axis and the three-axis behaviour.
 */
#include "probing/extensions/blum/cycles/corner_cycle.h"

namespace probing::third_party::blum::cycles {

corner_cycle::~corner_cycle()
{
    detail::release_corner_slots(slots());
}

detail::corner_slots corner_cycle::slots()
{
    // The list is positional and must follow the field order of corner_slots; the slots share one
    // type, so two swapped entries would still compile. The references are valid only while this
    // cycle lives.
    return {x_axis_corner,    y_axis_corner,    z_axis_corner,
            corner,           safety_distance,  clearance_height,
            work_offset,      datum_setpoint_x, datum_setpoint_y,
            three_d_ ? &datum_setpoint_z : nullptr, position_tolerance};
}

bool corner_cycle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    detail::build_corner_parameters(*this, slots());
    return true;
}

void corner_cycle::on_parameters_updated()
{
    detail::corner_follows_parameters(*this, slots());
}

void corner_cycle::on_parameter_input(int id, const std::wstring&)
{
    detail::corner_follows_input(*this, slots(), id);
}

void corner_cycle::on_geometry_updated(bool changed_by_user)
{
    detail::parameters_follow_corner(*this, slots(), changed_by_user);
}

bool corner_cycle::on_generate_toolpath(toolpath& path)
{
    return detail::corner_touches(*this, slots(), path);
}

bool corner_cycle::on_prepare_output()
{
    detail::prepare_corner(*this, slots());
    return true;
}

bool corner_cycle::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    detail::write_corner(*this, writer, slots());
    return true;
}

}  // namespace probing::third_party::blum::cycles
