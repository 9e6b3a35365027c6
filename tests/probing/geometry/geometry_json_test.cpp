// Writing each geometry and reading it into a default object gives the same object.
#include "geometry_fixture.h"

#include "app/text.h"
#include "probing/geometry/bolt_hole.h"
#include "probing/geometry/factory.h"
#include "probing/geometry/line.h"
#include "probing/geometry/pcd_circles.h"
#include "probing/geometry/polar_line.h"

#include <torvane/entities.h>

#include <functional>

using namespace probing::geometry;

using GeometryJson = GeometryTest;

namespace {

void offset(point& p)
{
    p.relative = {0.5, -0.25, 1};
    p.angle = 12.5;
    p.set_detection_points({{{1, 2, 3}, 1}, {{4, 5, 6}, 2}});
}

}  // namespace

TEST_F(GeometryJson, EveryClassReadsBackEqual)
{
    const int p = add_point({1, 2, 3});
    const int l = add_line({0, 0, 0}, {3, 4, 5});
    const int a1 = add_arc({10, 0, 0}, 1, 15, 90, 5);
    const int a2 = add_arc({0, 10, 0}, 1, 0, 360);
    const int a3 = add_arc({-10, 0, 0}, 1, 0, 360);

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
    };
    for (const auto& make : makers) {
        const std::shared_ptr<base> original = make();
        const Json::Value out = json_of(*original);
        const auto back = make_geometry_of_kind(geometry_kind_from_name(utility::string_to_wstring(
            out["type"].asString(), 65001)));
        ASSERT_TRUE(back) << out["type"].asString();
        back->from_json(out);
        EXPECT_TRUE(json_near(json_of(*back), out)) << out["type"].asString();
        EXPECT_EQ(back->entity.cam_id, original->entity.cam_id);
        EXPECT_EQ(back->entity.kind, original->entity.kind);
        EXPECT_EQ(back->display_text(), original->display_text());
        EXPECT_EQ(back->local_frame().x_axis(), original->local_frame().x_axis());
        EXPECT_EQ(back->local_frame().z_axis(), original->local_frame().z_axis());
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
        Json::Value fresh(Json::objectValue);
        make_geometry_of_kind(kind)->to_json(fresh);
        Json::Value read(Json::objectValue);
        geometry->to_json(read);
        // Reals missing from the text read 0, so only the circle's sweep differs.
        if (kind == 8)
            fresh["sweep_angle_actual"] = 0.0;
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
    c.center = p;
    const Json::Value point_json = json_of(p);
    const Json::Value circle_json = json_of(c);
    DeleteEntity(host::find_entity(gone), false, false, true, false, true);
    DeleteEntity(host::find_entity(arc), false, false, true, false, true);

    point p_back;
    p_back.from_json(point_json);
    EXPECT_EQ(p_back.entity.cam_id, -1);
    EXPECT_EQ(p_back.entity.cam_tag, -1);
    EXPECT_EQ(p_back.entity.kind, -1);
    EXPECT_VEC(p_back.actual, 1, 1, 1);

    circle c_back;
    c_back.from_json(circle_json);
    EXPECT_EQ(c_back.entity.cam_id, -1);
    EXPECT_EQ(c_back.center.entity.cam_id, -1);
    EXPECT_EQ(c_back.center.entity.kind, -1);
    EXPECT_FALSE(c_back.is_valid());
}
