/*
 * Checks how references to host entities become points, lines, arcs, surface points and normals,
 * and how a point is projected onto a surface. Tests put entities into the fixture's host
 * document, wrap the returned id in a CamEntityRef and compare what a reader built from it holds.
 * A reader given something it can't read reports no error and keeps zeros, whereas ReadSurface and
 * ProjectOntoSurface return false. The expected numbers depend on the fixture's pipe(), a cylinder
 * of radius 2 along world x, and flat(z), a level plane at that height.
 */
#include "cam/host_document_fixture.h"

#include "cam/entity_readers.h"

#include <torvane/geometry_standin.h>
#include <torvane/views.h>

#include <gtest/gtest.h>

#include <cmath>

namespace entity_readers_test {

using namespace probing::cam;
using EntityReaders = HostDocument;

// Compares each component by itself to within 1e-9; the trace adds the given label to a failure,
// since one test calls this several times.
void expect_near(const utility::vector_3d& actual, const utility::vector_3d& expected, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.z(), expected.z(), 1e-9);
}

TEST_F(EntityReaders, PointsAndLinesReadTheirCoordinates)
{
    const CamEntityRef point_ref(add_point({1, 2, 3}), -1);
    const CamPoint point(point_ref);
    // The reader keeps the address of the reference it was given, so that reference has to outlive
    // it.
    EXPECT_EQ(point.ref, &point_ref);
    expect_near(point.position, {1, 2, 3}, "point");

    ent line = blank(host::entity_line);
    line.u.ln.start = {1, 0, 0};
    line.u.ln.end = {4, 5, 6};
    const CamEntityRef line_ref(add(line), -1);
    const CamLine read(line_ref);
    expect_near(read.start, {1, 0, 0}, "start");
    expect_near(read.end, {4, 5, 6}, "end");
}

TEST_F(EntityReaders, WrongKindsAndMissingEntitiesLeaveZeros)
{
    const CamEntityRef point_ref(add_point({1, 2, 3}), -1);
    expect_near(CamLine(point_ref).end, {0, 0, 0}, "a point read as a line");
    EXPECT_EQ(CamArc(point_ref).diameter, 0.0);
    expect_near(CamSurfacePoint(point_ref).normal, {0, 0, 0}, "a point read as a surface point");

    // point_ref still carries the id and kind of the deleted entity, so the reader has to look the
    // entity up again and cope with finding none.
    DeleteEntity(host::find_entity(point_ref.cam_id), true, false, true, false, true);
    expect_near(CamPoint(point_ref).position, {0, 0, 0}, "deleted");

    CamEntityRef forged = point_ref;  // a kind that no longer matches the entity
    forged.cam_id = add_point({7, 7, 7});
    // The id is that of a live point, so only a check against the entity's own kind keeps its
    // coordinates from being read as a line.
    forged.kind = kind_line;
    expect_near(CamLine(forged).start, {0, 0, 0}, "a line reference to a point");
}

TEST_F(EntityReaders, ArcInARotatedViewReadsInWorldDegreesAndDiameter)
{
    // A view turned 90 degrees about world z: its x axis is world y, its normal world z.
    const int view = host::add_view(Matrix33({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}));
    ent arc = blank(host::entity_arc);
    // The centre is stored in view axes: 3 along (0, 1, 0), 1 along (-1, 0, 0) and 2 along (0, 0,
    // 1) add up to (-1, 3, 2) in world coordinates.
    arc.u.arc.centre = {3, 1, 2};
    arc.u.arc.radius = 1.25;
    arc.u.arc.start_angle = std::numbers::pi / 4;
    arc.u.arc.sweep = std::numbers::pi;
    arc.u.arc.view = view;
    const CamEntityRef ref(add(arc), -1);
    ASSERT_EQ(ref.kind, kind_arc);
    const CamArc read(ref);
    expect_near(read.centre, {-1, 3, 2}, "centre in world coordinates");
    EXPECT_DOUBLE_EQ(read.diameter, 2.5);
    // The angle stays measured from the view's x axis, so the quarter turn of the view isn't added
    // to the 45 degrees.
    EXPECT_DOUBLE_EQ(read.start_angle, 45.0);
    EXPECT_DOUBLE_EQ(read.sweep, 180.0);
    expect_near(read.x_axis, {0, 1, 0}, "x axis");
    expect_near(read.normal, {0, 0, 1}, "normal");
}

