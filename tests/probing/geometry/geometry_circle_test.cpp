/*
 * Checks how a circle is filled from an arc, re-expressed in another frame, offset, copied and
 * stored. Values come in pairs: the actual part is read from the entity, the relative part is the
 * user's offset, and accessors such as diameter() give their sum. Building or updating from an arc
 * sets the actual values in world coordinates, and fit_to_frame then turns them into a given frame
 * without touching the offsets. Several tests use a circle with no arc behind it, which update and
 * fitting must leave largely as it was.
 */
#include "geometry_fixture.h"

#include "probing/geometry/circle.h"
#include "probing/geometry/point.h"

using namespace probing::geometry;

using GeometryCircle = GeometryTest;

TEST_F(GeometryCircle, Defaults)
{
    // By its sweep a default circle is full, yet with no diameter and no entity it does not count
    // as valid.
    const circle c;
    EXPECT_EQ(c.kind, 8);
    EXPECT_EQ(c.kind_code(), 1);
    EXPECT_EQ(c.sweep_angle_actual, 360.0);
    EXPECT_EQ(c.diameter_actual, 0.0);
    EXPECT_FALSE(c.flipped);
    EXPECT_TRUE(c.detection.empty());
    EXPECT_TRUE(c.is_full_circle());
    EXPECT_FALSE(c.is_valid());
}

TEST_F(GeometryCircle, StartAndSweepAreFolded)
{
    struct row {
        double start, sweep;
        double expected_start, expected_sweep;
    };
    // Starts are folded into the range above -180 up to and including 180: -190 becomes 170, 200
    // becomes -160, and -180 becomes 180. A sweep of -360 turns into 360, while a partial sweep
    // such as -45 keeps its sign and so its direction.
    const row rows[] = {
        {-190, -360, 170, 360}, {180, 90, 180, 90},  {-180, 90, 180, 90},
        {540, 360, 180, 360},   {-90, -45, -90, -45}, {200, 360, -160, 360},
    };
    for (const row& r : rows) {
        const circle c(ref(add_arc({0, 0, 0}, 1, r.start, r.sweep)));
        EXPECT_NEAR(c.start_angle_actual, r.expected_start, 1e-9) << r.start;
        EXPECT_NEAR(c.sweep_angle_actual, r.expected_sweep, 1e-9) << r.start;
    }
}

