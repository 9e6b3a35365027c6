// Ridge touches: webs, grooves and slots measured on both walls about a centre line.
#include "probing/output/touch_steps.h"

#include <algorithm>
#include <cmath>

namespace ts = probing::touch_steps;
using utility::vector_3d;

namespace {

constexpr double pi = 3.14159265358979323846;

// Gates the four ridge members below before a move is made. The comparisons are negated, so a NaN
// is refused along with zero and negative values; the safety distance is tested only when
// check_safety is set, as the rotary form has none.
bool ridge_checks_pass(const toolpath& path, double safety_distance, double width, bool check_safety)
{
    return ts::checks_pass(
        L"measure_ridge",
        {ts::no_sections(path), ts::no_feedrate(path), ts::no_measurement_feedrate(path),
         {check_safety && !(safety_distance > ts::tolerance), L"Safety distance must be greater than 0"},
         {!(width > ts::tolerance), L"Width must be greater than 0"}});
}

// The two walls of a ridge: D_i from the centre to wall i and N_i along the wall.
struct ridge_sides {
    ridge_sides(double angle, bool reversed_stagger)
    {
        d[0] = ts::direction_at(angle);
        d[1] = d[0] * -1.0;
        n[0] = ts::quarter_turn(d[0]);
        if (reversed_stagger)
            n[0] = n[0] * -1.0;
        // N_1 opposes N_0, so one positive `along` shifts the two touches in opposite directions:
        // a stagger of 10 gives along = 5 on each side, and the touches lie 10 apart along the
        // walls. A reversed stagger flips both, since N_1 is taken from the flipped N_0.
        n[1] = n[0] * -1.0;
    }
    // c + across·D_i + along·N_i, with the Z of c.
    vector_3d at(const vector_3d& c, int side, double across, double along) const
    {
        const vector_3d q = c + d[side] * across + n[side] * along;
        return {q.x(), q.y(), c.z()};
    }

    vector_3d d[2];
    vector_3d n[2];
};

// Choices for one run of ridge_moves. `recorded` is borrowed and may be null; fed_touch replaces
// the touch step by a plain feed to the wall; from_center makes the run start and end at the
// centre.
struct ridge_run {
    bool keep_down;
    bool outside;
    bool from_center;
    bool fed_touch;
    toolpath::positions* recorded;
    bool reversed_stagger;
};

// The moves of the plain and the recording member; `recorded` null records nothing.
void ridge_moves(toolpath& path, const vector_3d& c, double angle, double width, double stagger,
                 double safety_distance, double zc, const ridge_run& run)
{
    const ridge_sides sides(angle, run.reversed_stagger);
    const double h = width / 2.0;
    const double t = stagger / 2.0;
    // Signed gap from the wall to the approach point. Outside, width 20 and safety 3 give h + e =
    // 13; inside they give 7. The limit -h keeps an inside approach from passing the centre: width
    // 4 and safety 3 give e = -2, so the approach is on the centre line.
    const double e = run.outside ? safety_distance : std::max(-safety_distance, -h);
    const int k = run.keep_down ? 1 : 0;
    ts::work_position w(path);

    if (run.from_center) {
        w.p = {c.x(), c.y(), zc};
        w.rapid();
        if (run.keep_down) {
            w.p = c;
            w.feed();
            w.record(run.recorded, 0);
        }
    } else {
        w.p = sides.at(c, 0, h + e, t);
        w.set_z(zc);
        w.rapid();
    }
    for (int side = 0; side < 2; ++side) {
        const vector_3d a = sides.at(c, side, h + e, t);
        const vector_3d target = sides.at(c, side, h, t);
        const vector_3d direction = run.outside ? sides.d[side] * -1.0 : sides.d[side];
        w.set_xy(a);
        if (side == 0) {
            if (!run.keep_down) {
                w.set_z(zc);
                w.rapid();
                w.record(run.recorded, 1);
            }
            w.set_z(c.z());
            w.feed();
            w.record(run.recorded, 2 * k);
        } else {
            // Side 1 is reached at the Z that side 0 left: the measuring depth with keep_down,
            // otherwise zc, in which case the descent follows as a separate feed.
            w.feed();
            w.record(run.recorded, k + 1);
            if (!run.keep_down) {
                w.set_z(c.z());
                w.feed();
                w.record(run.recorded, 0);
            }
        }
        if (run.fed_touch) {
            w.p = target;
            w.feed();
            w.record(run.recorded, 0);
        } else {
            w.touch(target, direction);
        }
        w.set_xy(a);
        w.feed();
        w.record(run.recorded, k + 1);
        // Side 0 must retract so that the crossing runs at zc. After side 1 this is needed only
        // when the run still returns to the centre; without from_center the closing retract does
        // it.
        if (!run.keep_down && (side == 0 || run.from_center)) {
            w.set_z(zc);
            w.rapid();
            w.record(run.recorded, 1);
        }
    }
    if (run.from_center) {
        w.set_xy(c);
        w.feed();
        w.record(run.recorded, 1);
        // Z is already zc from the retract in the loop; with keep_down the position is still at
        // depth and needs the final retract.
        if (!run.keep_down)
            return;
    }
    w.set_z(zc);
    w.rapid();
}

// The point turned about the centre r in XY by δ radians; Z is kept.
vector_3d turned_about(const vector_3d& q, const vector_3d& r, double delta)
{
    const double rho = std::hypot(q.x() - r.x(), q.y() - r.y());
    const double angle = std::atan2(q.y() - r.y(), q.x() - r.x()) + delta;
    return {r.x() + rho * std::cos(angle), r.y() + rho * std::sin(angle), q.z()};
}

}  // namespace

