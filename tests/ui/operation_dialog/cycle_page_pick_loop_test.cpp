// The pick loops as scripted streams of host events: what each routine takes, when it commits
// and how it ends.
#include "cycle_page_pick_fixture.h"

#include "probing/geometry/custom_geometry.h"
#include "probing/geometry/point.h"

namespace cycle_page_pick_loop_test {

using probing::measure_type;
using refs = std::vector<probing::geometry::entity_ref_set>;

// Each test queues its host events first, lets one command consume them, and then compares the
// cycles, the stored entities and the events left over.
class PickLoopTest : public CyclePagePickTest {
protected:
    // Runs the command on the Cycle page of a fresh cycle of `type` after `script` queued its
    // events.
    void pick(measure_type type, int command, const std::function<void()>& script)
    {
        // A current cycle of the right type is kept, so a test can set its orientation, variant or
        // geometry before calling pick. The empty check comes first because current_cycle() is
        // used right after it.
        if (operation->cycles.empty() || operation->current_cycle()->strategy().first != type)
            use_cycle(type);
        run_on_cycle_page({[&] {
            // The script runs once the page is open but before the command, since send_command
            // returns only when the message has been handled and the pick needs its events by
            // then.
            script();
            send_command(command);
            EXPECT_FALSE(cycle_page().pick_in_progress);
            // Read before the panel's OK is clicked, so it shows what the pick itself left in the
            // document.
            made = new_entities();
        }});
    }
    // The event masks of the prompted waits in order; their number also tells how often the
    // routine asked.
    static std::vector<int> masks()
    {
        std::vector<int> seen;
        for (const auto& [prompt, mask] : waits())
            seen.push_back(mask);
        return seen;
    }
    // Includes lines and arcs the test added itself, since ids count from the fixture's SetUp. The
    // host's list owns the entries.
    std::vector<const DB_LIST_ENT*> made;  // the entities stored by the last pick

