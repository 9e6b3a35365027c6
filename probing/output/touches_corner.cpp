// Corner touches on the two walls that meet at a corner point.
#include "probing/output/touch_steps.h"

#include <cmath>

namespace ts = probing::touch_steps;
using utility::vector_3d;

namespace {

// Wall directions, touch directions and the corner approach of a corner.
struct corner_frame {
    // Both angles are in degrees and are measured from the X axis.
    corner_frame(const vector_3d& k, double a, double b, double safety_distance, bool outside)
    {
        d1 = utility::rotate_about_axis({1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}, a * ts::radians_per_degree);
        d2 = utility::rotate_about_axis({1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}, b * ts::radians_per_degree);
        double b_turned = b;
        // Brings the second angle within half a turn of the first, so that delta is the signed
        // short way round. For 350 and 80 the raw difference is -270, so 80 becomes 440 and delta
        // is 90. For 10 and 280 the second angle becomes -80 and delta is -90.
        if (std::abs(b - a) > 180.0)
            b_turned = a > b ? b + 360.0 : b - 360.0;
        delta = b_turned - a;
        v1 = {d1.y(), d1.x(), 0.0};
        v2 = {d2.y(), d2.x(), 0.0};
        if (delta < 0) {
            v1 = v1 * -1.0;
            v2 = v2 * -1.0;
        }
        if (!outside) {
            v1 = v1 * -1.0;
            v2 = v2 * -1.0;
        }
        // One safety distance back along both touch directions, so this single position serves as
        // the meeting point of the moves on the two walls.
        corner_approach = k - (v1 + v2) * safety_distance;
        corner = k;
    }
    // The touch point `offset` along a wall, with the Z of the corner.
    vector_3d on_wall(const vector_3d& wall, double offset) const
    {
        const vector_3d q = corner + wall * offset;
        return {q.x(), q.y(), corner.z()};
    }

    vector_3d d1, d2, v1, v2, corner_approach, corner;
    double delta = 0;
};

// An empty list fails the check, so the methods below have at least one offset for each wall.
ts::check no_primary(const std::vector<double>& offsets)
{
    return {offsets.empty(), L"No primary measurement offsets specified"};
}

ts::check no_secondary(const std::vector<double>& offsets)
{
    return {offsets.empty(), L"No econdary measurement offsets specified"};
}

ts::check safety_below_tolerance(double safety_distance)
{
    return {safety_distance < ts::tolerance, L"Safety distance must be greater than 0"};
}

}  // namespace

