/*
 * Checks a line geometry from its creation out of picks to its storage as JSON. A line may refer
 * to a host line of its own, or rest on two points that carry their own references, and updating,
 * fitting, validity and reference collection depend on which of these holds. Each point keeps the
 * coordinates read from the model apart from the user's offset, and a position is the sum of the
 * two. Most tests therefore check which of the two parts an operation changes.
 */
#include "geometry_fixture.h"

#include "probing/geometry/line.h"

using namespace probing::geometry;

using GeometryLine = GeometryTest;

TEST_F(GeometryLine, PickedHostLineIsShortened)
{
    const int id = add_line({0, 0, 0}, {10, 0, 0});
    pick_queue picks{ref(id)};
    const auto l = line_from_picks(picks);
    ASSERT_TRUE(l);
    EXPECT_TRUE(picks.empty());
    EXPECT_EQ(l->entity.cam_id, id);
    EXPECT_VEC(l->point_1.actual, 0, 0, 0);
    // A tenth of the length of 10 is taken off at each end. It goes into the offsets, so the
    // actual ends stay at 0 and 10, and the middle stays at 5.
    EXPECT_VEC(l->point_1.relative, 1, 0, 0);
    EXPECT_VEC(l->point_2.actual, 10, 0, 0);
    EXPECT_VEC(l->point_2.relative, -1, 0, 0);
    EXPECT_DOUBLE_EQ(l->mid_x(), 5);
    EXPECT_TRUE(l->is_valid());

    // Reading the model again keeps the shortening, as it keeps any offset the user made.
    l->update();
    EXPECT_VEC(l->point_1.relative, 1, 0, 0);
    EXPECT_VEC(l->point_2.relative, -1, 0, 0);
    EXPECT_DOUBLE_EQ(l->start_x(), 1);
}

TEST_F(GeometryLine, UpdateRoundsToEightDecimalsAndKeepsWhatItDoesNotRead)
{
    const int id = add_line({1.000000004, -2.000000006, 0}, {0.123456786, -0.123456786, 5});
    line l(ref(id));
    // The ninth decimal decides: 1.000000004 becomes 1, while -2.000000006 becomes -2.00000001.
    EXPECT_DOUBLE_EQ(l.point_1.actual.x(), 1.0);
    EXPECT_DOUBLE_EQ(l.point_1.actual.y(), -2.00000001);
    EXPECT_DOUBLE_EQ(l.point_2.actual.x(), 0.12345679);
    EXPECT_DOUBLE_EQ(l.point_2.actual.y(), -0.12345679);
    // A zero coordinate must not come out as negative zero.
    EXPECT_FALSE(std::signbit(l.point_1.actual.z()));

    const int point_id = add_point({0, 0, 0});
    l.point_1.entity = ref(point_id);
    l.point_1.angle = 20;
    l.point_1.set_detection_points({{{1, 1, 1}, 1}});
    l.point_2.relative = {1, 2, 3};
    // A wrong value is planted so that the update has to replace it from the host line.
    l.point_2.actual = {7, 7, 7};
    l.update();
    // The actual parts are read again; the points' references, angles, detection points and
    // the user's offsets stay.
    EXPECT_DOUBLE_EQ(l.point_2.actual.x(), 0.12345679);
    EXPECT_DOUBLE_EQ(l.point_2.actual.z(), 5);
    EXPECT_EQ(l.point_1.entity.cam_id, point_id);
    EXPECT_EQ(l.point_1.angle, 20.0);
    EXPECT_EQ(l.point_1.detection.size(), 1u);
    EXPECT_VEC(l.point_2.relative, 1, 2, 3);

    // Without an own host line nothing is re-read.
    line loose;
    loose.point_1 = point(ref(add_point({4, 4, 4})));
    // Differs from the host point's 4, 4, 4, so a re-read through the point's own reference would
    // show.
    loose.point_1.actual = {1, 1, 1};
    loose.update();
    EXPECT_VEC(loose.point_1.actual, 1, 1, 1);
}

