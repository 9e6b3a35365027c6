// Writing each geometry and reading it into a default object gives the same object.
#include "geometry_fixture.h"

#include "utility/text.h"
#include "probing/geometry/bolt_hole.h"
#include "probing/geometry/contour.h"
#include "probing/geometry/factory.h"
#include "probing/geometry/line.h"
#include "probing/geometry/pcd_circles.h"
#include "probing/geometry/json_fields.h"
#include "probing/geometry/polar_line.h"
#include "probing/json_text.h"

#include <torvane/entities.h>

#include <functional>
#include <limits>

using namespace probing::geometry;

namespace {

// Gives a point values unlike its defaults, with two detection points of different states, so that
// a member dropped or mixed up in the JSON shows as a difference.
void offset(point& p)
{
    p.relative = {0.5, -0.25, 1};
    p.angle = 12.5;
    p.set_detection_points({{{1, 2, 3}, 1}, {{4, 5, 6}, 2}});
}

}  // namespace

// Supplies the sample geometries shared by the round-trip test and the written-text test.
class GeometryJson : public GeometryTest {
protected:
    // A geometry of each class that keeps more than the base's members, with offsets,
    // detection points and host references.
    std::vector<std::shared_ptr<base>> samples()
    {
        const int p = add_point({1, 2, 3});
        const int l = add_line({0, 0, 0}, {3, 4, 5});
        // This arc is partial and lies in view 5, while the two below are full circles in the
        // fixture's default view, so the samples do not all share one plane.
        const int a1 = add_arc({10, 0, 0}, 1, 15, 90, 5);
        const int a2 = add_arc({0, 10, 0}, 1, 0, 360);
        const int a3 = add_arc({-10, 0, 0}, 1, 0, 360);

        // Each maker returns a pointer to its own class, which std::function converts to the base
        // pointer. The makers run in order at the end, and the contour's adds one more line to the
        // document when it runs.
        std::vector<std::function<std::shared_ptr<base>()>> makers = {
            [&] {
                auto result = std::make_shared<point>(ref(p));
                offset(*result);
                return result;
            },
            [&] {
                auto result = std::make_shared<line>(ref(l));
                offset(result->point_2);
                result->flipped = true;
                return result;
            },
            [&] {
                auto result = std::make_shared<polar_line>();
                result->point1 = point(ref(p));
                result->dist_actual = 3;
                result->angle_relative = -7;
                return result;
            },
            [&] {
                auto result = std::make_shared<circle>(ref(a1));
                result->diameter_relative = 0.1;
                result->flipped = true;
                offset(result->center);
                result->set_detection_points({{{1, 1, 1}, 2}});
                return result;
            },
            [&] {
                pick_queue picks{ref(a1), ref(a2), ref(a3)};
                auto result = make_bolt_hole(picks);
                result->fit_to_frame(utility::coordinate_system());
                // The frame is replaced by a turned and shifted one after the fit, so the round
                // trip has to carry real angles and not only an identity frame.
                result->frame = utility::coordinate_system::from_rotation_angles({10, 20, 30});
                result->frame.origin() = {1, 2, 3};
                return result;
            },
            [&] {
                pick_queue picks{ref(p), ref(a2)};
                auto result = make_pcd_circles(picks);
                result->set_circle_count(5);
                return result;
            },
            [&] {
                // The second line starts at 3, 4, 5, where the first one ends.
                pick_queue picks{ref(l), ref(a1), ref(add_line({3, 4, 5}, {8, 0, 0}))};
                auto result = make_contour(picks);
                offset(result->starting_point);
                result->frame = utility::coordinate_system::from_rotation_angles({0, 0, 30});
                return result;
            },
        };
        std::vector<std::shared_ptr<base>> made;
        for (const auto& make : makers)
            made.push_back(make());
        return made;
    }
};

TEST_F(GeometryJson, EveryClassReadsBackEqual)
{
    for (const std::shared_ptr<base>& original : samples()) {
        const Json::Value out = json_of(*original);
        // Follows the way from text to object: the type name, read as UTF-8 (code page 65001),
        // gives the kind, the kind gives a default object, and that object reads its members.
        const auto back = make_geometry_of_kind(geometry_kind_from_name(utility::string_to_wstring(
            out["type"].asString(), 65001)));
        ASSERT_TRUE(back) << out["type"].asString();
        back->from_json(out);
        EXPECT_TRUE(json_near(json_of(*back), out)) << out["type"].asString();
        EXPECT_EQ(back->entity.cam_id, original->entity.cam_id);
        // The JSON holds an entity's id and tag but not its kind, so an equal kind means that
        // reading looked the entity up in the host document again.
        EXPECT_EQ(back->entity.kind, original->entity.kind);
        EXPECT_EQ(back->display_text(), original->display_text());
        EXPECT_EQ(back->local_frame().x_axis(), original->local_frame().x_axis());
        EXPECT_EQ(back->local_frame().z_axis(), original->local_frame().z_axis());
        // Only the axes are compared with the original. The origin is expected at zero in the
        // copy, even though one sample had its frame's origin set to 1, 2, 3.
        EXPECT_VEC(back->local_frame().origin(), 0, 0, 0);
        entity_ref_set a, b;
        original->collect_entity_refs(a);
        back->collect_entity_refs(b);
        EXPECT_EQ(a, b);
    }
}

