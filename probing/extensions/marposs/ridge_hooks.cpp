/*
 * Ties the parameters of a width probed across two faces to the drawn ridge, the toolpath and the
 * output frame. Values flow both ways: a change of geometry fills the parameters, and an edited
 * parameter goes back to the ridge. Both toolpath functions check the heights first and then give
 * measure_ridge the centre, the angle and the width. No state is kept here; the results rest on
 * the cycle and the roles passed in.
 */
#include "probing/extensions/marposs/ridge_hooks.h"

#include "probing/cnc_definition/makino/web_family.h"
#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/geometry/ridge.h"
#include "probing/output/toolpath.h"
#include "probing/lathe/frame_moves.h"
#include "probing/parameter_rotation.h"
#include "probing/post_frame.h"
#include "probing/plane_adaptation.h"
#include "probing/probe_cycle.h"

namespace probing::third_party::marposs {

namespace {

using cycle::integer;
using cycle::real;

double angle_of(const ridge_roles& roles)
{
    // Only 2 gives 90; any other value, including the 0 read from an empty role, gives 0.
    return integer(roles.meas_axis_2d) == 2 ? 90.0 : 0.0;
}

utility::vector_3d centre_of(const ridge_roles& roles)
{
    return {real(roles.x_axis_1st), real(roles.y_axis_1st), real(roles.meas_height)};
}

}  // namespace

void take_tool_list_offset(const probe_cycle& cycle, const cycle::parameter_ptr& tool_adjust_offset_number)
{
    cycle::set(tool_adjust_offset_number, cycle.tool_list_tool.diameter_offset_number);
}

void parameters_follow_ridge(const probe_cycle& cycle, const ridge_roles& roles, bool fresh_pick)
{
    makino_detail::parameters_follow_ridge(cycle, roles.x_axis_1st, roles.y_axis_1st, roles.meas_height,
                                           roles.clearance_height, roles.width, roles.meas_axis_2d, fresh_pick);
}

void ridge_follows_parameters(const probe_cycle& cycle, const ridge_roles& roles)
{
    // The ridge is updated from these four together, so a single empty role leaves it as it is.
    if (roles.x_axis_1st && roles.y_axis_1st && roles.width && roles.meas_height)
        makino_detail::ridge_follows_parameters(cycle, roles.x_axis_1st, roles.y_axis_1st, roles.width,
                                                roles.meas_height);
}

void ridge_follows_parameter_input(const probe_cycle& cycle, const ridge_roles& roles, int parameter_number)
{
    const auto ridge = geometry::as_ridge(cycle.geometry());
    if (!ridge)
        return;
    // The numbers are parameter ids, not places in the cycle's list: the web lists its width
    // third, yet the width answers to 17 here and 2 is the height. Other ids change nothing.
    if (parameter_number == 0 && roles.x_axis_1st)
        ridge->set_center_x(roles.x_axis_1st->value);
    else if (parameter_number == 1 && roles.y_axis_1st)
        ridge->set_center_y(roles.y_axis_1st->value);
    else if (parameter_number == 2 && roles.meas_height)
        ridge->center.set_mid_z(roles.meas_height->value);
    else if (parameter_number == 17 && roles.width)
        ridge->set_width(roles.width->value);
}

bool web_toolpath(const probe_cycle& cycle, toolpath& path, const ridge_roles& roles)
{
    if (!cycle::clearance_above(roles.meas_height, roles.clearance_height))
        return false;
    cycle::note_size_not_above_zero(roles.width);
    const double r = cycle.operation_tool.effective_radius();
    // The radius is added to both distances: with r = 3, a safety distance of 5 is passed as 8 and
    // a clearance height of 50 as 53.
    return path.measure_ridge(centre_of(roles), angle_of(roles), real(roles.width), 0.0,
                              real(roles.safety_distance) + r, real(roles.clearance_height) + r, false, true, true);
}

bool pocket_toolpath(const probe_cycle& cycle, toolpath& path, const ridge_roles& roles)
{
    if (!cycle::clearance_above(roles.meas_height, roles.clearance_height))
        return false;
    cycle::note_size_not_above_zero(roles.width);
    const double r = cycle.operation_tool.effective_radius();
    // A missing safety distance counts the same as one that is switched off.
    const bool safety_on = roles.safety_distance && roles.safety_distance->enabled;
    // With r = 3, a safety distance of 5 gives an approach of 8; switched off, the approach is
    // 4.5.
    return path.measure_ridge(centre_of(roles), angle_of(roles), real(roles.width), 0.0,
                              safety_on ? real(roles.safety_distance) + r : 1.5 * r,
                              real(roles.clearance_height) + r, !safety_on, false, true);
}

bool move_ridge_into_frame(probe_cycle& cycle, const ridge_roles& roles, const cycle::parameter_ptr& datum_setpoint)
{
    const post_frame frame = cycle.output_frame();
    // The axis is turned first, so a refusal returns before the centre and heights have been
    // moved.
    if (!cycle::turn_measuring_axis(cycle, frame, roles.meas_axis_2d, nullptr, datum_setpoint, L"its width along %s"))
        return false;
    lathe::move_into_frame(frame, roles.x_axis_1st, roles.y_axis_1st, roles.meas_height, roles.clearance_height);
    return true;
}

}  // namespace probing::third_party::marposs
