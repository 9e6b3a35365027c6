#include "probing/extensions/renishaw_lathe/cycles/bore.h"

#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/extensions/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace bore_local {

const cycle_identity identity{L"bore", L"Diameter Inside 4-points", L"Diameter Inside 4-points", {measure_type::circle_id, L"circle_id"}, 2003, L"bore", L"bore"};
constexpr program_pair programs{9614, 9814};
constexpr circle_kind kind{false, false};
constexpr program_pair haas_programs = {9412, 9512};

}  // namespace bore_local

bore::bore(const CycleCategory& category)
{
    set_identity(*this, category, bore_local::identity);
}

std::wstring bore::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool bore::build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int)
{
    build_circle_cycle(*this, slots, bore_local::kind, definition, extension);
    return true;
}

std::shared_ptr<probe_cycle> bore::create_instance() const
{
    return make_bore(category);
}

void bore::on_tool_list_tool_selected(int index)
{
    if (index)
        circle_tool_selected(*this, slots);
}

void bore::on_validation_changed(int condition, int)
{
    circle_validation_changed(*this, slots, condition, bore_local::kind.outside);
}

void bore::on_parameters_updated()
{
    circle_parameters_updated(*this, slots);
}

void bore::on_parameter_input(int id, const std::wstring&)
{
    circle_parameter_input(*this, slots, id);
}

void bore::on_geometry_updated(bool)
{
    circle_geometry_updated(*this, slots);
}

bool bore::on_generate_toolpath(toolpath& path)
{
    return circle_toolpath(*this, slots, bore_local::kind, path);
}

bool bore::on_prepare_output()
{
    return prepare_output(*this);
}

bool bore::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    return circle_output(*this, slots, bore_local::kind, program_number(false), program_number(true), writer, probe_on,
                             probe_off);
}

bool bore::on_enabled_feature_to_feature(utility::vector_3d* reference)
{
    return feature_to_feature_enabled(*this, reference);
}

int bore::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, bore_local::programs, bore_local::haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::bore> make_bore(const CycleCategory& category)
{
    return std::make_shared<cycles::bore>(category);
}

}  // namespace probing::third_party::renishaw_lathe
