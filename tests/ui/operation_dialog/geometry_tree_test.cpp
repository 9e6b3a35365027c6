// The geometry tree of the Cycle page: an item per cycle numbered by position with its cut number
// as data, items kept across refills, removing the selected cycle, Up and Down between siblings
// and the right button press that selects nothing.
#include "operation_page_fixture.h"

#include "operations/operation_manager.h"
#include "probing/geometry/point.h"
#include "ui/operation_dialog/geometry_tree_ctrl.h"
#include "utility/text.h"

#include <ui_driver.h>

namespace geometry_tree_test {

namespace drv = ui::driver;

// The fixture puts the tree on the page with an edit field after it, and the tests compare the
// tree's items with the cycles of the operation. UpdateItems writes one item per cycle, finds the
// item of a known cycle through item_map by its cut number, and selects the item of the current
// cut. RemoveSelectedCycle works from the tree back to the operation: it drops the selected item
// and its map entry, removes the cycle if there is a current operation, and leaves the remaining
// items renumbered.
class GeometryTree : public OperationPageTest {
protected:
    void SetUp() override
    {
        OperationPageTest::SetUp();
        ASSERT_TRUE(tree.Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP, {10, 10, 500, 200}, &page, GeometryTreeCtrl::control_id));
        // Created after the tree and also a tab stop, so it is the control that gets the focus
        // when the tree passes a key on.
        ASSERT_TRUE(next_field.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, {10, 210, 200, 230}, &page, 1972));
    }
    void TearDown() override
    {
        next_field.DestroyWindow();
        tree.DestroyWindow();
        OperationPageTest::TearDown();
    }

    // Cycles at cut numbers 1 (the fixture's, on no plane), 2 (on "Top") and 5 (on "Front", with
    // a picked point in place of its default one); the current cut is 2.
    void scatter_cycles()
    {
        auto bore = probing::testing::double_control::make_cycle(L"double_bore");
        bore->plane_id_ = 1;
        operation->insert_cycle(bore);
        // Moving the counter leaves a gap, so the third cycle has cut number 5 while its item is
        // numbered 3.
        operation->next_cut = 5;
        auto point = probing::testing::double_control::make_cycle(L"double_point");
        point->plane_id_ = 2;
        auto picked = std::make_shared<probing::geometry::point>();
        picked->actual = {1.5, -2, 0.125};
        point->set_geometry(picked);
        operation->insert_cycle(point);
        operation->set_current_cut(2);
    }

    struct item {
        std::wstring text;
        int cut;
        bool operator==(const item&) const = default;
    };
    // GoogleTest prints items through this when a comparison fails; the wide text has to be
    // converted for the narrow stream.
    friend std::ostream& operator<<(std::ostream& out, const item& i)
    {
        return out << utility::to_utf8(i.text) << " (" << i.cut << ")";
    }
    std::vector<item> items() const
    {
        std::vector<item> result;
        // Only the top level is walked, so an item with children is reported here instead of being
        // missed.
        for (HTREEITEM at = tree.GetRootItem(); at; at = tree.GetNextSiblingItem(at)) {
            EXPECT_EQ(tree.GetChildItem(at), nullptr) << "no child items";
            result.push_back({tree.GetItemText(at), static_cast<int>(tree.GetItemData(at))});
        }
        return result;
    }
    // The cut number of the selected item, or 0 without one.
    int selected_cut() const
    {
        const HTREEITEM selected = tree.GetSelectedItem();
        return selected ? static_cast<int>(tree.GetItemData(selected)) : 0;
    }
    // One row high, so that an item shown first scrolls the tree to it (a taller tree shows its
    // three rows from the first).
    void show_one_row() { tree.MoveWindow(10, 10, 490, 20); }
    int first_visible_cut() const
    {
        const HTREEITEM first = tree.GetFirstVisibleItem();
        return first ? static_cast<int>(tree.GetItemData(first)) : 0;
    }
    std::vector<int> cuts() const
    {
        std::vector<int> result;
        for (const auto& [cut, c] : operation->cycles) result.push_back(cut);
        return result;
    }

    GeometryTreeCtrl tree;
    CEdit next_field;
};

