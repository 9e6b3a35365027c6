/*
 * Converts geometry kinds to their stored names and back through one table indexed by the kind.
 */
#include "probing/geometry/kind.h"

#include <array>

namespace probing::geometry {
namespace {

// The order must follow the enum, since the index is the kind. A name left out would shift the
// later ones and leave a null pointer at the end, which neither function can convert or compare.
const std::array<const wchar_t*, geometry_kind_count> kind_names = {
    L"undefined_geometry",
    L"point_geometry",
    L"line_geometry",
    L"polar_line_geometry",
    L"ridge_geometry",
    L"corner_geometry",
    L"rectangle_geometry",
    L"rectangle_at_angle_geometry",
    L"circle_geometry",
    L"bolt_hole_geometry",
    L"circle_pair_geometry",
    L"circle_centers_intersection_geometry",
    L"plane_points_geometry",
    L"surface_point_geometry",
    L"pcd_circles_geometry",
    L"surface_point_3_geometry",
    L"contour_geometry",
    L"custom_geometry",
};

}  // namespace

std::wstring geometry_kind_name(std::int32_t kind)
{
    if (kind < 0 || kind >= geometry_kind_count)
        return L"UndefinedGeometry";
    return kind_names[kind];
}

std::int32_t geometry_kind_from_name(const std::wstring& name)
{
    for (std::int32_t kind = 0; kind < geometry_kind_count; ++kind)
        if (name == kind_names[kind])
            return kind;
    return undefined_geometry;
}

}  // namespace probing::geometry
