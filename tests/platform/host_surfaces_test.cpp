/*
 * Checks surface evaluation, projection of points onto surfaces, and the turning of solid faces
 * into surface entities, on a plane and a cylinder whose results can be worked out by hand.
 * Evaluation returns a status that is negative on failure and fills a point with its two
 * derivatives; projection returns whether there is a hit and gives the hit with its parameters.
 * The two are tied together by evaluating the projected parameters and expecting the hit again.
 * Entities made from faces live in the database until the caller deletes them.
 */
#include "platform/host_geometry_fixture.h"

#include <torvane/geometry_standin.h>
#include <torvane/surfaces.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace host_surfaces_test {

using HostSurfaces = HostGeometry;
constexpr double pi = std::numbers::pi;

void expect_near(const P3D& actual, const P3D& expected, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// The plane z = 1 over [0, 10] × [0, 5].
surf_type floor_plane()
{
    // Zeroing the record also sets umin and vmin to 0, the lower bounds that are not assigned
    // below.
    surf_type s{};
    s.kind = host::surface_plane;
    s.umax = 10;
    s.vmax = 5;
    s.origin = {0, 0, 1};
    s.u_axis = {1, 0, 0};
    s.v_axis = {0, 1, 0};
    return s;
}

// A cylinder of radius 2 about the x axis, angle 0 towards +z, the angle from -π to π and the
// length from 0 to 10.
surf_type pipe()
{
    surf_type s{};
    s.kind = host::surface_cylinder;
    s.umin = -pi;
    s.umax = pi;
    s.vmax = 10;
    s.origin = {0, 0, 0};
    s.u_axis = {0, 0, 1};
    s.v_axis = {1, 0, 0};
    s.radius = 2;
    return s;
}

TEST_F(HostSurfaces, PlaneEvaluatesWithinItsBounds)
{
    const surf_type s = floor_plane();
    P3D points[3]{};
    ASSERT_EQ(eval_surf(&s, 1, 3, 4, points, false, false), 0);
    expect_near(points[0], {3, 4, 1}, "point");
    expect_near(points[1], {1, 0, 0}, "along u");
    expect_near(points[2], {0, 1, 0}, "along v");

    struct Case {
        double u, v;
        bool inside;
    };
    // The bounds have a small tolerance: -1e-12 still counts as inside, while 10.001 against a
    // limit of 10 does not.
    const Case cases[] = {{0, 0, true},  {10, 5, true},     {-1e-12, 0, true}, {10.001, 2, false},
                          {5, -0.1, false}, {5, 5.1, false}, {-0.5, 2, false}};
    for (const Case& c : cases)
        EXPECT_EQ(eval_surf(&s, 1, c.u, c.v, points, false, false) >= 0, c.inside) << c.u << ", " << c.v;

    // Repeats the call that succeeded at the start, so the switch alone accounts for the failure.
    host::fail_eval_surf(true);
    EXPECT_LT(eval_surf(&s, 1, 3, 4, points, false, false), 0);
}

TEST_F(HostSurfaces, CylinderDerivativesGiveTheOutwardNormal)
{
    const surf_type s = pipe();
    P3D points[3]{};
    ASSERT_EQ(eval_surf(&s, 1, pi / 2, 3, points, false, false), 0);
    // A quarter turn from +z about +x is -y.
    expect_near(points[0], {3, -2, 0}, "point");
    expect_near(points[1], {0, 0, -2}, "along u");
    expect_near(points[2], {1, 0, 0}, "along v");
    // The cross product of (0, 0, -2) and (1, 0, 0) is (0, -2, 0). The axis passes through (3, 0,
    // 0) and the point is (3, -2, 0), so this points outward; swapping the factors would turn it
    // inward.
    const P3D n{points[1].y * points[2].z - points[1].z * points[2].y, points[1].z * points[2].x - points[1].x * points[2].z,
                points[1].x * points[2].y - points[1].y * points[2].x};
    expect_near(n, {0, -2, 0}, "Su x Sv points away from the axis");
}

TEST_F(HostSurfaces, PlaneProjectionAlongTheViewAndToTheNearestPoint)
{
    surf_type s = floor_plane();
    const double start[2] = {0, 0};
    double parameters[2] = {-7, -7};
    P3D hit{};
    ASSERT_TRUE(project_pt_onto_surf(&s, 1, true, {3, 4, 10}, start, parameters, hit));
    expect_near(hit, {3, 4, 1}, "top view");
    EXPECT_NEAR(parameters[0], 3, 1e-12);
    EXPECT_NEAR(parameters[1], 4, 1e-12);

    // Out of bounds is still a crossing; the parameters say where.
    ASSERT_TRUE(project_pt_onto_surf(&s, 1, true, {30, 4, 10}, start, parameters, hit));
    EXPECT_NEAR(parameters[0], 30, 1e-12);

    // The right view looks along x: the line runs along the plane and never meets it.
    parameters[0] = -7;
    EXPECT_FALSE(project_pt_onto_surf(&s, 5, true, {3, 4, 10}, start, parameters, hit));
    // A miss leaves the parameters as the caller set them.
    EXPECT_EQ(parameters[0], -7);

    // Tilt the plane: along the view it is hit elsewhere than at the nearest point.
    s.v_axis = {0, 1, 1};
    // Points are now (u, v, 1 + v). The line along z through y = 2 fixes v = 2, so z is 3.
    ASSERT_TRUE(project_pt_onto_surf(&s, 1, true, {0, 2, 5}, start, parameters, hit));
    expect_near(hit, {0, 2, 3}, "along z");
    // The nearest point balances y = v against 2 and z = 1 + v against 5, which gives v = 3 and
    // the point (0, 3, 4).
    ASSERT_TRUE(project_pt_onto_surf(&s, -1, false, {0, 2, 5}, start, parameters, hit));
    expect_near(hit, {0, 3, 4}, "nearest");
}

TEST_F(HostSurfaces, CylinderGivesTheCrossingNearestTheStart)
{
    const surf_type s = pipe();
    const P3D point{4, 1, 10};  // the top view's line x = 4, y = 1 meets it at z = ±√3
    struct Case {
        double start_u;
        double expected_z;
    };
    // The crossings lie at u = -π/6 (upper) and u = -5π/6 (lower). The start at π shows that
    // distance is measured round the circle: the lower one is π/6 away across the seam, although
    // by plain subtraction the upper one would seem nearer.
    const Case cases[] = {{0, std::sqrt(3.0)}, {-0.4, std::sqrt(3.0)}, {pi, -std::sqrt(3.0)}, {-2.5, -std::sqrt(3.0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start_u);
        const double start[2] = {c.start_u, 5};
        double parameters[2]{};
        P3D hit{};
        ASSERT_TRUE(project_pt_onto_surf(&s, 1, true, point, start, parameters, hit));
        expect_near(hit, {4, 1, c.expected_z}, "hit");
        // The angle is brought into one turn from umin, with the upper end excluded, so that the
        // evaluation below finds it within bounds.
        EXPECT_GE(parameters[0], s.umin);
        EXPECT_LT(parameters[0], s.umin + 2 * pi);
        EXPECT_NEAR(parameters[1], 4, 1e-12);
        P3D at[3]{};
        ASSERT_EQ(eval_surf(&s, 1, parameters[0], parameters[1], at, false, false), 0);
        expect_near(at[0], hit, "the parameters evaluate to the hit");
    }

    const double start[2] = {0, 0};
    double parameters[2] = {9, 9};
    P3D hit{};
    // The line y = 3 lies outside the radius of 2.
    EXPECT_FALSE(project_pt_onto_surf(&s, 1, true, {4, 3, 0}, start, parameters, hit)) << "passes beside it";
    EXPECT_FALSE(project_pt_onto_surf(&s, 5, true, {4, 1, 0}, start, parameters, hit)) << "runs along the axis";
    EXPECT_EQ(parameters[0], 9);

    ASSERT_TRUE(project_pt_onto_surf(&s, -1, false, {7, 0, 5}, start, parameters, hit));
    expect_near(hit, {7, 0, 2}, "nearest");
    // From the axis every direction is equally near, so there is no single nearest point to give.
    EXPECT_FALSE(project_pt_onto_surf(&s, -1, false, {7, 0, 0}, start, parameters, hit)) << "on the axis";
}

TEST_F(HostSurfaces, SolidFacesBecomeTemporarySurfaceEntities)
{
    ent solid = blank(host::entity_solid);
    solid.u.solid.body_tag = 100;
    solid.u.solid.face_count = 2;
    solid.u.solid.faces[0] = {101, 0, floor_plane()};
    solid.u.solid.faces[1] = {102, 0, pipe()};
    const int solid_id = host::insert_entity(solid)->e.h.id;

    DB_LIST_ENT** entries = nullptr;
    // The result is the number of entities made, and the array of pointers is allocated for the
    // caller, who frees it with std::free.
    ASSERT_EQ(ps_tag_to_tv_ents(102, &entries), 1);
    ASSERT_NE(entries, nullptr);
    const ent& face = entries[0]->e;
    EXPECT_EQ(face.h.type, host::entity_surface);
    EXPECT_GT(face.h.id, solid_id);
    EXPECT_EQ(face.u.surf.kind, host::surface_cylinder);
    EXPECT_EQ(face.u.surf.radius, 2);
    // The array holds pointers to the database's own entries, not to copies.
    EXPECT_EQ(host::find_entity(face.h.id), entries[0]);
    // Freeing the array does not remove the entities, so each is deleted through its pointer
    // first.
    EXPECT_TRUE(DeleteEntity(entries[0], false, false, true, false, true));
    std::free(entries);
    EXPECT_EQ(listed_ids(), (std::vector<int>{solid_id}));

    // An unknown tag gives 0 and a null array, so the pointer freed above does not linger in
    // entries.
    EXPECT_EQ(ps_tag_to_tv_ents(103, &entries), 0);
    EXPECT_EQ(entries, nullptr);

    host::split_solid_faces(true);
    ASSERT_EQ(ps_tag_to_tv_ents(101, &entries), 2);
    EXPECT_NE(entries[0], entries[1]);
    // The solid and the two surfaces made from its one face.
    EXPECT_EQ(host::entity_count(), 3u);
    for (int i = 0; i < 2; ++i)
        DeleteEntity(entries[i], false, false, true, false, true);
    std::free(entries);
}

}  // namespace host_surfaces_test
