/*
 * Builds contours from picked lines and arcs and checks that the pieces form one connected path.
 * Elements are the picked geometries; segments are the straight lines derived from them, and
 * update() rebuilds the segments and sets the elements' flipped flags so that each piece follows
 * the one before. The starting point is set when picking and is the user's to move afterwards, so
 * update() must not pull it back. JSON and clone tests cover what a contour keeps of its elements.
 */
#include "geometry_fixture.h"

#include "probing/geometry/contour.h"
#include "probing/geometry/factory.h"

using namespace probing::geometry;

using GeometryContour = GeometryTest;

namespace {

// Collects the start of the first segment and then the end of each one. A gap between neighbours
// would not show in the result, because later start points are not looked at. A contour without
// segments gives an empty list.
std::vector<utility::vector_3d> chain_points(const contour& c)
{
    std::vector<utility::vector_3d> result;
    for (const line& s : c.segments) {
        if (result.empty())
            result.push_back(s.start_point().position());
        result.push_back(s.end_point().position());
    }
    return result;
}

}  // namespace

TEST_F(GeometryContour, LinesAreTurnedToFollowEachOther)
{
    struct row {
        P3D first[2], second[2];
        bool flipped_1, flipped_2;
    };
    // Both rows must give the path 0, 10, 20 along x. The first line is turned when its start is
    // the end shared with the second, and the second is turned in both rows because it is drawn
    // from 20 back to 10.
    for (const row& r : {row{{{0, 0, 0}, {10, 0, 0}}, {{20, 0, 0}, {10, 0, 0}}, false, true},
                         row{{{10, 0, 0}, {0, 0, 0}}, {{20, 0, 0}, {10, 0, 0}}, true, true}}) {
        // The point in the middle is taken from the queue but adds no element, so two elements
        // remain from three picks.
        pick_queue picks = {ref(add_line(r.first[0], r.first[1])), ref(add_point({5, 5, 5})),
                            ref(add_line(r.second[0], r.second[1]))};
        std::shared_ptr<base> built;
        ASSERT_TRUE(make_geometry(picks, 26, built));
        EXPECT_TRUE(picks.empty());
        const auto c = as_contour(built);
        ASSERT_EQ(c->elements.size(), 2u);
        EXPECT_EQ(as_line(c->elements[0])->flipped, r.flipped_1);
        EXPECT_EQ(as_line(c->elements[1])->flipped, r.flipped_2);
        const auto points = chain_points(*c);
        ASSERT_EQ(points.size(), 3u);
        EXPECT_VEC(points[0], 0, 0, 0);
        EXPECT_VEC(points[1], 10, 0, 0);
        EXPECT_VEC(points[2], 20, 0, 0);
        EXPECT_VEC(c->starting_point.position(), 0, 0, 0);
        EXPECT_EQ(c->display_text(), L"P1:(X:0. Y:0. Z:0.)");
    }
    // A lone line has no neighbour to follow, so it keeps its drawn direction and the contour
    // starts at x = 3.
    pick_queue one = {ref(add_line({3, 0, 0}, {0, 0, 0}))};
    const auto single = make_contour(one);
    EXPECT_FALSE(as_line(single->elements[0])->flipped);
    EXPECT_VEC(single->starting_point.position(), 3, 0, 0);

    // Both ends of the second line are 5 away from the end of the first at (10, 0, 0); on such a
    // tie the line is turned.
    pick_queue tie = {ref(add_line({0, 0, 0}, {10, 0, 0})), ref(add_line({10, 5, 0}, {10, -5, 0}))};
    EXPECT_TRUE(as_line(make_contour(tie)->elements[1])->flipped);
}

