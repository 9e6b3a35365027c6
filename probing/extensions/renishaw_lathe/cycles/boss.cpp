#include "probing/extensions/renishaw_lathe/cycles/boss.h"

#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/extensions/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace boss_local {

const cycle_identity identity{L"boss", L"Diameter Outside 4-points", L"Diameter Outside 4-points", {measure_type::circle_od, L"circle_od"}, 2005, L"boss", L"boss"};
constexpr program_pair programs{9614, 9814};
constexpr circle_kind kind{true, false};
constexpr program_pair haas_programs = {9419, 9519};

}  // namespace boss_local

boss::boss(const CycleCategory& category)
{
    set_identity(*this, category, boss_local::identity);
}

std::wstring boss::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool boss::build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int)
{
    build_circle_cycle(*this, slots, boss_local::kind, definition, extension);
    return true;
}

std::shared_ptr<probe_cycle> boss::create_instance() const
{
    return make_boss(category);
}

void boss::on_tool_list_tool_selected(int index)
{
    if (index)
        circle_tool_selected(*this, slots);
}

void boss::on_validation_changed(int condition, int)
{
    circle_validation_changed(*this, slots, condition, boss_local::kind.outside);
}

void boss::on_parameters_updated()
{
    circle_parameters_updated(*this, slots);
}

void boss::on_parameter_input(int id, const std::wstring&)
{
    circle_parameter_input(*this, slots, id);
}

void boss::on_geometry_updated(bool)
{
    circle_geometry_updated(*this, slots);
}

bool boss::on_generate_toolpath(toolpath& path)
{
    return circle_toolpath(*this, slots, boss_local::kind, path);
}

bool boss::on_prepare_output()
{
    return prepare_output(*this);
}

bool boss::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    return circle_output(*this, slots, boss_local::kind, program_number(false), program_number(true), writer, probe_on,
                             probe_off);
}

bool boss::on_enabled_feature_to_feature(utility::vector_3d* reference)
{
    return feature_to_feature_enabled(*this, reference);
}

int boss::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, boss_local::programs, boss_local::haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::boss> make_boss(const CycleCategory& category)
{
    return std::make_shared<cycles::boss>(category);
}

}  // namespace probing::third_party::renishaw_lathe
