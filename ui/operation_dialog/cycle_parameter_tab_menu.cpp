// The geometry tree's context menu and the surface grid sliders of the Cycle page.
#include "ui/operation_dialog/cycle_parameter_tab_dialog.h"

#include "app/application.h"
#include "app/translator.h"
#include "operations/probing_operation.h"
#include "probing/geometry/base.h"
#include "ui/menus/geometry_view_menu.h"
#include "ui/operation_dialog/bundle_edit_dialog.h"
#include "ui/operation_dialog/geometry_tree_ctrl.h"
#include "ui/operation_dialog/selectable_list_dialog.h"

#include <torvane/event.h>
#include <torvane/temp_graphics.h>

#include <windows.h>

namespace {

// Turns a right-click on the geometry tree into a pick or an edit of the current cycle.
// OnContextMenu posts a wake message to its own thread, lets GetGeometryMenuItems fill the menu
// flags from the cycle and the tree, shows the menu and hands the chosen command to run_command.
// In mill-turn mode a selection command opens the axis picker or is refused; otherwise it goes to
// PickGeometry. The other commands work on planes, cycles or the bulk edit directly. Scroll
// messages take a separate path that ends in UpdateGridPreview.
constexpr WPARAM wake_end_pick = 3;

bool mill_turn()
{
    const ProbingApplication* app = probing_app();
    return app != nullptr && app->mill_turn;
}

bool is_selection_command(UINT command) { return (command >= 1 && command <= 13) || command == 17; }

// Runs the command the menu returned; 0 does nothing.
void run_command(CycleParameterTabDialog& page, UINT command)
{
    if (command == 0)
        return;
    // The tool plane command counts as a selection only in mill-turn mode; elsewhere it goes on to
    // the switch below.
    if (is_selection_command(command) || (command == GeometryViewMenu::select_tool_plane && mill_turn())) {
        if (mill_turn()) {
            ProbingApplication* app = probing_app();
            const auto current = app != nullptr ? app->current_probing_operation() : nullptr;
            // A selection is refused once the current operation is no longer fresh. The tool plane
            // command is exempt, and without a current operation nothing is refused.
            if (command != GeometryViewMenu::select_tool_plane && current != nullptr && !current->fresh) {
                show_message_box(L"Torvane Probing", probing::translate(L"Only one operation allowed for Mill-Turn"),
                                 MB_OK);
                return;
            }
            page.axis_picker->ShowWindow(SW_SHOW);
            page.axis_picker->ShowFor(static_cast<int>(command));
            return;
        }
        if (command != GeometryViewMenu::select_tool_plane) {
            page.PickGeometry(static_cast<int>(command));
            page.changed = true;
            return;
        }
    }
    const auto cycle = page.operation != nullptr ? page.operation->current_cycle() : nullptr;
    switch (command) {
    case GeometryViewMenu::select_measuring_z:
        // With the second argument true, PickPoints stores the point as top geometry and leaves
        // before its commit, so the measure type 1 has no effect on the result.
        page.PickPoints(1, true);
        page.changed = true;
        page.Refresh();
        break;
    case GeometryViewMenu::select_tool_plane:
    case GeometryViewMenu::select_wcs:
        if (cycle == nullptr || !cycle->has_geometry())
            break;
        if (command == GeometryViewMenu::select_tool_plane)
            cycle->plane_id_ = cycle->geometry()->resolve_plane(false, cycle->plane_id_, false, true, true);
        else
            cycle->wcs_id = cycle->geometry()->resolve_plane(false, cycle->wcs_id, true, true, false);
        page.tree->UpdateItems();
        // A non-null cycle came from page.operation, so the operation needs no check of its own
        // here.
        page.operation->update_preview();
        page.Refresh();
        if (command == GeometryViewMenu::select_tool_plane)
            page.RefreshBulkEdit();
        break;
    case GeometryViewMenu::remove_selected_cycle:
        page.tree->RemoveSelectedCycle();
        RepaintGraphics(false);
        page.changed = true;
        page.Rebuild();
        page.RefreshBulkEdit();
        break;
    case GeometryViewMenu::remove_all:
        page.tree->item_map.clear();
        if (ProbingApplication* app = probing_app())
            if (const auto current = app->current_probing_operation())
                current->reset_cycles();
        // TVI_ROOT deletes all items of the tree control. The map and the cycles are emptied
        // before this, so UpdateItems starts from the cleared state.
        page.tree->DeleteItem(TVI_ROOT);
        RepaintGraphics(false);
        page.changed = true;
        page.tree->UpdateItems();
        page.Rebuild();
        page.RefreshBulkEdit();
        break;
    case GeometryViewMenu::bundle_edit:
        page.bulk_edit->ShowWindow(SW_SHOW);
        page.RefreshBulkEdit();
        break;
    default: break;
    }
}

// A slider of the surface grid redraws the grid preview.
void on_scroll(CycleParameterTabDialog& page, CScrollBar* bar)
{
    // MFC passes null when the message comes from a window's own scroll bar and not from a
    // control.
    if (bar == nullptr)
        return;
    // Only the id is read, because MFC passes a slider under the CScrollBar type too.
    const int id = bar->GetDlgCtrlID();
    if (id >= 1505 && id <= 1508)
        page.UpdateGridPreview();
}

}  // namespace

