/*
 * Writes the motion around a single touch: probe on, approach, the open measuring call, and later
 * the retract with probe off. Positions are worked out in part axes first and assigned to machine
 * words afterwards, where a vertical orientation exchanges X and Z. The caller completes the call
 * line between the two functions, and both use the same clearance, so the retract returns to the
 * approach height.
 */
#include "probing/extensions/marposs/point_output.h"

#include "probing/cycle_values.h"
#include "probing/lathe/frame_moves.h"
#include "probing/probe_cycle.h"
#include "probing/extensions/marposs/macro_writer.h"

namespace probing::third_party::marposs {

namespace {

value clearance(const probe_cycle& cycle, const point_roles& roles)
{
    // The tool radius is added on the side the frame calls outside: clearance 10 and radius 3 give
    // 13 when Z is not mirrored.
    return value(probing::lathe::off_face(cycle.output_frame(), cycle::real(roles.clearance_height),
                                          cycle.operation_tool.effective_radius()));
}

}  // namespace

void write_point_approach_and_call(LatheMacroOutput& ctx, const probe_cycle& cycle, const point_roles& roles,
                                   int program, bool probe_on, bool negated_vertical_y)
{
    using cycle::real;
    const CycleCategory& category = cycle.category;
    const bool vertical = category.orientation == 1;
    const double r = cycle.operation_tool.effective_radius();
    const double x = real(roles.x_axis_1st);
    const double y = real(roles.y_axis_1st);
    const double z = real(roles.meas_height);
    // Including the radius keeps the full safety distance between the ball's surface and the face,
    // not its centre.
    const double s = real(roles.safety_distance) + r;
    const value c = clearance(cycle, roles);
    const value f(cycle.operation_tool.feedrate_transitioning);
    const int axis = cycle::integer(roles.meas_axis_3d);
    const bool positive = cycle::integer(roles.meas_direction) == 1;

    write_probe_on(ctx, probe_on);
    // Axes that are not measured keep the nominal position in both the target and the approach.
    double tx = x, ty = y, tz = z, ax = x, ay = y, az = z;
    if (axis == 1) {
        // With x 50, radius 3 and safety distance 5, a positive touch starts at 42 and targets 47;
        // a negative one starts at 58 and targets 53.
        tx = positive ? x - r : x + r;
        ax = positive ? x - s : x + s;
    } else if (axis == 2) {
        ty = positive ? y - r : y + r;
        ay = positive ? y - s : y + s;
    } else if (axis == 3) {
        // Always from above, whatever the direction; from below where the Z factor mirrors it.
        tz = probing::lathe::off_face(cycle.output_frame(), z, r);
        az = probing::lathe::off_face(cycle.output_frame(), z, s);
    }
    // The first move positions sideways at the clearance and the second goes down alone. Merging
    // them would bring the probe in on a slant towards the part.
    if (vertical) {
        write_protected_move(ctx, category, c, value(negated_vertical_y ? -ay : ay), value(ax), f);
        write_protected_move(ctx, category, value(az), {}, {}, f);
    } else {
        write_protected_move(ctx, category, value(ax), value(ay), c, f);
        write_protected_move(ctx, category, {}, {}, value(az), f);
    }

    // The line stays open after the axis word. An axis outside 1 to 3 adds no word at all.
    write_macro_call(ctx, program);
    if (axis == 1)
        vertical ? write_argument_pz(ctx, value(tx)) : write_argument_px(ctx, value(tx));
    else if (axis == 2)
        write_argument_py(ctx, value(vertical ? -ty : ty));
    else if (axis == 3)
        vertical ? write_argument_px(ctx, value(tz)) : write_argument_pz(ctx, value(tz));
}

void write_point_retract(LatheMacroOutput& ctx, const probe_cycle& cycle, const point_roles& roles,
                         bool probe_off)
{
    const value c = clearance(cycle, roles);
    const value f(cycle.operation_tool.feedrate_transitioning);
    // A single word is given, so the probe withdraws along the approach axis without moving
    // sideways.
    if (cycle.category.orientation == 1)
        write_protected_move(ctx, cycle.category, c, {}, {}, f);
    else
        write_protected_move(ctx, cycle.category, {}, {}, c, f);
    write_probe_off(ctx, probe_off);
}

}  // namespace probing::third_party::marposs
