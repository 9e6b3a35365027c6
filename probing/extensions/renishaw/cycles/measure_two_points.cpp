/*
 * Touches two points along the same axis and lets the feature-to-feature program work out their
 * relation. build_parameters makes the rows for both points and adds, by category, those for a
 * rotary axis correction or a comparison with an earlier feature. The points mirror a picked line:
 * start and end are exchanged with the geometry in both directions by the update and input
 * handlers. For output, on_prepare_output places the points in the output frame, write_point posts
 * each touch, and on_output_after_coordinates puts the feature-to-feature calls after them and
 * assigns the results.
 */
#include "probing/extensions/renishaw/cycles/measure_two_points.h"

#include "probing/cycle_values.h"
#include "probing/geometry/line.h"
#include "probing/milling_results.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/extensions/renishaw/controller_codes.h"
#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/cycles/angle_rows.h"
#include "probing/extensions/renishaw/cycles/cycle_rows.h"
#include "probing/extensions/renishaw/cycles/output_helpers.h"
#include "probing/extensions/renishaw/macro_call_writer.h"
#include "probing/extensions/renishaw/parameter_catalogue.h"
#include "probing/extensions/renishaw/program_numbers.h"
#include "probing/extensions/renishaw/result_makers.h"
#include "probing/extensions/renishaw/work_offset_check.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace probing::third_party::renishaw::cycles {

measure_two_points::measure_two_points(const CycleCategory& category)
{
    set_cycle_identity(*this, category,
                       {L"two_points", L"Two Points One Axis", L"", 1994, L"IDB_TCH_O9811_2_points_display_image",
                        L"Cycle Two Points One Axis (O9811)", measure_type::edge_one_axis});
}

std::wstring measure_two_points::display_name() const
{
    return display_name_with_program(display_name_, program_number_9811(controller_kind(*this)));
}

bool measure_two_points::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&, int)
{
    make_base_settings(*this, roles_);
    // Alignment brings the work offset and the rotary axis row, inspection the feature-to-feature
    // rows; a cycle in any other category has neither group.
    const bool alignment = in_category(*this, CycleCategory::alignment());
    measurement_results.clear();
    using namespace probing::cycle;
    for (const auto make : {make_result_coordinate_setpoint, renishaw::make_result_angle_setpoint,
                            make_result_coordinate_actual, make_result_angle_actual, make_result_coordinate_deviation,
                            renishaw::make_result_angle_deviation, renishaw::make_result_height_error,
                            renishaw::make_result_out_of_tolerance, renishaw::make_result_probe_error})
        measurement_results.push_back(make());
    append_feature_to_feature_results(*this, roles_);

    // Emptied first, so that building again does not list the rows twice.
    parameters.clear();
    auto& self = *this;
    const std::wstring x_image = L"IDB_TCH_O9811_x_axis";
    const std::wstring y_image = L"IDB_TCH_O9811_y_axis";
    const std::wstring z_image = L"IDB_TCH_O9811_z_axis";
    add_row(self, x_axis_1st, make_parameter_x_axis_1st(x_image, L"O9811-x-axis"));
    add_row(self, y_axis_1st, make_parameter_y_axis_1st(y_image, L"O9811-y-axis"));
    add_row(self, z_axis_1st, make_parameter_z_axis_1st(z_image, L"O9811-z-axis"));
    add_row(self, x_axis_2nd, make_parameter_x_axis_2nd(x_image, L"O9811-x-axis"));
    add_row(self, y_axis_2nd, make_parameter_y_axis_2nd(y_image, L"O9811-y-axis"));
    add_row(self, z_axis_2nd, make_parameter_z_axis_2nd(z_image, L"O9811-z-axis"));
    add_row(self, meas_axis_3d,
            make_parameter_meas_axis_3d(L"IDB_TCH_measuring_axis_generic", L"measuring-axis-generic"));
    add_row(self, meas_direction,
            make_parameter_meas_direction(L"IDB_TCH_measuring_direction_generic", L"measuring-direction-generic"));
    add_row(self, safety_distance,
            make_parameter_safety_distance(L"IDB_TCH_safety_distance_generic", L"safety-distance-generic", false));
    add_row(self, clearance_height,
            make_parameter_clearance_height(L"IDB_TCH_clearance_height_generic", L"clearance-height-generic"));
    add_overtravel_and_print_rows(self, probe_overtravel, print_data);
    if (alignment) {
        add_row(self, work_offset, make_work_offset(definition));
        add_row(self, rotary_axis_name,
                make_parameter_rotary_axis_name(L"IDB_TCH_rotary_axis_name_generic", L"rotary-name-generic", 2));
    }
    // The alignment flag goes to both the angle tolerances and the tool offset row, so these rows
    // are present in every category and only their form differs.
    add_angle_tolerance_rows(self, angle_tolerance, dimension_tolerance, center_tolerance, alignment);
    add_row(self, tool_adjust_offset_number,
            make_parameter_tool_adjust_offset_number(L"IDB_TCH_tool_offset_number_to_be_updated_generic",
                                                     L"tool-offset-number-to-be-updated-generic", alignment));
    if (in_category(*this, CycleCategory::inspection())) {
        add_feature_to_feature_mode_row(self, feature_to_feature_mode);
        add_row(self, custom_tool_number, make_parameter_custom_tool_number(L"", L""));
        add_feature_to_feature_rows(self, definition, f2f_angle_tolerance, f2f_tolerances, f2f_print_data);
    }
    // The tool offset takes part in no common rule of this cycle.
    roles_.bind(feature_to_feature_mode, f2f_angle_tolerance, f2f_tolerances, f2f_print_data, nullptr);
    // The cycle ends at the second point, so that one stands for its position when another feature
    // is compared with it; on_enabled_feature_to_feature answers from these roles.
    roles_.x = x_axis_2nd;
    roles_.y = y_axis_2nd;
    roles_.z = z_axis_2nd;
    return true;
}

