// The Blum positioning and measuring call lines.
#include "probing/extensions/blum/macro_output.h"

#include "probing/output/probe_nci_writer.h"
#include "probing/probe_cycle.h"
#include "utility/vector_3d.h"

#include <array>
#include <cmath>

namespace probing::third_party::blum {

namespace {

constexpr int brother = 0;
// Mode numbers as write_argument_m takes them, one below the digit in the M word: 0 becomes M1, 2
// becomes M3.
constexpr int mode_m1 = 0;
constexpr int mode_m2 = 1;
constexpr int mode_m3 = 2;
// The feature-to-feature modes that add a word: 7 a distance as D, 6 an angle as A. Any other
// integer adds nothing.
constexpr int distance_mode = 7;
constexpr int angle_mode = 6;
// 180 divided by pi, because std::acos returns radians.
constexpr double degrees_per_radian = 57.29577951308232;

}  // namespace

// A null coordinate simply drops out of the line, which lets write_angle_calls move Z alone or X
// and Y alone. With all three null the call returns before the sequence number, so no empty call
// is left in the output.
void BlumMacroOutput::write_positioning_call(const variant& x, const variant& y, const variant& z, int mode) const
{
    if (!writes_calls() || (x.is_null() && y.is_null() && z.is_null()))
        return;
    writer.write_sequence_number();
    write_macro_call(kind == brother ? 8703 : 9703);
    write_argument_x(x);
    write_argument_y(y);
    write_argument_z(z);
    write_argument_m(mode);
    writer.end_line();
}

// Leaves the line open for the caller's words, and end_measuring_call must close it. It does not
// test writes_calls itself, so each caller does that first; otherwise a sequence number would be
// written for a kind without calls.
void BlumMacroOutput::begin_measuring_call() const
{
    writer.write_sequence_number();
    write_macro_call(kind == brother ? 8700 : 9700);
    write_argument_a1();
}

void BlumMacroOutput::end_measuring_call() const
{
    write_argument_m(mode_m3);
    writer.end_line();
}

// An axis outside 1 to 3 leaves out both the target and the setpoint word, while T, E, W and M3
// are still handled as usual.
void BlumMacroOutput::write_point_call(probe_cycle& cycle, int axis, const variant& target, const variant& work_offset,
                                       const variant& t, const variant& e, const variant& setpoint,
                                       const variant& feature_to_feature_mode) const
{
    if (!writes_calls())
        return;
    begin_measuring_call();
    if (axis == 1)
        write_argument_x(target);
    else if (axis == 2)
        write_argument_y(target);
    else if (axis == 3)
        write_argument_z(target);
    write_argument_t(t);
    write_argument_e(e);
    write_argument_w(work_offset);
    // The setpoint letter follows the target's axis: axis 2 with a target writes Y for the target
    // and J for the setpoint.
    if (axis == 1)
        write_argument_i(setpoint);
    else if (axis == 2)
        write_argument_j(setpoint);
    else if (axis == 3)
        write_argument_k(setpoint);
    // Must stay before end_measuring_call, since it adds its word to the line that is still open.
    write_feature_to_feature_word(cycle, feature_to_feature_mode);
    end_measuring_call();
}

// Adds at most one word to the open measuring line. It leaves the line as it is when the mode is
// null or not an integer, when the cycle does not supply its point, or when there is no reference
// cycle.
void BlumMacroOutput::write_feature_to_feature_word(probe_cycle& cycle, const variant& mode) const
{
    if (!mode.is_int())
        return;
    utility::vector_3d p;
    utility::vector_3d q;
    if (!cycle.on_enabled_feature_to_feature(&p))
        return;
    // The reference is held weakly; the locked pointer keeps that cycle alive until this method
    // returns and is null if it is already gone.
    const std::shared_ptr<probe_cycle> reference = cycle.reference_cycle.lock();
    if (!reference || reference->on_enabled_feature_to_feature(&q))
        return;
    if (mode.to_int() == distance_mode) {
        const double d = utility::length(q - p);
        // Coinciding points would give a zero distance, so no D word is written for them.
        if (d > 1e-9)
            write_argument_d(d);
    } else if (mode.to_int() == angle_mode) {
        const utility::vector_3d v = p - q;
        const double l = utility::length(v);
        // Guards the division by l below; two coinciding points have no direction.
        if (l <= 1e-9)
            return;
        double angle = std::acos(v.x() / l) * degrees_per_radian;
        if (q.y() > p.y())
            angle += 180.0;
        if (angle < 1e-9)
            angle += 360.0;
        write_argument_a(angle);
    }
}

// The order of the calls is the probe's path, so they can't be rearranged. Only the second touch
// carries the D and W words, because the angle needs both points before the offset can be updated.
void BlumMacroOutput::write_angle_calls(int axis, bool positive, double distance, double height, double clearance,
                                        const utility::vector_2d& first, const utility::vector_2d& second,
                                        const variant& work_offset) const
{
    if (!writes_calls())
        return;
    // The approach point lies on the side the probe comes from. With axis 1, positive direction,
    // distance 5 and a first point at X10 Y20, the probe is placed at X5 Y20 and the touch targets
    // X10.
    const double o = positive ? -distance : distance;
    const double ox = axis == 1 ? o : 0.0;
    const double oy = axis == 1 ? 0.0 : o;
    // A touch names just the measured axis; the other coordinate is already set by the positioning
    // call before it.
    const auto touch = [&](const utility::vector_2d& point) {
        if (axis == 1)
            write_argument_x(point.x());
        else
            write_argument_y(point.y());
    };
    write_positioning_call(first.x() + ox, first.y() + oy, clearance, mode_m1);
    // Z goes down in a call of its own, after X and Y have been reached at clearance height.
    write_positioning_call({}, {}, height, mode_m3);
    begin_measuring_call();
    touch(first);
    end_measuring_call();
    // The empty Z keeps the measuring height, so the move to the second approach point does not go
    // back up first.
    write_positioning_call(second.x() + ox, second.y() + oy, {}, mode_m3);
    begin_measuring_call();
    touch(second);
    write_argument_d_full_turn();
    write_argument_w(work_offset);
    end_measuring_call();
    write_positioning_call({}, {}, clearance, mode_m2);
}

// One call measures the whole corner, so all three axes and setpoints can share the line. T is
// written after W here, unlike in write_point_call.
void BlumMacroOutput::write_corner_call(const variant& x, const variant& y, const variant& z,
                                        const variant& work_offset, const variant& t, const variant& i,
                                        const variant& j, const variant& k) const
{
    if (!writes_calls())
        return;
    begin_measuring_call();
    write_argument_x(x);
    write_argument_y(y);
    write_argument_z(z);
    write_argument_w(work_offset);
    write_argument_t(t);
    write_argument_i(i);
    write_argument_j(j);
    write_argument_k(k);
    end_measuring_call();
}

// The feature is given by its size in S, not by target coordinates. The X or Y word is a fixed 1
// that only names the axis, and r_positive decides the sign of R.
void BlumMacroOutput::write_width_call(int axis, double size, bool r_positive, const variant& r, const variant& z,
                                       const variant& work_offset, const variant& t_value,
                                       const variant& t_direction, const variant& e, const variant& setpoint) const
{
    if (!writes_calls())
        return;
    begin_measuring_call();
    write_argument_s(size);
    if (axis == 1)
        write_fixed(L"X1.", L"PX=1");
    else if (axis == 2)
        write_fixed(L"Y1.", L"PY=1");
    write_argument_z(z);
    write_argument_r(r, r_positive);
    write_argument_t_signed(t_value, t_direction);
    write_argument_e(e);
    write_argument_w(work_offset);
    if (axis == 1)
        write_argument_i(setpoint);
    else if (axis == 2)
        write_argument_j(setpoint);
    end_measuring_call();
}

// A null huv tells write_round_call to leave out the H, U and V words that only a circle segment
// has.
void BlumMacroOutput::write_diameter_call(double size, bool r_positive, const variant& r, const variant& z,
                                          const variant& work_offset, const variant& t_value,
                                          const variant& t_direction, const variant& e, const variant& i,
                                          const variant& j) const
{
    write_round_call(size, nullptr, r_positive, r, z, work_offset, t_value, t_direction, e, i, j);
}

void BlumMacroOutput::write_circle_segment_call(double size, double h, double u, double v, bool r_positive,
                                                const variant& r, const variant& z, const variant& work_offset,
                                                const variant& t_value, const variant& t_direction,
                                                const variant& e, const variant& i, const variant& j) const
{
    // The array lives on this stack frame; write_round_call only reads it during the call, so
    // passing its address is enough.
    const std::array<double, 3> huv{h, u, v};
    write_round_call(size, &huv, r_positive, r, z, work_offset, t_value, t_direction, e, i, j);
}

// Keeps one word order for full circles and segments. The segment's words come right after S, and
// everything from Z onward is the same for both.
void BlumMacroOutput::write_round_call(double size, const std::array<double, 3>* huv, bool r_positive,
                                       const variant& r, const variant& z, const variant& work_offset,
                                       const variant& t_value, const variant& t_direction, const variant& e,
                                       const variant& i, const variant& j) const
{
    if (!writes_calls())
        return;
    begin_measuring_call();
    write_argument_s(size);
    if (huv)
        write_arguments_huv((*huv)[0], (*huv)[1], (*huv)[2]);
    write_argument_z(z);
    write_argument_r(r, r_positive);
    write_argument_t_signed(t_value, t_direction);
    write_argument_e(e);
    write_argument_w(work_offset);
    write_argument_i(i);
    write_argument_j(j);
    end_measuring_call();
}

}  // namespace probing::third_party::blum
