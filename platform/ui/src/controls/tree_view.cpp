// The tree view class: items, the selection with its notifications, hit tests and clicks.
#include "../win32/internal.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// Keeps a tree of items per window and answers the TVM_ messages, mouse and arrow keys from it.
// Items live in one map keyed by handle, and parents, children and the selection refer to each
// other by handle. Whatever depends on rows (hit tests, item rectangles, the arrow keys) first
// flattens the expanded part of the tree with visible_rows, and where scrolling matters first_row
// then picks the top row. Selection changes with notifications go through select_item, which asks
// the parent before and tells it after. The parent may alter the tree or destroy the window during
// such a call, so handles are looked up again afterwards.
constexpr int row_height = 18;
constexpr int indent = 19;
constexpr int icon_width = 16;

// A null parent marks a top-level item. The TVIS_SELECTED bit in state mirrors the tree's
// selection: select_item sets and clears it, and the insert and set messages leave it out of what
// callers may write.
struct node {
    HTREEITEM parent = nullptr;
    std::vector<HTREEITEM> children;
    std::wstring text;
    LPARAM data = 0;
    UINT state = 0;
    int image = 0, selected_image = 0;
};

// An entry in images means that list is set, which hit_test uses to decide whether a row has an
// icon column. pressed holds the item under the last left press until the button is released.
struct tree_state : ui::detail::control_state {
    std::map<HTREEITEM, node> nodes;
    std::vector<HTREEITEM> roots;
    HTREEITEM selection = nullptr;
    HTREEITEM first_visible = nullptr;
    std::map<int, HIMAGELIST> images;
    HTREEITEM pressed = nullptr;
};

tree_state& tree_of(HWND handle) { return ui::detail::state_of<tree_state>(handle); }

node* node_of(tree_state& state, HTREEITEM item) {
    auto found = state.nodes.find(item);
    return found == state.nodes.end() ? nullptr : &found->second;
}

// The list that holds the item: its parent's children, or the roots for a top-level item. It is a
// reference into the tree, so erase can remove from it directly. An unknown item also yields the
// roots, which is why sibling checks the item first.
std::vector<HTREEITEM>& siblings_of(tree_state& state, HTREEITEM item) {
    node* n = node_of(state, item);
    node* parent = n ? node_of(state, n->parent) : nullptr;
    return parent ? parent->children : state.roots;
}

HTREEITEM sibling(tree_state& state, HTREEITEM item, int step) {
    if (!node_of(state, item)) return nullptr;
    auto& list = siblings_of(state, item);
    auto at = std::find(list.begin(), list.end(), item);
    // Signed arithmetic lets a step of -1 from the first item give -1, which the range test turns
    // into null.
    const long index = (at - list.begin()) + step;
    return index >= 0 && index < static_cast<long>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}

// Rows shown: items in order, children of expanded items after their parent.
void visible_rows(tree_state& state, const std::vector<HTREEITEM>& items, int depth,
                  std::vector<std::pair<HTREEITEM, int>>& out) {
    for (HTREEITEM item : items) {
        out.push_back({item, depth});
        const node& n = state.nodes[item];
        if (n.state & TVIS_EXPANDED) visible_rows(state, n.children, depth + 1, out);
    }
}

// A null or unknown item gives a record with zero state and data, which is how a notification
// shows that there was no old selection or will be no new one.
TVITEMW item_record(tree_state& state, HTREEITEM item) {
    TVITEMW record{};
    record.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
    record.hItem = item;
    if (node* n = node_of(state, item)) {
        record.state = n->state;
        record.lParam = n->data;
    }
    return record;
}

