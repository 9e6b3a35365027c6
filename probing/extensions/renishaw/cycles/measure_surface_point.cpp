/*
 * Measures a single surface point by one touch along X, Y or Z. build_parameters makes the rows,
 * whose choice and order depend on the category, and binds them to roles_ for the common helpers.
 * Values travel both ways between the rows and the picked geometry: on_geometry_updated reads the
 * surface point, while on_parameter_input and on_parameters_updated write back to it.
 * on_prepare_output turns the rows into the output plane, and on_output_after_coordinates takes
 * axis, direction and position from them to post the approach, the macro call and the results.
 */
#include "probing/extensions/renishaw/cycles/measure_surface_point.h"

#include "probing/cycle_values.h"
#include "probing/geometry/surface_point.h"
#include "probing/milling_results.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/remachining_tool_offset.h"
#include "probing/extensions/renishaw/controller_codes.h"
#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/cycles/cycle_rows.h"
#include "probing/extensions/renishaw/cycles/output_helpers.h"
#include "probing/extensions/renishaw/macro_call_writer.h"
#include "probing/extensions/renishaw/parameter_catalogue.h"
#include "probing/extensions/renishaw/program_numbers.h"
#include "probing/extensions/renishaw/result_makers.h"
#include "probing/extensions/renishaw/work_offset_check.h"

namespace probing::third_party::renishaw::cycles {

measure_surface_point::measure_surface_point(const CycleCategory& category)
{
    set_cycle_identity(*this, category,
                       {L"surface_point", L"Point One Axis", L"", 1972, L"IDB_TCH_O9811_1_point_display_image",
                        L"Cycle Point One Axis (O9811)", measure_type::surface_point});
}

// Put together on each call, so the program number follows the controller kind in force.
std::wstring measure_surface_point::display_name() const
{
    return display_name_with_program(display_name_, program_number_9811(controller_kind(*this)));
}

// Rows are added in the order in which they are listed, and that order differs by category:
// inspection starts with the tolerances, the others with the work offset and datum setpoint. The
// members are filled on the way, so roles_ can be bound only at the end.
bool measure_surface_point::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&, int)
{
    make_base_settings(*this, roles_);
    const bool inspection = in_category(*this, CycleCategory::inspection());
    tool_list_shown = inspection;
    validation_shown = inspection;
    measurement_results.clear();
    using namespace probing::cycle;
    // The makers share one signature without arguments, so the loop can call them in turn; the
    // order here is the order of the results. The qualified names pick this extension's makers
    // over those from probing::cycle.
    for (const auto make : {make_result_coordinate_setpoint, make_result_coordinate_actual,
                            make_result_coordinate_deviation, make_result_size, make_result_size_error,
                            renishaw::make_result_position_error, renishaw::make_result_metal_condition,
                            make_result_direction_indicator, renishaw::make_result_out_of_tolerance,
                            renishaw::make_result_probe_error})
        measurement_results.push_back(make());
    append_feature_to_feature_results(*this, roles_);

    auto& self = *this;
    add_row(self, x_axis, make_parameter_x_axis(L"IDB_TCH_O9811_x_axis", L"O9811-x-axis"));
    add_row(self, y_axis, make_parameter_y_axis(L"IDB_TCH_O9811_y_axis", L"O9811-y-axis"));
    add_row(self, meas_axis_3d,
            make_parameter_meas_axis_3d(L"IDB_TCH_measuring_axis_generic", L"measuring-axis-generic"));
    add_row(self, meas_direction,
            make_parameter_meas_direction(L"IDB_TCH_measuring_direction_generic", L"measuring-direction-generic"));
    add_height_rows(self, meas_height, safety_distance, clearance_height, false);
    add_overtravel_and_print_rows(self, probe_overtravel, print_data);
    // The roles take the rows as they are now, so this has to stay below the calls that make them.
    roles_.x = x_axis;
    roles_.y = y_axis;
    roles_.z = meas_height;

    // Matched by position, with all entries of one type: a swapped pair would compile and attach
    // the wrong rows.
    const tolerance_rows rows{upper_tolerance,           tool_adjust_feedback, tool_tolerance_zone,
                              tool_tolerance_zone_value, dimension_tolerance,  center_tolerance,
                              tool_adjust_offset_number};
    if (inspection) {
        add_tolerance_rows(self, rows,
                           make_parameter_upper_tolerance(upper_tolerance_image(), upper_tolerance_text(), false),
                           false, true);
        add_feature_to_feature_mode_row(self, feature_to_feature_mode);
        add_row(self, custom_tool_number, make_parameter_custom_tool_number(L"", L""));
        add_row(self, custom_if_then_variable, make_parameter_custom_if_then_variable(L"", L""));
    } else {
        add_row(self, work_offset, make_work_offset(definition));
        add_row(self, datum_setpoint,
                make_parameter_datum_setpoint(L"IDB_TCH_datum_setpoint_1_axis_generic", L"datum-setpoint-generic"));
        // The mode row is tested here but not in the inspection branch, which adds it in any case.
        if (roles_.feature_to_feature_available)
            add_feature_to_feature_mode_row(self, feature_to_feature_mode);
        add_tolerance_rows(self, rows,
                           make_parameter_upper_tolerance(upper_tolerance_image(), upper_tolerance_text(), true), true,
                           false);
    }
    if (roles_.feature_to_feature_available)
        add_feature_to_feature_rows(self, definition, f2f_angle_tolerance, f2f_tolerances, f2f_print_data);
    roles_.bind(feature_to_feature_mode, f2f_angle_tolerance, f2f_tolerances, f2f_print_data,
                tool_adjust_offset_number);
    return true;
}

