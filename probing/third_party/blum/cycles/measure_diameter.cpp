#include "probing/third_party/blum/cycles/measure_diameter.h"

namespace probing::third_party::blum::cycles {

using namespace detail;

measure_diameter::measure_diameter(const CycleCategory& category, bool outside)
{
    if (outside) {
        apply_identity(*this, category,
                       {L"diameter_outside", L"Diameter Outside", L"Diameter Outside", 2005,
                        L"generic_boss_4_points_diameter_image", L"generic_boss_4_points_display_text"});
        strategy_ = {measure_type::circle_od, L"circle_od"};
    } else {
        apply_identity(*this, category,
                       {L"diameter_inside", L"Diameter Inside", L"Diameter Inside", 2003,
                        L"generic_bore_4_points_display_image", L"generic_bore_4_points_display_text"});
        strategy_ = {measure_type::circle_id, L"circle_id"};
    }
}

measure_diameter::~measure_diameter()
{
    release_circle_slots(slots());
}

circle_slots measure_diameter::slots()
{
    return {x_axis,
            y_axis,
            diameter,
            {nullptr, nullptr, nullptr},
            meas_height,
            safety_distance,
            clearance_height,
            work_offset,
            datum_setpoint_x,
            datum_setpoint_y,
            diameter_tolerance,
            measurement_tolerance,
            tool_adjust_offset_number,
            validation_upper_tolerance,
            validation_lower_tolerance};
}

bool measure_diameter::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    build_circle_parameters(*this, slots());
    return true;
}

std::shared_ptr<probe_cycle> measure_diameter::create_instance() const
{
    return std::make_shared<measure_diameter>(category, strategy_.first != measure_type::circle_id);
}

void measure_diameter::on_tool_list_tool_selected(int)
{
    take_tool_list_tool(*this, slots().tolerance());
}

void measure_diameter::on_validation_changed(int condition, int)
{
    follow_validation(*this, slots().tolerance(), condition);
}

void measure_diameter::on_parameters_updated()
{
    circle_follows_parameters(*this, slots());
}

void measure_diameter::on_parameter_input(int id, const std::wstring&)
{
    circle_follows_input(*this, slots(), id);
}

void measure_diameter::on_geometry_updated(bool changed_by_user)
{
    parameters_follow_circle(*this, slots(), changed_by_user);
}

bool measure_diameter::on_generate_toolpath(toolpath& path)
{
    return circle_touches(*this, slots(), path);
}

bool measure_diameter::on_prepare_output()
{
    prepare_circle(*this, slots());
    return true;
}

bool measure_diameter::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    write_circle(*this, writer, slots());
    return true;
}

}  // namespace probing::third_party::blum::cycles