bool toolpath::measure_ridge(const vector_3d& center, double angle, double width, double stagger,
                             double safety_distance, double clearance_height, bool keep_down, bool outside,
                             bool from_center)
{
    if (!ridge_checks_pass(*this, safety_distance, width, true))
        return false;
    ridge_moves(*this, center, angle, width, stagger, safety_distance, clearance_height,
                {keep_down, outside, from_center, false, nullptr, false});
    return true;
}

bool toolpath::measure_ridge_with_points(const vector_3d& center, double angle, double width, double stagger,
                                         double safety_distance, double clearance_height, bool keep_down,
                                         bool outside, bool, bool fed_touch, positions& recorded,
                                         bool reversed_stagger)
{
    if (!ridge_checks_pass(*this, safety_distance, width, true))
        return false;
    ridge_moves(*this, center, angle, width, stagger, safety_distance, clearance_height,
                {keep_down, outside, true, fed_touch, &recorded, reversed_stagger});
    return true;
}

bool toolpath::measure_ridge_groove(const vector_3d& center, double angle, double width, double stagger,
                                    double safety_distance, double clearance_height, bool, bool, bool,
                                    bool one_side_only)
{
    if (!ridge_checks_pass(*this, safety_distance, width, true))
        return false;
    const ridge_sides sides(angle, false);
    const double h = width / 2.0;
    const double t = stagger / 2.0;
    ts::work_position w(*this, {center.x(), center.y(), clearance_height});
    w.rapid();
    for (int side = 0; side < (one_side_only ? 1 : 2); ++side) {
        const vector_3d a = sides.at(center, side, h + safety_distance, t);
        w.set_xy(a);
        // Z is at the clearance height for both sides here, because side 0 retracts after its
        // touch; the descent starts only once XY is at the approach point.
        side == 0 ? w.rapid() : w.feed();
        w.set_z(center.z());
        w.feed();
        w.touch(sides.at(center, side, h, t), sides.d[side] * -1.0);
        w.set_xy(a);
        w.feed();
        if (side == 0) {
            w.set_z(clearance_height);
            w.rapid();
        }
    }
    w.set_z(clearance_height);
    w.rapid();
    w.set_xy(center);
    w.feed();
    return true;
}

