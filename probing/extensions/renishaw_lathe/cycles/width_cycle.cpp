#include "probing/extensions/renishaw_lathe/cycles/width_cycle.h"

#include "probing/extensions/renishaw_lathe/cycles/frame.h"

namespace probing::third_party::renishaw_lathe::cycles {

width_cycle::width_cycle(const CycleCategory& category, const cycle_constants& constants, bool outside)
    : lathe_cycle(category, constants), stem_(constants.identity.stem), outside_(outside)
{
}

bool width_cycle::build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int)
{
    build_width(*this, slots, stem_, outside_, !outside_, definition, extension);
    return true;
}

void width_cycle::on_tool_list_tool_selected(int index)
{
    width_tool_selected(*this, slots.rows, index != 0);
}

void width_cycle::on_validation_changed(int condition, int)
{
    width_validation_changed(*this, slots.rows, condition, outside_);
}

void width_cycle::on_parameters_updated()
{
    marposs::ridge_follows_parameters(*this, slots.ridge);
}

void width_cycle::on_parameter_input(int id, const std::wstring&)
{
    width_parameter_input(*this, slots.ridge, id);
}

void width_cycle::on_geometry_updated(bool changed_by_user)
{
    marposs::parameters_follow_ridge(*this, slots.ridge, changed_by_user);
}

bool width_cycle::on_generate_toolpath(toolpath& path)
{
    if (outside_)
        return marposs::web_toolpath(*this, path, slots.ridge);
    return marposs::pocket_toolpath(*this, path, slots.ridge);
}

bool width_cycle::on_prepare_output()
{
    return prepare_axis_output(*this, L"its width along %s");
}

bool width_cycle::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    return width_output(*this, slots, outside_, program_number(width_sides(*this).horizontal), writer, probe_on,
                        probe_off);
}

bool width_cycle::on_enabled_feature_to_feature(utility::vector_3d*)
{
    return false;
}

}  // namespace probing::third_party::renishaw_lathe::cycles
