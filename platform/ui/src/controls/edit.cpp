// The Edit class: single and multi-line text with a selection and a limit.
#include "../win32/internal.h"

#include <algorithm>

namespace {

struct edit_state : ui::detail::control_state {
    std::size_t start = 0, end = 0;
    std::size_t limit = 30000;
};

std::wstring& text_of(HWND handle) { return ui::detail::find(handle)->text; }
DWORD style_of(HWND handle) { return static_cast<DWORD>(GetWindowLongPtrW(handle, GWL_STYLE)); }

void replace_selection(HWND handle, const std::wstring& insert) {
    auto& state = ui::detail::state_of<edit_state>(handle);
    std::wstring& text = text_of(handle);
    text.replace(state.start, state.end - state.start, insert);
    state.start = state.end = state.start + insert.size();
    ui::detail::invalidate(handle, true);
}

void type_character(HWND handle, wchar_t c) {
    const DWORD style = style_of(handle);
    if (style & ES_READONLY) return;
    auto& state = ui::detail::state_of<edit_state>(handle);
    std::wstring& text = text_of(handle);
    if (c == 8) {
        if (state.start == state.end && state.start > 0) --state.start;
        replace_selection(handle, L"");
        return;
    }
    std::wstring insert(1, c);
    if (c == L'\r') {
        if (!(style & ES_MULTILINE) || !(style & ES_WANTRETURN)) return;
        insert = L"\r\n";
    } else if (c < 0x20 || c == 0x7F) {  // a control character, DEL too (Ctrl+Backspace), is no text
        return;
    }
    if ((style & ES_NUMBER) && (c < L'0' || c > L'9')) return;
    if (text.size() - (state.end - state.start) + insert.size() > state.limit) return;
    replace_selection(handle, insert);
}

void paint(HWND handle) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(handle, &ps);
    const bool read_only = (style_of(handle) & ES_READONLY) || !IsWindowEnabled(handle);
    const HBRUSH brush = ui::detail::control_colour(handle, read_only ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT, dc);
    RECT client;
    GetClientRect(handle, &client);
    FillRect(dc, &client, brush);
    DrawTextW(dc, text_of(handle).c_str(), -1, &client,
              DT_NOPREFIX | ((style_of(handle) & ES_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE));
    EndPaint(handle, &ps);
}

}  // namespace

namespace ui::detail {

LRESULT CALLBACK edit_proc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    auto& state = state_of<edit_state>(handle);
    switch (message) {
    case WM_SETTEXT:
        DefWindowProcW(handle, message, wparam, lparam);
        state_of<edit_state>(handle).start = state_of<edit_state>(handle).end = 0;
        return TRUE;
    case EM_GETSEL:
        if (wparam) *reinterpret_cast<DWORD*>(wparam) = static_cast<DWORD>(state.start);
        if (lparam) *reinterpret_cast<DWORD*>(lparam) = static_cast<DWORD>(state.end);
        return MAKELRESULT(state.start, state.end);
    case EM_SETSEL: {
        const std::size_t size = text_of(handle).size();
        const auto start = static_cast<std::intptr_t>(wparam), end = static_cast<std::intptr_t>(lparam);
        if (start < 0) {
            state.start = state.end;
            return 0;
        }
        const std::size_t a = std::min<std::size_t>(static_cast<std::size_t>(start), size);
        const std::size_t b = end < 0 ? size : std::min<std::size_t>(static_cast<std::size_t>(end), size);
        state.start = std::min(a, b);
        state.end = std::max(a, b);
        return 0;
    }
    case EM_REPLACESEL:
        replace_selection(handle, lparam ? reinterpret_cast<LPCWSTR>(lparam) : L"");
        return 0;
    case EM_SCROLLCARET: return TRUE;
    case EM_LIMITTEXT: state.limit = wparam ? wparam : 0x7FFFFFFE; return 0;
    case EM_GETLIMITTEXT: return static_cast<LRESULT>(state.limit);
    case EM_SETREADONLY: {
        const DWORD style = style_of(handle);
        SetWindowLongPtrW(handle, GWL_STYLE, wparam ? style | ES_READONLY : style & ~ES_READONLY);
        return TRUE;
    }
    case EM_POSFROMCHAR: {
        const std::wstring before = text_of(handle).substr(0, std::min<std::size_t>(wparam, text_of(handle).size()));
        return MAKELRESULT(ui::text_width(font_of_window(handle), before), 0);
    }
    case WM_CHAR: type_character(handle, static_cast<wchar_t>(wparam)); return 0;
    case WM_KEYDOWN: {
        const std::size_t size = text_of(handle).size();
        switch (static_cast<int>(wparam)) {
        case VK_DELETE:
            if (style_of(handle) & ES_READONLY) return 0;
            if (state.start == state.end && state.end < size) ++state.end;
            replace_selection(handle, L"");
            return 0;
        case VK_LEFT: state.start = state.end = state.start > 0 ? state.start - 1 : 0; return 0;
        case VK_RIGHT: state.start = state.end = std::min(state.end + 1, size); return 0;
        case VK_HOME: state.start = state.end = 0; return 0;
        case VK_END: state.start = state.end = size; return 0;
        default: return 0;
        }
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetFocus(handle);
        if (IsWindow(handle)) state_of<edit_state>(handle).start = state_of<edit_state>(handle).end = text_of(handle).size();
        return 0;
    case WM_SETFOCUS: command_parent(handle, EN_SETFOCUS); return 0;
    case WM_KILLFOCUS: command_parent(handle, EN_KILLFOCUS); return 0;
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        const DWORD style = style_of(handle);
        if ((style & ES_MULTILINE) && (style & ES_WANTRETURN) && wparam == VK_RETURN) code |= DLGC_WANTALLKEYS;
        return code;
    }
    case WM_PAINT: paint(handle); return 0;
    default: return DefWindowProcW(handle, message, wparam, lparam);
    }
}

}  // namespace ui::detail
