#include "probing/extensions/renishaw_lathe/cycles/rectangle_outside.h"

#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/extensions/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace rectangle_outside_local {

const cycle_identity identity{L"rectangle_outside", L"Rectangle Outside", L"Rectangle Outside", {measure_type::rectangle_od, L"rectangle_od"}, 2014, L"rectangle_outside", L"rectangle_outside"};
constexpr bool outside = true;
constexpr program_pair programs{9612, 9812};
constexpr program_pair haas_programs = {9410, 9510};

}  // namespace rectangle_outside_local

RectangleOutside::RectangleOutside(const CycleCategory& category)
{
    set_identity(*this, category, rectangle_outside_local::identity);
}

std::wstring RectangleOutside::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool RectangleOutside::build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int)
{
    build_rectangle(*this, slots, rectangle_outside_local::outside, definition, extension);
    return true;
}

std::shared_ptr<probe_cycle> RectangleOutside::create_instance() const
{
    return make_RectangleOutside(category);
}

void RectangleOutside::on_tool_list_tool_selected(int index)
{
    width_tool_selected(*this, slots.rows, index != 0);
}

void RectangleOutside::on_validation_changed(int condition, int)
{
    width_validation_changed(*this, slots.rows, condition, rectangle_outside_local::outside);
}

void RectangleOutside::on_parameters_updated()
{
    rectangle_parameters_updated(*this, slots);
}

void RectangleOutside::on_parameter_input(int id, const std::wstring&)
{
    rectangle_parameter_input(*this, slots, id);
}

void RectangleOutside::on_geometry_updated(bool)
{
    rectangle_geometry_updated(*this, slots);
}

bool RectangleOutside::on_generate_toolpath(toolpath& path)
{
    return rectangle_toolpath(*this, slots, rectangle_outside_local::outside, path);
}

bool RectangleOutside::on_prepare_output()
{
    return prepare_output(*this);
}

bool RectangleOutside::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    return rectangle_output(*this, slots, rectangle_outside_local::outside, program_number(width_sides(*this).horizontal), writer, probe_on,
                            probe_off);
}

bool RectangleOutside::on_enabled_feature_to_feature(utility::vector_3d*)
{
    return false;
}

int RectangleOutside::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, rectangle_outside_local::programs, rectangle_outside_local::haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::RectangleOutside> make_RectangleOutside(const CycleCategory& category)
{
    return std::make_shared<cycles::RectangleOutside>(category);
}

}  // namespace probing::third_party::renishaw_lathe
