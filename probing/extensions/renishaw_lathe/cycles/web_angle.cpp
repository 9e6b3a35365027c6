#include "probing/extensions/renishaw_lathe/cycles/web_angle.h"

#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/extensions/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace web_angle_local {

const cycle_identity identity{L"web_angle", L"Angled Width Outside", L"Angled Web", {measure_type::ridge_od_at_angle, L"ridge_od_at_angle"}, 2034, L"web_angle", L"web_angle"};
constexpr bool outside = true;
constexpr program_pair programs{9622, 9822};
constexpr program_pair haas_programs = no_program;

}  // namespace web_angle_local

web_angle::web_angle(const CycleCategory& category)
{
    set_identity(*this, category, web_angle_local::identity);
}

std::wstring web_angle::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool web_angle::build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int)
{
    build_angle(*this, slots, L"web_angle", web_angle_local::outside, definition, extension);
    return true;
}

std::shared_ptr<probe_cycle> web_angle::create_instance() const
{
    return make_web_angle(category);
}

void web_angle::on_tool_list_tool_selected(int index)
{
    width_tool_selected(*this, slots.rows, index != 0);
}

void web_angle::on_validation_changed(int condition, int)
{
    width_validation_changed(*this, slots.rows, condition, web_angle_local::outside);
}

void web_angle::on_parameters_updated()
{
    angle_parameters_updated(*this, slots, web_angle_local::outside);
}

void web_angle::on_parameter_input(int id, const std::wstring&)
{
    angle_parameter_input(*this, slots, id);
}

void web_angle::on_geometry_updated(bool changed_by_user)
{
    angle_geometry_updated(*this, slots, changed_by_user);
}

bool web_angle::on_generate_toolpath(toolpath& path)
{
    return angle_toolpath(*this, slots, web_angle_local::outside, path);
}

bool web_angle::on_prepare_output()
{
    return prepare_output(*this);
}

bool web_angle::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    return angle_output(*this, slots, web_angle_local::outside, program_number(width_sides(*this).horizontal), writer, probe_on,
                        probe_off);
}

bool web_angle::on_enabled_feature_to_feature(utility::vector_3d*)
{
    return false;
}

int web_angle::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, web_angle_local::programs, web_angle_local::haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::web_angle> make_web_angle(const CycleCategory& category)
{
    return std::make_shared<cycles::web_angle>(category);
}

}  // namespace probing::third_party::renishaw_lathe
