/*
 * Turns references to host entities into plain geometry and projects points onto surfaces. Each
 * constructor resolves its reference for as long as it runs and copies out converted coordinates;
 * if the reference does not resolve or has another kind or type, it returns without setting them.
 * Surfaces are copied whole by ReadSurface, then evaluated to a point and two derivatives, from
 * which surface_normal and UnitNormal make the normal. ProjectOntoSurface ends with the same
 * evaluation, but also depends on the planes active at the time of the call.
 */
#include "cam/entity_readers.h"

#include "cam/host_planes.h"

#include <torvane/planes.h>
#include <torvane/surfaces.h>
#include <torvane/views.h>

#include <algorithm>
#include <cmath>

namespace probing::cam {
namespace {

constexpr double degrees_per_radian = 57.29577951308233;

// The entity of a reference of `kind` when it is of host type `type`, else null.
const ent* entity_of(const ResolvedEntity& entity, const CamEntityRef& ref, std::int32_t kind, std::int32_t type)
{
    // The null test comes before the header is read, so an entity that did not resolve gives null
    // here.
    if (ref.kind != kind || entity.get() == nullptr || entity.get()->h.type != type)
        return nullptr;
    return entity.get();
}

// Whether a parameter pair lies in the surface's u and v ranges, limits included.
bool within(const surf_type& s, const double parameters[2])
{
    return parameters[0] >= s.umin && parameters[0] <= s.umax && parameters[1] >= s.vmin && parameters[1] <= s.vmax;
}

}  // namespace

// Keeps the address of the reference, not a copy, as the other constructors here do: the reference
// must outlive the object if `ref` is to be used.
CamPoint::CamPoint(const CamEntityRef& r) : ref(&r)
{
    const ResolvedEntity entity(r.cam_id, r.cam_tag);
    if (const ent* e = entity_of(entity, r, kind_point, host::entity_point))
        position = from_host_point(e->u.pt.position);
}

CamLine::CamLine(const CamEntityRef& r) : ref(&r)
{
    const ResolvedEntity entity(r.cam_id, r.cam_tag);
    if (const ent* e = entity_of(entity, r, kind_line, host::entity_line)) {
        start = from_host_point(e->u.ln.start);
        end = from_host_point(e->u.ln.end);
    }
}

CamArc::CamArc(const CamEntityRef& r) : ref(&r)
{
    const ResolvedEntity entity(r.cam_id, r.cam_tag);
    const ent* e = entity_of(entity, r, kind_arc, host::entity_arc);
    if (e == nullptr)
        return;
    // The centre is stored in the arc's own view and is moved to world coordinates on a copy. The
    // angles only change from radians to degrees and stay relative to that view, whose first and
    // third matrix rows become x_axis and normal.
    P3D world = e->u.arc.centre;
    view_to_world_pt(world, e->u.arc.view);
    centre = from_host_point(world);
    diameter = 2 * e->u.arc.radius;
    start_angle = e->u.arc.start_angle * degrees_per_radian;
    sweep = e->u.arc.sweep * degrees_per_radian;
    Matrix33 matrix;
    get_view_matrix(e->u.arc.view, matrix);
    x_axis = from_host_point(matrix[0]);
    normal = from_host_point(matrix[2]);
}

CamSurfacePoint::CamSurfacePoint(const CamEntityRef& r) : ref(&r)
{
    surf_type surface;
    if (r.kind != kind_surface || !ReadSurface(r.cam_id, r.cam_tag, surface))
        return;
    P3D points[3];
    // A negative result means no evaluation. Otherwise points[0] is the position and the next two
    // entries are the derivatives that surface_normal takes.
    if (eval_surf(&surface, 1, r.u, r.v, points, false, false) < 0)
        return;
    position = from_host_point(points[0]);
    normal = surface_normal(surface, points + 1);
}

CamVector3D surface_normal(const surf_type& surface, const P3D derivatives[2])
{
    utility::vector_3d n;
    // Swapping the factors of a cross product negates it, which turns the normal round for a
    // reversed surface.
    if (surface.flags & host::surface_reversed)
        UnitNormal(from_host_point(derivatives[1]), from_host_point(derivatives[0]), n);
    else
        UnitNormal(from_host_point(derivatives[0]), from_host_point(derivatives[1]), n);
    return n;
}

bool ReadSurface(std::int32_t entity_id, std::int32_t face_tag, surf_type& surface)
{
    const ResolvedEntity entity(entity_id, face_tag);
    if (entity.get() == nullptr || entity.get()->h.type != host::entity_surface)
        return false;
    surface = entity.get()->u.surf;
    return true;
}

// For a = (2, 0, 0) and b = (0, 3, 0) the product (0, 0, 6) becomes (0, 0, 1). Parallel or tiny
// inputs return early and leave n as the bare product, not of unit length. Tiny components are
// zeroed only after the division, so the threshold applies to the unit vector.
void UnitNormal(const utility::vector_3d& a, const utility::vector_3d& b, utility::vector_3d& n)
{
    n = utility::cross(a, b);
    const double length = utility::length(n);
    if (length < 1e-9)
        return;
    n = n / length;
    for (int i = 0; i < 3; ++i)
        if (std::abs(n[i]) < 1.7453292519943296e-05)
            n[i] = 0.0;
}

// Tries 11 starting points along the diagonal of the parameter range, since the hit found can
// depend on where the search starts. For u from 0 to 5 they lie at 0, 0.5 and so on up to 5. The
// outputs are written only on success.
bool ProjectOntoSurface(const surf_type& surface, const CamVector3D& point, int view, CamVector3D& result,
                        CamVector3D& normal, double& u, double& v, bool& flipped)
{
    TorvanePlanes& planes = Hvn::Globals::Planes::GetPlanes();
    const int wcs_view = planes.GetShortViewNo(planes.GetActivePlane(3).GetMatrix33(), true);
    const double du = (surface.umax - surface.umin) / 10;
    const double dv = (surface.vmax - surface.vmin) / 10;
    const P3D from = to_host_point(point);
    bool found = false;
    double best[2] = {0, 0};
    P3D best_point{};
    for (int i = 0; i <= 10; ++i) {
        const double start[2] = {surface.umin + i * du, surface.vmin + i * dv};
        double parameters[2] = {start[0], start[1]};
        P3D hit{};
        if (!project_pt_onto_surf(&surface, view, true, from, start, parameters, hit) || !within(surface, parameters))
            continue;
        // Among several hits the one highest along z of `view` wins, so both are brought into that
        // view to be compared. At equal height the earlier hit stays.
        if (found) {
            P3D hit_seen{}, best_seen{};
            view_to_view(hit, wcs_view, view, hit_seen);
            view_to_view(best_point, wcs_view, view, best_seen);
            if (!(hit_seen.z > best_seen.z))
                continue;
        }
        found = true;
        best[0] = parameters[0];
        best[1] = parameters[1];
        best_point = hit;
    }
    if (!found)
        return false;
    P3D points[3];
    if (eval_surf(&surface, 1, best[0], best[1], points, false, false) < 0)
        return false;
    CamVector3D n = surface_normal(surface, points + 1);
    const P3D view_z = planes.GetActivePlane(2).GetMatrix33()[2];
    // Rounding can push the dot product just past 1, where acos gives no number; the clamp
    // prevents that. The normal is turned only when it is more than 90 degrees from the z axis of
    // active plane 2, so exactly 90 leaves it as it is.
    const double cosine = std::clamp(from_host_point(view_z).dot(n), -1.0, 1.0);
    flipped = std::acos(cosine) * degrees_per_radian > 90.0;
    if (flipped)
        n = n * -1.0;
    normal = n;
    result = from_host_point(points[0]);
    u = best[0];
    v = best[1];
    return true;
}

}  // namespace probing::cam
