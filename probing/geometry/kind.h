// Geometry kinds and the names they are stored under.
#pragma once

#include <cstdint>
#include <string>

namespace probing::geometry {

enum geometry_kind : std::int32_t {
    undefined_geometry = 0,
    point_geometry = 1,
    line_geometry = 2,
    polar_line_geometry = 3,
    ridge_geometry = 4,
    corner_geometry = 5,
    rectangle_geometry = 6,
    rectangle_at_angle_geometry = 7,
    circle_geometry = 8,
    bolt_hole_geometry = 9,
    circle_pair_geometry = 10,
    circle_centers_intersection_geometry = 11,
    plane_points_geometry = 12,
    surface_point_geometry = 13,
    pcd_circles_geometry = 14,
    surface_point_3_geometry = 15,
    contour_geometry = 16,
    custom_geometry_kind = 17,  // stored as "custom_geometry", the name of its class
};

inline constexpr std::int32_t geometry_kind_count = 18;

// "point_geometry" for 1 and so on; "UndefinedGeometry" outside 0 to 17.
std::wstring geometry_kind_name(std::int32_t kind);
// The kind of an exact, case-sensitive name; 0 for any other text.
std::int32_t geometry_kind_from_name(const std::wstring& name);

}  // namespace probing::geometry
