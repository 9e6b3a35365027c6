/*
 * Exercises a geometry made of named parts. The names are used to read and set single values, to
 * fill placeholders in the display text and to choose the parts a frame is aligned with. Parts are
 * held by shared pointer, so a change made through a name shows in the object the test still
 * holds, and clones refer to the same parts. Picks enter through make_geometry, get their names
 * from the selection list, and only then appear in the map that the other methods search.
 */
#include "geometry_fixture.h"

#include "probing/geometry/circle.h"
#include "probing/geometry/custom_geometry.h"
#include "probing/geometry/factory.h"
#include "probing/geometry/line.h"

using namespace probing::geometry;

using GeometryCustom = GeometryTest;

namespace {

// Makes a line from two points with no entity behind it, so the line has no construction plane to
// offer.
std::shared_ptr<line> loose_line(const utility::vector_3d& a, const utility::vector_3d& b)
{
    point p, q;
    p.actual = a;
    q.actual = b;
    return std::make_shared<line>(p, q);
}

std::shared_ptr<point> loose_point(const utility::vector_3d& a)
{
    auto p = std::make_shared<point>();
    p->actual = a;
    return p;
}

}  // namespace

TEST(GeometryCustomValues, NamedValuesAndPolicies)
{
    custom_geometry g;
    // The policy name is compared with its case: the lower-case word gives code 4 and the
    // upper-case one falls back to 0.
    g.set_plane_policy(L"match_core");
    EXPECT_EQ(g.kind_code(), 4);
    g.set_plane_policy(L"MATCH_CORE");
    EXPECT_EQ(g.kind_code(), 0);
    g.set_plane_policy(L"");
    EXPECT_EQ(g.kind_code(), 0);

    const auto l = loose_line({0, 0, 0}, {10, 0, 0});
    auto c = std::make_shared<circle>();
    c->diameter_actual = 10;
    g.geometries = {{"edge", l}, {"hole", c}, {"p", loose_point({2.5, 0, 0})}, {"empty", nullptr}};
    EXPECT_DOUBLE_EQ(g.named_value("edge", "x2").to_double(), 10);
    // The c values are midpoints, so cx is (0 + 10) / 2 = 5.
    EXPECT_DOUBLE_EQ(g.named_value("edge", "cx").to_double(), 5);
    l->flipped = true;
    // Named ends follow the flipped flag, so x1 now reads the other end.
    EXPECT_DOUBLE_EQ(g.named_value("edge", "x1").to_double(), 10);
    // An unknown name, a null part and a key the part does not have, such as x2 on a point, each
    // read as 0 instead of failing.
    EXPECT_DOUBLE_EQ(g.named_value("never", "x1").to_double(), 0);
    EXPECT_DOUBLE_EQ(g.named_value("empty", "x1").to_double(), 0);
    EXPECT_DOUBLE_EQ(g.named_value("p", "x2").to_double(), 0);
    EXPECT_DOUBLE_EQ(g.named_value("p", "x1").to_double(), 2.5);

    // Setting works through the offset: 12 - 10 leaves a relative diameter of 2 and the actual
    // size unchanged.
    g.set_named_value("hole", "diameter", 12.0);
    EXPECT_DOUBLE_EQ(c->diameter_relative, 2);
    // Moving the middle of the line shifts both ends alike, from y = 0 to y = 3.
    g.set_named_value("edge", "cy", 3.0);
    EXPECT_DOUBLE_EQ(l->point_1.y(), 3);
    EXPECT_DOUBLE_EQ(l->point_2.y(), 3);
    // A circle has no second point, so the write is dropped and the centre must not move.
    g.set_named_value("hole", "x2", 7.0);
    EXPECT_DOUBLE_EQ(c->center.relative.x(), 0);

    g.toolpath_info = L"P1:({p.x1}) D={hole.diameter}";
    EXPECT_EQ(g.display_text(), L"P1:(2.5) D=12.");
    g.toolpath_info = L"X{q.x1}";
    EXPECT_EQ(g.display_text(), L"X0.");
    // Braces need not balance. The text before a lone closing brace is taken as a name and, being
    // unknown, gives 0.; the last placeholder is filled in although it is never closed.
    g.toolpath_info = L"a}b{p.x1";
    EXPECT_EQ(g.display_text(), L"0.b2.5");
    // The map key is UTF-8 while the text is wide, so the name has to be converted before it is
    // looked up.
    g.geometries["\xc3\xa9t\xc3\xa9"] = loose_point({4, 0, 0});
    g.toolpath_info = L"{\u00e9t\u00e9.x1}";
    EXPECT_EQ(g.display_text(), L"4.");
}

