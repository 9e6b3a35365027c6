#include "probing/third_party/dmg_mori/iso_cycles/measure_diameter.h"

#include "app/vector_2d.h"
#include "probing/cnc_definition/makino/circle_family.h"
#include "probing/geometry/circle.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/remachining_tool_offset.h"
#include "probing/rework_tool_parameter.h"
#include "probing/third_party/dmg_mori/iso_cycles/cycle_support.h"
#include "probing/third_party/dmg_mori/parameters.h"

#include <cmath>

namespace probing::third_party::dmg_mori::iso_cycles {

using namespace detail;

namespace {

constexpr double degree = 0.017453292519943295;

}  // namespace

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

bool measure_diameter::outside() const
{
    return strategy().first == measure_type::circle_od;
}

bool measure_diameter::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    set_sections(*this, false);
    measurement_results.clear();
    x = make_parameter_x_axis();
    y = make_parameter_y_axis();
    diameter = make_parameter_diameter();
    measuring_height = make_parameter_meas_height();
    clearance_height = make_parameter_clearance_height();
    safety_distance = make_parameter_safety_distance(!outside());
    measurement_strategy = make_parameter_measurement_strategy();
    parameters = {x, y, diameter, measuring_height, clearance_height, safety_distance, measurement_strategy};
    if (is_inspection(*this)) {
        position_tolerance = make_parameter_position_tolerance();
        upper_tolerance = make_parameter_validation_upper_tolerance();
        lower_tolerance = make_parameter_validation_lower_tolerance();
        tool_offset = make_parameter_tool_adjust_offset_number();
        feedback = make_parameter_tool_adjust_feedback();
        for (const parameter_ptr& p : {position_tolerance, upper_tolerance, lower_tolerance, tool_offset, feedback})
            parameters.push_back(p);
    } else {
        work_offset = make_work_offset(*this);
        datum_setpoint_x = make_parameter_datum_setpoint_x();
        datum_setpoint_y = make_parameter_datum_setpoint_y();
        for (const parameter_ptr& p : {work_offset, datum_setpoint_x, datum_setpoint_y})
            parameters.push_back(p);
    }
    return true;
}

std::shared_ptr<probe_cycle> measure_diameter::create_instance() const
{
    return std::make_shared<measure_diameter>(category, strategy().first != measure_type::circle_id);
}

void measure_diameter::on_tool_list_tool_selected(int)
{
    set(tool_offset, tool_list_tool.diameter_offset_number);
}

void measure_diameter::on_validation_changed(int condition, int)
{
    follow_validation(*this, condition, upper_tolerance, lower_tolerance, tool_offset);
}

void measure_diameter::on_parameters_updated()
{
    makino_detail::parameters_to_circle(*this, circle_bodies());
}

void measure_diameter::on_parameter_input(int parameter_id, const std::wstring&)
{
    if (parameter_id == 32) {
        probing::clear_tool_list_tool(*this);
        return;
    }
    const auto circle = geometry::as_circle(geometry());
    if (!circle)
        return;
    switch (parameter_id) {
    case 0: circle->center.set_x(x->value); break;
    case 1: circle->center.set_y(y->value); break;
    case 11: circle->center.set_z(measuring_height->value); break;
    case 18: circle->set_diameter(diameter->value); break;
    default: break;
    }
}

bool measure_diameter::on_parameter_enabled(int parameter_id, const std::wstring&, bool enabled)
{
    follow_tool_offset_switch(parameter_id, enabled, feedback);
    return true;
}

void measure_diameter::on_geometry_updated(bool)
{
    makino_detail::circle_to_parameters(*this, circle_bodies());
}

bool measure_diameter::on_generate_toolpath(toolpath& path)
{
    if (!(clearance_height->value > measuring_height->value))
        return false;
    const double r = probe_radius(*this);
    const bool boss = outside();
    const double approach = boss || safety_distance->enabled ? real(safety_distance) + r : 0.49 * real(diameter);
    return path.measure_circle({real(x), real(y), real(measuring_height)}, real(diameter), {0.0, 180.0, 90.0, -90.0},
                               approach, real(clearance_height) + r, !boss, boss, true, false);
}