TEST_F(GeometryContour, ArcsBecomeSegmentsAndReverseWhenTheyMustRunBack)
{
    circle quarter(ref(add_arc({0, 0, 0}, 10, 0, 90)));
    // An arc is cut into one line per 22.5 degrees: 90 / 22.5 = 4, 45 gives 2 and a full turn 16.
    EXPECT_EQ(arc_to_lines(quarter).size(), 4u);
    circle eighth(ref(add_arc({0, 0, 0}, 10, 0, 45)));
    EXPECT_EQ(arc_to_lines(eighth).size(), 2u);
    circle full(ref(add_arc({0, 0, 0}, 10, 0, 360)));
    EXPECT_EQ(arc_to_lines(full).size(), 16u);

    // Sweep -90 from (10, 0) to (0, -10); the line after it starts at the arc's start.
    pick_queue picks = {ref(add_arc({0, 0, 0}, 10, 0, -90)), ref(add_line({10, 0, 0}, {20, 0, 0}))};
    const auto c = make_contour(picks);
    ASSERT_EQ(c->segments.size(), 5u);
    // Turning an arc takes both steps: the order of its four lines is reversed and each one is
    // flipped. The path then enters at the arc's end (0, -10, 0) and leaves at its start (10, 0,
    // 0).
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(c->segments[i].flipped);
    EXPECT_VEC(c->segments[0].start_point().position(), 0, -10, 0);
    EXPECT_VEC(c->segments[3].end_point().position(), 10, 0, 0);

    contour zero;
    auto flat_arc = std::make_shared<circle>();
    // A sweep of 0 gives no lines, and with no segments the update must leave the starting point
    // alone.
    flat_arc->sweep_angle_actual = 0;
    zero.elements = {flat_arc};
    zero.starting_point.actual = {1, 2, 3};
    zero.update();
    EXPECT_TRUE(zero.segments.empty());
    EXPECT_VEC(zero.starting_point.position(), 1, 2, 3);
}

// The pick starts the contour at its chain; a starting point the user moved stays there when
// the chain is built again (as every load does), and a re-pick takes its depth only from a
// contour that was picked.
TEST_F(GeometryContour, TheStartingPointStaysWhereTheUserPutIt)
{
    pick_queue picks = {ref(add_line({0, 0, -3}, {10, 0, -3})), ref(add_line({10, 0, -3}, {10, 8, -3}))};
    const auto c = make_contour(picks);
    EXPECT_VEC(c->starting_point.position(), 0, 0, -3);
    c->starting_point.set_x(2.0);
    c->starting_point.set_z(-1.0);
    c->update();
    EXPECT_VEC(c->starting_point.position(), 2, 0, -1);

    // The first queue was emptied by its build, so a re-pick needs new entries.
    pick_queue again = {ref(add_line({0, 0, -3}, {10, 0, -3})), ref(add_line({10, 0, -3}, {10, 8, -3}))};
    const auto repicked = make_contour(again);
    // A default contour was never picked, so its depth of 0 must not replace the -3 just picked.
    repicked->copy_depth_from(std::make_shared<contour>());
    EXPECT_VEC(repicked->starting_point.position(), 0, 0, -3);
    repicked->copy_depth_from(c);
    // Only the depth -1 is taken over; the x of 2 set by the user stays with the old contour.
    EXPECT_VEC(repicked->starting_point.position(), 0, 0, -1);
}

TEST_F(GeometryContour, JsonClonesAndValidity)
{
    // The arc begins at (10, 0, 0), 5 below its centre at -90 degrees, which is where the line
    // ends.
    pick_queue picks = {ref(add_line({0, 0, 0}, {10, 0, 0})), ref(add_arc({10, 5, 0}, 5, -90, 180))};
    const auto c = make_contour(picks);
    const Json::Value written = json_of(*c);
    const auto read = as_contour(make_geometry_of_kind(contour_geometry));
    read->from_json(written);
    EXPECT_EQ(read->elements.size(), 2u);
    // Read, the contour chains its stored elements, as a replay without the host's entities walks them.
    EXPECT_EQ(read->segments.size(), c->segments.size());
    EXPECT_TRUE(json_near(json_of(*read), written));
    read->update();
    EXPECT_EQ(read->segments.size(), c->segments.size());

    pick_queue backwards = {ref(add_line({10, 0, 0}, {0, 0, 0})), ref(add_line({20, 0, 0}, {10, 0, 0}))};
    const auto source = make_contour(backwards);
    // The clone shares its element objects with the source, so clearing the flag here and updating
    // the copy sets it again in the source.
    as_line(source->elements[0])->flipped = false;
    const auto copy = source->clone();
    copy->update();
    EXPECT_TRUE(as_line(source->elements[0])->flipped);

    EXPECT_FALSE(contour().is_valid());
    EXPECT_TRUE(c->is_valid());
}
