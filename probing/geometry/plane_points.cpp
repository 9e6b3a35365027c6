#include "probing/geometry/plane_points.h"

namespace probing::geometry {

plane_points::plane_points() : three_points(plane_points_geometry) {}

std::shared_ptr<base> plane_points::clone() const { return std::make_shared<plane_points>(*this); }

std::shared_ptr<plane_points> plane_points_from_picks(pick_queue& picks)
{
    auto result = std::make_shared<plane_points>();
    return result->take_picks(picks) ? result : nullptr;
}

std::shared_ptr<plane_points> as_plane_points(const std::shared_ptr<base>& geometry)
{
    return std::dynamic_pointer_cast<plane_points>(geometry);
}

}  // namespace probing::geometry
