/*
 * Builds two sibling geometries from three picked points and checks the frame they derive, their
 * texts, copies and JSON. Both go through the same table of points, because they share the frame
 * rules of three_points and differ in kind and in what copy_from takes over. The frame's axes come
 * from the order of the points, while its origin stays at zero, so the fitted points are the world
 * points expressed along those axes.
 */
#include "geometry_fixture.h"

#include "probing/geometry/factory.h"
#include "probing/geometry/plane_points.h"
#include "probing/geometry/surface_3_points.h"

using namespace probing::geometry;

using GeometryPlanePoints = GeometryTest;

namespace {

// One case: the picked world points, the expected axes, and the same points in the coordinates of
// that frame.
struct frame_row {
    P3D points[3];
    utility::vector_3d x, y, z;
    utility::vector_3d fitted[3];
};

}  // namespace

TEST_F(GeometryPlanePoints, FramesOfThreePointsForBothClasses)
{
    // The x axis runs from point 1 to point 2, y points towards point 3 within the plane, and z is
    // x cross y. In the second row x is (0, 1, 0) and y is (1, 0, 0), so z is (0, 0, -1) and the
    // point (0, 10, 0) reads (10, 0, 0). In the last row points 1 and 2 coincide, which gives no
    // direction, and the frame is the identity.
    const frame_row rows[] = {
        {{{0, 0, 5}, {10, 0, 5}, {0, 10, 5}}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {{0, 0, 5}, {10, 0, 5}, {0, 10, 5}}},
        {{{0, 0, 0}, {0, 10, 0}, {10, 0, 0}}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}},
        {{{0, 0, 0}, {10, 0, 0}, {0, 0, 10}}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}},
        {{{1, 2, 3}, {1, 2, 3}, {0, 10, 0}}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {{1, 2, 3}, {1, 2, 3}, {0, 10, 0}}},
    };
    for (const frame_row& r : rows)
        for (const int measure_type : {21, 22}) {
            // The queue is rebuilt for each measure type because make_geometry empties it.
            pick_queue picks = {ref(add_point(r.points[0])), ref(add_point(r.points[1])), ref(add_point(r.points[2]))};
            std::shared_ptr<base> built;
            ASSERT_TRUE(make_geometry(picks, measure_type, built));
            EXPECT_TRUE(picks.empty());
            const auto& g = static_cast<const three_points&>(*built);
            EXPECT_VEC(g.frame.x_axis(), r.x.x(), r.x.y(), r.x.z());
            EXPECT_VEC(g.frame.y_axis(), r.y.x(), r.y.y(), r.y.z());
            EXPECT_VEC(g.frame.z_axis(), r.z.x(), r.z.y(), r.z.z());
            EXPECT_VEC(g.frame.origin(), 0, 0, 0);
            EXPECT_VEC(g.point_1.actual, r.fitted[0].x(), r.fitted[0].y(), r.fitted[0].z());
            EXPECT_VEC(g.point_2.actual, r.fitted[1].x(), r.fitted[1].y(), r.fitted[1].z());
            EXPECT_VEC(g.point_3.actual, r.fitted[2].x(), r.fitted[2].y(), r.fitted[2].z());
            EXPECT_EQ(g.kind_code(), 0);
            EXPECT_TRUE(g.is_valid());
        }
}

TEST_F(GeometryPlanePoints, BuildersTextsCopiesAndSiblingCasts)
{
    pick_queue two = {ref(add_point({0, 0, 0})), ref(add_point({1, 0, 0}))};
    EXPECT_FALSE(plane_points_from_picks(two));
    pick_queue with_line = {ref(add_point({0, 0, 0})), ref(add_line({0, 0, 0}, {1, 0, 0})), ref(add_point({0, 1, 0}))};
    EXPECT_FALSE(make_surface_3_points(with_line));
    EXPECT_EQ(with_line.size(), 3u);

    pick_queue picks = {ref(add_point({0, 0, 0})), ref(add_point({10, 0, 0})), ref(add_point({0, 10, 0}))};
    // Each builder gets its own queue, since a successful build consumes the picks.
    pick_queue same = picks;
    const auto plane = plane_points_from_picks(picks);
    const auto surface = make_surface_3_points(same);
    EXPECT_EQ(surface->display_text(), L"P1:(X:0. Y:0. Z:0.) P2:(X:10. Y:0. Z:0.) P3:(X:0. Y:10. Z:0.)");
    EXPECT_EQ(plane->display_text(), surface->display_text());
    EXPECT_EQ(surface->kind, 15);
    // The siblings share a base class, but each cast accepts only its own class and gives null for
    // the other.
    EXPECT_FALSE(as_plane_points(surface));
    EXPECT_FALSE(as_surface_3_points(plane));

    // The setter takes the total and stores the difference from the actual value: 12 - 10 = 2 goes
    // into relative.
    plane->set_point_2_x(12.0);
    EXPECT_DOUBLE_EQ(plane->point_2_x(), 12);
    EXPECT_DOUBLE_EQ(plane->point_2.relative.x(), 2);

    auto source = std::make_shared<surface_3_points>();
    // The x and y offsets are there to show that they are not copied; only z reaches the surface.
    source->point_1.relative = {5, 5, 0.1};
    source->point_2.relative.z_ref() = 0.2;
    source->point_3.relative.z_ref() = 0.3;
    surface->copy_from(source);
    EXPECT_DOUBLE_EQ(surface->point_1.relative.z(), 0.1);
    EXPECT_DOUBLE_EQ(surface->point_1.relative.x(), 0);
    EXPECT_DOUBLE_EQ(surface->point_3.relative.z(), 0.3);
    // A source of the sibling class is ignored, so the plane's depth stays 0.
    plane->copy_from(source);
    EXPECT_DOUBLE_EQ(plane->point_1.relative.z(), 0);

    // One point with cam_id 0 is enough to make the whole geometry invalid.
    surface->point_1.entity.cam_id = 0;
    EXPECT_FALSE(surface->is_valid());
}

TEST_F(GeometryPlanePoints, JsonKeepsPointsAndAxes)
{
    pick_queue picks = {ref(add_point({0, 0, 0})), ref(add_point({0, 10, 0})), ref(add_point({10, 0, 0}))};
    const auto plane = plane_points_from_picks(picks);
    // The shifted origin makes the later check meaningful: the frame of the geometry read back
    // must start at zero again.
    plane->frame.origin() = {4, 4, 4};
    for (const int kind : {plane_points_geometry, surface_point_3_geometry}) {
        Json::Value written = json_of(*plane);
        written["type"] = kind == 12 ? "plane_points_geometry" : "surface_point_3_geometry";
        const auto read = make_geometry_of_kind(kind);
        read->from_json(written);
        EXPECT_TRUE(json_near(json_of(*read), written));
        EXPECT_VEC(read->local_frame().origin(), 0, 0, 0);
        // Point 2 lies along +y and point 3 along +x, so x cross y points to -z. Losing the axes
        // in JSON would give +z.
        EXPECT_VEC(read->local_frame().z_axis(), 0, 0, -1);
    }
}
