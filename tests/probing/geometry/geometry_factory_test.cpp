/*
 * Pins how a measure type number leads to a geometry: first the lookup from type to kind, then the
 * default object of a kind, then building from a queue of picked entities. make_geometry takes
 * picks from the front of the queue it is given, so one queue can feed several calls in turn. A
 * build that fails leaves the queue whole and the result null.
 */
#include "geometry_fixture.h"

#include "probing/geometry/bolt_hole.h"
#include "probing/geometry/circle.h"
#include "probing/geometry/factory.h"
#include "probing/geometry/line.h"
#include "probing/geometry/pcd_circles.h"
#include "probing/geometry/point.h"

using namespace probing::geometry;

using GeometryFactory = GeometryTest;

TEST(GeometryFactoryKinds, KindOfEveryMeasureType)
{
    // The index is the measure type and the value its kind. Type 22 gives 0 here, yet
    // make_geometry builds kind 15 for it from three points, so the lookup alone does not tell
    // whether a type can be built.
    const std::int32_t expected[29] = {0, 1, 1, 1, 2, 4, 4, 4, 4,  5,  5,  6,  6,  7, 7,
                                       8, 8, 9, 11, 10, 10, 12, 0, 13, 14, 14, 16, 2, 17};
    for (int type = 0; type < 29; ++type)
        EXPECT_EQ(geometry_kind_for_measure_type(type), expected[type]) << type;
    EXPECT_EQ(geometry_kind_for_measure_type(-1), 0);
    EXPECT_EQ(geometry_kind_for_measure_type(29), 0);
}

TEST(GeometryFactoryKinds, DefaultObjectsByKind)
{
    for (const int kind : {1, 2, 3, 8, 9, 14}) {
        const auto geometry = make_geometry_of_kind(kind);
        ASSERT_TRUE(geometry) << kind;
        EXPECT_EQ(geometry->kind, kind);
        EXPECT_EQ(geometry->entity.cam_id, -1);
    }
    EXPECT_TRUE(as_circle(make_geometry_of_kind(8)));
    EXPECT_TRUE(as_pcd_circles(make_geometry_of_kind(14)));
    // Zero, negative numbers and numbers from 18 up give a null pointer.
    for (const int kind : {0, -1, 18, 100})
        EXPECT_FALSE(make_geometry_of_kind(kind)) << kind;
}

