/*
 * Builds bolt holes from three picked arcs and follows them through fitting, updating, copying and
 * JSON. Making one fills its three circles only; the bolt circle's centre, diameter and hole
 * angles come from fit_to_frame, which first takes the circles into the given frame. Tests that
 * check fitted values therefore fit before they look. Validity rests on the entities of the three
 * circles, not on the reference the bolt hole itself carries.
 */
#include "geometry_fixture.h"

#include "probing/geometry/bolt_hole.h"

using namespace probing::geometry;

class GeometryBoltHole : public GeometryTest {
protected:
    // A bolt hole built from arcs of diameter 2 at the three centres.
    static std::shared_ptr<bolt_hole> holes_at(const P3D& a, const P3D& b, const P3D& c)
    {
        // Making the bolt hole takes its three arcs off the queue, hence the check that nothing is
        // left. The result may be null on failure, so callers assert it before use where they can.
        pick_queue picks{ref(add_arc(a, 1, 0, 360)), ref(add_arc(b, 1, 0, 360)), ref(add_arc(c, 1, 0, 360))};
        auto result = make_bolt_hole(picks);
        EXPECT_TRUE(picks.empty());
        return result;
    }
};

TEST_F(GeometryBoltHole, FitsTheBoltCircleThroughTheHoles)
{
    const auto holes = holes_at({10, 0, 0}, {0, 10, 0}, {-10, 0, 0});
    ASSERT_TRUE(holes);
    EXPECT_EQ(holes->kind, 9);
    EXPECT_EQ(holes->kind_code(), 1);
    // No bolt circle exists before the fit, although the holes already have their centres.
    EXPECT_EQ(holes->diameter_actual, 0.0);
    EXPECT_VEC(holes->circle_2.center.actual, 0, 10, 0);
    EXPECT_TRUE(holes->fit_to_frame(utility::coordinate_system()));
    EXPECT_VEC(holes->center.actual, 0, 0, 0);
    // Each hole lies 10 from the fitted centre, giving a diameter of 20. The angles are in
    // degrees, counted from the X axis towards Y.
    EXPECT_NEAR(holes->diameter_actual, 20, 1e-9);
    EXPECT_NEAR(holes->circle_1_angle_actual, 0, 1e-9);
    EXPECT_NEAR(holes->circle_2_angle_actual, 90, 1e-9);
    EXPECT_NEAR(holes->circle_3_angle_actual, 180, 1e-9);
    EXPECT_EQ(holes->display_text(),
              L"C1:(X:10. Y:0. Z:0. D:2.) C2:(X:0. Y:10. Z:0. D:2.) C3:(X:-10. Y:0. Z:0. D:2.)");
}

