/*
 * Checks a line given by a start point, a distance and an angle, where distance and angle each
 * have an actual and a relative part that are summed. Its host link is split: the start point has
 * its own reference, which update and fit_to_frame follow, while validity and the collected
 * references do not take that one into account. The remaining tests cover the narrow copy rules
 * and the JSON form.
 */
#include "geometry_fixture.h"

#include "probing/geometry/factory.h"
#include "probing/geometry/polar_line.h"

using namespace probing::geometry;

using GeometryPolarLine = GeometryTest;

TEST_F(GeometryPolarLine, EmptyByKindAndDisplayText)
{
    const auto made = as_polar_line(make_geometry_of_kind(3));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->kind, 3);
    EXPECT_EQ(made->kind_code(), 0);
    EXPECT_EQ(made->point1.entity.cam_id, -1);
    EXPECT_EQ(made->dist_actual, 0.0);
    EXPECT_EQ(made->display_text(), L"P1:(X:0. Y:0. Z:0.) A:0.)");

    made->angle_actual = 30;
    made->angle_relative = 15;
    made->point1.actual = {1.25, 0, -3};
    // The angle shown is the sum 30 + 15 = 45; the distance does not appear in the text.
    EXPECT_EQ(made->display_text(), L"P1:(X:1.25 Y:0. Z:-3.) A:45.)");
    EXPECT_FALSE(made->is_valid());
}

TEST_F(GeometryPolarLine, CopiesOnlyTheDepth)
{
    auto source = std::make_shared<polar_line>();
    source->point1.relative = {1, 2, 3};
    source->dist_relative = 4;
    source->angle_relative = 5;
    polar_line target;
    target.copy_from(source);
    // A full copy from another polar line changes nothing, which is shown by comparing with a
    // fresh object. The depth copy below does take z of the start point, but neither distance nor
    // angle.
    EXPECT_EQ(json_of(target), json_of(polar_line()));
    target.copy_depth_from(source);
    EXPECT_VEC(target.point1.relative, 0, 0, 3);
    EXPECT_EQ(target.dist_relative, 0.0);
    EXPECT_EQ(target.angle_relative, 0.0);
    target.copy_depth_from(make_point());
    EXPECT_VEC(target.point1.relative, 0, 0, 3);
}

TEST_F(GeometryPolarLine, UsesItsOwnReferenceAndRereadsItsPoint)
{
    const int id = add_point({1, 2, 3});
    polar_line l;
    // Only the start point refers to the host point. The line's own reference stays unset, so it
    // is not valid and collects no references.
    l.point1 = point(ref(id));
    EXPECT_FALSE(l.is_valid());
    entity_ref_set refs;
    l.collect_entity_refs(refs);
    EXPECT_TRUE(refs.empty());

    host::find_entity(id)->e.u.pt.position = {4, 5, 6};
    l.update();
    EXPECT_VEC(l.point1.actual, 4, 5, 6);
    EXPECT_TRUE(l.fit_to_frame(utility::coordinate_system({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1})));
    // The frame has world axes and its origin at (1, 1, 1), so the reread (4, 5, 6) becomes (3, 4,
    // 5).
    EXPECT_VEC(l.point1.actual, 3, 4, 5);
    EXPECT_VEC(l.local_frame().x_axis(), 1, 0, 0);
}

TEST_F(GeometryPolarLine, Json)
{
    polar_line l;
    l.point1.actual = {1, 2, 3};
    l.dist_actual = 10;
    l.dist_relative = -1;
    l.angle_actual = 30;
    l.angle_relative = 2;
    const Json::Value out = json_of(l);
    EXPECT_EQ(out["type"].asString(), "polar_line_geometry");
    EXPECT_EQ(out["point1"]["type"].asString(), "point_geometry");
    polar_line back;
    back.from_json(out);
    EXPECT_EQ(json_of(back), out);
    EXPECT_DOUBLE_EQ(back.distance(), 9);
    EXPECT_DOUBLE_EQ(back.direction(), 32);

    // The object still holds the earlier values, so the zeros prove that absent keys are reset and
    // not left alone.
    back.from_json(parse(R"({"dist_relative": 2, "angle_actual": 7})"));
    EXPECT_EQ(back.dist_actual, 0.0);
    EXPECT_EQ(back.dist_relative, 2.0);
    EXPECT_EQ(back.angle_relative, 0.0);
    EXPECT_VEC(back.point1.actual, 0, 0, 0);

    const auto cloned = as_polar_line(l.clone());
    ASSERT_TRUE(cloned);
    EXPECT_EQ(json_of(*cloned), json_of(l));
}
