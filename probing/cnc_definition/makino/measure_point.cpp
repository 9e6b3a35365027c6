/*
 * Measures one coordinate of a point along X, Y or Z and compares it with its nominal value. The
 * chosen axis steers nearly everything: the side the probe starts from, the D word of the macro,
 * the variable holding the measured value and the offset component that is corrected. point_bodies
 * bundles the parameters for the shared point helpers, which keep geometry and parameters in step,
 * draw the path and prepare the output. Depending on the application type, the geometry is a
 * surface point with its own axis and direction or a plain point without them.
 */
#include "probing/cnc_definition/makino/measure_point.h"

#include "probing/geometry/point.h"
#include "probing/geometry/surface_point.h"
#include "probing/milling_results.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/rework_tool_parameter.h"

#include <cmath>

namespace probing::cnc_definition {

using namespace makino_detail;

namespace {

bool measures_z(const parameter_ptr& axis)
{
    return cycle::is_axis_z(axis);
}

}  // namespace

makino::cycles::measure_point::measure_point(const CycleCategory& category)
{
    apply_identity(*this, category,
                   {L"point", L"Point One Axis", 1972, L"generic_point_display_image", L"generic_point_display_text"});
}

bool makino::cycles::measure_point::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int type)
{
    // The strategy is chosen here and not in the constructor because it depends on the application
    // type, which arrives with this call.
    const bool inspection = is_inspection(*this);
    strategy_ = type == 1 ? measure_type_entry{measure_type::surface_point, L"surface_point"}
                          : measure_type_entry{measure_type::point_one_axis, L"point_one_axis"};
    set_sections(*this, inspection, false);
    measurement_results = {make_result_coordinate_setpoint(), cycle::make_result_coordinate_actual(),
                           cycle::make_result_coordinate_deviation(), make_result_coordinate_machine()};
    // Cleared first because an inspection returns early below. The output code then recognises an
    // inspection by the null work offset, and outside one the tolerances and tool offset stay
    // null.
    work_offset = datum_setpoint = position_tolerance = upper_tolerance = lower_tolerance = tool_offset = nullptr;
    x = make_parameter_x_axis(L"generic_point_x1_image", L"generic_point_x_text");
    y = make_parameter_y_axis(L"generic_point_y1_image", L"generic_point_y_text");
    measuring_axis = make_parameter_meas_axis_3d(L"generic_measuring_axis_generic_image", L"generic_measuring_axis_text");
    measuring_direction = make_parameter_meas_direction(L"generic_measuring_direction_generic_image",
                                                        L"generic_measuring_direction_text");
    make_height_parameters(measuring_height, safety_distance, clearance_height);
    parameters = {x, y, measuring_axis, measuring_direction, measuring_height, safety_distance, clearance_height};
    if (inspection) {
        add_inspection_parameters(*this, upper_tolerance, lower_tolerance, tool_offset);
        return true;
    }
    work_offset = make_work_offset(cnc_definition());
    parameters.push_back(work_offset);
    datum_setpoint = make_parameter_datum_setpoint(datum_setpoint_image, L"generic_angle_setpoint_text");
    parameters.push_back(datum_setpoint);
    position_tolerance = make_parameter_position_tolerance(tolerance_image, position_tolerance_text);
    parameters.push_back(position_tolerance);
    return true;
}

std::shared_ptr<probe_cycle> makino::cycles::measure_point::create_instance() const
{
    return std::make_shared<measure_point>(category);
}

std::shared_ptr<probe_cycle> makino::cycles::measure_point::copy_instance() const { return std::make_shared<makino::cycles::measure_point>(*this); }

void makino::cycles::measure_point::on_tool_list_tool_selected(int)
{
    // A radius correction for X and Y, a length correction for Z.
    set(tool_offset, measures_z(measuring_axis) ? tool_list_tool.length_offset_number
                                                : tool_list_tool.diameter_offset_number);
}

void makino::cycles::measure_point::on_validation_changed(int condition, int)
{
    follow_rework_action(condition, validation, tool_offset);
}

void makino::cycles::measure_point::on_parameters_updated()
{
    point_follows_parameters(*this, point_bodies());
}

void makino::cycles::measure_point::on_parameter_input(int id, const std::wstring&)
{
    // The surface point is tried for application type 1 alone, and a plain point is the fallback,
    // so at most one of the two pointers is set. If neither is, the input changes no geometry.
    const auto surface = app_type == 1 ? geometry::as_surface_point(geometry()) : nullptr;
    const auto point = surface ? nullptr : geometry::as_point(geometry());
    switch (id) {
    case 0:
    case 1:
    case 9: {
        // Maps the parameter id to a coordinate: 0 is X, 1 is Y and 9, the measuring height, is Z.
        const int coordinate = id == 0 ? 0 : id == 1 ? 1 : 2;
        const utility::variant& value = (id == 0 ? x : id == 1 ? y : measuring_height)->value;
        if (surface)
            (coordinate == 0 ? surface->set_x(value) : coordinate == 1 ? surface->set_y(value) : surface->set_z(value));
        else if (point)
            (coordinate == 0 ? point->set_x(value) : coordinate == 1 ? point->set_y(value) : point->set_z(value));
        break;
    }
    // A plain point stores neither axis nor direction, so these two inputs affect surface points
    // alone.
    case 7:
        if (surface)
            surface->axis = integer(measuring_axis);
        break;
    case 8:
        // The parameter writes the negative direction as -1, the surface point as 2. Other values
        // pass unchanged, so 1 stays 1.
        if (surface)
            surface->axis_direction = integer(measuring_direction) == -1 ? 2 : integer(measuring_direction);
        break;
    default: break;
    }
}