std::shared_ptr<probe_cycle> measure_two_points::create_instance() const
{
    return std::make_shared<measure_two_points>(category);
}

std::shared_ptr<probe_cycle> measure_two_points::copy_instance() const { return std::make_shared<measure_two_points>(*this); }

// The clearance plane has to clear both points, so it is measured from the upper one: for heights
// 0 and -10 this gives 0.
double measure_two_points::higher_z() const
{
    return std::max(cycle::real(z_axis_1st), cycle::real(z_axis_2nd));
}

// Writes all six coordinates at once, first point to the start of the line and second to its end.
// on_geometry_updated relies on the same pairing.
void measure_two_points::on_parameters_updated()
{
    const auto line = geometry::as_line(geometry_);
    if (!line)
        return;
    line->set_start_x(x_axis_1st->value);
    line->set_start_y(y_axis_1st->value);
    line->set_start_z(z_axis_1st->value);
    line->set_end_x(x_axis_2nd->value);
    line->set_end_y(y_axis_2nd->value);
    line->set_end_z(z_axis_2nd->value);
}

void measure_two_points::on_parameter_input(int id, const std::wstring&)
{
    // The mode concerns rows and not the line, so it is applied and left before the geometry test.
    if (id == 90) {
        apply_feature_to_feature_mode(roles_);
        return;
    }
    const auto line = geometry::as_line(geometry_);
    if (!line)
        return;
    // The ids 0 to 5 run through X, Y and Z of the first point and then of the second; only the
    // edited coordinate is sent.
    switch (id) {
    case 0: line->set_start_x(x_axis_1st->value); break;
    case 1: line->set_start_y(y_axis_1st->value); break;
    case 2: line->set_start_z(z_axis_1st->value); break;
    case 3: line->set_end_x(x_axis_2nd->value); break;
    case 4: line->set_end_y(y_axis_2nd->value); break;
    case 5: line->set_end_z(z_axis_2nd->value); break;
    default: break;
    }
}

// The proposed flag is ignored; the answer comes from the feature-to-feature roles alone.
bool measure_two_points::on_parameter_enabled(int id, const std::wstring&, bool)
{
    return check_feature_to_feature_option(roles_, id);
}

