/*
 * Ties the cycle hooks of the C-axis find web and pocket to the shared C-find, width and ridge
 * functions, with outside_ telling the two apart. build_parameters fills the slots before the
 * others use them. Parameters and ridge are then kept in step in both directions: edits go into
 * the ridge, and a changed ridge goes back into the parameters.
 */
#include "probing/extensions/renishaw_lathe/cycles/c_find_cycle.h"

#include "probing/extensions/renishaw_lathe/cycles/frame.h"

namespace probing::third_party::renishaw_lathe::cycles {

c_find_cycle::c_find_cycle(const CycleCategory& category, const cycle_constants& constants, bool outside)
    : lathe_cycle(category, constants), outside_(outside)
{
}

bool c_find_cycle::build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int)
{
    build_c_find(*this, slots, outside_, definition, extension);
    return true;
}

void c_find_cycle::on_parameters_updated()
{
    marposs::ridge_follows_parameters(*this, slots.ridge);
}

void c_find_cycle::on_parameter_input(int id, const std::wstring&)
{
    width_parameter_input(*this, slots.ridge, id);
}

void c_find_cycle::on_geometry_updated(bool changed_by_user)
{
    // The flag is passed on so that a ridge changed by the user can be handled apart from other
    // updates.
    marposs::parameters_follow_ridge(*this, slots.ridge, changed_by_user);
}

bool c_find_cycle::on_generate_toolpath(toolpath& path)
{
    return c_find_toolpath(*this, slots, outside_, path);
}

bool c_find_cycle::on_prepare_output()
{
    return prepare_axis_output(*this, L"its width along %s");
}

bool c_find_cycle::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    return c_find_output(*this, slots, outside_, program_number(width_sides(*this).horizontal), writer, probe_on,
                         probe_off);
}

bool c_find_cycle::on_enabled_feature_to_feature(utility::vector_3d*)
{
    return false;
}

}  // namespace probing::third_party::renishaw_lathe::cycles