// Moves the selection; false when TVN_SELCHANGING refused it.
bool select_item(HWND handle, HTREEITEM item, UINT action) {
    tree_state& state = tree_of(handle);
    if (item && !node_of(state, item)) return false;
    const HTREEITEM old = state.selection;
    // Selecting the current item again succeeds without notifying the parent.
    if (old == item) return true;
    NMTREEVIEWW change{};
    change.action = action;
    change.itemOld = item_record(state, old);
    change.itemNew = item_record(state, item);
    if (ui::detail::notify_parent(handle, change.hdr, TVN_SELCHANGING)) return false;
    if (!IsWindow(handle)) return false;
    // The handler of TVN_SELCHANGING may have deleted either item, so both are looked up again
    // rather than held as node pointers across the call.
    tree_state& now = tree_of(handle);
    if (node* o = node_of(now, old)) o->state &= ~TVIS_SELECTED;
    if (node* n = node_of(now, item)) n->state |= TVIS_SELECTED;
    now.selection = item;
    ui::detail::invalidate(handle, true);
    // Recorded again so that TVN_SELCHANGED carries the new item with TVIS_SELECTED set; itemOld
    // keeps the state it had before the change.
    change.itemNew = item_record(now, item);
    ui::detail::notify_parent(handle, change.hdr, TVN_SELCHANGED);
    return true;
}

// Climbs from item through its parents, so an item contains itself, and a null item, such as an
// empty selection, is contained in nothing.
bool contains(tree_state& state, HTREEITEM root, HTREEITEM item) {
    for (HTREEITEM at = item; at; at = node_of(state, at) ? node_of(state, at)->parent : nullptr)
        if (at == root) return true;
    return false;
}

void erase(tree_state& state, HTREEITEM item) {
    node* n = node_of(state, item);
    if (!n) return;
    // Walks a copy, because each recursive call removes the child from n->children. Children go
    // first and the item's own node last, since siblings_of needs that node to find the parent's
    // list.
    for (HTREEITEM child : std::vector<HTREEITEM>(n->children)) erase(state, child);
    std::erase(siblings_of(state, item), item);
    if (state.first_visible == item) state.first_visible = nullptr;
    if (state.pressed == item) state.pressed = nullptr;
    state.nodes.erase(item);
}

BOOL delete_item(HWND handle, HTREEITEM item) {
    tree_state& state = tree_of(handle);
    if (item == TVI_ROOT || item == nullptr) {
        // A refusal does not stop the deletion: the selection is cleared below in any case.
        if (state.selection) select_item(handle, nullptr, TVC_UNKNOWN);
        tree_state& now = tree_of(handle);
        for (HTREEITEM root : std::vector<HTREEITEM>(now.roots)) erase(now, root);
        now.selection = nullptr;
        ui::detail::invalidate(handle, true);
        return TRUE;
    }
    if (!node_of(state, item)) return FALSE;
    // When the selection sits in the doomed subtree it moves to the next sibling, else the
    // previous one, else the parent. Deleting the last of A, B, C selects B; deleting an only
    // child selects its parent.
    if (contains(state, item, state.selection)) {
        HTREEITEM next = sibling(state, item, 1);
        if (!next) next = sibling(state, item, -1);
        if (!next) next = node_of(state, item)->parent;
        select_item(handle, next, TVC_UNKNOWN);
    }
    tree_state& now = tree_of(handle);
    // Still true if the parent refused the move; the selection is then dropped without a
    // notification, so it does not outlive its item.
    if (contains(now, item, now.selection)) now.selection = nullptr;
    erase(now, item);
    ui::detail::invalidate(handle, true);
    return TRUE;
}

// The row shown at the top: the first visible item's, but the tree scrolls no further than
// its last row needs to be shown whole at the bottom, as the platform's tree does.
std::size_t first_row(HWND handle, tree_state& state, const std::vector<std::pair<HTREEITEM, int>>& rows) {
    // Stays 0 when first_visible is null or lies under a collapsed parent.
    std::size_t first = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].first == state.first_visible) first = i;
    RECT client;
    GetClientRect(handle, &client);
    // A client 100 high holds 100 / 18 = 5 whole rows, so with 8 rows the top one is at most row
    // 3. Even a tiny client counts as one row.
    const auto whole_rows = static_cast<std::size_t>(std::max<LONG>(1, client.bottom / row_height));
    return std::min(first, rows.size() > whole_rows ? rows.size() - whole_rows : 0);
}