void measure_two_points::on_geometry_updated(bool changed_by_user)
{
    check_automatic_work_offset(work_offset, plane_id());
    const auto line = geometry::as_line(geometry_);
    if (!line)
        return;
    // The axis is proposed only after a change by the user; on other updates the chosen axis
    // stays, Z included.
    if (changed_by_user)
        cycle::set(meas_axis_3d,
                   std::fabs(line->start_y() - line->end_y()) > std::fabs(line->start_x() - line->end_x()) ? 1 : 2);
    cycle::set(x_axis_1st, line->start_x());
    cycle::set(y_axis_1st, line->start_y());
    cycle::set(x_axis_2nd, line->end_x());
    cycle::set(y_axis_2nd, line->end_y());
    // Must be read while the old heights are still in the rows. With heights 0 and -10 and
    // clearance 20 the gap is 20; new heights 5 and 12 then put the clearance at 12 + 20 = 32.
    const double gap = cycle::real(clearance_height) - higher_z();
    cycle::set(z_axis_1st, line->start_z());
    cycle::set(z_axis_2nd, line->end_z());
    cycle::set(clearance_height, higher_z() + gap);
}

bool measure_two_points::on_generate_toolpath(toolpath& path)
{
    // Checking against the upper point is enough, because a plane above it is above the other as
    // well.
    if (!cycle::clearance_above(cycle::real(z_axis_1st) < cycle::real(z_axis_2nd) ? z_axis_2nd : z_axis_1st,
                                clearance_height))
        return false;
    const double r = operation_tool.effective_radius();
    const double s = cycle::real(safety_distance) + r;
    const double c = cycle::real(clearance_height) + r;
    const utility::vector_3d p1(cycle::real(x_axis_1st), cycle::real(y_axis_1st), cycle::real(z_axis_1st));
    const utility::vector_3d p2(cycle::real(x_axis_2nd), cycle::real(y_axis_2nd), cycle::real(z_axis_2nd));
    const int axis = cycle::integer(meas_axis_3d);
    // X and Y touches go to the edge path, which counts the axes from 0, so Y becomes 1 and X
    // becomes 0. Z has its own path below.
    if (axis != 3)
        return path.measure_edge(p1, p2, axis == 2 ? 1 : 0, cycle::is_yes(meas_direction), s, c, false, false, false);
    // Straight down at both points, whatever the direction.
    path.add_rapid({p1.x(), p1.y(), c});
    for (const utility::vector_3d& p : {p1, p2}) {
        // Made anew for each point, so the second touch starts from a plain minus Z whatever the
        // call does with its argument.
        utility::vector_3d down(0.0, 0.0, -1.0);
        path.measure_point(p, down, s, c);
    }
    path.add_rapid({p2.x(), p2.y(), c});
    return true;
}

bool measure_two_points::on_prepare_output()
{
    // Off the machine's axes both touches are posted at their angle in the frame.
    const post_frame frame = output_frame();
    // The clearance height is shifted together with both Z values, which keeps its gap to the
    // points.
    cycle::shift(frame, {x_axis_1st, x_axis_2nd}, {y_axis_1st, y_axis_2nd}, {z_axis_1st, z_axis_2nd, clearance_height});
    cycle::place(frame, x_axis_1st, y_axis_1st);
    cycle::place(frame, x_axis_2nd, y_axis_2nd);
    warn_plane_alignment(frame);
    // Changes the axis and direction rows, which write_point and the choice of result variables
    // read later.
    cycle::turn_axis_direction(frame, meas_axis_3d, meas_direction);
    return true;
}

