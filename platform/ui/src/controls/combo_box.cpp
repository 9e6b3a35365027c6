// The ComboBox class (drop-down list, owner-draw fixed, has strings) and its open list.
#include "../win32/internal.h"

#include <algorithm>
#include <cwctype>
#include <utility>

namespace {

struct combo_item {
    std::wstring text;
    ULONG_PTR data = 0;
};

struct combo_state : ui::detail::control_state {
    std::vector<combo_item> items;
    int selection = -1;
    int saved = -1;
    int item_height = 16;
    int field_height = 18;
    int dropped_width = 0;
    HWND list = nullptr;
};

struct list_state : ui::detail::control_state {
    HWND combo = nullptr;
};

combo_state& combo_of(HWND handle) { return ui::detail::state_of<combo_state>(handle); }
int count_of(const combo_state& state) { return static_cast<int>(state.items.size()); }
bool owner_drawn(HWND handle) { return (GetWindowLongPtrW(handle, GWL_STYLE) & CBS_OWNERDRAWFIXED) != 0; }

void open_list(HWND combo) {
    combo_state& state = combo_of(combo);
    if (state.list) return;
    state.saved = state.selection;
    ui::detail::command_parent(combo, CBN_DROPDOWN);
    RECT rect;
    GetWindowRect(combo, &rect);
    const int width = std::max<int>(rect.right - rect.left, state.dropped_width);
    const int height = std::max(1, count_of(combo_of(combo))) * combo_of(combo).item_height;
    const HWND list = CreateWindowExW(0, L"ComboLBox", L"", WS_POPUP | WS_VISIBLE, rect.left, rect.bottom, width, height,
                                      combo, nullptr, nullptr, nullptr);
    ui::detail::set_owner(*ui::detail::find(list), combo);
    ui::detail::state_of<list_state>(list).combo = combo;
    combo_of(combo).list = list;
    SetCapture(list);
    UpdateWindow(list);
}

enum class close_kind { choose, cancel };

void close_list(HWND combo, close_kind kind) {
    combo_state& state = combo_of(combo);
    const HWND list = state.list;
    if (!list) return;
    if (kind == close_kind::choose) {
        ui::detail::command_parent(combo, CBN_SELCHANGE);
        if (IsWindow(combo)) ui::detail::command_parent(combo, CBN_SELENDOK);
    } else {
        state.selection = state.saved;
        ui::detail::command_parent(combo, CBN_SELENDCANCEL);
    }
    if (!IsWindow(combo)) return;
    combo_of(combo).list = nullptr;
    if (GetCapture() == list) ReleaseCapture();
    DestroyWindow(list);
    ui::detail::invalidate(combo, true);
    ui::detail::command_parent(combo, CBN_CLOSEUP);
}

void highlight(HWND combo, int item) {
    combo_state& state = combo_of(combo);
    if (item < 0 || item >= count_of(state) || item == state.selection || !state.list) return;
    state.selection = item;
    const HWND list = state.list;
    InvalidateRect(list, nullptr, TRUE);
    UpdateWindow(list);
    if (IsWindow(list)) PostMessageW(list, WM_TIMER, ui::combo_list_timer, 0);
}

void draw_item(HWND combo, HDC dc, int item, RECT rect, UINT state_bits) {
    const combo_state& state = combo_of(combo);
    if (owner_drawn(combo)) {
        DRAWITEMSTRUCT draw{ODT_COMBOBOX, static_cast<UINT>(GetDlgCtrlID(combo)), static_cast<UINT>(item), ODA_DRAWENTIRE,
                            state_bits, combo, dc, rect,
                            item >= 0 && item < count_of(state) ? state.items[static_cast<std::size_t>(item)].data : 0};
        SendMessageW(GetParent(combo), WM_DRAWITEM, static_cast<WPARAM>(GetDlgCtrlID(combo)), reinterpret_cast<LPARAM>(&draw));
    } else if (item >= 0 && item < count_of(state)) {
        DrawTextW(dc, state.items[static_cast<std::size_t>(item)].text.c_str(), -1, &rect,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
}

void paint_open_list(HWND list) {
    const HWND combo = ui::detail::state_of<list_state>(list).combo;
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(list, &ps);
    ui::detail::select_window_font(combo, dc);
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(combo, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(list)));
    RECT client;
    GetClientRect(list, &client);
    FillRect(dc, &client, brush);
    if (IsWindow(combo) && IsWindow(list)) {
        const combo_state& state = combo_of(combo);
        for (int i = 0; i < count_of(state); ++i)
            draw_item(combo, dc, i, {0, i * state.item_height, client.right, (i + 1) * state.item_height},
                      i == state.selection ? ODS_SELECTED : 0u);
    }
    EndPaint(list, &ps);
}

void paint_combo(HWND combo) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(combo, &ps);
    ui::detail::select_window_font(combo, dc);
    RECT field;
    GetClientRect(combo, &field);
    field.right = std::max<LONG>(field.left, field.right - GetSystemMetrics(SM_CXVSCROLL));
    FillRect(dc, &field, GetSysColorBrush(COLOR_WINDOW));
    draw_item(combo, dc, combo_of(combo).selection, field,
              ODS_COMBOBOXEDIT | (GetFocus() == combo ? ODS_FOCUS | ODS_SELECTED : 0u));
    EndPaint(combo, &ps);
}

bool starts_without_case(const std::wstring& text, const std::wstring& prefix) {
    if (prefix.size() > text.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::towlower(text[i]) != std::towlower(prefix[i])) return false;
    return true;
}

void select_by_user(HWND combo, int item) {
    combo_state& state = combo_of(combo);
    if (item < 0 || item >= count_of(state) || item == state.selection) return;
    state.selection = item;
    ui::detail::invalidate(combo, true);
    ui::detail::command_parent(combo, CBN_SELCHANGE);
}

}  // namespace

