// Shared between the MFC layer's sources; not part of its interface.
#pragma once

#include <afxwin.h>

#include "../win32/internal.h"

namespace afx::detail {

// The pre-translate walk and the control-site event delivery, installed in the window layer.
void install_hooks();
// The object attached to the next window created (before its first message), until created().
void create_with(CWnd* object);
void created();
// The first matching entry of the object's tables, most derived class first.
const AFX_MSGMAP_ENTRY* find_entry(const CWnd* object, UINT message, UINT code, UINT id);
// A CFont for a font handle (kept, never deleting the font); null for a null handle.
CFont* font_object(HFONT font);
void forget_dc(HDC dc);

}  // namespace afx::detail

LRESULT CALLBACK afx_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
