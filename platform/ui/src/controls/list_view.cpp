// The list view class, report view: columns, items with sub-items, states and notifications.
#include "../win32/internal.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

namespace {

constexpr int header_height = 24;
constexpr int row_height = 20;
constexpr int icon_width = 16;

struct cell {
    std::wstring text;
    int image = -1;
};

struct row {
    std::vector<cell> cells{1};
    UINT state = 0;
    LPARAM data = 0;
};

struct column {
    int format = LVCFMT_LEFT;
    int width = 0;
    std::wstring text;
};

struct list_state : ui::detail::control_state {
    std::vector<column> columns;
    std::vector<row> rows;
    std::map<int, HIMAGELIST> images;
    DWORD extended = 0;
    int mark = -1;
    std::vector<int> ensured;
    int top = 0;  // the first row shown: LVM_ENSUREVISIBLE scrolls
    int pressed = -1;
    POINT press_point{};
};

list_state& list_of(HWND handle) { return ui::detail::state_of<list_state>(handle); }
int count_of(const list_state& state) { return static_cast<int>(state.rows.size()); }

bool has_state_icon(const list_state& state) {
    return (state.extended & LVS_EX_CHECKBOXES) || state.images.count(LVSIL_STATE);
}

cell& cell_of(row& r, int sub) {
    if (static_cast<std::size_t>(sub) >= r.cells.size()) r.cells.resize(static_cast<std::size_t>(sub) + 1);
    return r.cells[static_cast<std::size_t>(sub)];
}

// Sends LVN_ITEMCHANGED when the state of `item` changes.
void set_state(HWND handle, int item, UINT state_bits, UINT mask) {
    list_state& state = list_of(handle);
    if (item < 0 || item >= count_of(state)) return;
    const UINT old = state.rows[static_cast<std::size_t>(item)].state;
    const UINT now = (old & ~mask) | (state_bits & mask);
    if (old == now) return;
    state.rows[static_cast<std::size_t>(item)].state = now;
    ui::detail::invalidate(handle, true);
    NMLISTVIEW change{};
    change.iItem = item;
    change.uNewState = now;
    change.uOldState = old;
    change.uChanged = LVIF_STATE;
    change.lParam = state.rows[static_cast<std::size_t>(item)].data;
    ui::detail::notify_parent(handle, change.hdr, LVN_ITEMCHANGED);
}

// Applies a state to one item (or all with -1). Single selection and the focus are taken from
// the other items first, so the item losing them is notified before the item gaining them.
void change_state(HWND handle, int item, UINT state_bits, UINT mask) {
    if (item < 0) {
        for (int i = 0; i < count_of(list_of(handle)); ++i) set_state(handle, i, state_bits, mask);
        return;
    }
    const bool single = GetWindowLongPtrW(handle, GWL_STYLE) & LVS_SINGLESEL;
    UINT exclusive = 0;
    if ((mask & LVIS_SELECTED) && (state_bits & LVIS_SELECTED) && single) exclusive |= LVIS_SELECTED;
    if ((mask & LVIS_FOCUSED) && (state_bits & LVIS_FOCUSED)) exclusive |= LVIS_FOCUSED;
    if (exclusive)
        for (int i = 0; i < count_of(list_of(handle)); ++i)
            if (i != item) set_state(handle, i, 0, exclusive);
    set_state(handle, item, state_bits, mask);
}

int column_left(const list_state& state, int index) {
    int x = 0;
    for (int i = 0; i < index && i < static_cast<int>(state.columns.size()); ++i) x += state.columns[static_cast<std::size_t>(i)].width;
    return x;
}

int hit_test(HWND handle, LVHITTESTINFO& info) {
    const list_state& state = list_of(handle);
    info.flags = LVHT_NOWHERE;
    info.iItem = info.iSubItem = -1;
    const int y = info.pt.y - header_height;
    const int item = y >= 0 ? y / row_height + state.top : -1;
    if (item < 0 || item >= count_of(state)) return -1;
    for (int c = 0; c < static_cast<int>(state.columns.size()); ++c) {
        const int left = column_left(state, c), right = left + state.columns[static_cast<std::size_t>(c)].width;
        if (info.pt.x < left || info.pt.x >= right) continue;
        info.iItem = item;
        info.iSubItem = c;
        int x = info.pt.x - left;
        info.flags = LVHT_ONITEMLABEL;
        if (c == 0 && has_state_icon(state)) {
            if (x < icon_width) info.flags = LVHT_ONITEMSTATEICON;
            x -= icon_width;
        }
        if (c == 0 && info.flags == LVHT_ONITEMLABEL && state.images.count(LVSIL_SMALL) && x >= 0 && x < icon_width)
            info.flags = LVHT_ONITEMICON;
        return item;
    }
    return -1;
}

void notify_click(HWND handle, UINT code, POINT point) {
    LVHITTESTINFO hit{point, 0, -1, -1};
    hit_test(handle, hit);
    NMITEMACTIVATE click{};
    click.iItem = hit.iItem;
    click.iSubItem = hit.iSubItem;
    click.ptAction = point;
    ui::detail::notify_parent(handle, click.hdr, code);
}

void press(HWND handle, POINT point) {
    LVHITTESTINFO hit{point, 0, -1, -1};
    const int item = hit_test(handle, hit);
    list_state& state = list_of(handle);
    if (item < 0) {
        change_state(handle, -1, 0, LVIS_SELECTED);
        return;
    }
    if (hit.flags == LVHT_ONITEMSTATEICON) {
        const UINT image = (state.rows[static_cast<std::size_t>(item)].state & LVIS_STATEIMAGEMASK) >> 12;
        change_state(handle, item, INDEXTOSTATEIMAGEMASK(image == 2 ? 1 : 2), LVIS_STATEIMAGEMASK);
    }
    if (!(GetWindowLongPtrW(handle, GWL_STYLE) & LVS_SINGLESEL))
        for (int i = 0; i < count_of(list_of(handle)); ++i)
            if (i != item) set_state(handle, i, 0, LVIS_SELECTED);
    change_state(handle, item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list_of(handle).mark = item;
}

void paint(HWND handle) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(handle, &ps);
    const list_state& state = list_of(handle);
    RECT client;
    GetClientRect(handle, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    for (std::size_t c = 0; c < state.columns.size(); ++c) {
        const int left = column_left(state, static_cast<int>(c));
        RECT rect{left, 0, left + state.columns[c].width, header_height};
        DrawTextW(dc, state.columns[c].text.c_str(), -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    for (std::size_t r = static_cast<std::size_t>(state.top); r < state.rows.size(); ++r)
        for (std::size_t c = 0; c < state.columns.size() && c < state.rows[r].cells.size(); ++c) {
            const int left = column_left(state, static_cast<int>(c));
            const int top = header_height + (static_cast<int>(r) - state.top) * row_height;
            RECT rect{left, top, left + state.columns[c].width, top + row_height};
            DrawTextW(dc, state.rows[r].cells[c].text.c_str(), -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
    EndPaint(handle, &ps);
}

}  // namespace

namespace ui::detail {

LRESULT CALLBACK list_view_proc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    list_state& state = list_of(handle);
    const auto index = static_cast<int>(static_cast<std::intptr_t>(wparam));
    const bool valid = index >= 0 && index < count_of(state);
    switch (message) {
    case LVM_INSERTCOLUMNW: {
        const auto* given = reinterpret_cast<const LVCOLUMNW*>(lparam);
        if (!given || index < 0) return -1;
        const int at = std::min(index, static_cast<int>(state.columns.size()));
        column c;
        if (given->mask & LVCF_FMT) c.format = given->fmt;
        if (given->mask & LVCF_WIDTH) c.width = given->cx;
        if ((given->mask & LVCF_TEXT) && given->pszText) c.text = given->pszText;
        state.columns.insert(state.columns.begin() + at, c);
        if (at > 0)
            for (row& r : state.rows)
                if (static_cast<std::size_t>(at) < r.cells.size()) r.cells.insert(r.cells.begin() + at, cell{});
        return at;
    }
    case LVM_SETCOLUMNW:
    case LVM_GETCOLUMNW: {
        auto* given = reinterpret_cast<LVCOLUMNW*>(lparam);
        if (!given || index < 0 || index >= static_cast<int>(state.columns.size())) return FALSE;
        column& c = state.columns[static_cast<std::size_t>(index)];
        if (message == LVM_SETCOLUMNW) {
            if (given->mask & LVCF_FMT) c.format = given->fmt;
            if (given->mask & LVCF_WIDTH) c.width = given->cx;
            if ((given->mask & LVCF_TEXT) && given->pszText) c.text = given->pszText;
        } else {
            if (given->mask & LVCF_FMT) given->fmt = c.format;
            if (given->mask & LVCF_WIDTH) given->cx = c.width;
            if (given->mask & LVCF_TEXT) copy_text(c.text, given->pszText, given->cchTextMax);
        }
        return TRUE;
    }
    case LVM_DELETECOLUMN:
        if (index < 0 || index >= static_cast<int>(state.columns.size())) return FALSE;
        state.columns.erase(state.columns.begin() + index);
        for (row& r : state.rows)
            if (static_cast<std::size_t>(index) < r.cells.size() && index > 0) r.cells.erase(r.cells.begin() + index);
        return TRUE;
    case LVM_GETCOLUMNWIDTH:
        return index >= 0 && index < static_cast<int>(state.columns.size()) ? state.columns[static_cast<std::size_t>(index)].width : 0;
    case LVM_SETCOLUMNWIDTH:
        if (index < 0 || index >= static_cast<int>(state.columns.size())) return FALSE;
        state.columns[static_cast<std::size_t>(index)].width = static_cast<int>(static_cast<short>(LOWORD(lparam)));
        return TRUE;
    case LVM_INSERTITEMW: {
        const auto* given = reinterpret_cast<const LVITEMW*>(lparam);
        if (!given || given->iItem < 0) return -1;
        const int at = std::min(given->iItem, count_of(state));
        row r;
        if ((given->mask & LVIF_TEXT) && given->pszText) r.cells[0].text = given->pszText;
        if (given->mask & LVIF_IMAGE) r.cells[0].image = given->iImage;
        if (given->mask & LVIF_PARAM) r.data = given->lParam;
        if (given->mask & LVIF_STATE) r.state = given->state & given->stateMask;
        if ((state.extended & LVS_EX_CHECKBOXES) && !(r.state & LVIS_STATEIMAGEMASK)) r.state |= INDEXTOSTATEIMAGEMASK(1);
        state.rows.insert(state.rows.begin() + at, r);
        if (state.mark >= at) ++state.mark;
        invalidate(handle, true);
        return at;
    }
    case LVM_SETITEMW: {
        const auto* given = reinterpret_cast<const LVITEMW*>(lparam);
        if (!given || given->iItem < 0 || given->iItem >= count_of(state)) return FALSE;
        row& r = state.rows[static_cast<std::size_t>(given->iItem)];
        if ((given->mask & LVIF_TEXT) && given->pszText) cell_of(r, given->iSubItem).text = given->pszText;
        if (given->mask & LVIF_IMAGE) cell_of(r, given->iSubItem).image = given->iImage;
        if (given->mask & LVIF_PARAM) r.data = given->lParam;
        if (given->mask & LVIF_STATE) change_state(handle, given->iItem, given->state, given->stateMask);
        invalidate(handle, true);
        return TRUE;
    }
    case LVM_GETITEMW: {
        auto* given = reinterpret_cast<LVITEMW*>(lparam);
        if (!given || given->iItem < 0 || given->iItem >= count_of(state)) return FALSE;
        row& r = state.rows[static_cast<std::size_t>(given->iItem)];
        if (given->mask & LVIF_TEXT) copy_text(cell_of(r, given->iSubItem).text, given->pszText, given->cchTextMax);
        if (given->mask & LVIF_IMAGE) given->iImage = cell_of(r, given->iSubItem).image;
        if (given->mask & LVIF_PARAM) given->lParam = r.data;
        if (given->mask & LVIF_STATE) given->state = r.state & given->stateMask;
        return TRUE;
    }
    case LVM_SETITEMTEXTW: {
        const auto* given = reinterpret_cast<const LVITEMW*>(lparam);
        if (!given || !valid) return FALSE;
        cell_of(state.rows[static_cast<std::size_t>(index)], given->iSubItem).text = given->pszText ? given->pszText : L"";
        invalidate(handle, true);
        return TRUE;
    }
    case LVM_GETITEMTEXTW: {
        auto* given = reinterpret_cast<LVITEMW*>(lparam);
        if (!given || !valid) return 0;
        const std::wstring& text = cell_of(state.rows[static_cast<std::size_t>(index)], given->iSubItem).text;
        copy_text(text, given->pszText, given->cchTextMax);
        return static_cast<LRESULT>(std::min<std::size_t>(text.size(), static_cast<std::size_t>(std::max(given->cchTextMax - 1, 0))));
    }
    case LVM_SETITEMSTATE: {
        const auto* given = reinterpret_cast<const LVITEMW*>(lparam);
        if (!given || (index >= count_of(state))) return FALSE;
        change_state(handle, index, given->state, given->stateMask);
        return TRUE;
    }
    case LVM_GETITEMSTATE: return valid ? static_cast<LRESULT>(state.rows[static_cast<std::size_t>(index)].state & static_cast<UINT>(lparam)) : 0;
    case LVM_GETITEMCOUNT: return count_of(state);
    case LVM_GETSELECTEDCOUNT:
        return std::count_if(state.rows.begin(), state.rows.end(), [](const row& r) { return r.state & LVIS_SELECTED; });
    case LVM_GETNEXTITEM: {
        const UINT wanted = static_cast<UINT>(lparam) & (LVNI_SELECTED | LVNI_FOCUSED);
        for (int i = index < 0 ? 0 : index + 1; i < count_of(state); ++i)
            if ((state.rows[static_cast<std::size_t>(i)].state & wanted) == wanted) return i;
        return -1;
    }
    case LVM_DELETEITEM:
        if (!valid) return FALSE;
        state.rows.erase(state.rows.begin() + index);
        if (state.mark == index) state.mark = -1;
        else if (state.mark > index) --state.mark;
        state.top = std::min(state.top, std::max(0, count_of(state) - 1));
        invalidate(handle, true);
        return TRUE;
    case LVM_DELETEALLITEMS:
        state.rows.clear();
        state.mark = -1;
        state.top = 0;
        invalidate(handle, true);
        return TRUE;
    case LVM_GETSELECTIONMARK: return state.mark;
    case LVM_SETSELECTIONMARK: return std::exchange(state.mark, static_cast<int>(lparam));
    case LVM_ENSUREVISIBLE: {
        state.ensured.push_back(index);
        if (!valid) return FALSE;
        RECT client;
        GetClientRect(handle, &client);
        const int per_page = std::max<int>(1, (client.bottom - header_height) / row_height);
        if (index < state.top) state.top = index;
        else if (index >= state.top + per_page) state.top = index - per_page + 1;
        invalidate(handle, true);
        return TRUE;
    }
    case LVM_GETTOPINDEX: return state.top;
    case LVM_SETIMAGELIST: {
        HIMAGELIST& slot = state.images[index];
        const HIMAGELIST old = slot;
        slot = reinterpret_cast<HIMAGELIST>(lparam);
        if (!slot) state.images.erase(index);
        return reinterpret_cast<LRESULT>(old);
    }
    case LVM_GETIMAGELIST: {
        auto found = state.images.find(index);
        return found == state.images.end() ? 0 : reinterpret_cast<LRESULT>(found->second);
    }
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        const DWORD old = state.extended;
        const DWORD mask = wparam ? static_cast<DWORD>(wparam) : 0xFFFFFFFFu;
        state.extended = (old & ~mask) | (static_cast<DWORD>(lparam) & mask);
        if ((state.extended & LVS_EX_CHECKBOXES) && !(old & LVS_EX_CHECKBOXES))
            for (row& r : state.rows)
                if (!(r.state & LVIS_STATEIMAGEMASK)) r.state |= INDEXTOSTATEIMAGEMASK(1);
        return old;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE: return state.extended;
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
        auto* info = reinterpret_cast<LVHITTESTINFO*>(lparam);
        return info ? hit_test(handle, *info) : -1;
    }
    case LVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lparam);
        if (!rect || !valid) return FALSE;
        const int top = header_height + (index - state.top) * row_height;
        const int width0 = state.columns.empty() ? 0 : state.columns[0].width;
        int left = 0, right = column_left(state, static_cast<int>(state.columns.size()));
        if (rect->left == LVIR_LABEL || rect->left == LVIR_ICON) {
            left = has_state_icon(state) ? icon_width : 0;
            if (rect->left == LVIR_ICON) right = left + (state.images.count(LVSIL_SMALL) ? icon_width : 0);
            else {
                if (state.images.count(LVSIL_SMALL)) left += icon_width;
                right = width0;
            }
        }
        *rect = {left, top, right, top + row_height};
        return TRUE;
    }
    case LVM_GETCOUNTPERPAGE: {
        RECT client;
        GetClientRect(handle, &client);
        return std::max<LONG>(0, (client.bottom - header_height) / row_height);
    }
    case WM_LBUTTONDOWN: {
        SetFocus(handle);
        if (!IsWindow(handle)) return 0;
        const POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
        press(handle, point);
        LVHITTESTINFO hit{point, 0, -1, -1};
        list_of(handle).pressed = hit_test(handle, hit);
        list_of(handle).press_point = point;
        SetCapture(handle);
        return 0;
    }
    case WM_MOUSEMOVE: {
        if (state.pressed < 0 || GetCapture() != handle) return 0;
        const POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
        if (std::abs(point.x - state.press_point.x) < GetSystemMetrics(SM_CXDRAG) &&
            std::abs(point.y - state.press_point.y) < GetSystemMetrics(SM_CYDRAG))
            return 0;
        NMLISTVIEW drag{};
        drag.iItem = std::exchange(state.pressed, -1);
        drag.ptAction = state.press_point;
        drag.lParam = state.rows[static_cast<std::size_t>(drag.iItem)].data;
        ReleaseCapture();
        notify_parent(handle, drag.hdr, LVN_BEGINDRAG);
        return 0;
    }
    case WM_LBUTTONUP: {
        if (GetCapture() != handle) return 0;
        state.pressed = -1;
        ReleaseCapture();
        notify_click(handle, NM_CLICK, {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
        return 0;
    }
    case WM_LBUTTONDBLCLK: {
        const POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
        SetFocus(handle);
        if (!IsWindow(handle)) return 0;
        press(handle, point);
        notify_click(handle, NM_DBLCLK, point);
        return 0;
    }
    case WM_RBUTTONDOWN: {
        SetFocus(handle);
        if (!IsWindow(handle)) return 0;
        LVHITTESTINFO hit{{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}, 0, -1, -1};
        if (hit_test(handle, hit) >= 0) press(handle, hit.pt);
        return 0;
    }
    case WM_RBUTTONUP:
        notify_click(handle, NM_RCLICK, {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
        return IsWindow(handle) ? DefWindowProcW(handle, message, wparam, lparam) : 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_PAINT: paint(handle); return 0;
    default: return DefWindowProcW(handle, message, wparam, lparam);
    }
}

}  // namespace ui::detail

namespace ui {

std::vector<int> ensured_visible(HWND handle) {
    const detail::window* w = detail::find(handle);
    if (!w || w->class_name != WC_LISTVIEWW) return {};
    return list_of(handle).ensured;
}

}  // namespace ui
