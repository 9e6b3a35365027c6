#include "probing/extensions/renishaw_lathe/cycles/web.h"

#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/extensions/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace web_local {

const cycle_identity identity{L"web", L"Width Outside", L"Width Outside", {measure_type::ridge_od, L"ridge_od"}, 2025, L"web", L"web"};
constexpr bool outside = true;
constexpr program_pair programs{9612, 9812};
constexpr program_pair haas_programs = {9410, 9510};

}  // namespace web_local

web::web(const CycleCategory& category)
{
    set_identity(*this, category, web_local::identity);
}

std::wstring web::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool web::build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int)
{
    build_width(*this, slots, L"web", web_local::outside, !web_local::outside, definition, extension);
    return true;
}

std::shared_ptr<probe_cycle> web::create_instance() const
{
    return make_web(category);
}

void web::on_tool_list_tool_selected(int index)
{
    width_tool_selected(*this, slots.rows, index != 0);
}

void web::on_validation_changed(int condition, int)
{
    width_validation_changed(*this, slots.rows, condition, web_local::outside);
}

void web::on_parameters_updated()
{
    marposs::ridge_follows_parameters(*this, slots.ridge);
}

void web::on_parameter_input(int id, const std::wstring&)
{
    width_parameter_input(*this, slots.ridge, id);
}

void web::on_geometry_updated(bool changed_by_user)
{
    marposs::parameters_follow_ridge(*this, slots.ridge, changed_by_user);
}

bool web::on_generate_toolpath(toolpath& path)
{
    return marposs::web_toolpath(*this, path, slots.ridge);
}

bool web::on_prepare_output()
{
    return prepare_output(*this);
}

bool web::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    return width_output(*this, slots, web_local::outside, program_number(width_sides(*this).horizontal), writer, probe_on,
                        probe_off);
}

bool web::on_enabled_feature_to_feature(utility::vector_3d*)
{
    return false;
}

int web::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, web_local::programs, web_local::haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::web> make_web(const CycleCategory& category)
{
    return std::make_shared<cycles::web>(category);
}

}  // namespace probing::third_party::renishaw_lathe
