// Rectangle touches: one touch per side of a boss or pocket (two on one side for five points).
#include "probing/output/touch_steps.h"

#include <algorithm>

namespace ts = probing::touch_steps;
using utility::vector_3d;

namespace {

// The last parameter lets a caller add a check of its own; the default is one that has not failed.
// All the rectangle methods trace under the name measure_rectangle.
bool rectangle_checks_pass(const toolpath& path, double safety_distance, double width, double height,
                           ts::check last = {false, L""})
{
    return ts::checks_pass(L"measure_rectangle",
                           {ts::no_sections(path), ts::no_feedrate(path), ts::no_measurement_feedrate(path),
                            ts::no_safety_distance(safety_distance),
                            {!(width > ts::tolerance), L"Width must be greater than 0"},
                            {!(height > ts::tolerance), L"Height must be greater than 0"}, last});
}

// Touch point, approach position and touch direction of one side.
struct side_touch {
    vector_3d target;
    vector_3d approach;
    vector_3d direction;
};

using side_directions = std::array<vector_3d, 4>;

// Outward directions by side number: 0 is +X, 1 is +Y, 2 is -X and 3 is -Y. Even sides therefore
// face along X and odd ones along Y, which half_size and around_corners depend on.
const side_directions axis_sides = {vector_3d(1, 0, 0), vector_3d(0, 1, 0), vector_3d(-1, 0, 0),
                                    vector_3d(0, -1, 0)};

// With width 40 and height 20, sides 0 and 2 lie 20 from the centre and sides 1 and 3 lie 10 from
// it.
double half_size(int side, double width, double height) { return (side % 2 == 0 ? width : height) / 2.0; }

// The approach margin: s outside; inside s back from the wall, never beyond the centre.
double approach_margin(double half, double safety_distance, bool outside)
{
    // The result is added to the half size. With half 10 and safety distance 3 inside, it is -3
    // and the approach lies 7 from the centre; with safety distance 15 it is held at -10, the
    // centre itself.
    return outside ? safety_distance : std::max(-safety_distance, -half);
}

vector_3d in_plane_of(const vector_3d& q, const vector_3d& c) { return {q.x(), q.y(), c.z()}; }

// n is the outward unit vector of the side. For n = +X, half 20 and safety distance 5 about the
// origin, the target is (20, 0). Inside, the approach is (15, 0) and the touch points to +X;
// outside, they are (25, 0) and -X.
side_touch centred_touch(const vector_3d& c, const vector_3d& n, double half, double safety_distance, bool outside)
{
    const double e = approach_margin(half, safety_distance, outside);
    return {in_plane_of(c + n * half, c), in_plane_of(c + n * (half + e), c), outside ? n * -1.0 : n};
}

// Side numbers come from the caller and are used as array indices, so they are tested before use.
bool valid_side(int side) { return side >= 0 && side <= 3; }

// The moves over the centre between the sides of the caller's order.
bool over_center(toolpath& path, const vector_3d& c, const toolpath::side_order& order,
                 const side_directions& sides, double width, double height, double safety_distance, double zc,
                 bool keep_down, bool outside)
{
    ts::work_position w(path, {c.x(), c.y(), zc});
    w.rapid();
    if (keep_down) {
        w.set_z(c.z());
        w.rapid();
    }
    for (int i = 0; i < 4; ++i) {
        const int v = order[i];
        // Sides are tested one at a time, so on a bad number the moves already appended, at least
        // those to the centre, remain in the path. This case writes no traced text.
        if (!valid_side(v))
            return false;
        const side_touch touch = centred_touch(c, sides[v], half_size(v, width, height), safety_distance, outside);
        // Crosses at the Z left by the previous side: work height when kept down, clearance height
        // otherwise.
        if (i > 0) {
            w.set_xy(c);
            w.feed();
        }
        w.set_xy(touch.approach);
        if (i > 0) {
            if (keep_down) {
                w.feed();
            } else {
                w.rapid();
                w.set_z(zc);
                w.rapid();
            }
        } else if (!keep_down) {
            w.set_z(zc);
            w.rapid();
        }
        w.set_z(c.z());
        w.feed();
        w.touch(touch.target, touch.direction);
        w.set_xy(touch.approach);
        w.feed();
        // Between sides the rise is a feed. After the last side it is a rapid, followed by a rapid
        // to the centre at clearance height.
        if (!keep_down) {
            w.set_z(zc);
            if (i < 3) {
                w.feed();
            } else {
                w.rapid();
                w.set_xy(c);
                w.rapid();
            }
        } else if (i == 3) {
            w.set_xy(c);
            w.feed();
            w.set_z(zc);
            w.rapid();
        }
    }
    return true;
}

// The moves around the corners, at approach distance, in the order given.
void around_corners(toolpath& path, const vector_3d& c, const std::array<int, 4>& order,
                    const std::array<side_touch, 4>& touches, double zc, bool keep_down)
{
    // P starts at zero, but the first pass sets X, Y and Z before it appends a move.
    ts::work_position w(path);
    for (int i = 0; i < 4; ++i) {
        const int v = order[i];
        const side_touch& touch = touches[v];
        // The corner takes one coordinate from each approach position. Outside a 40 by 20
        // rectangle with safety distance 5, going from side 2 at (-25, 0) to side 3 at (0, -15)
        // passes (-25, -15). This holds only if neighbours in the order are adjacent sides, as
        // they are in both orders used below.
        if (i > 0) {
            const vector_3d& previous = touches[order[i - 1]].approach;
            const bool along_x = v == 0 || v == 2;
            w.p.x_ref() = along_x ? touch.approach.x() : previous.x();
            w.p.y_ref() = along_x ? previous.y() : touch.approach.y();
            keep_down ? w.feed() : w.rapid();
        }
        w.set_xy(touch.approach);
        if (i == 0) {
            w.set_z(zc);
            w.rapid();
        } else if (keep_down) {
            w.feed();
        } else {
            w.rapid();
            w.set_z(zc);
            w.rapid();
        }
        w.set_z(c.z());
        w.feed();
        w.touch(touch.target, touch.direction);
        w.set_xy(touch.approach);
        w.feed();
        // The last side always rises, so the run ends at clearance height even when kept down.
        if (!keep_down || i == 3) {
            w.set_z(zc);
            w.rapid();
        }
    }
}

}  // namespace