bool toolpath::measure_ridge_rotary(const vector_3d& center, const vector_3d& rotation_center, double angle,
                                    double width, double stagger, double angular_offset, double clearance_height,
                                    bool, bool outside, bool, double radial_allowance)
{
    if (!ridge_checks_pass(*this, 0.0, width, false))
        return false;
    const ridge_sides sides(angle, false);
    // The allowance moves both contacts away from the centre outside and towards it inside: width
    // 20 and allowance 2 give 11 or 9.
    const double h = width / 2.0 + (outside ? radial_allowance : -radial_allowance);
    const double t = stagger / 2.0;
    const vector_3d& r = rotation_center;
    const vector_3d q1 = sides.at(center, 0, h, t);
    const vector_3d q2 = sides.at(center, 1, h, t);

    // Start: mean polar angle and mean distance of the contacts about r. Angles more than half
    // a turn apart are averaged across the ±180 degree direction.
    double angle_1 = std::atan2(q1.y() - r.y(), q1.x() - r.x());
    double angle_2 = std::atan2(q2.y() - r.y(), q2.x() - r.x());
    // Raises the smaller angle by a turn: 170 and -170 degrees become 170 and 190 with the mean
    // 180, where a plain mean would give 0, on the opposite side of r.
    if (std::abs(angle_1 - angle_2) > pi)
        (angle_1 < angle_2 ? angle_1 : angle_2) += 2.0 * pi;
    const double mean_angle = (angle_1 + angle_2) / 2.0;
    const double mean_distance =
        (std::hypot(q1.x() - r.x(), q1.y() - r.y()) + std::hypot(q2.x() - r.x(), q2.y() - r.y())) / 2.0;
    const vector_3d s(r.x() + mean_distance * std::cos(mean_angle), r.y() + mean_distance * std::sin(mean_angle),
                      clearance_height);

    ts::work_position w(*this, s);
    // An arc about r at the current Z, only away from r; P stays.
    const auto arc_to = [&](const vector_3d& end, bool ccw) {
        const vector_3d centre(r.x(), r.y(), w.p.z());
        // `centre` shares P's Z, so this length is the XY radius; a P lying on r gets no arc, as
        // the radius would be zero.
        if (utility::length(w.p - centre) > ts::tolerance)
            add_circular(end, centre, ccw);
    };

    if (!outside) {
        w.rapid();
        w.set_z(center.z());
        w.rapid();
        arc_to(q1, false);
        arc_to(q2, true);
        arc_to({s.x(), s.y(), center.z()}, false);
        // P still has the XY of s, because arc_to leaves it alone and the last arc ended there, so
        // this retract is purely vertical.
        w.set_z(clearance_height);
        w.rapid();
        return true;
    }
    const double phi = angular_offset * ts::radians_per_degree;
    // Contacts at polar angles 80 and 100 degrees with an offset of 5 get approach points at 75
    // and 105. Each contact is then reached by an arc from its approach point and left by the
    // reverse arc.
    vector_3d r1 = turned_about(q1, r, -phi);
    vector_3d r2 = turned_about(q2, r, phi);
    r1.z_ref() = clearance_height;
    r2.z_ref() = clearance_height;

    w.rapid();
    w.feed();
    arc_to(r1, false);
    // XY is set as well as Z, since the arc to r1 left P at s; changing Z alone would aim the feed
    // at s instead of r1.
    w.p = {r1.x(), r1.y(), center.z()};
    w.feed();
    arc_to(q1, true);
    arc_to(r1, false);
    w.set_z(clearance_height);
    w.feed();
    arc_to(r2, true);
    w.p = {r2.x(), r2.y(), center.z()};
    w.feed();
    arc_to(q2, false);
    arc_to(r2, true);
    w.set_z(clearance_height);
    w.feed();
    w.p = s;
    arc_to(s, false);
    return true;
}