    // The positions of the points each cycle's geometry refers to, in (id, tag) order.
    std::vector<std::vector<utility::vector_3d>> cycle_points() const
    {
        // One list per cycle, empty for a cycle without geometry. An id missing from the document
        // shows up as -999, -999, -999. The position is read as that of a point, so this suits
        // cycles that refer to points.
        std::vector<std::vector<utility::vector_3d>> all;
        for (const auto& set : cycle_refs()) {
            std::vector<utility::vector_3d>& points = all.emplace_back();
            for (const auto& [id, tag] : set) {
                const P3D p = position_of(id);
                points.emplace_back(p.x, p.y, p.z);
            }
        }
        return all;
    }
};

// A line is a complete edge by itself, so it replaces the point that was waiting for a partner.
TEST_F(PickLoopTest, EdgeStrategyAPointThenALineMakesOneFeatureOfTheLineAlone)
{
    const int line = add_line({0, 0, 0}, {10, 0, 0});
    pick(measure_type::edge_one_axis, 2, [&] {
        drv::host.events.push_position(5, 5, 0);
        drv::host.events.push_entity(line);
        drv::host.events.push_key(27);
    });
    EXPECT_EQ(cycle_refs(), (refs{{{line, -1}}}));
    ASSERT_EQ(made.size(), 2u) << "the discarded point stays in the document, beside the line";
    // The test added the line before the pick, so made[0] is the line and made[1] the clicked
    // point.
    EXPECT_EQ(made[1]->e.h.type, host::entity_point);
}

// The second click completes the feature from (1, 0, 0) and (2, 0, 0); the third would need a
// fourth.
TEST_F(PickLoopTest, EdgeStrategyTwoPointsMakeOneFeature)
{
    pick(measure_type::edge_one_axis, 2, [&] {
        drv::host.events.push_position(1, 0, 0);
        drv::host.events.push_position(2, 0, 0);
        drv::host.events.push_position(3, 0, 0);
        drv::host.events.push_key(13);
    });
    EXPECT_EQ(cycle_points(), (std::vector<std::vector<utility::vector_3d>>{{{1, 0, 0}, {2, 0, 0}}}))
        << "the third point waits in the queue and is dropped at Enter";
}

TEST_F(PickLoopTest, ThreeOfFourRectangleLinesThenEscapeMakeNothing)
{
    const int a = add_line({0, 0, 0}, {10, 0, 0}), b = add_line({10, 0, 0}, {10, 5, 0}),
              c = add_line({10, 5, 0}, {0, 5, 0});
    pick(measure_type::rectangle_od, 9, [&] {
        drv::host.events.push_entity(a);
        // Sits between two lines to show that a wait passes over an event its mask does not offer
        // and takes the next one that fits.
        drv::host.events.push_position(3, 3, 0);
        drv::host.events.push_entity(b);
        drv::host.events.push_entity(c);
        drv::host.events.push_key(27);
    });
    // One cycle with an empty reference set: the fresh cycle is still there and got no geometry.
    EXPECT_EQ(cycle_refs(), refs{{}});
    // Four waits: one for each of the three lines and one that ends with Escape.
    EXPECT_EQ(masks(), (std::vector<int>(4, 16906))) << "a position is not offered";
    EXPECT_EQ(host::events::pending(), 1u) << "the position stays unread";
}

TEST_F(PickLoopTest, AWindowSelectionOfArcsGroupsThemByOrientation)
{
    // The front arc shares its centre with top_a but lies in view 2, so orientation alone
    // separates them.
    const int top_a = add_arc({0, 0, 0}, 5), top_b = add_arc({20, 0, 0}, 5), front = add_arc({0, 0, 0}, 5, 2);
    const int line = add_line({0, 0, 0}, {1, 1, 1});
    pick(measure_type::circle_id, 7, [&] {
        // The selection order is top_a, line, front, top_b. The line is skipped, and top_b moves
        // ahead of front because it belongs to the first group.
        drv::host.events.push_window_selection({top_a, line, front, top_b});
        drv::host.events.push_key(27);
    });
    EXPECT_EQ(cycle_refs(), (refs{{{top_a, -1}}, {{top_b, -1}}, {{front, -1}}}))
        << "handed over group by group";
    std::vector<int> planes;
    for (const auto& [cut, cycle] : operation->cycles)
        planes.push_back(cycle->plane_id());
    ASSERT_EQ(planes.size(), 3u);
    // Both top arcs carry the same plane and the front arc another, so the plane follows the
    // group.
    EXPECT_EQ(planes[0], planes[1]);
    EXPECT_NE(planes[0], planes[2]);
}

// Two picks make a pitch circle, either a centre and an arc in any order or two arcs. Eight events
// give eight waits, and the fourth has mask 16906 because the centre (2, 2, 0) is waiting then.
TEST_F(PickLoopTest, PitchCirclesByCentreAndArcOrTwoArcs)
{
    const int a = add_arc({0, 0, 0}, 5), b = add_arc({30, 0, 0}, 5), c = add_arc({0, 30, 0}, 7);
    pick(measure_type::pcd_id, 17, [&] {
        drv::host.events.push_entity(a);
        drv::host.events.push_position(1, 1, 0);  // arc, then centre
        drv::host.events.push_position(2, 2, 0);
        drv::host.events.push_entity(b);          // centre, then arc
        drv::host.events.push_entity(b);
        drv::host.events.push_entity(c);          // two arcs
        drv::host.events.push_entity(a);          // alone at the end: dropped
        drv::host.events.push_key(27);
    });
    ASSERT_EQ(cycle_refs().size(), 3u);
    EXPECT_EQ(cycle_refs()[0].count({a, -1}), 1u);
    EXPECT_EQ(cycle_refs()[1].count({b, -1}), 1u);
    EXPECT_EQ(cycle_refs()[2].count({b, -1}), 1u);
    EXPECT_EQ(masks(), (std::vector<int>{16907, 16907, 16907, 16906, 16907, 16907, 16907, 16907}))
        << "no position is offered while a centre waits";
}

TEST_F(PickLoopTest, APitchCircleCentreWaitsForItsArc)
{
    const int a = add_arc({0, 0, 0}, 5);
    pick(measure_type::pcd_id, 17, [&] {
        drv::host.events.push_position(1, 1, 0);
        drv::host.events.push_position(2, 2, 0);  // not offered after a centre
        drv::host.events.push_entity(a);
        drv::host.events.push_key(27);
    });
    // The clicked centre adds no entity reference, so the set names the arc alone.
    EXPECT_EQ(cycle_refs(), (refs{{{a, -1}}})) << "the first centre and the arc";
    EXPECT_EQ(masks(), (std::vector<int>{16907, 16906, 16907, 16906}))
        << "the second position is taken only after the commit, as the next centre";
}

// The centre (1, 1, 0) and the arc form the one feature. The centre (2, 2, 0) still lacks an arc
// when Enter ends the loop and adds no second cycle.
TEST_F(PickLoopTest, APitchCircleCommitsWhatWaitsWhenTheLoopEnds)
{
    const int a = add_arc({0, 0, 0}, 5);
    pick(measure_type::pcd_od, 17, [&] {
        drv::host.events.push_position(1, 1, 0);
        drv::host.events.push_entity(a);
        drv::host.events.push_position(2, 2, 0);
        drv::host.events.push_key(13);
    });
    EXPECT_EQ(cycle_refs().size(), 1u);
}

TEST_F(PickLoopTest, OneArcWaitingAtTheEndIsNoPitchCircle)
{
    const int a = add_arc({0, 0, 0}, 5);
    pick(measure_type::pcd_od, 17, [&] {
        drv::host.events.push_entity(a);
        drv::host.events.push_key(27);
    });
    EXPECT_EQ(cycle_refs(), refs{{}}) << "one waiting arc is no feature";
}

TEST_F(PickLoopTest, CustomGeometryAsksItemByItemAndIgnoresAWrongKind)
{
    use_cycle(measure_type::custom_geometry);
    auto custom = std::make_shared<probing::geometry::custom_geometry>();
    // The order of this list sets the order of the questions, and the total in the prompts, here
    // 3, is its length.
    custom->selection = {{"point_geometry", "p"}, {"line_geometry", "l"}, {"circle_geometry", "c"}};
    // Set before pick, which keeps this cycle because its type already matches.
    operation->current_cycle()->geometry_ = custom;
    const int line = add_line({0, 0, 0}, {10, 0, 0}), arc = add_arc({5, 5, 0}, 2);
    // Five of the six events are read: the line is refused for the point, the position taken, the
    // arc refused for the line, the line taken, and the arc taken as the circle. The last line
    // stays queued.
    pick(measure_type::custom_geometry, 12, [&] {
        drv::host.events.push_entity(line);
        drv::host.events.push_position(1, 2, 3);
        drv::host.events.push_entity(arc);
        drv::host.events.push_entity(line);
        drv::host.events.push_entity(arc);
        drv::host.events.push_entity(line);
    });
    EXPECT_EQ(waits(), (std::vector<std::pair<std::wstring, int>>{
                           {L"Custom Selection [ 1 - 3 ] - Select Point - Esc", 523},
                           {L"Custom Selection [ 1 - 3 ] - Select Point - Esc", 523},
                           {L"Custom Selection [ 2 - 3 ] - Select Line - Esc", 16906},
                           {L"Custom Selection [ 2 - 3 ] - Select Line - Esc", 16906},
                           {L"Custom Selection [ 3 - 3 ] - Select Circle - Esc", 16906}}));
    std::vector<int> filters;
    for (const auto& wait : host::events::waits())
        if (!wait.prompt.empty())
            filters.push_back(wait.filter);
    // The filter follows the kind of the item asked for, and a refused pick repeats it: 1 for the
    // point, 2 for the line, 4 for the circle.
    EXPECT_EQ(filters, (std::vector<int>{1, 1, 2, 2, 4}));
    EXPECT_EQ(host::events::pending(), 1u) << "the pick ended after its one feature";
    ASSERT_EQ(operation->cycles.size(), 1u);
    const auto made_custom = probing::geometry::as_custom_geometry(operation->current_cycle()->geometry());
    ASSERT_NE(made_custom, nullptr);
    // The picks are stored in the order of the selection list, so index 1 is the line and index 2
    // the circle.
    ASSERT_EQ(made_custom->picked.size(), 3u);
    EXPECT_EQ(made_custom->picked[1]->entity.cam_id, line);
    EXPECT_EQ(made_custom->picked[2]->entity.cam_id, arc);
}

TEST_F(PickLoopTest, CustomGeometryWithoutItemsAsksNothing)
{
    use_cycle(measure_type::custom_geometry);
    operation->current_cycle()->geometry_ = std::make_shared<probing::geometry::custom_geometry>();
    pick(measure_type::custom_geometry, 12, [] { drv::host.events.push_position(1, 2, 3); });
    EXPECT_TRUE(waits().empty());
    auto unknown = std::make_shared<probing::geometry::custom_geometry>();
    // A kind the pick has no question for; like an empty list, it leads to no wait.
    unknown->selection = {{"plane_geometry", "p"}};
    operation->current_cycle()->geometry_ = unknown;
    pick(measure_type::custom_geometry, 12, [] {});
    EXPECT_TRUE(waits().empty());
    // The position queued for the first pick, left unread by both.
    EXPECT_EQ(host::events::pending(), 1u);
}

TEST_F(PickLoopTest, VerticalLatheProfilePairsKeepTheFirstPicksDepth)
{
    use_cycle(measure_type::ridge_od);
    // Orientation must be set before the pick, because the profile routines place their points by
    // it.
    operation->current_cycle()->category.orientation = 1;
    pick(measure_type::ridge_od, 3, [&] {
        drv::host.events.push_position(10, -5, 0);
        drv::host.events.push_position(20, 3, 0);
        drv::host.events.push_key(27);
    });
    // Each click keeps its x and gives a pair at y = 0.5 and y = -0.5. The depth 5 is the first
    // click's y of -5 without its sign; the second click's 3 is not used. Two clicks complete the
    // ridge.
    EXPECT_EQ(cycle_points(), (std::vector<std::vector<utility::vector_3d>>{
                                  {{10, 0.5, 5}, {10, -0.5, 5}, {20, 0.5, 5}, {20, -0.5, 5}}}));
    EXPECT_EQ(made.size(), 6u) << "each click is stored as a point too";
}

TEST_F(PickLoopTest, HorizontalLatheProfilePairsMirrorTheClick)
{
    use_cycle(measure_type::ridge_id);
    operation->current_cycle()->category.orientation = 0;
    // With this variant a single click is enough, since the routine supplies the opposite side
    // itself.
    operation->current_cycle()->cycle_variant = 2;
    pick(measure_type::ridge_id, 3, [&] {
        drv::host.events.push_position(10, 4, 0);
        drv::host.events.push_key(27);
    });
    // The click's y of 4 becomes the depth z, then the same pair is repeated at z = -4; each pair
    // again straddles y = 0 by 0.5.
    EXPECT_EQ(cycle_points(), (std::vector<std::vector<utility::vector_3d>>{
                                  {{10, -0.5, 4}, {10, 0.5, 4}, {10, -0.5, -4}, {10, 0.5, -4}}}));
}

TEST_F(PickLoopTest, LatheProfilePointsOnTheProfilePlane)
{
    use_cycle(measure_type::point_one_axis);
    operation->current_cycle()->category.orientation = 0;
    operation->current_cycle()->cycle_variant = 1;
    pick(measure_type::point_one_axis, 4, [&] {
        drv::host.events.push_position(7, 8, 9);
        drv::host.events.push_key(27);
    });
    // The click keeps x and y, while its z of 9 is replaced by 0.
    EXPECT_EQ(cycle_points(), (std::vector<std::vector<utility::vector_3d>>{{{7, 8, 0}}}));
    EXPECT_EQ(made.size(), 1u) << "only the projected point is stored";
}

TEST_F(PickLoopTest, LatheProfileCirclesTurnTheClick)
{
    use_cycle(measure_type::circle_od);
    pick(measure_type::circle_od, 8, [&] {
        drv::host.events.push_position(7, -8, 9);
        drv::host.events.push_key(27);
    });
    ASSERT_EQ(cycle_refs().size(), 1u);
    // The circle is an entity made by the pick, so it is looked up through the id in the cycle's
    // first reference.
    const DB_LIST_ENT* circle = probing::cam::FindEntityEntry(cycle_refs()[0].begin()->first);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->e.h.type, host::entity_arc);
    // The radius is the click's y of -8 without its sign.
    EXPECT_EQ(circle->e.u.arc.radius, 8);
    // New geometry takes the main colour, which the fixture sets to 12.
    EXPECT_EQ(circle->e.h.color, 12);
}

