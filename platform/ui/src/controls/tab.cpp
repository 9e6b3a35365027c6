// The tab control class: items, the selection and its notifications. Tabs wider than the
// control scroll, as a single-line tab control does: two arrows of arrow_width at the right end
// of the row move the first tab shown by one.
#include "../win32/internal.h"

#include <algorithm>

namespace {

// Tabs are laid out in one row by summing text widths, and painting, hit testing and the rectangle
// message share item_rect, so they agree on where a tab is. When the row is wider than the client,
// it is shifted so that the first shown tab starts at 0, and two arrows cover its right end.
// Messages that edit the tabs also adjust the selection and the first shown tab. Clicks go to the
// arrows first; a click on another tab asks the parent before the selection changes and tells it
// afterwards.
constexpr int row_height = 22;
constexpr int arrow_width = 16;

struct tab_item {
    std::wstring text;
    // -1 stands for no image.
    int image = -1;
    LPARAM data = 0;
};

struct tab_state : ui::detail::control_state {
    std::vector<tab_item> items;
    // -1 when no tab is selected; insertions and deletions shift it so that it stays with the same
    // tab.
    int selection = -1;
    // Only has an effect while the row overflows; otherwise the row is drawn from its beginning.
    int first = 0;  // the first tab shown
};

tab_state& tabs_of(HWND handle) { return ui::detail::state_of<tab_state>(handle); }

// A tab's text in the control's font with 6 pixels on either side.
int tab_width(HWND handle, const tab_item& item) { return ui::text_width(ui::detail::font_of_window(handle), item.text) + 12; }

// Where tab `index` starts when the row is not scrolled.
int unscrolled_left(HWND handle, int index) {
    const tab_state& state = tabs_of(handle);
    int left = 0;
    // `index` may equal the number of tabs, which gives the width of the whole row; overflows
    // relies on that. Each call measures the texts again, so no cached widths need updating when a
    // text changes.
    for (int i = 0; i < index; ++i) left += tab_width(handle, state.items[static_cast<std::size_t>(i)]);
    return left;
}

int client_width(HWND handle) {
    RECT client{};
    GetClientRect(handle, &client);
    return client.right - client.left;
}

bool overflows(HWND handle) {
    const int count = static_cast<int>(tabs_of(handle).items.size());
    // A row that fits exactly does not overflow and gets no arrows.
    return count > 0 && unscrolled_left(handle, count) > client_width(handle);
}

RECT item_rect(HWND handle, int index) {
    const tab_state& state = tabs_of(handle);
    // Tabs before the first shown one get negative positions. With widths 50, 60 and 70 in a
    // client 150 wide and first at 1, the shift is 50: tab 0 spans -50 to 0 and tab 1 spans 0 to
    // 60.
    const int shift = overflows(handle) ? unscrolled_left(handle, state.first) : 0;
    const int left = unscrolled_left(handle, index) - shift;
    const int right = left + tab_width(handle, state.items[static_cast<std::size_t>(index)]);
    return {left, 0, right, row_height};
}

// -1 on the left arrow, 1 on the right one, 0 elsewhere.
int arrow_at(HWND handle, POINT point) {
    if (!overflows(handle) || point.y < 0 || point.y >= row_height) return 0;
    const int right = client_width(handle);
    // In a client 150 wide the left arrow covers 118 to 133 and the right one 134 to 149.
    if (point.x >= right - 2 * arrow_width && point.x < right - arrow_width) return -1;
    if (point.x >= right - arrow_width && point.x < right) return 1;
    return 0;
}

int hit(HWND handle, POINT point) {
    // The arrows lie over the tabs, so a point on them must not reach the tab underneath.
    if (arrow_at(handle, point) != 0) return -1;
    for (int i = 0; i < static_cast<int>(tabs_of(handle).items.size()); ++i) {
        const RECT rect = item_rect(handle, i);
        // PtInRect leaves out the right and bottom edges, so a point on the border of two tabs
        // belongs to the right one.
        if (PtInRect(&rect, point)) return i;
    }
    return -1;
}

}  // namespace

