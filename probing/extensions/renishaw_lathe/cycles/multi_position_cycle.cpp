/*
 * Binds the probe_cycle hooks to shared bodies, adding just the slots and the side fixed at
 * construction. build_parameters hands the slots over first; the update hooks then pass the same
 * slots on, so parameter edits and geometry edits work on one set of rows. Toolpath and output
 * both receive outside_, which keeps the drawn touches and the posted ones on the same side.
 */
#include "probing/extensions/renishaw_lathe/cycles/multi_position_cycle.h"

#include "probing/extensions/renishaw_lathe/cycles/cx_body.h"
#include "probing/extensions/renishaw_lathe/cycles/frame.h"

namespace probing::third_party::renishaw_lathe::cycles {

multi_position_cycle::multi_position_cycle(const CycleCategory& category, const cycle_constants& constants,
                                           bool outside)
    : lathe_cycle(category, constants), outside_(outside)
{
}

bool multi_position_cycle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    build_multi_position(*this, slots, outside_);
    return true;
}

void multi_position_cycle::on_parameters_updated()
{
    circle_parameters_updated(*this, slots);
}

void multi_position_cycle::on_parameter_input(int id, const std::wstring&)
{
    circle_parameter_input(*this, slots, id);
}

void multi_position_cycle::on_geometry_updated(bool)
{
    circle_geometry_updated(*this, slots);
}

bool multi_position_cycle::on_generate_toolpath(toolpath& path)
{
    return multi_position_toolpath(*this, slots, outside_, path);
}

bool multi_position_cycle::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    // Both programs are looked up here and passed on, so the choice between the orientations is
    // left to multi_position_output.
    return multi_position_output(*this, slots, outside_, program_number(false), program_number(true), writer,
                                 probe_on, probe_off);
}

bool multi_position_cycle::on_enabled_feature_to_feature(utility::vector_3d* reference)
{
    return feature_to_feature_enabled(*this, reference);
}

}  // namespace probing::third_party::renishaw_lathe::cycles
