/*
 * Builds rectangles from picked outline lines and arcs, and checks the plane, centre and sizes
 * derived from them. The centre and the outline lines are expressed in the rectangle's plane,
 * whose axes can point against the world axes, so signs differ from the drawn coordinates. One
 * group of tests uses host entities through the fixture; another builds lines without entities to
 * test the plane rotation on its own. Edges are held by shared pointers, which matters for clones.
 */
#include "geometry_fixture.h"

#include "probing/geometry/circle.h"
#include "probing/geometry/factory.h"
#include "probing/geometry/outline_helpers.h"
#include "probing/geometry/rectangle.h"

#include <numbers>

using namespace probing::geometry;

class GeometryRectangle : public GeometryTest {
protected:
    // The four sides of a w × h rectangle at height z, turned by `degrees` about (0, 0).
    static pick_queue sides(double w, double h, double z, double degrees = 0)
{
    const double a = degrees * std::numbers::pi / 180;
    auto at = [&](double x, double y) { return P3D{x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a), z}; };
    // The corners run counter-clockwise as seen from +z, and the direction counts: outlines drawn
    // this way get a plane with z (0, 0, -1).
    const P3D c[4] = {at(0, 0), at(w, 0), at(w, h), at(0, h)};
    pick_queue picks;
    for (int i = 0; i < 4; ++i) {
        // The modulo closes the outline: the last side runs from corner 3 back to corner 0.
        picks.push_back(ref(add_line(c[i], c[(i + 1) % 4])));
    }
    return picks;
}
};

TEST(GeometryOutlineHelpers, IntersectTwoDimensional)
{
    double s = 9, t = 9;
    // The lines meet at (2, 0). That is halfway along the second one, so s is 0.5, and twice the
    // length of the first one, so t is 2. The inputs count as endless lines, since a hit beyond
    // the end of a segment still returns true.
    EXPECT_TRUE(intersect_2d({0, 0}, {1, 0}, {2, -1}, {2, 1}, s, t));
    EXPECT_DOUBLE_EQ(s, 0.5);
    EXPECT_DOUBLE_EQ(t, 2);
    // Parallel lines return false and leave both outputs as they were; the 9s make that visible.
    s = t = 9;
    EXPECT_FALSE(intersect_2d({0, 0}, {1, 0}, {0, 1}, {5, 1}, s, t));
    EXPECT_EQ(s, 9);
    EXPECT_EQ(t, 9);
}

TEST_F(GeometryRectangle, FourLinesGiveThePlaneCentreAndSizes)
{
    pick_queue picks = sides(40, 20, -5);
    const auto r = rectangle_from_picks(picks);
    ASSERT_TRUE(r);
    EXPECT_TRUE(picks.empty());
    EXPECT_VEC(r->plane.x_axis(), -1, 0, 0);
    EXPECT_VEC(r->plane.y_axis(), 0, 1, 0);
    EXPECT_VEC(r->plane.z_axis(), 0, 0, -1);
    EXPECT_NEAR(r->plane_rotation(), 0, 1e-12);
    EXPECT_DOUBLE_EQ(r->width_actual, 40);
    EXPECT_DOUBLE_EQ(r->height_actual, 20);
    // The world centre (20, 10, -5) has x and z negated by the plane axes, which gives (-20, 10,
    // 5).
    EXPECT_VEC(r->center.actual, -20, 10, 5);
    EXPECT_EQ(r->display_text(), L"P1:(X:-20. Y:10. Z:5.) W:40. H:20.");
    EXPECT_TRUE(r->is_valid());

    // The setter returns the new offset, 42 - 40 = 2. The text goes on showing the actual width of
    // 40.
    EXPECT_DOUBLE_EQ(r->set_width(42.0), 2);
    EXPECT_DOUBLE_EQ(r->width(), 42);
    EXPECT_EQ(r->display_text(), L"P1:(X:-20. Y:10. Z:5.) W:40. H:20.");
}

TEST_F(GeometryRectangle, PicksThatMakeNoRectangleStayAndExtraPicksAreDropped)
{
    pick_queue three = sides(40, 20, 0);
    three.pop_back();
    EXPECT_FALSE(rectangle_from_picks(three));
    EXPECT_EQ(three.size(), 3u);

    pick_queue with_point = sides(40, 20, 0);
    // The point is no edge, but a successful build consumes it with the rest of the queue.
    with_point.push_back(ref(add_point({1, 1, 1})));
    const auto r = rectangle_from_picks(with_point);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->edges.size(), 4u);
    EXPECT_TRUE(with_point.empty());
}

namespace {

// Lines without a host entity: fitting leaves them where they are.
member_list loose_outline(double degrees, double a, double b)
{
    const double t = degrees * std::numbers::pi / 180;
    // The second side is the first direction turned by -90 degrees, so the outline runs clockwise.
    // At 0 degrees u is (a, 0) and v is (0, -b). The plane then faces +z, unlike the
    // counter-clockwise outlines of the fixture.
    const utility::vector_3d u(std::cos(t) * a, std::sin(t) * a, 0), v(std::sin(t) * b, -std::cos(t) * b, 0);
    const utility::vector_3d c[4] = {{}, u, u + v, v};
    member_list edges;
    for (int i = 0; i < 4; ++i) {
        point from, to;
        from.actual = c[i];
        to.actual = c[(i + 1) % 4];
        edges.push_back(std::make_shared<line>(from, to));
    }
    return edges;
}

}  // namespace

