// Notifications from controls to their parent, and the colour request of a painting control.
#include "../win32/internal.h"

namespace ui::detail {

// Controls report to their parent with sent, not posted, messages, so the parent has finished
// handling one before the call returns, and its answer comes back as the result. A painting
// control asks for its background brush over the same route, with a default when the parent gives
// none.
LRESULT command_parent(HWND control, WORD code) {
    return SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                        reinterpret_cast<LPARAM>(control));
}

LRESULT notify_parent(HWND control, NMHDR& header, UINT code) {
    // Overwrites the whole header, so callers may pass an uninitialised one.
    header = {control, static_cast<UINT_PTR>(GetDlgCtrlID(control)), code};
    return SendMessageW(GetParent(control), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

HBRUSH control_colour(HWND control, UINT message, HDC dc) {
    const HWND parent = GetParent(control);
    // A control without a parent sends the request to itself.
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(parent ? parent : control, message,
                                                       reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
    if (!brush) brush = reinterpret_cast<HBRUSH>(DefWindowProcW(control, message, reinterpret_cast<WPARAM>(dc),
                                                                reinterpret_cast<LPARAM>(control)));
    return brush;
}

}  // namespace ui::detail

BOOL InitCommonControls() { return TRUE; }
