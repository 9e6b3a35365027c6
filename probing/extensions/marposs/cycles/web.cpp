#include "probing/extensions/marposs/cycles/web.h"

#include "probing/extensions/marposs/cycle_identity.h"

namespace probing::third_party::marposs::cycles {

namespace web_local {

std::wstring help_key(const CycleCategory& category, const wchar_t* ending)
{
    switch (category.orientation) {
    case 1: return std::wstring(L"generic_lathe_groove_vertical_") + ending;
    case 0: return std::wstring(L"web_horizontal_display_") + ending;
    default: return {};
    }
}

}  // namespace web_local

web::web(CycleCategory category)
{
    set_cycle_identity(*this, category,
                       {L"web", L"Width Outside", L"", 2025, web_local::help_key(category, L"image"), web_local::help_key(category, L"text"),
                        measure_type::ridge_od});
}

std::wstring web::display_name() const
{
    return width_display_name(*this);
}

bool web::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    build_width_parameters(*this, roles, true);
    return true;
}

std::shared_ptr<probe_cycle> web::create_instance() const
{
    return std::make_shared<web>(category);
}

void web::on_tool_list_tool_selected(int)
{
    take_tool_list_offset(*this, roles.tool_adjust_offset_number);
}

void web::on_validation_changed(int, int) {}

void web::on_parameters_updated()
{
    ridge_follows_parameters(*this, roles.ridge);
}

void web::on_parameter_input(int id, const std::wstring&)
{
    ridge_follows_parameter_input(*this, roles.ridge, id);
}

void web::on_geometry_updated(bool fresh_pick)
{
    parameters_follow_ridge(*this, roles.ridge, fresh_pick);
}

bool web::on_generate_toolpath(toolpath& path)
{
    return web_toolpath(*this, path, roles.ridge);
}

bool web::on_prepare_output()
{
    return shift_and_turn_to_output_plane(*this, roles.ridge);
}

bool web::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    return write_width_output(*this, roles, writer, probe_on, probe_off, true);
}

bool web::on_enabled_feature_to_feature(utility::vector_3d*)
{
    return false;
}

int web::program_number() const
{
    return width_program_number(*this);
}

}  // namespace probing::third_party::marposs::cycles
