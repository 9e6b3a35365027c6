/*
 * Builds geometry from picks by measure type, creates default geometry by kind, and maps a measure
 * type to its kind. Three constant tables drive this: one array indexed by measure type and two
 * row lists searched from the top. A builder gets the caller's pick queue by reference, works from
 * its front and returns an object or an empty pointer, which make_geometry turns into its bool
 * result. The tables are independent of one another, so a new measure type needs both an array
 * entry and a builder row, and a new kind needs a maker row.
 */
#include "probing/geometry/factory.h"

#include "probing/geometry/bolt_hole.h"
#include "probing/geometry/circle.h"
#include "probing/geometry/circle_centers_intersection.h"
#include "probing/geometry/circle_pair.h"
#include "probing/geometry/contour.h"
#include "probing/geometry/corner.h"
#include "probing/geometry/custom_geometry.h"
#include "probing/geometry/line.h"
#include "probing/geometry/pcd_circles.h"
#include "probing/geometry/plane_points.h"
#include "probing/geometry/point.h"
#include "probing/geometry/polar_line.h"
#include "probing/geometry/rectangle.h"
#include "probing/geometry/rectangle_at_angle.h"
#include "probing/geometry/ridge.h"
#include "probing/geometry/surface_3_points.h"
#include "probing/geometry/surface_point.h"

#include <array>
#include <cmath>

namespace probing::geometry {
namespace {

using builder = std::shared_ptr<base> (*)(pick_queue&);
using maker = std::shared_ptr<base> (*)();

// Adapts a function that may return a pointer to a derived geometry. Such a function does not
// convert to the builder pointer type by itself, but its result converts to shared_ptr<base> here,
// and an empty result stays empty. The function is a template argument, so each instantiation is a
// plain function that fits the table.
template <auto build>
std::shared_ptr<base> build_as_base(pick_queue& picks)
{
    return build(picks);
}

// Gives the constructor of a class the plain function form that the maker table stores; each call
// allocates a new object.
template <class geometry>
std::shared_ptr<base> make_default()
{
    return std::make_shared<geometry>();
}

// The front pick, when it is a host point.
std::shared_ptr<base> point_from_picks(pick_queue& picks)
{
    // The empty test must come first, since front() needs an element. Returning here leaves the
    // queue untouched, which callers of make_geometry rely on when nothing is built.
    if (picks.empty() || picks.front().kind != probing::cam::kind_point)
        return nullptr;
    // The object is constructed from the front pick before pop_front removes that pick.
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
    // The trim goes into the relative members, and the actual angles stay as picked. With a start
    // of 0 and a sweep of 90, the start moves by 9 and the sweep shrinks by 18, leaving the middle
    // 72, from 9 to 81. A sweep of -90 gives -9 and +18, so the trim is symmetric in either
    // direction. A full circle has no ends to stay clear of and is left alone.
    if (!result->is_full_circle()) {
        const double sweep = result->sweep_angle_actual;
        result->start_angle_relative += 0.1 * sweep;
        result->sweep_angle_relative -= 0.2 * sweep;
    }
    return result;
}

// Fixes the flag at compile time, because a builder pointer has no room for a second argument.
// Measure types 5 and 6 use false, 7 and 8 use true.
template <bool at_angle>
std::shared_ptr<base> ridge_builder(pick_queue& picks)
{
    return ridge_from_picks(picks, at_angle);
}

// The front pick, when it is a surface pick.
std::shared_ptr<base> surface_point_from_picks(pick_queue& picks)
{
    // Same contract as the point and arc builders: a pick of another kind stays at the front and
    // the result is empty.
    if (picks.empty() || picks.front().kind != probing::cam::kind_surface)
        return nullptr;
    auto result = std::make_shared<surface_point>(picks.front());
    picks.pop_front();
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

// Pairs a measure type with the function that consumes its picks. Rows are found by value, so
// their order is free, but a measure type must appear once only, as the first match ends the
// search.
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
    {5, ridge_builder<false>},                                      // ridge_id
    {6, ridge_builder<false>},                                      // ridge_od
    {7, ridge_builder<true>},                                       // ridge_id_at_angle
    {8, ridge_builder<true>},                                       // ridge_od_at_angle
    {9, build_as_base<corner_from_picks>},                          // corner_id
    {10, build_as_base<corner_from_picks>},                         // corner_od
    {11, build_as_base<rectangle_from_picks>},                      // rectangle_id
    {12, build_as_base<rectangle_from_picks>},                      // rectangle_od
    {13, build_as_base<make_rectangle_at_angle>},                   // rectangle_id_at_angle
    {14, build_as_base<make_rectangle_at_angle>},                   // rectangle_od_at_angle
    {18, build_as_base<circle_centers_intersection_from_picks>},    // intersection_4_circles_id
    {19, build_as_base<circle_pair_from_picks>},                    // circle_pair_id
    {20, build_as_base<circle_pair_from_picks>},                    // circle_pair_od
    {21, build_as_base<plane_points_from_picks>},                   // plane_3_points
    {22, build_as_base<make_surface_3_points>},                     // select_3_points
    {23, surface_point_from_picks},                                 // surface_point
    {26, build_as_base<make_contour>},                              // contour
    {28, build_as_base<make_custom_geometry>},                      // custom_geometry
};

// Pairs a geometry kind with the function that creates its default object; the order of the rows
// does not matter here either.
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
    {ridge_geometry, make_default<ridge>},
    {corner_geometry, make_default<corner>},
    {rectangle_geometry, make_default<rectangle>},
    {rectangle_at_angle_geometry, make_default<rectangle_at_angle>},
    {circle_pair_geometry, make_default<circle_pair>},
    {circle_centers_intersection_geometry, make_default<circle_centers_intersection>},
    {plane_points_geometry, make_default<plane_points>},
    {surface_point_geometry, make_default<surface_point>},
    {surface_point_3_geometry, make_default<surface_3_points>},
    {contour_geometry, make_default<contour>},
    {custom_geometry_kind, make_default<custom_geometry>},
};

}  // namespace

std::int32_t geometry_kind_for_measure_type(std::int32_t measure_type)
{
    // The array's operator[] does not check its index, so both ends are tested first: -1 and 29
    // give undefined_geometry, while 28 is the last entry read. The upper bound follows the
    // array's size.
    if (measure_type < 0 || measure_type >= static_cast<std::int32_t>(kind_by_measure_type.size()))
        return undefined_geometry;
    return kind_by_measure_type[measure_type];
}

bool make_geometry(pick_queue& picks, std::int32_t measure_type, std::shared_ptr<base>& result)
{
    // Cleared first, so that an unknown measure type or a builder that declines cannot leave the
    // caller's previous geometry in place.
    result.reset();
    for (const builder_row& row : builders)
        if (row.measure_type == measure_type) {
            // The builder's answer is final, even when empty. With measure type 15 and a point at
            // the front, circle_from_picks returns nothing, the point stays queued and the
            // function returns false.
            result = row.build(picks);
            break;
        }
    return result != nullptr;
}

std::shared_ptr<base> make_geometry_of_kind(std::int32_t kind)
{
    // A kind without a row falls through to the empty pointer, so callers must test the result
    // before using it.
    for (const maker_row& row : makers)
        if (row.kind == kind)
            return row.make();
    return nullptr;
}

}  // namespace probing::geometry
