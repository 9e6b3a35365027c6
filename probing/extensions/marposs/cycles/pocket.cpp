#include "probing/extensions/marposs/cycles/pocket.h"

#include "probing/extensions/marposs/cycle_identity.h"

namespace probing::third_party::marposs::cycles {

namespace pocket_local {

std::wstring help_key(const CycleCategory& category, const wchar_t* ending)
{
    switch (category.orientation) {
    case 1: return std::wstring(L"generic_lathe_rib_vertical_") + ending;
    case 0: return std::wstring(L"pocket_horizontal_display_") + ending;
    default: return {};
    }
}

}  // namespace pocket_local

pocket::pocket(CycleCategory category)
{
    set_cycle_identity(*this, category,
                       {L"pocket", L"Width Inside", L"", 2024, pocket_local::help_key(category, L"image"), pocket_local::help_key(category, L"text"),
                        measure_type::ridge_od});
}

std::wstring pocket::display_name() const
{
    return width_display_name(*this);
}

bool pocket::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    build_width_parameters(*this, roles, false);
    return true;
}

std::shared_ptr<probe_cycle> pocket::create_instance() const
{
    return std::make_shared<pocket>(category);
}

void pocket::on_tool_list_tool_selected(int)
{
    take_tool_list_offset(*this, roles.tool_adjust_offset_number);
}

void pocket::on_validation_changed(int, int) {}

void pocket::on_parameters_updated()
{
    ridge_follows_parameters(*this, roles.ridge);
}

void pocket::on_parameter_input(int id, const std::wstring&)
{
    ridge_follows_parameter_input(*this, roles.ridge, id);
}

void pocket::on_geometry_updated(bool fresh_pick)
{
    parameters_follow_ridge(*this, roles.ridge, fresh_pick);
}

bool pocket::on_generate_toolpath(toolpath& path)
{
    return pocket_toolpath(*this, path, roles.ridge);
}

bool pocket::on_prepare_output()
{
    return shift_to_output_origin(*this, roles.ridge.x_axis_1st, roles.ridge.y_axis_1st, roles.ridge.meas_height,
                                  roles.ridge.clearance_height);
}

bool pocket::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    return write_width_output(*this, roles, writer, probe_on, probe_off, false);
}

bool pocket::on_enabled_feature_to_feature(utility::vector_3d*)
{
    return false;
}

int pocket::program_number() const
{
    return width_program_number(*this);
}

}  // namespace probing::third_party::marposs::cycles