namespace ui::detail {

LRESULT CALLBACK combo_box_proc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    combo_state& state = combo_of(handle);
    const int count = count_of(state);
    const auto index = static_cast<int>(static_cast<std::intptr_t>(wparam));
    const bool valid = index >= 0 && index < count;
    switch (message) {
    case CB_ADDSTRING:
        state.items.push_back({lparam ? reinterpret_cast<LPCWSTR>(lparam) : L"", 0});
        return count;
    case CB_INSERTSTRING: {
        const int at = index < 0 ? count : index;
        if (at > count) return CB_ERR;
        state.items.insert(state.items.begin() + at, {lparam ? reinterpret_cast<LPCWSTR>(lparam) : L"", 0});
        if (state.selection >= at) ++state.selection;
        return at;
    }
    case CB_DELETESTRING:
        if (!valid) return CB_ERR;
        state.items.erase(state.items.begin() + index);
        if (state.selection == index) state.selection = -1;
        else if (state.selection > index) --state.selection;
        invalidate(handle, true);
        return count - 1;
    case CB_RESETCONTENT:
        state.items.clear();
        state.selection = -1;
        invalidate(handle, true);
        return 0;
    case CB_GETCOUNT: return count;
    case CB_GETCURSEL: return state.selection;
    case CB_SETCURSEL:
        state.selection = valid ? index : -1;
        invalidate(handle, true);
        return valid ? index : CB_ERR;
    case CB_GETLBTEXT: {
        if (!valid || !lparam) return CB_ERR;
        const std::wstring& text = state.items[static_cast<std::size_t>(index)].text;
        text.copy(reinterpret_cast<LPWSTR>(lparam), text.size());
        reinterpret_cast<LPWSTR>(lparam)[text.size()] = L'\0';
        return static_cast<LRESULT>(text.size());
    }
    case CB_GETLBTEXTLEN: return valid ? static_cast<LRESULT>(state.items[static_cast<std::size_t>(index)].text.size()) : CB_ERR;
    case CB_FINDSTRING: {
        const std::wstring prefix = lparam ? reinterpret_cast<LPCWSTR>(lparam) : L"";
        const int start = valid ? index + 1 : 0;
        for (int n = 0; n < count; ++n) {
            const int i = (start + n) % count;
            if (starts_without_case(state.items[static_cast<std::size_t>(i)].text, prefix)) return i;
        }
        return CB_ERR;
    }
    case CB_GETITEMDATA: return valid ? static_cast<LRESULT>(state.items[static_cast<std::size_t>(index)].data) : CB_ERR;
    case CB_SETITEMDATA:
        if (!valid) return CB_ERR;
        state.items[static_cast<std::size_t>(index)].data = static_cast<ULONG_PTR>(lparam);
        return TRUE;
    case CB_GETITEMHEIGHT: return index == -1 ? state.field_height : state.item_height;
    case CB_SETITEMHEIGHT:
        if (lparam <= 0 || lparam > 255) return CB_ERR;
        (index == -1 ? state.field_height : state.item_height) = static_cast<int>(lparam);
        return 0;
    case CB_GETDROPPEDWIDTH: {
        RECT rect;
        GetWindowRect(handle, &rect);
        return std::max<LRESULT>(state.dropped_width, rect.right - rect.left);
    }
    case CB_SETDROPPEDWIDTH:
        state.dropped_width = static_cast<int>(wparam);
        return combo_box_proc(handle, CB_GETDROPPEDWIDTH, 0, 0);
    case CB_GETDROPPEDSTATE: return state.list ? TRUE : FALSE;
    case CB_SHOWDROPDOWN:
        if (wparam) open_list(handle);
        else close_list(handle, close_kind::cancel);
        return TRUE;
    case WM_LBUTTONDOWN:
        SetFocus(handle);
        if (!IsWindow(handle)) return 0;
        if (combo_of(handle).list) close_list(handle, close_kind::cancel);
        else open_list(handle);
        return 0;
    case WM_MOUSEWHEEL: {
        if (state.list || count == 0) return 0;
        const int notches = GET_WHEEL_DELTA_WPARAM(wparam) / WHEEL_DELTA;
        select_by_user(handle, std::clamp(state.selection - notches, 0, count - 1));
        return 0;
    }
    case WM_KEYDOWN:
        if (state.list) {
            if (wparam == VK_RETURN) close_list(handle, close_kind::choose);
            else if (wparam == VK_ESCAPE) close_list(handle, close_kind::cancel);
            else if (wparam == VK_DOWN || wparam == VK_UP) highlight(handle, state.selection + (wparam == VK_DOWN ? 1 : -1));
        } else if (wparam == VK_DOWN || wparam == VK_UP) {
            select_by_user(handle, state.selection + (wparam == VK_DOWN ? 1 : -1));
        } else if (wparam == VK_F4) {
            open_list(handle);
        }
        return 0;
    // The selected text is highlighted only while the list has the focus: a focus change
    // paints the field again.
    case WM_SETFOCUS:
        ui::detail::invalidate(handle, true);
        command_parent(handle, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        close_list(handle, close_kind::cancel);
        if (!IsWindow(handle)) return 0;
        ui::detail::invalidate(handle, true);
        command_parent(handle, CBN_KILLFOCUS);
        return 0;
    case WM_GETDLGCODE:
        if (state.list && (wparam == VK_RETURN || wparam == VK_ESCAPE)) return DLGC_WANTMESSAGE;
        return DLGC_WANTARROWS;
    case WM_PAINT: paint_combo(handle); return 0;
    case WM_DESTROY:
        if (state.list) DestroyWindow(std::exchange(state.list, nullptr));
        return 0;
    default: return DefWindowProcW(handle, message, wparam, lparam);
    }
}

LRESULT CALLBACK combo_list_proc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    const HWND combo = state_of<list_state>(handle).combo;
    if (!IsWindow(combo)) return DefWindowProcW(handle, message, wparam, lparam);
    const int item_height = combo_of(combo).item_height;
    RECT client;
    GetClientRect(handle, &client);
    const POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    const bool inside = PtInRect(&client, point) != FALSE;
    const int item = inside ? point.y / item_height : -1;
    switch (message) {
    case WM_MOUSEMOVE:
        if (inside) highlight(combo, item);
        return 0;
    case WM_LBUTTONDOWN:
        if (!inside) close_list(combo, close_kind::cancel);
        return 0;
    case WM_LBUTTONUP:
        if (inside && item < count_of(combo_of(combo))) {
            combo_of(combo).selection = item;
            close_list(combo, close_kind::choose);
        }
        return 0;
    case WM_TIMER: return 0;
    case WM_PAINT: paint_open_list(handle); return 0;
    default: return DefWindowProcW(handle, message, wparam, lparam);
    }
}

}  // namespace ui::detail
