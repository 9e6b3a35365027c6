/*
 * Measures one point by a single touch, either along an axis or, when at_angle is set, at an angle
 * in the XY plane. The rows made by build_parameters feed both the probe path and the NC output,
 * and they exchange values with a plain point or, in surface probing, a surface point.
 * touch_direction gives the path its direction, while on_output_after_coordinates works out its
 * own angle and start position because the output frame may be turned. A detection cycle replays
 * recorded positions instead of calling a macro, so on_generate_toolpath must have stored them on
 * the point before output.
 */
#include "probing/extensions/renishaw/cycles/measure_point.h"

#include "probing/output/outside_text.h"
#include "utility/text.h"
#include "probing/cycle_values.h"
#include "probing/geometry/point.h"
#include "probing/geometry/surface_point.h"
#include "probing/milling_results.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/remachining_tool_offset.h"
#include "probing/extensions/renishaw/controller_codes.h"
#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/cycles/cycle_rows.h"
#include "probing/extensions/renishaw/cycles/identity_rules.h"
#include "probing/extensions/renishaw/cycles/output_helpers.h"
#include "probing/extensions/renishaw/macro_call_writer.h"
#include "probing/extensions/renishaw/parameter_catalogue.h"
#include "probing/extensions/renishaw/program_numbers.h"
#include "probing/extensions/renishaw/result_makers.h"
#include "probing/extensions/renishaw/work_offset_check.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace probing::third_party::renishaw::cycles {

namespace {

constexpr double radians_per_degree = std::numbers::pi / 180.0;

// The direction of an at-angle touch before its offset: X 0 or 180, Y 90 or 270; none else.
std::optional<double> base_angle(int axis, int direction)
{
    // Direction 1 is the positive way and anything else, such as -1, counts as negative. Axis 3
    // has no angle in the XY plane and ends in nullopt, which callers have to handle.
    if (axis == 1)
        return direction == 1 ? 0.0 : 180.0;
    if (axis == 2)
        return direction == 1 ? 90.0 : 270.0;
    return std::nullopt;
}

}  // namespace

// Both variants register the same measure type, so the type cannot tell them apart. The at_angle
// field does, and result_strategy relies on it.
measure_point::measure_point(const CycleCategory& category, bool at_angle) : at_angle(at_angle)
{
    set_cycle_identity(
        *this, category,
        at_angle ? cycle_identity{L"point_at_angle", L"Point At Angle", L"", 2031, L"IDB_TCH_O9821_display_image",
                                  L"Cycle Point At Angle (O9821)", measure_type::point_one_axis}
                 : cycle_identity{L"point", L"Point One Axis", L"", 1972, L"IDB_TCH_O9811_1_point_display_image",
                                  L"Cycle Point One Axis (O9811)", measure_type::point_one_axis});
}

std::wstring measure_point::display_name() const
{
    return display_name_with_program(display_name_,
                                     detection_or(*this, at_angle ? program_number_9821 : program_number_9811));
}

