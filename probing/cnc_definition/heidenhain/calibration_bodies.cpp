/*
 * Builds probe cycles that measure a circle and keeps their Q parameters and the circle geometry
 * in step. build_ring_cycle comes first and returns the parameter handles that the other ring
 * functions work on. ring_pick carries values from the circle to the parameters, and the two
 * follow functions carry them back. For output, prepare_ring_output shifts and fits the values,
 * and write_ring_output places the cycle block between two linear moves.
 */
#include "probing/cnc_definition/heidenhain/calibration_bodies.h"

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/heidenhain/datum_bodies.h"
#include "probing/cnc_definition/heidenhain/edge_bodies.h"
#include "probing/cnc_definition/heidenhain/measuring_frame.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"
#include "probing/geometry/circle.h"
#include "probing/post_frame.h"
#include "probing/probe_cycle.h"

namespace probing::heidenhain_detail {

// Puts the cycle into the common calibration state: tool list, results and validation are not
// shown, and measurement results collected earlier are dropped.
void prepare_calibration(probe_cycle& cycle)
{
    cycle.uses_plane = true;
    cycle.output_after_coordinates = true;
    cycle.tool_list_shown = false;
    cycle.results_shown = false;
    cycle.validation_shown = false;
    cycle.measurement_results.clear();
}

// Auxiliary parameters stay in the cycle but get no Q line from write_cycle_block; their values
// can still be read, as write_ring_output does for centre and clearance height. Hidden ones only
// lose their visibility. Numbers the cycle does not have are skipped.
void mark_auxiliary(const probe_cycle& cycle, std::initializer_list<int> auxiliary, std::initializer_list<int> hidden)
{
    for (const int q : auxiliary) {
        const cycle::parameter_ptr parameter = bind(cycle, q);
        if (!parameter)
            continue;
        cnc_definition::heidenhain::strip_label_key(parameter);
        parameter->excluded_from_cycle_lines = true;
    }
    for (const int q : hidden)
        if (const cycle::parameter_ptr parameter = bind(cycle, q))
            parameter->visible = false;
}

// The parameter list is the same for both kinds; outside decides only how Q301 is treated. When it
// is true, Q301 remains visible and is written as a Q line. Otherwise it is hidden, left out of
// the block and fixed at 0.
ring_members build_ring_cycle(probe_cycle& cycle, std::uint64_t count, bool outside)
{
    using cnc_definition::heidenhain;
    prepare_calibration(cycle);
    append_cut_list(cycle, count,
                    {{273, &heidenhain::make_parameter_q273, L"generic_center_x_text", L""},
                     {274, &heidenhain::make_parameter_q274, L"generic_center_y_text", L""},
                     {407, &heidenhain::make_parameter_q407, L"generic_ring_radius_text", L""},
                     {261, &heidenhain::make_parameter_q261, L"generic_measuring_height_text", L""},
                     {320, &heidenhain::make_parameter_q320, L"generic_setup_clearance_text", L""},
                     {260, &heidenhain::make_parameter_q260, L"generic_clearance_height_text", L""},
                     {301, &heidenhain::make_parameter_q301, L"generic_do_retract_text", L""},
                     {423, &heidenhain::make_parameter_q423_probe_points, L"generic_measurement_points_text", L""},
                     {380, &heidenhain::make_parameter_q380, L"generic_reference_angle_text", L""}});
    if (outside) {
        mark_auxiliary(cycle, {273, 274, 261, 260}, {});
    } else {
        mark_auxiliary(cycle, {273, 274, 261, 260, 301}, {301});
        if (const cycle::parameter_ptr rise = bind(cycle, 301))
            rise->set_value(0);
    }
    // Filled by position, so the order here must match the order of the members in ring_members.
    return {bind(cycle, 273), bind(cycle, 274), bind(cycle, 407), bind(cycle, 380), bind(cycle, 423),
            bind(cycle, 261), bind(cycle, 320), bind(cycle, 260), bind(cycle, 301)};
}

namespace {

// Falls back to 4 touches when the cycle has no such parameter, which gives steps of 90 degrees.
int touches(const ring_members& m) { return m.touch_count ? m.touch_count->value.to_int() : 4; }

void set_start_angle(geometry::circle& circle, const ring_members& m)
{
    // The relative part takes up the difference, so that it and the actual part add up to the
    // reference angle: 30 with an actual 10 gives 20.
    circle.start_angle_relative = m.reference_angle->value.to_double() - circle.start_angle_actual;
}

}  // namespace

// The parameter holds a radius while the circle works with a diameter, so 50 is halved to 25 here
// and doubled again in the follow functions. Without a circle as geometry nothing changes.
void ring_pick(probe_cycle& cycle, const ring_members& m)
{
    const auto circle = geometry::as_circle(cycle.geometry_);
    if (!circle)
        return;
    m.center_x->set_value(circle->center_x());
    m.center_y->set_value(circle->center_y());
    move_heights(m.measuring_height, m.clearance_height, circle->center_z());
    m.radius->set_value(circle->diameter() / 2);
    m.reference_angle->set_value(circle->start_angle());
}

void ring_follow_update(probe_cycle& cycle, const ring_members& m)
{
    const auto circle = geometry::as_circle(cycle.geometry_);
    if (!circle)
        return;
    circle->center.set_x(m.center_x->value);
    circle->center.set_y(m.center_y->value);
    circle->set_diameter(2 * m.radius->value.to_double());
    set_start_angle(*circle, m);
    // The sweep spans one step between touches: with 4 touches and an actual sweep of 0 the
    // relative part becomes 90.
    circle->sweep_angle_relative = 360.0 / touches(m) - circle->sweep_angle_actual;
    circle->center.set_z(m.measuring_height->value);
}

// Carries over just the parameter that was changed, named by its Q number. Other numbers leave the
// circle alone; the sweep is set in ring_follow_update.
void ring_follow_input(probe_cycle& cycle, const ring_members& m, int id)
{
    const auto circle = geometry::as_circle(cycle.geometry_);
    if (!circle)
        return;
    switch (id) {
    case 261: circle->center.set_z(m.measuring_height->value); break;
    case 273: circle->center.set_x(m.center_x->value); break;
    case 274: circle->center.set_y(m.center_y->value); break;
    case 380: set_start_angle(*circle, m); break;
    case 407: circle->set_diameter(2 * m.radius->value.to_double()); break;
    default: break;
    }
}

// Spreads the touches evenly over the full circle, starting at the reference angle: 4 touches from
// 30 give 30, 120, 210 and 300. A count of 0 or less gives an empty list.
std::vector<double> ring_angles(const ring_members& m)
{
    const int n = touches(m);
    std::vector<double> angles;
    for (int i = 0; i < n; ++i)
        angles.push_back(m.reference_angle->value.to_double() + i * 360.0 / n);
    return angles;
}

void prepare_ring_output(probe_cycle& cycle, const ring_members& m)
{
    // Both heights are shifted along the same component, 2, so their distance from each other is
    // kept.
    add_output_shift(cycle, {{m.center_x, 0}, {m.center_y, 1}, {m.measuring_height, 2}, {m.clearance_height, 2}});
    fit_safety_distance(m.setup_clearance, safety_distance(cycle, m.setup_clearance),
                        m.radius->value.to_double());
}

bool write_ring_output(probe_cycle& cycle, const ring_members& m, probe_nci_writer& writer, const utility::variant& z)
{
    using cnc_definition::heidenhain;
    const utility::variant feed(cycle.operation_tool.feedrate_transitioning);
    // The moves above the centre stand outside the control's rotation of the cycle block: the
    // centre turned by the frame, where the rotation takes the cycle's own centre.
    utility::variant x = m.center_x->value;
    // x and y are copies; turning them leaves the centre parameters untouched for the cycle block.
    utility::variant y = m.center_y->value;
    if (const post_frame frame = cycle.output_frame(); frame.turns()) {
        const utility::vector_2d centre = frame.vector({x.to_double(), y.to_double()});
        x = centre.x();
        y = centre.y();
    }
    heidenhain::write_linear_move(writer, x, y, z, feed);
    // If the block reports false, the closing move to clearance height is left out and the failure
    // is passed on.
    if (!heidenhain::write_cycle_block(cycle, writer))
        return false;
    heidenhain::write_linear_move(writer, x, y, m.clearance_height->value, feed);
    return true;
}

}  // namespace probing::heidenhain_detail