TEST_F(PickLoopTest, InMillTurnModeTwoLinesEndThePick)
{
    app().mill_turn = true;
    const int lines[] = {add_line({0, 0, 0}, {10, 0, 0}), add_line({0, 5, 0}, {10, 5, 0}),
                         add_line({0, 9, 0}, {10, 9, 0}), add_line({0, 12, 0}, {10, 12, 0})};
    pick(measure_type::corner_od, 9, [&] {
        for (const int line : lines)
            drv::host.events.push_entity(line);
        drv::host.events.push_key(27);
    });
    EXPECT_EQ(cycle_refs().size(), 1u);
    // Two of the five queued events make the corner; two lines and the Escape are left because the
    // pick ended with its first feature.
    EXPECT_EQ(host::events::pending(), 3u);
}

// Six arcs make two sets of three. The pick keeps waiting after the first set even in this mode,
// so it also reads the Escape and leaves nothing queued.
TEST_F(PickLoopTest, InMillTurnModeAThreeArcSetGoesOn)
{
    app().mill_turn = true;
    const int arcs[] = {add_arc({0, 0, 0}, 5), add_arc({20, 0, 0}, 5), add_arc({40, 0, 0}, 5),
                        add_arc({0, 20, 0}, 5), add_arc({20, 20, 0}, 5), add_arc({40, 20, 0}, 5)};
    pick(measure_type::bolt_hole_3_circles_id, 7, [&] {
        for (const int arc : arcs)
            drv::host.events.push_entity(arc);
        drv::host.events.push_key(27);
    });
    EXPECT_EQ(cycle_refs().size(), 2u);
    EXPECT_EQ(host::events::pending(), 0u);
}

TEST_F(PickLoopTest, TheMeasuringTopPointIsTheFirstClick)
{
    // The cycle is built here because use_cycle offers the double point cycle or a feature cycle,
    // not a double bore.
    operation->cycles.clear();
    operation->insert_cycle(probing::testing::double_control::make_cycle(L"double_bore"));
    run_on_cycle_page({[] {
        drv::host.events.push_position(1, 2, 30);
        drv::host.events.push_position(4, 5, 60);
        // This pick starts from the tree's menu instead of a command, so pick() does not fit. It
        // ends by itself after one click, without Escape.
        choose_in_tree_menu(L"Probe TS point");
    }});
    EXPECT_EQ(host::events::pending(), 1u);
    const auto top = std::dynamic_pointer_cast<probing::geometry::point>(operation->current_cycle()->meas_top_geometry);
    ASSERT_NE(top, nullptr);
    // The click is kept whole, including its height of 30, and goes to the cycle's own top
    // geometry rather than into a new cycle.
    EXPECT_EQ(top->position(), utility::vector_3d(1, 2, 30));
    EXPECT_EQ(operation->cycles.size(), 1u);
}

}  // namespace cycle_page_pick_loop_test