bool measure_point::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&, int)
{
    make_base_settings(*this, roles_);
    const bool inspection = in_category(*this, CycleCategory::inspection());
    if (inspection) {
        tool_list_shown = true;
        validation_shown = true;
    }
    measurement_results.clear();
    using namespace probing::cycle;
    // A touch at an angle moves in X and Y together and reports both, as setpoint, actual and
    // deviation. A one-axis touch reports a single coordinate, later bound to the measured axis.
    if (at_angle)
        for (const auto make : {make_result_x_setpoint, make_result_y_setpoint, make_result_x_actual,
                                make_result_y_actual, make_result_x_deviation, make_result_y_deviation})
            measurement_results.push_back(make());
    else
        for (const auto make :
             {make_result_coordinate_setpoint, make_result_coordinate_actual, make_result_coordinate_deviation})
            measurement_results.push_back(make());
    for (const auto make : {make_result_size, make_result_size_error, renishaw::make_result_position_error,
                            renishaw::make_result_metal_condition, make_result_direction_indicator,
                            renishaw::make_result_out_of_tolerance, renishaw::make_result_probe_error})
        measurement_results.push_back(make());
    append_feature_to_feature_results(*this, roles_);

    auto& self = *this;
    const std::wstring program = at_angle ? L"O9821" : L"O9811";
    add_row(self, x_axis, make_parameter_x_axis(L"IDB_TCH_" + program + L"_x_axis", program + L"-x-axis"));
    add_row(self, y_axis, make_parameter_y_axis(L"IDB_TCH_" + program + L"_y_axis", program + L"-y-axis"));
    // At an angle the choice is the 2D axis row; only the 3D row serves a Z touch.
    add_row(self, meas_axis,
            at_angle ? make_parameter_meas_axis_2d(L"IDB_TCH_measuring_axis_generic", L"measuring-axis-generic")
                     : make_parameter_meas_axis_3d(L"IDB_TCH_measuring_axis_generic", L"measuring-axis-generic"));
    add_row(self, meas_direction,
            make_parameter_meas_direction(L"IDB_TCH_measuring_direction_generic", L"measuring-direction-generic"));
    // This row exists only at an angle, so every read of meas_angle elsewhere is guarded by
    // at_angle. New code has to keep that guard.
    if (at_angle)
        add_row(self, meas_angle,
                make_parameter_meas_angle_offset(L"IDB_TCH_O9821_direction_angle", L"O9821-direction-angle"));
    add_height_rows(self, meas_height, safety_distance, clearance_height, false);
    roles_.x = x_axis;
    roles_.y = y_axis;
    roles_.z = meas_height;

    // Detection stops here with only the position, axis and height rows plus the alarm. The
    // tolerance, work offset and feature-to-feature rows are not built and roles_ is not bound, so
    // on a new cycle those pointers stay empty. The alarm row is built nowhere else, which is why
    // the output reads it only in its detection branch.
    if (in_category(*this, CycleCategory::detection())) {
        tool_list_shown = false;
        validation_shown = false;
        results_shown = false;
        detection_shown = true;
        add_alarm_row(self, alarm);
        return true;
    }

    add_overtravel_and_print_rows(self, probe_overtravel, print_data);
    // The members are matched by position and share one type, so a swapped pair would still
    // compile and put rows in the wrong places.
    const tolerance_rows rows{upper_tolerance,           tool_adjust_feedback, tool_tolerance_zone,
                              tool_tolerance_zone_value, dimension_tolerance,  center_tolerance,
                              tool_adjust_offset_number};
    // Inspection adds the custom tool number and custom variable rows, and the other branch adds
    // the work offset and datum setpoint. The output hands all of them to its helpers in either
    // case, so some of those pointers can be empty.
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
                make_parameter_datum_setpoint(at_angle ? L"IDB_TCH_datum_setpoint_XY_axis_generic"
                                                       : L"IDB_TCH_datum_setpoint_1_axis_generic",
                                              L"datum-setpoint-generic"));
        add_feature_to_feature_mode_row(self, feature_to_feature_mode);
        add_tolerance_rows(self, rows,
                           make_parameter_upper_tolerance(upper_tolerance_image(), upper_tolerance_text(), true), true,
                           false);
    }
    add_feature_to_feature_rows(self, definition, f2f_angle_tolerance, f2f_tolerances, f2f_print_data);
    // The tool offset row joins the roles here, which lets the tool selection and validation
    // handlers reach it through roles_.
    roles_.bind(feature_to_feature_mode, f2f_angle_tolerance, f2f_tolerances, f2f_print_data,
                tool_adjust_offset_number);
    return true;
}

std::shared_ptr<probe_cycle> measure_point::create_instance() const
{
    return std::make_shared<measure_point>(category, at_angle);
}

std::shared_ptr<probe_cycle> measure_point::copy_instance() const { return std::make_shared<measure_point>(*this); }

bool measure_point::surface_probing() const
{
    // Gates the use of surface point geometry: the handlers take a surface point only when this
    // holds as well, and otherwise try the geometry as a plain point.
    return app_type == 1;
}

bool measure_point::z_touch() const
{
    // False at an angle whatever the axis row says, since that touch stays in the XY plane.
    return !at_angle && cycle::integer(meas_axis) == 3;
}

void measure_point::on_tool_list_tool_selected(int)
{
    // A Z touch measures along the tool, so it corrects the length offset; a sideways touch
    // corrects the diameter offset.
    const bool length = cycle::is_axis_z(meas_axis) && !at_angle;
    // Set before the transfer below, because roles_ shares this row.
    cycle::set(tool_adjust_offset_number,
                length ? tool_list_tool.length_offset_number : tool_list_tool.diameter_offset_number);
    transfer_feature_tool_offset(*this, roles_);
}

