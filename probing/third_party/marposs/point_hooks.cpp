#include "probing/third_party/marposs/point_hooks.h"

#include "probing/cnc_definition/makino/point_bodies.h"
#include "probing/cycle_values.h"
#include "probing/geometry/point.h"
#include "probing/probe_cycle.h"
#include "probing/third_party/marposs/ridge_hooks.h"

namespace probing::third_party::marposs {

namespace {

makino_detail::point_slots slots_of(const point_roles& r)
{
    return {r.x_axis_1st, r.y_axis_1st, r.meas_axis_3d, r.meas_direction, r.meas_height, r.safety_distance,
            r.clearance_height};
}

bool complete(const point_roles& r)
{
    return r.x_axis_1st && r.y_axis_1st && r.meas_height && r.clearance_height;
}

}  // namespace

void parameters_follow_point(const probe_cycle& cycle, const point_roles& roles)
{
    const auto point = geometry::as_point(cycle.geometry());
    if (!point || !complete(roles))
        return;
    cycle::set(roles.x_axis_1st, point->x());
    cycle::set(roles.y_axis_1st, point->y());
    cycle::move_heights(roles.meas_height, roles.clearance_height, point->z());
}

void point_follows_parameters(const probe_cycle& cycle, const point_roles& roles)
{
    if (complete(roles))
        makino_detail::point_follows_parameters(cycle, slots_of(roles));
}

void point_follows_parameter_input(const probe_cycle& cycle, const point_roles& roles, int parameter_number)
{
    const auto point = geometry::as_point(cycle.geometry());
    if (!point || !complete(roles))
        return;
    if (parameter_number == 0)
        point->set_x(roles.x_axis_1st->value);
    else if (parameter_number == 1)
        point->set_y(roles.y_axis_1st->value);
    else if (parameter_number == 2)
        point->set_z(roles.meas_height->value);
}

bool point_toolpath(const probe_cycle& cycle, toolpath& path, const point_roles& roles)
{
    return makino_detail::point_toolpath(cycle, slots_of(roles), path);
}

bool shift_point_to_output_origin(const probe_cycle& cycle, const point_roles& roles)
{
    return shift_to_output_origin(cycle, roles.x_axis_1st, roles.y_axis_1st, roles.meas_height,
                                  roles.clearance_height);
}

}  // namespace probing::third_party::marposs
