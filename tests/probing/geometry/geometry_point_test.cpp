/*
 * Exercises the point type, whose position is the sum of an actual part, read from a host entity,
 * and a relative part, set by the user. Updating and fitting rewrite the actual part and leave the
 * offset alone, while the setters do the reverse. The tests also fix the differences between copy
 * construction, assignment, clone and the copy_from methods, which treat the angle and the offsets
 * differently. Detection points are a nested list with their own rules: setting replaces it,
 * reading JSON appends to it.
 */
#include "geometry_fixture.h"

#include "probing/geometry/line.h"
#include "probing/geometry/point.h"

#include <torvane/entities.h>

using namespace probing::geometry;

using GeometryPoint = GeometryTest;

TEST_F(GeometryPoint, DefaultPointWritesZerosAndNullDetection)
{
    const point p;
    EXPECT_EQ(p.kind, 1);
    EXPECT_EQ(p.kind_code(), 0);
    const Json::Value out = json_of(p);
    EXPECT_EQ(out["type"].asString(), "point_geometry");
    for (const char* key : {"x_axis_actual", "y_axis_actual", "z_axis_actual", "x_axis_relative", "y_axis_relative",
                            "z_axis_relative", "angle"}) {
        EXPECT_TRUE(out[key].isDouble()) << key;
        EXPECT_EQ(out[key].asDouble(), 0.0) << key;
    }
    // Reading a missing key from a const Json::Value also gives null, so membership is checked
    // first to prove that the key is written.
    ASSERT_TRUE(out.isMember("detection"));
    EXPECT_TRUE(out["detection"].isNull());

    point back;
    back.from_json(out);
    EXPECT_EQ(json_of(back), out);
}

TEST_F(GeometryPoint, SettersChangeOnlyTheRelativePartAndSurviveUpdate)
{
    const int id = add_point({2, 1, 0});
    point p(ref(id));
    EXPECT_VEC(p.actual, 2, 1, 0);
    EXPECT_VEC(p.relative, 0, 0, 0);
    EXPECT_TRUE(p.is_valid());

    // The setter takes the wanted total: 5 - 2 = 3 is stored as the offset and the actual value
    // stays 2.
    p.set_x(5);
    EXPECT_DOUBLE_EQ(p.relative.x(), 3);
    EXPECT_DOUBLE_EQ(p.x(), 5);
    EXPECT_DOUBLE_EQ(p.actual_x(), 2);
    // A variant holding text is converted to a number. With actual y at 1 the stored offset is
    // -2.5.
    p.set_y(utility::variant(L"-1.5"));
    EXPECT_DOUBLE_EQ(p.y(), -1.5);
    p.set_z(4.0);
    EXPECT_DOUBLE_EQ(p.relative.z(), 4);

    // Moving the host point to 2.5 changes nothing until update rereads it; the offset of 3 is
    // kept, which gives 5.5.
    host::find_entity(id)->e.u.pt.position.x = 2.5;
    p.update();
    EXPECT_DOUBLE_EQ(p.actual_x(), 2.5);
    EXPECT_DOUBLE_EQ(p.x(), 5.5);

    p.set_actual({7, 8, 9});
    EXPECT_VEC(p.actual, 7, 8, 9);
    EXPECT_DOUBLE_EQ(p.relative.x(), 3);
}

