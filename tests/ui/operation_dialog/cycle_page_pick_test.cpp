// Geometry picks started from the Cycle page's geometry tree, driven with scripted host events.
#include "cycle_page_pick_fixture.h"

#include "probing/geometry/point.h"

namespace cycle_page_pick_test {

using probing::measure_type;

// Plays queued clicks and keys into picks started from the tree menu and checks the cycles, host
// points and stored operation that result. The count of waits shows how far a pick got, as each
// event taken or interruption ends one wait. A step that follows the start of a pick can run while
// that pick still waits, which is how the menu, a tab change and OK are tried in the middle of
// one. In mill-turn mode the picker's OK starts the pick, not the menu command.
TEST_F(CyclePagePickTest, ThreeClickedPointsBecomeThreeCyclesOnThreeNewHostPoints)
{
    use_cycle(measure_type::point_tool_axis);
    std::vector<const DB_LIST_ENT*> made;
    EXPECT_TRUE(run_on_cycle_page({[&] {
        drv::host.events.push_position(10, 20, 0);
        drv::host.events.push_position(30, 40, 0);
        drv::host.events.push_position(50, 60, -5);
        drv::host.events.push_key(27);
        choose_in_tree_menu(L"Select points");
        // Three clicks give three items, not four, because the first point goes to the cycle that
        // was already there.
        EXPECT_EQ(top_items(*cycle_page().tree), 3);
        EXPECT_FALSE(cycle_page().pick_in_progress);
        made = new_entities();
    }}));
    // Three waits took the positions and the fourth took Escape.
    EXPECT_EQ(waits(), (std::vector<std::pair<std::wstring, int>>(4, {L"Select points - Esc", 523})));

    ASSERT_EQ(made.size(), 3u);
    const P3D expected[] = {{10, 20, 0}, {30, 40, 0}, {50, 60, -5}};
    std::vector<probing::geometry::entity_ref_set> refs;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(made[i]->e.h.type, host::entity_point);
        EXPECT_EQ(made[i]->e.h.color, 12);
        EXPECT_EQ(made[i]->e.h.level, 3);
        EXPECT_EQ(made[i]->e.u.pt.position.x, expected[i].x);
        EXPECT_EQ(made[i]->e.u.pt.position.y, expected[i].y);
        EXPECT_EQ(made[i]->e.u.pt.position.z, expected[i].z);
        refs.push_back({{made[i]->e.h.id, -1}});
    }
    EXPECT_EQ(cycle_refs(), refs);

    // Loaded afresh by id, so these checks cover what was written to the host and not the object
    // the page worked on.
    probing::operation stored(operation->id);
    ASSERT_TRUE(stored.Load());
    ASSERT_EQ(stored.cycles.size(), 3u);
    int i = 0;
    // The index runs along with the cuts, so cut order has to equal click order.
    for (const auto& [cut, cycle] : stored.cycles) {
        const auto point = std::dynamic_pointer_cast<probing::geometry::point>(cycle->geometry());
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->entity.cam_id, made[i]->e.h.id);
        EXPECT_EQ(point->position(), utility::vector_3d(expected[i].x, expected[i].y, expected[i].z));
        ++i;
    }
}

TEST_F(CyclePagePickTest, ARightClickDuringAPickEndsItAfterTheMenuAndItsPickCommandDoesNothing)
{
    use_cycle(measure_type::point_tool_axis);
    // Starts at -1 so that a step that never ran cannot pass for a count.
    int waits_in_menu = -1;
    EXPECT_TRUE(run_on_cycle_page({
        [] {
            drv::host.events.push_position(1, 2, 3);
            choose_in_tree_menu(L"Select points");
        },
        [&] {
            EXPECT_TRUE(cycle_page().pick_in_progress) << "this step runs inside the pick's wait";
            // Bait for the second pick: had that command started one, it would have taken this
            // position and left nothing pending.
            drv::host.events.push_position(4, 5, 6);
            choose_in_tree_menu(L"Select points");
            // Two waits at this moment: one that took the first position and one still open. A
            // second pick would have added a third.
            waits_in_menu = static_cast<int>(waits().size());
            EXPECT_EQ(host::events::pending(), 1u) << "the second pick took nothing";
        },
        [] { EXPECT_FALSE(cycle_page().pick_in_progress); },
    }));
    EXPECT_EQ(waits_in_menu, 2);
    EXPECT_EQ(waits().size(), 2u) << "the running pick ended on the right-click's wake code";
    // The position queued in the menu step never became a cycle, since the running pick ended
    // without taking it.
    EXPECT_EQ(operation->cycles.size(), 1u);
    EXPECT_EQ(cycle_refs().size(), 1u);
}

