// The operation panel on a stand-in mill document with one fresh cycle of a chosen measure type,
// the Cycle page driven through its geometry tree, and helpers that put lines and arcs into
// the document and read what the picks stored.
#pragma once

#include "operation_panel_fixture.h"

#include "doubles/double_control_feature_cycle.h"
#include "probing/geometry/base.h"
#include "ui/operation_dialog/cycle_parameter_tab_dialog.h"
#include "ui/operation_dialog/geometry_tree_ctrl.h"
#include "ui/operation_dialog/selectable_list_dialog.h"
#include "ui/toolkit/messages.h"

#include <torvane/chains.h>
#include <torvane/entities.h>
#include <torvane/geometry_standin.h>
#include <torvane/main_attributes.h>

#include <cstring>
#include <numbers>
#include <set>
#include <string>
#include <vector>

class CyclePagePickTest : public OperationPanelTest {
protected:
    void SetUp() override
    {
        OperationPanelTest::SetUp();
        host::reset_chains();
        main_color = 12;
        main_level = 3;
        first_new_id = next_entity_id();
    }
    void TearDown() override
    {
        main_color = 0;
        main_level = 0;
        OperationPanelTest::TearDown();
    }

    // The operation's cycles replaced by one fresh cycle: the double point cycle for measure
    // type 1, else a feature cycle of the type.
    void use_cycle(probing::measure_type type, int app_type = 0) const
    {
        operation->cycles.clear();
        operation->insert_cycle(type == probing::measure_type::point_tool_axis
                                    ? probing::testing::double_control::make_cycle(L"double_point")
                                    : probing::testing::double_control::feature_cycle::make(type, app_type));
        operation->fresh = true;
    }

    static CycleParameterTabDialog& cycle_page()
    {
        return dynamic_cast<CycleParameterTabDialog&>(*panel().pages.at(1));
    }
    static void open_cycle_page() { drv::select_tab(panel().tabs, L"Cycle"); }
    // A right-click on the geometry tree whose menu takes the item showing `item` (empty: the
    // menu is closed).
    static void choose_in_tree_menu(const std::wstring& item)
    {
        drv::menus.next(item.empty() ? drv::menu::close() : drv::menu::choose_text(item));
        drv::right_click(*cycle_page().tree, POINT{10, 10});
    }
    // Makes the cycle at `cut` current as a user does: a click on the tree's first visible item,
    // then the arrow keys up or down until its item is selected (the tree shows the selected
    // item at its top, so the items above it are out of view).
    static void select_cycle_in_tree(int cut)
    {
        GeometryTreeCtrl& tree = *cycle_page().tree;
        drv::select_item(tree, tree.GetFirstVisibleItem());
        const auto selected_cut = [&tree] { return static_cast<int>(tree.GetItemData(tree.GetSelectedItem())); };
        for (int steps = 0; selected_cut() != cut && steps < static_cast<int>(tree.item_map.size()); ++steps)
            drv::key(selected_cut() > cut ? VK_UP : VK_DOWN);
        ASSERT_EQ(selected_cut(), cut);
    }
    // The selection command handed to the page as the axis combination picker hands it back.
    static void send_command(int command)
    {
        ::SendMessageW(cycle_page().m_hWnd, WM_PAGE_COMMAND, toolkit::code_axis_combination_chosen, command);
    }
    // Runs the panel: the Cycle page opened, then `steps`, then OK.
    static bool run_on_cycle_page(const std::vector<std::function<void()>>& steps)
    {
        std::vector<std::function<void()>> all{open_cycle_page};
        all.insert(all.end(), steps.begin(), steps.end());
        all.push_back([] { drv::click(panel().ok_button); });
        return run_panel(all);
    }

    static int next_entity_id()
    {
        int highest = 0;
        for (const DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next)
            highest = std::max(highest, entry->e.h.id);
        return highest + 1;
    }
    static ent blank(std::int32_t type)
    {
        ent record;
        std::memset(&record, 0, sizeof record);
        record.h.type = type;
        return record;
    }
    static int add_line(const P3D& start, const P3D& end)
    {
        ent record = blank(host::entity_line);
        record.u.ln.start = start;
        record.u.ln.end = end;
        return host::insert_entity(record)->e.h.id;
    }
    // A full circle in the view (1 top: centre in world coordinates).
    static int add_arc(const P3D& centre, double radius, int view = 1)
    {
        ent record = blank(host::entity_arc);
        record.u.arc.centre = centre;
        record.u.arc.radius = radius;
        record.u.arc.sweep = 2 * std::numbers::pi;
        record.u.arc.view = view;
        return host::insert_entity(record)->e.h.id;
    }

    // A plane surface 10 by 10 along x and y at z = 9.
    static int add_surface()
    {
        ent record = blank(host::entity_surface);
        record.u.surf.kind = host::surface_plane;
        record.u.surf.umax = 10;
        record.u.surf.vmax = 10;
        record.u.surf.origin = {0, 0, 9};
        record.u.surf.u_axis = {1, 0, 0};
        record.u.surf.v_axis = {0, 1, 0};
        return host::insert_entity(record)->e.h.id;
    }

    // The host entities stored since the test began, in the list's order.
    std::vector<const DB_LIST_ENT*> new_entities() const
    {
        std::vector<const DB_LIST_ENT*> made;
        for (const DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next)
            if (entry->e.h.id >= first_new_id && entry->e.h.association == 0 && entry->e.h.type != host::entity_operation)
                made.push_back(entry);
        return made;
    }
    static P3D position_of(int entity_id)
    {
        const DB_LIST_ENT* entry = probing::cam::FindEntityEntry(entity_id);
        return entry != nullptr ? entry->e.u.pt.position : P3D{-999, -999, -999};
    }
    // The (entity id, tag) references of each cycle's geometry, in cut order.
    std::vector<probing::geometry::entity_ref_set> cycle_refs() const
    {
        std::vector<probing::geometry::entity_ref_set> all;
        for (const auto& [cut, cycle] : operation->cycles) {
            probing::geometry::entity_ref_set refs;
            if (cycle->geometry())
                cycle->geometry()->collect_entity_refs(refs);
            all.push_back(refs);
        }
        return all;
    }
    // The prompt and mask of every wait of the event wait, in order.
    static std::vector<std::pair<std::wstring, int>> waits()
    {
        std::vector<std::pair<std::wstring, int>> seen;
        for (const auto& wait : host::events::waits())
            if (!wait.prompt.empty())
                seen.emplace_back(wait.prompt, wait.mask);
        return seen;
    }
    static int top_items(const CTreeCtrl& tree)
    {
        int count = 0;
        for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextSiblingItem(item))
            ++count;
        return count;
    }

    int first_new_id = 0;
};
