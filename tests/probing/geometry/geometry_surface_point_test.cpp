/*
 * Checks a point picked on a surface: evaluating the surface at the pick's u and v gives a
 * position and a normal, and the axis choice decides how a frame is laid around that normal. An
 * update evaluates again, so hand-made changes must be held as a correction beside the evaluated
 * position. The JSON tests store the entity reference with its parameters and resolve it anew on
 * reading.
 */
#include "geometry_fixture.h"

#include "probing/geometry/factory.h"
#include "probing/geometry/surface_point.h"

#include <torvane/geometry_standin.h>

using namespace probing::geometry;

using GeometrySurfacePoint = GeometryTest;

namespace {

// Carries the parameters a surface pick needs besides its ids. On the flat test surfaces u and v
// come out as X and Y, so (1.5, 3) on the one at height 2 evaluates to (1.5, 3, 2).
probing::cam::CamEntityRef surface_pick(int id, int tag, double u, double v)
{
    probing::cam::CamEntityRef pick(id, tag);
    pick.kind = probing::cam::kind_surface;
    pick.u = u;
    pick.v = v;
    return pick;
}

}  // namespace

TEST_F(GeometrySurfacePoint, FramesOfTheAxisChoice)
{
    surf_type down = flat(2);
    down.flags = host::surface_reversed;
    const int up_id = add_surface(flat(2));
    const int down_id = add_surface(down);
    pick_queue picks = {surface_pick(up_id, -1, 1.5, 3)};
    std::shared_ptr<base> built;
    ASSERT_TRUE(make_geometry(picks, 23, built));
    EXPECT_TRUE(picks.empty());
    const auto p = as_surface_point(built);
    EXPECT_VEC(p->position, 1.5, 3, 2);
    EXPECT_VEC(p->direction, 0, 0, 1);
    EXPECT_VEC(p->frame.x_axis(), 1, 0, 0);
    EXPECT_VEC(p->frame.z_axis(), 0, 0, 1);
    EXPECT_EQ(p->kind_code(), 1);
    EXPECT_EQ(p->display_text(), L"P1:(X:1.5 Y:3. Z:2.)");

    struct row {
        int axis;
        utility::vector_3d x, y, z;
        int code;
    };
    // Choice 1 puts the reversed normal on X and choice 2 puts it on Y; 0 and the unknown 7 fall
    // back to the normal on Z. The frames stay right-handed, for example (1, 0, 0) cross (0, 0,
    // -1) = (0, 1, 0).
    for (const row& r : {row{1, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, 3}, row{2, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}, 3},
                         row{0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1}, row{7, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1}}) {
        p->axis = r.axis;
        p->update();
        EXPECT_VEC(p->frame.x_axis(), r.x.x(), r.x.y(), r.x.z());
        EXPECT_VEC(p->frame.y_axis(), r.y.x(), r.y.y(), r.y.z());
        EXPECT_VEC(p->frame.z_axis(), r.z.x(), r.z.y(), r.z.z());
        EXPECT_EQ(p->kind_code(), r.code);
    }

    // With the normal turned to -Z, X flips as well and Y stays, which keeps the frame
    // right-handed.
    const surface_point reversed(surface_pick(down_id, -1, 1, 1));
    EXPECT_VEC(reversed.frame.x_axis(), -1, 0, 0);
    EXPECT_VEC(reversed.frame.y_axis(), 0, 1, 0);
    EXPECT_VEC(reversed.frame.z_axis(), 0, 0, -1);

    // There is no entity to evaluate here, so update works from the direction set by hand. A
    // normal along X cannot share the usual X axis; the frame takes Y and Z instead.
    surface_point side;
    side.direction = {1, 0, 0};
    side.update();
    EXPECT_VEC(side.frame.x_axis(), 0, 1, 0);
    EXPECT_VEC(side.frame.y_axis(), 0, 0, 1);

    // When evaluation fails the old position must not linger: both vectors drop to zero.
    host::fail_eval_surf(true);
    p->update();
    EXPECT_VEC(p->position, 0, 0, 0);
    EXPECT_VEC(p->direction, 0, 0, 0);
}

