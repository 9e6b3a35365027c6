/*
 * Turns queues of picked host entities into pitch-circle patterns and compares the results with
 * positions worked out by hand. A successful make_pcd_circles empties its queue and yields a pitch
 * circle and a start circle. After that set_circle_count only sizes the circle list and
 * place_circles fills it, so slots can be null between the two calls. The later tests pin down
 * what a clone shares, what the two copy methods take over and what survives a trip through JSON.
 */
#include "geometry_fixture.h"

#include "probing/geometry/pcd_circles.h"

using namespace probing::geometry;

using GeometryPcdCircles = GeometryTest;

TEST_F(GeometryPcdCircles, CentrePointAndStartHole)
{
    const int centre = add_point({0, 0, 0});
    const int hole = add_arc({50, 0, -5}, 3, 0, 360);
    // The arc comes before the point and is picked twice, yet the build succeeds and consumes all
    // three picks.
    pick_queue picks{ref(hole), ref(centre), ref(hole)};
    const auto pattern = make_pcd_circles(picks);
    ASSERT_TRUE(pattern);
    EXPECT_TRUE(picks.empty());
    EXPECT_EQ(pattern->kind, 14);
    EXPECT_EQ(pattern->kind_code(), 1);
    // The hole lies 50 from the centre point, so the pitch diameter is 100. The pitch centre keeps
    // x and y of the picked point but takes z -5 from the hole.
    EXPECT_DOUBLE_EQ(pattern->pitch_circle.diameter(), 100);
    EXPECT_VEC(pattern->pitch_circle.center.position(), 0, 0, -5);
    EXPECT_NEAR(pattern->pitch_circle.start_angle(), 0, 1e-9);
    EXPECT_EQ(pattern->start_circle.entity.cam_id, hole);
    EXPECT_TRUE(pattern->is_valid());
    EXPECT_EQ(pattern->display_text(), L"P1:(X:0. Y:0. Z:-5. D:100.) C1:(X:50. Y:0. Z:-5. D:6.)");

    ASSERT_EQ(pattern->circles.size(), 1u);
    ASSERT_TRUE(pattern->circles[0]);
    pattern->set_circle_count(4);
    // Growing the list adds null slots, so the circles must be placed before a new slot is
    // dereferenced.
    EXPECT_FALSE(pattern->circles[3]);
    pattern->place_circles();
    // Four circles are 360 / 4 = 90 degrees apart, counter-clockwise from start angle 0.
    const double expected[4][2] = {{50, 0}, {0, 50}, {-50, 0}, {0, -50}};
    for (int j = 0; j < 4; ++j) {
        ASSERT_TRUE(pattern->circles[j]);
        EXPECT_VEC(pattern->circles[j]->center.position(), expected[j][0], expected[j][1], -5);
        // Each placed circle keeps the start hole's centre as its actual value and carries the
        // shift in relative: for the third circle, 50 + (-100) gives x = -50.
        EXPECT_VEC(pattern->circles[j]->center.actual, 50, 0, -5);
        EXPECT_DOUBLE_EQ(pattern->circles[j]->diameter(), 6);
        EXPECT_EQ(pattern->circles[j]->entity.cam_id, hole);
    }
}

TEST_F(GeometryPcdCircles, PlacesFromTheStartDirection)
{
    pick_queue picks{ref(add_point({10, 10, 0})), ref(add_arc({10, 20, 0}, 1, 0, 360))};
    const auto pattern = make_pcd_circles(picks);
    ASSERT_TRUE(pattern);
    EXPECT_NEAR(pattern->pitch_circle.start_angle(), 90, 1e-9);
    pattern->set_circle_count(3);
    pattern->place_circles();
    EXPECT_VEC(pattern->circles[0]->center.position(), 10, 20, 0);
    // Placement starts at the 90 degrees of the start circle, so the next of three lies at 90 +
    // 120 = 210 degrees: x = 10 + 10 cos 210 = 1.34 and y = 10 + 10 sin 210 = 5.
    EXPECT_NEAR(pattern->circles[1]->center.x(), 10 - 10 * std::sqrt(3.0) / 2, 1e-9);
    EXPECT_NEAR(pattern->circles[1]->center.y(), 5, 1e-9);
}