TEST(GeometryRectangleLoose, TheFirstLineEdgeTurnsThePlaneByAFoldedAngle)
{
    struct row {
        double degrees, folded;
    };
    // The edge angle is turned by quarter turns to within 45 degrees of the x axis: 120 - 90 = 30,
    // -50 + 90 = 40 and 60 - 90 = -30.
    for (const row& r : {row{30, 30}, row{120, 30}, row{-50, 40}, row{60, -30}}) {
        rectangle rect;
        rect.edges = loose_outline(r.degrees, 30, 10);
        EXPECT_NEAR(rect.plane_rotation() * 180 / std::numbers::pi, r.folded, 1e-9) << r.degrees;
        rect.compute_plane();
        EXPECT_VEC(rect.plane.z_axis(), 0, 0, 1);
        EXPECT_NEAR(std::atan2(rect.plane.x_axis().y(), rect.plane.x_axis().x()) * 180 / std::numbers::pi, r.folded,
                    1e-9)
            << r.degrees;
    }
    rectangle arcs_only;
    // Without a line among the edges there is no direction to take, and the rotation is 0.
    arcs_only.edges = {std::make_shared<circle>(), std::make_shared<circle>()};
    EXPECT_EQ(arcs_only.plane_rotation(), 0);
}

TEST_F(GeometryRectangle, RoundedCornersCountOnlyTheirLinesInTheSize)
{
    // A 40 × 20 outline with corner radius 2: lines between the arcs.
    pick_queue picks = {ref(add_line({2, 0, 0}, {38, 0, 0})),   ref(add_arc({38, 2, 0}, 2, -90, 90)),
                        ref(add_line({40, 2, 0}, {40, 18, 0})), ref(add_arc({38, 18, 0}, 2, 0, 90)),
                        ref(add_line({38, 20, 0}, {2, 20, 0})), ref(add_arc({2, 18, 0}, 2, 90, 90)),
                        ref(add_line({0, 18, 0}, {0, 2, 0})),   ref(add_arc({2, 2, 0}, 2, 180, 90))};
    const auto r = rectangle_from_picks(picks);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->edges.size(), 8u);
    EXPECT_VEC(r->plane.z_axis(), 0, 0, -1);
    // The horizontal lines span only x 2 to 38, but the vertical ones lie at x 0 and 40, so the
    // ends of the lines alone give the full width. The height follows in the same way from y 0 and
    // 20.
    EXPECT_NEAR(r->width_actual, 40, 1e-9);
    EXPECT_NEAR(r->height_actual, 20, 1e-9);
    EXPECT_VEC(r->center.actual, -20, 10, 0);
}

TEST_F(GeometryRectangle, OutlineLinesAroundTheEdges)
{
    pick_queue picks = sides(40, 20, -5);
    const auto r = rectangle_from_picks(picks);
    line l1, l2, l3, l4;
    r->outline_lines(r->height_actual, 42, 22, l1, l2, l3, l4);
    // The sizes are laid out around the centre (-20, 10): x is -20 ± 21, so -41 and 1, and y is 10
    // ± 11, so -1 and 21. The fourth line ends where the first one starts.
    EXPECT_VEC(l1.start_point().actual, -41, -1, 5);
    EXPECT_VEC(l1.end_point().actual, -41, 21, 5);
    EXPECT_VEC(l2.end_point().actual, 1, 21, 5);
    EXPECT_VEC(l3.end_point().actual, 1, -1, 5);
    EXPECT_VEC(l4.end_point().actual, -41, -1, 5);

    rectangle one_edge;
    // A single edge is too little for an outline, and the lines passed in stay unchanged.
    one_edge.edges = {r->edges[0]};
    line untouched;
    one_edge.outline_lines(20, 42, 22, untouched, untouched, untouched, untouched);
    EXPECT_VEC(untouched.point_2.actual, 0, 0, 0);
}

TEST_F(GeometryRectangle, ClonesShareEdgesAndJsonReadsByKindName)
{
    pick_queue picks = sides(40, 20, -5);
    const auto r = rectangle_from_picks(picks);
    r->height_relative = 1;
    r->center.relative.z_ref() = -2;
    const auto copy = as_rectangle(r->clone());
    // The clone holds the same edge objects, so a change made to an edge through one rectangle is
    // seen through the other.
    EXPECT_EQ(copy->edges[0], r->edges[0]);
    copy->fit_to_frame(utility::coordinate_system());
    EXPECT_VEC(as_line(r->edges[0])->point_2.actual, 40, 0, -5);

    Json::Value written = json_of(*r);
    const auto read = make_geometry_of_kind(rectangle_geometry);
    read->from_json(written);
    EXPECT_TRUE(json_near(json_of(*read), written));
    // Each edge is created from its type name. An unknown name drops that edge and reading goes
    // on, so three of four remain.
    written["geometry"][1]["type"] = "no_such_geometry";
    const auto skipping = as_rectangle(make_geometry_of_kind(rectangle_geometry));
    skipping->from_json(written);
    EXPECT_EQ(skipping->edges.size(), 3u);

    rectangle empty;
    EXPECT_TRUE(json_of(empty)["geometry"].isNull());
    const auto none = make_geometry_of_kind(rectangle_geometry);
    none->from_json(parse(R"({"width_actual": 3})"));
    EXPECT_FALSE(none->is_valid());

    auto other = std::make_shared<rectangle>();
    // The depth copy takes only z of the centre; the height offset arrives with copy_from.
    other->copy_depth_from(r);
    EXPECT_DOUBLE_EQ(other->center.relative.z(), -2);
    EXPECT_DOUBLE_EQ(other->height_relative, 0);
    other->copy_from(r);
    EXPECT_DOUBLE_EQ(other->height_relative, 1);
}
