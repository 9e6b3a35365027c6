// Circle touches: bores (inside) and bosses (outside) touched at a list of angles.
#include "probing/output/touch_steps.h"

#include <algorithm>

namespace ts = probing::touch_steps;
using utility::vector_3d;

namespace {

// Shared by all four circle methods, so the traced text names measure_circle whichever of them was
// called. Written as !(diameter > tolerance), the diameter check also fails for NaN. The check for
// an empty angle list has to pass before circle_moves runs, because that function takes
// angles.size() - 1.
bool circle_checks_pass(const toolpath& path, double safety_distance, double diameter,
                        const std::vector<double>& angles, bool incompatible)
{
    return ts::checks_pass(
        L"measure_circle",
        {ts::no_sections(path), ts::no_feedrate(path), ts::no_measurement_feedrate(path),
         ts::no_safety_distance(safety_distance),
         {!(diameter > ts::tolerance), L"Diameter must be greater than 0"},
         {incompatible, L"Through center and circular transition are not compatible"},
         {angles.empty(), L"Angles not specified"}});
}

// Approach positions, touch points and directions of the angles.
struct circle_touches {
    // Inside, the margin e is negative and capped at -rho, so the approach position never passes
    // the centre. With diameter 10 and safety distance 2, rho is 5 and the approach radius is 3
    // inside or 7 outside; with safety distance 8 inside, e becomes -5 and every approach position
    // is the centre itself.
    circle_touches(const vector_3d& c, double diameter, double safety_distance, bool outside) : c(c), outside(outside)
    {
        rho = diameter / 2.0;
        e = outside ? safety_distance : std::max(-safety_distance, -rho);
    }
    vector_3d unit(double angle) const { return ts::direction_at(angle); }
    vector_3d approach(double angle) const { return flat(c + unit(angle) * (rho + e)); }
    vector_3d target(double angle) const { return flat(c + unit(angle) * rho); }
    // Points from the approach position towards the wall: outwards in a bore, inwards on a boss.
    vector_3d direction(double angle) const { return outside ? unit(angle) * -1.0 : unit(angle); }
    vector_3d flat(const vector_3d& q) const { return {q.x(), q.y(), c.z()}; }

    vector_3d c;
    bool outside;
    double rho = 0;
    double e = 0;
};

// Counter-clockwise when the step from the previous angle, taken the short way, is positive.
bool step_is_ccw(double previous, double angle)
{
    // From 350 to 10 the raw step is -340, so 10 becomes 370 and the step is +20,
    // counter-clockwise. From 10 to 350 the angle becomes -10 and the step is -20, clockwise. A
    // step of exactly 180 is left as it is, so its sign decides. One turn at most is added or
    // removed, so the two angles must lie less than 540 degrees apart.
    if (std::abs(angle - previous) > 180.0)
        angle += previous > angle ? 360.0 : -360.0;
    return angle - previous > 0;
}

// An arc about the centre at the current Z to P, when P lies away from the centre.
void arc_step(ts::work_position& w, const vector_3d& c, double previous, double angle)
{
    // P must already hold the end of the arc. Taking the centre at the Z of P keeps the arc level,
    // at clearance height or at work height. When a bore's approach positions have collapsed onto
    // the centre there is no radius to turn about, and no move is appended.
    const vector_3d centre(c.x(), c.y(), w.p.z());
    if (utility::length(w.p - centre) > ts::tolerance)
        w.arc(centre, step_is_ccw(previous, angle));
}

// The switches of one circle_moves call. Callers fill it by position in braces, so swapping two of
// the bools here would still compile and change the moves.
struct circle_run {
    bool keep_down;
    bool outside;
    bool through_center;
    bool circular_transition;
    bool fed_touch;
    // May be null, in which case the record calls do nothing.
    toolpath::positions* recorded;
    bool start_at_clearance;
    bool end_at_clearance;
};

// Appends the moves of one circle touch by touch: to the approach position, down to the Z of the
// centre, touch, back to the approach position, then up or onwards. The angles must not be empty.
// P carries over from one touch to the next, so each set_xy or set_z relies on the coordinate that
// the step before left in place.
void circle_moves(toolpath& path, const vector_3d& c, double diameter, const std::vector<double>& angles,
                  double safety_distance, double zc, const circle_run& run)
{
    const circle_touches touches(c, diameter, safety_distance, run.outside);
    const bool kd = run.keep_down;
    // Turns keep_down into the recorded state numbers: k + 1 gives 2 when kept down and 1
    // otherwise, and 2 * k gives 2 or 0.
    const int k = kd ? 1 : 0;
    ts::work_position w(path);
    if (run.through_center) {
        w.p = {c.x(), c.y(), zc};
        w.rapid();
        if (kd) {
            w.set_z(c.z());
            w.feed();
            w.record(run.recorded, 0);
        }
    }
    const std::size_t last = angles.size() - 1;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const double angle = angles[i];
        // The way back to the centre runs at the Z left by the previous touch: a feed at work
        // height when kept down, a rapid at clearance height otherwise.
        if (run.through_center && i > 0) {
            w.set_xy(c);
            kd ? w.feed() : w.rapid();
            w.record(run.recorded, 1);
        }
        w.set_xy(touches.approach(angle));
        if (i > 0) {
            // Around a boss at work height a straight line between approach positions can run
            // through the material, for instance from 0 to 180 degrees, so that case takes the arc
            // even without circular_transition.
            if (run.circular_transition || (kd && run.outside)) {
                arc_step(w, c, angles[i - 1], angle);
            } else {
                kd ? w.feed() : w.rapid();
                w.record(run.recorded, k + 1);
            }
        } else if (run.start_at_clearance && !(run.through_center && kd)) {
            w.set_z(zc);
            w.rapid();
            w.record(run.recorded, k + 1);
        }
        w.set_z(c.z());
        w.feed();
        w.record(run.recorded, 2 * k);
        // A fed touch is an ordinary feed to the touch point, recorded with state 0. A measuring
        // touch leaves no record of its own.
        if (run.fed_touch) {
            w.p = touches.target(angle);
            w.feed();
            w.record(run.recorded, 0);
        } else {
            w.touch(touches.target(angle), touches.direction(angle));
        }
        w.set_xy(touches.approach(angle));
        w.feed();
        w.record(run.recorded, k + 1);

        // The order depends on the height: without keep_down the run rises first and crosses to
        // the centre at clearance height, while kept down it feeds to the centre and rises there.
        // This branch does not consult end_at_clearance.
        if (i == last && run.through_center) {
            if (!kd) {
                w.set_z(zc);
                w.rapid();
                w.record(run.recorded, 1);
            }
            w.set_xy(c);
            kd ? w.feed() : w.rapid();
            w.record(run.recorded, 1);
            if (kd) {
                w.set_z(zc);
                w.rapid();
            }
        } else if (i == last ? run.end_at_clearance : !kd) {
            w.set_z(zc);
            w.rapid();
        }
    }
}

}  // namespace