TEST_F(GeometryFactory, TakesThePicksOfEachMeasureType)
{
    const int p1 = add_point({1, 0, 0});
    const int p2 = add_point({2, 0, 0});
    const int l = add_line({0, 0, 0}, {10, 0, 0});
    const int a1 = add_arc({10, 0, 0}, 1, 0, 360);
    const int a2 = add_arc({0, 10, 0}, 1, 0, 360);
    const int a3 = add_arc({-10, 0, 0}, 1, 0, 360);
    const int big = add_arc({0, 0, 0}, 10, 0, 360);
    struct row {
        std::int32_t measure_type;
        pick_queue picks;
        std::int32_t kind;   // 0: nothing is built
        std::size_t remain;  // picks left in the queue
    };
    // Type 4 takes two points when it can, but a point followed by a line uses up the point alone.
    // Type 25 builds from a1 and big, where a1's centre lies 10 from big's centre and big's radius
    // is 10; a1 and a2, about 14.14 apart with radius 1, build nothing.
    const row rows[] = {
        {1, {ref(p1), ref(p2)}, 1, 1},
        {2, {ref(p1)}, 1, 0},
        {3, {ref(l), ref(p1)}, 0, 2},
        {4, {ref(p1), ref(p2), ref(l)}, 2, 1},
        {4, {ref(p1), ref(l)}, 2, 1},
        {27, {ref(l), ref(l)}, 2, 1},
        {27, {ref(a1)}, 0, 1},
        {15, {ref(a1), ref(a2)}, 8, 1},
        {16, {ref(l), ref(a1)}, 0, 2},
        {17, {ref(a1), ref(a2), ref(a3), ref(p1)}, 9, 1},
        {17, {ref(a1), ref(a2), ref(l)}, 0, 3},
        {24, {ref(a1), ref(l), ref(p1), ref(p2)}, 14, 0},
        {25, {ref(a1), ref(big)}, 14, 0},
        {25, {ref(a1), ref(a2)}, 0, 2},
        {0, {ref(p1)}, 0, 1},
        {5, {ref(l), ref(l), ref(p1)}, 4, 1},
        {5, {ref(l), ref(p1)}, 0, 2},
        {22, {ref(p1), ref(p1), ref(p2), ref(l)}, 15, 1},
        {22, {ref(p1), ref(l), ref(p2)}, 0, 3},
        {29, {ref(p1)}, 0, 1},
        {-1, {ref(p1)}, 0, 1},
        {1, {}, 0, 0},
    };
    for (const row& r : rows) {
        // Work on a copy, because the row's own picks are needed below to check which ones remain.
        pick_queue picks = r.picks;
        // A point is put in beforehand so that a failed build has something to clear.
        std::shared_ptr<base> result = make_point();
        const bool built = make_geometry(picks, r.measure_type, result);
        EXPECT_EQ(built, r.kind != 0) << r.measure_type;
        EXPECT_EQ(result ? result->kind : 0, r.kind) << r.measure_type;
        EXPECT_EQ(picks.size(), r.remain) << r.measure_type;
        // The picks that stay are the last ones of the queue.
        for (std::size_t i = 0; i < picks.size(); ++i)
            EXPECT_EQ(picks[i].cam_id, r.picks[r.picks.size() - picks.size() + i].cam_id) << r.measure_type;
    }
}

TEST_F(GeometryFactory, PointFromThePick)
{
    pick_queue picks{ref(add_point({1, 2, 3}))};
    std::shared_ptr<base> result;
    ASSERT_TRUE(make_geometry(picks, 2, result));
    const auto p = as_point(result);
    ASSERT_TRUE(p);
    EXPECT_VEC(p->actual, 1, 2, 3);
    EXPECT_VEC(p->relative, 0, 0, 0);
}

TEST_F(GeometryFactory, PartialArcsAreTrimmed)
{
    // All three arcs share one queue, and each call below takes the one at the front.
    pick_queue picks{ref(add_arc({0, 0, 0}, 1, 30, 180)), ref(add_arc({0, 0, 0}, 1, 30, 360)),
                     ref(add_arc({0, 0, 0}, 1, 0, -90))};
    std::shared_ptr<base> result;
    ASSERT_TRUE(make_geometry(picks, 15, result));
    auto c = as_circle(result);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->start_angle_actual, 30, 1e-9);
    EXPECT_NEAR(c->sweep_angle_actual, 180, 1e-9);
    // A tenth of the sweep is cut at each end: 180 degrees gives 18, so the start moves from 30 to
    // 48 and the sweep falls to 180 - 36 = 144. The cut is kept apart from the actual angles,
    // which still read 30 and 180.
    EXPECT_NEAR(c->start_angle(), 48, 1e-9);
    EXPECT_NEAR(c->sweep_angle(), 144, 1e-9);

    ASSERT_TRUE(make_geometry(picks, 16, result));
    c = as_circle(result);
    // A full circle has no ends to keep away from, so nothing is trimmed.
    EXPECT_NEAR(c->start_angle_relative, 0, 1e-12);
    EXPECT_NEAR(c->sweep_angle_relative, 0, 1e-12);

    ASSERT_TRUE(make_geometry(picks, 16, result));
    c = as_circle(result);
    // With a negative sweep the trim follows its direction: the start goes from 0 to -9, and -90
    // shrinks to -72.
    EXPECT_NEAR(c->start_angle(), -9, 1e-9);
    EXPECT_NEAR(c->sweep_angle(), -72, 1e-9);
    EXPECT_TRUE(picks.empty());
}