TEST_F(GeometryPoint, UpdateAndFitNeedAHostPoint)
{
    // The reference leads to a line, so neither update nor fitting may overwrite the actual
    // position. Fitting still returns true, so its result does not tell whether the point was
    // moved.
    const int line_id = add_line({0, 0, 0}, {1, 0, 0});
    point p(ref(line_id));
    p.actual = {1, 2, 3};
    p.update();
    EXPECT_VEC(p.actual, 1, 2, 3);
    const utility::coordinate_system frame({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {1, 1, 1});
    EXPECT_TRUE(p.fit_to_frame(frame));
    EXPECT_VEC(p.actual, 1, 2, 3);

    const int id = add_point({3, 5, 7});
    point picked(ref(id));
    picked.relative = {1, 1, 1};
    EXPECT_TRUE(picked.fit_to_frame(frame));
    // Taking off the origin turns (3, 5, 7) into (2, 4, 6). Projected on the axes (0, 1, 0), (-1,
    // 0, 0) and (0, 0, 1) this gives (4, -2, 6). The offset is not rotated with it.
    EXPECT_VEC(picked.actual, 4, -2, 6);
    EXPECT_VEC(picked.relative, 1, 1, 1);

    // A point that is gone reads as the origin.
    DeleteEntity(host::find_entity(id), false, false, true, false, true);
    picked.update();
    EXPECT_VEC(picked.actual, 0, 0, 0);
    EXPECT_TRUE(picked.fit_to_frame(frame));
    // The origin is still transformed like any other position: (-1, -1, -1) projected on the axes
    // is (-1, 1, -1).
    EXPECT_VEC(picked.actual, -1, 1, -1);
}

TEST_F(GeometryPoint, DisplayText)
{
    point p;
    p.actual = {1.5, -1, 0.125};
    p.relative = {0, -1, 0};
    // The text shows the sums, so y is -1 + -1 = -2. Whole numbers keep a trailing point.
    EXPECT_EQ(p.display_text(), L"X:1.5 Y:-2. Z:0.125");
    // A value as small as 0.00001 is printed as plain zero.
    p.actual = {12, 0.00001, 100};
    p.relative = {};
    EXPECT_EQ(p.display_text(), L"X:12. Y:0. Z:100.");
}

TEST_F(GeometryPoint, ReferencePointsStartWithThePosition)
{
    point p;
    p.actual = {1, 2, 3};
    p.relative = {0.5, 0, -1};
    // The corners start at ones so that the zeros checked below prove that the call wrote them.
    utility::vector_3d centre, low(1, 1, 1), high(1, 1, 1);
    EXPECT_EQ(p.reference_points(centre, low, high), 0);
    EXPECT_VEC(centre, 1.5, 2, 2);
    EXPECT_VEC(low, 0, 0, 0);
    EXPECT_VEC(high, 0, 0, 0);
}

TEST_F(GeometryPoint, CopiesTakeOnlyTheRelativeZOfAnotherPoint)
{
    auto source = make_point();
    source->relative = {1, 2, 3};
    source->actual = {4, 5, 6};
    point p;
    p.copy_from(source);
    EXPECT_VEC(p.relative, 0, 0, 3);
    EXPECT_VEC(p.actual, 0, 0, 0);
    // The offset is cleared first, otherwise the 3 left by copy_from would hide a depth copy that
    // does nothing.
    p.relative = {};
    p.copy_depth_from(source);
    EXPECT_VEC(p.relative, 0, 0, 3);

    auto other = std::make_shared<line>();
    // The 9 would show up in z if a source of another kind were accepted. A null source is ignored
    // as well.
    other->point_1.relative = {0, 0, 9};
    p.copy_depth_from(other);
    p.copy_from(other);
    p.copy_from(nullptr);
    EXPECT_VEC(p.relative, 0, 0, 3);
}

TEST_F(GeometryPoint, CopiesAndTheAngle)
{
    point p(ref(add_point({1, 2, 3})));
    p.relative = {0, 0, 1};
    p.angle = 30;
    p.set_detection_points({{{1, 1, 1}, 2}});

    // Copy construction resets the angle to 0 but keeps the entity, the offset and the detection
    // points.
    const point copy(p);
    EXPECT_EQ(copy.angle, 0.0);
    EXPECT_EQ(copy.entity.cam_id, p.entity.cam_id);
    EXPECT_VEC(copy.position(), 1, 2, 4);
    EXPECT_EQ(copy.detection_points().size(), 1u);

    point target;
    target.angle = 12;
    // Assignment leaves the target's own angle of 12 in place and takes over the rest that is
    // checked here.
    target = p;
    EXPECT_EQ(target.angle, 12.0);
    EXPECT_VEC(target.position(), 1, 2, 4);
    EXPECT_EQ(target.detection_points(), p.detection_points());

    // Only clone carries the angle of 30 across, so a clone cannot be replaced by a plain copy
    // construction.
    const auto cloned = as_point(p.clone());
    ASSERT_TRUE(cloned);
    EXPECT_EQ(cloned->angle, 30.0);
    EXPECT_EQ(json_of(*cloned), json_of(p));
}

TEST_F(GeometryPoint, DetectionPoints)
{
    point p;
    EXPECT_TRUE(p.detection_points().empty());
    p.set_detection_points({{{1, 2, 3}, 0}, {{4, 5, 6}, 2}});
    const detection_positions got = p.detection_points();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_VEC(got[1].first, 4, 5, 6);
    EXPECT_EQ(got[1].second, 2);
    EXPECT_EQ(p.detection[0].position.kind, point_geometry);
    // The given coordinates go into the actual part of each stored point, and its offset stays
    // zero.
    EXPECT_VEC(p.detection[0].position.relative, 0, 0, 0);
    p.set_detection_points({{{7, 7, 7}, 1}});
    EXPECT_EQ(p.detection_points().size(), 1u);

    const Json::Value out = json_of(p);
    ASSERT_TRUE(out["detection"].isArray());
    EXPECT_EQ(out["detection"][0]["point"]["type"].asString(), "point_geometry");
    EXPECT_EQ(out["detection"][0]["point"]["x_axis_actual"].asDouble(), 7.0);
    EXPECT_TRUE(out["detection"][0]["state"].isInt());
    EXPECT_EQ(out["detection"][0]["state"].asInt(), 1);
}

TEST_F(GeometryPoint, ReadingDetectionAppends)
{
    point p;
    p.set_detection_points({{{1, 0, 0}, 1}});
    // Reading appends to the list already present, so one entry plus two gives three. A missing
    // coordinate or state reads as 0.
    p.from_json(parse(R"({"detection": [{"point": {"x_axis_actual": 2}, "state": 2}, {"point": {"y_axis_actual": 3}}]})"));
    const detection_positions got = p.detection_points();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_VEC(got[0].first, 1, 0, 0);
    EXPECT_VEC(got[1].first, 2, 0, 0);
    EXPECT_EQ(got[1].second, 2);
    EXPECT_VEC(got[2].first, 0, 3, 0);
    EXPECT_EQ(got[2].second, 0);

    // An object's members are read too; null, scalars and a missing key add nothing.
    p.from_json(parse(R"({"detection": {"first": {"point": {"z_axis_actual": 4}, "state": 1}}})"));
    EXPECT_EQ(p.detection_points().size(), 4u);
    EXPECT_VEC(p.detection_points()[3].first, 0, 0, 4);
    for (const char* text : {R"({"detection": null})", R"({"detection": 5})", R"({})"})
        p.from_json(parse(text));
    EXPECT_EQ(p.detection_points().size(), 4u);
}

TEST_F(GeometryPoint, NestedDetectionListsSurviveWriteAndRead)
{
    point inner;
    inner.set_detection_points({{{9, 9, 9}, 1}});
    point p;
    // A detection entry holds a full point, which can have detection points of its own, so writing
    // and reading have to recurse.
    p.detection.push_back({inner, 2});
    const Json::Value out = json_of(p);
    point back;
    back.from_json(out);
    ASSERT_EQ(back.detection.size(), 1u);
    EXPECT_EQ(back.detection[0].state, 2);
    ASSERT_EQ(back.detection[0].position.detection_points().size(), 1u);
    EXPECT_VEC(back.detection[0].position.detection_points()[0].first, 9, 9, 9);
    EXPECT_EQ(json_of(back), out);
}

TEST_F(GeometryPoint, MissingKeysReadAsZero)
{
    point p;
    p.actual = {1, 2, 3};
    p.angle = 4;
    // Reading is no merge: numeric keys that are absent or hold text reset the field to 0, and a
    // missing cam_id becomes -1.
    p.from_json(parse(R"({"x_axis_relative": 2.5, "y_axis_actual": "text"})"));
    EXPECT_VEC(p.actual, 0, 0, 0);
    EXPECT_VEC(p.relative, 2.5, 0, 0);
    EXPECT_EQ(p.angle, 0.0);
    EXPECT_EQ(p.entity.cam_id, -1);
}
