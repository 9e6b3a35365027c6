// The GDI+ calls that turn PNG bytes into icons and bitmaps, in the Win32 stand-in. A bitmap is
// made from the PNG signature and the width and height of its IHDR chunk, and remembers that
// size; other bytes fail with InvalidParameter. When the bytes hold a whole PNG of at most
// Gdiplus::standin_pixel_limit pixels, cairo's PNG reader also gives the bitmap its pixels
// (win32::bitmap_pixels); a bitmap without pixels (a header only, a bigger picture, a GDI
// bitmap's copy) is drawn on a printed page in grey (171, 171, 171).
#pragma once

#include <windows.h>

namespace Gdiplus {

enum Status {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    FileNotFound = 10,
};

constexpr unsigned standin_pixel_limit = 4096u * 4096u;

class GpBitmap;
using GpImage = GpBitmap;
class GpGraphics;
using ARGB = DWORD;

}  // namespace Gdiplus

// Reads the whole stream from its position and makes a bitmap of it.
Gdiplus::Status GdipCreateBitmapFromStream(IStream* stream, Gdiplus::GpBitmap** bitmap);
// A new icon of the bitmap's size (win32::icon_info).
Gdiplus::Status GdipCreateHICONFromBitmap(Gdiplus::GpBitmap* bitmap, HICON* icon);
Gdiplus::Status GdipDisposeImage(Gdiplus::GpBitmap* bitmap);
// A bitmap of a picture file (the same header rule); FileNotFound when it is no readable file.
Gdiplus::Status GdipCreateBitmapFromFile(const WCHAR* path, Gdiplus::GpBitmap** bitmap);
// A new GDI bitmap of the bitmap's size; the background colour is taken and not kept.
Gdiplus::Status GdipCreateHBITMAPFromBitmap(Gdiplus::GpBitmap* bitmap, HBITMAP* result, Gdiplus::ARGB background);
Gdiplus::Status GdipGetImageWidth(Gdiplus::GpImage* image, UINT* width);
Gdiplus::Status GdipGetImageHeight(Gdiplus::GpImage* image, UINT* height);

// A bitmap of a GDI bitmap's size (the palette is ignored).
Gdiplus::Status GdipCreateBitmapFromHBITMAP(HBITMAP bitmap, void* palette, Gdiplus::GpBitmap** result);

// Graphics on a DC. Drawing an image records "GdipDrawImageRectI" on the DC's display list
// (ui::draw_call) with the rectangle in the graphics' page unit (hundredths of an inch on a
// printer DC, pixels on others) and the image's width and height in `flags` (width << 16 |
// height, each cut to 16 bits).
Gdiplus::Status GdipCreateFromHDC(HDC dc, Gdiplus::GpGraphics** graphics);
Gdiplus::Status GdipDeleteGraphics(Gdiplus::GpGraphics* graphics);
Gdiplus::Status GdipDrawImageRectI(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, int x, int y, int width,
                                   int height);