void makino::cycles::measure_point::on_geometry_updated(bool)
{
    parameters_follow_point(*this, point_bodies());
}

bool makino::cycles::measure_point::on_generate_toolpath(toolpath& path)
{
    return point_toolpath(*this, point_bodies(), path);
}

// The list is positional and has to match the field order of point_slots. It holds pointers, so
// helpers work on this cycle's own parameters.
makino_detail::point_slots makino::cycles::measure_point::point_bodies() const
{
    return {x, y, measuring_axis, measuring_direction, measuring_height, safety_distance, clearance_height};
}

bool makino::cycles::measure_point::on_prepare_output()
{
    // Which of the extra arguments are null depends on the mode: the tolerances and tool offset
    // outside an inspection, the datum setpoint within one.
    return makino_detail::prepare_point(*this, point_bodies(), datum_setpoint, upper_tolerance, lower_tolerance,
                                        tool_offset);
}

bool makino::cycles::measure_point::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const int axis = integer(measuring_axis);
    const int direction = integer(measuring_direction);
    const double s = real(safety_distance) + probe_radius(*this);
    const heights z = written_heights(*this, real(measuring_height), real(clearance_height));
    // The start lies against the measuring direction, so the probe moves towards the surface. With
    // X at 100, a safety distance of 5 and a probe radius of 3, direction 1 starts at 92 and the
    // other at 108. A Z measurement leaves X and Y untouched.
    const double sign = direction == 1 ? -1.0 : 1.0;
    double xs = real(x), ys = real(y);
    if (axis == 1) {
        xs += sign * s;
    } else if (axis == 2) {
        ys += sign * s;
    }
    write_probe_on(writer);
    write_rapid_move(writer, xs, ys, z.clearance);
    // For Z the feed ends above the surface, at measuring height plus s, so a height of 0 stops at
    // 8 in the same example. For X and Y it goes down to measuring height beside the wall.
    write_feed_move(writer, {}, {}, axis == 3 ? real(measuring_height) + s : z.measuring,
                    operation_tool.feedrate_transitioning);
    // D encodes axis and direction together: 1 and 2 for X, 3 and 4 for Y, the lower number being
    // direction 1. Z has the single value 5 whatever the direction.
    std::vector<macro_word> words = {L"G65", L"P9728",
                                       axis == 1   ? (direction == 1 ? L"D1." : L"D2.")
                                       : axis == 2 ? (direction == 1 ? L"D3." : L"D4.")
                                                   : L"D5."};
    if (is_datum(*this))
        words.push_back(L"J1.");
    words.push_back(L"Q1.");
    write_words(writer, words);
    write_rapid_move(writer, {}, {}, z.clearance);
    write_probe_off(writer);
    // Nominal value and measured variable must come from the same axis, since the updates, check
    // and results below compare the two.
    const parameter_ptr& nominal = axis == 1 ? x : axis == 2 ? y : measuring_height;
    const std::wstring measured = axis == 1 ? variable_120() : axis == 2 ? variable_121() : variable_122();
    // The range test keeps the component index between 0 and 2: axis 2, for instance, passes index
    // 1 with variable 121.
    if (axis >= 1 && axis <= 3)
        write_tool_offset_updates(writer, upper_tolerance, lower_tolerance, tool_offset,
                                  {{axis - 1, measured, real(nominal)}});
    // The work offset is tested first because both pointers are null in an inspection. One
    // component receives the setpoint and the others an empty value; measuring Y fills the second
    // place alone.
    if (work_offset && datum_setpoint->enabled)
        write_work_offset_update(writer, work_offset->value, axis == 1 ? datum_setpoint->value : utility::variant(),
                                 axis == 2 ? datum_setpoint->value : utility::variant(),
                                 axis != 1 && axis != 2 ? datum_setpoint->value : utility::variant());
    if (!is_inspection(*this) && position_tolerance->enabled && position_tolerance->value > utility::variant(0.0))
        write_tolerance_check(writer, axis == 1 ? 0 : axis == 2 ? 1 : 2, nominal->value, position_tolerance->value);
    makino_detail::write_result_lines(*this, writer, [&](int id) -> std::wstring {
        // The nominal is formatted once, so the setpoint line and the deviation use the same text.
        const std::wstring n = writer.format_value(nominal->value, format_coordinate);
        switch (id) {
        case 0: return n;
        case 1: return measured;
        case 2: return deviation(measured, n);
        case 3: return axis == 1 ? variable_124() : axis == 2 ? variable_125() : L"#126";
        default: return unsupported_variable;
        }
    });
    return true;
}

}  // namespace probing::cnc_definition