void measure_point::on_validation_changed(int condition, int)
{
    mark_automatic_tool_offset(*this, roles_, condition);
}

void measure_point::on_parameters_updated()
{
    // A surface point takes only its coordinates here and ends the method. Its axis and direction
    // are written by on_parameter_input, under ids 7 and 11.
    if (const auto surface = geometry::as_surface_point(geometry_); surface && surface_probing()) {
        surface->set_x(x_axis->value);
        surface->set_y(y_axis->value);
        surface->set_z(meas_height->value);
        return;
    }
    const auto point = geometry::as_point(geometry_);
    if (!point)
        return;
    point->set_x(x_axis->value);
    point->set_y(y_axis->value);
    point->set_z(meas_height->value);
    if (at_angle)
        point->angle = cycle::real(meas_angle);
}

void measure_point::on_parameter_input(int id, const std::wstring&)
{
    // Null outside surface probing, so the cases below need to test only the pointer.
    const auto surface = surface_probing() ? geometry::as_surface_point(geometry_) : nullptr;
    const auto point = geometry::as_point(geometry_);
    // Sends a row's value to the matching setter of whichever geometry is present, with the
    // surface point first; with neither, the edit changes only the row.
    const auto set_coordinate = [&](const parameter_ptr& p, void (geometry::surface_point::*on_surface)(const variant&),
                                    void (geometry::point::*on_point)(const variant&)) {
        if (surface)
            ((*surface).*on_surface)(p->value);
        else if (point)
            ((*point).*on_point)(p->value);
    };
    switch (id) {
    case 7:
        if (surface)
            surface->axis = cycle::integer(meas_axis);
        break;
    case 11:
        // The row writes the negative way as -1 and the surface point as 2, so -1 is translated
        // and other values pass unchanged. on_geometry_updated translates back.
        if (surface)
            surface->axis_direction = cycle::integer(meas_direction) == -1 ? 2 : cycle::integer(meas_direction);
        break;
    case 12:
        set_coordinate(meas_height, &geometry::surface_point::set_z, &geometry::point::set_z);
        break;
    case 30:
        set_coordinate(x_axis, &geometry::surface_point::set_x, &geometry::point::set_x);
        break;
    case 31:
        set_coordinate(y_axis, &geometry::surface_point::set_y, &geometry::point::set_y);
        break;
    case 70:
        clear_tool_list_tool(*this);
        break;
    case 90:
        apply_feature_to_feature_mode(roles_);
        break;
    case 91:
        // The at_angle test comes first because the angle row does not exist otherwise.
        if (at_angle && point)
            point->angle = cycle::real(meas_angle);
        break;
    default:
        break;
    }
}

bool measure_point::on_parameter_enabled(int id, const std::wstring&, bool)
{
    return check_feature_to_feature_option(roles_, id);
}

void measure_point::on_geometry_updated(bool)
{
    check_automatic_work_offset(work_offset, plane_id());
    if (const auto surface = geometry::as_surface_point(geometry_); surface && surface_probing()) {
        cycle::set(x_axis, surface->x());
        cycle::set(y_axis, surface->y());
        // Both heights go through one call, so the clearance height is dealt with together with
        // the new measuring height.
        cycle::move_heights(meas_height, clearance_height, surface->z());
        cycle::set(meas_axis, surface->axis);
        cycle::set(meas_direction, surface->axis_direction);
        // Narrows the axis to the three the row knows: 1 and 2 stay, and anything else becomes 3.
        cycle::set(meas_axis, surface->axis == 1 ? 1 : surface->axis == 2 ? 2 : 3);
        // 1 stays 1 and 2 becomes -1. Any other value keeps the raw direction set above.
        if (surface->axis_direction == 1)
            cycle::set(meas_direction, 1);
        else if (surface->axis_direction == 2)
            cycle::set(meas_direction, -1);
    } else if (const auto point = geometry::as_point(geometry_)) {
        // A plain point gives back only its position; the axis, direction and angle rows keep
        // their values.
        cycle::set(x_axis, point->x());
        cycle::set(y_axis, point->y());
        cycle::move_heights(meas_height, clearance_height, point->z());
    }
}