TEST_F(GeometryPcdCircles, TwoArcsOfDifferentSize)
{
    // In either pick order the larger arc supplies the pitch circle, with diameter 2 * 50 = 100,
    // and the small one becomes the start circle. Only z -1 of the pitch centre comes from the
    // small arc.
    const int large = add_arc({1, 2, 0}, 50, 0, 360);
    const int small = add_arc({51, 2, -1}, 3, 0, 360);
    for (const pick_queue& order : {pick_queue{ref(large), ref(small)}, pick_queue{ref(small), ref(large)}}) {
        // A successful build consumes its queue, so it gets a copy of the const order.
        pick_queue picks = order;
        const auto pattern = make_pcd_circles(picks);
        ASSERT_TRUE(pattern);
        EXPECT_TRUE(picks.empty());
        EXPECT_EQ(pattern->start_circle.entity.cam_id, small);
        EXPECT_VEC(pattern->pitch_circle.center.position(), 1, 2, -1);
        EXPECT_DOUBLE_EQ(pattern->pitch_circle.diameter(), 100);
    }
}

TEST_F(GeometryPcdCircles, NoPatternLeavesThePicks)
{
    const int a = add_arc({0, 0, 0}, 3, 0, 360);
    const int b = add_arc({10, 0, 0}, 3, 0, 360);
    const int p = add_point({0, 0, 0});
    // Two arcs of equal radius, one point picked twice, a lone arc and an empty queue give no
    // pattern. A refused build must remove nothing, so that the caller still has the picks.
    const pick_queue cases[] = {
        {ref(a), ref(b)},
        {ref(p), ref(p)},
        {ref(a)},
        {},
    };
    for (const pick_queue& c : cases) {
        pick_queue picks = c;
        EXPECT_FALSE(make_pcd_circles(picks));
        EXPECT_EQ(picks.size(), c.size());
    }
}

TEST_F(GeometryPcdCircles, FrameFollowsTheStartCircle)
{
    // A hole drawn in the front view: its axis is -y.
    pick_queue picks{ref(add_point({0, 0, 0})), ref(add_arc({30, 0, 0}, 2, 0, 360, 2))};
    const auto pattern = make_pcd_circles(picks);
    ASSERT_TRUE(pattern);
    const utility::coordinate_system expected =
        utility::coordinate_system::from_z_axis({0, -1, 0}, utility::coordinate_system());
    EXPECT_EQ(pattern->frame.x_axis(), expected.x_axis());
    EXPECT_EQ(pattern->frame.z_axis(), expected.z_axis());
    EXPECT_EQ(pattern->local_frame().z_axis(), expected.z_axis());
    // The start centre is held in frame coordinates, which is why the world point goes through
    // to_local before the comparison.
    EXPECT_EQ(pattern->start_circle.center.actual, expected.to_local({30, 0, 0}));

    // Without a start entity the frame stays the identity and nothing is placed.
    pcd_circles loose(point(), circle({5, 0, 0}, {0, 0}));
    EXPECT_VEC(loose.frame.z_axis(), 0, 0, 1);
    loose.place_circles();
    ASSERT_EQ(loose.circles.size(), 1u);
    EXPECT_FALSE(loose.circles[0]);
}

TEST_F(GeometryPcdCircles, CircleCount)
{
    pick_queue picks{ref(add_point({0, 0, 0})), ref(add_arc({5, 0, 0}, 1, 0, 360))};
    const auto pattern = make_pcd_circles(picks);
    // Zero is a valid count: the list becomes empty and place_circles has to cope with nothing to
    // fill.
    pattern->set_circle_count(0);
    pattern->place_circles();
    EXPECT_TRUE(pattern->circles.empty());
    pattern->set_circle_count(2);
    // Fitting places the circles too: both new slots are filled without a call to place_circles.
    pattern->fit_to_frame(utility::coordinate_system());
    EXPECT_TRUE(pattern->circles[0] && pattern->circles[1]);
    pattern->set_circle_count(1);
    EXPECT_EQ(pattern->circles.size(), 1u);
}

