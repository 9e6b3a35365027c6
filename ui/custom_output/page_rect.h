// The rectangle the custom output pages lay their controls out in.
#pragma once

#include <afxwin.h>

class TabDialog;

namespace custom_output {

// The page's client area, at least int(300 s) wide, inset by int(8 s) left and right, moved by
// the scroll position, its top int(4 s) + int(8 s) below the client top. `client` gets the
// client area.
CRect page_rect(const TabDialog& page, CRect& client);

}  // namespace custom_output