utility::vector_3d measure_point::touch_direction() const
{
    const int axis = cycle::integer(meas_axis);
    const int direction = cycle::integer(meas_direction);
    if (!at_angle)
        return cycle::axis_direction_vector(axis, direction);
    const auto base = base_angle(axis, direction);
    // The zero vector means no direction, for an axis that is neither X nor Y.
    if (!base)
        return {};
    // The angle row is an offset from the axis direction. Y negative starts at 270, so an offset
    // of 30 gives 300 degrees and a direction of about (0.5, -0.866, 0), pointing from the probe
    // towards the surface.
    const double b = (cycle::real(meas_angle) + *base) * radians_per_degree;
    return {std::cos(b), std::sin(b), 0.0};
}

bool measure_point::on_generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    const double r = operation_tool.effective_radius();
    // Both distances include the probe radius: a safety distance of 5 with a radius of 3 gives an
    // approach of 8.
    const double approach = cycle::real(safety_distance) + r;
    const double level = cycle::real(clearance_height) + r;
    const utility::vector_3d target(cycle::real(x_axis), cycle::real(y_axis), cycle::real(meas_height));
    utility::vector_3d direction = touch_direction();
    if (!in_category(*this, CycleCategory::detection()))
        return path.measure_point(target, direction, approach, level);
    toolpath::positions recorded;
    // Detection builds the touch through the variant that also hands back its positions, since the
    // NC output replays them.
    const bool built = path.measure_point_with_points(target, direction, approach, level, true,
                                                      cycle::integer(meas_axis) == 3, recorded);
    // Stored whether or not the path was built. Without a plain point nothing is kept, and the
    // output falls back to recorded_positions().
    if (const auto point = geometry::as_point(geometry_))
        point->set_detection_points(recorded);
    return built;
}

bool measure_point::on_prepare_output()
{
    // Off the machine's axes the touch is posted at its angle in the frame.
    // The setpoint at an angle is split along the frame's own X at posting.
    if (!move_point_into_output_plane(*this, x_axis, y_axis, meas_height, clearance_height, meas_axis, meas_direction,
                                      tool_adjust_offset_number, at_angle ? nullptr : datum_setpoint, nullptr))
        warn_plane_alignment(output_frame());
    // A point that cannot be moved into the plane leads to a warning, not a failure. The output
    // then checks keeps_axes() itself and posts a sideways touch at its angle.
    return true;
}

