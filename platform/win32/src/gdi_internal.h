// Shared between the stand-in's GDI and GDI+ sources; not part of its interface.
#pragma once

#include <windows.h>

namespace win32::detail {

// A new icon handle that remembers its size.
HICON make_icon(int width, int height);

}  // namespace win32::detail
