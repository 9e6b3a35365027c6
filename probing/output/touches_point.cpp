// Single-point touches.
#include "probing/geometry/line.h"
#include "probing/output/touch_steps.h"

namespace ts = probing::touch_steps;
using utility::vector_3d;

namespace {

// The common checks; on success the direction is normalised in place.
bool point_checks_pass(const toolpath& path, vector_3d& direction, double safety_distance, bool check_safety)
{
    // The direction is tested for length before it is normalised, as a zero vector has no unit
    // vector. On failure the caller's vector is left alone; on success (0, 0, -5) comes back to
    // the caller as (0, 0, -1). With check_safety false any safety distance passes.
    const bool passed = ts::checks_pass(
        L"measure_point",
        {ts::no_sections(path), ts::no_feedrate(path), ts::no_measurement_feedrate(path),
         {check_safety && !(safety_distance > ts::tolerance), L"Safety distance must be greater than 0"},
         {utility::length(direction) < ts::tolerance, L"Direction can't be 0, 0, 0"}});
    if (passed)
        direction = utility::normalized(direction);
    return passed;
}

// The approach position, a safety distance back from the point against the direction.
vector_3d approach_of(const vector_3d& point, const vector_3d& unit_direction, double safety_distance)
{
    // The direction must already have length 1, otherwise the distance is scaled with it. For the
    // point (10, 0, 0), direction (1, 0, 0) and safety distance 2 the result is (8, 0, 0).
    return point + unit_direction * -1.0 * safety_distance;
}

vector_3d above(const vector_3d& q, double z) { return {q.x(), q.y(), z}; }

}  // namespace

bool toolpath::measure_point(const vector_3d& point, vector_3d& direction, double safety_distance,
                             double clearance_height)
{
    if (!point_checks_pass(*this, direction, safety_distance, true))
        return false;
    const vector_3d a = approach_of(point, direction, safety_distance);
    // Clearance height is used only when it lies strictly above the approach position. Touching a
    // point at Z 0 downwards with safety distance 5 puts the approach at Z 5: a clearance height
    // of 20 takes this branch, while 5 or less takes the other, which goes straight to the
    // approach position and back by rapids.
    if (clearance_height > a.z()) {
        add_rapid(above(a, clearance_height));
        add_linear(a);
        add_measurement(point, direction);
        add_linear(a);
        add_rapid(above(a, clearance_height));
    } else {
        add_rapid(a);
        add_measurement(point, direction);
        add_rapid(a);
    }
    return true;
}

// New entries go to the end of the caller's list: state 1 for the approach position and 0 for a
// fed point. A failed check leaves the list as it was.
bool toolpath::measure_point_with_points(const vector_3d& point, vector_3d& direction, double safety_distance,
                                         double clearance_height, bool feed_instead_of_touch,
                                         bool without_approach_records, positions& recorded)
{
    if (!point_checks_pass(*this, direction, safety_distance, true))
        return false;
    const vector_3d a = approach_of(point, direction, safety_distance);
    const bool is_above = clearance_height > a.z();
    if (is_above) {
        add_rapid(above(a, clearance_height));
        add_linear(a);
    } else {
        add_rapid(a);
    }
    if (!without_approach_records)
        recorded.emplace_back(a, 1);
    // Only the fed variant records the point; a measuring touch adds no entry.
    if (feed_instead_of_touch) {
        add_linear(point);
        recorded.emplace_back(point, 0);
    } else {
        add_measurement(point, direction);
    }
    // The approach position is recorded a second time on the way back, but only when the retract
    // passes through it by a feed. Otherwise the last rapid is itself the retract and adds no
    // entry.
    if (is_above) {
        add_linear(a);
        if (!without_approach_records)
            recorded.emplace_back(a, 1);
    }
    add_rapid(is_above ? above(a, clearance_height) : a);
    return true;
}

bool toolpath::measure_point_with_options(const vector_3d& point, vector_3d& direction, double safety_distance,
                                          double clearance_height, bool approach_from_clearance, bool feed_retract)
{
    if (!point_checks_pass(*this, direction, safety_distance, true))
        return false;
    const vector_3d a = approach_of(point, direction, safety_distance);
    const bool is_above = clearance_height > a.z();
    // Needs both the height and the flag. With the flag off, the approach is a direct rapid even
    // if clearance height lies above it, and the choice of retract below still applies.
    if (is_above && approach_from_clearance) {
        add_rapid(above(a, clearance_height));
        add_linear(a);
        add_measurement(point, direction);
    } else {
        add_rapid(a);
        add_measurement(point, direction);
        // With clearance height at or below the approach position, the rapid back is the whole
        // retract and feed_retract has no effect.
        if (!is_above) {
            add_rapid(a);
            return true;
        }
    }
    // Only the fed retract goes on to clearance height. The rapid one ends at the approach
    // position.
    if (feed_retract) {
        add_linear(a);
        add_rapid(above(a, clearance_height));
    } else {
        add_rapid(a);
    }
    return true;
}

// Feeds along the contour without appending a touch. The safety distance is not checked: at 0 the
// approach position coincides with the point.
bool toolpath::measure_point_along_contour(const vector_3d& point, vector_3d& direction, double safety_distance,
                                           double clearance_height, std::vector<probing::geometry::line> contour,
                                           bool return_to_start)
{
    if (!point_checks_pass(*this, direction, safety_distance, false))
        return false;
    const vector_3d a = approach_of(point, direction, safety_distance);
    const bool is_above = clearance_height > a.z();
    ts::work_position w(*this, a);
    // When clearance height is not above the approach position there is no rapid at either end,
    // and the first move is the feed to the approach position.
    if (is_above) {
        w.set_z(clearance_height);
        w.rapid();
    }
    w.p = a;
    w.feed();
    w.p = point;
    w.feed();
    // Only the end points are used, so each line is taken to start where the one before it ended,
    // and the first one at the point. An empty contour leaves just the feed to the point.
    for (const probing::geometry::line& line : contour) {
        w.p = {line.end_x(), line.end_y(), line.end_z()};
        w.feed();
    }
    // Goes in a straight line from the end of the last line back to the point, not back along the
    // contour. Without it, the rise below starts at the end of the contour.
    if (return_to_start) {
        w.p = point;
        w.feed();
        w.p = a;
        w.feed();
    }
    if (is_above) {
        w.set_z(clearance_height);
        w.rapid();
    }
    return true;
}
