#include "probing/extensions/renishaw_lathe/cycles/pocket_angle.h"

#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/extensions/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace pocket_angle_local {

const cycle_identity identity{L"pocket_angle", L"Angled Width Inside", L"Angled Pocket", {measure_type::ridge_id_at_angle, L"ridge_id_at_angle"}, 2032, L"pocket_angle", L"pocket_angle"};
constexpr bool outside = false;
constexpr program_pair programs{9622, 9822};
constexpr program_pair haas_programs = no_program;

}  // namespace pocket_angle_local

pocket_angle::pocket_angle(const CycleCategory& category)
{
    set_identity(*this, category, pocket_angle_local::identity);
}

std::wstring pocket_angle::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool pocket_angle::build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int)
{
    build_angle(*this, slots, L"pocket_angle", pocket_angle_local::outside, definition, extension);
    return true;
}

std::shared_ptr<probe_cycle> pocket_angle::create_instance() const
{
    return make_pocket_angle(category);
}

void pocket_angle::on_tool_list_tool_selected(int index)
{
    width_tool_selected(*this, slots.rows, index != 0);
}

void pocket_angle::on_validation_changed(int condition, int)
{
    width_validation_changed(*this, slots.rows, condition, pocket_angle_local::outside);
}

void pocket_angle::on_parameters_updated()
{
    angle_parameters_updated(*this, slots, pocket_angle_local::outside);
}

void pocket_angle::on_parameter_input(int id, const std::wstring&)
{
    angle_parameter_input(*this, slots, id);
}

void pocket_angle::on_geometry_updated(bool changed_by_user)
{
    angle_geometry_updated(*this, slots, changed_by_user);
}

bool pocket_angle::on_generate_toolpath(toolpath& path)
{
    return angle_toolpath(*this, slots, pocket_angle_local::outside, path);
}

bool pocket_angle::on_prepare_output()
{
    return prepare_output(*this);
}

bool pocket_angle::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    return angle_output(*this, slots, pocket_angle_local::outside, program_number(width_sides(*this).horizontal), writer, probe_on,
                        probe_off);
}

bool pocket_angle::on_enabled_feature_to_feature(utility::vector_3d*)
{
    return false;
}

int pocket_angle::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, pocket_angle_local::programs, pocket_angle_local::haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::pocket_angle> make_pocket_angle(const CycleCategory& category)
{
    return std::make_shared<cycles::pocket_angle>(category);
}

}  // namespace probing::third_party::renishaw_lathe