bool toolpath::measure_circle(const vector_3d& center, double diameter, const std::vector<double>& angles,
                              double safety_distance, double clearance_height, bool keep_down, bool outside,
                              bool through_center, bool circular_transition)
{
    if (!circle_checks_pass(*this, safety_distance, diameter, angles, through_center && circular_transition))
        return false;
    circle_moves(*this, center, diameter, angles, safety_distance, clearance_height,
                 {keep_down, outside, through_center, circular_transition, false, nullptr, true, true});
    return true;
}

// Positions are added to the end of the caller's list, which is not cleared first and stays
// untouched when a check fails.
bool toolpath::measure_circle_with_points(const vector_3d& center, double diameter,
                                          const std::vector<double>& angles, double safety_distance,
                                          double clearance_height, bool keep_down, bool outside,
                                          bool through_center, bool circular_transition, bool fed_touch,
                                          positions& recorded)
{
    if (!circle_checks_pass(*this, safety_distance, diameter, angles, through_center && circular_transition))
        return false;
    circle_moves(*this, center, diameter, angles, safety_distance, clearance_height,
                 {keep_down, outside, through_center, circular_transition, fed_touch, &recorded, true, true});
    return true;
}

// The unnamed flag is ignored and circular transition is fixed to off, so the compatibility check
// gets false. With start_at_clearance and end_at_clearance both false, and not through the centre,
// the run starts with a feed to the first approach position and ends at the last one, at the Z of
// the centre.
bool toolpath::measure_circle_hole_pattern(const vector_3d& center, double diameter,
                                           const std::vector<double>& angles, double safety_distance,
                                           double clearance_height, bool keep_down, bool outside,
                                           bool through_center, bool, bool start_at_clearance,
                                           bool end_at_clearance)
{
    if (!circle_checks_pass(*this, safety_distance, diameter, angles, false))
        return false;
    circle_moves(*this, center, diameter, angles, safety_distance, clearance_height,
                 {keep_down, outside, through_center, false, false, nullptr, start_at_clearance, end_at_clearance});
    return true;
}

bool toolpath::measure_circle_by_angles(const vector_3d& center, double diameter, const std::vector<double>& angles,
                                        double safety_distance, double clearance_height, bool keep_down)
{
    if (!circle_checks_pass(*this, safety_distance, diameter, angles, false))
        return false;
    // Fixed to outside: approach positions lie at the radius plus the safety distance and touches
    // point inwards.
    const circle_touches touches(center, diameter, safety_distance, true);
    ts::work_position w(*this, {center.x(), center.y(), clearance_height});
    w.rapid();
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const double angle = angles[i];
        w.set_xy(touches.approach(angle));
        if (i == 0) {
            w.set_z(clearance_height);
            w.feed();
            w.rapid();
        } else {
            // The arc runs at the Z that the previous touch left: work height when kept down,
            // clearance height otherwise.
            arc_step(w, center, angles[i - 1], angle);
        }
        w.set_z(center.z());
        w.feed();
        w.touch(touches.target(angle), touches.direction(angle));
        w.set_xy(touches.approach(angle));
        w.feed();
        // The last touch rises even when kept down, and does so before XY changes, so the return
        // to the centre passes above the boss.
        if (i + 1 == angles.size()) {
            w.set_z(clearance_height);
            w.rapid();
            w.set_xy(center);
            if (keep_down)
                w.feed();
            w.rapid();
        } else if (!keep_down) {
            w.set_z(clearance_height);
            w.rapid();
        }
    }
    return true;
}