bool toolpath::measure_corner(const vector_3d& corner, double first_angle, double second_angle,
                              const std::vector<double>& primary_offsets, const std::vector<double>& secondary_offsets,
                              double safety_distance, double clearance_height, bool keep_down, bool outside,
                              bool corner_start)
{
    // Built before the checks because two of them need delta. It only computes, so a failed check
    // still leaves the path without new moves.
    const corner_frame f(corner, first_angle, second_angle, safety_distance, outside);
    if (!ts::checks_pass(L"measure_corner",
                         {ts::no_sections(*this), ts::no_feedrate(*this), ts::no_measurement_feedrate(*this),
                          safety_below_tolerance(safety_distance),
                          {std::abs(f.delta) < 45.0, L"Acute angle must be greater than 45"},
                          {std::abs(f.delta) > 135.0, L"Acute angle must be less than 135"},
                          no_primary(primary_offsets), no_secondary(secondary_offsets)}))
        return false;

    // The zero XY is a placeholder: set_xy replaces it before the first move is appended.
    ts::work_position w(*this, {0.0, 0.0, clearance_height});
    // When kept down this also goes to work height, so the first wall is then reached by a feed at
    // that Z.
    if (corner_start) {
        w.set_xy(f.corner_approach);
        w.rapid();
        if (keep_down) {
            w.set_z(corner.z());
            w.feed();
        }
    }
    for (std::size_t j = 0; j < primary_offsets.size(); ++j) {
        const vector_3d e = f.on_wall(f.d1, primary_offsets[j]);
        const vector_3d approach = e - f.v1 * safety_distance;
        w.set_xy(approach);
        // P is at clearance height in just these cases: before each touch when not kept down, and
        // before the first one when kept down without corner_start. Otherwise it is already at
        // work height, and the feed below makes the sideways move.
        if (!keep_down || (j == 0 && !corner_start))
            w.rapid();
        w.set_z(corner.z());
        w.feed();
        w.touch(e, f.v1);
        w.set_xy(approach);
        w.feed();
        if (!keep_down) {
            w.set_z(clearance_height);
            w.rapid();
        }
    }
    // The change of wall goes through the corner approach because a direct line could cut the
    // corner. Outside, with the corner at (0, 0), angles 0 and 90, offsets of 10 and safety
    // distance 2, the approach positions are (10, -2) and (-2, 10). The line between them passes
    // (4, 4), between the walls, while the way through (-2, -2) goes round.
    w.set_xy(f.corner_approach);
    keep_down ? w.feed() : w.rapid();
    for (const double offset : secondary_offsets) {
        const vector_3d g = f.on_wall(f.d2, offset);
        const vector_3d approach = g - f.v2 * safety_distance;
        w.set_xy(approach);
        // Without keep_down the XY move is a rapid at clearance height and the feed only goes
        // down. Kept down, Z is already right and the feed is the sideways move.
        if (!keep_down) {
            w.rapid();
            w.set_z(corner.z());
        }
        w.feed();
        w.touch(g, f.v2);
        w.set_xy(approach);
        w.feed();
        if (!keep_down) {
            w.set_z(clearance_height);
            w.rapid();
        }
    }
    if (corner_start) {
        w.set_xy(f.corner_approach);
        // Kept down, the run first feeds back at work height and then rises in place. Otherwise P
        // is already at clearance height and the rapid only moves XY.
        if (keep_down) {
            w.feed();
            w.set_z(clearance_height);
        }
        w.rapid();
    } else if (keep_down) {
        w.set_z(clearance_height);
        w.rapid();
    }
    return true;
}

// The unnamed flags are ignored: between touches the moves stay at the Z of the corner. There is
// no limit on the angle between the walls here, and failed checks are traced under the name
// measure_corner.
bool toolpath::measure_corner_by_offsets(const vector_3d& corner, double first_angle, double second_angle,
                                         const std::vector<double>& primary_offsets,
                                         const std::vector<double>& secondary_offsets, double safety_distance,
                                         double clearance_height, bool, bool outside, bool, bool,
                                         bool second_primary_enabled, bool second_secondary_enabled)
{
    if (!ts::checks_pass(L"measure_corner",
                         {ts::no_sections(*this), ts::no_feedrate(*this), ts::no_measurement_feedrate(*this),
                          safety_below_tolerance(safety_distance), no_primary(primary_offsets),
                          no_secondary(secondary_offsets)}))
        return false;
    const corner_frame f(corner, first_angle, second_angle, safety_distance, outside);
    ts::work_position w(*this, f.corner_approach);
    w.set_z(clearance_height);
    w.rapid();
    w.set_z(corner.z());
    w.feed();
    const auto wall_touches = [&](const std::vector<double>& offsets, const vector_3d& wall,
                                  const vector_3d& direction, bool second_enabled) {
        for (std::size_t j = 0; j < offsets.size(); ++j) {
            // The flag governs index 1 only; a third or later offset is still touched when it is
            // false.
            if (j == 1 && !second_enabled)
                continue;
            const vector_3d target = f.on_wall(wall, offsets[j]);
            const vector_3d approach = target - direction * safety_distance;
            w.set_xy(approach);
            w.feed();
            w.touch(target, direction);
            w.set_xy(approach);
            w.feed();
        }
        // Both walls start and end at the corner approach, so the second call and the final rise
        // can rely on P being there.
        w.set_xy(f.corner_approach);
        w.feed();
    };
    wall_touches(primary_offsets, f.d1, f.v1, second_primary_enabled);
    wall_touches(secondary_offsets, f.d2, f.v2, second_secondary_enabled);
    w.set_z(clearance_height);
    w.rapid();
    return true;
}
