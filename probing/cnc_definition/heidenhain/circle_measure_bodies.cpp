/*
 * Turns a round hole or boss into cycle parameters, and those parameters into probe touches. The
 * bound members are the link: each function reaches a parameter through its role, so cycles with
 * different ids for the same role can share the code. Data runs both ways, from a picked circle
 * into the parameters and from edited parameters back into the circle held by the cycle. The
 * touches are computed from the parameters alone, not from the drawn circle. Limits, tool, touch
 * count and travel type may be unbound, and each use tests for that.
 */
#include "probing/cnc_definition/heidenhain/circle_measure_bodies.h"

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/edge_bodies.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"
#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/geometry/circle.h"
#include "probing/output/toolpath.h"
#include "probing/probe_cycle.h"
#include "probing/rework_tool_parameter.h"

namespace probing::heidenhain_detail {

namespace {

// The result is filled by position, and the struct has minimum before maximum while the arguments
// come the other way round. Both are plain ints, so a swap would compile and silently exchange the
// limits.
circle_members bind_circle_members(const probe_cycle& cycle, int maximum_q, int minimum_q)
{
    return {bind(cycle, 273), bind(cycle, 274), bind(cycle, 262), bind(cycle, 325),       bind(cycle, 247),
            bind(cycle, 423), bind(cycle, 365), bind(cycle, 261), bind(cycle, 320),       bind(cycle, 260),
            bind(cycle, 301), bind(cycle, minimum_q), bind(cycle, maximum_q), bind(cycle, 330)};
}

}  // namespace

circle_members build_circle_cycle(probe_cycle& cycle, std::uint64_t count, parameter_maker maximum,
                                  parameter_maker minimum, int maximum_q, int minimum_q)
{
    using cnc_definition::heidenhain;
    start_measuring_cycle(
        cycle, true,
        {heidenhain::make_result_x_axis_setpoint(),   heidenhain::make_result_y_axis_setpoint(),
         heidenhain::make_result_diameter_setpoint(), heidenhain::make_result_x_axis_actual(),
         heidenhain::make_result_y_axis_actual(),     heidenhain::make_result_diameter_actual(),
         heidenhain::make_result_x_axis_deviation(),  heidenhain::make_result_y_axis_deviation(),
         heidenhain::make_result_diameter_deviation(), heidenhain::make_result_within_tolerance(),
         heidenhain::make_result_rework_required(),   heidenhain::make_result_scrap()},
        true);
    // The list is cut from its end, so the order decides what a smaller count loses. A count of 16
    // keeps everything up to the tool entry; Q423 and Q365 are then gone and their members stay
    // empty. The limits come in as id and maker because they differ between the hole and the boss
    // cycle.
    append_cut_list(cycle, count,
                    {{273, &heidenhain::make_parameter_q273, L"generic_center_x_text"},
                     {274, &heidenhain::make_parameter_q274, L"generic_center_y_text"},
                     {262, &heidenhain::make_parameter_q262, L"generic_diameter_text"},
                     {325, &heidenhain::make_parameter_q325, L"generic_starting_angle_text"},
                     {247, &heidenhain::make_parameter_q247, L"generic_incremental_angle_text"},
                     {261, &heidenhain::make_parameter_q261, L"generic_measuring_height_text"},
                     {320, &heidenhain::make_parameter_q320, L"generic_safety_distance_text"},
                     {260, &heidenhain::make_parameter_q260, L"generic_clearance_height_text"},
                     {301, &heidenhain::make_parameter_q301, L"generic_setup_clearance_text"},
                     {maximum_q, maximum, L"generic_maximum_dimension_text"},
                     {minimum_q, minimum, L"generic_minimum_dimension_text"},
                     {279, &heidenhain::make_parameter_q279, L"generic_center_tolerance_x_text"},
                     {280, &heidenhain::make_parameter_q280, L"generic_center_tolerance_y_text"},
                     {281, &heidenhain::make_parameter_q281, L"generic_meas_log_text"},
                     {309, &heidenhain::make_parameter_q309, L"generic_pmg_stop_text"},
                     tool_entry(),
                     {423, &heidenhain::make_parameter_q423, L"generic_measurement_points_text"},
                     {365, &heidenhain::make_parameter_q365, L"generic_travel_type_text"},
                     {498, &heidenhain::make_parameter_q498, L"generic_reverse_tool_text"},
                     {531, &heidenhain::make_parameter_q531, L"generic_inclined_angle_text"}});
    // Binds only now, because the ids can be found only once the list has been appended.
    return bind_circle_members(cycle, maximum_q, minimum_q);
}

const result_expressions& circle_result_expressions()
{
    // Built on the first call and kept, so the returned reference stays valid. On the control Q151
    // to Q153 hold actual values and Q161 to Q163 the deviations, so ids 3 to 5 recover the
    // setpoint: an actual 25.02 with a deviation of 0.02 gives 25.00. The parentheses keep the
    // difference together inside a longer expression.
    static const result_expressions table = {
        {3, L"(Q151 - Q161)"}, {4, L"(Q152 - Q162)"}, {5, L"(Q153 - Q163)"}, {10, L"Q151"}, {11, L"Q152"},
        {12, L"Q153"},         {17, L"Q161"},         {18, L"Q162"},         {19, L"Q163"}, {30, L"Q180"},
        {31, L"Q181"},         {32, L"Q182"}};
    return table;
}

namespace {

// Without Q423 the cycle has four touches, and steps() and circle_touches() both rely on that same
// number.
int touches(const circle_members& m) { return m.touch_count ? m.touch_count->value.to_int() : 4; }

// Touch steps that span the sweep: n on a full circle, n - 1 on an arc.
int steps(const geometry::circle& circle, const circle_members& m)
{
    // On a full circle the end meets the start, so 4 touches make 4 steps of 90 degrees. On an arc
    // the last touch sits on the far end, so 4 touches over 180 degrees make 3 steps of 60.
    return circle.is_full_circle() ? touches(m) : touches(m) - 1;
}

void sweep_from_stepping_angle(geometry::circle& circle, const circle_members& m)
{
    // The sweep is stored as an offset from the actual angle, hence the subtraction. With a step
    // of 60, 3 steps and an actual sweep of 90, the total is 180 and the offset becomes 90.
    circle.sweep_angle_relative = m.stepping_angle->value.to_double() * steps(circle, m) - circle.sweep_angle_actual;
}

}  // namespace

void circle_to_parameters(probe_cycle& cycle, const circle_members& m)
{
    const auto circle = geometry::as_circle(cycle.geometry_);
    // With other geometry or none, the parameters keep their values.
    if (!circle)
        return;
    m.center_x->set_value(circle->center_x());
    m.center_y->set_value(circle->center_y());
    // The gap must be read before the measuring height changes. With heights of -5 and 20 it is
    // 25, so a circle picked at -12 puts the clearance height at 13. Read afterwards, the gap
    // would be 32 and the clearance height would stay at 20.
    const utility::variant offset = m.clearance_height->value - m.measuring_height->value;
    m.measuring_height->set_value(circle->center_z());
    m.clearance_height->set_value(m.measuring_height->value + offset);
    m.diameter->set_value(circle->diameter());
    // Follows the new diameter, because the limits move with it. Both limits must be bound; the
    // datum cycles have neither.
    if (m.maximum && m.minimum)
        move_limits(m.diameter, m.maximum, m.minimum);
    m.start_angle->set_value(circle->start_angle());
    // The inverse of sweep_from_stepping_angle: a full circle with 4 touches gives 360 / 4 = 90.
    m.stepping_angle->set_value(circle->sweep_angle() / steps(*circle, m));
}

void parameters_to_circle(probe_cycle& cycle, const circle_members& m)
{
    const auto circle = geometry::as_circle(cycle.geometry_);
    if (!circle)
        return;
    circle->center.set_x(m.center_x->value);
    circle->center.set_y(m.center_y->value);
    circle->center.set_z(m.measuring_height->value);
    circle->set_diameter(m.diameter->value);
    // Only the relative part is written and the actual angle stays as it is: a start angle of 30
    // over an actual 10 stores 20.
    circle->start_angle_relative = m.start_angle->value.to_double() - circle->start_angle_actual;
    sweep_from_stepping_angle(*circle, m);
}

void circle_input(probe_cycle& cycle, const circle_members& m, int id)
{
    // There is no return here, because the diameter id still has to reach the circle further down.
    if (id == m.diameter->id && m.maximum && m.minimum)
        move_limits(m.diameter, m.maximum, m.minimum);
    // The tool has no effect on the geometry, so the function ends here. The pointer is tested
    // first since not every cycle binds a tool.
    if (m.tool && id == m.tool->id) {
        clear_tool_list_tool(cycle);
        return;
    }
    const auto circle = geometry::as_circle(cycle.geometry_);
    if (!circle)
        return;
    // Ids are compared with the bound parameters and not with fixed numbers, so Q273 and Q321 both
    // work as the centre. Touch count, clearances, travel type and Q301 have no branch and leave
    // the circle alone.
    if (id == m.stepping_angle->id)
        sweep_from_stepping_angle(*circle, m);
    else if (id == m.measuring_height->id)
        circle->center.set_z(m.measuring_height->value);
    else if (id == m.diameter->id)
        circle->set_diameter(m.diameter->value);
    else if (id == m.center_x->id)
        circle->center.set_x(m.center_x->value);
    else if (id == m.center_y->id)
        circle->center.set_y(m.center_y->value);
    else if (id == m.start_angle->id)
        circle->start_angle_relative = m.start_angle->value.to_double() - circle->start_angle_actual;
}

bool circle_touches(probe_cycle& cycle, const circle_members& m, toolpath& path, bool outside)
{
    if (!cycle::clearance_above(m.measuring_height, m.clearance_height))
        return false;
    // The result is not used, so a diameter of zero or less does not end the function at this
    // point.
    cycle::note_size_not_above_zero(m.diameter);
    const int n = touches(m);
    const double first = m.start_angle->value.to_double();
    const double step = m.stepping_angle->value.to_double();
    std::vector<double> angles;
    // Each angle is computed from the first one, so rounding does not add up over the touches. A
    // start of 0 and a step of 90 with 4 touches give 0, 90, 180 and 270.
    for (int i = 0; i < n; ++i)
        angles.push_back(first + i * step);
    // A list without Q365 travels on the arc, the same as the value 1; any other value turns
    // circular travel off.
    const bool circular = !m.traverse_type || m.traverse_type->value.to_int() == 1;
    // Q301 goes in as a comparison with 0, so 0 arrives as true. On the control, 0 means that the
    // probe stays at the measuring height between touches.
    return path.measure_circle({m.center_x->value.to_double(), m.center_y->value.to_double(),
                                m.measuring_height->value.to_double()},
                               m.diameter->value.to_double(), angles, safety_distance(cycle, m.setup_clearance),
                               m.clearance_height->value.to_double(), m.rise_between->value.to_int() == 0, outside,
                               false, circular);
}

void shift_circle_center(probe_cycle& cycle, const circle_members& m)
{
    // The numbers pick the component of the shift: 0 for X, 1 for Y, 2 for Z. Both heights take
    // the Z part, so the distance between them is unchanged.
    add_output_shift(cycle, {{m.center_x, 0}, {m.center_y, 1}, {m.measuring_height, 2}, {m.clearance_height, 2}});
}

}  // namespace probing::heidenhain_detail
