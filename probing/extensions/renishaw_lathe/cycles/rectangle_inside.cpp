#include "probing/extensions/renishaw_lathe/cycles/rectangle_inside.h"

#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/extensions/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace rectangle_inside_local {

const cycle_identity identity{L"rectangle_inside", L"Rectangle Inside", L"Rectangle Inside", {measure_type::rectangle_od, L"rectangle_od"}, 2013, L"rectangle_inside", L"rectangle_inside"};
constexpr bool outside = false;
constexpr program_pair programs{9612, 9812};
constexpr program_pair haas_programs = {9410, 9510};

}  // namespace rectangle_inside_local

RectangleInside::RectangleInside(const CycleCategory& category)
{
    set_identity(*this, category, rectangle_inside_local::identity);
}

std::wstring RectangleInside::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool RectangleInside::build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int)
{
    build_rectangle(*this, slots, rectangle_inside_local::outside, definition, extension);
    return true;
}

std::shared_ptr<probe_cycle> RectangleInside::create_instance() const
{
    return make_RectangleInside(category);
}

void RectangleInside::on_tool_list_tool_selected(int index)
{
    width_tool_selected(*this, slots.rows, index != 0);
}

void RectangleInside::on_validation_changed(int condition, int)
{
    width_validation_changed(*this, slots.rows, condition, rectangle_inside_local::outside);
}

void RectangleInside::on_parameters_updated()
{
    rectangle_parameters_updated(*this, slots);
}

void RectangleInside::on_parameter_input(int id, const std::wstring&)
{
    rectangle_parameter_input(*this, slots, id);
}

void RectangleInside::on_geometry_updated(bool)
{
    rectangle_geometry_updated(*this, slots);
}

bool RectangleInside::on_generate_toolpath(toolpath& path)
{
    return rectangle_toolpath(*this, slots, rectangle_inside_local::outside, path);
}

bool RectangleInside::on_prepare_output()
{
    return prepare_output(*this);
}

bool RectangleInside::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    return rectangle_output(*this, slots, rectangle_inside_local::outside, program_number(width_sides(*this).horizontal), writer, probe_on,
                            probe_off);
}

bool RectangleInside::on_enabled_feature_to_feature(utility::vector_3d*)
{
    return false;
}

int RectangleInside::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, rectangle_inside_local::programs, rectangle_inside_local::haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::RectangleInside> make_RectangleInside(const CycleCategory& category)
{
    return std::make_shared<cycles::RectangleInside>(category);
}

}  // namespace probing::third_party::renishaw_lathe
