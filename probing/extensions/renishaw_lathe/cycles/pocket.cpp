#include "probing/extensions/renishaw_lathe/cycles/pocket.h"

#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/extensions/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace pocket_local {

const cycle_identity identity{L"pocket", L"Width Inside", L"Width Inside", {measure_type::ridge_od, L"ridge_od"}, 2024, L"pocket", L"pocket"};
constexpr bool outside = false;
constexpr program_pair programs{9612, 9812};
constexpr program_pair haas_programs = {9410, 9510};

}  // namespace pocket_local

pocket::pocket(const CycleCategory& category)
{
    set_identity(*this, category, pocket_local::identity);
}

std::wstring pocket::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool pocket::build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int)
{
    build_width(*this, slots, L"pocket", pocket_local::outside, !pocket_local::outside, definition, extension);
    return true;
}

std::shared_ptr<probe_cycle> pocket::create_instance() const
{
    return make_pocket(category);
}

void pocket::on_tool_list_tool_selected(int index)
{
    width_tool_selected(*this, slots.rows, index != 0);
}

void pocket::on_validation_changed(int condition, int)
{
    width_validation_changed(*this, slots.rows, condition, pocket_local::outside);
}

void pocket::on_parameters_updated()
{
    marposs::ridge_follows_parameters(*this, slots.ridge);
}

void pocket::on_parameter_input(int id, const std::wstring&)
{
    width_parameter_input(*this, slots.ridge, id);
}

void pocket::on_geometry_updated(bool changed_by_user)
{
    marposs::parameters_follow_ridge(*this, slots.ridge, changed_by_user);
}

bool pocket::on_generate_toolpath(toolpath& path)
{
    return marposs::pocket_toolpath(*this, path, slots.ridge);
}

bool pocket::on_prepare_output()
{
    return prepare_output(*this);
}

bool pocket::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    return width_output(*this, slots, pocket_local::outside, program_number(width_sides(*this).horizontal), writer, probe_on,
                        probe_off);
}

bool pocket::on_enabled_feature_to_feature(utility::vector_3d*)
{
    return false;
}

int pocket::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, pocket_local::programs, pocket_local::haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::pocket> make_pocket(const CycleCategory& category)
{
    return std::make_shared<cycles::pocket>(category);
}

}  // namespace probing::third_party::renishaw_lathe
