/*
 * Converts points from a plane's coordinates into those the host draws in and adds a temporary
 * line or arc there. Both functions write the converted points back into the caller's variables,
 * so passing the same variables again would convert them twice. The new item's id then goes
 * through one shared step for its look and the repaint.
 */
#include "cam/temp_drawing.h"

#include "cam/host_planes.h"

#include <torvane/planes.h>
#include <torvane/temp_graphics.h>

#include <cmath>

namespace probing::cam {
namespace {

constexpr double two_pi = 6.283185307179586;

// Attributes, colour and a repaint for a shown item.
void finish(int id, int colour)
{
    if (id == -1)
        return;
    GrTempAttribs attribs{};
    attribs.real = 2.0;
    attribs.packed = 0x20002;
    GrTempSetAttribs(id, attribs);
    GrTempSetColor(id, colour);
    RepaintGraphics(false);
}

}  // namespace

void DrawTempLine(long plane_id, utility::vector_3d& from, utility::vector_3d& to, int colour)
{
    const utility::coordinate_system plane = GetPlaneCoordinateSystem(plane_id);
    // The transposed axes undo the plane's rotation, so to_local here leads from plane to world.
    // The origin is added after the rotation because it is already in world coordinates.
    const utility::coordinate_system back = plane.transposed();
    from = back.to_local(from) + plane.origin();
    to = back.to_local(to) + plane.origin();
    finish(GrTempAddLine({to_host_point(from), to_host_point(to)}), colour);
}

void DrawTempArc(long plane_id, utility::vector_3d& start, utility::vector_3d& end, utility::vector_3d& center,
                 bool counter_clockwise, int colour)
{
    const utility::coordinate_system plane = GetPlaneCoordinateSystem(plane_id);
    const utility::coordinate_system axes(plane.x_axis(), plane.y_axis(), plane.z_axis(), {});
    // The origin measured along the plane's own axes, so adding it needs no rotation of the
    // points.
    const utility::vector_3d shift = axes.to_local(plane.origin());
    start = start + shift;
    end = end + shift;
    center = center + shift;

    // atan2 answers within -pi to pi, so an arc across that seam needs a full turn added or taken
    // off. Counter-clockwise from 3.0 to -3.0, the end becomes 3.283 and the sweep 0.283 instead
    // of -6.0; clockwise sweeps come out negative.
    const double a1 = std::atan2(start.y() - center.y(), start.x() - center.x());
    double a2 = std::atan2(end.y() - center.y(), end.x() - center.x());
    if (counter_clockwise && a1 > a2)
        a2 += two_pi;
    else if (!counter_clockwise && a2 > a1)
        a2 -= two_pi;
    const Plane* host_plane = Hvn::Globals::Planes::GetPlanes().GetPlanePtrByID(plane_id);

    GrTempArc arc{};
    arc.p1 = to_host_point(start);
    arc.p2 = to_host_point(end);
    arc.center = P3D{center.x(), center.y(), end.z()};
    arc.radius = std::hypot(start.x() - center.x(), start.y() - center.y());
    arc.start_angle = a1;
    arc.sweep = a2 - a1;
    arc.view = host_plane ? host_plane->GetViewNo() : -1;
    finish(GrTempAddArc(arc), colour);
}

}  // namespace probing::cam
