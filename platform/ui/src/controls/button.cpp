// The Button class: push buttons, check boxes and group boxes.
#include "../win32/internal.h"

namespace {

// The images are plain handles: BM_SETIMAGE hands the previous one back to its caller and frees
// nothing here.
struct button_state : ui::detail::control_state {
    bool pressed = false;
    WPARAM check = BST_UNCHECKED;
    HANDLE icon = nullptr, bitmap = nullptr;
};

DWORD type_of(HWND handle) { return static_cast<DWORD>(GetWindowLongPtrW(handle, GWL_STYLE)) & BS_TYPEMASK; }

bool is_check_box(DWORD type) {
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

void paint(HWND handle) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(handle, &ps);
    ui::detail::select_window_font(handle, dc);
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(handle, GWL_STYLE));
    const DWORD type = style & BS_TYPEMASK;
    RECT client;
    GetClientRect(handle, &client);
    if (type == BS_OWNERDRAW) {
        const auto& state = ui::detail::state_of<button_state>(handle);
        DRAWITEMSTRUCT draw{ODT_BUTTON, static_cast<UINT>(GetDlgCtrlID(handle)), 0, ODA_DRAWENTIRE,
                            (state.pressed ? ODS_SELECTED : 0u) | (GetFocus() == handle ? ODS_FOCUS : 0u) |
                                (IsWindowEnabled(handle) ? 0u : ODS_DISABLED),
                            handle, dc, client, 0};
        // An owner-drawn button paints nothing itself: the parent draws into this paint's dc while
        // SendMessageW waits, so the dc is valid only until the handler returns.
        SendMessageW(GetParent(handle), WM_DRAWITEM, static_cast<WPARAM>(GetDlgCtrlID(handle)), reinterpret_cast<LPARAM>(&draw));
    } else {
        const bool push = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
        const HBRUSH brush = ui::detail::control_colour(handle, push ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC, dc);
        FillRect(dc, &client, brush);
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
        UINT format = push ? DT_CENTER : DT_LEFT;
        // BS_VCENTER is the top and bottom bits together, so testing for nonzero would also take
        // BS_TOP or BS_BOTTOM. DT_VCENTER works only along with DT_SINGLELINE.
        if ((style & BS_VCENTER) == BS_VCENTER || push) format |= DT_VCENTER | DT_SINGLELINE;
        if (is_check_box(type)) {
            // Leaves 16 pixels for the box: a client 100 wide gives the text 16 to 100, or 0 to 84
            // with BS_LEFTTEXT.
            if (style & BS_LEFTTEXT) client.right -= 16;
            else client.left += 16;
        }
        DrawTextW(dc, text.c_str(), -1, &client, format);
    }
    EndPaint(handle, &ps);
    if (type != BS_OWNERDRAW) ui::detail::mark_class_paint(handle);
}

}  // namespace

namespace ui::detail {

LRESULT CALLBACK button_proc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    auto& state = state_of<button_state>(handle);
    const DWORD type = type_of(handle);
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetFocus(handle);
        SetCapture(handle);
        // Set after the focus and capture calls, which send messages of their own before they
        // return.
        state_of<button_state>(handle).pressed = true;
        return 0;
    case WM_LBUTTONUP: {
        if (!state.pressed) return 0;
        // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back to this procedure. A
        // release outside the client area ends the press without a click.
        state.pressed = false;
        ReleaseCapture();
        RECT client;
        GetClientRect(handle, &client);
        if (!PtInRect(&client, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)})) return 0;
        // Only the auto types change their own check; BS_CHECKBOX and BS_3STATE leave it to
        // BM_SETCHECK. The change comes before BN_CLICKED, so a handler reading BM_GETCHECK gets
        // the new value.
        if (type == BS_AUTOCHECKBOX) state.check = state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        // Runs unchecked 0, checked 1, indeterminate 2, then (2 + 1) % 3 = 0 again.
        if (type == BS_AUTO3STATE) state.check = (state.check + 1) % 3;
        invalidate(handle, true);
        command_parent(handle, BN_CLICKED);
        return 0;
    }
    case WM_CAPTURECHANGED:
        // Another window taking the capture cancels the press, so a later button-up does not
        // click.
        if (reinterpret_cast<HWND>(lparam) != handle) state.pressed = false;
        return 0;
    case BM_CLICK:
        // Takes the same path as the mouse, focus and notification included. The zero lparam is
        // the point (0, 0), which lies inside a client area that is not empty.
        SendMessageW(handle, WM_LBUTTONDOWN, 0, 0);
        SendMessageW(handle, WM_LBUTTONUP, 0, 0);
        return 0;
    case BM_GETCHECK: return static_cast<LRESULT>(state.check);
    case BM_SETCHECK:
        state.check = wparam;
        invalidate(handle, true);
        return 0;
    // BST_PUSHED is a bit apart from the check values: checked and pressed gives 1 | 4 = 5.
    case BM_GETSTATE: return static_cast<LRESULT>(state.check | (state.pressed ? BST_PUSHED : 0));
    case BM_SETIMAGE: {
        HANDLE& slot = wparam == IMAGE_ICON ? state.icon : state.bitmap;
        const HANDLE old = slot;
        slot = reinterpret_cast<HANDLE>(lparam);
        invalidate(handle, true);
        return reinterpret_cast<LRESULT>(old);
    }
    case BM_GETIMAGE: return reinterpret_cast<LRESULT>(wparam == IMAGE_ICON ? state.icon : state.bitmap);
    case WM_GETDLGCODE:
        if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        if (type == BS_PUSHBUTTON || type == BS_OWNERDRAW) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        return DLGC_BUTTON;
    case WM_PAINT: paint(handle); return 0;
    default: return DefWindowProcW(handle, message, wparam, lparam);
    }
}

}  // namespace ui::detail
