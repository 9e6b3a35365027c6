/*
 * Builds a corner from two picked lines and checks the point where they meet, the frame along them
 * and the lengths of the edges. The picking order may be either way round: the corner's flipped
 * flag records that the Y edge came first, and each line's own flag records that it was drawn
 * towards the corner. Callers go through x_edge(), edge_x() and edge_y(), which hide both cases.
 * Lines that do not meet still give a corner, placed at the origin.
 */
#include "geometry_fixture.h"

#include "probing/geometry/corner.h"
#include "probing/geometry/factory.h"

using namespace probing::geometry;

using GeometryCorner = GeometryTest;

TEST_F(GeometryCorner, SquareEdgesGiveTheOriginAndTheWorldFrame)
{
    pick_queue picks = {ref(add_line({0, 0, 0}, {10, 0, 0})), ref(add_line({0, 0, 0}, {0, 10, 0}))};
    const auto c = corner_from_picks(picks);
    ASSERT_TRUE(c);
    EXPECT_TRUE(picks.empty());
    EXPECT_VEC(c->intersection.actual, 0, 0, 0);
    EXPECT_FALSE(c->flipped || c->line_1.flipped || c->line_2.flipped);
    EXPECT_VEC(c->frame.x_axis(), 1, 0, 0);
    EXPECT_VEC(c->frame.z_axis(), 0, 0, 1);
    EXPECT_DOUBLE_EQ(c->edge_x(), 10);
    EXPECT_DOUBLE_EQ(c->edge_y(), 10);
    EXPECT_EQ(c->display_text(), L"X:0. Y:0. Z:0. I:10. J:10.");
    EXPECT_EQ(c->kind_code(), 2);
    EXPECT_TRUE(c->is_valid());
}

TEST_F(GeometryCorner, FarStartsFlipTheEdgeAndTheYEdgeFirstFlipsTheCorner)
{
    pick_queue reversed = {ref(add_line({10, 0, 0}, {0, 0, 0})), ref(add_line({0, 0, 0}, {0, 10, 0}))};
    const auto c = corner_from_picks(reversed);
    // The X edge was drawn from 10 back to 0. Its flag swaps what start_point() and end_point()
    // return, so the edge starts at the corner again.
    EXPECT_TRUE(c->line_1.flipped);
    EXPECT_VEC(c->line_1.start_point().actual, 0, 0, 0);
    EXPECT_VEC(c->line_1.end_point().actual, 10, 0, 0);
    EXPECT_EQ(c->display_text(), L"X:0. Y:0. Z:0. I:10. J:10.");

    pick_queue y_first = {ref(add_line({0, 0, 0}, {0, 10, 0})), ref(add_line({0, 0, 0}, {10, 0, 0}))};
    const auto d = corner_from_picks(y_first);
    EXPECT_TRUE(d->flipped);
    // With the Y edge picked first, the X edge is the second line, and reading and setting its
    // length both have to reach that line.
    EXPECT_EQ(&d->x_edge(), &d->line_2);
    EXPECT_DOUBLE_EQ(d->edge_x(), 10);
    d->set_edge_x(12.5);
    EXPECT_DOUBLE_EQ(d->edge_x(), 12.5);
}

TEST_F(GeometryCorner, EdgesThatDoNotMeetGiveTheOriginAndOpenAnglesAreKept)
{
    // Seen from above these lines would cross at (5, 5), but they lie 3 apart in z, so they do not
    // meet.
    pick_queue skew = {ref(add_line({5, 5, 0}, {10, 5, 0})), ref(add_line({5, 6, 3}, {5, 10, 3}))};
    EXPECT_VEC(corner_from_picks(skew)->intersection.actual, 0, 0, 0);
    pick_queue parallel = {ref(add_line({5, 5, 0}, {10, 5, 0})), ref(add_line({5, 8, 0}, {10, 8, 0}))};
    EXPECT_VEC(corner_from_picks(parallel)->intersection.actual, 0, 0, 0);

    pick_queue open = {ref(add_line({0, 0, 0}, {10, 0, 0})), ref(add_line({0, 0, 0}, {10, 10, 0}))};
    const auto c = corner_from_picks(open);
    // The edges are 45 degrees apart, so the dot product of the axes is about 0.71; the frame
    // follows the edges and is not squared up.
    EXPECT_GT(std::abs(c->frame.x_axis().dot(c->frame.y_axis())), 0.5);

    pick_queue wrong = {ref(add_line({0, 0, 0}, {10, 0, 0})), ref(add_point({0, 0, 0}))};
    EXPECT_FALSE(corner_from_picks(wrong));
    // A refused pick leaves the queue whole.
    EXPECT_EQ(wrong.size(), 2u);
}

TEST_F(GeometryCorner, JsonCopiesAndClones)
{
    pick_queue picks = {ref(add_line({0, 0, 0}, {0, 10, 0})), ref(add_line({0, 0, 0}, {10, 0, 0}))};
    const auto c = corner_from_picks(picks);
    c->intersection.relative = {0.5, 0, -1};
    c->line_1.point_2.relative.z_ref() = 0.25;
    const auto read = make_geometry_of_kind(corner_geometry);
    read->from_json(json_of(*c));
    EXPECT_TRUE(json_near(json_of(*read), json_of(*c)));
    EXPECT_TRUE(as_corner(read)->flipped);
    // The corner itself has no entity, so its own id is written as -1.
    EXPECT_EQ(json_of(*c)["cam_id"].asInt(), -1);

    auto other = std::make_shared<corner>();
    // The depth copy reaches the relative z of the intersection and also of the points on the
    // edges, while the x offset of 0.5 is left out.
    other->copy_depth_from(c);
    EXPECT_DOUBLE_EQ(other->intersection.relative.z(), -1);
    EXPECT_DOUBLE_EQ(other->intersection.relative.x(), 0);
    EXPECT_DOUBLE_EQ(other->line_1.point_2.relative.z(), 0.25);
    EXPECT_TRUE(json_near(json_of(*c->clone()), json_of(*c)));
    entity_ref_set refs;
    c->collect_entity_refs(refs);
    EXPECT_EQ(refs.size(), 2u);  // the two host lines; the corner and its points have none
}