TEST_F(GeometryBoltHole, OffCentreCircleInAShiftedFrame)
{
    // Centre (3, 4), radius 5; the frame moves the origin to (3, 0, 0).
    const auto holes = holes_at({8, 4, -5}, {3, 9, -5}, {-2, 4, -5});
    ASSERT_TRUE(holes);
    // Hole 1 moves from (8, 4) to (5, 4) and the fitted centre becomes (0, 4). The angles are
    // taken about that centre: hole 1 is at 0 degrees, whereas about the frame's origin it would
    // be near 38.7.
    holes->fit_to_frame(utility::coordinate_system({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {3, 0, 0}));
    EXPECT_VEC(holes->circle_1.center.actual, 5, 4, -5);
    EXPECT_VEC(holes->center.actual, 0, 4, -5);
    EXPECT_NEAR(holes->diameter_actual, 10, 1e-9);
    EXPECT_NEAR(holes->circle_1_angle_actual, 0, 1e-9);
    EXPECT_NEAR(holes->circle_2_angle_actual, 90, 1e-9);
    EXPECT_NEAR(holes->circle_3_angle_actual, 180, 1e-9);
}

TEST_F(GeometryBoltHole, CentreTakesTheLowestHoleDepth)
{
    const auto holes = holes_at({10, 0, -5}, {0, 10, -6}, {-10, 0, -4});
    holes->fit_to_frame(utility::coordinate_system());
    // The depths are -5, -6 and -4; the centre takes the minimum, not the mean of -5.
    EXPECT_NEAR(holes->center.actual.z(), -6, 1e-9);
}

TEST_F(GeometryBoltHole, CollinearHolesKeepTheBoltCircle)
{
    const auto holes = holes_at({0, 0, 0}, {10, 0, 0}, {20, 0, 0});
    ASSERT_TRUE(holes);
    // No circle passes through three points on a line. These marker values show that the fit then
    // leaves its previous results untouched.
    holes->center.actual = {1, 2, 3};
    holes->diameter_actual = 7;
    holes->circle_1_angle_actual = 11;
    holes->circle_2_angle_actual = 12;
    holes->circle_3_angle_actual = 13;
    // The fit still answers true, so its result does not reveal the collinear case. The holes do
    // move into the frame, from Z 0 to -5, while the bolt circle's centre is not even shifted.
    EXPECT_TRUE(holes->fit_to_frame(utility::coordinate_system({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 5})));
    EXPECT_VEC(holes->circle_3.center.actual, 20, 0, -5);
    EXPECT_VEC(holes->center.actual, 1, 2, 3);
    EXPECT_EQ(holes->diameter_actual, 7.0);
    EXPECT_EQ(holes->circle_1_angle_actual, 11.0);
    EXPECT_EQ(holes->circle_2_angle_actual, 12.0);
    EXPECT_EQ(holes->circle_3_angle_actual, 13.0);
    EXPECT_TRUE(std::isfinite(holes->diameter_actual));
}

TEST_F(GeometryBoltHole, NeedsThreeArcsInFront)
{
    const int a = add_arc({0, 0, 0}, 1, 0, 360);
    const int b = add_arc({5, 0, 0}, 1, 0, 360);
    const int l = add_line({0, 0, 0}, {1, 0, 0});
    // A line in third place refuses the whole set, and the two arcs before it stay queued. A
    // failed attempt consumes nothing, just as with too few picks.
    pick_queue picks{ref(a), ref(b), ref(l)};
    EXPECT_FALSE(make_bolt_hole(picks));
    EXPECT_EQ(picks.size(), 3u);
    pick_queue short_queue{ref(a), ref(b)};
    EXPECT_FALSE(make_bolt_hole(short_queue));
    EXPECT_EQ(short_queue.size(), 2u);
    // Only the front three picks are examined and taken, so the line behind them does no harm. The
    // same arc may also appear twice.
    pick_queue more{ref(a), ref(b), ref(a), ref(l)};
    EXPECT_TRUE(make_bolt_hole(more));
    ASSERT_EQ(more.size(), 1u);
    EXPECT_EQ(more.front().cam_id, l);
}

TEST_F(GeometryBoltHole, ValidOnlyWithThreeCircleEntities)
{
    const auto holes = holes_at({10, 0, 0}, {0, 10, 0}, {-10, 0, 0});
    EXPECT_TRUE(holes->is_valid());
    // The bolt hole gets a reference of its own to show that it cannot make up for a circle
    // without a usable entity. The empty bolt hole below repeats this with no circles set.
    holes->entity = ref(add_point({0, 0, 0}));
    holes->circle_2.entity.cam_id = 0;
    EXPECT_FALSE(holes->is_valid());
    bolt_hole empty;
    empty.entity = holes->entity;
    EXPECT_FALSE(empty.is_valid());

    entity_ref_set refs;
    holes->collect_entity_refs(refs);
    // The id 0 given to circle_2 is still collected although it makes the bolt hole invalid. The
    // set holds the bolt hole's own reference beside those of its circles.
    EXPECT_EQ(refs, (entity_ref_set{{0, -1},
                                    {holes->entity.cam_id, -1},
                                    {holes->circle_1.entity.cam_id, -1},
                                    {holes->circle_3.entity.cam_id, -1}}));
}

TEST_F(GeometryBoltHole, UpdateRereadsOnlyTheCircles)
{
    const auto holes = holes_at({10, 0, 0}, {0, 10, 0}, {-10, 0, 0});
    holes->fit_to_frame(utility::coordinate_system());
    // The radius is changed in the host's entity, behind the geometry's back. update picks it up
    // as diameter 6 and keeps the fitted bolt circle, which does not return to its unfitted zero.
    host::find_entity(holes->circle_1.entity.cam_id)->e.u.arc.radius = 3;
    holes->update();
    EXPECT_EQ(holes->circle_1.diameter_actual, 6.0);
    EXPECT_NEAR(holes->diameter_actual, 20, 1e-9);
    EXPECT_NEAR(holes->circle_2_angle_actual, 90, 1e-9);
}

TEST_F(GeometryBoltHole, CopyRules)
{
    auto source = std::make_shared<bolt_hole>();
    source->center.relative = {1, 1, 1};
    source->circle_1.center.relative = {2, 2, 2};
    source->circle_2.diameter_relative = 0.5;
    source->circle_3.center.relative = {0, 0, 3};
    source->diameter_relative = 4;
    source->circle_1_angle_relative = 5;
    source->circle_3_angle_relative = 6;

    bolt_hole depth;
    // Only the Z of each relative centre is taken, so (2, 2, 2) arrives as (0, 0, 2); diameters
    // stay at zero.
    depth.copy_depth_from(source);
    EXPECT_VEC(depth.center.relative, 0, 0, 1);
    EXPECT_VEC(depth.circle_1.center.relative, 0, 0, 2);
    EXPECT_VEC(depth.circle_3.center.relative, 0, 0, 3);
    EXPECT_EQ(depth.circle_2.diameter_relative, 0.0);
    EXPECT_EQ(depth.diameter_relative, 0.0);

    bolt_hole all;
    // copy_from adds the relative diameters and angles, but centres still pass on their depth
    // alone.
    all.copy_from(source);
    EXPECT_VEC(all.circle_1.center.relative, 0, 0, 2);
    EXPECT_EQ(all.circle_2.diameter_relative, 0.5);
    EXPECT_EQ(all.diameter_relative, 4.0);
    EXPECT_EQ(all.circle_1_angle_relative, 5.0);
    EXPECT_EQ(all.circle_3_angle_relative, 6.0);
    // A source of another class changes nothing: the diameter remains 4.
    all.copy_from(std::make_shared<circle>());
    EXPECT_EQ(all.diameter_relative, 4.0);

    const auto cloned = as_bolt_hole(source->clone());
    ASSERT_TRUE(cloned);
    EXPECT_NE(cloned.get(), source.get());
    EXPECT_EQ(json_of(*cloned), json_of(*source));
    EXPECT_FALSE(as_bolt_hole(std::make_shared<circle>()));
}

TEST_F(GeometryBoltHole, Json)
{
    const auto holes = holes_at({10, 0, 0}, {0, 10, 0}, {-10, 0, 0});
    holes->fit_to_frame(utility::coordinate_system());
    // The frame is stored under "plane" as rotation angles, so this turn about Z appears as c.
    holes->frame = utility::coordinate_system::from_rotation_angles({0, 0, 45});
    holes->circle_2_angle_relative = 1.5;
    const Json::Value out = json_of(*holes);
    EXPECT_EQ(out["type"].asString(), "bolt_hole_geometry");
    for (const char* key : {"center", "circle_1", "circle_2", "circle_3", "plane"})
        EXPECT_TRUE(out[key].isObject()) << key;
    EXPECT_EQ(out["circle_3"]["type"].asString(), "circle_geometry");
    EXPECT_NEAR(out["plane"]["c"].asDouble(), 45, 1e-9);

    bolt_hole back;
    // The circles' references are looked up again in the host, so the copy is valid only while the
    // three arcs exist.
    back.from_json(out);
    EXPECT_EQ(json_of(back), out);
    EXPECT_TRUE(back.is_valid());

    bolt_hole sparse;
    sparse.from_json(parse(R"({"diameter_actual": 3})"));
    EXPECT_EQ(sparse.diameter_actual, 3.0);
    // Absent members read as zero, and that includes the sweep angle, which does not default to a
    // full turn.
    EXPECT_EQ(sparse.circle_1.sweep_angle_actual, 0.0);
    EXPECT_EQ(sparse.circle_1_angle_actual, 0.0);
}
