/*
 * Keeps three plane points and nine coordinate parameters in step, and checks and shifts those
 * parameters for output. The coordinates lie in one flat array, x, y, z for one point after
 * another, and the index arithmetic in this code rests on that order. Copying works in both
 * directions and does nothing when the cycle's geometry is not a plane given by points.
 */
#include "probing/cnc_definition/heidenhain/measuring_plane_bodies.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/geometry/plane_points.h"
#include "probing/output/toolpath_refusal.h"
#include "probing/probe_cycle.h"

namespace probing::heidenhain_detail {

namespace {

// The pointers refer into the plane passed in, so they are valid only while it lives; writing
// through them changes the cycle's geometry.
std::array<geometry::point*, 3> points_of(geometry::plane_points& plane)
{
    return {&plane.point_1, &plane.point_2, &plane.point_3};
}

void set_coordinate(geometry::point& point, int axis, const utility::variant& value)
{
    if (axis == 0)
        point.set_x(value);
    else if (axis == 1)
        point.set_y(value);
    else
        point.set_z(value);
}

}  // namespace

plane_members bind_plane_members(const probe_cycle& cycle, const std::array<int, 9>& ids)
{
    plane_members members;
    // The caller's order of ids decides the roles: positions 2, 5 and 8 must be the tool-axis
    // coordinates.
    for (std::size_t i = 0; i < ids.size(); ++i)
        members.coordinates[i] = bind(cycle, ids[i]);
    members.clearance_height = bind(cycle, 260);
    return members;
}

void plane_to_parameters(probe_cycle& cycle, const plane_members& m)
{
    const auto plane = geometry::as_plane_points(cycle.geometry_);
    if (!plane)
        return;
    const auto points = points_of(*plane);
    for (std::size_t p = 0; p < 3; ++p) {
        m.coordinates[3 * p]->set_value(points[p]->x());
        m.coordinates[3 * p + 1]->set_value(points[p]->y());
        m.coordinates[3 * p + 2]->set_value(points[p]->z());
    }
}

void parameters_to_plane(probe_cycle& cycle, const plane_members& m)
{
    const auto plane = geometry::as_plane_points(cycle.geometry_);
    if (!plane)
        return;
    const auto points = points_of(*plane);
    // Dividing by 3 gives the point and the remainder gives the axis: index 5 is point 1, axis 2,
    // the z of the second point.
    for (std::size_t i = 0; i < m.coordinates.size(); ++i)
        set_coordinate(*points[i / 3], static_cast<int>(i % 3), m.coordinates[i]->value);
}

void plane_input(probe_cycle& cycle, const plane_members& m, int id)
{
    const auto plane = geometry::as_plane_points(cycle.geometry_);
    if (!plane)
        return;
    const auto points = points_of(*plane);
    for (std::size_t i = 0; i < m.coordinates.size(); ++i)
        if (m.coordinates[i]->id == id)
            set_coordinate(*points[i / 3], static_cast<int>(i % 3), m.coordinates[i]->value);
}

bool clear_above_points(const plane_members& m)
{
    const double clearance = m.clearance_height->value.to_double();
    // Visits indices 2, 5 and 8. The negated test also refuses equal heights: clearance 10 over a
    // point at 10 leaves 0, which is not above 1e-9.
    for (std::size_t z = 2; z < m.coordinates.size(); z += 3)
        if (!(clearance - m.coordinates[z]->value.to_double() > 1e-9)) {
            // The first point that fails is the one noted; later points are not looked at.
            note_clearance_refusal(*m.coordinates[z], *m.clearance_height);
            return false;
        }
    return true;
}

void shift_plane_points(probe_cycle& cycle, const plane_members& m)
{
    const auto& c = m.coordinates;
    // The second number in a pair is the axis of the shift, 0 to 2 for x to z. The clearance
    // height takes the z shift like the points, so that it stays in the same frame as they do.
    add_output_shift(cycle, {{c[0], 0}, {c[1], 1}, {c[2], 2}, {c[3], 0}, {c[4], 1}, {c[5], 2}, {c[6], 0}, {c[7], 1},
                             {c[8], 2}, {m.clearance_height, 2}});
}

}  // namespace probing::heidenhain_detail
