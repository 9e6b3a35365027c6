#include "probing/extensions/renishaw_lathe/cycles/c_find_pocket.h"

#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/extensions/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace c_find_pocket_local {

const cycle_identity identity{L"c_find_pocket", L"C Find Width Inside", L"C Find Width Inside", {measure_type::ridge_od, L"ridge_od"}, 2024, L"pocket", L"pocket"};
constexpr bool outside = false;
constexpr program_pair programs{9650, 9850};
constexpr program_pair haas_programs = {9410, 9510};

}  // namespace c_find_pocket_local

c_find_pocket::c_find_pocket(const CycleCategory& category)
{
    set_identity(*this, category, c_find_pocket_local::identity);
}

std::wstring c_find_pocket::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool c_find_pocket::build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int)
{
    build_c_find(*this, slots, c_find_pocket_local::outside, definition, extension);
    return true;
}

std::shared_ptr<probe_cycle> c_find_pocket::create_instance() const
{
    return make_c_find_pocket(category);
}

void c_find_pocket::on_parameters_updated()
{
    marposs::ridge_follows_parameters(*this, slots.ridge);
}

void c_find_pocket::on_parameter_input(int id, const std::wstring&)
{
    width_parameter_input(*this, slots.ridge, id);
}

void c_find_pocket::on_geometry_updated(bool changed_by_user)
{
    marposs::parameters_follow_ridge(*this, slots.ridge, changed_by_user);
}

bool c_find_pocket::on_generate_toolpath(toolpath& path)
{
    return c_find_toolpath(*this, slots, c_find_pocket_local::outside, path);
}

bool c_find_pocket::on_prepare_output()
{
    return prepare_output(*this);
}

bool c_find_pocket::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    return c_find_output(*this, slots, c_find_pocket_local::outside, program_number(width_sides(*this).horizontal), writer, probe_on,
                         probe_off);
}

bool c_find_pocket::on_enabled_feature_to_feature(utility::vector_3d*)
{
    return false;
}

int c_find_pocket::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, c_find_pocket_local::programs, c_find_pocket_local::haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::c_find_pocket> make_c_find_pocket(const CycleCategory& category)
{
    return std::make_shared<cycles::c_find_pocket>(category);
}

}  // namespace probing::third_party::renishaw_lathe