// Also returns false when the order holds a side number outside 0 to 3, which over_center finds
// out only while it is appending moves.
bool toolpath::measure_rectangle(const vector_3d& center, const side_order& order, double width, double height,
                                 double safety_distance, double clearance_height, bool keep_down, bool outside)
{
    if (!rectangle_checks_pass(*this, safety_distance, width, height))
        return false;
    return over_center(*this, center, order, axis_sides, width, height, safety_distance, clearance_height,
                       keep_down, outside);
}

bool toolpath::measure_rectangle_at_angle(const vector_3d& center, const side_order& order, double width,
                                          double height, double, double angle, double safety_distance,
                                          double clearance_height, bool keep_down, bool outside)
{
    if (!rectangle_checks_pass(*this, safety_distance, width, height))
        return false;
    // Side 0 is the direction at angle + 180 and side 1 the one at angle + 90. At angle 0 the
    // sides are thus -X, +Y, +X and -Y, so the numbers do not match those of axis_sides.
    side_directions sides;
    sides[0] = ts::quarter_turn(ts::direction_at(angle + 90.0));
    sides[1] = ts::quarter_turn(ts::direction_at(angle));
    sides[2] = sides[0] * -1.0;
    sides[3] = sides[1] * -1.0;
    return over_center(*this, center, order, sides, width, height, safety_distance, clearance_height, keep_down,
                       outside);
}