void CycleParameterTabDialog::OnContextMenu(CWnd* window, CPoint point)
{
    if (window == nullptr || tree == nullptr || window->m_hWnd != tree->m_hWnd)
        return;
    ::PostThreadMessageW(::GetCurrentThreadId(), wake_message, wake_end_pick, 0);
    GeometryViewMenu::ItemFlags flags;
    GetGeometryMenuItems(flags);
    GeometryViewMenu menu;
    run_command(*this, menu.Track(flags, point, this));
}

// Sets flags but does not clear the others, so the caller has to pass a fresh object. Without a
// current cycle the flags stay as they came.
void CycleParameterTabDialog::GetGeometryMenuItems(GeometryViewMenuFlags& flags)
{
    const auto cycle = operation != nullptr ? operation->current_cycle() : nullptr;
    if (cycle == nullptr)
        return;
    const ProbingApplication* app = probing_app();
    const bool lathe = app != nullptr && app->settings.is_lathe_sub_control();
    // Profile entries that use this are left out in mill-turn mode; the profile point of type 2
    // tests lathe alone and stays.
    const bool lathe_profiles = lathe && !mill_turn();
    switch (static_cast<int>(cycle->strategy().first)) {
    case 1:
    case 3:
    case 4: flags.points = true; break;
    case 2:
        flags.points = true;
        flags.profile_point = lathe;
        break;
    case 5:
    case 6:
    case 7:
    case 8:
        flags.lines = flags.points = true;
        flags.profile_points = flags.profile_arcs = lathe_profiles;
        break;
    case 9:
    case 10: flags.lines = true; break;
    case 11:
    case 13: flags.lines = flags.chain = true; break;
    case 12:
    case 14: flags.lines = flags.chain = flags.stock = true; break;
    case 15:
    case 16:
        flags.arcs = true;
        flags.profile_arc_points = lathe_profiles;
        break;
    case 17:
    case 18:
    case 19:
    case 20: flags.arcs = true; break;
    case 21: flags.points = flags.surface_points = true; break;
    case 22: flags.three_points = flags.surface_points = true; break;
    case 23: flags.surface_points = true; break;
    case 24:
    case 25: flags.point_arc = true; break;
    case 26: flags.chain = true; break;
    case 27:
        flags.surface_points = true;
        flags.points = cycle->app_type != 1;
        break;
    case 28: flags.custom_geometry = true; break;
    default: break;
    }
    flags.measuring_z = cycle->uses_top_geometry;
    flags.tool_plane = cycle->has_geometry();
    if (tree != nullptr && tree->m_hWnd != nullptr)
        if (const HTREEITEM first = tree->GetRootItem()) {
            flags.cycle_section = true;
            // A selected child gives the caption of its parent, one level up; a selected root item
            // gives its own.
            if (HTREEITEM selected = tree->GetSelectedItem()) {
                if (const HTREEITEM parent = tree->GetParentItem(selected))
                    selected = parent;
                flags.caption = tree->GetItemText(selected);
            }
            // Needs a second root item: with one cycle in the tree, only the entry for the
            // selected cycle is offered.
            flags.remove_all = tree->GetNextSiblingItem(first) != nullptr;
        }
    // Offered for any current cycle; run_command checks for geometry before it resolves a plane.
    flags.wcs = true;
    flags.bundle_edit = true;
}

void CycleParameterTabDialog::OnHScroll(UINT code, UINT position, CScrollBar* bar)
{
    on_scroll(*this, bar);
    TabDialog::OnHScroll(code, position, bar);
}

void CycleParameterTabDialog::OnVScroll(UINT code, UINT position, CScrollBar* bar)
{
    on_scroll(*this, bar);
    TabDialog::OnVScroll(code, position, bar);
}
