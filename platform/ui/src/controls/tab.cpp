// The tab control class: items, the selection and its notifications.
#include "../win32/internal.h"

#include <algorithm>

namespace {

constexpr int row_height = 22;

struct tab_item {
    std::wstring text;
    int image = -1;
    LPARAM data = 0;
};

struct tab_state : ui::detail::control_state {
    std::vector<tab_item> items;
    int selection = -1;
};

tab_state& tabs_of(HWND handle) { return ui::detail::state_of<tab_state>(handle); }

RECT item_rect(HWND handle, int index) {
    const tab_state& state = tabs_of(handle);
    const int width = ui::detail::metric_of_window(handle).width;
    int left = 0;
    for (int i = 0; i < index; ++i) left += static_cast<int>(state.items[static_cast<std::size_t>(i)].text.size()) * width + 12;
    const int right = left + static_cast<int>(state.items[static_cast<std::size_t>(index)].text.size()) * width + 12;
    return {left, 0, right, row_height};
}

int hit(HWND handle, POINT point) {
    for (int i = 0; i < static_cast<int>(tabs_of(handle).items.size()); ++i) {
        const RECT rect = item_rect(handle, i);
        if (PtInRect(&rect, point)) return i;
    }
    return -1;
}

}  // namespace

namespace ui::detail {

LRESULT CALLBACK tab_proc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    tab_state& state = tabs_of(handle);
    const auto index = static_cast<int>(static_cast<std::intptr_t>(wparam));
    const int count = static_cast<int>(state.items.size());
    const bool valid = index >= 0 && index < count;
    switch (message) {
    case TCM_INSERTITEMW: {
        const auto* given = reinterpret_cast<const TCITEMW*>(lparam);
        if (!given || index < 0) return -1;
        const int at = std::min(index, count);
        tab_item item;
        if ((given->mask & TCIF_TEXT) && given->pszText) item.text = given->pszText;
        if (given->mask & TCIF_IMAGE) item.image = given->iImage;
        if (given->mask & TCIF_PARAM) item.data = given->lParam;
        state.items.insert(state.items.begin() + at, item);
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
        if (state.selection == index) state.selection = -1;
        else if (state.selection > index) --state.selection;
        invalidate(handle, true);
        return TRUE;
    case TCM_DELETEALLITEMS:
        state.items.clear();
        state.selection = -1;
        invalidate(handle, true);
        return TRUE;
    case TCM_GETITEMCOUNT: return count;
    case TCM_GETCURSEL: return state.selection;
    case TCM_SETCURSEL: {
        if (!valid) return -1;
        const int old = state.selection;
        state.selection = index;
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
        const int sign = wparam ? -1 : 1;
        rect->top += sign * row_height;
        rect->left += sign * 4;
        rect->right -= sign * 4;
        rect->bottom -= sign * 4;
        return 0;
    }
    case WM_LBUTTONDOWN: {
        const int chosen = hit(handle, {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
        if (chosen < 0 || chosen == state.selection) return 0;
        NMHDR change;
        if (notify_parent(handle, change, TCN_SELCHANGING) || !IsWindow(handle)) return 0;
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
        EndPaint(handle, &ps);
        return 0;
    }
    default: return DefWindowProcW(handle, message, wparam, lparam);
    }
}

}  // namespace ui::detail