HTREEITEM hit_test(HWND handle, TVHITTESTINFO& info) {
    tree_state& state = tree_of(handle);
    std::vector<std::pair<HTREEITEM, int>> rows;
    visible_rows(state, state.roots, 0, rows);
    const std::size_t first = first_row(handle, state, rows);
    info.flags = TVHT_NOWHERE;
    info.hItem = nullptr;
    // Tested before dividing, because -5 / 18 is 0 in C++ and a point above the client would
    // otherwise hit the top row.
    if (info.pt.y < 0) return nullptr;
    const std::size_t row = first + static_cast<std::size_t>(info.pt.y / row_height);
    if (row >= rows.size()) return nullptr;
    const auto [item, depth] = rows[row];
    // From here x is measured from the start of the item's own content and shrinks by each column
    // passed. With both image lists set, x = 60 at depth 1 becomes 41, then 25, then 9, so a label
    // wider than 9 is hit.
    int x = info.pt.x - depth * indent;
    info.hItem = item;
    if (x < 0) {
        info.flags = TVHT_ONITEMINDENT;
        return item;
    }
    if (state.images.count(TVSIL_STATE)) {
        if (x < icon_width) {
            info.flags = TVHT_ONITEMSTATEICON;
            return item;
        }
        x -= icon_width;
    }
    if (state.images.count(TVSIL_NORMAL)) {
        if (x < icon_width) {
            info.flags = TVHT_ONITEMICON;
            return item;
        }
        x -= icon_width;
    }
    const int label = ui::text_width(ui::detail::font_of_window(handle), state.nodes[item].text);
    info.flags = x < label ? TVHT_ONITEMLABEL : TVHT_ONITEMRIGHT;
    return item;
}

}  // namespace