TEST_F(GeometrySurfacePoint, JsonReResolvesTheEntityWithTheStoredParameters)
{
    const int solid = add_solid({flat(0), pipe()});
    auto p = std::make_shared<surface_point>(surface_pick(solid, 1, 4, 5));
    EXPECT_VEC(p->position, 4, 5, 0);
    p->axis = 2;
    p->axis_direction = 2;
    p->update();
    Json::Value written = json_of(*p);
    const auto read = as_surface_point(make_geometry_of_kind(surface_point_geometry));
    read->from_json(written);
    EXPECT_TRUE(json_near(json_of(*read), written));
    EXPECT_EQ(read->entity.kind, probing::cam::kind_surface);
    EXPECT_EQ(read->entity.u, 4);
    EXPECT_EQ(read->entity.v, 5);
    EXPECT_VEC(read->local_frame().origin(), 0, 0, 0);
    // A clone keeps the axis settings, unlike copy_from at the end of this test, which leaves the
    // target's own axis at 3 although the source has 2.
    const auto copy = as_surface_point(read->clone());
    EXPECT_EQ(copy->axis, 2);
    EXPECT_EQ(copy->axis_direction, 2);
    EXPECT_VEC(copy->frame.y_axis(), 0, 0, -1);

    written["cam_tag"] = 7;  // no face of the solid
    read->from_json(written);
    // A tag that matches no face clears both ids, which makes the point invalid, and the entity
    // count shows that the failed lookup leaves no extra entity behind.
    EXPECT_EQ(read->entity.cam_id, -1);
    EXPECT_EQ(read->entity.cam_tag, -1);
    EXPECT_FALSE(read->is_valid());
    EXPECT_EQ(host::entity_count(), 1u);

    // Keys absent from the stored form read as axis 3 and direction 1.
    const auto bare = as_surface_point(make_geometry_of_kind(surface_point_geometry));
    bare->from_json(parse(R"({"type": "surface_point_geometry", "cam_id": -1, "cam_tag": -1})"));
    EXPECT_EQ(bare->axis, 3);
    EXPECT_EQ(bare->axis_direction, 1);
    EXPECT_VEC(bare->position, 0, 0, 0);

    bare->copy_from(p);
    EXPECT_EQ(bare->axis, 3);
}

// A position the user sets is a correction of the evaluated point: evaluating the surface
// again (as every load does) keeps it, in the plane it was typed in too, and the stored form
// carries it only when there is one.
TEST_F(GeometrySurfacePoint, ASetPositionSurvivesTheSurfaceReadAgain)
{
    const int id = add_surface(flat(2));
    surface_point p(surface_pick(id, -1, 1.5, 3));
    EXPECT_FALSE(json_of(p).isMember("x_correction"));
    p.set_x(2.5);
    p.set_z(-1.0);
    p.update();
    EXPECT_VEC(p.position, 2.5, 3, -1);
    // The correction is the set value less the evaluated one: 2.5 - 1.5 = 1 in X and -1 - 2 = -3
    // in Z.
    EXPECT_VEC(p.correction, 1, 0, -3);

    const auto read = as_surface_point(make_geometry_of_kind(surface_point_geometry));
    read->from_json(json_of(p));
    read->update();
    EXPECT_VEC(read->position, 2.5, 3, -1);

    // Typed in a plane turned a quarter about Z, at another origin: the same model point.
    const utility::coordinate_system turned({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {10, 0, 0});
    surface_point q(surface_pick(id, -1, 1.5, 3));
    // In the turned plane (1.5, 3, 2) becomes (3, 8.5, 2), because the plane's X is model Y and
    // its origin lies at X 10. Adding 1 to X there therefore raises model Y from 3 to 4.
    q.fit_to_frame(turned);
    q.set_x(q.x() + 1.0);
    q.update();
    EXPECT_VEC(q.position, 1.5, 4, 2);
    q.fit_to_frame(turned);
    EXPECT_VEC(q.position, 4, 8.5, 2);
}

TEST(GeometrySurfacePointFit, PositionMovesAndTheNormalTurns)
{
    surface_point p;
    p.position = {12, 3, 4};
    p.direction = {0, 0, 1};
    // The frame is shifted without being turned, so 10 comes off X while the normal stays the
    // same: a direction has no origin to subtract.
    p.fit_to_frame(utility::coordinate_system({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {10, 0, 0}));
    EXPECT_VEC(p.position, 2, 3, 4);
    EXPECT_VEC(p.direction, 0, 0, 1);
}