bool toolpath::measure_rectangle_5_point(const vector_3d& center, const side_order& order, double width,
                                         double height, int doubled_position, double x_offset, double y_offset,
                                         double spacing, bool x_offset_enabled, bool y_offset_enabled,
                                         bool spacing_enabled, double safety_distance, double clearance_height,
                                         bool keep_down, bool outside)
{
    if (!rectangle_checks_pass(*this, safety_distance, width, height))
        return false;
    const vector_3d& c = center;
    const double zc = clearance_height;
    ts::work_position w(*this, {c.x(), c.y(), zc});
    w.rapid();
    if (keep_down) {
        w.set_z(c.z());
        w.rapid();
    }
    for (int i = 0; i < 4; ++i) {
        const int v = order[i];
        if (!valid_side(v))
            return false;
        const vector_3d& n = axis_sides[v];
        const side_touch touch = centred_touch(c, n, half_size(v, width, height), safety_distance, outside);
        // Parity is that of the position in the order, not of the side number. For the offsets and
        // the spacing to run along the wall, the order must have X sides (0 and 2) at positions 0
        // and 2, and Y sides at positions 1 and 3.
        const bool even = i % 2 == 0;
        // The offset counts from the lower end of the side. With height 20 and y_offset 5, dy is
        // -5, a touch 5 above the lower end; without an offset the touch stays at the middle.
        const double dy = y_offset_enabled && even ? y_offset - height / 2.0 : 0.0;
        const double dx = x_offset_enabled && !even ? x_offset - width / 2.0 : 0.0;
        const vector_3d shift(dx, dy, 0.0);
        const vector_3d along = even ? vector_3d(0, 1, 0) : vector_3d(1, 0, 0);

        // One complete touch, shifted along the wall. The first feed travels at the Z of P, and
        // the touch leaves P at the same height again, so calls can follow one another. Here even
        // the moves at clearance height are feeds.
        const auto touch_at = [&](const vector_3d& moved) {
            const vector_3d target = touch.target + shift + moved;
            const vector_3d approach = touch.approach + shift + moved;
            w.set_xy(approach);
            w.feed();
            if (!keep_down) {
                w.set_z(c.z());
                w.feed();
            }
            w.touch(target, touch.direction);
            w.set_xy(approach);
            w.feed();
            if (!keep_down) {
                w.set_z(zc);
                w.feed();
            }
        };
        // Compared with the position in the order, not with the side number. A value outside 0 to
        // 3 matches nothing and gives four single touches.
        if (i != doubled_position) {
            touch_at({});
        } else {
            const double length = even ? height : width;
            const bool governed = even ? y_offset_enabled : x_offset_enabled;
            // Without an offset the two touches lie evenly about the middle: for length 20 at 5
            // either way, or with spacing 8 at 4 either way.
            const double quarter = spacing_enabled ? spacing / 2.0 : length / 4.0;
            const double f1 = governed ? 0.0 : quarter;
            // With an offset the first touch is at the offset itself and the second is a full
            // spacing further on, or half the length when no spacing is given.
            const double f2 = governed ? (spacing_enabled ? spacing : length / 2.0) : quarter;
            // Sets which of the two touches comes first. With the order 0, 1, 2, 3 the pair runs
            // towards +Y, -X, -Y and +X in turn, so a doubled side is travelled counter-clockwise
            // like the rest of the run.
            const double sign = i == 0 || i == 3 ? 1.0 : -1.0;
            touch_at(along * (-sign * f1));
            touch_at(along * (sign * f2));
        }
        if (i == 3) {
            w.p = {c.x(), c.y(), c.z()};
            // Kept down, the run returns to the centre at work height before rising. Otherwise the
            // Z just set is replaced unused, and the rapid crosses at clearance height.
            if (keep_down)
                w.feed();
            w.set_z(zc);
            w.rapid();
        }
    }
    return true;
}

// The two unnamed integers are ignored: the order is fixed to -X, -Y, +X, +Y, which keeps
// neighbours adjacent as around_corners needs.
bool toolpath::measure_rectangle_with_options(const vector_3d& center, int, int, double width, double height,
                                              double safety_distance, double clearance_height, bool keep_down,
                                              bool outside)
{
    if (!rectangle_checks_pass(*this, safety_distance, width, height))
        return false;
    std::array<side_touch, 4> touches;
    for (int side = 0; side < 4; ++side)
        touches[side] =
            centred_touch(center, axis_sides[side], half_size(side, width, height), safety_distance, outside);
    around_corners(*this, center, {2, 3, 0, 1}, touches, clearance_height, keep_down);
    return true;
}

bool toolpath::measure_rectangle_from_corner(const vector_3d& center, int, int, double width, double height,
                                             double safety_distance, double clearance_height, bool keep_down,
                                             bool outside, double corner_distance)
{
    // The additional check applies to pockets only; on a boss any corner distance is accepted.
    if (!rectangle_checks_pass(*this, safety_distance, width, height,
                               {!outside && !(safety_distance < corner_distance),
                                L"Distance to corner must be greater than saftey distance 0"}))
        return false;
    std::array<side_touch, 4> touches;
    for (int side = 0; side < 4; ++side) {
        // Sides 0 and 1 are touched near the +X +Y corner, sides 2 and 3 near the opposite one.
        // For a 40 by 20 rectangle about the origin with corner distance 5, the targets are (20,
        // 5), (15, 10), (-20, -5) and (-15, -10).
        const double sigma = side < 2 ? 1.0 : -1.0;
        const bool along_y = side % 2 == 0;
        const double x = along_y ? width / 2.0 : width / 2.0 - corner_distance;
        const double y = along_y ? height / 2.0 - corner_distance : height / 2.0;
        const vector_3d target(center.x() + sigma * x, center.y() + sigma * y, center.z());
        // Leads from the wall to the approach position, away from the material, so the touch
        // direction is its opposite.
        const vector_3d m = outside ? axis_sides[side] : axis_sides[side] * -1.0;
        touches[side] = {target, target + m * safety_distance, m * -1.0};
    }
    around_corners(*this, center, {3, 2, 1, 0}, touches, clearance_height, keep_down);
    return true;
}
