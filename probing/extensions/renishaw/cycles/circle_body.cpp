/*
 * Keeps a picked circle and the parameter rows of a cycle in step, in either direction. The cycle
 * is taken as const, yet its geometry is changed through the pointer that `as_circle` returns. All
 * three functions do nothing when the geometry is not a circle. The handles must already point to
 * parameters, as they are dereferenced unchecked.
 */
#include "probing/extensions/renishaw/cycles/circle_body.h"

#include "probing/cycle_values.h"
#include "probing/geometry/circle.h"
#include "probing/probe_cycle.h"

namespace probing::third_party::renishaw::cycles {

void circle_follows_parameters(const probe_cycle& cycle, const circle_handles& rows)
{
    const auto circle = geometry::as_circle(cycle.geometry());
    if (!circle)
        return;
    circle->center.set_x(rows.x->value);
    circle->center.set_y(rows.y->value);
    circle->center.set_z(rows.meas_height->value);
    circle->set_diameter(rows.diameter->value);
}

void circle_follows_input(const probe_cycle& cycle, const circle_handles& rows, int id)
{
    const auto circle = geometry::as_circle(cycle.geometry());
    if (!circle)
        return;
    // Ids without a counterpart in the circle, such as the clearance height, fall to the default
    // and change nothing.
    switch (id) {
    case 12: circle->center.set_z(rows.meas_height->value); break;
    case 30: circle->center.set_x(rows.x->value); break;
    case 31: circle->center.set_y(rows.y->value); break;
    case 47: circle->set_diameter(rows.diameter->value); break;
    default: break;
    }
}

void parameters_follow_circle(const probe_cycle& cycle, const circle_handles& rows)
{
    const auto circle = geometry::as_circle(cycle.geometry());
    if (!circle)
        return;
    cycle::set(rows.x, circle->center_x());
    cycle::set(rows.y, circle->center_y());
    // Both heights are passed in one call because the clearance has to move with the measuring
    // height; setting the height alone would change the gap between them.
    cycle::move_heights(rows.meas_height, rows.clearance_height, circle->center_z());
    cycle::set(rows.diameter, circle->diameter());
}

}  // namespace probing::third_party::renishaw::cycles
