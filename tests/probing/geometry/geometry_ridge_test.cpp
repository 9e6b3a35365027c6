/*
 * Checks how a ridge is put together from two side lines and what is derived from them. The sides
 * come first, either set by hand or taken from a queue of picks; the centre line and the width are
 * computed from them, and the ridge's own plane from the centre line. Later tests move the centre
 * and width through setters, ask for shifted copies of the sides, and send a ridge through JSON
 * and the two copy methods.
 */
#include "geometry_fixture.h"

#include "probing/geometry/factory.h"
#include "probing/geometry/ridge.h"

using namespace probing::geometry;

using GeometryRidge = GeometryTest;

namespace {

// A ridge of loose sides (no host entity) along y at x = -10 and x = 10.
std::shared_ptr<ridge> loose_ridge()
{
    auto side = [](double x) {
        point a, b;
        a.actual = {x, -25, 0};
        b.actual = {x, 25, 0};
        return line(a, b);
    };
    auto r = std::make_shared<ridge>();
    r->line_1 = side(-10);
    r->line_2 = side(10);
    r->compute_center_line();
    r->compute_width();
    return r;
}

}  // namespace

TEST_F(GeometryRidge, OppositeSidesFlipTheFirstAndTheRidgeTurnsIntoItsPlane)
{
    // Side a runs up Y and side b runs down, so the first is flipped to match the second. The
    // centre then runs from ((0 + 20) / 2, 50) = (10, 50) down to (10, 0).
    const int a = add_line({0, 0, 0}, {0, 50, 0});
    const int b = add_line({20, 50, 0}, {20, 0, 0});
    line side_1(ref(a)), side_2(ref(b));
    ridge before;
    before.line_1 = side_1;
    before.line_2 = side_2;
    before.compute_center_line();
    before.compute_width();
    EXPECT_TRUE(before.line_1.flipped);
    EXPECT_VEC(before.center.start_point().actual, 10, 50, 0);
    EXPECT_VEC(before.center.end_point().actual, 10, 0, 0);
    EXPECT_DOUBLE_EQ(before.width_actual, 20);
    // The plane takes Y along the centre line, here (0, -1, 0), and X across the ridge. Z is X
    // cross Y, hence -Z, and the origin is the middle of the centre line at Y 25.
    before.compute_plane();
    EXPECT_VEC(before.plane.x_axis(), 1, 0, 0);
    EXPECT_VEC(before.plane.y_axis(), 0, -1, 0);
    EXPECT_VEC(before.plane.z_axis(), 0, 0, -1);
    EXPECT_VEC(before.plane.origin(), 10, 25, 0);

    for (const bool at_angle : {false, true}) {
        // A ridge uses up two line picks, so the third stays in the queue for whatever is built
        // next. The built ridge is expressed in its own plane, which is why its centre runs from
        // -25 to 25 around zero.
        pick_queue picks = {ref(a), ref(b), ref(a)};
        std::shared_ptr<base> built;
        ASSERT_TRUE(make_geometry(picks, at_angle ? 7 : 5, built));
        EXPECT_EQ(picks.size(), 1u);
        const auto r = as_ridge(built);
        EXPECT_VEC(r->center.start_point().actual, 0, -25, 0);
        EXPECT_VEC(r->center.end_point().actual, 0, 25, 0);
        EXPECT_DOUBLE_EQ(r->width_actual, 20);
        EXPECT_DOUBLE_EQ(r->angle_actual, at_angle ? -90 : 0);
        EXPECT_EQ(r->kind_code(), at_angle ? 1 : 2);
        EXPECT_EQ(r->display_text(), L"P1:(X:0. Y:0. Z:0.) W:20.");
        EXPECT_TRUE(r->is_valid());
    }
}

TEST_F(GeometryRidge, FourPointsOrNothing)
{
    // Points are paired in pick order: the first two make one side at X 0 and the last two the
    // other at X 20, which gives width 20. Both sides run up Y, so neither is flipped.
    pick_queue points = {ref(add_point({0, 0, 0})), ref(add_point({0, 50, 0})), ref(add_point({20, 0, 0})),
                         ref(add_point({20, 50, 0}))};
    const auto r = ridge_from_picks(points, false);
    ASSERT_TRUE(r);
    EXPECT_TRUE(points.empty());
    EXPECT_FALSE(r->line_1.flipped || r->line_2.flipped);
    EXPECT_DOUBLE_EQ(r->width_actual, 20);
    EXPECT_TRUE(r->is_valid());

    // A failed build must leave the queue as it was, both for a mixed pair and for too few points.
    pick_queue line_then_point = {ref(add_line({0, 0, 0}, {0, 1, 0})), ref(add_point({1, 0, 0}))};
    EXPECT_FALSE(ridge_from_picks(line_then_point, false));
    EXPECT_EQ(line_then_point.size(), 2u);
    pick_queue three = {ref(add_point({0, 0, 0})), ref(add_point({0, 1, 0})), ref(add_point({1, 0, 0}))};
    EXPECT_FALSE(ridge_from_picks(three, true));
    EXPECT_EQ(three.size(), 3u);
}

