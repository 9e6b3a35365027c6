/*
 * Carries data between the parameters of a cycle that touches one point, its point geometry and
 * the toolpath. The bound members are the shared state: a pick copies the point into them, an edit
 * copies them back into the point, and a touch reads them for a single measuring move. The pick
 * and follow functions do nothing when the cycle's geometry is not a point.
 */
#include "probing/cnc_definition/heidenhain/point_bodies.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/heidenhain/datum_bodies.h"
#include "probing/cnc_definition/heidenhain/edge_bodies.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"
#include "probing/geometry/point.h"
#include "probing/output/toolpath.h"
#include "probing/probe_cycle.h"

namespace probing::heidenhain_detail {

point_members bind_point_members(const probe_cycle& cycle, int height_q)
{
    // The values are matched to the struct by order alone, and all have the same type, so a swap
    // here would compile.
    return {bind(cycle, 263), bind(cycle, 264), bind(cycle, height_q), bind(cycle, 320),
            bind(cycle, 260), bind(cycle, 272), bind(cycle, 267)};
}

void point_pick(probe_cycle& cycle, const point_members& m)
{
    const auto point = geometry::as_point(cycle.geometry_);
    if (!point)
        return;
    m.point_x->set_value(point->x());
    m.point_y->set_value(point->y());
    move_heights(m.height, m.clearance_height, point->z());
}

void point_follow_update(probe_cycle& cycle, const point_members& m)
{
    const auto point = geometry::as_point(cycle.geometry_);
    if (!point)
        return;
    point->set_x(m.point_x->value);
    point->set_y(m.point_y->value);
    point->set_z(m.height->value);
}

void point_follow_input(probe_cycle& cycle, const point_members& m, int id)
{
    const auto point = geometry::as_point(cycle.geometry_);
    if (!point)
        return;
    // Compares with the ids of the bound members and not with fixed numbers, because the height
    // has a different Q number from cycle to cycle. Other ids leave the point alone.
    if (id == m.point_x->id)
        point->set_x(m.point_x->value);
    else if (id == m.point_y->id)
        point->set_y(m.point_y->value);
    else if (id == m.height->id)
        point->set_z(m.height->value);
}

namespace {

bool touch(probe_cycle& cycle, const point_members& m, utility::vector_3d direction, toolpath& path)
{
    if (!clearance_above(m.height, m.clearance_height))
        return false;
    return path.measure_point({m.point_x->value.to_double(), m.point_y->value.to_double(), m.height->value.to_double()},
                              direction, safety_distance(cycle, m.setup_clearance),
                              m.clearance_height->value.to_double());
}

}  // namespace

bool touch_along_probe_axis(probe_cycle& cycle, const point_members& m, toolpath& path)
{
    return touch(cycle, m, {0, 0, -1}, path);
}

bool touch_in_one_axis(probe_cycle& cycle, const point_members& m, toolpath& path)
{
    const int axis = m.measuring_axis->value.to_int();
    const double sign = m.traverse_direction->value.to_int() == 1 ? 1.0 : -1.0;
    utility::vector_3d direction;
    // Axis 2 sets index 1, axis 3 index 2, anything else index 0: axis 3 with a traverse direction
    // other than 1 gives 0, 0, -1.
    direction[axis == 2 ? 1 : axis == 3 ? 2 : 0] = sign;
    return touch(cycle, m, direction, path);
}

void shift_point(const probe_cycle& cycle, const point_members& m)
{
    // Both heights shift by the same axis 2 amount, which keeps the gap that the touch functions
    // check.
    add_output_shift(cycle, {{m.point_x, 0}, {m.point_y, 1}, {m.height, 2}, {m.clearance_height, 2}});
}

}  // namespace probing::heidenhain_detail
