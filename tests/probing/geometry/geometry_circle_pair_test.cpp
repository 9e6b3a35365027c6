/*
 * Runs queued picks of arcs through two builders and checks the geometry that comes back, as a
 * pair of circles or as the crossing of centre lines over four circles. A builder empties the
 * queue when it succeeds and leaves it whole when it refuses, so both outcomes are checked on the
 * queue as well as on the result. The crossing is computed in fit_to_frame, not while picking, so
 * the tests fit before they read it. Text, JSON and the two copy methods are then checked on the
 * built objects.
 */
#include "geometry_fixture.h"

#include "probing/geometry/circle_centers_intersection.h"
#include "probing/geometry/circle_pair.h"
#include "probing/geometry/factory.h"

using namespace probing::geometry;

using GeometryCirclePair = GeometryTest;

TEST_F(GeometryCirclePair, TwoArcsInPickOrderUntrimmed)
{
    const int a = add_arc({0, 0, 0}, 5, 0, 360);
    const int b = add_arc({20, 0, -2}, 3, 0, 180);
    // The second pick is a line, so the builder returns null and both picks stay queued for
    // another attempt.
    pick_queue wrong = {ref(a), ref(add_line({0, 0, 0}, {1, 0, 0}))};
    EXPECT_FALSE(circle_pair_from_picks(wrong));
    EXPECT_EQ(wrong.size(), 2u);

    pick_queue picks = {ref(a), ref(b)};
    const auto pair = circle_pair_from_picks(picks);
    ASSERT_TRUE(pair);
    EXPECT_TRUE(picks.empty());
    EXPECT_EQ(pair->circle_1.entity.cam_id, a);
    EXPECT_EQ(pair->circle_2.entity.cam_id, b);
    EXPECT_DOUBLE_EQ(pair->circle_2.sweep_angle(), 180);
    // The text shows diameters, so radius 5 reads as D:10. and radius 3 as D:6.
    EXPECT_EQ(pair->display_text(), L"C1:(X:0. Y:0. Z:0. D:10.) C2:(X:20. Y:0. Z:-2. D:6.)");
    EXPECT_EQ(pair->kind_code(), 0);
    EXPECT_TRUE(pair->is_valid());

    auto other = std::make_shared<circle_pair>();
    other->circle_1.center.relative.z_ref() = -1;
    other->circle_2.diameter_relative = 0.5;
    // The depth copy takes the centre's relative z of -1 and leaves the 0.5 diameter offset
    // behind; copy_from carries that offset too.
    pair->copy_depth_from(other);
    EXPECT_DOUBLE_EQ(pair->circle_1.center.relative.z(), -1);
    EXPECT_DOUBLE_EQ(pair->circle_2.diameter_relative, 0);
    pair->copy_from(other);
    EXPECT_DOUBLE_EQ(pair->circle_2.diameter_relative, 0.5);

    const Json::Value written = json_of(*pair);
    EXPECT_FALSE(written.isMember("plane"));
    const auto read = as_circle_pair(make_geometry_of_kind(circle_pair_geometry));
    read->from_json(written);
    EXPECT_TRUE(json_near(json_of(*read), written));
    // The pair has no entity of its own; the ids live in its two circles.
    EXPECT_EQ(read->entity.cam_id, -1);
}

TEST_F(GeometryCirclePair, IntersectionOfTheCentreLines)
{
    struct row {
        P3D centres[4];
        double x, y, z;
    };
    // Circles 1-2 and 3-4 are joined first. In the second row those are the parallel sides y = 0
    // and y = 10, so the diagonals 1-3 and 2-4 are tried next. When no pairing crosses, x and y
    // stay 0. The z is the lowest centre: depths 0, -2, -1 and -3 give -3.
    const row rows[] = {
        {{{0, 0, -5}, {10, 10, -5}, {10, 0, -5}, {0, 10, -5}}, 5, 5, -5},  // first try, the diagonals
        {{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 5, 5, 0},       // sides parallel, then diagonals
        {{{0, 0, 0}, {1, 0, -1}, {2, 0, 0}, {3, 0, -4}}, 0, 0, -4},        // all on one line
        {{{0, 0, 0}, {10, 10, -2}, {10, 0, -1}, {0, 10, -3}}, 5, 5, -3},
    };
    for (const row& r : rows) {
        pick_queue picks;
        for (const P3D& c : r.centres)
            picks.push_back(ref(add_arc(c, 1, 0, 360)));
        const auto x = circle_centers_intersection_from_picks(picks);
        ASSERT_TRUE(x);
        EXPECT_TRUE(picks.empty());
        // Before the fit the intersection still sits at the origin.
        EXPECT_EQ(x->display_text().substr(0, 20), L"P1:(X:0. Y:0. Z:0.) ");
        x->fit_to_frame(utility::coordinate_system());
        EXPECT_VEC(x->intersection.actual, r.x, r.y, r.z);
    }
    // Four picks are not enough when the last is a point; the refused queue keeps its four
    // entries.
    pick_queue three = {ref(add_arc({0, 0, 0}, 1, 0, 360)), ref(add_arc({0, 0, 0}, 1, 0, 360)),
                        ref(add_arc({0, 0, 0}, 1, 0, 360)), ref(add_point({0, 0, 0}))};
    EXPECT_FALSE(circle_centers_intersection_from_picks(three));
    EXPECT_EQ(three.size(), 4u);
}

TEST_F(GeometryCirclePair, IntersectionTextJsonAndCopies)
{
    pick_queue picks;
    for (const P3D& c : {P3D{0, 0, 0}, P3D{10, 10, 0}, P3D{10, 0, 0}, P3D{0, 10, 0}})
        picks.push_back(ref(add_arc(c, 2, 0, 360)));
    const auto x = circle_centers_intersection_from_picks(picks);
    x->fit_to_frame(utility::coordinate_system());
    EXPECT_EQ(x->display_text(), L"P1:(X:5. Y:5. Z:0.) C1:(X:0. Y:0. Z:0. D:4.) C2:(X:10. Y:10. Z:0. D:4.) "
                                 L"C3:(X:10. Y:0. Z:0. D:4.) C4:(X:0. Y:10. Z:0. D:4.)");
    EXPECT_EQ(x->kind_code(), 1);
    x->circle_3.diameter_relative = 0.2;
    x->intersection.relative.z_ref() = -3;
    const auto read = make_geometry_of_kind(circle_centers_intersection_geometry);
    read->from_json(json_of(*x));
    EXPECT_TRUE(json_near(json_of(*read), json_of(*x)));
    auto other = std::make_shared<circle_centers_intersection>();
    // Only the depth of -3 crosses over here; the 0.2 diameter offset of circle 3 needs copy_from.
    other->copy_depth_from(x);
    EXPECT_DOUBLE_EQ(other->intersection.relative.z(), -3);
    EXPECT_DOUBLE_EQ(other->circle_3.diameter_relative, 0);
    other->copy_from(x);
    EXPECT_DOUBLE_EQ(other->circle_3.diameter_relative, 0.2);
}
