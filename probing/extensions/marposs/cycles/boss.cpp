#include "probing/extensions/marposs/cycles/boss.h"

#include "probing/extensions/marposs/ridge_hooks.h"

namespace probing::third_party::marposs::cycles {

namespace boss_local {

constexpr bool outside = true;

}  // namespace boss_local

boss::boss(CycleCategory category, int variant)
{
    cycle_variant = variant;
    set_cycle_identity(*this, category, diameter_identity(variant, boss_local::outside));
}

std::wstring boss::display_name() const
{
    return diameter_display_name(*this);
}

bool boss::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    build_diameter_parameters(*this, roles, boss_local::outside);
    return true;
}

std::shared_ptr<probe_cycle> boss::create_instance() const
{
    return std::make_shared<boss>(category, cycle_variant);
}

void boss::on_tool_list_tool_selected(int)
{
    take_tool_list_offset(*this, roles.tool_adjust_offset_number);
}

void boss::on_validation_changed(int, int) {}

void boss::on_parameters_updated()
{
    circle_follows_parameters(*this, roles);
}

void boss::on_parameter_input(int id, const std::wstring&)
{
    circle_follows_parameter_input(*this, roles, id);
}

void boss::on_geometry_updated(bool)
{
    parameters_follow_circle(*this, roles);
}

bool boss::on_generate_toolpath(toolpath& path)
{
    return diameter_toolpath(*this, path, roles, boss_local::outside);
}

bool boss::on_prepare_output()
{
    return shift_to_output_origin(*this, roles.x_axis_1st, roles.y_axis_1st, roles.meas_height,
                                  roles.clearance_height);
}

bool boss::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    return write_diameter_output(*this, roles, writer, probe_on, probe_off, boss_local::outside);
}

bool boss::on_enabled_feature_to_feature(utility::vector_3d* position)
{
    return feature_position(roles.x_axis_1st, roles.y_axis_1st, roles.meas_height, roles.feature_to_feature_mode,
                            position);
}

}  // namespace probing::third_party::marposs::cycles
