/*
 * Keeps a picked point and a cycle's parameters in step, and turns those parameters into a
 * one-touch toolpath and into the posted frame. App type 1 looks for a surface point, which also
 * carries an axis and a direction; a plain point carries the position alone. prepare_point changes
 * the parameters behind the caller's handles in place.
 */
#include "probing/cnc_definition/makino/point_bodies.h"

#include "probing/geometry/point.h"
#include "probing/geometry/surface_point.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/plane_adaptation.h"
#include "probing/remachining_tool_offset.h"

namespace probing::makino_detail {

void point_follows_parameters(const probe_cycle& cycle, const point_slots& slots)
{
    const auto point = geometry::as_point(cycle.geometry());
    if (!point)
        return;
    point->set_x(slots.x->value);
    point->set_y(slots.y->value);
    point->set_z(slots.height->value);
}

void point_follows_input(const probe_cycle& cycle, const point_slots& slots, const point_ids& ids, int id)
{
    // At most one of the two is set. With app type 1 and no surface point, the edit falls back to
    // a plain point.
    const auto surface = cycle.app_type == 1 ? geometry::as_surface_point(cycle.geometry()) : nullptr;
    const auto point = surface ? nullptr : geometry::as_point(cycle.geometry());
    if (id == ids.x) {
        if (surface)
            surface->set_x(slots.x->value);
        else if (point)
            point->set_x(slots.x->value);
    } else if (id == ids.y) {
        if (surface)
            surface->set_y(slots.y->value);
        else if (point)
            point->set_y(slots.y->value);
    } else if (id == ids.height) {
        if (surface)
            surface->set_z(slots.height->value);
        else if (point)
            point->set_z(slots.height->value);
    } else if (id == ids.axis) {
        if (surface)
            surface->axis = integer(slots.axis);
    } else if (id == ids.direction) {
        // The surface point stores the negative direction as 2, so a parameter of -1 becomes 2 and
        // 1 stays 1.
        if (surface)
            surface->axis_direction = integer(slots.direction) == -1 ? 2 : integer(slots.direction);
    }
}

void parameters_follow_point(const probe_cycle& cycle, const point_slots& slots)
{
    // Taken before the height changes and added back at the end. With height 10 and clearance 60,
    // a point at 25 moves the clearance to 75.
    const utility::variant distance = slots.clearance->value - slots.height->value;
    if (cycle.app_type == 1) {
        if (const auto surface = geometry::as_surface_point(cycle.geometry())) {
            set(slots.x, surface->x());
            set(slots.y, surface->y());
            set(slots.height, surface->z());
            // Anything but 1 or 2 counts as 3, which is paired with direction -1; X and Y get 1.
            const int axis = surface->axis == 1 || surface->axis == 2 ? surface->axis : 3;
            set(slots.axis, axis);
            set(slots.direction, axis == 3 ? -1 : 1);
        }
    } else if (const auto point = geometry::as_point(cycle.geometry())) {
        set(slots.x, point->x());
        set(slots.y, point->y());
        set(slots.height, point->z());
    }
    set(slots.clearance, slots.height->value + distance);
}

bool point_toolpath(const probe_cycle& cycle, const point_slots& slots, toolpath& path)
{
    if (!clearance_above(slots.height, slots.clearance))
        return false;
    const double r = probe_radius(cycle);
    utility::vector_3d direction = cycle::axis_direction_vector(integer(slots.axis), integer(slots.direction));
    // The radius goes onto both distances: a safety distance of 5 with radius 3 is passed as 8.
    return path.measure_point({real(slots.x), real(slots.y), real(slots.height)}, direction, real(slots.safety) + r,
                              real(slots.clearance) + r);
}

bool prepare_point(probe_cycle& cycle, const point_slots& slots, const parameter_ptr& setpoint,
                   const parameter_ptr& upper, const parameter_ptr& lower, const parameter_ptr& tool_offset)
{
    // Done before the axis is turned, so the flag follows the axis as entered.
    if (tool_offset)
        cycle::set_remachining_tool_offset(cycle.validation, tool_offset, !cycle::is_axis_z(slots.axis));
    const post_frame frame = cycle.output_frame();
    if (!cycle::turn_measuring_axis(cycle, frame, slots.axis, slots.direction, setpoint, L"its measuring axis %s",
                                    upper, lower))
        return false;
    // Reached only once the axis is accepted, so a refusal leaves the position and heights
    // unmoved.
    cycle::move_point(frame, slots.x, slots.y, {slots.height, slots.clearance});
    return true;
}

}  // namespace probing::makino_detail
