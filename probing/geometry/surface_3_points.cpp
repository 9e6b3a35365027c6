#include "probing/geometry/surface_3_points.h"

namespace probing::geometry {

surface_3_points::surface_3_points() : three_points(surface_point_3_geometry) {}

std::shared_ptr<base> surface_3_points::clone() const { return std::make_shared<surface_3_points>(*this); }

std::shared_ptr<surface_3_points> make_surface_3_points(pick_queue& picks)
{
    auto result = std::make_shared<surface_3_points>();
    return result->take_picks(picks) ? result : nullptr;
}

std::shared_ptr<surface_3_points> as_surface_3_points(const std::shared_ptr<base>& geometry)
{
    return std::dynamic_pointer_cast<surface_3_points>(geometry);
}

}  // namespace probing::geometry
