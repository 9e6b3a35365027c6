/*
 * Checks what geometries share: the numbering and names of their kinds, the defaults of the base
 * class, its JSON form, the frames built from a direction and the pointer casts. The fixture tests
 * add entities to the host and point a geometry at them through ref. A geometry stores only the id
 * and tag of its entity, so reading it back looks the entity up in the host again, and the result
 * depends on what the host still holds at that moment.
 */
#include "geometry_fixture.h"

#include "probing/geometry/circle.h"
#include "probing/geometry/factory.h"
#include "probing/geometry/kind.h"
#include "probing/geometry/point.h"

#include <torvane/entities.h>

using namespace probing::geometry;

using GeometryBase = GeometryTest;

TEST(GeometryKinds, NamesOfEveryKindReadBack)
{
    // The position in this list is the kind's number: corner_geometry stands at index 5 and
    // circle_geometry at 8. Moving an entry breaks the pairing in both directions, number to name
    // and name to number.
    const wchar_t* names[] = {L"undefined_geometry",
                              L"point_geometry",
                              L"line_geometry",
                              L"polar_line_geometry",
                              L"ridge_geometry",
                              L"corner_geometry",
                              L"rectangle_geometry",
                              L"rectangle_at_angle_geometry",
                              L"circle_geometry",
                              L"bolt_hole_geometry",
                              L"circle_pair_geometry",
                              L"circle_centers_intersection_geometry",
                              L"plane_points_geometry",
                              L"surface_point_geometry",
                              L"pcd_circles_geometry",
                              L"surface_point_3_geometry",
                              L"contour_geometry",
                              L"custom_geometry"};
    // The bound equals the length of the list. A new kind needs an entry, a higher bound here, and
    // another number in the test below, which takes 18 as the first unknown kind.
    for (int kind = 0; kind < 18; ++kind) {
        EXPECT_EQ(geometry_kind_name(kind), names[kind]);
        EXPECT_EQ(geometry_kind_from_name(names[kind]), kind);
    }
}

TEST(GeometryKinds, UnknownKindsAndNames)
{
    // The text for a number out of range differs from the name of kind 0, undefined_geometry. It
    // still reads back as 0, because a name that matches nothing gives 0.
    EXPECT_EQ(geometry_kind_name(18), L"UndefinedGeometry");
    EXPECT_EQ(geometry_kind_name(-1), L"UndefinedGeometry");
    EXPECT_EQ(geometry_kind_from_name(L"UndefinedGeometry"), 0);
    // Names match exactly: a capital letter, a trailing space or an empty text is enough to give
    // 0. The result alone therefore does not tell an unknown name from undefined_geometry.
    EXPECT_EQ(geometry_kind_from_name(L"Point_geometry"), 0);
    EXPECT_EQ(geometry_kind_from_name(L"point_geometry "), 0);
    EXPECT_EQ(geometry_kind_from_name(L""), 0);
}

