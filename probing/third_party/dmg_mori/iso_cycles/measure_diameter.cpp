#include "probing/third_party/dmg_mori/iso_cycles/measure_diameter.h"

#include "probing/cnc_definition/makino/circle_family.h"
#include "probing/third_party/dmg_mori/iso_cycles/cycle_support.h"

namespace probing::third_party::dmg_mori::iso_cycles {

using namespace detail;

measure_diameter::measure_diameter(const CycleCategory& category, bool outside)
{
    if (outside)
        apply_identity(*this, category,
                       {L"diameter_outside", L"Diameter Outside 4-Points", 2005, L"generic_boss_4_points_diameter_image",
                        L"generic_boss_4_points_display_text", {measure_type::circle_od, L"circle_od"}});
    else
        apply_identity(*this, category,
                       {L"diameter_inside", L"Diameter Inside 4-Points", 2003, L"generic_bore_4_points_display_image",
                        L"generic_bore_4_points_display_text", {measure_type::circle_id, L"circle_id"}});
}

bool measure_diameter::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    build_circle_parameters(*this, slots, false);
    return true;
}

std::shared_ptr<probe_cycle> measure_diameter::create_instance() const
{
    return std::make_shared<measure_diameter>(category, strategy().first != measure_type::circle_id);
}

void measure_diameter::on_tool_list_tool_selected(int)
{
    set(slots.tool_offset, tool_list_tool.diameter_offset_number);
}

void measure_diameter::on_validation_changed(int condition, int)
{
    follow_validation(*this, condition, slots.upper_tolerance, slots.lower_tolerance, slots.tool_offset);
}

void measure_diameter::on_parameters_updated()
{
    makino_detail::parameters_to_circle(*this, circle_bodies());
}

void measure_diameter::on_parameter_input(int parameter_id, const std::wstring&)
{
    circle_parameter_input(*this, slots, parameter_id);
}

bool measure_diameter::on_parameter_enabled(int parameter_id, const std::wstring&, bool enabled)
{
    follow_tool_offset_switch(parameter_id, enabled, slots.feedback);
    return true;
}

void measure_diameter::on_geometry_updated(bool)
{
    makino_detail::circle_to_parameters(*this, circle_bodies());
}

bool measure_diameter::on_generate_toolpath(toolpath& path)
{
    return circle_toolpath(*this, slots, path, {0.0, 180.0, 90.0, -90.0});
}

bool measure_diameter::on_prepare_output()
{
    prepare_circle(*this, slots, true);
    return true;
}

bool measure_diameter::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    write_circle_output(*this, writer, slots, probe_on, probe_off, false);
    return true;
}

makino_detail::circle_slots measure_diameter::circle_bodies() const
{
    makino_detail::circle_slots shared;
    shared.x = slots.x;
    shared.y = slots.y;
    shared.diameter = slots.diameter;
    shared.measuring_height = slots.measuring_height;
    shared.clearance_height = slots.clearance_height;
    return shared;
}

}  // namespace probing::third_party::dmg_mori::iso_cycles