TEST_F(EntityReaders, SurfacePointNormalFollowsTheReversedFlag)
{
    surf_type reversed = pipe();
    reversed.flags = host::surface_reversed;
    struct Case {
        surf_type surface;
        bool as_face;
        utility::vector_3d normal;
    };
    const Case cases[] = {{pipe(), false, {0, -1, 0}},
                          {reversed, false, {0, 1, 0}},
                          {pipe(), true, {0, -1, 0}},
                          {reversed, true, {0, 1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "reversed " << c.surface.flags << ", face " << c.as_face);
        // Face numbers count from 1, so 2 is the surface under test and not the plane before it;
        // -1 stands for the entity as a whole.
        CamEntityRef ref = c.as_face ? CamEntityRef(add_solid({flat(), c.surface}), 2)
                                     : CamEntityRef(add_surface(c.surface), -1);
        ASSERT_EQ(ref.kind, c.as_face ? kind_solid_face : kind_surface);
        // Set only after the check above, which needs the kind the constructor found. u and v then
        // place the point: v = 3 is the distance along x, and a quarter turn in u leads to y = -2.
        ref.kind = kind_surface;  // a picked point on it
        ref.u = std::numbers::pi / 2;
        ref.v = 3;
        const CamSurfacePoint point(ref);
        expect_near(point.position, {3, -2, 0}, "position");
        expect_near(point.normal, c.normal, "normal");
    }
    // The four cases add two surfaces and two solids, one entity each, so a higher count would
    // come from reading a face.
    EXPECT_EQ(host::entity_count(), 4u) << "no temporary face entity is left";
}

TEST_F(EntityReaders, ReadSurfaceCopiesWholeSurfacesAndSolidFaces)
{
    const int surface = add_surface(flat(4));
    const int solid = add_solid({flat(1), pipe()});
    surf_type read{};
    ASSERT_TRUE(ReadSurface(surface, -1, read));
    EXPECT_EQ(read.origin.z, 4);
    ASSERT_TRUE(ReadSurface(solid, 2, read));
    EXPECT_EQ(read.kind, host::surface_cylinder);
    EXPECT_FALSE(ReadSurface(solid, -1, read)) << "the solid itself is no surface";
    EXPECT_FALSE(ReadSurface(add_point({0, 0, 0}), -1, read));
    host::fail_eval_surf(true);
    const CamEntityRef ref(surface, -1);
    CamEntityRef on_it = ref;
    on_it.u = on_it.v = 1;
    // On this plane a successful evaluation would give z = 4, so zeros show that the failure left
    // the position unset.
    expect_near(CamSurfacePoint(on_it).position, {0, 0, 0}, "evaluation fails");
}

// The normal is the cross product of a and b, so swapping them turns it round. Small components
// are set to zero after the division by the length and the rest isn't scaled again: (0, -1e-5, 1)
// becomes (0, 0, 1 / sqrt(1 + 1e-10)), while a y of about -1e-4 is kept.
TEST_F(EntityReaders, UnitNormalNormalisesAndCleansSmallComponents)
{
    const double k = 1 / std::sqrt(1 + 1e-8);
    struct Case {
        utility::vector_3d a, b, n;
    };
    const Case cases[] = {
        {{2, 0, 0}, {0, 3, 0}, {0, 0, 1}},
        {{0, 3, 0}, {2, 0, 0}, {0, 0, -1}},
        {{1, 0, 0}, {0, 1, 1e-5}, {0, 0, 1 / std::sqrt(1 + 1e-10)}},  // y: -1e-5 is below the limit
        {{1, 0, 0}, {0, 1, 1e-4}, {0, -1e-4 * k, k}},
        {{1e-5, 0, 0}, {0, 1e-5, 0}, {0, 0, 1e-10}},  // shorter than 1e-9: left as it is
    };
    for (const Case& c : cases) {
        utility::vector_3d n;
        UnitNormal(c.a, c.b, n);
        EXPECT_EQ(n.x(), c.n.x());
        EXPECT_NEAR(n.y(), c.n.y(), 1e-15);
        EXPECT_NEAR(n.z(), c.n.z(), 1e-15);
        // The 1e-15 tolerance above would accept a tiny remainder; a cleaned component has to be
        // exactly zero.
        if (c.n.y() == 0) {
            EXPECT_EQ(n.y(), 0.0);
        }
    }
}

TEST_F(EntityReaders, ProjectionKeepsTheHitHighestInTheView)
{
    const surf_type s = pipe();
    struct Case {
        int view;
        double z;  // world z of the chosen hit
    };
    // The line x = 4, y = 1 along the view's z axis meets the pipe at z = ±√3.
    const Case cases[] = {{1, std::sqrt(3.0)}, {4, -std::sqrt(3.0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        CamVector3D point(4, 1, 10), result, normal;
        // Starting values that no case expects for v, and that the first case must overwrite for
        // flipped, show that the call writes its outputs.
        double u = 99, v = 99;
        bool flipped = true;
        ASSERT_TRUE(ProjectOntoSurface(s, point, c.view, result, normal, u, v, flipped));
        expect_near(result, {4, 1, c.z}, "hit");
        // v runs along the pipe's axis, so it equals the x of the projected point.
        EXPECT_NEAR(v, 4, 1e-12);
        // The graphics view is Top: the normal of the lower hit points down and is turned up.
        EXPECT_EQ(flipped, c.z < 0);
        EXPECT_GT(normal.z(), 0);
        EXPECT_NEAR(utility::length(normal), 1, 1e-12);
    }
}

TEST_F(EntityReaders, ProjectionTurnsTheNormalTowardsTheGraphicsView)
{
    surf_type down = flat(2);
    down.flags = host::surface_reversed;
    CamVector3D result, normal;
    double u = 0, v = 0;
    bool flipped = false;
    ASSERT_TRUE(ProjectOntoSurface(down, CamVector3D(3, 4, 9), 1, result, normal, u, v, flipped));
    EXPECT_TRUE(flipped);
    expect_near(normal, {0, 0, 1}, "turned towards the viewer");
    expect_near(result, {3, 4, 2}, "point");
    EXPECT_NEAR(u, 3, 1e-12);

    // flipped is still true from the call before, so this also checks that the function clears it
    // when the normal already faces the viewer.
    ASSERT_TRUE(ProjectOntoSurface(flat(2), CamVector3D(3, 4, 9), 1, result, normal, u, v, flipped));
    EXPECT_FALSE(flipped);
}

TEST_F(EntityReaders, ProjectionOutsideTheBoundsFails)
{
    // Neither call could produce these values from its point, so finding them unchanged at the end
    // shows that a failed projection writes neither result nor u.
    CamVector3D result(5, 5, 5), normal;
    double u = 7, v = 7;
    bool flipped = false;
    EXPECT_FALSE(ProjectOntoSurface(flat(), CamVector3D(12, 4, 9), 1, result, normal, u, v, flipped));
    EXPECT_FALSE(ProjectOntoSurface(flat(), CamVector3D(3, 4, 9), 5, result, normal, u, v, flipped))
        << "the right view runs along the plane";
    expect_near(result, {5, 5, 5}, "untouched");
    EXPECT_EQ(u, 7);
}

}  // namespace entity_readers_test