TEST_F(GeometryBase, DefaultOperations)
{
    // The base class is built directly, so the answers below are its own defaults and not those of
    // a corner class.
    base geometry(corner_geometry);
    EXPECT_EQ(geometry.kind, 5);
    EXPECT_EQ(geometry.entity.cam_id, -1);
    EXPECT_EQ(geometry.entity.cam_tag, -1);
    EXPECT_EQ(geometry.entity.kind, -1);
    EXPECT_FALSE(geometry.is_valid());
    EXPECT_EQ(geometry.display_text(), L"");
    // The frame is turned by 90 degrees and shifted, yet the base only answers true: local_frame
    // afterwards is still the identity at the origin.
    EXPECT_TRUE(geometry.fit_to_frame(utility::coordinate_system({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {1, 2, 3})));
    const utility::coordinate_system frame = geometry.local_frame();
    EXPECT_VEC(frame.x_axis(), 1, 0, 0);
    EXPECT_VEC(frame.y_axis(), 0, 1, 0);
    EXPECT_VEC(frame.z_axis(), 0, 0, 1);
    EXPECT_VEC(frame.origin(), 0, 0, 0);
    EXPECT_EQ(geometry.kind_code(), 3);
    EXPECT_EQ(geometry.center_2d(), utility::vector_2d(0, 0));
    // The three points start away from zero, which proves that reference_points overwrites them
    // even when it returns 0.
    utility::vector_3d centre(1, 1, 1), low(2, 2, 2), high(3, 3, 3);
    EXPECT_EQ(geometry.reference_points(centre, low, high), 0);
    EXPECT_VEC(centre, 0, 0, 0);
    EXPECT_VEC(low, 0, 0, 0);
    EXPECT_VEC(high, 0, 0, 0);

    // Referring to an existing entity is enough to make the base valid. Its kind stays 5 although
    // the entity is a point, so the base does not compare the two.
    geometry.entity = ref(add_point({1, 2, 3}));
    const auto copy = geometry.clone();
    EXPECT_EQ(copy->kind, 5);
    EXPECT_EQ(copy->entity.cam_id, geometry.entity.cam_id);
    EXPECT_EQ(copy->entity.kind, 0);
    EXPECT_TRUE(copy->is_valid());
}

TEST_F(GeometryBase, EveryNewGeometryIsInvalid)
{
    // Kinds for which the factory returns nothing are passed over, so this loop does not prove
    // that every kind can be made.
    for (int kind = 1; kind < 18; ++kind)
        if (const auto geometry = make_geometry_of_kind(kind)) {
            EXPECT_EQ(geometry->kind, kind);
            // The custom geometry is always valid: its cycle decides what it needs.
            EXPECT_EQ(geometry->is_valid(), kind == custom_geometry_kind) << kind;
        }
}

TEST_F(GeometryBase, CollectsItsOwnReferenceFromIdZero)
{
    base geometry(undefined_geometry);
    entity_ref_set refs;
    geometry.collect_entity_refs(refs);
    EXPECT_TRUE(refs.empty());

    // Id 0 counts as a reference to collect, while the initial -1 does not. Collecting and
    // validity are separate questions: with this id the geometry is listed and still invalid.
    geometry.entity.cam_id = 0;
    geometry.entity.cam_tag = 7;
    geometry.collect_entity_refs(refs);
    EXPECT_EQ(refs, (entity_ref_set{{0, 7}}));
    EXPECT_FALSE(geometry.is_valid());
}

TEST_F(GeometryBase, FrameWritesAnglesAndReadsBackWithoutOrigin)
{
    const base geometry(undefined_geometry);
    utility::coordinate_system frame = utility::coordinate_system::from_rotation_angles({10, -20, 30});
    // The origin is set only to show that it is lost: three angles are written, and the frame read
    // back sits at zero.
    frame.origin() = {5, 6, 7};
    Json::Value out(Json::objectValue);
    geometry.vector_to_json(out, frame);
    EXPECT_EQ(out.size(), 3u);
    EXPECT_NEAR(out["a"].asDouble(), 10, 1e-9);
    EXPECT_NEAR(out["b"].asDouble(), -20, 1e-9);
    EXPECT_NEAR(out["c"].asDouble(), 30, 1e-9);

    const utility::coordinate_system back = geometry.vector_from_json(out);
    EXPECT_EQ(back.x_axis(), frame.x_axis());
    EXPECT_EQ(back.y_axis(), frame.y_axis());
    EXPECT_EQ(back.z_axis(), frame.z_axis());
    EXPECT_VEC(back.origin(), 0, 0, 0);

    // An angle that is absent counts as zero, so c alone turns X onto Y and leaves Z in place. A
    // null value gives the unturned frame.
    const utility::coordinate_system turned = geometry.vector_from_json(parse(R"({"c": 90})"));
    EXPECT_VEC(turned.x_axis(), 0, 1, 0);
    EXPECT_VEC(turned.z_axis(), 0, 0, 1);
    EXPECT_VEC(geometry.vector_from_json(Json::Value()).x_axis(), 1, 0, 0);
}

TEST_F(GeometryBase, WritesTypeAndReference)
{
    base geometry(plane_points_geometry);
    geometry.entity = ref(add_point({0, 0, 0}));
    const Json::Value out = json_of(geometry);
    // The tag is written even when it is -1, so a reader finds both halves of the reference.
    EXPECT_EQ(out.getMemberNames(), (std::vector<std::string>{"cam_id", "cam_tag", "type"}));
    EXPECT_EQ(out["type"].asString(), "plane_points_geometry");
    EXPECT_TRUE(out["cam_id"].isInt());
    EXPECT_EQ(out["cam_id"].asInt(), geometry.entity.cam_id);
    EXPECT_EQ(out["cam_tag"].asInt(), -1);
}

TEST_F(GeometryBase, ReadsTheReferenceThroughTheHost)
{
    const int point_id = add_point({1, 2, 3});
    const int solid_id = add_solid({flat(), flat(2)});
    base geometry(point_geometry);

    // A stale u shows that reading replaces the whole reference instead of merging into it: u
    // returns to 0, and the absent tag becomes -1.
    geometry.entity.u = 3;
    geometry.from_json(parse("{\"cam_id\": " + std::to_string(point_id) + "}"));
    EXPECT_EQ(geometry.entity.cam_id, point_id);
    EXPECT_EQ(geometry.entity.cam_tag, -1);
    EXPECT_EQ(geometry.entity.kind, 0);
    EXPECT_EQ(geometry.entity.u, 0.0);

    // The text carries no entity kind. The 3 here, like the 0 for the point above, comes from the
    // entity found in the host.
    geometry.from_json(parse("{\"cam_id\": " + std::to_string(solid_id) + ", \"cam_tag\": 2}"));
    EXPECT_EQ(geometry.entity.cam_id, solid_id);
    EXPECT_EQ(geometry.entity.cam_tag, 2);
    EXPECT_EQ(geometry.entity.kind, 3);

    // A tag without an id clears the reference, so nothing of the solid read before remains.
    geometry.from_json(parse(R"({"cam_tag": 4})"));
    EXPECT_EQ(geometry.entity.cam_id, -1);
    EXPECT_EQ(geometry.entity.kind, -1);

    // An entity that is gone.
    DeleteEntity(host::find_entity(point_id), false, false, true, false, true);
    // An id the host no longer finds is dropped to -1 instead of being kept, while the geometry's
    // own kind survives.
    geometry.from_json(parse("{\"cam_id\": " + std::to_string(point_id) + ", \"cam_tag\": -1}"));
    EXPECT_EQ(geometry.entity.cam_id, -1);
    EXPECT_EQ(geometry.entity.cam_tag, -1);
    EXPECT_EQ(geometry.entity.kind, -1);
    EXPECT_EQ(geometry.kind, point_geometry);
}

TEST(GeometryFrames, DirectionFrames)
{
    struct row {
        utility::vector_3d direction;
        utility::vector_3d x_x, x_y, x_z;  // direction_frame_x
        utility::vector_3d y_x, y_y, y_z;  // direction_frame_y
    };
    // Both frames point one axis against the direction: X for direction_frame_x, Y for
    // direction_frame_y. For (0, 0, 1) that axis is (0, 0, -1). The two share their Z axis, which
    // must be perpendicular to the direction: world Z serves for (1, 0, 0), but the vertical
    // directions take world Y.
    const row rows[] = {
        {{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
    };
    for (const row& r : rows) {
        const utility::coordinate_system fx = direction_frame_x(r.direction);
        EXPECT_EQ(fx.x_axis(), r.x_x);
        EXPECT_EQ(fx.y_axis(), r.x_y);
        EXPECT_EQ(fx.z_axis(), r.x_z);
        EXPECT_VEC(fx.origin(), 0, 0, 0);
        const utility::coordinate_system fy = direction_frame_y(r.direction);
        EXPECT_EQ(fy.x_axis(), r.y_x);
        EXPECT_EQ(fy.y_axis(), r.y_y);
        EXPECT_EQ(fy.z_axis(), r.y_z);
    }
}

TEST(GeometryCasts, ShareOwnershipOrGiveNothing)
{
    const std::shared_ptr<base> geometry = make_point();
    const auto as_p = as_point(geometry);
    ASSERT_TRUE(as_p);
    EXPECT_EQ(as_p.get(), geometry.get());
    // A count of 2 shows that the cast result is a second owner of the same object, not a copy or
    // a bare pointer.
    EXPECT_EQ(geometry.use_count(), 2);
    EXPECT_FALSE(as_circle(geometry));
    EXPECT_FALSE(as_point(nullptr));
    // The cast goes by the object's class: a plain base whose kind says point is refused.
    EXPECT_FALSE(as_point(std::make_shared<base>(point_geometry)));
}