TEST_F(CyclePagePickTest, ATabChangeOrOkDuringAPickEndsItAndOkClosesThePanel)
{
    use_cycle(measure_type::point_tool_axis);
    bool ended_by_tab = false;
    EXPECT_TRUE(run_panel({
        open_cycle_page,
        [] {
            drv::host.events.push_position(1, 2, 3);
            choose_in_tree_menu(L"Select points");
        },
        [&] { drv::select_tab(panel().tabs, L"Tool"); },
        [&] {
            // Read before the next pick starts, as that one sets the flag again.
            ended_by_tab = !cycle_page().pick_in_progress;
            open_cycle_page();
            // Nothing is queued this time, so the pick stays in its wait until the next step
            // clicks OK.
            choose_in_tree_menu(L"Select points");
        },
        [] {
            EXPECT_TRUE(cycle_page().pick_in_progress);
            drv::click(panel().ok_button);
        },
    }));
    EXPECT_TRUE(ended_by_tab);
    EXPECT_EQ(panel_traces(), std::vector<std::wstring>{L"---> Ok\n"});
    // Two waits belong to the first pick, one for the point and one cut short by the tab change.
    // The third is the one ended by OK.
    EXPECT_EQ(waits().size(), 3u);
    probing::operation stored(operation->id);
    ASSERT_TRUE(stored.Load());
    // Only the first pick got a point, and it survives both interruptions.
    EXPECT_EQ(stored.cycles.size(), 1u);
}

TEST_F(CyclePagePickTest, InMillTurnModeTheFirstPickGoesThroughThePickerAndASecondIsRefused)
{
    use_cycle(measure_type::point_at_angle);
    app().mill_turn = true;
    bool picker_shown = false;
    run_on_cycle_page({
        [&] {
            choose_in_tree_menu(L"Select points");
            picker_shown = ::IsWindowVisible(cycle_page().axis_picker->m_hWnd) != FALSE;
            EXPECT_TRUE(waits().empty()) << "nothing is picked before the picker answers";
            // The menu command has already returned with the picker open, so the positions can be
            // queued now. There are two of them to show that the pick takes one and leaves the
            // other.
            drv::host.events.push_position(1, 2, 3);
            drv::host.events.push_position(4, 5, 6);
            drv::click(drv::find(*cycle_page().axis_picker, IDOK));
            EXPECT_EQ(host::events::pending(), 1u) << "the pick ended after its one feature";
            win32::clear_message_boxes();
            choose_in_tree_menu(L"Select points");
        },
    });
    EXPECT_TRUE(picker_shown);
    // Still the one wait of the first pick: the refused command did not begin another.
    EXPECT_EQ(waits().size(), 1u);
    EXPECT_EQ(operation->cycles.size(), 1u);
    EXPECT_EQ(cycle_refs().size(), 1u);
    ASSERT_FALSE(drv::boxes.shown().empty());
    EXPECT_EQ(drv::boxes.shown().front().text, L"Only one operation allowed for Mill-Turn");
    EXPECT_EQ(drv::boxes.shown().front().caption, L"Torvane Probing");
}

TEST_F(CyclePagePickTest, InMillTurnModeTheCancelledPickerRunsNoPick)
{
    use_cycle(measure_type::point_at_angle);
    app().mill_turn = true;
    run_on_cycle_page({
        [&] {
            choose_in_tree_menu(L"Select points");
            drv::click(drv::find(*cycle_page().axis_picker, IDCANCEL));
            EXPECT_FALSE(::IsWindowVisible(cycle_page().axis_picker->m_hWnd));
        },
    });
    EXPECT_TRUE(waits().empty()) << "no pick waited for a feature";
    // Cancelling leaves the cycle in place, just without geometry.
    EXPECT_FALSE(operation->current_cycle()->has_geometry());
}

}  // namespace cycle_page_pick_test
