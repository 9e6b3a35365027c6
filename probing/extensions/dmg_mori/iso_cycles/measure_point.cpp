/*
 * Measures one coordinate with a single touch along X, Y or Z and writes the NC lines for it.
 * build_parameters makes the rows, and the category decides whether they end in a work offset with
 * its setpoint or in tolerances and a tool offset. From then on the point geometry and the
 * parameters follow each other through the makino_detail helpers, which receive the values as the
 * bundle from point_bodies. Output takes two steps: on_prepare_output readies the values, then
 * on_output_after_coordinates reads them as they stand and writes the approach, the measuring line
 * and the evaluation.
 */
#include "probing/extensions/dmg_mori/iso_cycles/measure_point.h"

#include "utility/format.h"
#include "probing/cnc_definition/makino/point_bodies.h"
#include "probing/geometry/point.h"
#include "probing/geometry/surface_point.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/rework_tool_parameter.h"
#include "probing/extensions/dmg_mori/iso_cycles/cycle_support.h"
#include "probing/extensions/dmg_mori/parameters.h"

#include <cmath>

namespace probing::third_party::dmg_mori::iso_cycles {

using namespace detail;

measure_point::measure_point(const CycleCategory& category)
{
    apply_identity(*this, category,
                   {L"point", L"Point One Axis", 1972, L"generic_point_display_image", L"generic_point_display_text",
                    {measure_type::point_one_axis, L"point_one_axis"}});
}

bool measure_point::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    // One class serves both uses, so the strategy is picked again on each build. create_instance
    // relies on this: it passes the category only, and its result is a one-axis point until it is
    // built with app_type 1.
    strategy() = app_type == 1 ? measure_type_entry{measure_type::surface_point, L"surface_point"}
                               : measure_type_entry{measure_type::point_one_axis, L"point_one_axis"};
    set_sections(*this, false);
    x = make_parameter_x_axis();
    y = make_parameter_y_axis();
    measuring_axis = make_parameter_meas_axis_3d();
    measuring_direction = make_parameter_meas_direction();
    measuring_height = make_parameter_meas_height();
    safety_distance = make_parameter_safety_distance(false);
    clearance_height = make_parameter_clearance_height();
    measurement_strategy = make_parameter_measurement_strategy();
    measurements = make_parameter_measurements();
    parameters = {x, y, measuring_axis, measuring_direction, measuring_height, safety_distance, clearance_height,
                  measurement_strategy, measurements};
    // Only one group of rows is made per build. In a fresh instance the pointers of the other
    // group stay null, which is why later code tests them before use.
    if (is_inspection(*this)) {
        add_inspection_rows(*this, position_tolerance, upper_tolerance, lower_tolerance, tool_offset, feedback);
    } else {
        work_offset = make_work_offset(*this);
        datum_setpoint = make_parameter_datum_setpoint();
        parameters.push_back(work_offset);
        parameters.push_back(datum_setpoint);
    }
    measurement_results.clear();
    return true;
}

std::shared_ptr<probe_cycle> measure_point::create_instance() const
{
    return std::make_shared<measure_point>(category);
}

std::shared_ptr<probe_cycle> measure_point::copy_instance() const { return std::make_shared<measure_point>(*this); }

// The offset number has to suit the G10 line written later: a touch along Z takes the length
// offset number and is updated with L10, one along X or Y takes the diameter offset number and
// L12.
void measure_point::on_tool_list_tool_selected(int)
{
    if (!tool_offset)
        return;
    set(tool_offset, cycle::is_axis_z(measuring_axis) ? tool_list_tool.length_offset_number
                                                      : tool_list_tool.diameter_offset_number);
}

void measure_point::on_validation_changed(int condition, int)
{
    follow_validation(*this, condition, upper_tolerance, lower_tolerance, tool_offset);
}

void measure_point::on_parameters_updated()
{
    makino_detail::point_follows_parameters(*this, point_bodies());
}

void measure_point::on_parameter_input(int parameter_id, const std::wstring&)
{
    // This id concerns the picked tool and not the point, so the geometry is left alone.
    if (parameter_id == 32) {
        probing::clear_tool_list_tool(*this);
        return;
    }
    makino_detail::point_follows_input(*this, point_bodies(), {0, 1, 11, 9, 10}, parameter_id);
}

bool measure_point::on_parameter_enabled(int parameter_id, const std::wstring&, bool enabled)
{
    follow_tool_offset_switch(parameter_id, enabled, feedback);
    return true;
}

void measure_point::on_geometry_updated(bool)
{
    makino_detail::parameters_follow_point(*this, point_bodies());
}

bool measure_point::on_generate_toolpath(toolpath& path)
{
    return makino_detail::point_toolpath(*this, point_bodies(), path);
}

bool measure_point::on_prepare_output()
{
    return makino_detail::prepare_point(*this, point_bodies(), datum_setpoint, upper_tolerance, lower_tolerance,
                                        tool_offset);
}