bool measure_diameter::on_prepare_output()
{
    cycle::set_remachining_tool_offset(validation, tool_offset, true);
    shift_by_plane_offset(*this, {x}, {y}, {measuring_height, clearance_height});
    if (!has_rotation(*this))
        return true;
    cycle::rotate_xy_parameters(x, y, tool_plane_rotation);
    makino_detail::warn_plane_alignment(tool_plane_rotation);
    return true;
}

bool measure_diameter::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const bool boss = outside();
    const double size = real(diameter);
    const double r = probe_radius(*this);
    const double f = feed(*this);
    const double clearance = real(clearance_height);
    const double height = real(measuring_height);

    const output_context context = context_of(*this, writer);
    write_probe_on(context, probe_on);
    write_linear_move(context, real(x), real(y), clearance, f);

    writer.write_sequence_number();
    writer.write_string(is_inspection(*this) ? L"G321" : L"G320", false);
    if (is_set(work_offset) && (is_set(datum_setpoint_x) || is_set(datum_setpoint_y))) {
        utility::vector_2d setpoint(is_set(datum_setpoint_x) ? real(datum_setpoint_x) : 0.0,
                                    is_set(datum_setpoint_y) ? real(datum_setpoint_y) : 0.0);
        if (has_rotation(*this))
            setpoint = setpoint.rotated(tool_plane_rotation * degree);
        if (std::fabs(setpoint.x()) > 1e-9)
            writer.write_word(L"A", setpoint.x(), format_coordinate);
        if (std::fabs(setpoint.y()) > 1e-9)
            writer.write_word(L"B", setpoint.y(), format_coordinate);
    }
    writer.write_word(L"D", boss ? -size : size, format_real);
    if (integer(measurement_strategy) == 0)
        writer.write_word(L"Z", height - r, format_coordinate);
    else
        writer.write_word(L"K", height - r - clearance, format_coordinate);
    if (safety_distance->enabled)
        writer.write_word(L"E", real(safety_distance), format_real);
    if (work_offset)
        writer.write_word(L"W", integer(work_offset), format_real);
    if (position_tolerance && position_tolerance->enabled)
        writer.write_word(L"Q", position_tolerance->value, format_real);
    writer.write_string(L"R1.", false);
    writer.end_line();

    write_linear_move(context, {}, {}, clearance, f);
    write_probe_off(context, probe_off);

    const std::wstring nominal = format(writer, size, format_real);
    if (is_set(tool_offset)) {
        const std::wstring factor = format(writer, real(feedback) / 100.0, format_real);
        if (boss)
            write_tool_offset_update(writer, L"L12", tool_offset, nominal, L"#108", factor);
        else
            write_tool_offset_update(writer, L"L12", tool_offset, L"#108", nominal, factor);
    }

    const std::wstring deviation = L"[" + nominal + L"-#108]";
    const std::wstring below = L"[" + deviation + L" LT " +
                               (lower_tolerance ? format(writer, real(lower_tolerance), format_real) : L"") + L"]";
    const std::wstring above = L"[" + deviation + L" GT " +
                               (upper_tolerance ? format(writer, real(upper_tolerance), format_real) : L"") + L"]";
    write_tolerance_branch(*this, writer, upper_tolerance, lower_tolerance, boss ? below : above, boss ? above : below);
    return true;
}

makino_detail::circle_slots measure_diameter::circle_bodies() const
{
    makino_detail::circle_slots slots;
    slots.x = x;
    slots.y = y;
    slots.diameter = diameter;
    slots.measuring_height = measuring_height;
    slots.clearance_height = clearance_height;
    return slots;
}

}  // namespace probing::third_party::dmg_mori::iso_cycles