namespace ui::detail {

LRESULT CALLBACK tree_view_proc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    tree_state& state = tree_of(handle);
    // Meaningful just for messages that carry an item handle in lparam; the other cases read
    // lparam in their own way.
    const auto item = reinterpret_cast<HTREEITEM>(lparam);
    switch (message) {
    case TVM_INSERTITEMW: {
        const auto* given = reinterpret_cast<const TVINSERTSTRUCTW*>(lparam);
        if (!given) return 0;
        const HTREEITEM parent = given->hParent == TVI_ROOT ? nullptr : given->hParent;
        if (parent && !node_of(state, parent)) return 0;
        const auto created = reinterpret_cast<HTREEITEM>(new_handle());
        node n;
        n.parent = parent;
        if ((given->item.mask & TVIF_TEXT) && given->item.pszText) n.text = given->item.pszText;
        if (given->item.mask & TVIF_PARAM) n.data = given->item.lParam;
        // A caller cannot insert an item as selected; that takes TVM_SELECTITEM, so the bit and
        // the selection stay in step.
        if (given->item.mask & TVIF_STATE) n.state = given->item.state & given->item.stateMask & ~TVIS_SELECTED;
        if (given->item.mask & TVIF_IMAGE) n.image = given->item.iImage;
        if (given->item.mask & TVIF_SELECTEDIMAGE) n.selected_image = given->item.iSelectedImage;
        state.nodes[created] = n;
        auto& list = parent ? state.nodes[parent].children : state.roots;
        // The default place is the end, which also serves an hInsertAfter that is not among these
        // siblings.
        auto at = list.end();
        if (given->hInsertAfter == TVI_FIRST) at = list.begin();
        else if (given->hInsertAfter == TVI_LAST) at = list.end();
        else if (auto after = std::find(list.begin(), list.end(), given->hInsertAfter); after != list.end()) at = after + 1;
        list.insert(at, created);
        invalidate(handle, true);
        return reinterpret_cast<LRESULT>(created);
    }
    case TVM_DELETEITEM: return delete_item(handle, item);
    case TVM_GETCOUNT: return static_cast<LRESULT>(state.nodes.size());
    case TVM_GETNEXTITEM:
        switch (static_cast<UINT>(wparam)) {
        case TVGN_ROOT: return state.roots.empty() ? 0 : reinterpret_cast<LRESULT>(state.roots.front());
        case TVGN_CARET: return reinterpret_cast<LRESULT>(state.selection);
        case TVGN_FIRSTVISIBLE: {
            std::vector<std::pair<HTREEITEM, int>> rows;
            visible_rows(state, state.roots, 0, rows);
            // Gives the row actually on top after first_row's limit, which can differ from the
            // item last asked for.
            return rows.empty() ? 0 : reinterpret_cast<LRESULT>(rows[first_row(handle, state, rows)].first);
        }
        case TVGN_PARENT: return node_of(state, item) ? reinterpret_cast<LRESULT>(node_of(state, item)->parent) : 0;
        case TVGN_CHILD: {
            // A null item asks for the first root, an unknown one gets an empty list.
            const auto& list = item ? (node_of(state, item) ? node_of(state, item)->children : std::vector<HTREEITEM>{})
                                    : state.roots;
            return list.empty() ? 0 : reinterpret_cast<LRESULT>(list.front());
        }
        case TVGN_NEXT: return reinterpret_cast<LRESULT>(sibling(state, item, 1));
        case TVGN_PREVIOUS: return reinterpret_cast<LRESULT>(sibling(state, item, -1));
        default: return 0;
        }
    case TVM_SELECTITEM:
        if (wparam == TVGN_FIRSTVISIBLE) {
            if (item && !node_of(state, item)) return FALSE;
            // Stored as asked; first_row applies the scroll limit on each use, so the request
            // still counts when rows are added later. Null goes back to the first row.
            state.first_visible = item;
            return TRUE;
        }
        if (wparam != TVGN_CARET) return FALSE;
        return select_item(handle, item, TVC_UNKNOWN) ? TRUE : FALSE;
    case TVM_EXPAND: {
        node* n = node_of(state, item);
        if (!n) return FALSE;
        // TVE_TOGGLE is the collapse and expand bits together, so masking with it drops modifier
        // flags and leaves the plain action.
        const UINT action = static_cast<UINT>(wparam) & TVE_TOGGLE;
        if (action == TVE_EXPAND || (action == TVE_TOGGLE && !(n->state & TVIS_EXPANDED))) n->state |= TVIS_EXPANDED;
        else n->state &= ~TVIS_EXPANDED;
        invalidate(handle, true);
        return TRUE;
    }
    case TVM_SETITEMW:
    case TVM_GETITEMW: {
        auto* given = reinterpret_cast<TVITEMW*>(lparam);
        node* n = given ? node_of(state, given->hItem) : nullptr;
        if (!n) return FALSE;
        if (message == TVM_SETITEMW) {
            if ((given->mask & TVIF_TEXT) && given->pszText) n->text = given->pszText;
            if (given->mask & TVIF_PARAM) n->data = given->lParam;
            // Bits outside stateMask are kept, and so is TVIS_SELECTED. An item that is selected
            // and expanded, given a mask of selected, expanded and bold with just bold set, ends
            // up selected and bold.
            if (given->mask & TVIF_STATE)
                n->state = (n->state & (~given->stateMask | TVIS_SELECTED)) | (given->state & given->stateMask & ~TVIS_SELECTED);
            if (given->mask & TVIF_IMAGE) n->image = given->iImage;
            if (given->mask & TVIF_SELECTEDIMAGE) n->selected_image = given->iSelectedImage;
            invalidate(handle, true);
        } else {
            if (given->mask & TVIF_TEXT) copy_text(n->text, given->pszText, given->cchTextMax);
            if (given->mask & TVIF_PARAM) given->lParam = n->data;
            if (given->mask & TVIF_STATE) given->state = n->state & given->stateMask;
            if (given->mask & TVIF_IMAGE) given->iImage = n->image;
            if (given->mask & TVIF_SELECTEDIMAGE) given->iSelectedImage = n->selected_image;
        }
        return TRUE;
    }
    case TVM_SETIMAGELIST: {
        HIMAGELIST& slot = state.images[static_cast<int>(wparam)];
        const HIMAGELIST old = slot;
        slot = reinterpret_cast<HIMAGELIST>(lparam);
        // Erased rather than left null, because hit_test counts entries to see whether the icon
        // column exists.
        if (!slot) state.images.erase(static_cast<int>(wparam));
        return reinterpret_cast<LRESULT>(old);
    }
    case TVM_GETIMAGELIST: {
        auto found = state.images.find(static_cast<int>(wparam));
        return found == state.images.end() ? 0 : reinterpret_cast<LRESULT>(found->second);
    }
    case TVM_HITTEST: {
        auto* info = reinterpret_cast<TVHITTESTINFO*>(lparam);
        return info ? reinterpret_cast<LRESULT>(hit_test(handle, *info)) : 0;
    }
    case TVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lparam);
        if (!rect) return FALSE;
        // On entry the rectangle's memory holds the item handle, so it has to be read before the
        // result overwrites it.
        const HTREEITEM wanted = *reinterpret_cast<HTREEITEM*>(lparam);
        std::vector<std::pair<HTREEITEM, int>> rows;
        visible_rows(state, state.roots, 0, rows);
        // Rows count from the one shown at the top, as the hit test does.
        const std::size_t first = first_row(handle, state, rows);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].first != wanted) continue;
            RECT client;
            GetClientRect(handle, &client);
            // Signed, so rows above the top get negative coordinates: row 1 with row 3 on top is
            // at -36. Failure is left for items that are unknown or under a collapsed parent.
            const LONG top = (static_cast<LONG>(i) - static_cast<LONG>(first)) * row_height;
            *rect = {wparam ? rows[i].second * indent : 0, top, client.right, top + row_height};
            return TRUE;
        }
        return FALSE;
    }
    case WM_LBUTTONDOWN: {
        SetFocus(handle);
        if (!IsWindow(handle)) return 0;
        TVHITTESTINFO hit{{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}, 0, nullptr};
        // The press just remembers the item; selection waits for the release, and erase clears
        // this if the item is deleted in between.
        tree_of(handle).pressed = hit_test(handle, hit);
        SetCapture(handle);
        return 0;
    }
    case WM_LBUTTONUP: {
        if (GetCapture() != handle) return 0;
        ReleaseCapture();
        // Taken and cleared before the parent is told, since a nonzero answer to NM_CLICK ends the
        // click without selecting. If the handler deletes the item, select_item turns the stale
        // handle away.
        const HTREEITEM pressed = std::exchange(state.pressed, nullptr);
        NMHDR click;
        if (notify_parent(handle, click, NM_CLICK) || !IsWindow(handle)) return 0;
        if (pressed) select_item(handle, pressed, TVC_BYMOUSE);
        return 0;
    }
    case WM_RBUTTONUP: {
        NMHDR click;
        if (notify_parent(handle, click, NM_RCLICK) || !IsWindow(handle)) return 0;
        // The default handling of a right release is what raises WM_CONTEXTMENU, so a nonzero
        // answer to NM_RCLICK also suppresses the menu.
        return DefWindowProcW(handle, message, wparam, lparam);
    }
    case WM_KEYDOWN: {
        if (wparam != VK_UP && wparam != VK_DOWN) return 0;
        std::vector<std::pair<HTREEITEM, int>> rows;
        visible_rows(state, state.roots, 0, rows);
        auto at = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == state.selection; });
        // With no selection, or one hidden under a collapsed parent, there is no row to move from
        // and the key does nothing.
        if (at == rows.end()) return 0;
        if (wparam == VK_UP && at != rows.begin()) select_item(handle, (at - 1)->first, TVC_BYKEYBOARD);
        if (wparam == VK_DOWN && at + 1 != rows.end()) select_item(handle, (at + 1)->first, TVC_BYKEYBOARD);
        return 0;
    }
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default: return DefWindowProcW(handle, message, wparam, lparam);
    }
}

}  // namespace ui::detail