bool measure_point::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const int axis = integer(measuring_axis);
    const int direction = integer(measuring_direction);
    const double clearance = real(clearance_height);
    const double height = real(measuring_height);
    const double safety = real(safety_distance);
    const double r = probe_radius(*this);
    const double f = feed(*this);
    // The probe starts one safety distance plus its radius short of the surface. With x 50, safety
    // 5, radius 3 and direction 1, reach and toward are 8, the start is X42, and the X word of 8
    // leads back to 50. In the other direction the start is X58 and the word is -8.
    const double reach = safety + r;
    const double toward = direction == 1 ? reach : -reach;
    double x0 = real(x);
    double y0 = real(y);
    if (axis == 1)
        x0 -= toward;
    else if (axis == 2)
        y0 -= toward;
    // A setpoint counts only with a work offset to receive it, and a value within 1e-9 of zero is
    // treated as none. The same flag governs the setpoint word and the shift after the measuring
    // line, so both appear under one condition.
    const bool datum = is_set(work_offset) && is_set(datum_setpoint) && std::fabs(real(datum_setpoint)) > 1e-9;

    const output_context context = context_of(*this, writer);
    write_probe_on(context, probe_on);
    write_linear_move(context, x0, y0, clearance, f);
    // For a side touch the probe goes down to the measuring height less its radius: height -10 and
    // radius 3 give Z-13. For a touch along Z it stops above the surface by the safety distance.
    write_linear_move(context, {}, {}, axis == 3 ? height + safety : height - r, f);

    writer.write_sequence_number();
    // The measuring line is built word by word and stays open until write_measuring_line_end
    // closes it, so nothing that starts a line of its own may come in between.
    if (axis == 1 || axis == 2) {
        writer.write_string(L"G320", false);
        writer.write_word(axis == 1 ? L"X" : L"Y", toward, format_coordinate, false,
                          axis == 1 ? written_role::displacement_x : written_role::displacement_y);
        if (datum)
            writer.write_word(axis == 1 ? L"A" : L"B", datum_setpoint->value, format_coordinate, false,
                              axis == 1 ? written_role::displacement_x : written_role::displacement_y);
        writer.write_word(L"E", reach, format_real);
    } else {
        writer.write_string(L"G370", false);
        if (integer(measurement_strategy) != 0)
            writer.write_word(L"K", height - safety, format_coordinate);
        else
            writer.write_word(L"Z", height, format_coordinate);
    }
    write_measuring_line_end(writer, context, work_offset, position_tolerance, measurements, clearance, f, probe_off);

    if (datum) {
        const wchar_t letter = axis == 1 ? L'X' : axis == 2 ? L'Y' : L'Z';
        write_work_offset_shift(writer, work_offset->value, {{letter, datum_setpoint->value.to_wstring()}});
    }

    // The measured coordinate is read from a controller variable that depends on the axis. Nominal
    // and variable must be chosen by the same axis, since the update and the conditions below
    // subtract one from the other.
    const std::wstring variable = axis == 1 ? L"#107" : axis == 2 ? L"#108" : L"#129";
    const std::wstring nominal = format(writer, axis == 1 ? real(x) : axis == 2 ? real(y) : height - r,
                                        format_coordinate);
    if (is_set(tool_offset)) {
        // Feedback is a percentage: 50 gives a factor of 0.5, so half of the error goes into the
        // offset.
        const std::wstring factor = format(writer, real(feedback) / 100.0, format_real);
        // The order of the operands turns with the direction so that a surface met early lowers
        // the offset. With nominal 100 and full feedback, direction 1 measuring 99.95 gives
        // 99.95-100 = -0.05; the other direction measuring 100.05 gives 100-100.05 = -0.05.
        if (direction == 1)
            write_tool_offset_update(writer, axis == 3 ? L"L10" : L"L12", tool_offset, variable, nominal, factor);
        else
            write_tool_offset_update(writer, axis == 3 ? L"L10" : L"L12", tool_offset, nominal, variable, factor);
    }

    // Without a tolerance the bound is an empty string and the condition is incomplete. That text
    // doesn't reach the output, because the branch is written only when both tolerances exist.
    const std::wstring upper = upper_tolerance ? format(writer, real(upper_tolerance), format_real) : L"";
    const std::wstring lower = lower_tolerance ? format(writer, real(lower_tolerance), format_real) : L"";
    // Nominal minus measured, so the value is positive when the measured coordinate is the smaller
    // one. The sign doesn't turn with the direction; instead the two conditions change places in
    // the call.
    const std::wstring n = L"[" + nominal + L"-" + variable + L"]";
    const auto condition = [&n](const wchar_t* op, const std::wstring& bound) {
        return L"[" + n + L" " + op + L" " + bound + L"]";
    };
    if (direction == 1)
        write_tolerance_branch(*this, writer, upper_tolerance, lower_tolerance, condition(L"GT", upper),
                               condition(L"LT", lower));
    else
        write_tolerance_branch(*this, writer, upper_tolerance, lower_tolerance, condition(L"LT", lower),
                               condition(L"GT", upper));
    return true;
}

// Built anew on each call, so the helpers get the current parameters even after build_parameters
// has replaced them. The order must match the members of point_slots.
makino_detail::point_slots measure_point::point_bodies() const
{
    return {x, y, measuring_axis, measuring_direction, measuring_height, safety_distance, clearance_height};
}

}  // namespace probing::third_party::dmg_mori::iso_cycles