TEST_F(GeometryPcdCircles, CloneSharesTheCirclesUntilPlacedAgain)
{
    pick_queue picks{ref(add_point({0, 0, 0})), ref(add_arc({5, 0, 0}, 1, 0, 360))};
    const auto pattern = make_pcd_circles(picks);
    pattern->set_circle_count(2);
    pattern->place_circles();
    const auto copy = as_pcd_circles(pattern->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->circles[1].get(), pattern->circles[1].get());
    // Placing must create new circle objects. Writing into the shared ones would also move the
    // circles of the pattern that was cloned.
    const std::shared_ptr<circle> old = copy->circles[1];
    copy->place_circles();
    EXPECT_NE(copy->circles[1].get(), old.get());
    EXPECT_EQ(pattern->circles[1].get(), old.get());
    EXPECT_FALSE(as_pcd_circles(std::make_shared<circle>()));
}

TEST_F(GeometryPcdCircles, CopyRules)
{
    pick_queue picks{ref(add_point({0, 0, 0})), ref(add_arc({5, 0, 0}, 1, 0, 360))};
    const auto source = make_pcd_circles(picks);
    source->set_circle_count(3);
    source->place_circles();
    source->start_circle.center.relative.z_ref() = 1;
    source->start_circle.diameter_relative = 0.1;
    source->pitch_circle.diameter_relative += 0.2;
    source->circles[1]->center.relative.z_ref() = 2;
    source->circles[1]->diameter_relative = 0.3;

    pcd_circles target;
    // The target has fewer slots than the source and a circle only in slot 1. Copying goes by
    // index into circles that already exist, so slot 0 is still null at the end.
    target.set_circle_count(2);
    target.circles[1] = std::make_shared<circle>();
    const double pitch_z = target.pitch_circle.center.relative.z();
    // A depth copy takes relative z for the start circle and the listed circle, leaves their
    // diameters at 0 and does not touch the pitch circle.
    target.copy_depth_from(source);
    EXPECT_EQ(target.start_circle.center.relative.z(), 1.0);
    EXPECT_EQ(target.start_circle.diameter_relative, 0.0);
    EXPECT_EQ(target.pitch_circle.center.relative.z(), pitch_z);
    EXPECT_EQ(target.circles[1]->center.relative.z(), 2.0);
    EXPECT_EQ(target.circles[1]->diameter_relative, 0.0);

    target.copy_from(source);
    EXPECT_EQ(target.start_circle.diameter_relative, 0.1);
    EXPECT_EQ(target.pitch_circle.diameter_relative, source->pitch_circle.diameter_relative);
    EXPECT_EQ(target.pitch_circle.center.relative.z(), source->pitch_circle.center.relative.z());
    EXPECT_EQ(target.circles[1]->diameter_relative, 0.3);
    EXPECT_FALSE(target.circles[0]);
}

TEST_F(GeometryPcdCircles, Json)
{
    const int hole = add_arc({5, 0, 0}, 1, 0, 360);
    pick_queue picks{ref(add_point({0, 0, 0})), ref(hole)};
    const auto pattern = make_pcd_circles(picks);
    pattern->set_circle_count(3);
    const Json::Value out = json_of(*pattern);
    EXPECT_EQ(out["type"].asString(), "pcd_circles_geometry");
    EXPECT_TRUE(out["n_circles"].isUInt());
    EXPECT_EQ(out["n_circles"].asUInt(), 3u);
    EXPECT_EQ(out["start_circle"]["type"].asString(), "circle_geometry");
    EXPECT_TRUE(out["plane"].isObject());

    pcd_circles back;
    back.from_json(out);
    EXPECT_EQ(json_of(back), out);
    ASSERT_EQ(back.circles.size(), 3u);
    // Reading restores the number of slots but leaves them null until update fills them.
    EXPECT_FALSE(back.circles[0]);
    back.update();
    EXPECT_TRUE(back.circles[2]);

    pcd_circles sparse;
    sparse.from_json(parse(R"({"cam_id": 3})"));
    ASSERT_EQ(sparse.circles.size(), 1u);
    EXPECT_FALSE(sparse.circles[0]);
    // A negative count reads as zero slots instead of turning into a huge unsigned size.
    sparse.from_json(parse(R"({"n_circles": -2})"));
    EXPECT_TRUE(sparse.circles.empty());
}