TEST_F(GeometryTree, AnItemPerCycleNumberedByPositionWithItsCutNumberAsData)
{
    show_one_row();
    scatter_cycles();
    tree.UpdateItems();
    // The number in front is the position, the data the cut number. Whole coordinates keep a bare
    // point, as in X:0. and Y:-2., and the bore adds its diameter D.
    EXPECT_EQ(items(), (std::vector<item>{{L"1 - Double point - [  ] [ X:0. Y:0. Z:0. ]", 1},
                                          {L"2 - Double bore - [ Top ] [ X:0. Y:0. Z:0. D:0. ]", 2},
                                          {L"3 - Double point - [ Front ] [ X:1.5 Y:-2. Z:0.125 ]", 5}}));
    EXPECT_EQ(selected_cut(), 2);
    EXPECT_EQ(first_visible_cut(), 2);

    // A refill keeps each cycle's item; an item whose cycle is gone stays, and the position
    // counter skips it.
    const HTREEITEM last = tree.item_map.at(5);
    operation->cycle_at(5)->plane_id_ = 99;
    // The removed cycle was the current one, so the next cycle, at cut 5, becomes current and is
    // the one selected after the refill.
    operation->remove_cycle(2);
    tree.UpdateItems();
    EXPECT_EQ(tree.item_map.at(5), last);
    // Two items now begin with 2: the leftover keeps its old text, and the cycle at cut 5 moves
    // from position 3 to 2 because only existing cycles are counted.
    EXPECT_EQ(items(), (std::vector<item>{{L"1 - Double point - [  ] [ X:0. Y:0. Z:0. ]", 1},
                                          {L"2 - Double bore - [ Top ] [ X:0. Y:0. Z:0. D:0. ]", 2},
                                          {L"2 - Double point - [  ] [ X:1.5 Y:-2. Z:0.125 ]", 5}}))
        << "a plane that does not exist shows an empty name";
    EXPECT_EQ(selected_cut(), 5);
    EXPECT_EQ(first_visible_cut(), 5);
    EXPECT_EQ(tree.GetCount(), 3u);
}

TEST_F(GeometryTree, WithoutACurrentOperationNothingChanges)
{
    scatter_cycles();
    tree.UpdateItems();
    manager().current_id = -1;
    ASSERT_EQ(app().current_probing_operation(), nullptr);
    // A change that a refill would show as [ Top ], so the unchanged text proves that the tree was
    // left alone.
    operation->cycle_at(1)->plane_id_ = 1;
    tree.UpdateItems();
    EXPECT_EQ(items().front().text, L"1 - Double point - [  ] [ X:0. Y:0. Z:0. ]");

    // The selected item still goes, but no cycle is removed.
    drv::select_item(tree, tree.item_map.at(5));
    // The result tells that an item was removed, which holds here although the operation keeps all
    // three cycles.
    EXPECT_TRUE(tree.RemoveSelectedCycle());
    EXPECT_EQ(tree.GetCount(), 2u);
    EXPECT_EQ(tree.item_map.count(5), 0u);
    EXPECT_EQ(cuts(), (std::vector<int>{1, 2, 5}));
}