// Posts one complete touch, from the clearance plane and back to it, so the caller can put other
// calls between the two points. Only the coordinates differ between its calls; axis, direction and
// distances come from the rows.
void measure_two_points::write_point(const macro_call_writer& out, const parameter_ptr& x, const parameter_ptr& y,
                                     const parameter_ptr& z) const
{
    const int axis = cycle::integer(meas_axis_3d);
    const bool along_z = axis == 3;
    const bool positive = cycle::integer(meas_direction) == 1;
    const double r = operation_tool.effective_radius();
    const double s = cycle::real(safety_distance) + r;
    const double clearance = cycle::real(clearance_height);
    const post_frame frame = output_frame();
    // A Z touch needs no angle, as turning the frame in the plane leaves straight down as it was.
    const bool angled = !along_z && !frame.keeps_axes();
    // The angle of travel before the frame is applied: 0 for plus X, 180 for minus X, 90 for plus
    // Y and 270 for minus Y.
    const double h = frame.angle((positive ? 0.0 : 180.0) + (axis == 2 ? 90.0 : 0.0));
    double ax = cycle::real(x);
    double ay = cycle::real(y);
    if (angled) {
        // Steps back from the point against the direction of travel. If h comes out as 30 and s is
        // 8, the start lies 6.93 before the point in X and 4 before it in Y.
        ax -= std::cos(h * std::numbers::pi / 180.0) * s;
        ay -= std::sin(h * std::numbers::pi / 180.0) * s;
    } else if (axis == 1) {
        // Along a machine axis the step back is a plain subtraction: towards plus from X 100 with
        // s = 8 the start is 92, towards minus 108.
        ax += positive ? -s : s;
    } else if (axis == 2) {
        ay += positive ? -s : s;
    }
    const variant none;
    out.write_protected_move(ax, ay, clearance, operation_tool.feedrate_transitioning);
    // For Z the probe halts s above the surface, whatever the direction row says. Beside a wall it
    // goes one radius below the point's height.
    out.write_protected_move(none, none, along_z ? cycle::real(z) + s : cycle::real(z) - r, none);
    out.writer.write_sequence_number();
    if (angled) {
        // The angled program is told a direction and a distance instead of a target. D must be the
        // same s as in the step back above, or the touch would be expected off the point.
        out.write_macro_call(program_number_9821(out.controller_kind));
        out.write_a(h);
        out.write_d(s);
    } else {
        // The one-axis program takes the target coordinate itself, with just the word of the
        // measured axis.
        out.write_macro_call(program_number_9811(out.controller_kind));
        if (axis == 1)
            out.write_x(x->value);
        else if (axis == 2)
            out.write_y(y->value);
        else
            out.write_z(z->value);
    }
    out.write_q_overtravel(cycle::active_value(probe_overtravel));
    out.writer.end_line();
    // The retract belongs to each touch, because the next one starts with a move across the part
    // at this height.
    out.write_protected_move(none, none, clearance, none);
}

bool measure_two_points::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const macro_call_writer out = cycle_writer(*this, writer);
    const int axis = cycle::integer(meas_axis_3d);
    const int feature_program = program_number(out.controller_kind, family_feature_to_feature);
    open_output(out, *this, roles_, probe_on);
    write_point(out, x_axis_1st, y_axis_1st, z_axis_1st);
    writer.write_sequence_number();
    // Called without words right after the first touch, before the second can replace its result.
    // The later call of the same program carries the words and must follow the second touch.
    out.write_macro_call(feature_program);
    writer.end_line();
    write_point(out, x_axis_2nd, y_axis_2nd, z_axis_2nd);
    writer.write_sequence_number();
    out.write_macro_call(feature_program);
    // The displacement from the first point to the second, in the plain letters on every kind.
    const auto difference = [&](const wchar_t* letter, const parameter_ptr& first, const parameter_ptr& second,
                                written_role role) {
        // Second minus first, so the sign depends on the order of the points: heights 2 and 5 give
        // Z 3, the reverse Z -3.
        writer.write_word(letter, cycle::real(second) - cycle::real(first), 2, false, role);
    };
    if (axis == 3) {
        difference(L"Z", z_axis_1st, z_axis_2nd, written_role::displacement_z);
    } else {
        // Both plane distances are written even though only one axis is touched, since the angle
        // between the points needs the two of them.
        difference(L"X", x_axis_1st, x_axis_2nd, written_role::displacement_x);
        difference(L"Y", y_axis_1st, y_axis_2nd, written_role::displacement_y);
    }
    out.write_b_angle_tolerance(cycle::active_value(angle_tolerance));
    out.write_h_tolerance(cycle::active_value(dimension_tolerance));
    out.write_m_position_tolerance(cycle::active_value(center_tolerance));
    out.write_w_print_data(cycle::active_value(print_data));
    writer.end_line();
    out.write_probe_off(probe_off);
    // The rotary axis row is made for alignment only, so the category test also keeps the update
    // from running without it.
    if (const auto controller = cnc_definition(); controller && in_category(*this, CycleCategory::alignment()))
        out.write_rotary_axis_offset_update(*controller, work_offset, rotary_axis_name);
    // The results are complete only after the second feature-to-feature call, so they are assigned
    // once here and not after each touch.
    out.assign_result_variables(measurement_results, axis, false);
    close_output(out, *this, roles_, custom_tool_number);
    return true;
}

bool measure_two_points::on_enabled_feature_to_feature(utility::vector_3d* position)
{
    return feature_position(roles_, position);
}

}  // namespace probing::third_party::renishaw::cycles
