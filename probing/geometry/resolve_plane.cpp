#include "probing/geometry/base.h"

#include "cam/host_planes.h"
#include "cam/plane_resolution.h"
#include "probing/angle_units.h"

#include <torvane/planes.h>

#include <algorithm>
#include <cmath>

namespace probing::geometry {
namespace {

long active_plane_id(int type) { return Hvn::Globals::Planes::GetPlanes().GetActive(type); }

// Plane codes that never ask the user for the orientation.
bool chooses_without_matrix(std::int32_t code) { return code == 0 || code == 3 || code == 5 || code == 6; }

}  // namespace

std::int32_t base::resolve_plane(bool quiet, std::int32_t plane_id, bool match_existing, bool ignore_kind, bool refit)
{
    utility::coordinate_system frame;
    const utility::vector_2d angles = center_2d();
    const std::int32_t code = ignore_kind ? 0 : kind_code();
    if (plane_id > 0) {
        frame = probing::cam::GetPlaneCoordinateSystem(plane_id);
    } else {
        utility::coordinate_system local = local_frame();
        const utility::coordinate_system view = probing::cam::GetViewCoordinateSystem();
        // A feature facing away from the viewer is turned towards it.
        const double cosine = std::clamp(local.z_axis().dot(view.z_axis()), -1.0, 1.0);
        if (std::acos(cosine) * degrees_per_radian > 90) {
            local.y_axis() = local.y_axis() * -1.0;
            local.z_axis() = local.z_axis() * -1.0;
        }
        frame = code == 1 ? utility::coordinate_system::from_z_axis(local.z_axis(), utility::coordinate_system())
                          : local;
    }
    if (!quiet && !chooses_without_matrix(code))
        probing::cam::EditCoordinateSystem(frame);
    if (match_existing)
        return static_cast<std::int32_t>(probing::cam::FindMatchingPlane(
            frame, code, quiet, active_plane_id(probing::cam::wcs_plane_type)));
    const auto result = static_cast<std::int32_t>(probing::cam::ResolvePlane(
        frame, code, angles, quiet, active_plane_id(probing::cam::construction_plane_type)));
    if (result == plane_id)
        return result;
    if (refit)
        fit_to_frame(probing::cam::GetPlaneCoordinateSystem(result));
    return result;
}

}  // namespace probing::geometry