TEST(GeometryRidgeLoose, DirectionCentreSettersAndMeasuredLines)
{
    // Along Y needs dy to outweigh dx regardless of sign; the diagonal (1, 1) is a tie and does
    // not count.
    auto direction = [](double dx, double dy) {
        ridge r;
        r.center.point_2.actual = {dx, dy, 0};
        return r.runs_along_y();
    };
    EXPECT_TRUE(direction(0, 1));
    EXPECT_TRUE(direction(0, -1));
    EXPECT_FALSE(direction(1, 0));
    EXPECT_FALSE(direction(-1, 0));
    EXPECT_FALSE(direction(1, 1));

    const auto r = loose_ridge();
    EXPECT_DOUBLE_EQ(r->width_actual, 20);
    // A measured side lies half the second argument from the centre, plus the first argument
    // outwards: 20 / 2 + 0.1 = 10.1, and for the angled form 22 / 2 = 11.
    const line m1 = r->measured_line_1(0.1, 20, 0);
    const line m2 = r->measured_line_2(0.1, 20, 0);
    EXPECT_NEAR(m1.point_1.x(), -10.1, 1e-12);
    EXPECT_NEAR(m1.point_2.x(), -10.1, 1e-12);
    EXPECT_NEAR(m2.point_1.x(), 10.1, 1e-12);
    EXPECT_NEAR(r->measured_line_1_at_angle(0, 22).point_2.x(), -11, 1e-12);
    EXPECT_NEAR(r->measured_line_2_at_angle(0, 22).point_1.x(), 11, 1e-12);
    // Along the measured axis: the ends of the two sides.
    const line across = r->measured_line_1(0, 50, 1);
    EXPECT_NEAR(across.point_1.x(), -10, 1e-12);
    EXPECT_NEAR(across.point_2.x(), 10, 1e-12);
    EXPECT_NEAR(across.point_1.y(), -25, 1e-12);

    // Moving the centre from 0 to 4 also widens the ridge, to twice the distance from the side at
    // -10: 2 * 14 = 28. The width setter returns the change, 30 - 28 = 2.
    r->set_center_x(4.0);
    EXPECT_DOUBLE_EQ(r->center_x(), 4);
    EXPECT_DOUBLE_EQ(r->width_actual, 28);
    EXPECT_DOUBLE_EQ(r->set_width(30.0), 2);
    EXPECT_DOUBLE_EQ(r->width(), 30);
}

TEST_F(GeometryRidge, JsonKeepsTheAtAngleFlagAndReadsItsAbsenceAsPlain)
{
    const auto r = loose_ridge();
    r->at_angle = true;
    const Json::Value empty_detection = json_of(*r)["detection"];
    EXPECT_TRUE(empty_detection.isNull());
    r->set_detection_points({{{1, 2, 3}, 2}});
    const Json::Value written = json_of(*r);
    const auto read = as_ridge(make_geometry_of_kind(ridge_geometry));
    read->from_json(written);
    EXPECT_TRUE(json_near(json_of(*read), written));
    EXPECT_EQ(read->kind_code(), 1);
    ASSERT_EQ(read->detection_points().size(), 1u);
    EXPECT_EQ(read->detection_points()[0].second, 2);
    // The wrong angle shows whether update derives it: an at-angle ridge goes back to -90, while
    // the plain one further down keeps its 5.
    read->angle_actual = 5;
    read->update();
    EXPECT_DOUBLE_EQ(read->angle_actual, -90);

    Json::Value old = written;
    old.removeMember("at_angle");
    const auto plain = as_ridge(make_geometry_of_kind(ridge_geometry));
    plain->from_json(old);
    EXPECT_EQ(plain->kind_code(), 2);
    plain->angle_actual = 5;
    plain->update();
    EXPECT_DOUBLE_EQ(plain->angle_actual, 5);

    auto other = std::make_shared<ridge>();
    // Depth and width are both changed on the source, so that the depth copy can be seen to take
    // the relative Z and leave the width, which the full copy then brings over.
    r->width_relative = 1.5;
    r->center.point_1.relative.z_ref() = -2;
    other->copy_depth_from(r);
    EXPECT_DOUBLE_EQ(other->center.point_1.relative.z(), -2);
    EXPECT_DOUBLE_EQ(other->width_relative, 0);
    other->copy_from(r);
    EXPECT_DOUBLE_EQ(other->width_relative, 1.5);
}