TEST_F(GeometryLine, BuildsFromPicks)
{
    const int a = add_point({1, 2, 3});
    const int b = add_point({4, 5, 6});
    const int l = add_line({0, 0, 0}, {1, 0, 0});
    const int arc = add_arc({0, 0, 0}, 1, 0, 360);

    pick_queue two{ref(a), ref(b), ref(l)};
    auto built = line_from_picks(two);
    ASSERT_TRUE(built);
    EXPECT_EQ(two.size(), 1u);
    EXPECT_VEC(built->point_1.actual, 1, 2, 3);
    EXPECT_VEC(built->point_2.actual, 4, 5, 6);
    EXPECT_EQ(built->point_1.entity.cam_id, a);
    EXPECT_EQ(built->point_2.entity.cam_id, b);
    // The references stay with the two points; the line itself has none, and is valid all the
    // same.
    EXPECT_EQ(built->entity.cam_id, -1);
    EXPECT_TRUE(built->is_valid());

    // A point followed by a line: a line of length zero, only the point is used.
    pick_queue one{ref(a), ref(l)};
    built = line_from_picks(one);
    ASSERT_TRUE(built);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one.front().cam_id, l);
    EXPECT_VEC(built->point_1.actual, 1, 2, 3);
    EXPECT_VEC(built->point_2.actual, 1, 2, 3);
    // Both ends refer to the same host point.
    EXPECT_EQ(built->point_2.entity.cam_id, a);

    // The first pick decides: an arc in front builds nothing, even with a point behind it, and the
    // queue stays whole.
    pick_queue other{ref(arc), ref(a)};
    EXPECT_FALSE(line_from_picks(other));
    EXPECT_EQ(other.size(), 2u);
    pick_queue none;
    EXPECT_FALSE(line_from_picks(none));
}

TEST_F(GeometryLine, SurfacePickRunsAlongTheNormal)
{
    probing::cam::CamEntityRef pick(add_surface(flat(2)), -1);
    pick.u = 3;
    pick.v = 4;
    // The same pick twice shows that a surface pick builds the line alone and the second one
    // stays.
    pick_queue picks{pick, pick};
    const auto l = line_from_picks(picks);
    ASSERT_TRUE(l);
    EXPECT_EQ(picks.size(), 1u);
    EXPECT_VEC(l->point_1.actual, 3, 4, 2);
    // The line starts at the picked spot and ends 10 further along the normal, here from z 2 to z
    // 12.
    EXPECT_VEC(l->point_2.actual, 3, 4, 12);
    EXPECT_EQ(l->entity.cam_id, -1);
    EXPECT_EQ(l->point_1.entity.cam_id, -1);
    // Neither the line nor its first point keeps a reference to the surface, so the result does
    // not count as valid.
    EXPECT_FALSE(l->is_valid());
}

TEST_F(GeometryLine, FlippedSwapsStartAndEndButNotTheText)
{
    point first, second;
    first.actual = {1, 0, 0};
    second.actual = {2, 0, 0};
    line l(first, second);
    EXPECT_DOUBLE_EQ(l.start_x(), 1);
    l.flipped = true;
    EXPECT_DOUBLE_EQ(l.start_x(), 2);
    EXPECT_DOUBLE_EQ(l.end_x(), 1);
    // The start is the stored second point itself and not a copy, so writing through it changes
    // the line.
    EXPECT_EQ(&l.start_point(), &l.point_2);
    EXPECT_EQ(l.display_text(), L"P1:(X:1. Y:0. Z:0.) P2:(X:2. Y:0. Z:0.)");

    l.set_start_x(5);
    // The setter moves the position to 5 through the offset, as the actual coordinate stays 2.
    EXPECT_DOUBLE_EQ(l.point_2.x(), 5);
    EXPECT_DOUBLE_EQ(l.point_2.actual_x(), 2);
    l.set_end_actual(7, 8, 9);
    // While flipped, the end is the first point, so that is where the values land.
    EXPECT_VEC(l.point_1.actual, 7, 8, 9);
    l.set_start_actual(1, 1, 1);
    EXPECT_VEC(l.point_2.actual, 1, 1, 1);
    l.set_end_z(-3);
    EXPECT_DOUBLE_EQ(l.end_z(), -3);
}

TEST_F(GeometryLine, MidSettersMoveBothPoints)
{
    line l;
    l.point_2.actual = {0, 0, 4};
    // The middle lies at 2, so reaching 5 shifts both ends by 3. The shift goes into the offsets
    // and the length is kept.
    l.set_mid_z(5);
    EXPECT_DOUBLE_EQ(l.point_1.z(), 3);
    EXPECT_DOUBLE_EQ(l.point_2.z(), 7);
    EXPECT_VEC(l.point_1.relative, 0, 0, 3);
    EXPECT_VEC(l.point_2.relative, 0, 0, 3);
    l.set_mid_x(-1);
    l.set_mid_y(utility::variant(2));
    EXPECT_DOUBLE_EQ(l.mid_x(), -1);
    EXPECT_DOUBLE_EQ(l.mid_y(), 2);
    EXPECT_DOUBLE_EQ(l.mid_z(), 5);
}

TEST_F(GeometryLine, ShortenMovesEachEndByHalfTheFraction)
{
    line l;
    l.point_1.actual = {0, 0, 0};
    l.point_2.actual = {10, 20, 0};
    l.point_1.relative = {0, 0, 1};
    l.shorten(0.5);
    // With 0.5, each end moves by a quarter of the vector 10, 20, 0, which is 2.5, 5, 0. The
    // vector comes from the actual points: the first point's offset of 1 in z is neither counted
    // nor lost.
    EXPECT_VEC(l.point_1.position(), 2.5, 5, 1);
    EXPECT_VEC(l.point_2.position(), 7.5, 15, 0);
    EXPECT_VEC(l.point_2.actual, 10, 20, 0);
}

