// Edge touches along an axis and the point-to-point feed.
#include "probing/output/touch_steps.h"

#include <algorithm>

namespace ts = probing::touch_steps;
using utility::vector_3d;

namespace {

// Both edge methods use these checks, so the traced text names measure_edge for either.
bool edge_checks_pass(const toolpath& path, double safety_distance)
{
    return ts::checks_pass(L"measure_edge", {ts::no_sections(path), ts::no_feedrate(path),
                                             ts::no_measurement_feedrate(path),
                                             ts::no_safety_distance(safety_distance)});
}

// The unit vector of the axis, negated unless positive; false for another axis.
bool axis_direction(int axis, bool positive_direction, vector_3d& direction)
{
    // Guards the index below. A refused axis returns false without any traced text, and as the
    // callers test this before their first move, nothing is appended.
    if (axis < 0 || axis > 2)
        return false;
    direction = vector_3d();
    direction[axis] = positive_direction ? 1.0 : -1.0;
    return true;
}

// Up to clearance height unless kept down, the first touch from its approach position and
// up again unless kept down.
void touch_first_point(ts::work_position& w, const vector_3d& approach, const vector_3d& point, const vector_3d& d,
                       bool keep_down, double clearance_height)
{
    // The rapid goes up at the XY that P already has, so a caller that is not keeping down must
    // have put P over the approach position first. On return P is the approach position, raised to
    // clearance height unless kept down.
    if (!keep_down) {
        w.set_z(clearance_height);
        w.rapid();
    }
    w.p = approach;
    w.feed();
    w.touch(point, d);
    w.p = approach;
    w.feed();
    if (!keep_down) {
        w.set_z(clearance_height);
        w.rapid();
    }
}

}  // namespace

bool toolpath::measure_edge(const vector_3d& first, const vector_3d& second, int axis, bool positive_direction,
                            double safety_distance, double clearance_height, bool keep_down, bool through_center,
                            bool axial_transition)
{
    vector_3d d;
    // The axis is tested only once the traced checks have passed, and d holds the touch direction
    // only after both succeed.
    if (!edge_checks_pass(*this, safety_distance) || !axis_direction(axis, positive_direction, d))
        return false;
    const auto approach = [&](const vector_3d& q) { return q - d * safety_distance; };
    const vector_3d a1 = approach(first);
    const vector_3d a2 = approach(second);
    // Stands a safety distance back from the midpoint of the two points. Used only with
    // through_center, as the place where the run starts and ends.
    const vector_3d a_mid = approach((first + second) / 2.0);
    ts::work_position w(*this);

    if (through_center) {
        w.p = a_mid;
        w.set_z(clearance_height);
        w.rapid();
        w.p = keep_down ? a_mid : a1;
        w.feed();
    } else {
        w.p = a1;
        w.set_z(clearance_height);
        w.rapid();
    }
    touch_first_point(w, a1, first, d, keep_down, clearance_height);

    // Splits the way to the second point into a step along the axis and a step across it. For axis
    // 0, positive, with points at X 14 and 10 and safety distance 2, the approach positions are at
    // X 12 and 8. The run first backs off to 8 and then crosses, so it doesn't run along the wall
    // at 12.
    if (axial_transition) {
        if (axis == 2)
            w.set_xy(second);
        // The outer of the two approach coordinates along the axis.
        w.p[axis] = positive_direction ? std::min(a1[axis], a2[axis]) : std::max(a1[axis], a2[axis]);
        keep_down ? w.feed() : w.rapid();
        // For axis 0 or 1 this is the other axis of the XY plane. For axis 2 it is Z itself,
        // because XY was already set to the second point above.
        const int cross = axis == 0 ? 1 : axis == 1 ? 0 : 2;
        w.p[cross] = a2[cross];
        // Kept down, the crossing step is left to the shared feed below. Otherwise it is a rapid
        // of its own, and P is then set to the approach position so that the shared feed goes
        // there.
        if (!keep_down) {
            w.rapid();
            w.p = a2;
        }
    } else {
        w.p = a2;
        if (!keep_down) {
            w.set_z(clearance_height);
            w.rapid();
            w.p = a2;
        }
    }
    w.feed();
    w.touch(second, d);
    w.p = a2;
    w.feed();

    if (through_center) {
        // Kept down, the run feeds to the middle before it rises. Otherwise it rises at the second
        // approach position first, and the final rapid crosses to the middle at clearance height.
        if (keep_down) {
            w.p = a_mid;
            w.feed();
        } else {
            w.set_z(clearance_height);
            w.rapid();
            w.p = a_mid;
        }
    }
    w.set_z(clearance_height);
    w.rapid();
    return true;
}

// The two unnamed flags are ignored, so the way between the points is direct.
bool toolpath::measure_edge_with_options(const vector_3d& first, const vector_3d& second, int axis,
                                         bool positive_direction, double safety_distance, double clearance_height,
                                         bool keep_down, bool, bool, bool start_at_clearance, bool end_at_clearance)
{
    vector_3d d;
    if (!edge_checks_pass(*this, safety_distance) || !axis_direction(axis, positive_direction, d))
        return false;
    const vector_3d a1 = first - d * safety_distance;
    const vector_3d a2 = second - d * safety_distance;
    ts::work_position w(*this, a1);
    // Matters for where the run begins only when kept down, since touch_first_point rises to
    // clearance height by itself otherwise. Kept down without this flag, the first move is a feed
    // to the first approach position.
    if (start_at_clearance) {
        w.set_z(clearance_height);
        w.rapid();
    }
    touch_first_point(w, a1, first, d, keep_down, clearance_height);
    w.p = a2;
    if (!keep_down) {
        w.set_z(clearance_height);
        w.rapid();
        w.p = a2;
    }
    w.feed();
    w.touch(second, d);
    w.p = a2;
    w.feed();
    // Without this flag the run ends at the second approach position, whatever keep_down says.
    if (end_at_clearance) {
        w.set_z(clearance_height);
        w.rapid();
    }
    return true;
}

// Appends rapids and feeds only, no touch, yet the measurement feedrate must still be set for the
// checks to pass.
bool toolpath::measure_point_to_point(const vector_3d& start, const vector_3d& target, double clearance_height,
                                      double stop_distance)
{
    if (!ts::checks_pass(L"measure_point_to_point",
                         {ts::no_sections(*this), ts::no_feedrate(*this), ts::no_measurement_feedrate(*this)}))
        return false;
    const vector_3d above_start(start.x(), start.y(), clearance_height);
    add_rapid(above_start);
    add_rapid(start);
    // Stops short of the target on the line from the start: from (0, 0, 0) to (10, 0, 0) with stop
    // distance 2 the feed ends at (8, 0, 0). A negative distance would run past the target.
    add_linear(target - utility::normalized(target - start) * stop_distance);
    add_linear(start);
    add_rapid(above_start);
    return true;
}