TEST(GeometryCustomValues, AlignmentsFromNamedGeometries)
{
    custom_geometry g;
    g.geometries = {{"a", loose_point({0, 0, 0})}, {"b", loose_point({10, 0, 0})}, {"c", loose_point({0, 10, 0})},
                    {"l1", loose_line({0, 0, 0}, {10, 0, 0})}, {"l2", loose_line({0, 0, 0}, {0, 10, 0})}};
    // Three points give the origin, the direction of X and the side on which Y lies, in that
    // order.
    g.align_frame(L"a b c");
    EXPECT_VEC(g.frame.x_axis(), 1, 0, 0);
    EXPECT_VEC(g.frame.y_axis(), 0, 1, 0);
    EXPECT_VEC(g.frame.z_axis(), 0, 0, 1);
    // The doubled space must not produce an empty name. X follows the first line and Z is the
    // second direction crossed with the first, so Z points down here.
    g.align_frame(L"l1  l2");
    EXPECT_VEC(g.frame.x_axis(), 1, 0, 0);
    EXPECT_VEC(g.frame.y_axis(), 0, -1, 0);
    EXPECT_VEC(g.frame.z_axis(), 0, 0, -1);
    EXPECT_VEC(g.frame.origin(), 0, 0, 0);

    auto c = std::make_shared<circle>();
    c->frame = utility::coordinate_system({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {});
    g.geometries["h"] = c;
    // A circle in the list settles the frame by itself, whatever points and lines stand beside it.
    g.align_frame(L"a b c h l1");
    EXPECT_VEC(g.frame.x_axis(), 0, 1, 0);

    // A point with a line wins over three points.
    g.geometries["d"] = loose_point({0, 0, 5});
    g.align_frame(L"d a b c l2");
    EXPECT_VEC(g.frame.origin(), 0, 0, 5);
    // X runs from the point at z = 5 to the line through the origin, so it points straight down.
    EXPECT_VEC(g.frame.x_axis(), 0, 0, -1);

    // Parallel lines have no cross product of their own to give Z, so the plane has to come from
    // the offset between them.
    const utility::coordinate_system f = frame_from_two_lines({0, 0, 0}, {10, 0, 0}, {0, 5, 0}, {10, 5, 0});
    EXPECT_VEC(f.z_axis(), 0, 0, 1);
    // When the two lines coincide there is no plane either; the origin is then the start of the
    // second line.
    const utility::coordinate_system along = frame_from_two_lines({0, 0, 0}, {10, 0, 0}, {3, 0, 0}, {8, 0, 0});
    EXPECT_VEC(along.origin(), 3, 0, 0);
}

TEST_F(GeometryCustom, PicksSelectionJsonAndClones)
{
    pick_queue picks = {ref(add_line({0, 0, 0}, {10, 0, 0})), ref(add_surface(flat())),
                        ref(add_line({0, 0, 0}, {0, 10, 0})), ref(add_arc({5, 5, 0}, 2, 0, 360))};
    std::shared_ptr<base> built;
    ASSERT_TRUE(make_geometry(picks, 28, built));
    EXPECT_TRUE(picks.empty());
    const auto g = as_custom_geometry(built);
    // The surface is taken from the queue but not kept, which leaves two lines and the circle.
    ASSERT_EQ(g->picked.size(), 3u);
    EXPECT_TRUE(g->is_valid());
    // Selection entries are matched to picks by position and kind. The first entry asks for a
    // point where a line was picked, so a stays unset and the line is not handed on to b.
    g->selection = {{"point_geometry", "a"}, {"line_geometry", "b"}, {"circle_geometry", "h"}};
    g->assign_selection();
    EXPECT_EQ(g->geometries.count("a"), 0u);
    EXPECT_EQ(g->geometries.at("b"), g->picked[1]);
    EXPECT_EQ(g->geometries.at("h"), g->picked[2]);

    g->geometries["p"] = loose_point({1, 2, 3});
    g->frame = utility::coordinate_system({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {7, 7, 7});
    Json::Value written = json_of(*g);
    // The entries are written in name order: b, h, p.
    EXPECT_EQ(written["geometry"][0]["name"].asString(), "b");
    EXPECT_EQ(written["geometry"][1]["type"].asInt(), 8);
    EXPECT_EQ(written["geometry"][2]["type"].asInt(), 1);
    // An entry of kind 5 is not one that can be read back as a part, so it is skipped and three
    // parts remain.
    Json::Value skipped(Json::objectValue);
    skipped["type"] = 5;
    skipped["name"] = "corner";
    written["geometry"].append(skipped);
    const auto read = as_custom_geometry(make_geometry_of_kind(custom_geometry_kind));
    read->from_json(written);
    EXPECT_EQ(read->geometries.size(), 3u);
    EXPECT_DOUBLE_EQ(read->named_value("p", "z1").to_double(), 3);
    EXPECT_VEC(read->frame.x_axis(), 0, 1, 0);
    // The axes are restored but the origin of (7, 7, 7) is not.
    EXPECT_VEC(read->frame.origin(), 0, 0, 0);

    const auto copy = as_custom_geometry(g->clone());
    EXPECT_EQ(copy->geometries.at("b"), g->geometries.at("b"));
    auto other = std::make_shared<custom_geometry>();
    other->geometries["p"] = loose_point({0, 0, 0});
    // Copying from null must be harmless.
    other->geometries["p"]->copy_from(nullptr);
    as_point(g->geometries["p"])->relative.z_ref() = 0.5;
    // Parts are paired by name, so p takes its depth offset of 0.5 from the p of the source.
    other->copy_depth_from(g);
    EXPECT_DOUBLE_EQ(as_point(other->geometries["p"])->relative.z(), 0.5);
}

TEST_F(GeometryCustom, OneWordAlignsWithTheConstructionPlane)
{
    custom_geometry g;
    g.geometries["edge"] = std::make_shared<line>(ref(add_line({0, 0, 0}, {10, 10, 0})));
    g.geometries["p"] = loose_point({0, 0, 0});
    // A single line takes the plane of its entity and turns X along its own direction, here 45
    // degrees.
    g.align_frame(L"edge");
    EXPECT_VEC(g.frame.x_axis(), std::sqrt(0.5), std::sqrt(0.5), 0);
    g.frame = utility::coordinate_system({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {});
    // A single point brings the turned frame back to the world axes.
    g.align_frame(L"p");
    EXPECT_VEC(g.frame.x_axis(), 1, 0, 0);
    g.geometries["lost"] = loose_line({0, 0, 0}, {0, 5, 0});
    g.frame = utility::coordinate_system({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {});
    g.align_frame(L"lost");
    // A line without an entity leaves the frame as it was.
    EXPECT_VEC(g.frame.x_axis(), 0, 1, 0);
}
