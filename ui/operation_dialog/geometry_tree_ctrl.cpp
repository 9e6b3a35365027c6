/*
 * Shows one top-level tree item per cycle and keeps the selection in step with the operation's
 * current cut. item_map leads from a cut number to its item, and the item data leads back to the
 * cut. UpdateItems adds items and rewrites texts but removes none; RemoveSelectedCycle takes out
 * the item, its map entry and the cycle together.
 */
#include "ui/operation_dialog/geometry_tree_ctrl.h"

#include "app/application.h"
#include "app/translator.h"
#include "cam/host_planes.h"
#include "operations/probing_operation.h"
#include "probing/probe_cycle.h"
#include "utility/format.h"

namespace {

std::shared_ptr<probing::operation> current_operation()
{
    ProbingApplication* app = probing_app();
    return app ? app->current_probing_operation() : nullptr;
}

}  // namespace

BEGIN_MESSAGE_MAP(GeometryTreeCtrl, CTreeCtrl)
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

void GeometryTreeCtrl::UpdateItems()
{
    const auto operation = current_operation();
    if (!operation)
        return;
    // A copy: selecting an item below lets the page switch cycles.
    const auto cycles = operation->cycles;
    // The number shown is the place in the list, not the cut: cuts 2, 5 and 7 read 1, 2 and 3.
    // Once 5 is removed, 7 reads 2, which is why existing items get new texts as well.
    int position = 1;
    for (const auto& [cut, cycle] : cycles) {
        auto found = item_map.find(cut);
        if (found == item_map.end()) {
            const HTREEITEM item = InsertItem(L"", TVI_ROOT, TVI_LAST);
            found = item_map.emplace(cut, item).first;
            SetItemData(item, static_cast<DWORD_PTR>(cut));
        }
        SetItemText(found->second,
                    utility::format(L"%d - %s - [ %s ] [ %s ]", position++, probing::translate(cycle->display_name()),
                                    probing::cam::GetPlaneName(cycle->plane_id()), cycle->geometry_text()));
    }
    // When the current cut has no item, the selection stays as it is.
    const auto current = item_map.find(operation->current_cut);
    if (current != item_map.end())
        ShowAndSelect(current->second);
}

bool GeometryTreeCtrl::RemoveSelectedCycle()
{
    const HTREEITEM item = SelectedTopItem();
    if (!item)
        return false;
    // Read before DeleteItem, since the item data goes with the item.
    const int cut = static_cast<int>(GetItemData(item));
    if (!DeleteItem(item))
        return false;
    // The entry must go before UpdateItems runs, which would otherwise write to the deleted item
    // if the cut were still in the operation.
    item_map.erase(cut);
    // An item can outlive its cycle; the operation would otherwise reset its only cycle.
    if (const auto operation = current_operation(); operation && operation->cycle_at(cut))
        operation->remove_cycle(cut);
    // Numbers the remaining items anew and selects the operation's current cut.
    UpdateItems();
    return true;
}

BOOL GeometryTreeCtrl::PreTranslateMessage(MSG* msg)
{
    if (::GetFocus() && msg->message == WM_KEYDOWN && (msg->wParam == VK_UP || msg->wParam == VK_DOWN)) {
        // The arrow keys step between top-level items; a selected child counts as its parent, so
        // open children are skipped.
        if (const HTREEITEM item = SelectedTopItem()) {
            const HTREEITEM sibling = msg->wParam == VK_UP ? GetPrevSiblingItem(item) : GetNextSiblingItem(item);
            // At the first or last item there is no sibling, and the key goes on to the normal
            // handling.
            if (sibling) {
                ShowAndSelect(sibling);
                // TRUE marks the key as handled, so the tree doesn't move the selection a second
                // time.
                return TRUE;
            }
        }
    }
    return CTreeCtrl::PreTranslateMessage(msg);
}

// Left empty so that the tree's own right-button handling doesn't run.
void GeometryTreeCtrl::OnRButtonDown(UINT, CPoint) {}

HTREEITEM GeometryTreeCtrl::SelectedTopItem() const
{
    const HTREEITEM selected = GetSelectedItem();
    if (!selected)
        return nullptr;
    const HTREEITEM parent = GetParentItem(selected);
    // Climbs one level only, which is enough for a tree at most two levels deep.
    return parent ? parent : selected;
}

void GeometryTreeCtrl::ShowAndSelect(HTREEITEM item)
{
    // Scrolls the item to the top of the view first; SelectItem then makes it the selected one.
    SelectSetFirstVisible(item);
    SelectItem(item);
}