TEST_F(GeometryCircle, ArcInARotatedView)
{
    // Front view: x (1, 0, 0), y (0, 0, 1), z (0, -1, 0).
    const circle c(ref(add_arc({1, 2, 3}, 5, 90, 180, 2)));
    // The drawn centre (1, 2, 3) is summed along the view axes: 1 along x, 2 along world z and 3
    // along world -y, which gives (1, -3, 2).
    EXPECT_VEC(c.center.actual, 1, -3, 2);
    EXPECT_DOUBLE_EQ(c.diameter_actual, 10);
    EXPECT_NEAR(c.start_angle_actual, 90, 1e-9);
    EXPECT_NEAR(c.sweep_angle_actual, 180, 1e-9);
    EXPECT_VEC(c.frame.x_axis(), 1, 0, 0);
    EXPECT_VEC(c.frame.y_axis(), 0, 0, 1);
    EXPECT_VEC(c.frame.z_axis(), 0, -1, 0);
    EXPECT_VEC(c.frame.origin(), 1, -3, 2);
    EXPECT_VEC(c.local_frame().z_axis(), 0, -1, 0);
    // The start at 90 degrees lies 5 along the view's y axis, which is world z, so z goes from 2
    // to 7. The end at 270 lies opposite, at -3.
    EXPECT_VEC(c.start_point(), 1, -3, 7);
    EXPECT_VEC(c.end_point(), 1, -3, -3);
    // The angle counts from the arc's start, so 90 means 90 + 90 = 180 degrees in the frame, or 1
    // - 5 = -4 in x.
    EXPECT_VEC(c.point_at_angle(90), -4, -3, 2);
    EXPECT_TRUE(c.is_valid());

    // Expressed in the view's own frame, the arc reads as it was drawn.
    circle fitted = c;
    EXPECT_TRUE(fitted.fit_to_frame(utility::coordinate_system({1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {})));
    EXPECT_VEC(fitted.center.actual, 1, 2, 3);
    EXPECT_NEAR(fitted.start_angle_actual, 90, 1e-9);
    EXPECT_NEAR(fitted.sweep_angle_actual, 180, 1e-9);
    // Fitting converts the centre and angles but leaves the circle's own frame in world axes.
    EXPECT_VEC(fitted.frame.z_axis(), 0, -1, 0);
}

TEST_F(GeometryCircle, UpdateResetsTheFrameAndKeepsRelativeValues)
{
    const int arc = add_arc({4, 5, 6}, 2, 0, 360, 2);
    circle c(ref(arc));
    c.diameter_relative = 0.5;
    c.center.relative = {0, 0, -1};
    c.flipped = true;
    c.set_detection_points({{{1, 1, 1}, 1}});
    c.update();
    EXPECT_FALSE(c.flipped);
    // The diameter is read afresh as 4 from radius 2 and the kept offset of 0.5 is added. The flip
    // is cleared, but depth offset and detection points survive the update.
    EXPECT_DOUBLE_EQ(c.diameter(), 4.5);
    EXPECT_VEC(c.center.relative, 0, 0, -1);
    EXPECT_EQ(c.detection_points().size(), 1u);

    // A circle whose entity is a line: only the frame goes back to the identity.
    circle wrong;
    wrong.entity = ref(add_line({0, 0, 0}, {1, 0, 0}));
    wrong.frame = c.frame;
    wrong.center.actual = {1, 2, 3};
    wrong.diameter_actual = 7;
    wrong.start_angle_actual = 30;
    wrong.sweep_angle_actual = 40;
    wrong.flipped = true;
    wrong.update();
    EXPECT_VEC(wrong.frame.z_axis(), 0, 0, 1);
    EXPECT_VEC(wrong.frame.origin(), 0, 0, 0);
    EXPECT_VEC(wrong.center.actual, 1, 2, 3);
    EXPECT_EQ(wrong.diameter_actual, 7.0);
    EXPECT_EQ(wrong.start_angle_actual, 30.0);
    EXPECT_EQ(wrong.sweep_angle_actual, 40.0);
    EXPECT_TRUE(wrong.flipped);

    // Nor is it refitted to a tilted plane, which turned and moved it on every load.
    EXPECT_TRUE(wrong.fit_to_frame(utility::coordinate_system({1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {})));
    EXPECT_VEC(wrong.center.actual, 1, 2, 3);
    EXPECT_EQ(wrong.start_angle_actual, 30.0);
}

TEST_F(GeometryCircle, SetDiameterAndDisplayText)
{
    circle c;
    c.diameter_actual = 9.98;
    // The return value is the change against the measured size, 10 - 9.98 = 0.02. The actual
    // diameter stays as read, so the difference is held in the offset.
    EXPECT_NEAR(c.set_diameter(10), 0.02, 1e-12);
    EXPECT_EQ(c.diameter_actual, 9.98);
    EXPECT_DOUBLE_EQ(c.diameter(), 10);

    circle shown;
    shown.center.actual = {10, 2, 0};
    shown.center.relative = {0, 0.5, 0};
    shown.diameter_actual = 8;
    // The text prints sums of actual and relative parts, here 2 + 0.5 for Y.
    EXPECT_EQ(shown.display_text(), L"X:10. Y:2.5 Z:0. D:8.");
}

TEST_F(GeometryCircle, FitToAFrameWithReversedZ)
{
    circle c(ref(add_arc({0, 0, 0}, 1, 0, 90)));
    c.start_angle_relative = 5;
    // Seen from below, the arc from 0 to 90 runs from 0 to -90. It is stored with its ends
    // swapped, starting at -90 with a sweep of +90, so the sweep keeps its sign. The relative
    // start of 5 is not converted.
    EXPECT_TRUE(c.fit_to_frame(utility::coordinate_system({1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {})));
    EXPECT_NEAR(c.start_angle_actual, -90, 1e-9);
    EXPECT_NEAR(c.sweep_angle_actual, 90, 1e-9);
    EXPECT_EQ(c.start_angle_relative, 5.0);
}

TEST_F(GeometryCircle, FitToFrame)
{
    // A quarter turn about z: the start turns back by 90 degrees, the centre is re-expressed.
    circle arc(ref(add_arc({10, 0, 0}, 2, 30, 270)));
    arc.fit_to_frame(utility::coordinate_system({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 5, 0}));
    EXPECT_NEAR(arc.start_angle_actual, -60, 1e-9);
    // The centre less the origin is (10, -5, 0). Its part along the new x axis (0, 1, 0) is -5 and
    // along the new y axis (-1, 0, 0) is -10.
    EXPECT_VEC(arc.center.actual, -5, -10, 0);

    // Full circles start at 0.
    circle full(ref(add_arc({0, 0, 0}, 2, 45, 360)));
    full.fit_to_frame(utility::coordinate_system());
    EXPECT_EQ(full.start_angle_actual, 0.0);

    // Without an entity nothing changes.
    circle loose;
    loose.start_angle_actual = 45;
    loose.sweep_angle_actual = 90;
    loose.center.actual = {1, 1, 1};
    loose.fit_to_frame(utility::coordinate_system({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 5, 0}));
    EXPECT_EQ(loose.start_angle_actual, 45.0);
    EXPECT_VEC(loose.center.actual, 1, 1, 1);
}

TEST_F(GeometryCircle, PointsUseActualValuesOnly)
{
    // Each offset set below would move the points if it were counted; the start still lies at (5,
    // 0, 0) and the end 90 degrees on at (0, 5, 0).
    circle c(ref(add_arc({0, 0, 0}, 5, 0, 90)));
    c.start_angle_relative = 45;
    c.diameter_relative = 4;
    c.center.relative = {1, 1, 1};
    c.sweep_angle_relative = -90;
    EXPECT_VEC(c.start_point(), 5, 0, 0);
    EXPECT_VEC(c.end_point(), 0, 5, 0);
    EXPECT_VEC(c.point_at_angle(180), -5, 0, 0);
    EXPECT_FALSE(c.is_full_circle());
    // A full turn counts in either direction.
    c.sweep_angle_actual = -360;
    EXPECT_TRUE(c.is_full_circle());
}

TEST_F(GeometryCircle, FromAPointOnTheCircleAndACentre)
{
    // Centre, size and start angle go into the relative parts, which is why the actual diameter
    // stays 0 while diameter() gives 2 * 50. The centre takes its depth from the point, here -5.
    const circle pitch({50, 0, -5}, {0, 0});
    EXPECT_DOUBLE_EQ(pitch.diameter(), 100);
    EXPECT_EQ(pitch.diameter_actual, 0.0);
    EXPECT_VEC(pitch.center.position(), 0, 0, -5);
    EXPECT_VEC(pitch.center.actual, 0, 0, 0);
    EXPECT_NEAR(pitch.start_angle(), 0, 1e-9);
    EXPECT_EQ(pitch.entity.cam_id, -1);

    // The point lies 3 below the centre, which gives a start of -90 and a diameter of 6.
    const circle below({1, -1, 2}, {1, 2});
    EXPECT_NEAR(below.start_angle(), -90, 1e-9);
    EXPECT_DOUBLE_EQ(below.diameter(), 6);
    const circle left({-3, 3, 0}, {0, 0});
    EXPECT_NEAR(left.start_angle(), 135, 1e-9);

    // With no distance between point and centre there is no angle to take, so the circle keeps its
    // defaults; even the depth 7 is not used.
    const circle same({1, 2, 7}, {1, 2});
    EXPECT_EQ(same.diameter(), 0.0);
    EXPECT_VEC(same.center.position(), 0, 0, 0);
    EXPECT_EQ(same.sweep_angle(), 360.0);
}

TEST_F(GeometryCircle, ReferencePointsAndCentreAngles)
{
    circle c;
    c.center.actual = {1, 2, 3};
    c.diameter_actual = 8;
    utility::vector_3d centre, low, high;
    EXPECT_EQ(c.reference_points(centre, low, high), 0);
    // The centre is flattened to z = 0, and the two corners are plus and minus the radius of 4
    // about the origin, not about the centre.
    EXPECT_VEC(centre, 1, 2, 0);
    EXPECT_VEC(low, -4, -4, 0);
    EXPECT_VEC(high, 4, 4, 0);

    struct row {
        utility::vector_3d centre;
        double x, y;
    };
    // The expected x and y are angles in degrees from 0 up to 360, not lengths. In the first
    // column a centre towards +y gives 0, towards -z 90, towards -y 180 and towards +z 270.
    const row rows[] = {
        {{5, 1, 0}, 0, 180},
        {{5, 0, 1}, 270, 270},
        {{0, -1, 0}, 180, 0},
        {{0, 0, -2}, 90, 90},
    };
    for (const row& r : rows) {
        c.center.actual = r.centre;
        EXPECT_NEAR(c.center_2d().x(), r.x, 1e-9);
        EXPECT_NEAR(c.center_2d().y(), r.y, 1e-9);
    }
}

TEST_F(GeometryCircle, CopiesAndReferences)
{
    auto source = std::make_shared<circle>();
    source->center.relative = {1, 2, 3};
    source->diameter_relative = 0.5;
    source->start_angle_relative = 9;
    circle c;
    c.copy_from(source);
    // Of the centre offset only z is copied, together with the diameter offset; the x, y and start
    // angle offsets of the source stay behind.
    EXPECT_VEC(c.center.relative, 0, 0, 3);
    EXPECT_EQ(c.diameter_relative, 0.5);
    EXPECT_EQ(c.start_angle_relative, 0.0);

    circle depth;
    depth.copy_depth_from(source);
    EXPECT_VEC(depth.center.relative, 0, 0, 3);
    EXPECT_EQ(depth.diameter_relative, 0.0);
    // A source of another kind must not disturb the circle's diameter offset.
    depth.copy_from(make_point());
    EXPECT_EQ(depth.diameter_relative, 0.0);

    circle referenced(ref(add_arc({0, 0, 0}, 1, 0, 360)));
    referenced.center.entity = ref(add_point({0, 0, 0}));
    entity_ref_set refs;
    referenced.collect_entity_refs(refs);
    // Both the arc and the entity behind the centre point are reported, since the circle depends
    // on either.
    EXPECT_EQ(refs, (entity_ref_set{{referenced.entity.cam_id, -1}, {referenced.center.entity.cam_id, -1}}));

    referenced.set_detection_points({{{1, 2, 3}, 2}});
    const auto cloned = as_circle(referenced.clone());
    ASSERT_TRUE(cloned);
    EXPECT_EQ(json_of(*cloned), json_of(referenced));
    EXPECT_FALSE(as_circle(make_point()));
}

TEST_F(GeometryCircle, Json)
{
    circle c(ref(add_arc({1, 2, 3}, 5, 30, 120, 5)));
    c.diameter_relative = 0.25;
    c.flipped = true;
    c.set_detection_points({{{1, 1, 1}, 1}});
    const Json::Value out = json_of(c);
    EXPECT_EQ(out["type"].asString(), "circle_geometry");
    EXPECT_EQ(out["center"]["type"].asString(), "point_geometry");
    EXPECT_TRUE(out["plane"].isObject());
    EXPECT_TRUE(out["detection"].isArray());
    EXPECT_TRUE(out["flipped"].asBool());

    circle back;
    back.from_json(out);
    EXPECT_EQ(json_of(back), out);
    // The axes must come back exactly, hence plain equality. The frame's origin is not stored, so
    // it reads back as zero even though the arc was away from the origin.
    EXPECT_EQ(back.frame.x_axis(), c.frame.x_axis());
    EXPECT_EQ(back.frame.z_axis(), c.frame.z_axis());
    EXPECT_VEC(back.frame.origin(), 0, 0, 0);

    circle sparse;
    sparse.from_json(parse(R"({"diameter_actual": 4})"));
    // A missing sweep reads as 0, not as the default of 360, so a stored circle needs its sweep
    // written out. A missing plane gives the identity axes.
    EXPECT_EQ(sparse.sweep_angle_actual, 0.0);
    EXPECT_EQ(sparse.diameter_actual, 4.0);
    EXPECT_FALSE(sparse.flipped);
    EXPECT_EQ(sparse.entity.cam_id, -1);
    EXPECT_VEC(sparse.frame.x_axis(), 1, 0, 0);
}