TEST_F(GeometryJson, EmptyObjectsReadTheDefaults)
{
    for (const int kind : {1, 2, 3, 8, 9, 14}) {
        const auto geometry = make_geometry_of_kind(kind);
        geometry->from_json(Json::Value(Json::objectValue));
        // The expected value comes from a second object that has read nothing, so the comparison
        // shows what reading an empty object changes.
        Json::Value fresh(Json::objectValue);
        make_geometry_of_kind(kind)->to_json(fresh);
        Json::Value read(Json::objectValue);
        geometry->to_json(read);
        // Reals missing from the text read 0, so only the circle's sweep differs.
        if (kind == 8)
            fresh["sweep_angle_actual"] = 0.0;
        // The same difference appears inside nested circles: a new circle writes a sweep of 360,
        // one read from nothing writes 0. It has to be patched in each circle the geometry holds.
        if (kind == 9)
            for (const char* key : {"circle_1", "circle_2", "circle_3"})
                fresh[key]["sweep_angle_actual"] = 0.0;
        if (kind == 14)
            for (const char* key : {"pitch_circle", "start_circle"})
                fresh[key]["sweep_angle_actual"] = 0.0;
        EXPECT_EQ(read, fresh) << kind;
    }
}

TEST_F(GeometryJson, StaleEntityIdsReadAsNoReference)
{
    const int gone = add_point({1, 1, 1});
    const int arc = add_arc({0, 0, 0}, 1, 0, 360);
    point p(ref(gone));
    circle c(ref(arc));
    // The centre takes over the point's reference, so the circle's JSON names two entities that
    // will be gone, one of them nested.
    c.center = p;
    const Json::Value point_json = json_of(p);
    const Json::Value circle_json = json_of(c);
    // Deleting after the JSON was made leaves text with ids that the document no longer knows.
    DeleteEntity(host::find_entity(gone), false, false, true, false, true);
    DeleteEntity(host::find_entity(arc), false, false, true, false, true);

    point p_back;
    p_back.from_json(point_json);
    EXPECT_EQ(p_back.entity.cam_id, -1);
    EXPECT_EQ(p_back.entity.cam_tag, -1);
    EXPECT_EQ(p_back.entity.kind, -1);
    // Only the reference is dropped; the stored coordinates are kept.
    EXPECT_VEC(p_back.actual, 1, 1, 1);

    circle c_back;
    c_back.from_json(circle_json);
    EXPECT_EQ(c_back.entity.cam_id, -1);
    EXPECT_EQ(c_back.center.entity.cam_id, -1);
    EXPECT_EQ(c_back.center.entity.kind, -1);
    // Without its host entity the circle is no longer valid, although its numbers were read.
    EXPECT_FALSE(c_back.is_valid());
}

// A geometry writes the text of the value to_json makes, whether it writes its members itself
// or through that value; reals of every form and no detection points included.
TEST_F(GeometryJson, TheWrittenTextIsTheCompactTextOfTheValue)
{
    std::vector<std::shared_ptr<base>> geometries = samples();
    for (std::int32_t kind = 1; kind < geometry_kind_count; ++kind)
        if (const auto made = make_geometry_of_kind(kind))
            geometries.push_back(made);
    // Holds the reals that are hardest to write alike on both ways: a negative zero, a very small
    // number, the smallest positive double, a NaN and a large negative power of ten. Kind 99
    // belongs to no geometry class, so the type member is tried with an unknown kind as well.
    auto odd = std::make_shared<line>();
    odd->point_1.actual = {0.1, -0.0, 1e-300};
    odd->point_1.relative = {123456789.125, 5e-324, std::numeric_limits<double>::quiet_NaN()};
    odd->point_2.angle = -1e21;
    odd->kind = 99;
    geometries.push_back(odd);
    for (const auto& geometry : geometries) {
        const std::vector<char> compact = probing::compact_json_text(json_of(*geometry));
        std::vector<char> text;
        probing::json_text_writer writer(text);
        geometry->write_json(writer);
        // The compact text ends with a line break and the writer adds none, so it is appended
        // before the two are compared.
        text.push_back('\n');
        EXPECT_EQ(std::string(text.begin(), text.end()), std::string(compact.begin(), compact.end()));
        EXPECT_TRUE(writer.reads_back());
    }
}