namespace ui::detail {

LRESULT CALLBACK tab_proc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    tab_state& state = tabs_of(handle);
    const auto index = static_cast<int>(static_cast<std::intptr_t>(wparam));
    // Taken before the message acts, so after an insertion or deletion it still holds the old
    // number.
    const int count = static_cast<int>(state.items.size());
    const bool valid = index >= 0 && index < count;
    switch (message) {
    case TCM_INSERTITEMW: {
        const auto* given = reinterpret_cast<const TCITEMW*>(lparam);
        if (!given || index < 0) return -1;
        // An index past the end appends.
        const int at = std::min(index, count);
        tab_item item;
        if ((given->mask & TCIF_TEXT) && given->pszText) item.text = given->pszText;
        if (given->mask & TCIF_IMAGE) item.image = given->iImage;
        if (given->mask & TCIF_PARAM) item.data = given->lParam;
        state.items.insert(state.items.begin() + at, item);
        // With nothing selected, an insertion selects tab 0, wherever the new tab went. Otherwise
        // a selection at or after the new tab moves up by one: 2 becomes 3 after an insertion at
        // 1. The parent is not notified.
        if (state.selection < 0) state.selection = 0;
        else if (state.selection >= at) ++state.selection;
        invalidate(handle, true);
        return at;
    }
    case TCM_SETITEMW:
    case TCM_GETITEMW: {
        auto* given = reinterpret_cast<TCITEMW*>(lparam);
        if (!given || !valid) return FALSE;
        tab_item& item = state.items[static_cast<std::size_t>(index)];
        if (message == TCM_SETITEMW) {
            if ((given->mask & TCIF_TEXT) && given->pszText) item.text = given->pszText;
            if (given->mask & TCIF_IMAGE) item.image = given->iImage;
            if (given->mask & TCIF_PARAM) item.data = given->lParam;
            invalidate(handle, true);
        } else {
            if (given->mask & TCIF_TEXT) copy_text(item.text, given->pszText, given->cchTextMax);
            if (given->mask & TCIF_IMAGE) given->iImage = item.image;
            if (given->mask & TCIF_PARAM) given->lParam = item.data;
        }
        return TRUE;
    }
    case TCM_DELETEITEM:
        if (!valid) return FALSE;
        state.items.erase(state.items.begin() + index);
        // count is the number before the erase, so count - 2 is the last index left. With three
        // tabs and first at 2, deleting one moves first to 1; the inner max covers deleting the
        // only tab.
        state.first = std::min(state.first, std::max(0, count - 2));
        // Deleting the selected tab leaves none selected; no neighbour takes over.
        if (state.selection == index) state.selection = -1;
        else if (state.selection > index) --state.selection;
        invalidate(handle, true);
        return TRUE;
    case TCM_DELETEALLITEMS:
        state.items.clear();
        state.selection = -1;
        state.first = 0;
        invalidate(handle, true);
        return TRUE;
    case TCM_GETITEMCOUNT: return count;
    case TCM_GETCURSEL: return state.selection;
    case TCM_SETCURSEL: {
        // An invalid index leaves the selection as it is.
        if (!valid) return -1;
        const int old = state.selection;
        state.selection = index;
        // Neither selection notification is sent here; they come only from clicks.
        invalidate(handle, true);
        return old;
    }
    case TCM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lparam);
        if (!rect || !valid) return FALSE;
        *rect = item_rect(handle, index);
        return TRUE;
    }
    case TCM_HITTEST: {
        auto* info = reinterpret_cast<TCHITTESTINFO*>(lparam);
        return info ? hit(handle, info->pt) : -1;
    }
    case TCM_ADJUSTRECT: {
        auto* rect = reinterpret_cast<RECT*>(lparam);
        if (!rect) return 0;
        // A zero wparam turns a window rectangle into the display area below the row; nonzero goes
        // the other way. (0, 0, 200, 100) becomes (4, 22, 196, 96), and back.
        const int sign = wparam ? -1 : 1;
        rect->top += sign * row_height;
        rect->left += sign * 4;
        rect->right -= sign * 4;
        rect->bottom -= sign * 4;
        return 0;
    }
    case WM_LBUTTONDOWN: {
        if (const int step = arrow_at(handle, {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}); step != 0) {
            // An arrow is only hit while the row overflows, which needs at least one tab, so the
            // upper bound is not negative.
            state.first = std::clamp(state.first + step, 0, count - 1);
            invalidate(handle, true);
            return 0;
        }
        const int chosen = hit(handle, {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
        if (chosen < 0 || chosen == state.selection) return 0;
        NMHDR change;
        // A nonzero answer forbids the change. The parent may also destroy the control while
        // handling the notification, so the window is checked and the state fetched again below.
        if (notify_parent(handle, change, TCN_SELCHANGING) || !IsWindow(handle)) return 0;
        // Stored before TCN_SELCHANGE, so a parent that asks for the selection in its handler gets
        // the new tab.
        tabs_of(handle).selection = chosen;
        invalidate(handle, true);
        notify_parent(handle, change, TCN_SELCHANGE);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(handle, &ps);
        for (int i = 0; i < count; ++i) {
            RECT rect = item_rect(handle, i);
            DrawTextW(dc, state.items[static_cast<std::size_t>(i)].text.c_str(), -1, &rect,
                      DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
        // Drawn after the tabs, because the arrows share the row's right end with them.
        if (overflows(handle)) {
            const int right = client_width(handle);
            RECT left_arrow{right - 2 * arrow_width, 0, right - arrow_width, row_height};
            RECT right_arrow{right - arrow_width, 0, right, row_height};
            DrawTextW(dc, L"<", -1, &left_arrow, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            DrawTextW(dc, L">", -1, &right_arrow, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
        EndPaint(handle, &ps);
        return 0;
    }
    default: return DefWindowProcW(handle, message, wparam, lparam);
    }
}

}  // namespace ui::detail