TEST_F(GeometryLine, FitToFrame)
{
    // The frame's x axis runs along the model's y and its origin is at x 1. The end 1, 5, 0 is
    // thus 0, 5, 0 from the origin and becomes 5, 0, 0 in the frame.
    const utility::coordinate_system frame({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {1, 0, 0});
    line picked(ref(add_line({1, 0, 0}, {1, 5, 0})));
    picked.point_1.relative = {0, 0, 2};
    EXPECT_TRUE(picked.fit_to_frame(frame));
    EXPECT_VEC(picked.point_1.actual, 0, 0, 0);
    EXPECT_VEC(picked.point_2.actual, 5, 0, 0);
    // The offset is not turned along with the actual point.
    EXPECT_VEC(picked.point_1.relative, 0, 0, 2);

    // No own reference: each point fits itself when it is a host point.
    line loose;
    loose.point_1 = point(ref(add_point({1, 3, 0})));
    loose.point_2.actual = {9, 9, 9};
    EXPECT_TRUE(loose.fit_to_frame(frame));
    EXPECT_VEC(loose.point_1.actual, 3, 0, 0);
    EXPECT_VEC(loose.point_2.actual, 9, 9, 9);

    // An own reference that is no line changes nothing.
    line odd;
    odd.entity = ref(add_point({0, 0, 0}));
    odd.point_1.actual = {4, 4, 4};
    // The call still reports success when there was nothing to fit.
    EXPECT_TRUE(odd.fit_to_frame(frame));
    EXPECT_VEC(odd.point_1.actual, 4, 4, 4);
}

TEST_F(GeometryLine, ValidityAndReferences)
{
    line l;
    l.point_1 = point(ref(add_point({0, 0, 0})));
    // Without an own host line both points need a reference; one is not enough.
    EXPECT_FALSE(l.is_valid());
    l.point_2 = point(ref(add_point({1, 0, 0})));
    EXPECT_TRUE(l.is_valid());
    entity_ref_set refs;
    l.collect_entity_refs(refs);
    EXPECT_EQ(refs, (entity_ref_set{{l.point_1.entity.cam_id, -1}, {l.point_2.entity.cam_id, -1}}));

    line own(ref(add_line({0, 0, 0}, {1, 1, 1})));
    EXPECT_TRUE(own.is_valid());
    refs.clear();
    own.collect_entity_refs(refs);
    // A line with its own host line adds only that reference.
    EXPECT_EQ(refs, (entity_ref_set{{own.entity.cam_id, -1}}));
}

TEST_F(GeometryLine, JsonKeepsFlippedWhenMissing)
{
    line l(ref(add_line({0, 0, 0}, {3, 4, 0})));
    l.flipped = true;
    l.point_1.relative = {0, 0, 1};
    const Json::Value out = json_of(l);
    EXPECT_EQ(out["type"].asString(), "line_geometry");
    EXPECT_TRUE(out["flipped"].isBool());
    EXPECT_EQ(out["point_1"]["type"].asString(), "point_geometry");
    line back;
    back.from_json(out);
    EXPECT_EQ(json_of(back), out);

    // A missing flipped keeps its earlier value, but the other members do not: the absent second
    // point reads as zeros and the absent id as -1.
    back.from_json(parse(R"({"point_1": {"x_axis_actual": 2}})"));
    EXPECT_TRUE(back.flipped);
    EXPECT_VEC(back.point_1.actual, 2, 0, 0);
    EXPECT_VEC(back.point_2.actual, 0, 0, 0);
    EXPECT_EQ(back.entity.cam_id, -1);
    back.from_json(parse(R"({"flipped": false})"));
    EXPECT_FALSE(back.flipped);
}

TEST_F(GeometryLine, CopiesTakeTheRelativeZOfAnotherLine)
{
    auto source = std::make_shared<line>();
    source->point_1.relative = {1, 1, 2};
    source->point_2.relative = {1, 1, -3};
    line l;
    l.copy_from(source);
    // Only z is taken over; the offsets of 1 in x and y stay behind.
    EXPECT_VEC(l.point_1.relative, 0, 0, 2);
    EXPECT_VEC(l.point_2.relative, 0, 0, -3);
    line depth;
    depth.copy_depth_from(source);
    EXPECT_VEC(depth.point_2.relative, 0, 0, -3);
    // A source that is not a line changes nothing, so the depth copied before is still there.
    depth.copy_from(make_point());
    EXPECT_VEC(depth.point_2.relative, 0, 0, -3);

    const auto cloned = as_line(l.clone());
    ASSERT_TRUE(cloned);
    EXPECT_EQ(json_of(*cloned), json_of(l));
    EXPECT_FALSE(as_line(make_point()));
}
