#include "probing/geometry/factory.h"

#include "probing/geometry/bolt_hole.h"
#include "probing/geometry/circle.h"
#include "probing/geometry/line.h"
#include "probing/geometry/pcd_circles.h"
#include "probing/geometry/point.h"
#include "probing/geometry/polar_line.h"

#include <array>
#include <cmath>

namespace probing::geometry {
namespace {

using builder = std::shared_ptr<base> (*)(pick_queue&);
using maker = std::shared_ptr<base> (*)();

template <auto build>
std::shared_ptr<base> build_as_base(pick_queue& picks)
{
    return build(picks);
}

template <class geometry>
std::shared_ptr<base> make_default()
{
    return std::make_shared<geometry>();
}

// The front pick, when it is a host point.
std::shared_ptr<base> point_from_picks(pick_queue& picks)
{
    if (picks.empty() || picks.front().kind != probing::cam::kind_point)
        return nullptr;
    auto result = std::make_shared<point>(picks.front());
    picks.pop_front();
    return result;
}

// The front pick, when it is an arc; a partial arc loses 10 % of its sweep at either end.
std::shared_ptr<base> circle_from_picks(pick_queue& picks)
{
    if (picks.empty() || picks.front().kind != probing::cam::kind_arc)
        return nullptr;
    auto result = std::make_shared<circle>(picks.front());
    picks.pop_front();
    if (!result->is_full_circle()) {
        const double sweep = result->sweep_angle_actual;
        result->start_angle_relative += 0.1 * sweep;
        result->sweep_angle_relative -= 0.2 * sweep;
    }
    return result;
}

// Geometry kind by measure type, index = measure type value.
constexpr std::array<std::int32_t, 29> kind_by_measure_type = {
    undefined_geometry,                    // 0 undefined
    point_geometry,                        // 1 point_tool_axis
    point_geometry,                        // 2 point_one_axis
    point_geometry,                        // 3 point_at_angle
    line_geometry,                         // 4 edge_one_axis
    ridge_geometry,                        // 5 ridge_id
    ridge_geometry,                        // 6 ridge_od
    ridge_geometry,                        // 7 ridge_id_at_angle
    ridge_geometry,                        // 8 ridge_od_at_angle
    corner_geometry,                       // 9 corner_id
    corner_geometry,                       // 10 corner_od
    rectangle_geometry,                    // 11 rectangle_id
    rectangle_geometry,                    // 12 rectangle_od
    rectangle_at_angle_geometry,           // 13 rectangle_id_at_angle
    rectangle_at_angle_geometry,           // 14 rectangle_od_at_angle
    circle_geometry,                       // 15 circle_id
    circle_geometry,                       // 16 circle_od
    bolt_hole_geometry,                    // 17 bolt_hole_3_circles_id
    circle_centers_intersection_geometry,  // 18 intersection_4_circles_id
    circle_pair_geometry,                  // 19 circle_pair_id
    circle_pair_geometry,                  // 20 circle_pair_od
    plane_points_geometry,                 // 21 plane_3_points
    undefined_geometry,                    // 22 select_3_points
    surface_point_geometry,                // 23 surface_point
    pcd_circles_geometry,                  // 24 pcd_id
    pcd_circles_geometry,                  // 25 pcd_od
    contour_geometry,                      // 26 contour
    line_geometry,                         // 27 point_3d
    custom_geometry_kind,                  // 28 custom_geometry
};

struct builder_row {
    std::int32_t measure_type;
    builder build;
};

// The builders by measure type.
const builder_row builders[] = {
    {1, point_from_picks},                   // point_tool_axis
    {2, point_from_picks},                   // point_one_axis
    {3, point_from_picks},                   // point_at_angle
    {4, build_as_base<line_from_picks>},     // edge_one_axis
    {27, build_as_base<line_from_picks>},    // point_3d
    {15, circle_from_picks},                 // circle_id
    {16, circle_from_picks},                 // circle_od
    {17, build_as_base<make_bolt_hole>},     // bolt_hole_3_circles_id
    {24, build_as_base<make_pcd_circles>},   // pcd_id
    {25, build_as_base<make_pcd_circles>},   // pcd_od
};

struct maker_row {
    std::int32_t kind;
    maker make;
};

// The default objects by kind.
const maker_row makers[] = {
    {point_geometry, make_default<point>},
    {line_geometry, make_default<line>},
    {polar_line_geometry, make_default<polar_line>},
    {circle_geometry, make_default<circle>},
    {bolt_hole_geometry, make_default<bolt_hole>},
    {pcd_circles_geometry, make_default<pcd_circles>},
};

}  // namespace

std::int32_t geometry_kind_for_measure_type(std::int32_t measure_type)
{
    if (measure_type < 0 || measure_type >= static_cast<std::int32_t>(kind_by_measure_type.size()))
        return undefined_geometry;
    return kind_by_measure_type[measure_type];
}

bool make_geometry(pick_queue& picks, std::int32_t measure_type, std::shared_ptr<base>& result)
{
    result.reset();
    for (const builder_row& row : builders)
        if (row.measure_type == measure_type) {
            result = row.build(picks);
            break;
        }
    return result != nullptr;
}

std::shared_ptr<base> make_geometry_of_kind(std::int32_t kind)
{
    for (const maker_row& row : makers)
        if (row.kind == kind)
            return row.make();
    return nullptr;
}

}  // namespace probing::geometry
