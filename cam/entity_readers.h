// Readers of host geometry: points, lines, arcs and points on surfaces, and the surface
// functions of the pickers.
#pragma once

#include "cam/cam_vector3d.h"
#include "cam/entity_ref.h"

#include <torvane/records.h>

namespace probing::cam {

// Each reader keeps a pointer to its reference (which must outlive it) and reads the host
// entity once, when built. A reference of another kind, or an entity that is gone or of another
// type, leaves every value zero.
class CamPoint {
public:
    explicit CamPoint(const CamEntityRef& ref);
    const CamEntityRef* ref;
    CamVector3D position;
};

class CamLine {
public:
    explicit CamLine(const CamEntityRef& ref);
    const CamEntityRef* ref;
    CamVector3D start;
    CamVector3D end;
};

class CamArc {
public:
    explicit CamArc(const CamEntityRef& ref);
    const CamEntityRef* ref;
    CamVector3D centre;  // world coordinates
    double diameter = 0.0;
    double start_angle = 0.0;  // degrees
    double sweep = 0.0;        // degrees
    CamVector3D x_axis;        // of the arc's view
    CamVector3D normal;        // of the arc's view
};

class CamSurfacePoint {
public:
    explicit CamSurfacePoint(const CamEntityRef& ref);
    const CamEntityRef* ref;
    CamVector3D position;
    CamVector3D normal;  // unit
};

// The unit normal of a surface from its derivatives along u and v (Su × Sv; Sv × Su for a
// surface whose flags hold host::surface_reversed).
CamVector3D surface_normal(const surf_type& surface, const P3D derivatives[2]);

// Copies the definition of the host surface, or solid face, that (id, face tag) names; false
// when it is no surface.
bool ReadSurface(std::int32_t entity_id, std::int32_t face_tag, surf_type& surface);

// a × b, divided by its length unless that is below 1e-9; then components below
// 1.7453292519943296e-05 in magnitude become 0.
void UnitNormal(const utility::vector_3d& a, const utility::vector_3d& b, utility::vector_3d& n);

// Projects `point` onto the surface along `view` from eleven start guesses on the diagonal of
// the parameter rectangle and keeps the hit within the bounds whose z, seen in `view`, is
// highest. `u` and `v` receive its parameters, `result` the surface point and `normal` the unit
// normal turned towards the graphics view (`flipped` tells whether it was turned). False, with
// the outputs untouched, when no guess reaches the surface within its bounds.
bool ProjectOntoSurface(const surf_type& surface, const CamVector3D& point, int view, CamVector3D& result,
                        CamVector3D& normal, double& u, double& v, bool& flipped);

}  // namespace probing::cam
