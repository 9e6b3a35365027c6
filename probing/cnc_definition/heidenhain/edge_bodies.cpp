/*
 * Keeps the two points, heights and axis of an edge cycle in step with a picked line and turns
 * them into an edge measurement. A pick writes the line into the parameters in one of two ways, by
 * its mid height or by the height at its lower end. The line_follow functions go the other way and
 * move the line after the parameters. edge_touches and shift_two_points work from the parameters
 * alone, so they need no picked line.
 */
#include "probing/cnc_definition/heidenhain/edge_bodies.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"

#include "app/application.h"
#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cycle_values.h"
#include "probing/geometry/line.h"
#include "probing/output/toolpath.h"
#include "probing/probe_cycle.h"

#include <cmath>

namespace probing::heidenhain_detail {

edge_members bind_edge_members(const probe_cycle& cycle)
{
    return {bind(cycle, 263), bind(cycle, 264), bind(cycle, 265), bind(cycle, 266), bind(cycle, 272),
            bind(cycle, 267), bind(cycle, 261), bind(cycle, 320), bind(cycle, 260), bind(cycle, 301)};
}

namespace {

void write_points(const geometry::line& line, const edge_members& m)
{
    m.point_1_x->set_value(line.start_x());
    m.point_1_y->set_value(line.start_y());
    m.point_2_x->set_value(line.end_x());
    m.point_2_y->set_value(line.end_y());
}

// 1 (X) when the edge runs more along Y than along X, else 2 (Y).
int axis_of(double dx, double dy) { return std::fabs(dx) < std::fabs(dy) ? 1 : 2; }

}  // namespace

void edge_pick(probe_cycle& cycle, const edge_members& m, bool new_pick)
{
    const auto line = geometry::as_line(cycle.geometry_);
    if (!line)
        return;
    if (new_pick) {
        // The comparison behind this is strict, so an edge at exactly 45 degrees gets 2. An edge
        // from (0, 50) to (0, 10) gets 1.
        const int axis = axis_of(line->start_x() - line->end_x(), line->start_y() - line->end_y());
        m.measuring_axis->set_value(axis);
        // The ends are compared along the edge, which is Y for axis 1 and X for axis 2. In the
        // example above 10 is less than 50, so the line is flipped.
        const bool end_lower = axis == 1 ? line->end_y() < line->start_y() : line->end_x() < line->start_x();
        if (end_lower)
            line->flipped = true;
    }
    // The points are written after the flag is set, so that they are read from the line in its
    // final state.
    write_points(*line, m);
    // The gap must be taken before Q261 is overwritten. With Q261 at -10, Q260 at 30 and a mid
    // height of -4, the gap is 40 and Q260 becomes 36.
    const utility::variant offset = m.clearance_height->value - m.measuring_height->value;
    m.measuring_height->set_value(line->mid_z());
    m.clearance_height->set_value(m.measuring_height->value + offset);
}

void edge_pick_at_lower_end(probe_cycle& cycle, const edge_members& m, bool new_pick)
{
    const auto line = geometry::as_line(cycle.geometry_);
    if (!line)
        return;
    write_points(*line, m);
    const utility::variant offset = m.clearance_height->value - m.measuring_height->value;
    m.measuring_height->set_value(line->height_at_lower_end(new_pick));
    m.clearance_height->set_value(m.measuring_height->value + offset);
    // The axis comes from the points just written, and unlike edge_pick this leaves the order of
    // the ends alone.
    if (new_pick)
        m.measuring_axis->set_value(axis_of(m.point_1_x->value.to_double() - m.point_2_x->value.to_double(),
                                            m.point_1_y->value.to_double() - m.point_2_y->value.to_double()));
}

void line_follow_update(probe_cycle& cycle, const edge_members& m)
{
    const auto line = geometry::as_line(cycle.geometry_);
    if (!line)
        return;
    line->set_start_x(m.point_1_x->value);
    line->set_start_y(m.point_1_y->value);
    line->set_end_x(m.point_2_x->value);
    line->set_end_y(m.point_2_y->value);
    // The line takes one height for its middle, as the cycle has a single measuring height for
    // both points.
    line->set_mid_z(m.measuring_height->value);
}

void line_follow_input(probe_cycle& cycle, const edge_members& m, int id)
{
    const auto line = geometry::as_line(cycle.geometry_);
    if (!line)
        return;
    switch (id) {
    case 261: line->set_mid_z(m.measuring_height->value); break;
    case 263: line->set_start_x(m.point_1_x->value); break;
    case 264: line->set_start_y(m.point_1_y->value); break;
    case 265: line->set_end_x(m.point_2_x->value); break;
    case 266: line->set_end_y(m.point_2_y->value); break;
    default: break;
    }
}

bool edge_touches(probe_cycle& cycle, const edge_members& m, toolpath& path)
{
    if (!cycle::clearance_above(m.measuring_height, m.clearance_height))
        return false;
    const int axis_value = m.measuring_axis->value.to_int();
    // The parameter counts axes from 1 and the path from 0: 2 becomes 1, 3 becomes 2, and 1 or any
    // other value becomes 0.
    const int axis = axis_value == 2 ? 1 : axis_value == 3 ? 2 : 0;
    const double height = m.measuring_height->value.to_double();
    const utility::vector_3d first{m.point_1_x->value.to_double(), m.point_1_y->value.to_double(), height};
    const utility::vector_3d second{m.point_2_x->value.to_double(), m.point_2_y->value.to_double(), height};
    // Both points lie at the measuring height. The direction counts as positive for a value of 1
    // alone, and Q301 at 0 is passed on as true.
    return path.measure_edge(first, second, axis, m.direction->value.to_int() == 1,
                             safety_distance(cycle, m.setup_clearance), m.clearance_height->value.to_double(),
                             m.rise_between->value.to_int() == 0, false, false);
}

void shift_two_points(probe_cycle& cycle, const edge_members& m)
{
    // Both points get the same shift in X and Y, so the edge keeps its length and angle, and the
    // heights keep their gap.
    add_output_shift(cycle, {{m.point_1_x, 0}, {m.point_2_x, 0}, {m.point_1_y, 1}, {m.point_2_y, 1},
                             {m.measuring_height, 2}, {m.clearance_height, 2}});
}

}  // namespace probing::heidenhain_detail