// The stored form of a contour's members, pinned.
TEST_F(GeometryJson, AContourIsWrittenWithItsMembersInOrder)
{
    // The contour is put together by hand, without host entities, so the text depends only on the
    // values set here and on the defaults.
    contour shape;
    auto edge = std::make_shared<line>();
    edge->entity.cam_id = 6;
    edge->point_2.actual = {0.5, 2, -5};
    // One point gets coordinates and a detection point while the others keep theirs empty, so both
    // forms appear in the text: a list of points with states, and null.
    edge->point_2.set_detection_points({{{1, 0, 0}, 3}});
    shape.elements.push_back(edge);
    auto arc = std::make_shared<circle>();
    arc->diameter_actual = 4;
    shape.elements.push_back(arc);
    std::vector<char> text;
    probing::json_text_writer writer(text);
    shape.write_json(writer);
    // Members are written in name order, which puts angle before this piece and the coordinates
    // after it. The two pieces are kept apart because a detection point shares the first but has
    // coordinates of its own.
    const std::string point = R"("cam_id":-1,"cam_tag":-1,"detection":null,"type":"point_geometry",)";
    const std::string origin = R"("x_axis_actual":0.0,"x_axis_relative":0.0,"y_axis_actual":0.0,)"
                               R"("y_axis_relative":0.0,"z_axis_actual":0.0,"z_axis_relative":0.0)";
    // Zeros and whole reals keep a decimal, as in 0.0 and 4.0, while ids and states are plain
    // integers. The arc's sweep of 360.0 was never set here and is the default of a new circle.
    EXPECT_EQ(std::string(text.begin(), text.end()),
              R"({"cam_id":-1,"cam_tag":-1,"geometry":[{"cam_id":6,"cam_tag":-1,"flipped":false,"point_1":{"angle":0.0,)" +
                  point + origin +
                  R"(},"point_2":{"angle":0.0,"cam_id":-1,"cam_tag":-1,"detection":[{"point":{"angle":0.0,)" + point +
                  R"("x_axis_actual":1.0,"x_axis_relative":0.0,"y_axis_actual":0.0,"y_axis_relative":0.0,)"
                  R"("z_axis_actual":0.0,"z_axis_relative":0.0},"state":3}],"type":"point_geometry",)"
                  R"("x_axis_actual":0.5,"x_axis_relative":0.0,"y_axis_actual":2.0,"y_axis_relative":0.0,)"
                  R"("z_axis_actual":-5.0,"z_axis_relative":0.0},"type":"line_geometry"},)"
                  R"({"cam_id":-1,"cam_tag":-1,"center":{"angle":0.0,)" + point + origin +
                  R"(},"detection":null,"diameter_actual":4.0,"diameter_relative":0.0,"flipped":false,)"
                  R"("plane":{"a":0.0,"b":0.0,"c":0.0},"start_angle_actual":0.0,"start_angle_relative":0.0,)"
                  R"("sweep_angle_actual":360.0,"sweep_angle_relative":0.0,"type":"circle_geometry"}],)"
                  R"("plane":{"a":0.0,"b":0.0,"c":0.0},"starting_point":{"angle":0.0,)" + point + origin +
                  R"(},"type":"contour_geometry"})");
}

// A cursor finds what a look-up in the whole object finds, whatever order the names are asked
// for in, names missing, repeated, with bytes above 0x7f or a zero byte included.
TEST(MemberCursor, FindsWhatTheObjectHolds)
{
    Json::Value object(Json::objectValue);
    // The explicit length keeps the zero byte inside the name; a plain literal would end at n.
    const std::vector<std::string> names = {"", "a", "ab", "b", "x_axis", std::string("n\0z", 3), "\xc3\xa9", "\x7f"};
    for (std::size_t i = 0; i < names.size(); ++i)
        object[names[i]] = static_cast<int>(i);
    // The first list ascends by unsigned byte value and mixes in missing names such as aa and n.
    // The second jumps back and asks for x_axis twice. The third starts with a missing name and
    // then asks for a prefix, ending in a zero byte, of a name that exists.
    const std::vector<std::string> asked[] = {
        {"", "a", "aa", "ab", "b", "n", std::string("n\0z", 3), "x_axis", "\x7f", "\xc3\xa9", "\xff"},
        {"b", "a", "x_axis", "x_axis", "ab", "", "zz", "\xc3\xa9", "c"},
        {"missing", "a", std::string("n\0", 2), "b"},
    };
    for (const auto& order : asked) {
        // A new cursor for each list, so that no position carries over from the list before.
        member_cursor members(object);
        for (const std::string& name : order) {
            SCOPED_TRACE(name);
            // Both sides are pointers, so equality means the very same member of the object, or
            // null for a missing name, and not merely an equal value.
            EXPECT_EQ(members.find(name), object.find(name.data(), name.data() + name.size()));
        }
    }
    // Null, an array and a number have no members: a look-up finds nothing and the integer reader
    // returns the default it was given.
    for (const Json::Value& other : {Json::Value(), Json::Value(Json::arrayValue), Json::Value(3)}) {
        member_cursor members(other);
        EXPECT_EQ(members.find(""), nullptr);
        EXPECT_EQ(read_integer(members, "cam_id", -1), -1);
    }
}