TEST_F(GeometryTree, RemovingTheSelectedCycle)
{
    const struct {
        const char* what;
        int selected;
        int current;
        std::vector<int> cuts_after;
        int current_after;
    } cases[] = {
        {"the current cycle: the next higher becomes current", 2, 2, {1, 5}, 5},
        {"the current and highest cycle: the highest left becomes current", 5, 5, {1, 2}, 2},
        {"another cycle: the current one stays", 5, 1, {1, 2}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so each starts by going back to the single cycle at cut 1.
        // With the counter at 2 again, scatter_cycles gives the same cut numbers 1, 2 and 5 each
        // time.
        operation->cycles.erase(operation->cycles.upper_bound(1), operation->cycles.end());
        operation->next_cut = 2;
        tree.DeleteAllItems();
        // Cleared together with the items, because the map would otherwise hand the next refill
        // handles of deleted items.
        tree.item_map.clear();
        scatter_cycles();
        // Has to follow scatter_cycles, which makes cut 2 the current one.
        operation->set_current_cut(c.current);
        tree.UpdateItems();
        drv::select_item(tree, tree.item_map.at(c.selected));
        operation->modified = false;

        EXPECT_TRUE(tree.RemoveSelectedCycle());
        EXPECT_EQ(cuts(), c.cuts_after);
        EXPECT_EQ(operation->current_cut, c.current_after);
        EXPECT_TRUE(operation->modified);
        ASSERT_EQ(items().size(), 2u);
        EXPECT_EQ(tree.item_map.count(c.selected), 0u);
        EXPECT_EQ(items()[0].cut, c.cuts_after[0]);
        EXPECT_EQ(items()[1].cut, c.cuts_after[1]);
        // Whichever cycle went, the remaining second one is numbered 2; in the first case that is
        // cut 5, numbered 3 before.
        EXPECT_EQ(items()[1].text.substr(0, 4), L"2 - ");
        // The selection goes to the current cycle, not to a neighbour of the removed item: in the
        // last case 5 is removed and 1 is selected.
        EXPECT_EQ(selected_cut(), c.current_after);
    }
}

TEST_F(GeometryTree, RemovingTheOnlyCycleLeavesANewCycleOfTheSameKind)
{
    tree.UpdateItems();
    ASSERT_EQ(items(), (std::vector<item>{{L"1 - Double point - [  ] [ X:0. Y:0. Z:0. ]", 1}}));
    drv::select_item(tree, tree.item_map.at(1));
    EXPECT_TRUE(tree.RemoveSelectedCycle());
    ASSERT_EQ(operation->cycles.size(), 1u);
    const int made = operation->cycles.begin()->first;
    // The operation is never left without a cycle, but the replacement has a new cut number, so
    // the old one cannot be used to find it.
    EXPECT_NE(made, 1);
    EXPECT_EQ(operation->cycles.begin()->second->id, L"double_point");
    EXPECT_EQ(items(), (std::vector<item>{{L"1 - Double point - [  ] [ X:0. Y:0. Z:0. ]", made}}));
    EXPECT_EQ(selected_cut(), made);
}

TEST_F(GeometryTree, NothingSelectedRemovesNothing)
{
    EXPECT_FALSE(tree.RemoveSelectedCycle()) << "an empty tree";
    scatter_cycles();
    // There are items but none is selected, unlike the empty tree above; both have to return false
    // and leave the cycles alone.
    operation->set_current_cut(7);  // no cycle, so no item is selected
    tree.UpdateItems();
    ASSERT_EQ(selected_cut(), 0);
    EXPECT_FALSE(tree.RemoveSelectedCycle());
    EXPECT_EQ(tree.GetCount(), 3u);
    EXPECT_EQ(cuts(), (std::vector<int>{1, 2, 5}));
}

TEST_F(GeometryTree, UpAndDownMoveBetweenSiblingsAndPassTheKeyOnAtTheEnds)
{
    show_one_row();
    scatter_cycles();
    // Starting at the first item lets the presses walk the whole tree: down over 2 to 5, then back
    // over 2 to 1. The third press in each direction finds no sibling, so the selection stays and
    // the key is passed on.
    operation->set_current_cut(1);
    tree.UpdateItems();
    // A key the tree does not consume goes on to the page, which moves the focus on.
    const struct {
        int key;
        int selected_after;
        int first_visible_after;
        bool passed_on;
    } presses[] = {
        {VK_DOWN, 2, 2, false}, {VK_DOWN, 5, 5, false}, {VK_DOWN, 5, 5, true},
        {VK_UP, 2, 2, false},   {VK_UP, 1, 1, false},   {VK_UP, 1, 1, true},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(::testing::Message() << (p.key == VK_UP ? "Up" : "Down") << " to " << p.selected_after);
        // Needed before each press, because a key that was passed on has moved the focus to the
        // edit field.
        tree.SetFocus();
        drv::key(p.key);
        EXPECT_EQ(selected_cut(), p.selected_after);
        EXPECT_EQ(first_visible_cut(), p.first_visible_after);
        EXPECT_EQ(::GetFocus(), p.passed_on ? next_field.m_hWnd : tree.m_hWnd);
    }
}

TEST_F(GeometryTree, ARightPressOnAnItemSelectsNothing)
{
    scatter_cycles();
    tree.UpdateItems();
    ASSERT_EQ(selected_cut(), 2);
    CRect third;
    // TRUE asks for the rectangle of the text alone, so its centre lies on the item's label and
    // not in the empty part of the row.
    ASSERT_TRUE(tree.GetItemRect(tree.item_map.at(5), &third, TRUE));
    drv::right_click(tree, third.CenterPoint());
    EXPECT_EQ(selected_cut(), 2);
    // The same point with the left button selects the item, which shows that the right press did
    // hit it.
    drv::click_at(tree, third.CenterPoint());
    EXPECT_EQ(selected_cut(), 5) << "the left button still selects";
}

}  // namespace geometry_tree_test
