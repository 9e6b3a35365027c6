// The geometry tree's context menu: its items by cycle, machine and tree, the preference and
// colour items, and the commands on the tree's cycles.
#include "cycle_page_pick_fixture.h"

#include "app/preferences.h"
#include "ui/menus/geometry_view_menu.h"

#include <fstream>
#include <sstream>

namespace cycle_page_menu_test {

using probing::measure_type;

constexpr UINT_PTR colours = 26;  // stands for the colour submenu's title in the lists below

// The ids of the last tracked menu's items, the submenu title as `colours`.
std::vector<UINT_PTR> menu_ids()
{
    // Stays empty when no menu has been tracked. Otherwise it keeps the menu's order, so comparing
    // it with an expected list checks the sequence as well as the content. An item with children
    // is taken to be the colour submenu.
    std::vector<UINT_PTR> ids;
    if (!ui::last_menu())
        return ids;
    for (const ui::menu_item& item : ui::last_menu()->items)
        ids.push_back(item.items.empty() ? item.id : colours);
    return ids;
}

// One row of the table: the state set up before the menu opens, and the ids it must then list from
// top to bottom.
struct menu_case {
    // Becomes the suffix of the generated test's name, so it must be unique and use only letters,
    // digits and underscores.
    std::string name;
    measure_type type;
    int app_type;
    bool lathe;
    bool mill_turn;
    int tree_items;  // 0, 1 or 2 cycles listed
    std::vector<UINT_PTR> ids;
};

class MenuItemsTest : public CyclePagePickTest, public ::testing::WithParamInterface<menu_case> {};

TEST_P(MenuItemsTest, TheMenuListsTheItemsOfTheCycleMachineAndTree)
{
    const menu_case& c = GetParam();
    use_cycle(c.type, c.app_type);
    // The fixture has already provided one cycle, so a single addition makes two.
    if (c.tree_items == 2)
        operation->add_cycle();
    // The machine is set before the panel runs, so the page and its menu see the case's settings
    // from the start.
    app().settings.post.control_sub_name = c.lathe ? L"Lathe" : L"";
    app().mill_turn = c.mill_turn;
    std::wstring caption, selected;
    run_on_cycle_page({[&] {
        CTreeCtrl& tree = *cycle_page().tree;
        // Only the tree is emptied, from inside the running page; the operation still has its
        // cycle. The menu thus has to go by what the tree lists.
        if (c.tree_items == 0)
            tree.DeleteAllItems();
        // Read before the menu opens, to be compared with the caption. With an emptied tree
        // nothing is selected and the text stays empty.
        if (HTREEITEM item = tree.GetSelectedItem())
            selected = tree.GetItemText(item);
        choose_in_tree_menu(L"");
    }});
    EXPECT_EQ(menu_ids(), c.ids);
    ASSERT_TRUE(ui::last_menu());
    // The caption must repeat the selected tree item and be disabled, so it cannot be chosen. A
    // menu without a caption passes through this loop unchecked; the id comparison above covers
    // that case.
    for (const ui::menu_item& item : ui::last_menu()->items)
        if (item.id == GeometryViewMenu::cycle_caption) {
            EXPECT_EQ(item.text, selected);
            EXPECT_FALSE(item.text.empty());
            EXPECT_EQ(item.flags & MF_DISABLED, static_cast<UINT>(MF_DISABLED));
        }
}

using ids = std::vector<UINT_PTR>;
// Follows the cycle's own items whenever the tree lists a cycle. The rows with an empty tree go
// without it, and two cycles add 21 right after it.
const ids cycle_section{14, 15, 14, 19, 20};
ids join(std::initializer_list<ids> parts)
{
    // The parts are appended in the order given, since the expected lists are compared by
    // position.
    ids all;
    for (const ids& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
// The usual end of the menu. Mill-turn rows drop 25, rows with app type 1 or 2 drop both 24 and
// 25, and the undefined type drops 23, so those rows spell their ending out.
const ids tail{22, 23, 24, 25, colours};

// Neighbouring rows differ in one condition to show its effect. A ridge lists 2, 3, 5 and 9 on a
// lathe, but only 2 and 9 on a mill-turn machine or a mill; a 3D point loses 2 when the app type
// changes from 0 to 1.
INSTANTIATE_TEST_SUITE_P(
    Cycles, MenuItemsTest,
    ::testing::Values(
        menu_case{"rectangle_od_mill", measure_type::rectangle_od, 0, false, false, 1, join({{1, 9, 10}, cycle_section, tail})},
        menu_case{"rectangle_id", measure_type::rectangle_id_at_angle, 0, false, false, 1, join({{9, 10}, cycle_section, tail})},
        menu_case{"point_one_axis_lathe", measure_type::point_one_axis, 0, true, false, 1, join({{2, 4}, cycle_section, tail})},
        menu_case{"point_one_axis_lathe_mill_turn", measure_type::point_one_axis, 0, true, true, 1,
                  join({{2, 4}, cycle_section, {22, 23, 24, colours}})},
        menu_case{"ridge_lathe", measure_type::ridge_od, 0, true, false, 1, join({{2, 3, 5, 9}, cycle_section, tail})},
        menu_case{"ridge_lathe_mill_turn", measure_type::ridge_od, 0, true, true, 1,
                  join({{2, 9}, cycle_section, {22, 23, 24, colours}})},
        menu_case{"ridge_mill", measure_type::ridge_id, 0, false, false, 1, join({{2, 9}, cycle_section, tail})},
        menu_case{"circle_lathe", measure_type::circle_od, 0, true, false, 1, join({{7, 8}, cycle_section, tail})},
        menu_case{"circle_pair", measure_type::circle_pair_id, 0, true, false, 1, join({{7}, cycle_section, tail})},
        menu_case{"corner", measure_type::corner_id, 0, false, false, 1, join({{9}, cycle_section, tail})},
        menu_case{"plane_3_points", measure_type::plane_3_points, 0, false, false, 1, join({{2, 11}, cycle_section, tail})},
        menu_case{"select_3_points", measure_type::select_3_points, 0, false, false, 1, join({{6, 11}, cycle_section, tail})},
        menu_case{"surface_point_surface_probing", measure_type::surface_point, 1, false, false, 1,
                  join({{11}, cycle_section, {22, 23, colours}})},
        menu_case{"pcd", measure_type::pcd_od, 0, false, false, 1, join({{17}, cycle_section, tail})},
        menu_case{"contour", measure_type::contour, 0, false, false, 1, join({{10}, cycle_section, tail})},
        menu_case{"point_3d_cycle_probing", measure_type::point_3d, 0, false, false, 1, join({{2, 11}, cycle_section, tail})},
        menu_case{"point_3d_surface_probing", measure_type::point_3d, 1, false, false, 1,
                  join({{11}, cycle_section, {22, 23, colours}})},
        menu_case{"custom", measure_type::custom_geometry, 0, false, false, 1, join({{12}, cycle_section, tail})},
        menu_case{"empty_tree", measure_type::edge_one_axis, 0, false, false, 0, {2, 22, 23, 24, 25, colours}},
        menu_case{"two_cycles", measure_type::edge_one_axis, 0, false, false, 2,
                  join({{2}, cycle_section, {21}, tail})},
        menu_case{"calibration", measure_type::point_at_angle, 2, false, false, 1,
                  join({{2}, cycle_section, {22, 23, colours}})},
        menu_case{"undefined_empty_tree", measure_type::undefined, 0, false, false, 0, {22, 24, 25, colours}}),
    [](const auto& info) { return info.param.name; });

TEST_F(CyclePagePickTest, AGeometryAddsTheToolPlaneAndATopGeometryTheMeasuringZ)
{
    // Compared with the table's cycles, this one has a geometry, which adds 18 between the second
    // 14 and 19.
    run_on_cycle_page({[] { choose_in_tree_menu(L""); }});
    EXPECT_EQ(menu_ids(), (std::vector<UINT_PTR>{2, 14, 15, 14, 18, 19, 20, 22, 23, 24, 25, colours}))
        << "the fixture's point cycle has its geometry";

    // The panel has run once, so the operation is fetched again from the application before its
    // cycles are replaced for the second run.
    operation = app().current_probing_operation();
    operation->cycles.clear();
    operation->insert_cycle(probing::testing::double_control::make_cycle(L"double_bore"));
    operation->fresh = true;
    run_on_cycle_page({[] { choose_in_tree_menu(L""); }});
    // The bore keeps 18 and also gets 16 for its top geometry; its own pick item is 7 where the
    // point cycle had 2.
    EXPECT_EQ(menu_ids(), (std::vector<UINT_PTR>{7, 14, 15, 16, 14, 18, 19, 20, 22, 23, 24, 25, colours}));
}

std::string preferences_text(const std::filesystem::path& file)
{
    // A file that cannot be opened yields an empty string, so a save that never happened shows up
    // as a failed text search and not as an exception.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(CyclePagePickTest, ThePreferenceItemsToggleAndTheColourItemsPickAndBothSaveAtOnce)
{
    use_cycle(measure_type::rectangle_od);
    // The preferences are global, so each one the test touches gets a known start value, different
    // from the value a command should give it.
    probing::preferences::automatic_plane_selection = true;
    probing::preferences::use_wcs_origin = false;
    probing::preferences::measuring = 10;
    probing::preferences::transitioning = 11;
    probing::preferences::inactive = 8;
    const std::filesystem::path file = shared_folder() / "preferences.json";
    std::vector<std::string> saved;
    std::vector<UINT> checks;
    // Runs after every command while the panel is still open, which proves that saving does not
    // wait for the panel to close. The check marks come from the menu just used, so they show the
    // state before its command took effect.
    const auto after = [&] {
        saved.push_back(preferences_text(file));
        for (const ui::menu_item& item : ui::last_menu()->items)
            if (item.id == 24 || item.id == 25)
                checks.push_back(item.flags & MF_CHECKED);
    };
    // The picker's answers are used up in this order: 42 for measuring, a cancel for transitioning
    // and 7 for inactive.
    host::ui::script_color(42);
    host::ui::script_color(std::nullopt);
    host::ui::script_color(7);
    run_on_cycle_page({[&] {
        choose_in_tree_menu(L"Automatic tool plane selection");
        after();
        choose_in_tree_menu(L"Use WCS origin");
        after();
        drv::menus.next(drv::menu::hover({L"Tool path color settings"}));
        choose_in_tree_menu(L"Measuring color");
        after();
        choose_in_tree_menu(L"Transitioning color");
        after();
        choose_in_tree_menu(L"Inactive tool path");
        after();
    }});
    EXPECT_FALSE(probing::preferences::automatic_plane_selection);
    EXPECT_TRUE(probing::preferences::use_wcs_origin);
    EXPECT_EQ(probing::preferences::measuring, 42);
    EXPECT_EQ(probing::preferences::transitioning, 11) << "a cancelled picker keeps the colour";
    EXPECT_EQ(probing::preferences::inactive, 7);
    ASSERT_EQ(host::ui::color_calls().size(), 3u);
    // Each picker must open on the colour currently in force, which here is the start value, as no
    // colour is picked twice.
    EXPECT_EQ(host::ui::color_calls()[0].before, 10);
    EXPECT_EQ(host::ui::color_calls()[1].before, 11);
    EXPECT_EQ(host::ui::color_calls()[2].before, 8);
    EXPECT_TRUE(host::ui::color_calls()[0].flag);
    // Pairs for items 24 and 25, one per menu. The first menu still shows 24 checked, the second
    // shows neither because 24 was just switched off, and from the third on 25 is checked.
    EXPECT_EQ(checks, (std::vector<UINT>{MF_CHECKED, 0, 0, 0, 0, MF_CHECKED, 0, MF_CHECKED, 0, MF_CHECKED}));
    // Five commands give five saved texts; the assertion protects the indexing below.
    ASSERT_EQ(saved.size(), 5u);
    EXPECT_NE(saved[0].find("\"automatic_plane_selection\" : false"), std::string::npos) << saved[0];
    EXPECT_NE(saved[1].find("\"use_wcs_origin\" : true"), std::string::npos) << saved[1];
    EXPECT_NE(saved[2].find("42"), std::string::npos) << saved[2];
    // A cancelled picker still writes the file, with the same content as before.
    EXPECT_EQ(saved[3], saved[2]) << "saved again, unchanged";
    EXPECT_EQ(operation->cycles.size(), 1u);
    EXPECT_TRUE(host::events::waits().empty() || waits().empty()) << "no pick ran";
}

TEST_F(CyclePagePickTest, RectangleMenuWithItsColourSubmenuOpen)
{
    use_cycle(measure_type::rectangle_od);
    run_on_cycle_page({[] {
        // The hover is scripted before the menu is opened, because the menu runs its own loop
        // until it closes and leaves no later chance to steer it.
        drv::menus.next(drv::menu::hover({L"Tool path color settings"}));
        choose_in_tree_menu(L"");
    }});
    ASSERT_TRUE(ui::last_menu());
    // The context menu itself and the colour submenu both count as opened.
    EXPECT_EQ(ui::last_menu()->opened.size(), 2u);
    // The submenu is the last item, in line with the expected lists that end in `colours`.
    const ui::menu_item& submenu = ui::last_menu()->items.back();
    ASSERT_EQ(submenu.items.size(), 3u);
    EXPECT_EQ(submenu.text, L"Tool path color settings");
    EXPECT_EQ(submenu.items[0].id, 27u);
    EXPECT_EQ(submenu.items[1].id, 28u);
    EXPECT_EQ(submenu.items[2].id, 29u);
    EXPECT_EQ(submenu.items[2].text, L"Inactive tool path");
    EXPECT_EQ(ui::last_menu()->items[0].text, L"From Stock");
    // With TPM_RETURNCMD the call that shows the menu returns the chosen id, and TPM_NONOTIFY
    // keeps the menu from sending notification messages to its owner window.
    EXPECT_EQ(ui::last_menu()->flags, static_cast<UINT>(TPM_RETURNCMD | TPM_NONOTIFY));
    ui::snapshot_menu("geometry_tree_menu");
}

}  // namespace cycle_page_menu_test
