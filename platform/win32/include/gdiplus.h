// The GDI+ calls that turn PNG bytes into icons, in the Win32 stand-in. Nothing is decoded
// but the PNG signature and the width and height of its IHDR chunk; a bitmap and the icon
// made from it remember only that size. Other bytes fail with InvalidParameter.
#pragma once

#include <windows.h>

namespace Gdiplus {

enum Status {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
};

class GpBitmap;

}  // namespace Gdiplus

// Reads the whole stream from its position and makes a bitmap of it.
Gdiplus::Status GdipCreateBitmapFromStream(IStream* stream, Gdiplus::GpBitmap** bitmap);
// A new icon of the bitmap's size (win32::icon_info).
Gdiplus::Status GdipCreateHICONFromBitmap(Gdiplus::GpBitmap* bitmap, HICON* icon);
Gdiplus::Status GdipDisposeImage(Gdiplus::GpBitmap* bitmap);
