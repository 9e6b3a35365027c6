#include "probing/extensions/renishaw_lathe/cycles/boss_3_point.h"

#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/extensions/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace boss_3_point_local {

const cycle_identity identity{L"boss_3_point", L"Diameter Outside 3-points", L"Diameter Outside 3-points", {measure_type::circle_od, L"circle_od"}, 2004, L"boss_3_point", L"boss_3_points"};
constexpr program_pair programs{9623, 9823};
constexpr circle_kind kind{true, true};
constexpr program_pair haas_programs = no_program;

}  // namespace boss_3_point_local

boss_3_point::boss_3_point(const CycleCategory& category)
{
    set_identity(*this, category, boss_3_point_local::identity);
}

std::wstring boss_3_point::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool boss_3_point::build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int)
{
    build_circle_cycle(*this, slots, boss_3_point_local::kind, definition, extension);
    return true;
}

std::shared_ptr<probe_cycle> boss_3_point::create_instance() const
{
    return make_boss_3_point(category);
}

void boss_3_point::on_tool_list_tool_selected(int index)
{
    if (index)
        circle_tool_selected(*this, slots);
}

void boss_3_point::on_validation_changed(int condition, int)
{
    circle_validation_changed(*this, slots, condition, boss_3_point_local::kind.outside);
}

void boss_3_point::on_parameters_updated()
{
    circle_parameters_updated(*this, slots);
}

void boss_3_point::on_parameter_input(int id, const std::wstring&)
{
    circle_parameter_input(*this, slots, id);
}

void boss_3_point::on_geometry_updated(bool)
{
    circle_geometry_updated(*this, slots);
}

bool boss_3_point::on_generate_toolpath(toolpath& path)
{
    return circle_toolpath(*this, slots, boss_3_point_local::kind, path);
}

bool boss_3_point::on_prepare_output()
{
    return prepare_output(*this);
}

bool boss_3_point::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    return circle_output(*this, slots, boss_3_point_local::kind, program_number(false), program_number(true), writer, probe_on,
                             probe_off);
}

bool boss_3_point::on_enabled_feature_to_feature(utility::vector_3d* reference)
{
    return feature_to_feature_enabled(*this, reference);
}

int boss_3_point::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, boss_3_point_local::programs, boss_3_point_local::haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::boss_3_point> make_boss_3_point(const CycleCategory& category)
{
    return std::make_shared<cycles::boss_3_point>(category);
}

}  // namespace probing::third_party::renishaw_lathe
