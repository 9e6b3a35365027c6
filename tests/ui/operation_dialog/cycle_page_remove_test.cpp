// The geometry tree menu's "Remove selected cycle" and "Remove all" on an operation of one, two
// and three picked point cycles: what the operation, the tree, the page and the bulk edit window
// show afterwards, and what OK stores.
#include "cycle_page_pick_fixture.h"

#include "doubles/picked_geometry.h"
#include "probing/geometry/point.h"
#include "ui/operation_dialog/bundle_edit_dialog.h"

#include <torvane/temp_graphics.h>

#include <optional>

namespace cycle_page_remove_test {

struct remove_case {
    std::string name;
    int cycles;        // picked point cycles at cuts 1, 2, ... on the points x = 1, 4, 7
    int selected_cut;  // the tree item clicked before the right-click
    std::wstring item;
    std::vector<double> kept;  // the x of each remaining cycle's point, in cut order; empty: one fresh cycle
    int current_index;         // the remaining cycle made current, by its place in cut order
};

void PrintTo(const remove_case& c, std::ostream* os) { *os << c.name; }

class RemoveCycleTest : public CyclePagePickTest, public ::testing::WithParamInterface<remove_case> {
protected:
    // The operation as stored before: its cycles on the points x = 1, 4, 7, ...
    void add_cycles(int count)
    {
        for (int i = 1; i < count; ++i) {
            int plane_id = -1, wcs_id = -1;
            operation->set_geometry(probing::testing::picked_point(1 + 3 * i, 2, 3), plane_id, wcs_id);
        }
        operation->SetTool(probing_cam_tool(first_probe));
        ASSERT_TRUE(operation->Save());
        operation = app().current_probing_operation();  // saving regenerates it
    }
    // The x of the picked point of each cycle, in cut order; nullopt for a cycle that picked none.
    static std::vector<std::optional<double>> point_xs(const probing::operation& op)
    {
        std::vector<std::optional<double>> xs;
        for (const auto& [cut, cycle] : op.cycles) {
            const auto point = std::dynamic_pointer_cast<probing::geometry::point>(cycle->geometry());
            xs.push_back(point && point->entity.cam_id > 0 ? std::optional<double>(point->position().x())
                                                           : std::nullopt);
        }
        return xs;
    }
    static std::vector<std::optional<double>> expected_xs(const remove_case& c)
    {
        if (c.kept.empty())
            return {std::nullopt};
        return {c.kept.begin(), c.kept.end()};
    }
};

TEST_P(RemoveCycleTest, TheTreeCommandLeavesTheRemainingCyclesOnThePageAndOkStoresThem)
{
    const remove_case& c = GetParam();
    add_cycles(c.cycles);
    ASSERT_EQ(operation->cycles.size(), static_cast<std::size_t>(c.cycles));
    std::vector<int> tree_cuts, list_cuts;
    int selected_cut = -1, repaints = -1, bulk_rows = -1;
    bool changed = false;
    const bool saved = run_on_cycle_page({[&] {
        CycleParameterTabDialog& page = cycle_page();
        EXPECT_EQ(page.operation, operation);
        choose_in_tree_menu(L"Bundle Edit");
        ASSERT_TRUE(page.bulk_edit->IsWindowVisible());
        EXPECT_EQ(page.bulk_edit->cycle_list.GetItemCount(), c.cycles);
        drv::move(*page.bulk_edit, 2000, 0);  // off the page, as a user moves it aside
        select_cycle_in_tree(c.selected_cut);
        EXPECT_EQ(operation->current_cut, c.selected_cut) << "the click makes the cycle current";
        page.changed = false;
        const int repaints_before = host::temp_graphics::repaints();
        choose_in_tree_menu(c.item);

        repaints = host::temp_graphics::repaints() - repaints_before;
        changed = page.changed;
        for (HTREEITEM item = page.tree->GetRootItem(); item != nullptr; item = page.tree->GetNextSiblingItem(item))
            tree_cuts.push_back(static_cast<int>(page.tree->GetItemData(item)));
        if (HTREEITEM selected = page.tree->GetSelectedItem())
            selected_cut = static_cast<int>(page.tree->GetItemData(selected));
        for (const auto& [cut, cycle] : operation->cycles)
            list_cuts.push_back(cut);
        bulk_rows = page.bulk_edit->cycle_list.GetItemCount();
    }});
    // A fresh cycle with no pick makes no toolpath: OK refuses it and stores nothing.
    EXPECT_EQ(saved, !c.kept.empty());

    EXPECT_EQ(point_xs(*operation), expected_xs(c));
    EXPECT_EQ(tree_cuts, list_cuts) << "one tree item per remaining cycle, in cut order";
    ASSERT_GT(list_cuts.size(), static_cast<std::size_t>(c.current_index));
    EXPECT_EQ(operation->current_cut, list_cuts[c.current_index]);
    EXPECT_EQ(selected_cut, operation->current_cut) << "the rebuilt page shows the current cycle";
    EXPECT_EQ(bulk_rows, static_cast<int>(list_cuts.size())) << "the visible bulk edit window follows";
    EXPECT_GE(repaints, 1);
    EXPECT_TRUE(changed);
    EXPECT_TRUE(waits().empty()) << "no pick ran";

    probing::operation stored(operation->id);
    ASSERT_TRUE(stored.Load());
    std::vector<std::optional<double>> before;
    for (int i = 0; i < c.cycles; ++i)
        before.push_back(1.0 + 3 * i);
    EXPECT_EQ(point_xs(stored), saved ? expected_xs(c) : before);
}

const std::wstring remove_selected = L"Remove selected cycle";
const std::wstring remove_all = L"Remove all";

INSTANTIATE_TEST_SUITE_P(
    Trees, RemoveCycleTest,
    ::testing::Values(remove_case{"one_cycle_removed", 1, 1, remove_selected, {}, 0},
                      remove_case{"first_of_two", 2, 1, remove_selected, {4}, 0},
                      remove_case{"second_of_two", 2, 2, remove_selected, {1}, 0},
                      remove_case{"middle_of_three", 3, 2, remove_selected, {1, 7}, 1},
                      remove_case{"last_of_three", 3, 3, remove_selected, {1, 4}, 1},
                      remove_case{"first_of_three", 3, 1, remove_selected, {4, 7}, 0},
                      remove_case{"all_of_two", 2, 2, remove_all, {}, 0},
                      remove_case{"all_of_three", 3, 1, remove_all, {}, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(RemoveCycleTest, RemoveAllIsOfferedOnlyWhileTwoOrMoreCyclesAreListed)
{
    add_cycles(3);
    std::vector<bool> offered;
    const auto remove_all_offered = [] {
        for (const ui::menu_item& item : ui::last_menu()->items)
            if (item.text == remove_all)
                return true;
        return false;
    };
    run_on_cycle_page({[&] {
        for (int i = 0; i < 3; ++i) {
            choose_in_tree_menu(L"");
            offered.push_back(remove_all_offered());
            choose_in_tree_menu(remove_selected);
        }
        choose_in_tree_menu(L"");
        offered.push_back(remove_all_offered());
    }});
    EXPECT_EQ(offered, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(point_xs(*operation), std::vector<std::optional<double>>{std::nullopt});
}

}  // namespace cycle_page_remove_test
