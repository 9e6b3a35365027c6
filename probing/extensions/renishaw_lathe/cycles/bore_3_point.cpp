#include "probing/extensions/renishaw_lathe/cycles/bore_3_point.h"

#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/extensions/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace bore_3_point_local {

const cycle_identity identity{L"bore_3_point", L"Diameter Inside 3-points", L"Diameter Inside 3-points", {measure_type::circle_id, L"circle_id"}, 2002, L"bore_3_point", L"bore_3_points"};
constexpr program_pair programs{9623, 9823};
constexpr circle_kind kind{false, true};
constexpr program_pair haas_programs = no_program;

}  // namespace bore_3_point_local

bore_3_point::bore_3_point(const CycleCategory& category)
{
    set_identity(*this, category, bore_3_point_local::identity);
}

std::wstring bore_3_point::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool bore_3_point::build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int)
{
    build_circle_cycle(*this, slots, bore_3_point_local::kind, definition, extension);
    return true;
}

std::shared_ptr<probe_cycle> bore_3_point::create_instance() const
{
    return make_bore_3_point(category);
}

void bore_3_point::on_tool_list_tool_selected(int index)
{
    if (index)
        circle_tool_selected(*this, slots);
}

void bore_3_point::on_validation_changed(int condition, int)
{
    circle_validation_changed(*this, slots, condition, bore_3_point_local::kind.outside);
}

void bore_3_point::on_parameters_updated()
{
    circle_parameters_updated(*this, slots);
}

void bore_3_point::on_parameter_input(int id, const std::wstring&)
{
    circle_parameter_input(*this, slots, id);
}

void bore_3_point::on_geometry_updated(bool)
{
    circle_geometry_updated(*this, slots);
}

bool bore_3_point::on_generate_toolpath(toolpath& path)
{
    return circle_toolpath(*this, slots, bore_3_point_local::kind, path);
}

bool bore_3_point::on_prepare_output()
{
    return prepare_output(*this);
}

bool bore_3_point::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    return circle_output(*this, slots, bore_3_point_local::kind, program_number(false), program_number(true), writer, probe_on,
                             probe_off);
}

bool bore_3_point::on_enabled_feature_to_feature(utility::vector_3d* reference)
{
    return feature_to_feature_enabled(*this, reference);
}

int bore_3_point::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, bore_3_point_local::programs, bore_3_point_local::haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::bore_3_point> make_bore_3_point(const CycleCategory& category)
{
    return std::make_shared<cycles::bore_3_point>(category);
}

}  // namespace probing::third_party::renishaw_lathe