std::shared_ptr<probe_cycle> measure_surface_point::create_instance() const
{
    return std::make_shared<measure_surface_point>(category);
}

std::shared_ptr<probe_cycle> measure_surface_point::copy_instance() const { return std::make_shared<measure_surface_point>(*this); }

// The touched axis decides which of the tool's offsets is taken: with length offset 12 and
// diameter offset 32, a Z touch fills in 12 and an X or Y touch 32.
void measure_surface_point::on_tool_list_tool_selected(int)
{
    cycle::set(tool_adjust_offset_number, cycle::is_axis_z(meas_axis_3d) ? tool_list_tool.length_offset_number
                                                                          : tool_list_tool.diameter_offset_number);
    transfer_feature_tool_offset(*this, roles_);
}

void measure_surface_point::on_validation_changed(int condition, int)
{
    mark_automatic_tool_offset(*this, roles_, condition);
}

// Sends only the position. Axis and direction reach the geometry through on_parameter_input, when
// their own rows are edited.
void measure_surface_point::on_parameters_updated()
{
    if (const auto surface = geometry::as_surface_point(geometry_)) {
        surface->set_x(x_axis->value);
        surface->set_y(y_axis->value);
        surface->set_z(meas_height->value);
    }
}

void measure_surface_point::on_parameter_input(int id, const std::wstring&)
{
    const auto surface = geometry::as_surface_point(geometry_);
    // Handled before the geometry test, because the tool list has to be cleared even when no
    // surface point is picked.
    if (id == 70) {
        clear_tool_list_tool(*this);
        return;
    }
    if (!surface)
        return;
    switch (id) {
    case 7:
        surface->axis = cycle::integer(meas_axis_3d);
        break;
    case 11:
        // The row writes minus as -1, the geometry as 2; plus is 1 in both. on_geometry_updated
        // translates the other way.
        surface->axis_direction = cycle::integer(meas_direction) == -1 ? 2 : cycle::integer(meas_direction);
        break;
    case 12:
        surface->set_z(meas_height->value);
        break;
    case 30:
        surface->set_x(x_axis->value);
        break;
    case 31:
        surface->set_y(y_axis->value);
        break;
    default:
        break;
    }
}

void measure_surface_point::on_geometry_updated(bool)
{
    check_automatic_work_offset(work_offset, plane_id());
    // The distance has to be taken before the height is overwritten, so that the clearance plane
    // keeps its gap to the surface. With height -5 and clearance 20 the gap is 25; a new height of
    // -10 moves the clearance to 15.
    const variant keep = clearance_height->value - meas_height->value;
    if (const auto surface = geometry::as_surface_point(geometry_)) {
        cycle::set(x_axis, surface->x());
        cycle::set(y_axis, surface->y());
        cycle::set(meas_height, surface->z());
        // Any axis code other than 1 and 2 becomes 3, that is Z.
        cycle::set(meas_axis_3d, surface->axis == 1 ? 1 : surface->axis == 2 ? 2 : 3);
        // A direction code other than 1 and 2 leaves the row as the user set it.
        if (surface->axis_direction == 1)
            cycle::set(meas_direction, 1);
        else if (surface->axis_direction == 2)
            cycle::set(meas_direction, -1);
    }
    // Runs without a surface point too, where the height is unchanged and the sum gives back the
    // old clearance.
    cycle::set(clearance_height, meas_height->value + keep);
}

