// The axis combination picker's answers to the Cycle page in mill-turn mode: "Select tool plane"
// (18) resolves the current cycle's tool plane again; any other command goes to the picks.
#include "cycle_page_pick_fixture.h"

#include "cam/host_planes.h"
#include "ui/operation_dialog/bundle_edit_dialog.h"
#include "ui/menus/geometry_view_menu.h"

#include <torvane/temp_graphics.h>

namespace cycle_page_answers_test {

class PickerAnswerTest : public CyclePagePickTest {
protected:
    void SetUp() override
    {
        CyclePagePickTest::SetUp();
        app().mill_turn = true;
    }
    static CWnd& picker() { return *cycle_page().axis_picker; }
    static bool picker_shown() { return ::IsWindowVisible(picker().m_hWnd) != FALSE; }
    // OK with no row chosen: the picker stores nothing and hands the command back.
    static void answer_picker() { drv::click(drv::find(picker(), IDOK)); }
    static std::wstring first_tree_text()
    {
        const CTreeCtrl& tree = *cycle_page().tree;
        return tree.GetRootItem() ? std::wstring(tree.GetItemText(tree.GetRootItem())) : std::wstring();
    }
};

TEST_F(PickerAnswerTest, SelectToolPlaneResolvesThePlaneOfACycleWithGeometryAndRefreshesThePage)
{
    const auto cycle = operation->current_cycle();
    ASSERT_TRUE(cycle->has_geometry());
    cycle->plane_id_ = 0;
    std::wstring before, after;
    bool shown_first = false, hidden_after = false;
    run_on_cycle_page({[&] {
        before = first_tree_text();
        choose_in_tree_menu(L"Select tool plane");
        shown_first = picker_shown();
        EXPECT_EQ(cycle->plane_id_, 0) << "nothing before the picker answers";
        answer_picker();
        hidden_after = !picker_shown();
        after = first_tree_text();
    }});
    EXPECT_TRUE(shown_first) << "in mill-turn mode the tool plane goes through the picker";
    EXPECT_TRUE(hidden_after);
    EXPECT_GT(cycle->plane_id_, 0);
    EXPECT_EQ(probing::cam::GetPlaneName(cycle->plane_id_), L"Top - A0 B0 C0") << "found or made for the point";
    EXPECT_EQ(before, L"1 - Double point - [  ] [ X:1. Y:2. Z:3. ]");
    EXPECT_EQ(after, L"1 - Double point - [ Top - A0 B0 C0 ] [ X:1. Y:2. Z:3. ]") << "the tree refilled";
    for (const auto& box : drv::boxes.shown())
        EXPECT_NE(box.text, L"Only one operation allowed for Mill-Turn") << "the tool plane is no second pick";
}

TEST_F(PickerAnswerTest, SelectToolPlaneRefreshesTheVisibleBulkEditWindow)
{
    operation->current_cycle()->plane_id_ = 0;
    std::wstring before, after;
    run_on_cycle_page({[&] {
        choose_in_tree_menu(L"Bundle Edit");
        BundleEditDialog& bulk = *cycle_page().bulk_edit;
        ASSERT_TRUE(bulk.IsWindowVisible());
        drv::move(bulk, 2000, 0);  // off the tree
        before = bulk.cycle_list.GetItemText(0, GeometryListCtrl::plane_column);
        choose_in_tree_menu(L"Select tool plane");
        answer_picker();
        after = bulk.cycle_list.GetItemText(0, GeometryListCtrl::plane_column);
    }});
    EXPECT_EQ(before, L"[  ]");
    EXPECT_EQ(after, L"[ Top - A0 B0 C0 ]");
}

TEST_F(PickerAnswerTest, SelectToolPlaneWithoutGeometryChangesNothing)
{
    use_cycle(probing::measure_type::point_at_angle);
    const auto cycle = operation->current_cycle();
    ASSERT_FALSE(cycle->has_geometry());
    cycle->plane_id_ = 0;
    int repaints = 0;
    run_on_cycle_page({[&] {
        repaints = host::temp_graphics::repaints();
        // The picker hands the command back as it does for the tree menu's item, which a cycle
        // without geometry does not offer.
        send_command(GeometryViewMenu::select_tool_plane);
        EXPECT_EQ(host::temp_graphics::repaints(), repaints) << "no preview drawn again";
    }});
    EXPECT_EQ(cycle->plane_id_, 0);
    EXPECT_TRUE(waits().empty()) << "no pick started";
}

TEST_F(PickerAnswerTest, AnyOtherCommandStartsThePickAndMarksThePageChanged)
{
    use_cycle(probing::measure_type::point_at_angle);
    bool changed_before = true, changed_after = false;
    run_on_cycle_page({[&] {
        changed_before = cycle_page().changed;
        choose_in_tree_menu(L"Select points");
        ASSERT_TRUE(picker_shown());
        drv::host.events.push_position(1, 2, 3);
        answer_picker();
        changed_after = cycle_page().changed;
    }});
    EXPECT_FALSE(changed_before);
    EXPECT_TRUE(changed_after);
    ASSERT_EQ(waits().size(), 1u) << "the point pick ran once";
    EXPECT_EQ(cycle_refs().size(), 1u);
    EXPECT_EQ(cycle_refs()[0].size(), 1u);
}

}  // namespace cycle_page_answers_test
