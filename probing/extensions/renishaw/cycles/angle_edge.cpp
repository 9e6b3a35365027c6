/*
 * Carries out the work shared by cycles that touch an edge at two points to find its angle. build
 * creates the results and parameters, which then stay in step with the picked line in both
 * directions. The toolpath and the output read those same parameters, so they must be built first,
 * and moved into the output plane before output that is to be in that plane. write_output frames
 * the measuring call with approach and retract moves, and leaves the words of the call itself to a
 * callback.
 */
#include "probing/extensions/renishaw/cycles/angle_edge.h"

#include "probing/cnc_definition/base.h"
#include "probing/cycle_values.h"
#include "probing/geometry/line.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/extensions/renishaw/cycles/angle_rows.h"
#include "probing/extensions/renishaw/cycles/cycle_rows.h"
#include "probing/extensions/renishaw/cycles/output_helpers.h"
#include "probing/extensions/renishaw/macro_call_writer.h"
#include "probing/extensions/renishaw/parameter_catalogue.h"
#include "probing/extensions/renishaw/program_numbers.h"
#include "probing/extensions/renishaw/significant_digits.h"
#include "probing/extensions/renishaw/work_offset_check.h"

#include <cmath>

namespace probing::third_party::renishaw::cycles {

namespace {

constexpr double degrees_per_radian = 57.29577951308232;

// The direction from the midpoint to a touch point, in degrees, rounded.
double direction_to(double x, double y, const edge_values& v)
{
    return round_to_3_significant_digits(std::atan2(y - v.ym, x - v.xm) * degrees_per_radian);
}

}  // namespace

int angle_program(int kind)
{
    return program_number(kind, family_angle);
}

// Kind 9 has a program of its own, kinds 0 to 8 except 5 share another, and 5 or an unknown kind
// gives -1, which a caller has to handle before writing a call.
int angle_k_program(int kind)
{
    if (kind == 9)
        return 9518;
    return kind >= 0 && kind <= 8 && kind != 5 ? 9818 : -1;
}

double edge_direction(const edge_values& values)
{
    double a1 = direction_to(values.x1, values.y1, values);
    double a2 = direction_to(values.x2, values.y2, values);
    // For an edge along Y the target is 90. Points (0,0) and (0,100) give -90 and 90; -90 becomes
    // 270 and then -90 again, which is 180 away from the target, so 90 wins.
    if (values.axis == 1) {
        for (double* a : {&a1, &a2}) {
            if (*a < 0.0)
                *a += 360.0;
            if (*a > 180.0)
                *a -= 360.0;
        }
        return std::fabs(a2 - 90.0) > std::fabs(a1 - 90.0) ? a1 : a2;
    }
    for (double* a : {&a1, &a2}) {
        if (*a < -90.0)
            *a += 360.0;
        if (*a > 90.0)
            *a -= 360.0;
    }
    // Only a strictly larger distance rejects the second direction. Coinciding touch points give 0
    // twice, and so 0.
    return std::fabs(a2) > std::fabs(a1) ? a1 : a2;
}

void angle_edge::build(probe_cycle& cycle, const cnc_definition_ptr& definition)
{
    make_base_settings(cycle, roles);
    const bool alignment = in_category(cycle, CycleCategory::alignment());
    // Results and parameters are both emptied before they are filled, so building the same cycle
    // again does not double them.
    cycle.measurement_results.clear();
    add_angle_results(cycle);
    append_feature_to_feature_results(cycle, roles);

    cycle.parameters.clear();
    add_row(cycle, x_axis_1st,
            make_parameter_x_axis_1st(L"IDB_TCH_O9843_1st_point_x_axis", L"O9843-1st-point-x-axis"));
    add_row(cycle, y_axis_1st,
            make_parameter_y_axis_1st(L"IDB_TCH_O9843_1st_point_y_axis", L"O9843-1st-point-y-axis"));
    add_row(cycle, x_axis_2nd,
            make_parameter_x_axis_2nd(L"IDB_TCH_O9843_2nd_point_x_axis", L"O9843-2nd-point-x-axis"));
    add_row(cycle, y_axis_2nd,
            make_parameter_y_axis_2nd(L"IDB_TCH_O9843_2nd_point_y_axis", L"O9843-2nd-point-y-axis"));
    // Both rows show the axis picture.
    add_row(cycle, meas_axis_2d,
            make_parameter_meas_axis_2d(L"IDB_TCH_measuring_axis_xy_generic", L"measuring-axis-generic"));
    add_row(cycle, meas_direction,
            make_parameter_meas_direction(L"IDB_TCH_measuring_axis_xy_generic", L"measuring-direction-generic"));
    add_height_rows(cycle, meas_height, safety_distance, clearance_height, false);
    add_overtravel_and_print_rows(cycle, probe_overtravel, print_data);
    // These two rows exist in alignment only; in other categories their pointers are not set here.
    if (alignment) {
        add_row(cycle, work_offset, make_work_offset(definition));
        add_row(cycle, rotary_axis_name,
                make_parameter_rotary_axis_name(L"IDB_TCH_rotary_axis_name_generic", L"rotary-name-generic", 2));
    }
    // Under the additional inputs in alignment, in the main list in inspection.
    add_angle_tolerance_rows(cycle, angle_tolerance, dimension_tolerance, center_tolerance, alignment);
    if (in_category(cycle, CycleCategory::inspection())) {
        add_feature_to_feature_mode_row(cycle, feature_to_feature_mode);
        add_feature_to_feature_rows(cycle, definition, f2f_angle_tolerance, f2f_tolerances, f2f_print_data);
    }
    // Bound only now because the calls above fill the pointers handed over. The second touch point
    // and the measuring height stand for the feature's position.
    roles.bind(feature_to_feature_mode, f2f_angle_tolerance, f2f_tolerances, f2f_print_data, nullptr);
    roles.x = x_axis_2nd;
    roles.y = y_axis_2nd;
    roles.z = meas_height;
}

void angle_edge::line_follows_parameters(const probe_cycle& cycle) const
{
    const auto line = geometry::as_line(cycle.geometry());
    if (!line)
        return;
    line->set_start_x(x_axis_1st->value);
    line->set_start_y(y_axis_1st->value);
    line->set_end_x(x_axis_2nd->value);
    line->set_end_y(y_axis_2nd->value);
    line->set_mid_z(meas_height->value);
}

void angle_edge::line_follows_input(const probe_cycle& cycle, int id) const
{
    // Handled before the geometry is looked up, as the mode needs no line and must also work
    // without one.
    if (id == 90) {
        apply_feature_to_feature_mode(roles);
        return;
    }
    const auto line = geometry::as_line(cycle.geometry());
    if (!line)
        return;
    // Only the coordinate that was typed is written, so the rest of the line stays as picked. Ids
    // not listed leave the line alone.
    switch (id) {
    case 0: line->set_start_x(x_axis_1st->value); break;
    case 1: line->set_start_y(y_axis_1st->value); break;
    case 3: line->set_end_x(x_axis_2nd->value); break;
    case 4: line->set_end_y(y_axis_2nd->value); break;
    case 12: line->set_mid_z(meas_height->value); break;
    default: break;
    }
}

void angle_edge::parameters_follow_line(const probe_cycle& cycle, bool picked) const
{
    // Runs before the test for a line, so the work offset is checked even when the geometry is
    // something else.
    check_automatic_work_offset(work_offset, cycle.plane_id());
    const auto line = geometry::as_line(cycle.geometry());
    if (!line)
        return;
    // Axis and flip are derived on a fresh pick only; on other updates the chosen measuring axis
    // is kept.
    if (picked) {
        const double dx = line->start_x() - line->end_x();
        const double dy = line->start_y() - line->end_y();
        // Measured across the edge; the start is the point with the smaller coordinate along it.
        const bool along_y = std::fabs(dx) < std::fabs(dy);
        // The shorter extent is the one measured across. A line from (0,100) to (0,0) has dx 0 and
        // dy 100, so axis 1 is set; at exactly 45 degrees the comparison fails and axis 2 is set.
        cycle::set(meas_axis_2d, along_y ? 1 : 2);
        const double o = along_y ? line->start_y() : line->start_x();
        const double t = along_y ? line->end_y() : line->end_x();
        // In that example 0 is less than 100, so the line is flipped. This has to precede the
        // copying below, which reads start and end by the flip.
        if (t < o)
            line->flipped = true;
    }
    cycle::set(x_axis_1st, line->start_x());
    cycle::set(y_axis_1st, line->start_y());
    cycle::set(x_axis_2nd, line->end_x());
    cycle::set(y_axis_2nd, line->end_y());
    cycle::move_heights(meas_height, clearance_height, line->mid_z());
}

bool angle_edge::toolpath_of(const probe_cycle& cycle, toolpath& path) const
{
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    const double r = cycle.operation_tool.effective_radius();
    const double h = cycle::real(meas_height);
    // Both points are touched at the same height. The axis parameter counts from 1 and the
    // toolpath from 0, hence 2 becomes 1 and anything else 0. The stylus radius is added to the
    // safety and clearance distances.
    return path.measure_edge({cycle::real(x_axis_1st), cycle::real(y_axis_1st), h},
                             {cycle::real(x_axis_2nd), cycle::real(y_axis_2nd), h},
                             cycle::integer(meas_axis_2d) == 2 ? 1 : 0, cycle::integer(meas_direction) == 1,
                             cycle::real(safety_distance) + r, cycle::real(clearance_height) + r, true, true, false);
}

void angle_edge::move_into_output_plane(const probe_cycle& cycle) const
{
    // One frame serves the whole move, so that both points, the heights and the measuring
    // direction end up in the same plane. The parameters themselves are changed, although the
    // method is const.
    const post_frame frame = cycle.output_frame();
    cycle::shift(frame, {x_axis_1st, x_axis_2nd}, {y_axis_1st, y_axis_2nd}, {meas_height, clearance_height});
    cycle::place(frame, x_axis_1st, y_axis_1st);
    cycle::place(frame, x_axis_2nd, y_axis_2nd);
    cycle::round_axis_direction(frame, meas_axis_2d, meas_direction);
    warn_plane_alignment(frame);
}

void angle_edge::write_output(probe_cycle& cycle, probe_nci_writer& writer, bool probe_on, bool probe_off,
                              int program, const measuring_call_words& words, bool rotary_update) const
{
    // The numbers are gathered once, before anything is written, so the moves and the callback
    // work from the same values.
    edge_values v;
    v.x1 = cycle::real(x_axis_1st);
    v.y1 = cycle::real(y_axis_1st);
    v.x2 = cycle::real(x_axis_2nd);
    v.y2 = cycle::real(y_axis_2nd);
    v.xm = (v.x1 + v.x2) * 0.5;
    v.ym = (v.y1 + v.y2) * 0.5;
    v.distance = std::sqrt((v.x2 - v.x1) * (v.x2 - v.x1) + (v.y2 - v.y1) * (v.y2 - v.y1));
    v.axis = cycle::integer(meas_axis_2d);
    const double zc = cycle::real(clearance_height);
    const double r = cycle.operation_tool.effective_radius();
    // On the near side of the edge, the safety distance and the stylus radius off its middle.
    const double away = (cycle::integer(meas_direction) == 1 ? -1.0 : 1.0) * (cycle::real(safety_distance) + r);
    // Only the measured coordinate is offset. With axis 1, direction 1, a midpoint X of 50, a
    // safety distance of 10 and a radius of 3, away is -13 and the start is X 37; with any other
    // direction it is X 63.
    const double start_x = v.axis == 1 ? v.xm + away : v.xm;
    const double start_y = v.axis == 1 ? v.ym : v.ym + away;

    const macro_call_writer out = cycle_writer(cycle, writer);
    open_output(out, cycle, roles, probe_on);
    const variant none;
    out.write_protected_move(start_x, start_y, zc, cycle.operation_tool.feedrate_transitioning);
    // The empty values leave X, Y and feed unset, so this step gives only a height: a measuring
    // height of -5 with radius 3 gives -8.
    out.write_protected_move(none, none, cycle::real(meas_height) - r, none);
    out.writer.write_sequence_number();
    out.write_macro_call(program);
    // The callback adds its words to the line the call has opened, so it must not end that line;
    // the next statement does.
    words(out, v);
    out.writer.end_line();
    // Retracts to the clearance height before the probe is switched off.
    out.write_protected_move(none, none, zc, none);
    out.write_probe_off(probe_off);
    // The update needs the flag, a controller and the alignment category; only there does build
    // create the work offset and rotary axis rows it passes on.
    if (const auto controller = cycle.cnc_definition();
        rotary_update && controller && in_category(cycle, CycleCategory::alignment()))
        out.write_rotary_axis_offset_update(*controller, work_offset, rotary_axis_name);
    out.assign_result_variables(cycle.measurement_results, none, false);
    close_output(out, cycle, roles, nullptr);
}

}  // namespace probing::third_party::renishaw::cycles
