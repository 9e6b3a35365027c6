// The Static class: texts, etched lines and bitmaps.
#include "../win32/internal.h"

namespace {

// The control's only own state is an image handle, set and returned by messages and drawn by
// paint. Painting first fills the client with the brush the parent chooses, then draws by the
// style's type: an etched line, a bitmap, or text for the remaining types. Image handles are
// borrowed: nothing here deletes them.
struct static_state : ui::detail::control_state {
    HANDLE image = nullptr;
};

void paint(HWND handle) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(handle, &ps);
    ui::detail::select_window_font(handle, dc);
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(handle, GWL_STYLE));
    RECT client;
    GetClientRect(handle, &client);
    // The parent can set text and background colours on this dc while it answers, so it is asked
    // before any text is drawn.
    const HBRUSH brush = ui::detail::control_colour(handle, WM_CTLCOLORSTATIC, dc);
    FillRect(dc, &client, brush);
    // The type is a number in the low bits, not a set of flags, so it is masked and compared
    // whole.
    switch (style & SS_TYPEMASK) {
    case SS_ETCHEDHORZ: {
        RECT line{client.left, client.top, client.right, client.top + 1};
        // FillRect accepts a system colour index plus 1 in place of a brush; the 1 keeps index 0
        // apart from null.
        FillRect(dc, &line, reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNSHADOW + 1)));
        OffsetRect(&line, 0, 1);
        FillRect(dc, &line, reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNHIGHLIGHT + 1)));
        break;
    }
    case SS_BITMAP: {
        const HANDLE image = ui::detail::state_of<static_state>(handle).image;
        BITMAP info{};
        // Without an image, or with a handle GetObjectW cannot describe, only the background
        // shows.
        if (!image || !GetObjectW(image, sizeof(info), &info)) break;
        const HDC memory = CreateCompatibleDC(dc);
        SelectObject(memory, image);
        int x = 0, y = 0;
        if (style & SS_CENTERIMAGE) {
            // A bitmap larger than the client gets a negative offset and is cropped on both sides:
            // width 30 in 20 starts at -5.
            x = (client.right - info.bmWidth) / 2;
            y = (client.bottom - info.bmHeight) / 2;
        }
        BitBlt(dc, x, y, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
        DeleteDC(memory);
        break;
    }
    default: {
        // One extra character for the terminator, which the resize to the copied length removes
        // again.
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
        const DWORD type = style & SS_TYPEMASK;
        UINT format = type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
        format |= type == SS_LEFTNOWORDWRAP ? DT_SINGLELINE : DT_WORDBREAK;
        // DrawTextW centres vertically only with DT_SINGLELINE, so this style also turns wrapping
        // off.
        if (style & SS_CENTERIMAGE) format |= DT_VCENTER | DT_SINGLELINE;
        if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
        DrawTextW(dc, text.c_str(), -1, &client, format);
    }
    }
    EndPaint(handle, &ps);
}

}  // namespace

namespace ui::detail {

LRESULT CALLBACK static_proc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case STM_SETIMAGE:
    case STM_SETICON: {
        auto& state = state_of<static_state>(handle);
        const HANDLE old = state.image;
        // An icon arrives in wparam, a bitmap in lparam. The previous handle is returned so that
        // the caller can free it.
        state.image = reinterpret_cast<HANDLE>(message == STM_SETICON ? wparam : static_cast<WPARAM>(lparam));
        invalidate(handle, true);
        return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETIMAGE: return reinterpret_cast<LRESULT>(state_of<static_state>(handle).image);
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_PAINT: paint(handle); return 0;
    default: return DefWindowProcW(handle, message, wparam, lparam);
    }
}

}  // namespace ui::detail