bool measure_surface_point::on_generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    // The path adds the radius to the clearance and keeps the measuring height, whereas the output
    // posts the clearance as it is and goes one radius below the height for X and Y touches. The
    // descent is equal: with clearance 50, height -5 and radius 3 it is 53 to -5 here and 50 to -8
    // there, 58 both times.
    const double r = operation_tool.effective_radius();
    utility::vector_3d direction =
        cycle::axis_direction_vector(cycle::integer(meas_axis_3d), cycle::integer(meas_direction));
    return path.measure_point({cycle::real(x_axis), cycle::real(y_axis), cycle::real(meas_height)}, direction,
                              cycle::real(safety_distance) + r, cycle::real(clearance_height) + r);
}

// Changes the rows themselves. The output must therefore read axis, direction and position
// afterwards, and not keep values from before.
bool measure_surface_point::on_prepare_output()
{
    return move_point_into_output_plane(*this, x_axis, y_axis, meas_height, clearance_height, meas_axis_3d,
                                        meas_direction, tool_adjust_offset_number, datum_setpoint,
                                        L"its measuring axis %s");
}

bool measure_surface_point::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const macro_call_writer out = cycle_writer(*this, writer);
    const int a = cycle::integer(meas_axis_3d);
    const int d = cycle::integer(meas_direction);
    const double x = cycle::real(x_axis);
    const double y = cycle::real(y_axis);
    const double h = cycle::real(meas_height);
    const double c = cycle::real(clearance_height);
    const double r = operation_tool.effective_radius();
    // The radius is added so that the safety distance counts from the edge of the ball and not
    // from its centre.
    const double s = cycle::real(safety_distance) + r;
    // The start beside the surface, a safety distance before it along the axis.
    const double px = a == 1 ? (d == 1 ? x - s : x + s) : x;
    // For a touch along Y at 100 with a safety distance of 5 and a radius of 3, the start is 92
    // when moving towards plus and 108 towards minus. X works alike, and the axes that are not
    // measured stay on the point.
    const double py = a == 2 ? (d == 1 ? y - s : y + s) : y;
    const variant none;

    open_output(out, *this, roles_, probe_on);
    out.write_protected_move(px, py, c, operation_tool.feedrate_transitioning);
    // Beside a wall the probe goes one radius below the height before it touches. For a Z touch it
    // stops above the surface instead: height 0 and s = 8 give a start at 8.
    out.write_protected_move(none, none, a == 3 ? h + s : h - r, none);
    out.writer.write_sequence_number();
    out.write_macro_call(program_number_9811(out.controller_kind));
    // Only the target on the measured axis is written; a second coordinate would ask the program
    // for another kind of measurement.
    if (a == 1)
        out.write_x(x_axis->value);
    else if (a == 2)
        out.write_y(y_axis->value);
    else
        out.write_z(meas_height->value);
    write_measuring_words(out, {dimension_tolerance, center_tolerance, probe_overtravel, work_offset,
                                custom_tool_number, tool_adjust_offset_number, tool_adjust_feedback, upper_tolerance,
                                tool_tolerance_zone, print_data});
    out.writer.end_line();
    // Back to the clearance plane before the probe is switched off and the results are handled.
    out.write_protected_move(none, none, c, none);
    out.write_probe_off(probe_off);
    // The setpoint shift, the result variables and the deviation below must all name the axis that
    // was touched, so each is derived from the same `a`.
    write_setpoint_shift(out, *this, work_offset, datum_setpoint, false, 0.0, a == 1 ? 'X' : a == 2 ? 'Y' : 'Z');
    out.assign_result_variables(measurement_results, a, false);
    const std::wstring deviation = a == 1   ? out.x_deviation_variable()
                                   : a == 2 ? out.y_deviation_variable()
                                            : out.z_deviation_variable();
    // The last argument passes on the side of the touch, true for a move towards plus, since the
    // sign of a deviation alone does not tell on which side the material lies.
    write_tolerance_branch(out, *this, tool_tolerance_zone_value, custom_if_then_variable, deviation, d == 1);
    close_output(out, *this, roles_, custom_tool_number);
    return true;
}

bool measure_surface_point::on_enabled_feature_to_feature(utility::vector_3d* position)
{
    return feature_position(roles_, position);
}

}  // namespace probing::third_party::renishaw::cycles