bool measure_point::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const macro_call_writer out = cycle_writer(*this, writer);
    const int a = cycle::integer(meas_axis);
    const int s = cycle::integer(meas_direction);
    const bool ztouch = z_touch();
    const double ch = cycle::real(clearance_height);
    const double mh = cycle::real(meas_height);
    const double r = operation_tool.effective_radius();
    // The back-off from the target, used for the start position and also as the D word of the
    // at-angle macro.
    const double h = cycle::real(safety_distance) + r;
    const post_frame frame = output_frame();
    // A one-axis cycle also becomes angled when the frame no longer keeps its axes, because X or Y
    // alone cannot describe the touch there. A Z touch is exempt.
    const bool angled = at_angle || (!ztouch && !frame.keeps_axes());
    const double x0 = cycle::real(x_axis);
    const double y0 = cycle::real(y_axis);

    double k = 0.0;
    if (at_angle) {
        const auto base = base_angle(a, s);
        // An axis without a base angle gives 0, the same case in which touch_direction returns no
        // direction.
        k = base ? cycle::real(meas_angle) + *base : 0.0;
        // The touch turns with a plane the axis and direction could not follow.
        if (!frame.keeps_axes())
            k = frame.angle(k);
    } else if (angled) {
        // Builds the axis direction as an angle before the frame turns it: Y negative is 90 + 180
        // = 270.
        k = frame.angle((a == 2 ? 90.0 : 0.0) + (s == 1 ? 0.0 : 180.0));
    }
    // The start lies back from the target, against the touch. With X at 50, the positive direction
    // and h = 8, the probe starts at 42, or at 58 for the negative direction. A Z touch keeps both
    // coordinates and starts directly above.
    double xs = x0;
    double ys = y0;
    if (angled) {
        xs = x0 - std::cos(k * radians_per_degree) * h;
        ys = y0 - std::sin(k * radians_per_degree) * h;
    } else if (a == 1) {
        xs = s == 1 ? x0 - h : x0 + h;
    } else if (a == 2) {
        ys = s == 1 ? y0 - h : y0 + h;
    }

    open_output(out, *this, roles_, probe_on);
    if (in_category(*this, CycleCategory::detection())) {
        // The positions come from the toolpath stage, so a stale path would be replayed as it was
        // last recorded.
        const auto point = geometry::as_point(geometry_);
        write_detection_replay(out, *this, xs, ys, ch, point ? point->detection_points() : recorded_positions(),
                               cycle::integer(alarm));
    } else {
        out.write_protected_move(xs, ys, ch, operation_tool.feedrate_transitioning);
        // A Z touch stops h above the surface: height 10 with h = 8 gives 18. A sideways touch
        // goes down to the height less the radius, 10 - 3 = 7.
        out.write_protected_move(variant(), variant(), ztouch ? mh + h : mh - r, variant());
        out.writer.write_sequence_number();
        if (angled) {
            out.write_macro_call(program_number_9821(out.controller_kind));
            // The sum can pass a full turn, for example 270 + 120 = 390, so it is normalized
            // before it is written.
            out.write_a(normalize_angle(k));
            out.write_d(h);
        } else {
            out.write_macro_call(program_number_9811(out.controller_kind));
            // The one-axis macro takes a single target word, and the letter chosen is what tells
            // it the axis.
            if (a == 1)
                out.write_x(x_axis->value);
            else if (a == 2)
                out.write_y(y_axis->value);
            else
                out.write_z(meas_height->value);
        }
        write_measuring_words(out, {dimension_tolerance, center_tolerance, probe_overtravel, work_offset,
                                    custom_tool_number, tool_adjust_offset_number, tool_adjust_feedback,
                                    upper_tolerance, tool_tolerance_zone, print_data});
        out.writer.end_line();
        out.write_protected_move(variant(), variant(), ch, variant());
    }
    out.write_probe_off(probe_off);
    // The angle handed over is that of the setpoint's own axis in the frame: 90 for Y in a
    // one-axis cycle and 0 in the other cases, before turning.
    write_setpoint_shift(out, *this, work_offset, datum_setpoint, angled, frame.angle(!at_angle && a == 2 ? 90.0 : 0.0),
                         a == 1 ? 'X' : a == 2 ? 'Y' : 'Z');
    // The axis goes along so that the single coordinate results bind to the variables of the axis
    // measured.
    out.assign_result_variables(measurement_results, a, false);
    // An axis outside 1 to 3 leaves the deviation name empty.
    const std::wstring deviation = a == 1   ? out.x_deviation_variable()
                                   : a == 2 ? out.y_deviation_variable()
                                   : a == 3 ? out.z_deviation_variable()
                                            : std::wstring();
    write_tolerance_branch(out, *this, tool_tolerance_zone_value, custom_if_then_variable, deviation, s == 1);
    close_output(out, *this, roles_, custom_tool_number);
    return true;
}

bool measure_point::on_enabled_feature_to_feature(utility::vector_3d* position)
{
    return feature_position(roles_, position);
}

measure_type measure_point::result_strategy() const
{
    // Needed because the registered type is the one-axis type for both variants.
    return at_angle ? measure_type::point_at_angle : probe_cycle::result_strategy();
}

converted_results measure_point::get_converted_measurement_results()
{
    probe_nci_writer writer;
    // This writer serves only to resolve variable names and translated labels; it is local and its
    // output is not returned.
    writer.open(0, operation_id(), 0, false, true, false);
    const macro_call_writer out = cycle_writer(*this, writer);
    converted_results converted;
    for (const auto& result : measurement_results) {
        // Binding alone writes no line, so no label number is drawn.
        const bool enabled = result->enabled;
        // Both flags are cleared for the call and then put back, because the result objects belong
        // to the cycle and a later output reads them. An early exit added between these lines
        // would leave them switched off.
        const bool registered = result->registered;
        result->enabled = result->registered = false;
        out.assign_result_variables({result}, 3, false);
        result->enabled = enabled;
        result->registered = registered;
        // Parentheses are taken out of the label because the first closing one would end the NC
        // comment early.
        const std::wstring line =
            L" " + result->value.to_wstring() + L" = " + result->output + L" " +
            L"(" + without_parentheses(utility::to_upper(writer.translated(result->label))) + L")\r\n";
        // Drops the first six characters and the closing line break, 6 + 2 = 8, so a line of 30
        // characters keeps 22. Lines of 8 characters or fewer stay whole, since the unsigned
        // subtraction would wrap below 8.
        converted.emplace_back(result->label, line.size() > 8 ? line.substr(6, line.size() - 8) : line);
    }
    return converted;
}

}  // namespace probing::third_party::renishaw::cycles
